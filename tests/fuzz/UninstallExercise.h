// Runs the path routines of UninstAdjust over one value of "InstallLocation":
// the string routines must keep every double-byte character whole, and the
// folders made for the value must lie below the drive root. Shared by the
// fuzz target and by the mutation test of the unit tests. Each check returns
// a description of the first fault found, or an empty text.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "tools/UninstAdjust/InstallTools.h"
#include "tools/UninstAdjust/UNFileCtrlLT.h"

namespace uninstall_exercise {

// The characters of a CP932 text, as the routines step through it.
inline std::vector<std::string_view> Chars(std::string_view s) {
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i)) chars.push_back(s.substr(i, rtl::CharLenAt(s, i)));
  return chars;
}

// A CP932 text from any bytes: a lead byte left without its trail byte at the
// end is dropped.
inline std::string Cp932Value(std::string_view bytes) {
  std::vector<std::string_view> chars = Chars(bytes);
  if (!chars.empty() && chars.back().size() == 1 && rtl::IsLeadByte(static_cast<unsigned char>(chars.back()[0])))
    bytes.remove_suffix(1);
  return std::string(bytes);
}

// Whether the characters of out are those of in with some "\" that follow a
// "\" removed, and at most one "\" added at the end.
inline bool KeepsCharacters(std::string_view in, std::string_view out, bool mayAddBackslash) {
  const auto a = Chars(in), b = Chars(out);
  size_t i = 0, j = 0;
  while (i < a.size()) {
    if (j < b.size() && a[i] == b[j]) {
      ++i;
      ++j;
    } else if (a[i] == "\\" && i > 0 && a[i - 1] == "\\") {
      ++i;
    } else {
      return false;
    }
  }
  return j == b.size() || (mayAddBackslash && j + 1 == b.size() && b[j] == "\\");
}

// Whether two "\" follow each other from the character `from` on.
inline bool HasDoubleBackslash(std::string_view s, size_t from = 0) {
  const auto chars = Chars(s);
  for (size_t k = from + 1; k < chars.size(); ++k)
    if (chars[k - 1] == "\\" && chars[k] == "\\") return true;
  return false;
}

inline std::string CheckStringRoutines(const std::string& value) {
  const std::string collapsed = uninst::CollapseDoubleBackslashes(value);
  if (!KeepsCharacters(value, collapsed, false) || HasDoubleBackslash(collapsed)) return "collapsed: " + collapsed;
  const std::string ended = uninst::AddTrailingBackslash(value);
  if ((ended != value && ended != value + "\\") || Chars(ended).back() != "\\")
    return "ended: " + ended;
  const std::string normal = uninst::NormalizeFolderPath(value);
  const size_t kept = value.starts_with("\\\\") ? 2 : 0;
  if (!KeepsCharacters(value, normal, true) || HasDoubleBackslash(normal, kept) || Chars(normal).back() != "\\")
    return "normalized: " + normal;
  return {};
}

// Whether a Linux path lies below root: it starts with root and "/" and no
// component after that is "." or "..".
inline bool IsBelow(const std::string& path, const std::string& root) {
  if (!path.starts_with(root + "/")) return false;
  for (const auto& part : std::filesystem::path(path.substr(root.size() + 1)))
    if (part == "." || part == "..") return false;
  return true;
}

// The resolved drive path maps below the drive root, and each of its
// components is a whole component of the value.
inline std::string CheckMapping(const std::string& value) {
  const auto resolved = uninst::ResolveDrivePath(value);
  if (!resolved) return {};
  if (!IsBelow(rtl::ToLinuxPath(*resolved), rtl::DriveRoot())) return "maps outside the drive root: " + *resolved;
  auto components = [](std::string_view s) {
    std::vector<std::string> parts{""};
    for (std::string_view c : Chars(s)) {
      if (c == "\\" || c == "/")
        parts.emplace_back();
      else
        parts.back() += c;
    }
    return parts;
  };
  const auto from = components(value), to = components(*resolved);
  size_t i = 0;
  for (const std::string& part : to) {
    if (part.empty()) continue;
    while (i < from.size() && from[i] != part) ++i;
    if (i == from.size()) return "component not in the value: " + part;
    ++i;
  }
  return {};
}

// A drive root three levels inside a private folder; the folders around it
// show whatever a path made outside.
class TDriveSandbox {
public:
  TDriveSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lqn-uninstall-XXXXXX").string();
    top_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(Root());
    setenv("LQN_DRIVE_ROOT", Root().c_str(), 1);
  }
  ~TDriveSandbox() {
    unsetenv("LQN_DRIVE_ROOT");
    std::error_code ec;
    std::filesystem::remove_all(top_, ec);
  }
  TDriveSandbox(const TDriveSandbox&) = delete;
  TDriveSandbox& operator=(const TDriveSandbox&) = delete;

  std::string Root() const { return top_ + "/a/b/drives"; }

  // Forces the folder of the value and checks that nothing appeared beside
  // the drive root; then empties the drive root.
  std::string CheckForcedFolder(const std::string& value) const {
    uninst::DirectoryExists(value);
    uninst::ForceDirectories(value);
    std::string fault;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top_)) {
      const std::string path = entry.path().string();
      if (path != top_ + "/a" && path != top_ + "/a/b" && path != Root() && !IsBelow(path, Root()))
        fault = "made outside the drive root: " + path;
    }
    for (const auto& entry : std::filesystem::directory_iterator(Root())) std::filesystem::remove_all(entry.path());
    return fault;
  }

private:
  std::string top_;
};

// All checks on a value taken from any bytes, and on the location the
// adjuster would make of it.
inline std::string ExerciseValue(std::string_view bytes, const TDriveSandbox& sandbox) {
  const std::string value = Cp932Value(bytes);
  const std::string location = uninst::NormalizeFolderPath(value) + "InsLocation";
  for (const std::string& fault :
       {CheckStringRoutines(value), CheckMapping(value), CheckMapping(location), sandbox.CheckForcedFolder(location)})
    if (!fault.empty()) return fault;
  return {};
}

}  // namespace uninstall_exercise
