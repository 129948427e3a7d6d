/*
 * Adapts TUninstallRegistry onto rtl::TRegistry, prefixing each key name with "\" so the wrapped
 * registry reads it as absolute below HKEY_LOCAL_MACHINE.
 */
#include "tools/UninstAdjust/UninstallRegistry.h"

namespace uninst {
namespace {

std::string Absolute(std::string_view key) { return "\\" + std::string(key); }

}  // namespace

bool TLocalMachineRegistry::OpenKey(std::string_view key) { return registry_.OpenKey(Absolute(key), false); }

bool TLocalMachineRegistry::KeyExists(std::string_view key) const { return registry_.KeyExists(Absolute(key)); }

void TLocalMachineRegistry::MoveKey(std::string_view oldName, std::string_view newName) {
  registry_.MoveKey(Absolute(oldName), Absolute(newName), true);
}

}  // namespace uninst
