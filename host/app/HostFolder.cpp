#include "host/app/HostFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/HostRegistry.h"
#include "host/app/InterruptCleanup.h"
#include "host/app/JobInputs.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileBounds.h"
#include "platform/files/OwnFolders.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8Errors.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The Linux path of a Windows-form path below folder, each component found
// without regard to letter case; the folder's own names stay as they are,
// also those that code page 932 cannot write.
fs::path Below(const fs::path& folder, const std::string& windowsPath) {
  return rtl::ToLinuxPathBelow(folder.string(), windowsPath);
}

// The project files below the project root.
constexpr const char* kItemDefinitions = "KOJ\\Def\\KOJSET.SET";
constexpr const char* kProjectDefaults = "KOJ\\Def\\BACKUP.KOJ";

// The nearest folder from start upwards that holds the item definitions
// "KOJ\Def\KOJSET.SET" (names in any letter case); empty when none does.
fs::path FindProjectRoot(fs::path start) {
  for (;; start = start.parent_path()) {
    if (fs::exists(Below(start, kItemDefinitions))) return start;
    if (start == start.root_path()) return {};
  }
}

// The project data file of a data set's folder: beside it, named like it
// with ".KOJ".
fs::path ProjectDataFile(const fs::path& subFolder) {
  return subFolder.parent_path() / (subFolder.filename().string() + ".KOJ");
}

// Refuses a name (of what lies at path) that the plug-ins could not be
// given: they take paths in code page 932, with "\" between folders. The
// message names the path as it is written (UTF-8).
void RequirePluginName(const std::string& name, const std::string& what, const std::string& path) {
  try {
    rtl::Utf8ToCp932Strict(name);
  } catch (const rtl::EConvertError&) {
    throw std::runtime_error(what + " " + path +
                             " has a name that code page 932, in which the plug-ins take paths, cannot write");
  }
  if (name.find('\\') != std::string::npos)
    throw std::runtime_error(what + " " + path +
                             " has a name with a \"\\\", which the plug-ins take for a folder separator");
}

// path (resolved) lies below folder (resolved).
bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && at != path.end();
}

// Copies a file to target below the host folder host unless target is the
// file itself; a file already there is replaced only by a newer one. The
// copy is made under a temporary name and renamed, so no job ever reads half
// of it, and nothing is made or written through a link planted in the host
// folder.
void CopyFile(const fs::path& file, const fs::path& target, const fs::path& host) {
  rtl::ForceOwnDirectories(host.string(), target.parent_path().string());
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(target, ec)) &&
      (fs::equivalent(file, target, ec) || fs::last_write_time(target, ec) >= fs::last_write_time(file)))
    return;
  if (!rtl::CopyFileAtomic(file.string(), target.string(), false))
    throw std::runtime_error("cannot copy " + file.string() + " to " + target.string());
}

// Refuses a file the job reads whole that holds more than a file of its kind
// may, before it is copied; named as given.
void CheckSize(const fs::path& file, const rtl::FileBound& bound) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec) rtl::CheckFileSize(file.string(), static_cast<int64_t>(size), bound);
}

// The kind of a file of the plug-in's settings at rel in their folder: an
// overlay in the folder "Frm" (any letter case), a settings file elsewhere.
const rtl::FileBound& SettingsFileBound(const fs::path& rel) {
  const fs::path folder = rel.parent_path().filename();
  return rtl::SameText(folder.string(), "Frm") ? rtl::kOverlayFileBound : rtl::kSettingsFileBound;
}

const rtl::FileBound& SketchFileBound(const fs::path&) { return rtl::kSketchFileBound; }

// Copies the tree of folder src into dst below host: its folders and regular
// files, reached through the tree only, each refused above the bound that
// boundOf gives for its place in the tree. A link is followed only to a
// file inside the tree (links to folders, out of the tree or to nothing are
// left out), other kinds of files are left out, and the host folder itself,
// when it lies in the tree, is never copied into itself.
void CopyTree(const fs::path& src, const fs::path& dst, const fs::path& host,
              const rtl::FileBound& (*boundOf)(const fs::path& rel)) {
  const fs::path root = fs::canonical(src);
  if (fs::equivalent(root, host)) return;
  rtl::ForceOwnDirectories(host.string(), dst.string());
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = it->path().lexically_relative(root);
    const fs::path target = dst / rel;
    std::error_code ec;
    if (it->is_symlink()) {
      const fs::path file = fs::canonical(it->path(), ec);
      if (!ec && IsBelow(file, root) && fs::is_regular_file(file)) {
        CheckSize(src / rel, boundOf(rel));
        CopyFile(file, target, host);
      }
    } else if (it->is_directory()) {
      if (fs::equivalent(it->path(), host))
        it.disable_recursion_pending();
      else
        rtl::ForceOwnDirectories(host.string(), target.string());
    } else if (it->is_regular_file()) {
      CheckSize(src / rel, boundOf(rel));
      CopyFile(it->path(), target, host);
    }
  }
}

// The seal files the register names: its second line of every three
// (CR LF or LF), complete records only.
std::vector<std::string> RegisteredSealFiles(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  std::vector<std::string> files;
  for (size_t r = 0; r + 3 <= lines.size(); r += 3) files.push_back(lines[r + 1]);
  return files;
}

// Copies the seal register of the folder seals into target below host, and
// the seal files it names that are regular files directly in seals (links
// followed only to files there); nothing else of the folder.
void CopySeals(const fs::path& seals, const fs::path& target, const fs::path& host) {
  const fs::path registerFile = Below(seals, "EInkan.EIL");
  if (!fs::is_regular_file(registerFile)) return;
  const std::optional<std::string> bytes = rtl::ReadWholeFile(registerFile.string(), rtl::kSealRegisterBound);
  CopyFile(registerFile, target / registerFile.filename(), host);
  const fs::path folder = fs::canonical(seals);
  for (const std::string& name : RegisteredSealFiles(bytes.value_or(""))) {
    if (name.empty()) continue;
    std::error_code ec;
    const fs::path named = Below(seals, name);
    const fs::path file = fs::canonical(named, ec);
    if (ec || file.parent_path() != folder || !fs::is_regular_file(file)) continue;
    CheckSize(named, rtl::kSealFileBound);
    CopyFile(file, target / file.filename(), host);
  }
}

// Copies a data set file to target below host, from the bytes the job read
// of it when it holds them, unless target is the file itself. The copy
// replaces what is there: it is the host's own copy of the job's data, which
// nothing else writes.
void CopyDataFile(FilesReadOncePerJob& read, const fs::path& file, const fs::path& target, const fs::path& host) {
  rtl::ForceOwnDirectories(host.string(), target.parent_path().string());
  std::error_code ec;
  if (fs::equivalent(file, target, ec)) return;
  const auto write = [&](std::string_view bytes) { return rtl::WriteCopyAtomic(bytes, file, target); };
  if (!read.CopyRead(file, target, write) && !rtl::CopyFileAtomic(file, target, false))
    throw std::runtime_error("cannot copy " + file.string() + " to " + target.string());
}

// A data set file named relative to folder, which the name and, with links
// followed, the file must lie in: the name below folder.
fs::path RelatedFile(const fs::path& folder, const std::string& name) {
  const fs::path named = fs::path(name).lexically_normal();
  std::error_code ec;
  const fs::path file = fs::canonical(folder / named, ec);
  if (named.is_absolute() || named.begin() == named.end() || *named.begin() == ".." || ec || !IsBelow(file, folder))
    throw std::runtime_error("the data set " + name + " named in " + folder.string() + " lies outside that folder");
  return folder / named;
}

// The per-data settings file of a data set: its name without a leading "$"
// and with the extension ".INI" (in any letter case).
fs::path DataSettingsFile(const fs::path& set) {
  std::string name = set.stem().string();
  if (!name.empty() && name[0] == '$') name.erase(0, 1);
  return Below(set.parent_path(), rtl::Utf8ToCp932(name) + ".INI");
}

constexpr const char* kTemporaryPrefix = "lqnhost-";

// The folder at path opened and locked (flock with how); -1 when it cannot
// be, or when it was removed before the lock was taken.
int LockFolder(const std::string& path, int how) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int rc;
  while ((rc = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  struct stat st{};
  if (rc == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
  const int error = errno;
  ::close(fd);
  errno = error;
  return -1;
}

// Removes the temporary host folders of killed jobs in temp: folders
// "lqnhost-XXXXXX" of this user's that no job holds locked.
void RemoveDeadHostFolders(const fs::path& temp) {
  DIR* dir = ::opendir(temp.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!rtl::IsTemporaryName(entry->d_name, kTemporaryPrefix)) continue;
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      rtl::RemoveTreeAt(::dirfd(dir), entry->d_name);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

WorkFolder::WorkFolder(const std::string& given, std::FILE* err) {
  if (given.empty()) {
    const fs::path temp = fs::temp_directory_path();
    RemoveDeadHostFolders(temp);
    for (lock_ = -1; lock_ < 0;) {
      std::string pattern = (temp / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
      if (!::mkdtemp(pattern.data()))
        throw rtl::EInOutError(
            rtl::Utf8ToCp932("cannot create a temporary host folder: " + std::string(std::strerror(errno))));
      path_ = pattern;
      lock_ = LockFolder(path_, LOCK_EX);
    }
    temporary_ = true;
    RemoveOnInterrupt(path_);
  } else {
    fs::create_directories(given);
    path_ = fs::canonical(given).string();
    lock_ = LockFolder(path_, LOCK_EX | LOCK_NB);
    if (lock_ < 0) {
      std::fprintf(err, "%s: the host folder %s is in use by another job: waiting for it\n", HostProgramName().c_str(),
                   path_.c_str());
      std::fflush(err);
      lock_ = LockFolder(path_, LOCK_EX);
    }
    if (lock_ < 0)
      throw rtl::EInOutErrorUtf8("cannot lock the host folder " + path_ + ": " + std::strerror(errno));
  }
}

WorkFolder::~WorkFolder() {
  if (temporary_) {
    rtl::RemoveTreeAt(AT_FDCWD, path_.c_str());
    KeepOnInterrupt(path_);
  }
  ::close(lock_);
}

ProjectParts LocateProject(const std::string& dataSet, const DataSet& data) {
  ProjectParts parts;
  parts.dataSet = fs::canonical(dataSet);
  const fs::path subFolder = parts.dataSet.parent_path();
  // The names the host folder's copies take; the folders above may hold
  // any name.
  RequirePluginName(subFolder.filename().string(), "the folder of the data set", subFolder.string());
  RequirePluginName(parts.dataSet.filename().string(), "the data set", parts.dataSet.string());
  for (const RelatedSet& related : data.Related) {
    parts.related.push_back(RelatedFile(subFolder, related.Path));
    RequirePluginName(related.Path, "the related data set", parts.related.back().string());
  }
  if (fs::path settingsFile = DataSettingsFile(parts.dataSet); fs::is_regular_file(settingsFile))
    parts.settingsFile = settingsFile;
  if (fs::path projectFile = ProjectDataFile(subFolder); fs::is_regular_file(projectFile))
    parts.projectFile = projectFile;
  if (fs::path root = FindProjectRoot(subFolder.parent_path()); !root.empty()) {
    parts.root = root;
    for (const char* name : {kItemDefinitions, kProjectDefaults})
      if (fs::path file = Below(root, name); fs::is_regular_file(file)) parts.projectFiles.push_back(file);
    if (fs::path seals = Below(root, "EInkan"); fs::is_directory(seals)) parts.seals = seals;
  }
  // A sketch named without a folder is looked up in the "略図" folders of the
  // project's data folder and of the data set's own folder.
  parts.sketch = FindSketch(data.Sketch, subFolder);
  if (!data.Sketch.empty() && rtl::ExtractFilePath(data.Sketch).empty())
    for (const fs::path& from : {subFolder.parent_path(), subFolder})
      if (fs::path found = Below(from, "略図"); fs::is_directory(found)) parts.sketchFolders.push_back(found);
  return parts;
}

std::vector<std::string> ProjectFileNotes(const ProjectParts& project) {
  const std::string without = ": the forms are printed without the project's names";
  const fs::path subFolder = project.dataSet.parent_path();
  std::vector<std::string> notes;
  std::vector<fs::path> files{ProjectDataFile(subFolder)};
  if (project.root.empty())
    notes.push_back("no project file KOJ/Def/KOJSET.SET in " + subFolder.parent_path().string() +
                    " or a folder above it" + without);
  else
    files.push_back(Below(project.root, kItemDefinitions));
  for (const fs::path& file : files) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::is_regular_file(status))
      notes.push_back("the project file " + file.string() +
                      (fs::exists(status) ? " is not a regular file" : " is missing") + without);
  }
  return notes;
}

std::vector<fs::path> ProjectFolders(const ProjectParts& project) {
  std::vector<fs::path> folders{project.dataSet.parent_path()};
  for (const fs::path& file : project.related) folders.push_back(file.parent_path());
  if (!project.projectFile.empty()) folders.push_back(project.projectFile.parent_path());
  for (const fs::path& file : project.projectFiles) folders.push_back(file.parent_path());
  if (!project.seals.empty()) folders.push_back(project.seals);
  folders.insert(folders.end(), project.sketchFolders.begin(), project.sketchFolders.end());
  if (std::error_code ec; fs::exists(project.sketch.file, ec)) folders.push_back(project.sketch.file.parent_path());
  return folders;
}

void CheckHostFolder(const std::string& given, const std::vector<fs::path>& folders) {
  std::error_code ec;
  const fs::path host = fs::weakly_canonical(given, ec);
  if (ec) return;
  for (const fs::path& read : folders) {
    const fs::path folder = fs::weakly_canonical(read, ec);
    if (ec) continue;
    const char* where = folder == host            ? "is"
                        : IsBelow(host, folder)   ? "lies inside"
                        : IsBelow(folder, host)   ? "holds"
                                                  : nullptr;
    if (where)
      throw OutputRefused("the host folder " + given + " " + where + " the folder " + folder.string() +
                          " that the job reads");
  }
}

PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const ProjectParts& project,
                               FilesReadOncePerJob& read, const std::vector<std::string>& libraries) {
  const fs::path host = fs::canonical(folder);
  RequirePluginName(host.string(), "the host folder", host.string());
  CopyTree(settings, host, host, SettingsFileBound);

  const fs::path& set = project.dataSet;
  const fs::path subFolder = set.parent_path();
  const fs::path dataFolder = host / "Data";
  const fs::path copyFolder = dataFolder / subFolder.filename();
  CopyDataFile(read, set, copyFolder / set.filename(), host);
  for (const fs::path& related : project.related)
    CopyDataFile(read, related, copyFolder / related.lexically_relative(subFolder), host);
  if (!project.settingsFile.empty()) {
    CheckSize(project.settingsFile, rtl::kSettingsFileBound);
    CopyFile(project.settingsFile, copyFolder / project.settingsFile.filename(), host);
  }

  const std::string projectFile = subFolder.filename().string() + ".KOJ";
  if (!project.projectFile.empty()) {
    CheckSize(project.projectFile, rtl::kProjectFileBound);
    CopyFile(project.projectFile, dataFolder / projectFile, host);
  }
  for (const fs::path& file : project.projectFiles) {
    CheckSize(file, rtl::kProjectFileBound);
    CopyFile(file, host / file.lexically_relative(project.root), host);
  }
  // A kept host folder may hold a project file larger than its source, which
  // a newer file there is not replaced by.
  for (const fs::path& file : {dataFolder / projectFile, Below(host, kItemDefinitions), Below(host, kProjectDefaults)})
    CheckSize(file, rtl::kProjectFileBound);
  if (!project.seals.empty()) CopySeals(project.seals, Below(host, "EInkan"), host);
  for (const fs::path& found : project.sketchFolders)
    CopyTree(found, (found.parent_path() == subFolder ? copyFolder : dataFolder) / found.filename(), host,
             SketchFileBound);
  for (const std::string& library : libraries)
    CopyFile(library, host / "Common Files" / "Bin" / fs::path(library).filename(), host);

  PreparedData prepared;
  prepared.dataDir = rtl::FromLinuxPath(dataFolder.string()) + "\\";
  prepared.dataFile = rtl::Utf8ToCp932(projectFile);
  prepared.dataSet = rtl::FromLinuxPath((copyFolder / set.filename()).string());
  return prepared;
}

}  // namespace host
