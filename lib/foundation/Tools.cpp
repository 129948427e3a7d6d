/*
 * Finds the host executable's folder, keeps a user copy of a shipped settings template current,
 * reads file versions and lists installed font faces. ResolveUserIni stops at the first of ".tin"
 * and ".ini" whose template exists, and recopies it unless the user copy is newer and not empty.
 * GetFontNames puts a pitch character before every face name, then filters the list and strips
 * that character in one backward pass.
 */
#include "lib/foundation/Tools.h"

#include <cerrno>
#include <cstring>

#include "lib/foundation/FileUtils.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileVersion.h"
#include "platform/files/Path.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/Fonts.h"
#include "platform/rtl/Encoding.h"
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
    // A template that is missing, or whose status cannot be read, sends the loop to the next
    // extension.
    if (!FileExistsSafe(src) || !rtl::GetFileStatus(src, template_)) continue;
    bool keep = FileExistsSafe(dst) && rtl::GetFileStatus(dst, user) &&
                template_.LastWriteTime < user.LastWriteTime && user.Size > 0;
    if (!keep) {
      // Refused below the host folder where a link was planted on the way.
      if (!rtl::ForceDirectories(rtl::ExtractFilePath(dst)))
        throw rtl::EInOutError("Cannot make the folder " + rtl::ExtractFilePath(dst));
      ClearReadOnly(dst);
      const bool copied = rtl::CopyFile(src, dst, false);
      // Saved at once, before IsUsable's calls can change errno.
      const int cause = errno;
      // A failed copy is tolerated while a user copy with content remains.
      if (!copied && !IsUsable(dst))
        throw rtl::EInOutError("Cannot copy " + src + " to " + dst + ": " + std::strerror(cause));
      ClearReadOnly(dst);
    }
    return dst;
  }
  rtl::Abort();
}

std::array<uint16_t, 4> GetFileVersion(std::string_view file) {
  return rtl::ReadFileVersion(file).value_or(std::array<uint16_t, 4>{});
}

namespace {

bool HasDoubleByteChar(std::string_view s) {
  // Steps by character length, so a trail byte is never taken for the start of a character.
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i))
    if (rtl::CharLenAt(s, i) == 2) return true;
  return false;
}

}  // namespace

void GetFontNames(rtl::TStringList& list, int filter) {
  list.Clear();
  for (const std::string& face : rtl::gfx::ListFontFaceNames())
    list.Add((rtl::gfx::TFontFace::Find(face).FixedPitch() ? "0" : "1") + face);
  if (filter == 0) return;
  // Runs backwards so that Delete(i) does not shift the entries still to be visited.
  for (int i = list.Count() - 1; i >= 0; --i) {
    const std::string& entry = list[i];
    std::string_view name = std::string_view(entry).substr(1);
    // entry[0] is the pitch character, so bit 4 tests it, while the other bits test the bare name.
    bool drop = ((filter & 1) && !HasDoubleByteChar(name)) || ((filter & 2) && rtl::gfx::IsVerticalFace(name)) ||
                ((filter & 4) && entry[0] == '1');
    if (drop)
      list.Delete(i);
    else
      list.Put(i, std::string(name));
  }
}
