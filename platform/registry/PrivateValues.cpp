/*
 * Keeps a set of registry values private to the process. The set lives in one PrivateValues object
 * that the host program exports by name, and each loaded copy of this code finds it with dlsym, so
 * the program and its libraries share one set. A store lays the set over its copy of the file's
 * tree when reading (PutPrivateValues). Before saving, it pulls edits made at private places back
 * into the set (TakePrivateValues) and puts the file's own values back into the tree that is
 * written (RestoreFileValues). Each change to the set bumps its generation, which tells a store
 * that its tree is stale.
 */
#include "platform/registry/PrivateValues.h"

#include <dlfcn.h>

#include "platform/registry/RegistryStore.h"

// The program's private values, under a name the host program exports; a
// library keeps its own copy of this code hidden and finds the program's by
// name.
extern "C" __attribute__((visibility("default"))) rtl::registry::PrivateValues* LqnPrivateRegistryValues() {
  static rtl::registry::PrivateValues values;
  return &values;
}

namespace rtl::registry {

namespace {

// Calls visit(key path, folded name, value) for each value at and below key.
template <class Visit>
void EachValue(Key& key, std::vector<std::string>& path, Visit& visit) {
  for (auto& [fold, value] : key.Values) visit(path, fold, value);
  for (auto& [fold, sub] : key.Keys) {
    // Pushes the stored spelling rather than the folded map key; FindKey folds each part again
    // when the path is used.
    path.push_back(sub->Name);
    EachValue(*sub, path, visit);
    path.pop_back();
  }
}

// Calls visit(root, key path, folded name, value) for each value of the tree.
template <class Visit>
void EachValue(Tree& values, Visit&& visit) {
  for (HKey root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    std::vector<std::string> path;
    auto atRoot = [&](const std::vector<std::string>& p, const std::string& fold, Value& value) {
      visit(root, p, fold, value);
    };
    EachValue(values.Root(root), path, atRoot);
  }
}

// A missing key or value gives a default Value of type rdUnknown, which callers treat as no value.
Value ValueAt(Tree& tree, HKey root, const std::vector<std::string>& path, const std::string& fold) {
  if (Key* key = FindKey(tree.Root(root), path, false))
    if (auto it = key->Values.find(fold); it != key->Values.end()) return it->second;
  return {};
}

}  // namespace

PrivateValues& ProgramPrivateValues() {
  static PrivateValues* const values = [] {
    using Get = PrivateValues* (*)();
    const auto get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, "LqnPrivateRegistryValues"));
    PrivateValues* program = get && get != &LqnPrivateRegistryValues ? get() : nullptr;
    // Sizes of Tree, Key and Value as computed here must match the program's before its object is
    // used; otherwise this copy falls back to its own set. The lambda runs once, so the choice
    // holds for the life of this copy.
    return program && program->layout == PrivateValues{}.layout ? program : LqnPrivateRegistryValues();
  }();
  return *values;
}

Tree CopyTree(const Tree& tree) {
  Tree copy;
  for (int r = 0; r < 2; ++r) CopyKey(tree.Roots[r], copy.Roots[r]);
  return copy;
}

void PutPrivateValues(Tree& values, Tree& tree) {
  EachValue(values, [&](HKey root, const std::vector<std::string>& path, const std::string& fold, Value& value) {
    if (value.Type != TRegDataType::rdUnknown)
      FindKey(tree.Root(root), path, true)->Values[fold] = value;
    else if (Key* key = FindKey(tree.Root(root), path, false))
      key->Values.erase(fold);
  });
}

// An edit is seen when the tree's type or data differ from the private entry. The entry then takes
// the tree's value, and a value that is gone keeps the entry's name. Example: private "a"
// rewritten to "b" becomes "b" and the result is true.
bool TakePrivateValues(Tree& values, Tree& tree) {
  bool changed = false;
  EachValue(values, [&](HKey root, const std::vector<std::string>& path, const std::string& fold, Value& value) {
    Value now = ValueAt(tree, root, path, fold);
    if (now.Type == value.Type && now.Data == value.Data) return;
    if (now.Type == TRegDataType::rdUnknown) now.Name = value.Name;
    value = std::move(now);
    changed = true;
  });
  return changed;
}

void RestoreFileValues(Tree& values, Tree& file, Tree& tree) {
  EachValue(values, [&](HKey root, const std::vector<std::string>& path, const std::string& fold, Value&) {
    Key* key = FindKey(tree.Root(root), path, false);
    if (!key) return;  // deleted with its key
    if (Value own = ValueAt(file, root, path, fold); own.Type != TRegDataType::rdUnknown)
      key->Values[fold] = std::move(own);
    else
      key->Values.erase(fold);
    // Walks from the value's key toward the root, dropping keys the file lacks once they are
    // empty, and stops at the first key the file has or that still holds something. Example: path
    // A\B with only A in the file drops an empty B, then stops at A.
    for (size_t depth = path.size(); depth > 0; --depth) {
      const std::vector<std::string> at(path.begin(), path.begin() + depth);
      const Key* made = FindKey(tree.Root(root), at, false);
      if (FindKey(file.Root(root), at, false) || !made->Values.empty() || !made->Keys.empty()) break;
      const std::vector<std::string> parent(path.begin(), path.begin() + depth - 1);
      FindKey(tree.Root(root), parent, false)->Keys.erase(Fold(at.back()));
    }
  });
}

}  // namespace rtl::registry

namespace rtl {

namespace {

// The depth check comes before the set is touched. A later call for the same place replaces the
// earlier private value, and the generation bump makes every store rebuild its tree on the next
// read.
void KeepPrivate(HKey root, std::string_view key, registry::Value value) {
  registry::PrivateValues& values = registry::ProgramPrivateValues();
  const std::vector<std::string> path = registry::SplitKeyPath(key);
  if (path.size() > registry::kMaxKeyDepth) throw ERegistryException("Key " + std::string(key) + " is too deep");
  registry::FindKey(values.values.Root(root), path, true)->Values[registry::Fold(value.Name)] = std::move(value);
  ++values.generation;
}

}  // namespace

void KeepRegistryValuePrivate(HKey root, std::string_view key, std::string_view name, std::string_view value) {
  KeepPrivate(root, key, registry::Value{std::string(name), TRegDataType::rdString, std::string(value)});
}

void KeepRegistryValuePrivate(HKey root, std::string_view key, std::string_view name) {
  registry::Value now;
  registry::Store::Current().Read([&](registry::Tree& tree) {
    if (registry::Key* at = registry::FindKey(tree.Root(root), registry::SplitKeyPath(key), false))
      if (auto it = at->Values.find(registry::Fold(name)); it != at->Values.end()) now = it->second;
  });
  // A missing value stays rdUnknown, so the private place reads as absent, but it carries the
  // name's spelling.
  if (now.Type == TRegDataType::rdUnknown) now.Name = std::string(name);
  KeepPrivate(root, key, std::move(now));
}

void ForgetPrivateRegistryValues() {
  registry::PrivateValues& values = registry::ProgramPrivateValues();
  values.values = registry::Tree();
  ++values.generation;
}

}  // namespace rtl
