/*
 * Windows-style file functions built on Linux calls: paths go through ToLinuxPath, and stat
 * results become TFileStatus with Windows attribute bits and FILETIME times, which convert to
 * timespec and TDateTime through the Unix epoch constants. FindFirst reads, filters and sorts a
 * whole folder at once and keeps the rest in rec.Pending, which FindNext hands out one entry at a
 * time and FindClose drops.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "platform/files/OwnFolders.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Utf8Errors.h"
#include "platform/rtl/StrUtils.h"

namespace fs = std::filesystem;

namespace rtl {
namespace {

// FILETIME of the Unix epoch.
constexpr TFileTime kUnixEpoch = 116444736000000000LL;
constexpr double kUnixEpochDays = 25569.0;  // 1970-01-01 as a TDateTime

// Each second is 10,000,000 intervals of 100 ns, so tv_sec 1 and tv_nsec 500 give kUnixEpoch +
// 10000000 + 5.
TFileTime FromTimespec(const timespec& t) {
  return kUnixEpoch + static_cast<TFileTime>(t.tv_sec) * 10000000 + t.tv_nsec / 100;
}

timespec ToTimespec(TFileTime t) {
  TFileTime ticks = t - kUnixEpoch;
  TFileTime sec = ticks / 10000000, rem = ticks % 10000000;
  // Division truncates toward zero, so a negative remainder borrows a second: ticks -1 gives sec
  // -1 and nsec 999999900.
  if (rem < 0) rem += 10000000, --sec;
  return timespec{static_cast<time_t>(sec), static_cast<long>(rem * 100)};
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

bool StatusOf(const std::string& linuxPath, std::string_view name, TFileStatus& status) {
  struct stat st;
  // lstat comes first so that a dangling symbolic link is still found, carrying faSymLink and the
  // link's own status.
  if (lstat(linuxPath.c_str(), &st) != 0) return false;
  uint32_t attr = 0;
  if (S_ISLNK(st.st_mode)) {
    attr |= faSymLink;
    struct stat target;
    if (stat(linuxPath.c_str(), &target) == 0) st = target;
  }
  if (S_ISDIR(st.st_mode)) attr |= faDirectory;
  if (!(st.st_mode & S_IWUSR)) attr |= faReadOnly;
  if (!name.empty() && name[0] == '.') attr |= faHidden;
  status.Attr = attr;
  status.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  status.CreationTime = FromTimespec(st.st_ctim);
  status.LastAccessTime = FromTimespec(st.st_atim);
  status.LastWriteTime = FromTimespec(st.st_mtim);
  return true;
}

std::string LinuxNameOf(const std::string& linuxPath) {
  std::string p = linuxPath;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return fs::path(p).filename().string();
}

// The upper-case name when it has the 8.3 form, else empty.
std::string ShortName(std::string_view name) {
  size_t dot = name.rfind('.');
  // With no dot the whole name is the base: "readme.txt" gives "README.TXT", while
  // "longername.txt" (a base of 10) and "a.b.c" give empty.
  std::string_view base = name.substr(0, dot), ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3 || base.find('.') != std::string_view::npos)
    return {};
  for (size_t i = 0; i < name.size(); i += CharLenAt(name, i)) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // Only single-byte characters are checked against control characters, space and the listed
    // signs.
    if (CharLenAt(name, i) == 1 && (c <= ' ' || std::string_view("\"*+,/:;<=>?[\\]|").find(name[i]) != std::string_view::npos))
      return {};
  }
  return UpperCase(name);
}

// Mask matching by characters: "*" any run, "?" exactly one character.
bool Match(std::string_view name, size_t n, std::string_view mask, size_t m) {
  while (m < mask.size()) {
    if (mask[m] == '*') {
      while (m < mask.size() && mask[m] == '*') ++m;
      if (m == mask.size()) return true;
      // Every character boundary up to and including the end of name is tried as the start of the
      // rest of the mask.
      for (size_t i = n; i <= name.size(); i += (i < name.size() ? CharLenAt(name, i) : 1))
        if (Match(name, i, mask, m)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    size_t nl = CharLenAt(name, n), ml = CharLenAt(mask, m);
    // Single bytes compare without ASCII case and longer characters by their first two bytes, so
    // "Data.TXT" matches "*.txt".
    if (!(ml == 1 && mask[m] == '?')) {
      if (nl != ml) return false;
      if (nl == 1 ? UpperAscii(name[n]) != UpperAscii(mask[m]) : name.substr(n, 2) != mask.substr(m, 2))
        return false;
    }
    n += nl;
    m += ml;
  }
  return n == name.size();
}

bool Wanted(const TFileStatus& status, uint32_t attr) {
  if ((status.Attr & faDirectory) && !(attr & faDirectory)) return false;
  if ((status.Attr & faHidden) && !(attr & faHidden)) return false;
  return true;
}

int NextPending(TSearchRec& rec) {
  if (rec.Pending.empty()) return kNoMoreFiles;
  // Assigning to the TSearchEntry part fills Name, AlternateName and Status and leaves Pending
  // alone.
  static_cast<TSearchEntry&>(rec) = std::move(rec.Pending.front());
  rec.Pending.erase(rec.Pending.begin());
  return kNoError;
}

}  // namespace

bool GetFileStatus(std::string_view path, TFileStatus& status) {
  std::string linuxPath = ToLinuxPath(path);
  return StatusOf(linuxPath, LinuxNameOf(linuxPath), status);
}

int FileGetAttr(std::string_view path) {
  TFileStatus status;
  return GetFileStatus(path, status) ? static_cast<int>(status.Attr) : -1;
}

TFileTime FileAge(std::string_view path) {
  TFileStatus status;
  return GetFileStatus(path, status) ? status.LastWriteTime : -1;
}

bool FileSetAttr(std::string_view path, uint32_t attr) {
  std::string linuxPath = ToLinuxPath(path);
  struct stat st;
  if (stat(linuxPath.c_str(), &st) != 0) return false;
  // Only the permission, set-id and sticky bits are kept, and because stat follows a link, the
  // target's mode is the one changed.
  mode_t mode = st.st_mode & 07777;
  // Setting read-only clears every write bit, while clearing it restores only the owner's.
  mode = (attr & faReadOnly) ? (mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  return chmod(linuxPath.c_str(), mode) == 0;
}

bool FileExists(std::string_view path) {
  int attr = FileGetAttr(path);
  return attr != -1 && !(attr & faDirectory);
}

bool DirectoryExists(std::string_view path) {
  int attr = FileGetAttr(path);
  return attr != -1 && (attr & faDirectory);
}

bool DeleteFile(std::string_view path) {
  std::string linuxPath = ToLinuxPath(path);
  struct stat st;
  // lstat is used so that a symbolic link is removed itself, even a link to a folder.
  return lstat(linuxPath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && unlink(linuxPath.c_str()) == 0;
}

bool RemoveDir(std::string_view path) { return rmdir(ToLinuxPath(path).c_str()) == 0; }

bool CreateDir(std::string_view path) { return mkdir(ToLinuxPath(path).c_str(), 0777) == 0; }

bool ForceDirectories(std::string_view path) {
  std::string linuxPath = ToLinuxPath(path);
  if (linuxPath.empty()) return false;
  // Below the host folder nothing is made through a link planted there.
  if (const std::string host = HostFolder(); linuxPath.starts_with(host + "/")) {
    const int fd = OpenOwnFolder(host, linuxPath, true, 0777);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  }
  std::error_code ec;
  fs::create_directories(linuxPath, ec);
  // create_directories reports no error when the path already exists, so is_directory confirms
  // that what is there is a folder.
  return !ec && fs::is_directory(linuxPath, ec);
}

void ForcePrivateDirectory(std::string_view path) {
  std::string linuxPath = ToLinuxPath(path);
  while (linuxPath.size() > 1 && linuxPath.back() == '/') linuxPath.pop_back();
  const auto refuse = [&linuxPath](const char* why) {
    throw EInOutErrorUtf8(std::string(why) + ": " + linuxPath);
  };
  if (mkdir(linuxPath.c_str(), 0700) != 0 && errno != EEXIST) refuse("Cannot create the folder");
  // O_NOFOLLOW and O_DIRECTORY refuse a link or a non-folder, and the owner check and fchmod act
  // through this descriptor.
  const int fd = open(linuxPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) refuse("Not a folder of its own");
  struct stat st;
  const bool ours = fstat(fd, &st) == 0 && st.st_uid == geteuid() && fchmod(fd, 0700) == 0;
  close(fd);
  if (!ours) refuse("Not a folder of its own");
}

bool RenameFile(std::string_view from, std::string_view to) {
  return rename(ToLinuxPath(from).c_str(), ToLinuxPath(to).c_str()) == 0;
}

bool CopyFile(std::string_view src, std::string_view dst, bool failIfExists) {
  return CopyFileAtomic(ToLinuxPath(src), ToLinuxPath(dst), failIfExists);
}

bool SetFileLastWriteTime(std::string_view path, TFileTime time) {
  // UTIME_OMIT leaves the access time as it is, and flags 0 gives a symbolic link's target the
  // time.
  timespec times[2] = {{0, UTIME_OMIT}, ToTimespec(time)};
  return utimensat(AT_FDCWD, ToLinuxPath(path).c_str(), times, 0) == 0;
}

TFileTime FileTimeNow() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return FromTimespec(now);
}

TDateTime FileTimeToLocalDateTime(TFileTime time) {
  timespec t = ToTimespec(time);
  tm local;
  localtime_r(&t.tv_sec, &local);
  // tm_gmtoff shifts the UTC seconds by the local offset in force at that moment, daylight saving
  // included.
  double seconds = static_cast<double>(t.tv_sec) + local.tm_gmtoff + t.tv_nsec / 1e9;
  return kUnixEpochDays + seconds / 86400.0;
}

TFileTime LocalDateTimeToFileTime(TDateTime dateTime) {
  double seconds = (dateTime - kUnixEpochDays) * 86400.0;
  // Negative seconds are lowered by one before truncation, so whole is not above seconds and the
  // fraction is not negative.
  time_t whole = static_cast<time_t>(seconds < 0 ? seconds - 1 : seconds);
  tm parts;
  // The date-time is split as if it were UTC, and mktime with tm_isdst -1 reads the parts back as
  // local time.
  gmtime_r(&whole, &parts);
  parts.tm_isdst = -1;
  time_t utc = mktime(&parts);
  double fraction = seconds - static_cast<double>(whole);
  return kUnixEpoch + static_cast<TFileTime>(utc) * 10000000 + static_cast<TFileTime>(fraction * 1e7 + 0.5);
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  // The mask "*.*" would demand a dot, so it is widened to "*" to match names without one.
  if (mask == "*.*") mask = "*";
  return Match(name, 0, mask, 0);
}

int FindFirst(std::string_view pattern, uint32_t attr, TSearchRec& rec) {
  rec = TSearchRec();
  std::string folder = ToLinuxPath(ExtractFilePath(pattern));
  std::string mask = ExtractFileName(pattern);
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return kPathNotFound;
  std::vector<TSearchEntry> found;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::string linuxName = it->path().filename().string();
    TSearchEntry entry;
    entry.Name = Utf8ToCp932(linuxName);
    if (!MatchesMask(entry.Name, mask)) continue;
    if (!StatusOf(it->path().string(), linuxName, entry.Status) || !Wanted(entry.Status, attr)) continue;
    entry.AlternateName = ShortName(entry.Name);
    found.push_back(std::move(entry));
  }
  std::sort(found.begin(), found.end(), [](const TSearchEntry& a, const TSearchEntry& b) {
    int order = CompareText(a.Name, b.Name);
    // Names that CompareText holds equal fall back to byte order, which gives them a fixed order.
    return order != 0 ? order < 0 : a.Name < b.Name;
  });
  if (found.empty()) return kFileNotFound;
  rec.Pending = std::move(found);
  return NextPending(rec);
}

int FindNext(TSearchRec& rec) { return NextPending(rec); }

void FindClose(TSearchRec& rec) { rec.Pending.clear(); }

}  // namespace rtl
