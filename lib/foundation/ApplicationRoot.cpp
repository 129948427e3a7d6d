#include "lib/foundation/ApplicationRoot.h"

#include <filesystem>

#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"

// Walks from the host folder up through its ancestors, testing each in Windows form, and stops at
// the filesystem root, where parent_path returns the folder itself.
std::string FindApplicationRoot() {
  std::filesystem::path folder = rtl::HostFolder();
  for (;;) {
    std::string candidate = rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(folder.string()));
    if (rtl::FileExists(candidate + "KOJ\\Def\\KOJSET.SET")) return candidate;
    if (folder.parent_path() == folder || folder.empty()) return {};
    folder = folder.parent_path();
  }
}
