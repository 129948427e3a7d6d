#include "host/app/HostFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <stdlib.h>

#include "host/app/InterruptCleanup.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The nearest folder from start upwards that holds the item definitions
// "KOJ\Def\KOJSET.SET" (names in any letter case); empty when none does.
fs::path FindProjectRoot(fs::path start) {
  for (;; start = start.parent_path()) {
    if (fs::exists(rtl::ToLinuxPath(rtl::FromLinuxPath(start.string()) + "\\KOJ\\Def\\KOJSET.SET"))) return start;
    if (start == start.root_path()) return {};
  }
}

// The Linux path of a Windows-form path below folder, each component found
// without regard to letter case.
fs::path Below(const fs::path& folder, const std::string& windowsPath) {
  return rtl::ToLinuxPath(rtl::FromLinuxPath(folder.string()) + "\\" + windowsPath);
}

// path (resolved) lies below folder (resolved).
bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && at != path.end();
}

// Copies a file to target unless target is the file itself; a file already
// there is replaced only by a newer one.
void CopyFile(const fs::path& file, const fs::path& target) {
  fs::create_directories(target.parent_path());
  if (!fs::exists(target) || !fs::equivalent(file, target))
    fs::copy_file(file, target, fs::copy_options::update_existing);
}

// Copies the tree of folder src into dst: its folders and regular files,
// reached through the tree only. A link is followed only to a file inside
// the tree (links to folders, out of the tree or to nothing are left out),
// other kinds of files are left out, and the host folder itself, when it
// lies in the tree, is never copied into itself.
void CopyTree(const fs::path& src, const fs::path& dst, const fs::path& host) {
  const fs::path root = fs::canonical(src);
  if (fs::equivalent(root, host)) return;
  fs::create_directories(dst);
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path target = dst / it->path().lexically_relative(root);
    std::error_code ec;
    if (it->is_symlink()) {
      const fs::path file = fs::canonical(it->path(), ec);
      if (!ec && IsBelow(file, root) && fs::is_regular_file(file)) CopyFile(file, target);
    } else if (it->is_directory()) {
      if (fs::equivalent(it->path(), host))
        it.disable_recursion_pending();
      else
        fs::create_directories(target);
    } else if (it->is_regular_file()) {
      CopyFile(it->path(), target);
    }
  }
}

// Copies a data set file named relative to folder to the same name below
// copyFolder; the name and, with links followed, the file must lie in folder.
void CopyDataFile(const fs::path& folder, const std::string& name, const fs::path& copyFolder) {
  const fs::path named = fs::path(name).lexically_normal();
  std::error_code ec;
  const fs::path file = fs::canonical(folder / named, ec);
  if (named.is_absolute() || named.begin() == named.end() || *named.begin() == ".." || ec || !IsBelow(file, folder))
    throw rtl::EInOutError(rtl::Utf8ToCp932("the data set " + name + " named in " + folder.string() +
                                            " lies outside that folder"));
  CopyFile(file, copyFolder / named);
}

// The per-data settings file of a data set: its name without a leading "$"
// and with the extension ".INI" (in any letter case).
fs::path DataSettingsFile(const fs::path& set) {
  std::string name = set.stem().string();
  if (!name.empty() && name[0] == '$') name.erase(0, 1);
  return Below(set.parent_path(), rtl::Utf8ToCp932(name) + ".INI");
}

}  // namespace

WorkFolder::WorkFolder(const std::string& given) {
  if (given.empty()) {
    std::string pattern = (fs::temp_directory_path() / "lqnhost-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw rtl::EInOutError(rtl::Utf8ToCp932("cannot create a temporary host folder: " + std::string(std::strerror(errno))));
    path_ = pattern;
    temporary_ = true;
    RemoveOnInterrupt(path_);
  } else {
    fs::create_directories(given);
    path_ = fs::canonical(given).string();
  }
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  if (!temporary_) return;
  fs::remove_all(path_, ec);
  KeepOnInterrupt(path_);
}

PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const std::string& dataSet,
                               const DataSet& data, const std::vector<std::string>& libraries) {
  const fs::path host = fs::canonical(folder);
  CopyTree(settings, host, host);

  const fs::path set = fs::canonical(dataSet);
  const fs::path subFolder = set.parent_path();
  const fs::path dataFolder = host / "Data";
  const fs::path copyFolder = dataFolder / subFolder.filename();
  CopyFile(set, copyFolder / set.filename());
  for (const RelatedSet& related : data.Related) CopyDataFile(subFolder, related.Path, copyFolder);
  if (fs::path settingsFile = DataSettingsFile(set); fs::is_regular_file(settingsFile))
    CopyFile(settingsFile, copyFolder / settingsFile.filename());

  const std::string projectFile = subFolder.filename().string() + ".KOJ";
  if (fs::is_regular_file(subFolder.parent_path() / projectFile))
    CopyFile(subFolder.parent_path() / projectFile, dataFolder / projectFile);
  if (fs::path root = FindProjectRoot(subFolder.parent_path()); !root.empty()) {
    for (const char* name : {"KOJ\\Def\\KOJSET.SET", "KOJ\\Def\\BACKUP.KOJ"})
      if (fs::path file = Below(root, name); fs::is_regular_file(file)) CopyFile(file, host / file.lexically_relative(root));
    if (fs::path seals = Below(root, "EInkan"); fs::is_directory(seals)) CopyTree(seals, Below(host, "EInkan"), host);
  }
  // A sketch named without a folder is looked up in the "略図" folders of the
  // project's data folder and of the data set's own folder.
  if (!data.Sketch.empty() && rtl::ExtractFilePath(data.Sketch).empty()) {
    const std::pair<fs::path, fs::path> sketches[] = {{subFolder.parent_path(), dataFolder}, {subFolder, copyFolder}};
    for (const auto& [from, to] : sketches)
      if (fs::path found = Below(from, "略図"); fs::is_directory(found)) CopyTree(found, to / found.filename(), host);
  }
  for (const std::string& library : libraries) CopyFile(library, host / "Common Files" / "Bin" / fs::path(library).filename());

  PreparedData prepared;
  prepared.dataDir = rtl::FromLinuxPath(dataFolder.string()) + "\\";
  prepared.dataFile = rtl::Utf8ToCp932(projectFile);
  prepared.dataSet = rtl::FromLinuxPath((copyFolder / set.filename()).string());
  return prepared;
}

}  // namespace host
