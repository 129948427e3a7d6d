// Where the host program finds what it installs into a host folder, as the
// build configured it.
#pragma once

#include <string>
#include <vector>

namespace host {

// The shipped settings of the plug-in with the given code:
// <plug-in sources>/<code>/settings.
std::string DefaultSettingsFolder(const std::string& code);

// Our outside libraries: the host data library, the project-data library
// and the picture viewer.
std::vector<std::string> OutsideLibraries();

}  // namespace host
