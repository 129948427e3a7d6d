/*
 * Reads one string value from the RegRoot key under HKEY_CURRENT_USER; a key that cannot be
 * opened, or any library exception, gives an empty string.
 */
#include "lib/foundation/ExtRegistry.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/KojData.h"

std::string ReadRegistryString(std::string_view name) {
  try {
    rtl::TRegistry registry(rtl::HKEY_CURRENT_USER);
    if (!registry.OpenKeyReadOnly(RegRoot)) return {};
    return registry.ReadString(name);
  } catch (const rtl::Exception&) {
    return {};
  }
}
