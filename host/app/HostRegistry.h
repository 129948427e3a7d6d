// The registry values a host writes before it loads a plug-in.
#pragma once

#include <optional>
#include <string>

namespace host {

// The current project, DataDir (with a trailing "\") and DataFile, under the
// maker's root; and the chosen plug-in, PrfCode, in the section
// "<host program name>\Preview" that the plug-in reads. CP932 texts.
void WriteHostChoice(const std::string& dataDir, const std::string& dataFile, const std::string& prfCode);

// The project values DataDir and DataFile a job found (none when missing),
// put back when the job's host folder goes: only a value that still holds
// what the job wrote is changed, to what was found or, when nothing was,
// removed. So no value names a folder that is gone, and a value another job
// wrote meanwhile stays.
class FoundProjectValues {
public:
  FoundProjectValues();
  void PutBack(const std::string& wroteDataDir, const std::string& wroteDataFile) const;

private:
  std::optional<std::string> dataDir_, dataFile_;
};

// The host program's file name without folder and extension.
std::string HostProgramName();

}  // namespace host
