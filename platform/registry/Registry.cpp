/*
 * Implements TRegistry over the shared Store. Each call resolves its key argument to a path below
 * the root, then runs a lambda on the store's tree through Read or Change, so every operation sees
 * the file as it is at that moment and the store saves each change. The object holds only the
 * root, the open path and two flags, which OpenKey sets and CloseKey clears. Values are read as
 * copies through Lookup and written through WriteValue. WriteValue returns false when type and
 * data are unchanged, so nothing is saved then.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryStore.h"

namespace rtl {
namespace {

using registry::Key;
using registry::Store;
using registry::Tree;
using registry::Value;

bool IsAbsolute(std::string_view key) { return !key.empty() && key[0] == '\\'; }

// The components of a path below the root.
std::vector<std::string> Parts(const std::string& path) { return registry::SplitKeyPath(path); }

// Whether `inner` is `outer` or lies below it.
bool IsWithin(const std::vector<std::string>& inner, const std::vector<std::string>& outer) {
  if (inner.size() < outer.size()) return false;
  for (size_t i = 0; i < outer.size(); ++i)
    if (registry::Fold(inner[i]) != registry::Fold(outer[i])) return false;
  return true;
}

// Refuses a key deeper than the store holds.
void CheckDepth(size_t depth, std::string_view key) {
  if (depth > registry::kMaxKeyDepth)
    throw ERegistryException("Key " + std::string(key) + " would lie deeper than " +
                             std::to_string(registry::kMaxKeyDepth) + " levels");
}

}  // namespace

void TRegistry::SetRootKey(HKey root) {
  CloseKey();
  root_ = root;
}

// Relative keys are joined to the open path with a backslash; splitting and rejoining then drops
// empty components. Example: with "A\B" open, key "C\\D\" gives "A\B\C\D", and key "\X" ignores
// the open path and gives "X".
std::string TRegistry::Resolve(std::string_view key) const {
  std::string base = IsAbsolute(key) || !open_ ? std::string() : path_;
  if (!base.empty() && !key.empty()) base += '\\';
  base.append(key);
  std::string joined;
  for (const auto& part : registry::SplitKeyPath(base)) {
    if (!joined.empty()) joined += '\\';
    joined += part;
  }
  return joined;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
  std::string path = Resolve(key);
  // The path is already resolved against the open key. The leading backslash keeps CreateKey or
  // KeyExists from resolving it a second time.
  if (canCreate ? !CreateKey("\\" + path) : !KeyExists("\\" + path)) return false;
  path_ = std::move(path);
  open_ = true;
  readOnly_ = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  if (!OpenKey(key, false)) return false;
  readOnly_ = true;
  return true;
}

void TRegistry::CloseKey() {
  path_.clear();
  open_ = false;
  readOnly_ = false;
}

bool TRegistry::KeyExists(std::string_view key) const {
  bool found = false;
  Store::Current().Read([&](Tree& t) { found = registry::FindKey(t.Root(root_), Parts(Resolve(key)), false); });
  return found;
}

bool TRegistry::CreateKey(std::string_view key) {
  auto parts = Parts(Resolve(key));
  // The depth is checked before any change is run. The change returns false when the key already
  // exists, so the file is not rewritten for nothing.
  CheckDepth(parts.size(), key);
  Store::Current().Change([&](Tree& t) {
    if (registry::FindKey(t.Root(root_), parts, false)) return false;
    registry::FindKey(t.Root(root_), parts, true);
    return true;
  });
  return true;
}

bool TRegistry::DeleteKey(std::string_view key) {
  auto parts = Parts(Resolve(key));
  // An empty path names the root itself, which is never deleted.
  if (parts.empty()) return false;
  bool deleted = false;
  Store::Current().Change([&](Tree& t) {
    std::vector<std::string> parentParts(parts.begin(), parts.end() - 1);
    Key* parent = registry::FindKey(t.Root(root_), parentParts, false);
    // Erasing the map entry frees the whole subtree through its unique_ptr. A missing parent or
    // child gives false, and nothing is saved.
    deleted = parent && parent->Keys.erase(registry::Fold(parts.back())) > 0;
    return deleted;
  });
  return deleted;
}

void TRegistry::MoveKey(std::string_view oldName, std::string_view newName, bool deleteOld) {
  auto from = Parts(Resolve(oldName)), to = Parts(Resolve(newName));
  // IsWithin also matches to equal to from, and it folds case. Example: moving "A" into "a\B" is
  // refused.
  if (from.empty() || IsWithin(to, from))
    throw ERegistryException("Cannot move key " + Resolve(oldName) + " into itself");
  Store::Current().Change([&](Tree& t) {
    Key* source = registry::FindKey(t.Root(root_), from, false);
    if (!source) return false;
    // The destination depth plus the source's height must stay within kMaxKeyDepth, and the check
    // raises before anything is copied. Example: a destination 3 levels deep and a source 2 levels
    // tall need 5.
    CheckDepth(to.size() + registry::KeyHeight(*source), newName);
    registry::CopyKey(*source, *registry::FindKey(t.Root(root_), to, true));
    if (deleteOld) {
      std::vector<std::string> parentParts(from.begin(), from.end() - 1);
      registry::FindKey(t.Root(root_), parentParts, false)->Keys.erase(registry::Fold(from.back()));
    }
    return true;
  });
}

std::vector<std::string> TRegistry::GetKeyNames() const {
  std::vector<std::string> names;
  Store::Current().Read([&](Tree& t) {
    // Lists path_ as stored, without Resolve; with no key open, path_ is empty and the root's
    // sub-keys are listed. Names come in folded-name order but keep their stored spelling.
    if (Key* key = registry::FindKey(t.Root(root_), Parts(path_), false))
      for (const auto& [fold, sub] : key->Keys) names.push_back(sub->Name);
  });
  return names;
}

std::vector<std::string> TRegistry::GetValueNames() const {
  std::vector<std::string> names;
  Store::Current().Read([&](Tree& t) {
    if (Key* key = registry::FindKey(t.Root(root_), Parts(path_), false))
      for (const auto& [fold, v] : key->Values) names.push_back(v.Name);
  });
  return names;
}

bool TRegistry::HasSubKeys() const { return !GetKeyNames().empty(); }

namespace {

// A copy of the value of the key at path, or a value of type rdUnknown.
Value Lookup(HKey root, const std::string& path, std::string_view name) {
  Value found;
  Store::Current().Read([&](Tree& t) {
    if (Key* key = registry::FindKey(t.Root(root), Parts(path), false)) {
      auto it = key->Values.find(registry::Fold(name));
      if (it != key->Values.end()) found = it->second;
    }
  });
  return found;
}

[[noreturn]] void ThrowType(std::string_view name) {
  throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
}

}  // namespace

bool TRegistry::ValueExists(std::string_view name) const {
  return GetDataType(name) != TRegDataType::rdUnknown;
}

bool TRegistry::DeleteValue(std::string_view name) {
  if (readOnly_) throw ERegistryException("Failed to delete value '" + std::string(name) + "'");
  bool deleted = false;
  Store::Current().Change([&](Tree& t) {
    Key* key = registry::FindKey(t.Root(root_), Parts(path_), false);
    deleted = key && key->Values.erase(registry::Fold(name)) > 0;
    return deleted;
  });
  return deleted;
}

TRegDataType TRegistry::GetDataType(std::string_view name) const { return Lookup(root_, path_, name).Type; }

int TRegistry::GetDataSize(std::string_view name) const {
  Value v = Lookup(root_, path_, name);
  return v.Type == TRegDataType::rdUnknown ? -1 : static_cast<int>(v.Data.size());
}

std::string TRegistry::ReadString(std::string_view name) const {
  Value v = Lookup(root_, path_, name);
  // A missing value passes the type check and returns its empty data; only a present value of
  // another type raises.
  if (v.Type != TRegDataType::rdString && v.Type != TRegDataType::rdUnknown) ThrowType(name);
  return v.Data;
}

int32_t TRegistry::ReadInteger(std::string_view name) const {
  Value v = Lookup(root_, path_, name);
  if (v.Type != TRegDataType::rdInteger) ThrowType(name);
  uint32_t n = 0;
  // Assembles the four stored bytes, least significant first. Example: bytes 01 00 00 80 give
  // 0x80000001, which reads as -2147483647.
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(v.Data[i]);
  return static_cast<int32_t>(n);
}

std::string TRegistry::ReadBinaryData(std::string_view name) const {
  Value v = Lookup(root_, path_, name);
  if (v.Type != TRegDataType::rdBinary && v.Type != TRegDataType::rdUnknown) ThrowType(name);
  return v.Data;
}

void TRegistry::WriteValue(std::string_view name, TRegDataType type, std::string data) {
  auto fail = [&] { return ERegistryException("Failed to set data for '" + std::string(name) + "'"); };
  if (readOnly_) throw fail();
  Store::Current().Change([&](Tree& t) {
    Key* key = registry::FindKey(t.Root(root_), Parts(path_), false);
    if (!key) throw fail();
    // operator[] inserts a default rdUnknown value for a new name, and the lines below fill it in.
    // Only a new value takes the spelling given here; an existing one keeps its first spelling.
    Value& v = key->Values[registry::Fold(name)];
    if (v.Type == type && v.Data == data) return false;
    if (v.Type == TRegDataType::rdUnknown) v.Name = std::string(name);
    v.Type = type;
    v.Data = std::move(data);
    return true;
  });
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
  WriteValue(name, TRegDataType::rdString, std::string(value));
}

void TRegistry::WriteInteger(std::string_view name, int32_t value) {
  std::string data(4, '\0');
  // Stores the bits least significant byte first, the order ReadInteger reads them back in.
  // Example: -2 gives FE FF FF FF.
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
  WriteValue(name, TRegDataType::rdInteger, std::move(data));
}

void TRegistry::WriteBinaryData(std::string_view name, std::string_view bytes) {
  WriteValue(name, TRegDataType::rdBinary, std::string(bytes));
}

}  // namespace rtl
