/*
 * Derives the host program's name and sets, for the lifetime of one job, the registry values the
 * plug-in reads. The values are always kept private to the job, and they are written to the
 * registry file as well only for a kept host folder.
 */
#include "host/app/HostRegistry.h"

#include "lib/foundation/ExtRegistry.h"
#include "platform/files/Path.h"
#include "platform/registry/PrivateValues.h"
#include "platform/registry/Registry.h"

namespace host {

std::string HostProgramName() {
  std::string name = rtl::HostExeName();
  size_t dot = name.rfind('.');
  // Drops the last extension: "lqnhost.exe" gives "lqnhost". A name whose only dot comes first,
  // such as ".x", stays whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

JobRegistryValues::JobRegistryValues(const std::string& dataDir, const std::string& dataFile,
                                     const std::string& prfCode, bool keptFolder) {
  const std::string program = std::string(RegRoot) + "\\" + HostProgramName();
  const struct {
    std::string key;
    const char* name;
    const std::string& value;
  } values[] = {{std::string(RegRoot), "DataDir", dataDir},
                {std::string(RegRoot), "DataFile", dataFile},
                {program + "\\Preview", "PrfCode", prfCode}};
  // A kept folder also writes each value to the registry file, for the next run on that folder.
  for (const auto& [key, name, value] : values) {
    if (keptFolder) {
      rtl::TRegistry file;
      file.OpenKey(key, true);
      file.WriteString(name, value);
    }
    rtl::KeepRegistryValuePrivate(rtl::HKEY_CURRENT_USER, key, name, value);
  }
  // For a temporary folder, NetDir is only made private, with no value, so whatever the plug-in
  // records there never reaches the file.
  if (!keptFolder) rtl::KeepRegistryValuePrivate(rtl::HKEY_CURRENT_USER, program + "\\Paradox", "NetDir");
}

// Drops every private value, which ends the job's view of them.
JobRegistryValues::~JobRegistryValues() { rtl::ForgetPrivateRegistryValues(); }

}  // namespace host
