/*
 * Makes, locks and clears a job's own folders with flock on a descriptor of the folder.
 * MakeLockedFolder makes one with mkdtemp and locks it through LockFolder. RemoveDeadFolders
 * removes those of this user on which a lock can be taken without waiting, that is, those nobody
 * holds. A lock taken on a folder already unlinked counts as a failure, so a folder removed
 * between mkdtemp and the lock is never used.
 */
#include "host/app/LockedFolders.h"

#include <cerrno>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/OwnFolders.h"

namespace host {

int MakeLockedFolder(const std::string& parent, const std::string& prefix, std::string& path) {
  for (;;) {
    // mkdtemp rewrites the X's in place, so the template is rebuilt each turn; any failed lock
    // leads to a new folder, the old one is not retried.
    path = (std::filesystem::path(parent) / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(path.data())) return -1;
    // A cleaner may have taken the folder for a dead job's before it was locked.
    if (const int fd = LockFolder(path, LOCK_EX); fd >= 0) return fd;
  }
}

int LockFolder(const std::string& path, int how) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int rc;
  // A lock wait cut by a signal (EINTR) is taken again.
  while ((rc = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  struct stat st{};
  // st_nlink 0: the folder was removed after open, and ENOENT is reported, as also when fstat
  // fails; errno is saved before close can change it.
  if (rc == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
  const int error = rc == 0 ? ENOENT : errno;
  ::close(fd);
  errno = error;
  return -1;
}

void RemoveDeadFolders(const std::string& parent, const std::string& prefix) {
  DIR* dir = ::opendir(parent.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!rtl::IsTemporaryName(entry->d_name, prefix)) continue;
    // O_NOFOLLOW: a link bearing a matching name fails to open and is skipped.
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st{};
    // The lock stays held while the tree is removed, so a job locking it meanwhile sees it removed
    // in LockFolder.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      rtl::RemoveTreeAt(::dirfd(dir), entry->d_name);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace host
