#include "prf/src/Attribute/SealPaths.h"

#include <filesystem>

#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace fs = std::filesystem;

namespace {

// The Linux path of a Windows-form path with links, "." and ".." resolved;
// empty when that fails.
fs::path Resolved(std::string_view windowsPath) {
  std::error_code ec;
  fs::path path = fs::weakly_canonical(rtl::ToLinuxPath(windowsPath), ec);
  return ec ? fs::path() : path;
}

// path lies below folder (component by component) and names something in it.
bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (const fs::path& part : folder) {
    if (part.empty()) continue;
    if (p == path.end() || *p != part) return false;
    ++p;
  }
  return p != path.end() && !p->empty();
}

}  // namespace

std::string SealFileInRegister(std::string_view fileName) {
  if (fileName.empty()) return {};
  const fs::path folder = Resolved(ExeFolder() + "EInkan\\");
  const fs::path file = Resolved(fileName);
  if (folder.empty() || file.empty() || !IsBelow(file, folder)) return {};
  return std::string(fileName);
}

void CheckSealIdentifier(std::string_view identifier) {
  bool lastWasDot = false;
  for (size_t i = 0; i < identifier.size(); i += rtl::CharLenAt(identifier, i)) {
    const bool single = rtl::CharLenAt(identifier, i) == 1;
    const char ch = identifier[i];
    if (single && (ch == '\\' || ch == '/' || ch == ':' || (ch == '.' && lastWasDot)))
      throw rtl::ESettingsError("電子印鑑のSectionIDには「..」「\\」「/」「:」を含まない名前を設定して下さい。");
    lastWasDot = single && ch == '.';
  }
}
