#include "platform/files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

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

// The temporary file of a write: "<path>.XXXXXX", locked by its writer
// until it is renamed over the target, so that one whose writer died can be
// told from one being written.
int CreateTemporary(const std::string& linuxPath, std::string& temp) {
  for (;;) {
    temp = linuxPath + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fd;
    struct stat st{};
    // A cleaner may have taken the file for a dead writer's before it was locked.
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
}

bool IsTemporaryName(std::string_view entry, std::string_view name) {
  constexpr size_t kRandom = 6;  // the characters mkstemp chooses
  if (entry.size() != name.size() + 1 + kRandom || !entry.starts_with(name) || entry[name.size()] != '.') return false;
  for (char c : entry.substr(name.size() + 1))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Removes the temporary files of earlier writes of the file whose writers
// died before renaming them: regular files named "<name>.XXXXXX" beside it
// that no writer holds locked. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& linuxPath) {
  const size_t slash = linuxPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : linuxPath.substr(0, slash);
  const std::string name = slash == std::string::npos ? linuxPath : linuxPath.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, name)) continue;
    int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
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
  RemoveStaleTemporaries(linuxPath);
  std::string temp;
  int fd = CreateTemporary(linuxPath, temp);
  if (fd < 0) Fail("cannot create a temporary file for", linuxPath, errno);
  // Keep the permissions of the file being replaced; a new file gets 0644.
  struct stat st{};
  ::fchmod(fd, ::stat(linuxPath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  int err = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) err = errno;
  // Renamed while still locked: the file is never taken for a dead writer's.
  if (err == 0 && ::rename(temp.c_str(), linuxPath.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temp.c_str());
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) Fail("cannot write", linuxPath, err);
}

}  // namespace rtl
