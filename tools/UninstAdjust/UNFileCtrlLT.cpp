/*
 * Maps Windows-form drive paths to folders: ResolveDrivePath gives the canonical "X:\a\b" form
 * that DirectoryExists and CreateDir both use. ForceDirectories recurses up to the nearest
 * existing ancestor and creates each missing folder as the calls return.
 */
#include "tools/UninstAdjust/UNFileCtrlLT.h"

#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "tools/UninstAdjust/InstallTools.h"

namespace uninst {
namespace {

bool IsDelimiterAt(std::string_view s, size_t i) {
  return rtl::CharLenAt(s, i) == 1 && (s[i] == '\\' || s[i] == '/');
}

bool IsDrivePath(std::string_view s) {
  const bool letter = s.size() >= 3 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
  return letter && s[1] == ':' && IsDelimiterAt(s, 2);
}

size_t CharCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i)) ++n;
  return n;
}

// The path without one trailing single-byte delimiter.
std::string_view WithoutTrailingDelimiter(std::string_view path) {
  const size_t last = LastCharStart(path);
  return last != std::string_view::npos && IsDelimiterAt(path, last) ? path.substr(0, last) : path;
}

// Creates one folder below a drive, making the drive's own folder first when
// the drive root does not hold it yet.
bool CreateDir(std::string_view path) {
  std::optional<std::string> resolved = ResolveDrivePath(path);
  if (!resolved) return false;
  // The first three bytes are "X:\", the drive's own folder; only the final CreateDir decides the
  // result.
  const std::string drive = resolved->substr(0, 3);
  if (!rtl::DirectoryExists(drive)) rtl::CreateDir(drive);
  return rtl::CreateDir(*resolved);
}

}  // namespace

std::optional<std::string> ResolveDrivePath(std::string_view path) {
  if (!IsDrivePath(path) || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> parts;
  auto take = [&parts](std::string_view part) {
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
  };
  // Components begin after "X:\", each delimiter ends one, and the text after the last is taken
  // after the loop; "C:\a\.\b\..\c\" gives the parts a and c, so "C:\a\c".
  size_t start = 3;
  for (size_t i = start; i < path.size(); i += rtl::CharLenAt(path, i)) {
    if (!IsDelimiterAt(path, i)) continue;
    take(path.substr(start, i - start));
    start = i + 1;
  }
  take(path.substr(start));
  std::string out{path[0], ':', '\\'};
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += '\\';
    out += parts[k];
  }
  return out;
}

bool DirectoryExists(std::string_view path) {
  std::optional<std::string> resolved = ResolveDrivePath(path);
  // A resolved length of 3 is a bare "X:\", counted as existing without a file-system check.
  return resolved && (resolved->size() == 3 || rtl::DirectoryExists(*resolved));
}

bool ForceDirectories(std::string_view path) {
  if (path.empty()) return true;
  const std::string_view dir = WithoutTrailingDelimiter(path);
  // Fewer than three characters, as "C:" left from "C:\", counts as present and ends the
  // recursion.
  if (CharCount(dir) < 3 || DirectoryExists(dir)) return true;
  // The parent keeps its trailing delimiter: "C:\a" gives "C:\", which the next call trims to
  // "C:".
  const std::string parent = rtl::ExtractFilePath(dir);
  if (parent == dir) return true;
  return ForceDirectories(parent) && CreateDir(dir);
}

}  // namespace uninst
