#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace rtl {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& linuxPath, int err) {
  throw EInOutError(Utf8ToCp932(what + " " + linuxPath + ": " + std::strerror(err)));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& linuxPath) {
  int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("cannot open", linuxPath, errno);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      Fail("cannot read", linuxPath, err);
    }
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void WriteFileAtomic(const std::string& linuxPath, std::string_view bytes) {
  std::string temp = linuxPath + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail("cannot create a temporary file for", linuxPath, errno);
  // Keep the permissions of the file being replaced; a new file gets 0644.
  struct stat st{};
  ::fchmod(fd, ::stat(linuxPath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  int err = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), linuxPath.c_str()) != 0) err = errno;
  if (err == 0) return;
  ::unlink(temp.c_str());
  Fail("cannot write", linuxPath, err);
}

}  // namespace rtl
