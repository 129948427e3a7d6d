// Opening a document with the desktop's associated program, and the
// well-known user folders.
#pragma once

#include <string>

namespace rtl::desktop {

// Error numbers in the classic numbering the callers report.
enum : int { kErrorFileNotFound = 2, kErrorInvalidParameter = 87, kErrorNoAssociation = 31 };

struct ShellResult {
  bool ok = false;
  int error = 0;  // one of the numbers above, or an errno value
};

// Opens a Linux path with the opener program: $LQN_SHELL_OPENER when set,
// else "xdg-open", started with an argument list (never through a shell).
// Without wait the opener is detached and not waited for, so only a missing
// file or an opener that cannot start is reported; with wait its exit status
// is mapped (2 missing file, 3 and 4 no program for the file).
ShellResult ShellOpen(const std::string& linuxPath, bool wait);

// The Linux folder for a shell folder number (5 documents); empty when the
// number is unknown or the folder cannot be determined.
std::string SpecialFolderPath(int csidl);

}  // namespace rtl::desktop
