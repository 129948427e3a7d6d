// The in-memory tree of the registry and its file. Used by TRegistry only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

namespace rtl::registry {

struct Value {
  std::string Name;
  TRegDataType Type = TRegDataType::rdUnknown;
  std::string Data;  // an integer as four bytes, least significant first
};

struct Key {
  std::string Name;
  // Both by upper-cased name, which gives the listing order.
  std::map<std::string, std::unique_ptr<Key>> Keys;
  std::map<std::string, Value> Values;
};

// The deepest key the store holds, in levels below a root, as on Windows: a
// file with a deeper key is damaged, and no deeper key is made. Keys are
// walked recursively, so the limit also bounds the stack.
constexpr size_t kMaxKeyDepth = 512;

// The levels of sub-keys below key (0 when it has none).
size_t KeyHeight(const Key& key);

// The map key of a name: ASCII letters upper-cased, double-byte characters unchanged.
std::string Fold(std::string_view name);

// The components of a key path; empty components are dropped.
std::vector<std::string> SplitKeyPath(std::string_view path);

// The key at the components below root, or nullptr; with create, missing keys
// are made with the names given.
Key* FindKey(Key& root, const std::vector<std::string>& parts, bool create);
void CopyKey(const Key& from, Key& to);

// The roots by HKey.
struct Tree {
  Key Roots[2];
  Key& Root(HKey k) { return Roots[static_cast<int>(k)]; }
};

// The file format. ParseTree throws EInOutError naming fileName and the line.
std::string FormatTree(const Tree& tree);
void ParseTree(std::string_view text, const std::string& fileName, Tree& tree);

// The values kept private to the program (KeepRegistryValuePrivate), one
// set shared by the program and the libraries it loads: each in its key of
// values, holding what it reads as (type rdUnknown: no value).
struct PrivateValues {
  size_t layout = sizeof(Tree) + sizeof(Key) + sizeof(Value);  // built alike
  uint64_t generation = 0;  // counts the changes
  Tree values;
};

// The program's private values: when this code is a library's copy, those of
// the program that loaded it (which exports them), else its own.
PrivateValues& ProgramPrivateValues();

// A copy of the tree.
Tree CopyTree(const Tree& tree);
// Puts the private values over the tree (a value of type rdUnknown removed).
void PutPrivateValues(Tree& values, Tree& tree);
// Takes into the private values what the tree holds in their places; true
// when one of them changed.
bool TakePrivateValues(Tree& values, Tree& tree);
// Gives the private values' places in the tree back to what the file holds
// there; keys on their way that the file lacks go once they hold nothing.
void RestoreFileValues(Tree& values, Tree& file, Tree& tree);

// The store of the file RegistryFileName() names when it is called.
class Store {
public:
  static Store& Current();

  // Runs read on the tree, reloaded first when the file or the private
  // values changed. The tree holds the private values in place of the file's.
  void Read(const std::function<void(Tree&)>& read);
  // Runs change on the tree under the file lock, reloaded first as for Read;
  // saves the tree when change returns true: what it holds in the private
  // values' places goes to them, and the file keeps its own values there.
  void Change(const std::function<bool(Tree&)>& change);

private:
  explicit Store(std::string fileName) : fileName_(std::move(fileName)) {}
  void Refresh();
  void Save();

  std::string fileName_;
  std::string loaded_;  // the file text file_ was read from or saved as
  bool valid_ = false;
  Tree file_;                 // as the file holds it
  Tree tree_;                 // file_ with the private values over it
  uint64_t generation_ = 0;  // of the private values in tree_
};

}  // namespace rtl::registry
