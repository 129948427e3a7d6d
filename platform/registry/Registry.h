// The registry: a file-backed store of keys and typed values under the roots
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
//
// Keys and values are named without regard to ASCII case and keep the case
// they were created with; sub-keys and values are listed in the order of
// their upper-cased names. Names and data are CP932 byte strings, kept byte
// for byte. Key paths separate components with "\" (stepping by characters).
//
// The store lives in one text file, RegistryFileName(). Every change is
// written at once, atomically (temporary file, then rename), under a lock
// shared with other processes; a change made by another process is picked up
// by the next operation. A damaged file raises EInOutError naming the file
// and line, and is never overwritten; so is a file with a key deeper than
// 512 levels, and no key deeper than that is made (ERegistryException).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Errors.h"

namespace rtl {

enum class HKey { CurrentUser, LocalMachine };
inline constexpr HKey HKEY_CURRENT_USER = HKey::CurrentUser;
inline constexpr HKey HKEY_LOCAL_MACHINE = HKey::LocalMachine;

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

// A registry operation that cannot be done: a value of the wrong type, a
// write to a key that is read-only or gone, a move into the key itself.
class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

// The store's file (a Linux path): $LQN_REGISTRY, else
// $XDG_CONFIG_HOME/lqn/registry.txt, else ~/.config/lqn/registry.txt.
std::string RegistryFileName();

// Access to one key at a time. Key arguments are relative to the open key,
// or to the root when none is open or when they begin with "\".
class TRegistry {
public:
  explicit TRegistry(HKey root = HKEY_CURRENT_USER) : root_(root) {}

  HKey RootKey() const { return root_; }
  // Closes the open key.
  void SetRootKey(HKey root);
  // Path of the open key below the root, as given to OpenKey; empty when none.
  const std::string& CurrentPath() const { return path_; }

  // Opens the key; creates it and its missing parents when canCreate.
  // False when it does not exist (and was not to be created).
  bool OpenKey(std::string_view key, bool canCreate);
  // Opens an existing key; writes through this object then raise.
  bool OpenKeyReadOnly(std::string_view key);
  void CloseKey();

  bool KeyExists(std::string_view key) const;
  // Creates the key and its missing parents; true when it exists afterwards.
  bool CreateKey(std::string_view key);
  // Deletes the key with its sub-keys and values; false when it did not exist.
  bool DeleteKey(std::string_view key);
  // Copies the key with its values and sub-keys to newName (created when
  // missing, merged into when present), then deletes oldName when deleteOld.
  // Nothing happens when oldName does not exist; a move into oldName itself
  // or below it raises ERegistryException.
  void MoveKey(std::string_view oldName, std::string_view newName, bool deleteOld);

  // Names of the sub-keys and of the values of the open key.
  std::vector<std::string> GetKeyNames() const;
  std::vector<std::string> GetValueNames() const;
  bool HasSubKeys() const;

  bool ValueExists(std::string_view name) const;
  bool DeleteValue(std::string_view name);
  // rdUnknown when the value does not exist.
  TRegDataType GetDataType(std::string_view name) const;
  // Size of the data in bytes (4 for an integer); -1 when the value does not exist.
  int GetDataSize(std::string_view name) const;

  // A missing value reads as an empty text; a value of another type raises.
  std::string ReadString(std::string_view name) const;
  // A missing value or one of another type raises.
  int32_t ReadInteger(std::string_view name) const;
  bool ReadBool(std::string_view name) const { return ReadInteger(name) != 0; }
  // The bytes of a binary value; missing: empty; another type raises.
  std::string ReadBinaryData(std::string_view name) const;

  void WriteString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, int32_t value);
  void WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }
  void WriteBinaryData(std::string_view name, std::string_view bytes);

private:
  std::string Resolve(std::string_view key) const;
  void WriteValue(std::string_view name, TRegDataType type, std::string data);

  HKey root_;
  std::string path_;
  bool open_ = false;
  bool readOnly_ = false;
};

}  // namespace rtl
