// Folders a program makes for itself and holds locked (flock) while it
// runs, the folder twin of the locked temporary files (AtomicFile.h): one
// left by a killed program, which nobody holds locked, can be told from one
// in use and removed. Each carries a mark that no other folder has, made
// once it is locked, so a folder of the same name that a user made or keeps
// is never taken for a dead one.
#pragma once

#include <string>

namespace rtl {

// The name of the mark file in a folder MakeLockedFolder made.
inline constexpr const char* kLockedFolderMark = ".lqn-temporary";

// Makes the folder "<parent>/<prefix>XXXXXX" (mode 0700, six letters or
// digits chosen for it), locks and marks it; returns the open descriptor
// (close-on-exec), which holds the lock until it is closed, and sets path;
// -1 with errno when no folder can be made in parent. A folder that a
// cleaner removed before it was locked is made anew; one that cannot be
// locked or marked for another reason is removed, and EInOutError naming
// it and the reason is thrown.
int MakeLockedFolder(const std::string& parent, const std::string& prefix, std::string& path);

// The folder at path opened and locked (flock with how); -1 with errno when
// it cannot be, or when it was removed before the lock was taken (ENOENT).
int LockFolder(const std::string& path, int how);

// Drops the mark from the folder open at fd: a folder kept for good, which
// is never to be removed as a dead one.
void UnmarkFolder(int fd);

// Removes the folder name in dirFd that MakeLockedFolder made, with
// everything in it, its mark last: a removal cut short (the process killed
// meanwhile, an entry that cannot be removed) leaves a marked folder, which
// RemoveDeadFolders takes later. Anything else at name is removed as
// RemoveTreeAt removes it. Safe in a signal handler as RemoveTreeAt is.
// True when nothing is at name afterwards.
bool RemoveLockedFolderAt(int dirFd, const char* name);

// Removes with everything in them the folders "<prefix>XXXXXX" in parent of
// this user's that carry the mark and that nobody holds locked. Nothing
// else is touched.
void RemoveDeadFolders(const std::string& parent, const std::string& prefix);

}  // namespace rtl
