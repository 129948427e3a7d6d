// The registry operations that tidying the uninstall entries uses, on the
// root HKEY_LOCAL_MACHINE. Key names are absolute below that root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

namespace uninst {

class TUninstallRegistry {
public:
  virtual ~TUninstallRegistry() = default;

  // Opens an existing key without creating it; false when it does not exist.
  virtual bool OpenKey(std::string_view key) = 0;
  virtual void CloseKey() = 0;
  // Names of the sub-keys of the open key, in the store's order.
  virtual std::vector<std::string> GetKeyNames() const = 0;
  virtual bool ValueExists(std::string_view name) const = 0;
  // A missing value reads as an empty text; a value of another type raises.
  virtual std::string ReadString(std::string_view name) const = 0;
  virtual void WriteString(std::string_view name, std::string_view value) = 0;
  virtual bool KeyExists(std::string_view key) const = 0;
  // Moves the key with its values and sub-keys to newName in one change.
  virtual void MoveKey(std::string_view oldName, std::string_view newName) = 0;
};

// The operations on the file-backed store. Nothing touches the store before
// the first operation.
class TLocalMachineRegistry : public TUninstallRegistry {
public:
  bool OpenKey(std::string_view key) override;
  void CloseKey() override { registry_.CloseKey(); }
  std::vector<std::string> GetKeyNames() const override { return registry_.GetKeyNames(); }
  bool ValueExists(std::string_view name) const override { return registry_.ValueExists(name); }
  std::string ReadString(std::string_view name) const override { return registry_.ReadString(name); }
  void WriteString(std::string_view name, std::string_view value) override { registry_.WriteString(name, value); }
  bool KeyExists(std::string_view key) const override;
  void MoveKey(std::string_view oldName, std::string_view newName) override;

private:
  rtl::TRegistry registry_{rtl::HKEY_LOCAL_MACHINE};
};

}  // namespace uninst
