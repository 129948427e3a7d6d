#include "host/app/PendingFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/InterruptCleanup.h"
#include "platform/files/LockedFolders.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace host {

namespace {

constexpr const char* kFolderPrefix = ".lqnhost-output-";

[[noreturn]] void Fail(const std::string& target, int error) {
  throw rtl::EInOutErrorUtf8("cannot write " + target + ": " + std::strerror(error));
}

// Flushes what was written to the file at path to the disk: a write the
// disk could not take (a full disk) shows here at the latest.
void FlushToDisk(const std::string& path, const std::string& target) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(target, errno);
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error != 0) Fail(target, error);
}

}  // namespace

PendingFiles::~PendingFiles() {
  RemoveFolders();
  for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) ::rmdir(folder->c_str());
  if (!made_.empty()) KeepOnInterrupt(made_.front());
}

void PendingFiles::MakeFolder(const std::string& path) {
  namespace fs = std::filesystem;
  // The path as given: "link/.." is where the kernel takes it, the folder
  // above the link's target, not the folder the link lies in.
  std::vector<fs::path> missing;
  std::error_code ec;
  fs::path named = fs::absolute(path);
  if (!named.has_filename()) named = named.parent_path();  // a trailing "/"
  for (fs::path folder = named; folder.has_relative_path() && !fs::exists(fs::symlink_status(folder, ec));
       folder = folder.parent_path())
    missing.push_back(folder);
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (!MakeFolderRemovedWhenEmptyOnInterrupt(missing.back().string(), folder->string())) continue;
    made_.push_back(folder->string());
  }
}

void PendingFiles::RemoveFolders() {
  for (const Folder& folder : folders_) {
    rtl::RemoveLockedFolderAt(AT_FDCWD, folder.path.c_str());
    KeepOnInterrupt(folder.path);
    ::close(folder.lock);
  }
  folders_.clear();
  files_.clear();
}

const std::string& PendingFiles::FolderIn(const std::string& parent, const std::string& target) {
  for (const Folder& folder : folders_)
    if (folder.parent == parent) return folder.path;
  // The pending files of a job into the same folder that was killed go first.
  rtl::RemoveDeadFolders(parent, kFolderPrefix);
  std::string path;
  int lock;
  try {
    lock = MakeFolderRemovedOnInterrupt(parent, kFolderPrefix, path);
  } catch (const rtl::EInOutError& e) {
    throw rtl::EInOutErrorUtf8("cannot write " + target + ": " + e.MessageUtf8());
  }
  if (lock < 0) Fail(target, errno);
  folders_.push_back({parent, path, lock});
  return folders_.back().path;
}

std::string PendingFiles::Add(const std::string& target) {
  const std::filesystem::path path(target);
  struct stat st{};
  if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Fail(target, EISDIR);
  const std::string parent = path.has_parent_path() ? path.parent_path().string() : ".";
  // Numbered: no output's name meets the folder's mark.
  const std::string temp = FolderIn(parent, target) + "/" + std::to_string(files_.size());
  // Created with the permissions a new file gets; closed at once: the
  // folder's lock marks it as the job's.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail(target, errno);
  ::close(fd);
  files_.push_back({temp, target});
  return temp;
}

std::vector<std::string> PendingFiles::Targets() const {
  std::vector<std::string> targets;
  for (const Pending& file : files_) targets.push_back(file.target);
  return targets;
}

void PendingFiles::Commit() {
  for (const Pending& file : files_) FlushToDisk(file.temp, file.target);
  // From the first rename on the job is done: an interruption may not cut
  // its outputs in two.
  if (!files_.empty()) HoldInterruptsToTheEnd();
  while (!files_.empty()) {
    const Pending& file = files_.back();
    if (std::rename(file.temp.c_str(), file.target.c_str()) != 0) Fail(file.target, errno);
    files_.pop_back();
  }
  RemoveFolders();
  if (!made_.empty()) KeepOnInterrupt(made_.front());
  made_.clear();
}

}  // namespace host
