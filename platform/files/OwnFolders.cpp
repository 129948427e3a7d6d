/*
 * Opens, makes and removes folders below a base folder one component at a time through open
 * descriptors, so that no component below base is reached through a link. OpenOwnFolder splits the
 * path with ComponentsBelow, opens base, then steps into each component with OpenOwnChild, which
 * refuses links and folders owned by another user. ForceOwnDirectories and RemoveOwnFolder build
 * on that walk. RemoveTreeAt and RemoveEntriesAt call each other to empty and remove a tree
 * relative to an open folder.
 */
#include "platform/files/OwnFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"

namespace rtl {
namespace {

// The components of path below base; false when path is not base or below it,
// or holds "." or "..".
bool ComponentsBelow(const std::string& base, const std::string& path, std::vector<std::string>& parts) {
  std::string_view b = base, p = path;
  while (b.size() > 1 && b.back() == '/') b.remove_suffix(1);
  // Trailing slashes of base are trimmed first, so base "/h/" and path "/h/a" give {"a"}. Path
  // "/hx" is refused because the byte after "/h" is not "/". Base "/" accepts any path that starts
  // with "/".
  if (!p.starts_with(b) || (p.size() > b.size() && p[b.size()] != '/' && b != "/")) return false;
  p.remove_prefix(b.size());
  for (size_t at = 0; at < p.size();) {
    size_t end = p.find('/', at);
    if (end == std::string_view::npos) end = p.size();
    const std::string_view part = p.substr(at, end - at);
    if (part == "." || part == "..") return false;
    // Empty parts from repeated or trailing slashes are dropped: "/h//a/" below "/h" gives {"a"}.
    if (!part.empty()) parts.emplace_back(part);
    at = end + 1;
  }
  return true;
}

// The folder name in parent, when it is a real folder of this user's.
int OpenOwnChild(int parent, const char* name) {
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    struct stat st{};
    // When the open fails with ENOTDIR but the entry is itself a link, the error becomes ELOOP, so
    // callers can tell a link from any other non-folder.
    if (errno == ENOTDIR && ::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      errno = ELOOP;
    return -1;
  }
  struct stat st{};
  // Ownership is checked on the descriptor that was actually opened, so it applies to that folder
  // and not to whatever the name points to later. A failed fstat is also reported as EPERM.
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

}  // namespace

bool RemoveEntriesAt(int fd, const char* kept) {
  // Reads the folder from its start again after every pass that removed
  // something, as removing entries while reading may skip others; the last
  // pass sees only what could not be removed.
  bool left = false;
  for (bool removed = true; removed;) {
    removed = left = false;
    ::lseek(fd, 0, SEEK_SET);
    alignas(8) char buffer[1024];
    // Reads raw getdents64 records into a fixed stack buffer, which allocates nothing. The loop
    // ends at 0, which marks the end of the folder, or at an error.
    for (long n; (n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
      for (long at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
        at += entry->d_reclen;
        const char* entryName = entry->d_name;
        if (entryName[0] == '.' && (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0))) continue;
        if (kept && std::strcmp(entryName, kept) == 0) continue;
        if (RemoveTreeAt(fd, entryName))
          removed = true;
        else
          left = true;
      }
    }
  }
  return !left;
}

bool RemoveTreeAt(int dirFd, const char* name) {
  // Files and links are unlinked here, and a link is never followed. A folder fails with EISDIR or
  // EPERM and goes on to be emptied.
  if (::unlinkat(dirFd, name, 0) == 0) return true;
  // Any other failure ends here, and ENOENT counts as already gone.
  if (errno != EISDIR && errno != EPERM) return errno == ENOENT;
  const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // What is left after emptying does not matter here: the rmdir below decides the result.
  RemoveEntriesAt(fd, nullptr);
  ::close(fd);
  return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

int OpenOwnFolder(const std::string& base, const std::string& path, bool create, mode_t mode) {
  std::vector<std::string> parts;
  if (!ComponentsBelow(base, path, parts)) {
    errno = EINVAL;
    return -1;
  }
  // Base itself is opened as it is, following links; only the components below it are checked.
  int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const std::string& part : parts) {
    // Checked at the top of each step, so a failed open of base or of a child ends the walk with
    // that call's errno. With no components, the result is the descriptor of base itself.
    if (fd < 0) return -1;
    // EEXIST is accepted here; OpenOwnChild then decides whether the existing entry may be used.
    if (create && ::mkdirat(fd, part.c_str(), mode) != 0 && errno != EEXIST) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return -1;
    }
    const int child = OpenOwnChild(fd, part.c_str());
    // errno is saved because close may change it before the caller reads it.
    const int error = errno;
    ::close(fd);
    errno = error;
    fd = child;
  }
  return fd;
}

void ForceOwnDirectories(const std::string& base, const std::string& path) {
  const int fd = OpenOwnFolder(base, path, true, 0777);
  if (fd < 0) {
    const int error = errno;
    const char* why = error == ELOOP ? "a link, not a folder" : error == EPERM ? "not a folder of this user's"
                                                                               : std::strerror(error);
    throw EInOutErrorUtf8("cannot make the folder " + path + ": " + why);
  }
  ::close(fd);
}

bool RemoveOwnFolder(const std::string& base, const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const size_t slash = folder.rfind('/');
  // Trimming gives "/h/a/" → folder "/h/a", name "a", parent "/h". A path without a slash is
  // refused, and so is "/", whose slash is its last byte.
  if (slash == std::string::npos || slash + 1 == folder.size()) return false;
  const std::string name = folder.substr(slash + 1);
  const int parent = OpenOwnFolder(base, slash == 0 ? "/" : folder.substr(0, slash), false, 0);
  // When the parent is missing, nothing is at path, which counts as gone.
  if (parent < 0) return errno == ENOENT;
  struct stat st{};
  bool gone = true;
  // The entry is examined without following a link. A folder owned by another user is refused;
  // files and links are removed whoever owns them.
  if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
    gone = (!S_ISDIR(st.st_mode) || st.st_uid == ::geteuid()) && RemoveTreeAt(parent, name.c_str());
  else
    gone = errno == ENOENT;
  ::close(parent);
  return gone;
}

}  // namespace rtl
