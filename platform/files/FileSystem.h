// File and folder operations on Windows-form CP932 paths (see Path.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Attribute bits as the Windows file functions report them. On Linux a file
// is read-only when its owner may not write it and hidden when its name
// begins with "."; a symbolic link carries faSymLink and otherwise the
// attributes of its target.
enum : uint32_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F,
  faSymLink = 0x400,
};

// A point in time as 100-nanosecond intervals since 1601-01-01 UTC (a FILETIME).
using TFileTime = int64_t;

// A TDateTime: days since 1899-12-30 with the time of day as the fraction.
using TDateTime = double;

struct TFileStatus {
  uint32_t Attr = 0;
  uint64_t Size = 0;
  TFileTime CreationTime = 0;  // the status-change time; Linux keeps no creation time
  TFileTime LastAccessTime = 0;
  TFileTime LastWriteTime = 0;
};

// False when nothing (not even a dangling symbolic link) is at path.
bool GetFileStatus(std::string_view path, TFileStatus& status);
// The attributes, or -1 when nothing is at path.
int FileGetAttr(std::string_view path);
// The last-write time of what is at path, or -1 when nothing is. Unlike the
// two-second ages of old, every rewrite that changes the time shows.
TFileTime FileAge(std::string_view path);
// Sets or clears the read-only bit from attr; the other bits are ignored.
bool FileSetAttr(std::string_view path, uint32_t attr);

// Something that is not a folder is at path.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

bool DeleteFile(std::string_view path);          // a file or symbolic link
bool RemoveDir(std::string_view path);           // an empty folder
bool CreateDir(std::string_view path);           // one level
// With every missing parent; below the host folder every component must be
// a real folder of this user's (OwnFolders.h), else false.
bool ForceDirectories(std::string_view path);
// A folder of this user's that only this user may enter: made (one level)
// with mode 0700, or an existing one set to 0700. Something else at path (a
// symbolic link, a file, another user's folder) is refused with EInOutError
// naming the path, and nothing is changed through it.
void ForcePrivateDirectory(std::string_view path);
bool RenameFile(std::string_view from, std::string_view to);
// Copies a regular file's bytes and last-write time under a temporary name
// renamed over dst, so no reader sees half a copy (rtl::CopyFileAtomic);
// false when failIfExists and dst exists.
bool CopyFile(std::string_view src, std::string_view dst, bool failIfExists);

bool SetFileLastWriteTime(std::string_view path, TFileTime time);
TFileTime FileTimeNow();
// Local date-time of a file time, and the file time of a local date-time.
TDateTime FileTimeToLocalDateTime(TFileTime time);
TFileTime LocalDateTimeToFileTime(TDateTime dateTime);

// One entry found by FindFirst/FindNext.
struct TSearchEntry {
  std::string Name;           // CP932, without folder
  std::string AlternateName;  // the upper-case name when it fits the 8.3 form, else empty
  TFileStatus Status;
};

struct TSearchRec : TSearchEntry {
  // The entries still to come, in the order of CompareText of their names.
  std::vector<TSearchEntry> Pending;
};

// Error codes of the search.
enum : int { kNoError = 0, kFileNotFound = 2, kPathNotFound = 3, kNoMoreFiles = 18 };

// Searches the folder of pattern for names that match its last component
// without regard to ASCII case: "*" stands for any run of characters, "?" for
// exactly one character, "*.*" for every name. Entries "." and ".." are never
// reported; folders only with faDirectory in attr, hidden entries only with
// faHidden. Returns kNoError and fills rec with the first entry, or an error.
int FindFirst(std::string_view pattern, uint32_t attr, TSearchRec& rec);
// The next entry, or kNoMoreFiles.
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);

// Whether name matches a wildcard mask as FindFirst matches names.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace rtl
