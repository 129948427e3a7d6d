// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileBounds.h"

namespace rtl {

// Opens the file at a Linux path (a link followed) for reading when it is a
// regular file. Anything else there (a folder, a device, a pipe, a socket)
// is refused before a byte of it is read, and nothing blocks: the path is
// looked at first, opened only as a regular file and without waiting, and
// looked at again once open. Returns the descriptor (close-on-exec), or -1
// when nothing is there (errno ENOENT or ENOTDIR); a refusal or another
// failure throws EInOutError naming the file.
int OpenRegularFile(const std::string& linuxPath);
// A stream on the file at a Linux path opened as OpenRegularFile opens it; a
// failed stream when nothing is there. Throws as OpenRegularFile does.
std::ifstream OpenRegularStream(const std::string& linuxPath);

// The bytes of the file at a Linux path, opened as OpenRegularFile opens it;
// nullopt when it does not exist. A file above the bound of its kind is
// refused (CheckFileSize) before a byte is read, and so is one that grows
// above it while it is read. Other failures throw EInOutError naming the
// file.
std::optional<std::string> ReadWholeFile(const std::string& linuxPath, const FileBound& bound);

// The bytes of an open file from its position to its end, refused
// (CheckFileSize) once they pass the bound, for a file that grows while it
// is read. A failed read throws EInOutError naming the file.
std::string ReadToEnd(int fd, const std::string& linuxPath, const FileBound& bound);

// Replaces the file at a Linux path by `bytes`: a temporary file
// "<name>.XXXXXX" in the same folder is written, flushed to disk and renamed
// over the target, so readers and a crash see either the old or the new
// contents, never a mix. Temporary files of earlier writes whose writers
// died (killed before the rename) are removed first. Failures throw
// EInOutError naming the file; the target is then unchanged.
void WriteFileAtomic(const std::string& linuxPath, std::string_view bytes);

// While one lives, the failures of WriteFileAtomic in the program and in
// every library it loads are recorded (their messages, UTF-8), so that a
// program learns of a write a library tried and lost, even one the library
// caught and went on without. A program shares the record with its
// libraries by exporting LqnFailedWrites.
class FailedWrites {
public:
  FailedWrites();
  ~FailedWrites();
  FailedWrites(const FailedWrites&) = delete;
  FailedWrites& operator=(const FailedWrites&) = delete;

  // The messages of the writes that failed since this began, in order.
  const std::vector<std::string>& Messages() const;
};

// Copies the regular file src over dst (Linux paths) the same way, without
// the flush: the copy gets src's bytes, permissions and last-write time.
// False with errno (EINVAL when src is not a regular file) when the copy
// failed; dst is then unchanged. With failIfExists an existing dst is left
// alone (false).
bool CopyFileAtomic(const std::string& src, const std::string& dst, bool failIfExists);
// Writes bytes over dst as CopyFileAtomic copies src there, for a copy of
// src whose bytes are at hand: src is only looked at, for its permissions
// and last-write time. False with errno as CopyFileAtomic; dst is then
// unchanged.
bool WriteCopyAtomic(std::string_view bytes, const std::string& src, const std::string& dst);

// Writes bytes over dst as WriteCopyAtomic does, giving the copy the
// permissions and last-write time of source, what the copied file was when
// its bytes were read.
bool WriteCopyAtomic(std::string_view bytes, const struct stat& source, const std::string& dst);

// The temporary files of writers: "<prefix>XXXXXX" (prefix a Linux path and
// the start of a name, six letters or digits chosen for it), created empty
// and locked by its writer until the file is renamed or removed, so that
// one whose writer died can be told from one being written. Returns the
// open descriptor (closing it releases the lock) and sets path. A file
// that a cleaner removed before it was locked is made anew; on any other
// failure none is left: -1 with errno.
int CreateLockedTemporary(const std::string& prefix, std::string& path);
// Removes the temporary files "<prefix>XXXXXX" of writers that died: regular
// files that no writer holds locked. Nothing else is touched.
void RemoveDeadTemporaries(const std::string& prefix);
// Whether entry is a temporary name "<prefix>XXXXXX" of the name prefix.
bool IsTemporaryName(std::string_view entry, std::string_view prefix);

}  // namespace rtl
