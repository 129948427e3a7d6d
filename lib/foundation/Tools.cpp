#include "lib/foundation/Tools.h"

#include "lib/foundation/FileUtils.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileVersion.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"

std::string ExeFolder() { return rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(rtl::HostFolder())); }

std::string AppFolder() { return ExeFolder(); }

namespace {

// A user copy that holds something.
bool IsUsable(std::string_view file) {
  rtl::TFileStatus status;
  return FileExistsSafe(file) && rtl::GetFileStatus(file, status) && status.Size > 0;
}

}  // namespace

std::string ResolveUserIni(std::string_view dir, std::string_view sysRel, std::string_view usrRel,
                           std::string_view name) {
  for (const char* ext : {".tin", ".ini"}) {
    const std::string src = std::string(dir).append(sysRel).append(name).append(ext);
    const std::string dst = std::string(dir).append(usrRel).append(name).append(ext);
    rtl::TFileStatus template_, user;
    if (!FileExistsSafe(src) || !rtl::GetFileStatus(src, template_)) continue;
    bool keep = FileExistsSafe(dst) && rtl::GetFileStatus(dst, user) &&
                template_.LastWriteTime < user.LastWriteTime && user.Size > 0;
    if (!keep) {
      rtl::ForceDirectories(rtl::ExtractFilePath(dst));
      if (!rtl::CopyFile(src, dst, false) && !IsUsable(dst))
        throw rtl::EInOutError("Cannot copy " + src + " to " + dst);
    }
    return dst;
  }
  rtl::Abort();
}

std::array<uint16_t, 4> GetFileVersion(std::string_view file) {
  return rtl::ReadFileVersion(file).value_or(std::array<uint16_t, 4>{});
}
