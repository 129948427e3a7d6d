#include "host/app/PendingFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/InterruptCleanup.h"
#include "platform/files/AtomicFile.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace host {

namespace {

[[noreturn]] void Fail(const std::string& target, int error) {
  throw rtl::EInOutErrorUtf8("cannot write " + target + ": " + std::strerror(error));
}

}  // namespace

PendingFiles::~PendingFiles() {
  for (const Pending& file : files_) {
    std::remove(file.temp.c_str());
    KeepOnInterrupt(file.temp);
    ::close(file.fd);
  }
}

std::string PendingFiles::Add(const std::string& target) {
  std::filesystem::path path(target);
  if (std::filesystem::is_directory(path)) Fail(target, EISDIR);
  // The temporary files of a job on the same output that was killed go first.
  const std::string prefix = (path.parent_path() / ("." + path.filename().string() + ".")).string();
  rtl::RemoveDeadTemporaries(prefix);
  std::string temp;
  int fd = rtl::CreateLockedTemporary(prefix, temp);
  if (fd < 0) Fail(target, errno);
  // The file gets the permissions a newly created one would.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  files_.push_back({temp, target, fd});
  RemoveOnInterrupt(temp);
  return temp;
}

namespace {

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

void PendingFiles::Commit() {
  for (const Pending& file : files_) FlushToDisk(file.temp, file.target);
  while (!files_.empty()) {
    const Pending& file = files_.back();
    if (std::rename(file.temp.c_str(), file.target.c_str()) != 0) Fail(file.target, errno);
    KeepOnInterrupt(file.temp);
    ::close(file.fd);
    files_.pop_back();
  }
}

}  // namespace host
