/*
 * Finds the host program's parts from its own location: a build-tree file beside the program names
 * them by key, otherwise they are derived from the installed layout relative to the program's
 * folder. The plug-in and settings paths keep a "<code>" placeholder that PluginFile and
 * SettingsFolder fill in per plug-in code.
 */
#include "host/app/Installation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCode = "<code>";

std::string WithCode(std::string pattern, const std::string& code) {
  // The next search starts past the inserted code, so a code that itself contains "<code>" is not
  // expanded again; "/lib/<code>.so" with "ab" gives "/lib/ab.so".
  for (size_t at = pattern.find(kCode); at != std::string::npos; at = pattern.find(kCode, at + code.size()))
    pattern.replace(at, kCode.size(), code);
  return pattern;
}

// The parts that the build's file beside a build-tree program names; none
// when there is no such file. Only its first 64 KiB are read: the build
// writes a few lines.
std::optional<Installation> BuildTreeParts(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(64 * 1024, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Keeps only the bytes actually read, so a short file leaves no trailing zeros to parse.
  text.resize(static_cast<size_t>(in.gcount()));
  Installation parts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    // Lines without '=' are skipped; the key is split at the first '=', so the value may itself
    // contain '='.
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    // A repeated plugin, settings or samples key keeps the last value; each library line adds
    // another library.
    if (key == "plugin") parts.pluginFiles = value;
    else if (key == "settings") parts.settingsFolders = value;
    else if (key == "library") parts.outsideLibraries.push_back(value);
    else if (key == "samples") parts.samples = value;
  }
  // A file that opens yields parts even when it has no known keys, and the installed layout is
  // then not consulted.
  return parts;
}

// The installed parts relative to the program's folder, as the build
// configured the installation's layout.
Installation InstalledParts(const fs::path& folder) {
  // lexically_normal folds the configured relative parts (such as "..") without touching the disk.
  const fs::path libraries = (folder / LQN_INSTALLED_LIBRARIES).lexically_normal();
  const fs::path data = (folder / LQN_INSTALLED_DATA).lexically_normal();
  Installation parts;
  parts.pluginFiles = (libraries / (std::string(kCode) + ".so")).string();
  parts.settingsFolders = (data / "settings" / kCode).string();
  for (const char* name : {LQN_YEKDLL_NAME, LQN_TABVOR_NAME, LQN_LUMBRA_NAME})
    parts.outsideLibraries.push_back((libraries / name).string());
  parts.samples = (data / "samples").string();
  return parts;
}

}  // namespace

std::string Installation::PluginFile(const std::string& code) const { return WithCode(pluginFiles, code); }

std::string Installation::SettingsFolder(const std::string& code) const { return WithCode(settingsFolders, code); }

Installation InstallationOf(const std::string& program) {
  const fs::path folder = fs::absolute(program).parent_path();
  if (std::optional<Installation> built = BuildTreeParts(folder / kBuildTreeFile)) return *built;
  return InstalledParts(folder);
}

const Installation& ThisInstallation() {
  // Computed once on first call; when /proc/self/exe cannot be read, "lqnhost" resolves against
  // the current folder.
  static const Installation installation = [] {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return InstallationOf(ec ? fs::path("lqnhost") : program);
  }();
  return installation;
}

std::string PluginArgumentFile(const std::string& argument, const Installation& installation) {
  // An empty argument, or one with a '.' or '/' such as "a.so", is taken as a path.
  const bool code = !argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
  });
  return code ? installation.PluginFile(argument) : argument;
}

}  // namespace host
