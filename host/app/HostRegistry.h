// The registry values a host writes before it loads a plug-in.
#pragma once

#include <string>

namespace host {

// The current project, DataDir (with a trailing "\") and DataFile, under the
// maker's root; and the chosen plug-in, PrfCode, in the section
// "<host program name>\Preview" that the plug-in reads. CP932 texts.
void WriteHostChoice(const std::string& dataDir, const std::string& dataFile, const std::string& prfCode);

// The host program's file name without folder and extension.
std::string HostProgramName();

}  // namespace host
