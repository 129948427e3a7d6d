/*
 * Decides which seal file names from the settings may be used and reports those that cannot. A
 * name is taken below the host folder unless it has a drive or a leading separator; it is then
 * resolved on the Linux side and accepted only when it lies strictly inside the EInkan folder,
 * which is resolved too. FindSealFile tries the stored name first, then the same file name in that
 * folder. Identifiers and file names are checked by CP932 character, and each report line is
 * printed once per process.
 */
#include "prf/src/Attribute/SealPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "lib/foundation/ProgramNotes.h"
#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace fs = std::filesystem;

namespace {

// The Linux path of a Windows-form path with links, "." and ".." resolved;
// empty when that fails.
fs::path Resolved(std::string_view windowsPath) {
  // weakly_canonical resolves links, "." and ".." in the part that exists and normalizes the rest,
  // so a missing file still gets a path; an error gives an empty one.
  std::error_code ec;
  fs::path path = fs::weakly_canonical(rtl::ToLinuxPath(windowsPath), ec);
  return ec ? fs::path() : path;
}

// path lies below folder (component by component) and names something in it.
bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (const fs::path& part : folder) {
    // Empty components, as from a trailing separator, are skipped, so a folder written with or
    // without one compares alike.
    if (part.empty()) continue;
    if (p == path.end() || *p != part) return false;
    ++p;
  }
  // The folder is not below itself: for folder /h/EInkan, /h/EInkan/a.bmp passes, while /h/EInkan
  // and /h/EInkanX/a.bmp fail.
  return p != path.end() && !p->empty();
}

// The path with a drive or a leading separator as it stands; any other
// below the host folder.
std::string FullPath(std::string_view fileName, std::string_view hostFolder) {
  const bool drive = fileName.size() >= 2 && fileName[1] == ':' && std::isalpha(static_cast<unsigned char>(fileName[0]));
  // Callers pass a name that is not empty, so fileName[0] exists.
  const bool rooted = fileName[0] == '\\' || fileName[0] == '/';
  // For host C:\h\, "\x.bmp" and "D:\x.bmp" stay as given, while "EInkan\a.bmp" becomes
  // C:\h\EInkan\a.bmp.
  return drive || rooted ? std::string(fileName) : std::string(hostFolder) + std::string(fileName);
}

bool IsRegularFile(const std::string& windowsPath) {
  std::error_code ec;
  return fs::is_regular_file(rtl::ToLinuxPath(windowsPath), ec);
}

// The path of the file of fileName's name in the seal folder, when that name
// is one plain file name and the file stays inside the folder.
std::string SealFolderFileOf(std::string_view fileName) {
  // Only the last component is kept, and it must be plain; SealFileBelow then also rejects a link
  // in the folder that leads outside it.
  const std::string name = rtl::ExtractFileName(fileName);
  if (!IsPlainFileName(name)) return {};
  const std::string host = ExeFolder();
  return SealFileBelow(host + "EInkan\\" + name, host);
}

// A path for a line: below the host folder relative to it, "/" between names, UTF-8.
std::string Shown(std::string_view windowsPath) {
  const std::string host = ExeFolder();
  std::string name(windowsPath);
  if (name.starts_with(host)) name.erase(0, host.size());
  // Converted before the separator swap: a CP932 double-byte character may have 0x5C as its second
  // byte, which after conversion to UTF-8 can no longer be taken for "\".
  name = rtl::Cp932ToUtf8(name);
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

}  // namespace

std::string SealFileInRegister(std::string_view fileName) { return SealFileBelow(fileName, ExeFolder()); }

std::string SealFileBelow(std::string_view fileName, std::string_view hostFolder) {
  if (fileName.empty()) return {};
  const std::string full = FullPath(fileName, hostFolder);
  const fs::path folder = Resolved(std::string(hostFolder) + "EInkan\\");
  const fs::path file = Resolved(full);
  // An unresolvable folder or file, or a file outside the folder, yields empty; otherwise the
  // unresolved full path is returned.
  if (folder.empty() || file.empty() || !IsBelow(file, folder)) return {};
  return full;
}

std::string FindSealFile(std::string_view fileName) {
  const std::string stored = SealFileInRegister(fileName);
  if (!stored.empty() && IsRegularFile(stored)) return stored;
  const std::string byName = SealFolderFileOf(fileName);
  return !byName.empty() && IsRegularFile(byName) ? byName : std::string();
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The loop steps by whole CP932 characters and tests only single-byte ones, so a double-byte
  // character whose second byte is 0x5C passes.
  for (size_t i = 0; i < name.size(); i += rtl::CharLenAt(name, i)) {
    const auto ch = static_cast<unsigned char>(name[i]);
    if (rtl::CharLenAt(name, i) == 1 && (ch < 0x20 || ch == 0x7F || ch == '\\' || ch == '/' || ch == ':'))
      return false;
  }
  return true;
}

void CheckSealIdentifier(std::string_view identifier) {
  bool lastWasDot = false;
  for (size_t i = 0; i < identifier.size(); i += rtl::CharLenAt(identifier, i)) {
    const bool single = rtl::CharLenAt(identifier, i) == 1;
    const char ch = identifier[i];
    if (single && (ch == '\\' || ch == '/' || ch == ':' || (ch == '.' && lastWasDot)))
      throw rtl::ESettingsError("電子印鑑のSectionIDには「..」「\\」「/」「:」を含まない名前を設定して下さい。");
    // Only two single-byte dots in a row raise the error: "a..b" fails, "a.b.c" passes, and a
    // double-byte character between dots resets the run.
    lastWasDot = single && ch == '.';
  }
}

const std::string_view kSealFileMissing =
    "it is missing, not a regular file or outside the seal folder; put the seal file back into the seal folder "
    "EInkan, or choose the seal again (詳細設定, 印鑑欄①)";
const std::string_view kSealFileUnreadable =
    "it does not read as a seal picture; register the seal's picture again (印鑑登録) and choose the seal again";
const std::string_view kSealCodeDoesNotOpen =
    "the seal's code does not open it, as after a change of the seal's PIN; choose the seal again with its new PIN "
    "(詳細設定, 印鑑欄①)";

void SayNoSealFile(std::string_view fileName, std::string_view why) {
  // Keyed on the shown name only, so a file is reported once however many boxes or reasons name
  // it.
  static std::set<std::string> said;
  const std::string host = ExeFolder();
  std::string name(fileName);
  if (name.starts_with(host)) name.erase(0, host.size());
  name = rtl::Cp932ToUtf8(name);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (said.insert(name).second)
    SayNote("the seal file " + name + " cannot be used, so its box prints without a seal: " + rtl::Cp932ToUtf8(why));
}

void SaySealNotFound(std::string_view sealName, std::string_view place, std::string_view fileName) {
  static std::set<std::string> said;
  const std::string byName = SealFolderFileOf(fileName);
  std::string why = "its file " + Shown(fileName);
  // When the by-name path equals the stored path, the stored name already pointed into the seal
  // folder, so only the file's absence is reported.
  if (!byName.empty() && byName == SealFileInRegister(fileName))
    why += " is missing or not a regular file";
  else
    why += " is missing or outside the seal folder, and the seal folder holds no " +
           rtl::Cp932ToUtf8(rtl::ExtractFileName(fileName));
  const std::string seal = sealName.empty() ? "the seal" : "the seal " + rtl::Cp932ToUtf8(sealName);
  const std::string line =
      seal + " of " + rtl::Cp932ToUtf8(place) + " cannot be used, so its box prints without a seal: " + why + "; " +
      rtl::Cp932ToUtf8("put the seal file back into the seal folder EInkan, or choose the seal again (詳細設定, 印鑑欄①)");
  // Deduplicated by the whole line, so the same file reported for two places gives two lines.
  if (said.insert(line).second) SayNote(line);
}
