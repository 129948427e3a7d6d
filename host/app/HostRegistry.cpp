#include "host/app/HostRegistry.h"

#include "lib/foundation/ExtRegistry.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"

namespace host {

namespace {

std::optional<std::string> ValueOf(const rtl::TRegistry& key, const char* name) {
  if (!key.ValueExists(name)) return std::nullopt;
  return key.ReadString(name);
}

// Sets name back to found when it still holds wrote.
void PutBackValue(rtl::TRegistry& key, const char* name, const std::optional<std::string>& found,
                  const std::string& wrote) {
  if (ValueOf(key, name) != wrote) return;
  if (found)
    key.WriteString(name, *found);
  else
    key.DeleteValue(name);
}

}  // namespace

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

FoundProjectValues::FoundProjectValues() {
  rtl::TRegistry key;
  if (!key.OpenKeyReadOnly(RegRoot)) return;
  dataDir_ = ValueOf(key, "DataDir");
  dataFile_ = ValueOf(key, "DataFile");
}

void FoundProjectValues::PutBack(const std::string& wroteDataDir, const std::string& wroteDataFile) const {
  rtl::TRegistry key;
  if (!key.OpenKey(RegRoot, false)) return;
  PutBackValue(key, "DataDir", dataDir_, wroteDataDir);
  PutBackValue(key, "DataFile", dataFile_, wroteDataFile);
}

}  // namespace host
