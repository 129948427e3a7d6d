// Folders a job makes for itself and holds locked (flock) while it runs,
// so that one left by a killed job, which nobody holds locked, can be told
// from one in use and removed.
#pragma once

#include <string>

namespace host {

// Makes the folder "<parent>/<prefix>XXXXXX" (mode 0700, six letters or
// digits chosen for it) and locks it; returns the open descriptor, which
// holds the lock until it is closed, and sets path. -1 with errno when it
// cannot be made.
int MakeLockedFolder(const std::string& parent, const std::string& prefix, std::string& path);

// The folder at path opened and locked (flock with how); -1 with errno when
// it cannot be, or when it was removed before the lock was taken.
int LockFolder(const std::string& path, int how);

// Removes with everything in them the folders "<prefix>XXXXXX" in parent of
// this user's that nobody holds locked. Nothing else is touched.
void RemoveDeadFolders(const std::string& parent, const std::string& prefix);

}  // namespace host
