#include "platform/files/AtomicFile.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

using FailedWriteRecord = std::optional<std::vector<std::string>>;

// The program's record of failed writes, under a name the host program
// exports; a library keeps its own copy of this code hidden and finds the
// program's by name.
extern "C" __attribute__((visibility("default"))) FailedWriteRecord* LqnFailedWrites() {
  static FailedWriteRecord record;
  return &record;
}

namespace rtl {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& linuxPath, int err) {
  throw EInOutErrorUtf8(what + " " + linuxPath + ": " + std::strerror(err));
}

FailedWriteRecord& ProgramFailedWrites() {
  static FailedWriteRecord* const record = [] {
    using Get = FailedWriteRecord* (*)();
    const auto get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, "LqnFailedWrites"));
    return get ? get() : LqnFailedWrites();
  }();
  return *record;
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

// Closes a descriptor when it goes.
struct Closer {
  int fd;
  ~Closer() { ::close(fd); }
};

}  // namespace

int OpenRegularFile(const std::string& linuxPath) {
  const auto refuse = [&] { throw EInOutErrorUtf8("cannot read " + linuxPath + ": not a regular file"); };
  struct stat st{};
  if (::stat(linuxPath.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    Fail("cannot open", linuxPath, errno);
  }
  if (!S_ISREG(st.st_mode)) refuse();
  // What is there may have been replaced since it was looked at.
  const int fd = ::open(linuxPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    Fail("cannot open", linuxPath, errno);
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    refuse();
  }
  return fd;
}

std::ifstream OpenRegularStream(const std::string& linuxPath) {
  std::ifstream in;
  const int fd = OpenRegularFile(linuxPath);
  if (fd < 0) {
    in.setstate(std::ios::failbit);
    return in;
  }
  // The stream opens the very file the descriptor holds.
  in.open("/proc/self/fd/" + std::to_string(fd), std::ios::binary);
  ::close(fd);
  return in;
}

std::optional<std::string> ReadWholeFile(const std::string& linuxPath, const FileBound& bound) {
  const int fd = OpenRegularFile(linuxPath);
  if (fd < 0) return std::nullopt;
  const Closer closer{fd};
  struct stat st{};
  if (::fstat(fd, &st) != 0) Fail("cannot examine", linuxPath, errno);
  CheckFileSize(linuxPath, st.st_size, bound);
  return ReadToEnd(fd, linuxPath, bound);
}

std::string ReadToEnd(int fd, const std::string& linuxPath, const FileBound& bound) {
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", linuxPath, errno);
    }
    bytes.append(buf, static_cast<size_t>(n));
    // A file that grows while it is read.
    CheckFileSize(linuxPath, static_cast<int64_t>(bytes.size()), bound);
  }
}

void WriteFileAtomic(const std::string& linuxPath, std::string_view bytes) {
  const auto fail = [&](const char* what, int err) {
    const std::string message = what + (" " + linuxPath) + ": " + std::strerror(err);
    if (FailedWriteRecord& failed = ProgramFailedWrites()) failed->push_back(message);
    throw EInOutErrorUtf8(message);
  };
  RemoveDeadTemporaries(linuxPath + ".");
  std::string temp;
  int fd = CreateLockedTemporary(linuxPath + ".", temp);
  if (fd < 0) fail("cannot create a temporary file for", errno);
  // Keep the permissions of the file being replaced; a new file gets 0644.
  struct stat st{};
  ::fchmod(fd, ::stat(linuxPath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  int err = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) err = errno;
  // Renamed while still locked: the file is never taken for a dead writer's.
  if (err == 0 && ::rename(temp.c_str(), linuxPath.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temp.c_str());
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) fail("cannot write", err);
}

FailedWrites::FailedWrites() { ProgramFailedWrites().emplace(); }

FailedWrites::~FailedWrites() { ProgramFailedWrites().reset(); }

const std::vector<std::string>& FailedWrites::Messages() const { return *ProgramFailedWrites(); }

namespace {

// Makes dst hold what fill writes into a descriptor: a locked temporary file
// beside dst, given the permissions and times of st and renamed over dst
// (linked to it with failIfExists, which never replaces what is there).
template <class Fill>
bool ReplaceAtomic(const std::string& dst, const struct stat& st, bool failIfExists, Fill&& fill) {
  RemoveDeadTemporaries(dst + ".");
  std::string temp;
  const int out = CreateLockedTemporary(dst + ".", temp);
  if (out < 0) return false;
  const timespec times[2] = {st.st_atim, st.st_mtim};
  bool ok = fill(out) && ::fchmod(out, st.st_mode & 07777) == 0 && ::futimens(out, times) == 0;
  // Renamed while still locked.
  if (ok) ok = failIfExists ? ::link(temp.c_str(), dst.c_str()) == 0 : ::rename(temp.c_str(), dst.c_str()) == 0;
  const int error = errno;
  if (!ok || failIfExists) ::unlink(temp.c_str());
  ::close(out);
  errno = error;
  return ok;
}

}  // namespace

bool CopyFileAtomic(const std::string& src, const std::string& dst, bool failIfExists) {
  const int in = ::open(src.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return false;
  struct stat st{};
  if (::fstat(in, &st) == 0 && !S_ISREG(st.st_mode)) errno = EINVAL;
  const bool ok = S_ISREG(st.st_mode) && ReplaceAtomic(dst, st, failIfExists, [in](int out) {
    char buf[65536];
    for (ssize_t n; (n = ::read(in, buf, sizeof buf)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || !WriteAll(out, std::string_view(buf, static_cast<size_t>(n)))) return false;
    }
    return true;
  });
  const int error = errno;
  ::close(in);
  errno = error;
  return ok;
}

bool WriteCopyAtomic(std::string_view bytes, const std::string& src, const std::string& dst) {
  struct stat st{};
  if (::stat(src.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return false;
  }
  return WriteCopyAtomic(bytes, st, dst);
}

bool WriteCopyAtomic(std::string_view bytes, const struct stat& source, const std::string& dst) {
  return ReplaceAtomic(dst, source, false, [bytes](int out) { return WriteAll(out, bytes); });
}

int CreateLockedTemporary(const std::string& prefix, std::string& path) {
  for (;;) {
    path = prefix + "XXXXXX";
    int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    struct stat st{};
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    const int error = errno;
    if (locked && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
    // A cleaner may have taken the file for a dead writer's before it was
    // locked: another is made. Any other failure ends here.
    if (locked) continue;
    ::unlink(path.c_str());
    errno = error;
    return -1;
  }
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  constexpr size_t kRandom = 6;  // the characters mkstemp chooses
  if (entry.size() != prefix.size() + kRandom || !entry.starts_with(prefix)) return false;
  for (char c : entry.substr(prefix.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

void RemoveDeadTemporaries(const std::string& prefix) {
  const size_t slash = prefix.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : prefix.substr(0, slash);
  const std::string name = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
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

}  // namespace rtl
