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

// The store of the file RegistryFileName() names when it is called.
class Store {
public:
  static Store& Current();

  // Runs read on the tree, reloaded first when the file changed.
  void Read(const std::function<void(Tree&)>& read);
  // Runs change on the tree under the file lock, reloaded first when the file
  // changed; saves the tree when change returns true.
  void Change(const std::function<bool(Tree&)>& change);

private:
  explicit Store(std::string fileName) : fileName_(std::move(fileName)) {}
  void Refresh();
  void Save();

  std::string fileName_;
  std::string loaded_;  // the file text the tree was read from or saved as
  bool valid_ = false;
  Tree tree_;
};

}  // namespace rtl::registry
