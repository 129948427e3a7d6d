#include "platform/files/LockedFolders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/OwnFolders.h"
#include "platform/rtl/Utf8Errors.h"

namespace rtl {

namespace {

// Marks the folder open at fd as made by MakeLockedFolder; false with errno
// when it cannot.
bool Mark(int fd) {
  const int mark = ::openat(fd, kLockedFolderMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (mark < 0) return false;
  ::close(mark);
  return true;
}

bool Marked(int fd) {
  struct stat st{};
  return ::fstatat(fd, kLockedFolderMark, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int MakeLockedFolder(const std::string& parent, const std::string& prefix, std::string& path) {
  for (;;) {
    path = (std::filesystem::path(parent) / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(path.data())) return -1;
    const int fd = LockFolder(path, LOCK_EX);
    // A cleaner may have taken the folder for a dead one before it was
    // locked (one that knows no mark): another is made.
    if (fd < 0 && errno == ENOENT) continue;
    if (fd >= 0 && Mark(fd)) return fd;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::rmdir(path.c_str());  // nothing is in it yet
    throw EInOutErrorUtf8("cannot lock the folder " + path + ": " + std::strerror(error));
  }
}

int LockFolder(const std::string& path, int how) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int rc;
  while ((rc = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  struct stat st{};
  if (rc == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
  const int error = rc == 0 ? ENOENT : errno;
  ::close(fd);
  errno = error;
  return -1;
}

void UnmarkFolder(int fd) { ::unlinkat(fd, kLockedFolderMark, 0); }

bool RemoveLockedFolderAt(int dirFd, const char* name) {
  const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return RemoveTreeAt(dirFd, name);
  const bool emptied = RemoveEntriesAt(fd, kLockedFolderMark) && RemoveTreeAt(fd, kLockedFolderMark);
  ::close(fd);
  return emptied && (::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

void RemoveDeadFolders(const std::string& parent, const std::string& prefix) {
  DIR* dir = ::opendir(parent.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st{};
    // The mark is looked for under the lock: its maker holds the lock from
    // before the mark is made until the folder is gone.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && Marked(fd))
      RemoveLockedFolderAt(::dirfd(dir), entry->d_name);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace rtl
