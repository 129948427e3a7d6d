#include "platform/files/Path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/rtl/Encoding.h"

namespace fs = std::filesystem;

namespace rtl {
namespace {

bool IsSeparatorAt(std::string_view s, size_t i) {
  return CharLenAt(s, i) == 1 && (s[i] == '\\' || s[i] == '/');
}

bool HasDrive(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

// Components of a CP932 path, split at single-byte separators; empty ones dropped.
std::vector<std::string> SplitComponents(std::string_view s) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i < s.size();) {
    size_t len = CharLenAt(s, i);
    if (IsSeparatorAt(s, i)) {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.append(s.substr(i, len));
    }
    i += len;
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

bool SameAsciiNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto up = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
           return up(x) == up(y);
         });
}

bool Exists(const std::string& linuxPath) {
  struct stat st;
  return lstat(linuxPath.empty() ? "." : linuxPath.c_str(), &st) == 0;
}

// The name of the entry of folder that matches name without regard to ASCII
// case (the first in byte order when several do); empty when none does.
std::string FindNoCase(const std::string& folder, std::string_view name) {
  std::error_code ec;
  std::string best;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameAsciiNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

std::string FolderFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::string folder = value;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Position just after the last separator or drive colon; 0 when none.
size_t FileNameStart(std::string_view path) {
  size_t start = HasDrive(path) ? 2 : 0;
  for (size_t i = 0; i < path.size(); i += CharLenAt(path, i))
    if (IsSeparatorAt(path, i)) start = i + 1;
  return start;
}

}  // namespace

std::string ToLinuxPath(std::string_view windowsPath) {
  std::string_view rest = windowsPath;
  if (rest.substr(0, 4) == "\\\\?\\") rest.remove_prefix(4);

  std::string out;
  std::vector<std::string> parts;
  if (HasDrive(rest)) {
    out = DriveRoot();
    parts.push_back(std::string(1, char(rest[0] & ~0x20)));
    rest.remove_prefix(2);
  } else if (!rest.empty() && IsSeparatorAt(rest, 0)) {
    out = "/";
  }
  for (auto& p : SplitComponents(rest)) parts.push_back(std::move(p));

  bool searching = true;
  for (const auto& part : parts) {
    std::string name = Cp932ToUtf8(part);
    if (!out.empty() && out.back() != '/') out += '/';
    if (searching && name != "." && name != ".." && !Exists(out + name)) {
      std::string found = FindNoCase(out, name);
      if (found.empty())
        searching = false;
      else
        name = found;
    }
    out += name;
  }
  // A trailing separator leaves an empty last name (a trail byte 0x5C does not).
  if (!rest.empty() && FileNameStart(rest) == rest.size() && !out.empty() && out.back() != '/')
    out += '/';
  return out;
}

std::string HostFolder() {
  if (std::string root = FolderFromEnv("LQN_HOST_ROOT"); !root.empty()) return root;
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string DriveRoot() {
  std::string root = FolderFromEnv("LQN_DRIVE_ROOT");
  return root.empty() ? HostFolder() : root;
}

std::string HostExeName() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : Utf8ToCp932(exe.filename().string());
}

std::string FromLinuxPath(std::string_view linuxPath) {
  std::string out = Utf8ToCp932(linuxPath);
  for (size_t i = 0; i < out.size();) {
    size_t len = CharLenAt(out, i);
    if (len == 1 && out[i] == '/') out[i] = '\\';
    i += len;
  }
  return out;
}

std::string ExtractFilePath(std::string_view path) {
  return std::string(path.substr(0, FileNameStart(path)));
}

std::string ExtractFileName(std::string_view path) {
  return std::string(path.substr(FileNameStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  const size_t dot = path.rfind('.');
  const size_t end = dot != std::string_view::npos && dot >= FileNameStart(path) ? dot : path.size();
  return std::string(path.substr(0, end)) + std::string(ext);
}

std::string IncludeTrailingBackslash(std::string_view path) {
  std::string out(path);
  size_t last = std::string::npos;
  for (size_t i = 0; i < out.size(); i += CharLenAt(out, i)) last = i;
  if (last == std::string::npos || !IsSeparatorAt(out, last)) out += '\\';
  return out;
}

}  // namespace rtl
