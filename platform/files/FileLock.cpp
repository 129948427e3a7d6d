/*
 * Holds an exclusive flock on one descriptor from construction until destruction, and closing the
 * descriptor releases the lock.
 */
#include "platform/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace rtl {

FileLock::FileLock(const std::string& linuxPath, bool create, const std::string& what) {
  // Without create the path is opened read-only, which also lets a folder be locked.
  fd_ = create ? ::open(linuxPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)
               : ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw EInOutErrorUtf8("cannot lock " + what + ": " + std::strerror(errno));
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FileLock::~FileLock() { ::close(fd_); }

}  // namespace rtl
