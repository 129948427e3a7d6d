#include "host/app/PendingFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/InterruptCleanup.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace {

[[noreturn]] void Fail(const std::string& target, int error) {
  throw rtl::EInOutError(rtl::Utf8ToCp932("cannot write " + target + ": " + std::strerror(error)));
}

}  // namespace

PendingFiles::~PendingFiles() {
  for (const auto& file : files_) {
    std::remove(file.first.c_str());
    KeepOnInterrupt(file.first);
  }
}

std::string PendingFiles::Add(const std::string& target) {
  std::filesystem::path path(target);
  if (std::filesystem::is_directory(path)) Fail(target, EISDIR);
  std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail(target, errno);
  // The file gets the permissions a newly created one would.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  files_.emplace_back(temp, target);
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
  for (const auto& [temp, target] : files_) FlushToDisk(temp, target);
  while (!files_.empty()) {
    const auto& [temp, target] = files_.back();
    if (std::rename(temp.c_str(), target.c_str()) != 0) Fail(target, errno);
    KeepOnInterrupt(temp);
    files_.pop_back();
  }
}

}  // namespace host
