#include "host/app/HostRegistry.h"

#include "lib/foundation/ExtRegistry.h"
#include "platform/files/Path.h"

namespace host {

std::string HostProgramName() {
  std::string name = rtl::HostExeName();
  size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void WriteHostChoice(const std::string& dataDir, const std::string& dataFile, const std::string& prfCode) {
  TExtRegistry project;
  project.UseAppName = false;
  project.SetSection("");
  project.WriteString("DataDir", dataDir);
  project.WriteString("DataFile", dataFile);

  TExtRegistry preview;
  preview.UseAppName = false;
  preview.SetSection(HostProgramName() + "\\Preview");
  preview.WriteString("PrfCode", prfCode);
}

}  // namespace host
