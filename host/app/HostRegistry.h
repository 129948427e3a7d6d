// The registry values a host writes before it loads a plug-in.
#pragma once

#include <string>

namespace host {

// The registry values of one job, for as long as it lives: the current
// project, DataDir (with a trailing "\") and DataFile, under the maker's
// root, and the chosen plug-in, PrfCode, in the section
// "<host program name>\Preview" that the plug-in reads (CP932 texts). They
// are the job's own (rtl::KeepRegistryValuePrivate), and so is the project's
// network folder the plug-in records ("<host program name>\Paradox"
// NetDir): jobs that share the user's registry file never read each other's
// values, and a job whose host folder goes leaves the file as it found it.
// A job on a kept host folder also leaves the three values in the file, for
// what runs on that folder next. The job's values go with it.
class JobRegistryValues {
public:
  JobRegistryValues(const std::string& dataDir, const std::string& dataFile, const std::string& prfCode,
                    bool keptFolder);
  ~JobRegistryValues();
  JobRegistryValues(const JobRegistryValues&) = delete;
  JobRegistryValues& operator=(const JobRegistryValues&) = delete;
};

// The host program's file name without folder and extension.
std::string HostProgramName();

}  // namespace host
