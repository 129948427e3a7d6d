// Where the host program finds its parts: the plug-ins, their shipped
// settings, our outside libraries and the sample project. Installed, they
// lie relative to the program's own folder (bin/lqnhost, lib/lqn,
// share/lqn); a program built and run in the build tree finds them through
// the file the build writes beside it, which is never installed.
#pragma once

#include <string>
#include <vector>

namespace host {

struct Installation {
  // Where the plug-in library and the shipped settings folder of a plug-in
  // code lie: "<code>" stands for the code. Absolute Linux paths.
  std::string pluginFiles;
  std::string settingsFolders;
  // Our outside libraries: the host data library, the project-data library
  // and the picture viewer.
  std::vector<std::string> outsideLibraries;
  std::string samples;  // the sample project

  std::string PluginFile(const std::string& code) const;
  std::string SettingsFolder(const std::string& code) const;
};

// The name of the file beside a program in the build tree that names where
// its parts are, one "<key>=<path>" a line (keys: plugin, settings, library,
// samples).
inline constexpr const char* kBuildTreeFile = "lqn-build-tree.txt";

// The installation of the host program at the Linux path program: the build
// tree's parts when the build's file lies beside it, else the installed ones
// relative to its folder.
Installation InstallationOf(const std::string& program);

// The installation of the running program, found once.
const Installation& ThisInstallation();

// The plug-in library that a command-line argument names: a plug-in code
// (letters, digits, "_" and "-" only) names the installation's library of
// that code; anything else is the library's own path.
std::string PluginArgumentFile(const std::string& argument, const Installation& installation);

}  // namespace host
