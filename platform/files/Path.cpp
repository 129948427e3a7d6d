#include "platform/files/Path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>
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

// The UTF-8 names of the components: each CP932 component converted and,
// where a lone lead byte has taken the "/" after it into the component,
// split again at that "/", which Linux would take for a separator.
std::vector<std::string> Utf8Names(const std::vector<std::string>& parts) {
  std::vector<std::string> names;
  for (const std::string& part : parts) {
    const std::string name = Cp932ToUtf8(part);
    for (size_t at = 0; at <= name.size();) {
      size_t end = name.find('/', at);
      if (end == std::string::npos) end = name.size();
      if (end > at) names.push_back(name.substr(at, end - at));
      at = end + 1;
    }
  }
  return names;
}

// Appends the component name to the Linux path out, matched without regard
// to letter case while searching (every component before it exists); the
// search ends at the first component that does not exist.
void AppendComponent(std::string& out, std::string name, bool& searching) {
  if (!out.empty() && out.back() != '/') out += '/';
  if (searching && name != "." && name != ".." && !Exists(out + name)) {
    std::string found = FindNoCase(out, name);
    if (found.empty())
      searching = false;
    else
      name = std::move(found);
  }
  out += name;
}

// The mapping itself; whole tells whether every component exists. Below a
// drive folder "." and ".." are folded by name, so ".." never leaves it.
std::string MapPath(std::string_view windowsPath, bool& whole) {
  std::string_view rest = windowsPath;
  if (rest.substr(0, 4) == "\\\\?\\") rest.remove_prefix(4);

  std::string out;
  std::vector<std::string> parts;
  const bool drive = HasDrive(rest);
  if (drive) {
    out = DriveRoot();
    parts.push_back(std::string(1, char(rest[0] & ~0x20)));
    rest.remove_prefix(2);
  } else if (!rest.empty() && IsSeparatorAt(rest, 0)) {
    out = "/";
  }
  for (auto& p : SplitComponents(rest)) parts.push_back(std::move(p));

  bool searching = true;
  struct Level {
    size_t outSize;
    bool searching;
  };
  std::vector<Level> levels;  // below the drive folder: where each component began
  for (std::string& name : Utf8Names(parts)) {
    if (drive && name == ".") continue;
    if (drive && name == "..") {
      if (levels.size() > 1) {
        out.resize(levels.back().outSize);
        searching = levels.back().searching;
        levels.pop_back();
      }
      continue;
    }
    if (drive) levels.push_back({out.size(), searching});
    AppendComponent(out, std::move(name), searching);
  }
  // A trailing separator leaves an empty last name (a trail byte 0x5C does not).
  if (!rest.empty() && FileNameStart(rest) == rest.size() && !out.empty() && out.back() != '/')
    out += '/';
  whole = searching && Exists(out);
  return out;
}

// Mappings of absolute and drive paths whose every component exists, by the
// Windows path and the drive root: a job maps the same files again and again
// (settings are read key by key), and each mapping looks at every component,
// listing a folder where the letter case differs. A mapping is used again as
// long as its file is still there; one that named something missing is
// mapped afresh every time.
class MappedPaths {
public:
  // Set for good when the object is gone (at exit, or when a library that
  // holds this code is unloaded): later mappings are made without it.
  static inline bool gone = false;
  ~MappedPaths() { gone = true; }

  std::string Map(std::string_view windowsPath) {
    std::string_view rest = windowsPath;
    if (rest.substr(0, 4) == "\\\\?\\") rest.remove_prefix(4);
    const bool drive = HasDrive(rest);
    if (!drive && (rest.empty() || !IsSeparatorAt(rest, 0))) {
      bool whole = false;
      return MapPath(windowsPath, whole);
    }
    std::string key = (drive ? DriveRoot() : std::string()) + '\0' + std::string(windowsPath);
    {
      std::lock_guard lock(mutex_);
      if (auto it = paths_.find(key); it != paths_.end()) {
        if (Exists(it->second)) return it->second;
        paths_.erase(it);
      }
    }
    bool whole = false;
    std::string linuxPath = MapPath(windowsPath, whole);
    if (whole) {
      std::lock_guard lock(mutex_);
      if (paths_.size() >= kMaxPaths) paths_.clear();
      paths_.emplace(std::move(key), linuxPath);
    }
    return linuxPath;
  }

private:
  static constexpr size_t kMaxPaths = 4096;
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> paths_;
};

}  // namespace

std::string ToLinuxPath(std::string_view windowsPath) {
  static MappedPaths mapped;
  if (!MappedPaths::gone) return mapped.Map(windowsPath);
  bool whole = false;
  return MapPath(windowsPath, whole);
}

std::string ToLinuxPathBelow(std::string_view linuxFolder, std::string_view windowsPath) {
  std::string out(linuxFolder);
  bool searching = true;
  for (std::string& name : Utf8Names(SplitComponents(windowsPath))) AppendComponent(out, std::move(name), searching);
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
