// Folders made, written and removed below a base folder (the host folder)
// without ever following a link planted there: every component from the
// base down must be a real folder of this user's, and a tree is removed
// without following the links in it.
#pragma once

#include <sys/types.h>

#include <string>

namespace rtl {

// Removes name in the folder dirFd: a file or link is unlinked, a folder is
// removed with everything in it; a link is removed, never followed. Uses
// only calls that are safe in a signal handler and allocates nothing. True
// when it is gone.
bool RemoveTreeAt(int dirFd, const char* name);

// Removes everything in the folder open at fd as RemoveTreeAt removes it,
// but the entry named kept (nothing is kept when it is null). Safe in a
// signal handler as RemoveTreeAt is. True when nothing else is left.
bool RemoveEntriesAt(int fd, const char* kept);

// Opens the folder at path (a Linux path at or below base): base as it is,
// then each component below it only when it is a real folder (not a link)
// owned by this user, made with mode when it is missing and create is set.
// Returns the open descriptor, or -1 with errno set (ELOOP for a link,
// ENOTDIR for something else, EPERM for another user's folder, EINVAL for a
// path not below base or holding "." or "..").
int OpenOwnFolder(const std::string& base, const std::string& path, bool create, mode_t mode);

// Makes the folders of path below base as OpenOwnFolder does (mode 0777
// less the umask); a refusal throws EInOutError naming path, and nothing is
// made through a link.
void ForceOwnDirectories(const std::string& base, const std::string& path);

// Removes the folder at path below base with everything in it, as
// RemoveTreeAt does (a link there is removed itself), when every component
// from base down to its parent is a real folder of this user's and it is
// one of this user's or a link. True when nothing is at path afterwards; false when
// refused (nothing is then removed) or when something could not be removed.
bool RemoveOwnFolder(const std::string& base, const std::string& path);

}  // namespace rtl
