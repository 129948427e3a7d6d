#include "host/app/HostFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/HostRegistry.h"
#include "host/app/InterruptCleanup.h"
#include "host/app/JobInputs.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileBounds.h"
#include "platform/files/LockedFolders.h"
#include "platform/files/OwnFolders.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8Errors.h"
#include "prf/src/SettingsFiles.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The Linux path of a Windows-form path below folder, each component found
// without regard to letter case; the folder's own names stay as they are,
// also those that code page 932 cannot write.
fs::path Below(const fs::path& folder, const std::string& windowsPath) {
  return rtl::ToLinuxPathBelow(folder.string(), windowsPath);
}

// The project files below the project root.
constexpr const char* kItemDefinitions = "KOJ\\Def\\KOJSET.SET";
constexpr const char* kProjectDefaults = "KOJ\\Def\\BACKUP.KOJ";

// The nearest folder from start upwards that holds the item definitions
// "KOJ\Def\KOJSET.SET" (names in any letter case); empty when none does.
fs::path FindProjectRoot(fs::path start) {
  for (;; start = start.parent_path()) {
    // One that cannot be looked at (a loop of links) is there, to be said.
    std::error_code ec;
    if (fs::exists(Below(start, kItemDefinitions), ec) || ec) return start;
    if (start == start.root_path()) return {};
  }
}

// Why a job goes without an input at path that is there: it is not a
// regular file, or it cannot be looked at (a loop of links); empty when it
// is a regular file or nothing is there.
std::string InputFault(const fs::path& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? "" : std::string(" cannot be read (") + std::strerror(errno) + ")";
  return S_ISREG(st.st_mode) ? "" : " is not a regular file";
}

// Whether path is a regular file (links followed); false for one that
// cannot be looked at, which InputFault tells.
bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The project data file of a data set's folder: beside it, named like it
// with ".KOJ".
fs::path ProjectDataFile(const fs::path& subFolder) {
  return subFolder.parent_path() / (subFolder.filename().string() + ".KOJ");
}

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    const size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                     : b >= 0xF0 && b <= 0xF4   ? 4
                                                                : 0;
    if (length == 0 || at + length > bytes.size()) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return false;
    const auto second = static_cast<unsigned char>(bytes[at + 1 < bytes.size() ? at + 1 : at]);
    if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second > 0x9F) || (b == 0xF0 && second < 0x90) ||
        (b == 0xF4 && second > 0x8F))
      return false;
    at += length;
  }
  return true;
}

// Refuses a name (of what lies at path) that the plug-ins could not be
// given: they take paths in code page 932, made from names in UTF-8, with
// "\" between folders. The message names the path as it is written.
void RequirePluginName(const std::string& name, const std::string& what, const std::string& path) {
  if (!IsUtf8(name))
    throw std::runtime_error(what + " " + path +
                             " has a name that is not UTF-8 (a name written in code page 932 is): rename it in "
                             "UTF-8, as convmv -f cp932 -t utf-8 --notest does");
  try {
    rtl::Utf8ToCp932Strict(name);
  } catch (const rtl::EConvertError&) {
    throw std::runtime_error(what + " " + path +
                             " has a name that code page 932, in which the plug-ins take paths, cannot write");
  }
  if (name.find('\\') != std::string::npos)
    throw std::runtime_error(what + " " + path +
                             " has a name with a \"\\\", which the plug-ins take for a folder separator");
}

// path (resolved) lies below folder (resolved).
bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && at != path.end();
}

// Makes the folder of target below host; a refusal or a failure (a full
// disk) throws HostFolderWriteError.
void MakeFolderOf(const fs::path& target, const fs::path& host) {
  try {
    rtl::ForceOwnDirectories(host.string(), target.parent_path().string());
  } catch (const rtl::EInOutError& e) {
    throw HostFolderWriteError(e.MessageUtf8());
  }
}

// A copy into the host folder that failed, named with its cause (errno).
[[noreturn]] void CopyFailed(const fs::path& file, const fs::path& target) {
  throw HostFolderWriteError("cannot copy " + file.string() + " to " + target.string() + ": " + std::strerror(errno));
}

// A file the job copies, read once: its bytes and what it was when they
// were read. The copy is made from them, so it holds what the job checked.
struct ReadCopy {
  std::string bytes;
  struct stat st {};
};

// Reads file whole, refused (named) above the bound of its kind, before or
// while it is read.
ReadCopy ReadForCopy(const fs::path& file, const rtl::FileBound& bound, const fs::path& named) {
  const int fd = rtl::OpenRegularFile(file.string());
  if (fd < 0) throw rtl::EInOutErrorUtf8("cannot read " + named.string() + ": " + std::strerror(errno));
  ReadCopy read;
  try {
    if (::fstat(fd, &read.st) != 0)
      throw rtl::EInOutErrorUtf8("cannot read " + named.string() + ": " + std::strerror(errno));
    rtl::CheckFileSize(named.string(), read.st.st_size, bound);
    read.bytes = rtl::ReadToEnd(fd, named.string(), bound);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return read;
}
ReadCopy ReadForCopy(const fs::path& file, const rtl::FileBound& bound) { return ReadForCopy(file, bound, file); }

// Writes the bytes read of file to target, with its permissions and time.
void WriteCopy(const ReadCopy& read, const fs::path& file, const fs::path& target) {
  if (!rtl::WriteCopyAtomic(read.bytes, read.st, target.string())) CopyFailed(file, target);
}

// Copies the bytes read of file to target below the host folder host unless
// target is the file itself; a file already there is replaced only by a
// newer one. The copy is made under a temporary name and renamed, so no job
// ever reads half of it, and nothing is made or written through a link
// planted in the host folder.
void CopyFile(const ReadCopy& read, const fs::path& file, const fs::path& target, const fs::path& host) {
  MakeFolderOf(target, host);
  std::error_code ec;
  const auto modified = [](const struct stat& st) { return std::pair(st.st_mtim.tv_sec, st.st_mtim.tv_nsec); };
  struct stat there{};
  if (::lstat(target.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
      (fs::equivalent(file, target, ec) || modified(there) >= modified(read.st)))
    return;
  WriteCopy(read, file, target);
}

// Whether target is a regular file (not a link) with the bytes of file.
bool SameContents(const fs::path& file, const fs::path& target) {
  std::error_code ec, targetEc;
  if (!fs::is_regular_file(fs::symlink_status(target, targetEc))) return false;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size != fs::file_size(target, targetEc) || targetEc) return false;
  std::ifstream a(file, std::ios::binary), b(target, std::ios::binary);
  std::array<char, 65536> pa{}, pb{};
  while (a && b) {
    a.read(pa.data(), pa.size());
    b.read(pb.data(), pb.size());
    if (a.gcount() != b.gcount() || !std::equal(pa.begin(), pa.begin() + a.gcount(), pb.begin())) return false;
  }
  return a.eof() && b.eof();
}

// Whether target is a regular file (not a link) that holds bytes.
bool Holds(const fs::path& target, std::string_view bytes) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(target, ec)) || fs::file_size(target, ec) != bytes.size() || ec)
    return false;
  std::ifstream in(target, std::ios::binary);
  std::array<char, 65536> piece{};
  for (size_t at = 0; in.read(piece.data(), piece.size()), in.gcount() > 0;) {
    const std::string_view read(piece.data(), static_cast<size_t>(in.gcount()));
    if (bytes.substr(at, read.size()) != read) return false;
    at += read.size();
  }
  return true;
}

// Copies a file to target below the host folder host unless target is the
// file itself or holds its bytes already, whatever the times of the two: the
// host's own copy, which nothing else writes, mirrors its source. Made as
// CopyFile makes a copy.
void MirrorFile(const fs::path& file, const fs::path& target, const fs::path& host) {
  MakeFolderOf(target, host);
  std::error_code ec;
  if (fs::equivalent(file, target, ec) || SameContents(file, target)) return;
  if (!rtl::CopyFileAtomic(file.string(), target.string(), false)) CopyFailed(file, target);
}

// MirrorFile from the bytes read of file.
void MirrorFile(const ReadCopy& read, const fs::path& file, const fs::path& target, const fs::path& host) {
  MakeFolderOf(target, host);
  std::error_code ec;
  if (fs::equivalent(file, target, ec) || Holds(target, read.bytes)) return;
  WriteCopy(read, file, target);
}

// The record of the content of a file handed over to the plug-in at target.
fs::path HandedOverRecord(const fs::path& target) { return fs::path(target) += ".handed-over"; }

// Hands the bytes read of a file over to the plug-in at target below the
// host folder host, where the plug-in takes it in once and deletes it:
// copied as MirrorFile copies it, once for each content, which a copy
// beside target records. A copy not taken in yet stays as it is.
void HandOver(const ReadCopy& read, const fs::path& file, const fs::path& target, const fs::path& host) {
  const fs::path record = HandedOverRecord(target);
  if (Holds(record, read.bytes)) return;
  MirrorFile(read, file, target, host);
  MirrorFile(read, file, record, host);
}

// Removes a host's copy that a kept host folder holds from an earlier job.
void RemoveStaleCopy(const fs::path& file) {
  if (fs::is_regular_file(fs::symlink_status(file))) fs::remove(file);
}

// Refuses a file the job reads whole that holds more than a file of its kind
// may, before it is copied; named as given.
void CheckSize(const fs::path& file, const rtl::FileBound& bound) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec) rtl::CheckFileSize(file.string(), static_cast<int64_t>(size), bound);
}

// The components of a relative path, upper case.
std::vector<std::string> UpperParts(const fs::path& rel) {
  std::vector<std::string> parts;
  for (const fs::path& part : rel) parts.push_back(rtl::UpperCase(part.string()));
  return parts;
}

// The components of a settings folder of the table, upper case.
std::vector<std::string> FolderParts(const prf_files::SettingsFile& file) {
  std::vector<std::string> parts;
  std::string_view folder = file.folder;
  for (size_t end; (end = folder.find('\\')) != std::string_view::npos; folder.remove_prefix(end + 1))
    parts.push_back(rtl::UpperCase(folder.substr(0, end)));
  return parts;
}

// Whether the folder at rel in a settings folder or a host folder may hold
// a file that a plug-in reads.
bool MayHoldSettings(const fs::path& rel) {
  const std::vector<std::string> parts = UpperParts(rel);
  return std::any_of(std::begin(prf_files::kSettingsFiles), std::end(prf_files::kSettingsFiles), [&](const auto* file) {
    const std::vector<std::string> folder = FolderParts(*file);
    return parts.size() <= folder.size() && std::equal(parts.begin(), parts.end(), folder.begin());
  });
}

// Whether upper, a file name in upper case, is the name of the settings
// file of the plug-in code (upper case): a page name has one hexadecimal
// digit after the code.
bool IsNamed(const prf_files::SettingsFile& file, const std::string& upper, const std::string& code) {
  const std::string name = rtl::UpperCase(file.name);
  switch (file.naming) {
    case prf_files::Naming::Fixed: return upper == name;
    case prf_files::Naming::Code: return upper == code + name;
    case prf_files::Naming::Page: {
      if (upper.size() != code.size() + 1 + name.size() || !upper.starts_with(code) || !upper.ends_with(name))
        return false;
      const char page = upper[code.size()];
      return (page >= '0' && page <= '9') || (page >= 'A' && page <= 'F');
    }
  }
  return false;
}

// The settings file at rel in its folder when the plug-in of code reads it
// (PrepareHostFolder in HostFolder.h tells which); nullptr for a file no
// job of it reads.
const prf_files::SettingsFile* SettingsFileAt(const fs::path& rel, const std::string& code) {
  std::vector<std::string> parts = UpperParts(rel);
  if (parts.empty()) return nullptr;
  const std::string name = parts.back();
  parts.pop_back();
  const std::string upperCode = rtl::UpperCase(code);
  for (const prf_files::SettingsFile* file : prf_files::kSettingsFiles)
    if (FolderParts(*file) == parts && IsNamed(*file, name, upperCode)) return file;
  return nullptr;
}

// Whether kind is a page settings file, "Yek/Prf3/Sys/<code><page>.ini" or
// the same in "Usr": a file of the plug-in's page list.
bool ListsAPage(const prf_files::SettingsFile* kind) {
  return kind == &prf_files::kShippedPage || kind == &prf_files::kUserPage;
}

// The files of a settings folder or a host folder at root that the plug-in
// of code reads (links included, as they are, and whatever stands where one
// should be, a folder too), by their paths relative to root. Folders that
// cannot hold such a file are not entered, nor is skip.
std::vector<std::pair<fs::path, const prf_files::SettingsFile*>> SettingsFilesIn(const fs::path& root,
                                                                                 const std::string& code,
                                                                                 const fs::path& skip) {
  std::vector<std::pair<fs::path, const prf_files::SettingsFile*>> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = it->path().lexically_relative(root);
    const prf_files::SettingsFile* kind = SettingsFileAt(rel, code);
    std::error_code ec;
    // A folder where a settings file should be counts as that file, to be said.
    if (!it->is_symlink() && it->is_directory() && !ListsAPage(kind)) {
      if (kind || !MayHoldSettings(rel) || fs::equivalent(it->path(), skip, ec)) it.disable_recursion_pending();
      if (!kind) continue;
    }
    if (kind) files.emplace_back(rel, kind);
  }
  return files;
}

// Copies of the settings folder src into host the files the plug-in of
// code reads, each to its place and refused above its bound: regular files,
// and links to regular files inside the folder. The user's settings are
// replaced only by a newer file; the host's own copies mirror their source;
// a file handed over to the plug-in comes once for each content. Then drops
// from host the copies of settings files that src no longer has, so that a
// kept host folder holds what a fresh one would; nothing the plug-in writes
// goes.
void CopySettings(const fs::path& src, const std::string& code, const fs::path& host) {
  const fs::path root = fs::canonical(src);
  std::set<fs::path> copies;
  for (const auto& [rel, kind] : SettingsFilesIn(root, code, host)) {
    std::error_code ec;
    // Left out, a page settings file that is no regular file (a folder, a
    // pipe) would end the page list where it stands.
    if (ListsAPage(kind) && !IsRegularFile(root / rel)) {
      struct stat st{};
      const bool there = ::stat((root / rel).c_str(), &st) == 0;
      throw rtl::EInOutErrorUtf8("cannot read " + (src / rel).string() + ": " +
                                 (there ? "not a regular file" : std::strerror(errno)));
    }
    const fs::path file = fs::canonical(root / rel, ec);
    if (ec || !IsBelow(file, root) || !fs::is_regular_file(file, ec)) continue;
    const ReadCopy read = ReadForCopy(file, *kind->bound, src / rel);
    switch (kind->owner) {
      case prf_files::Owner::User: CopyFile(read, file, host / rel, host); continue;
      case prf_files::Owner::Host: MirrorFile(read, file, host / rel, host); break;
      case prf_files::Owner::Plugin: HandOver(read, file, host / rel, host); break;
    }
    copies.insert(rel);
  }
  for (const auto& [rel, kind] : SettingsFilesIn(host, code, {}))
    if (kind->owner != prf_files::Owner::User && !copies.contains(rel)) RemoveStaleCopy(host / rel);
  // The record of a file handed over goes with its source, so that the same
  // content given again later is applied again.
  for (const prf_files::SettingsFile* kind : prf_files::kSettingsFiles)
    if (kind->owner == prf_files::Owner::Plugin &&
        std::ranges::none_of(copies, [&](const fs::path& rel) { return SettingsFileAt(rel, code) == kind; }))
      RemoveStaleCopy(HandedOverRecord(Below(host, prf_files::PathOf(*kind, "", code))));
}

// Copies file over target below host, whatever is there, unless target is
// the file itself or holds its bytes; refused above the bound of a sketch
// file.
void ReplaceCopy(const fs::path& file, const fs::path& target, const fs::path& host) {
  const ReadCopy read = ReadForCopy(file, rtl::kSketchFileBound);
  MakeFolderOf(target, host);
  std::error_code ec;
  if (fs::equivalent(file, target, ec) || Holds(target, read.bytes)) return;
  WriteCopy(read, file, target);
}

// Drops from the folder of a page drawing's copied pictures the copies of
// pictures its source folder no longer has, which a kept host folder would
// otherwise still show in the drawing.
void DropOtherPictures(const fs::path& folder, const std::vector<fs::path>& pictures) {
  std::vector<fs::path> stale;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (std::ranges::none_of(pictures, [&](const fs::path& p) { return p.filename() == it->path().filename(); }))
      stale.push_back(it->path());
  for (const fs::path& file : stale) RemoveStaleCopy(file);
}

// Copies the files of a sketch that prints into folder below host, and
// gives the name of the copy of the file that is drawn (CP932); empty when
// none prints.
std::string CopySketch(const SketchFiles& sketch, const fs::path& folder, const fs::path& host) {
  if (!sketch.Printed()) return {};
  const fs::path copy = folder / sketch.copyName;
  ReplaceCopy(sketch.file, copy, host);
  if (!sketch.drawing.empty()) ReplaceCopy(sketch.drawing, folder / sketch.drawingCopyName, host);
  const fs::path pictures = fs::path(copy).replace_extension();
  for (const fs::path& picture : sketch.pictures) ReplaceCopy(picture, pictures / picture.filename(), host);
  if (rtl::UpperCase(copy.extension().string()) == ".PWX") DropOtherPictures(pictures, sketch.pictures);
  return rtl::Utf8ToCp932(sketch.copyName);
}

// The seal files the register names: its second line of every three
// (CR LF or LF), complete records only.
std::vector<std::string> RegisteredSealFiles(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  std::vector<std::string> files;
  for (size_t r = 0; r + 3 <= lines.size(); r += 3) files.push_back(lines[r + 1]);
  return files;
}

// Copies the seal register of the folder seals into target below host, and
// the seal files it names that are regular files directly in seals (links
// followed only to files there); nothing else of the folder.
void CopySeals(const fs::path& seals, const fs::path& target, const fs::path& host) {
  const fs::path registerFile = Below(seals, "EInkan.EIL");
  if (!IsRegularFile(registerFile)) return;
  const ReadCopy registered = ReadForCopy(registerFile, rtl::kSealRegisterBound);
  CopyFile(registered, registerFile, target / registerFile.filename(), host);
  const fs::path folder = fs::canonical(seals);
  for (const std::string& name : RegisteredSealFiles(registered.bytes)) {
    if (name.empty()) continue;
    std::error_code ec;
    const fs::path named = Below(seals, name);
    const fs::path file = fs::canonical(named, ec);
    if (ec || file.parent_path() != folder || !fs::is_regular_file(file)) continue;
    CopyFile(ReadForCopy(file, rtl::kSealFileBound, named), file, target / file.filename(), host);
  }
}

// Copies a data set file to target below host, from the bytes the job read
// of it, unless target is the file itself: the copy holds what the job
// checked, also when the file was written over since. One replaced by
// another file since is refused, naming it. The copy replaces what is
// there unless that holds the same bytes: it is the host's own copy of the
// job's data, which nothing else writes.
void CopyDataFile(FilesReadOncePerJob& read, const fs::path& file, const fs::path& target, const fs::path& host) {
  MakeFolderOf(target, host);
  std::error_code ec;
  if (fs::equivalent(file, target, ec)) return;
  bool written = true;
  const auto write = [&](std::string_view bytes) {
    return written = Holds(target, bytes) || rtl::WriteCopyAtomic(bytes, file, target);
  };
  if (read.CopyRead(file, target, write)) return;
  if (!written) CopyFailed(file, target);
  throw rtl::EInOutErrorUtf8(file.string() + ": the file was replaced by another while the job read it");
}

// A data set file named relative to folder, which the name and, with links
// followed, the file must lie in: the name below folder.
fs::path RelatedFile(const fs::path& folder, const std::string& name) {
  const fs::path named = fs::path(name).lexically_normal();
  std::error_code ec;
  const fs::path file = fs::canonical(folder / named, ec);
  if (named.is_absolute() || named.begin() == named.end() || *named.begin() == ".." || ec || !IsBelow(file, folder))
    throw std::runtime_error("the data set " + name + " named in " + folder.string() + " lies outside that folder");
  return folder / named;
}

// The per-data settings file of a data set: its name without a leading "$"
// and with the extension ".INI" (in any letter case).
fs::path DataSettingsFile(const fs::path& set) {
  std::string name = set.stem().string();
  if (!name.empty() && name[0] == '$') name.erase(0, 1);
  return Below(set.parent_path(), rtl::Utf8ToCp932(name) + ".INI");
}

// A folder known by what it is (device and inode) rather than by how a
// path spells it: a bind mount of a folder is that folder.
struct FolderId {
  dev_t device;
  ino_t inode;
  bool operator==(const FolderId&) const = default;
};

std::optional<FolderId> IdOf(const fs::path& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FolderId{st.st_dev, st.st_ino};
}

// The folders that hold path (absolute), from its parent up to the root,
// as their names give them; those that do not exist are left out.
std::vector<FolderId> IdsAbove(fs::path path) {
  std::vector<FolderId> ids;
  while (path.has_relative_path()) {
    path = path.parent_path();
    if (const std::optional<FolderId> id = IdOf(path)) ids.push_back(*id);
  }
  return ids;
}

constexpr const char* kTemporaryPrefix = "lqnhost-";

// The system temporary folder, where temporary host folders are made:
// TMPDIR, or "/tmp" when it is unset or empty (never TMP, TEMP or TEMPDIR,
// which the C++ library would try next), normalised as a given host folder
// is (links resolved, no "." or "//"), so that the plug-ins are given a
// plain path; said names the variable and the folder for a message.
struct SystemTemporaryFolder {
  fs::path path;
  std::string said;

  SystemTemporaryFolder() {
    const char* value = ::getenv("TMPDIR");
    const bool set = value && *value;
    const std::string named = set ? value : "/tmp";
    said = set ? "TMPDIR=" + named : named + " (TMPDIR is unset)";
    std::error_code ec;
    path = fs::canonical(named, ec);
    if (!ec && !fs::is_directory(path, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) throw rtl::EInOutErrorUtf8("cannot use the temporary folder " + said + ": " + ec.message());
  }
};

}  // namespace

WorkFolder::WorkFolder(const std::string& given, std::FILE* err) {
  if (given.empty()) {
    const SystemTemporaryFolder temp;
    rtl::RemoveDeadFolders(temp.path, kTemporaryPrefix);
    const std::string cannot = "cannot create a temporary host folder in the temporary folder " + temp.said + ": ";
    try {
      lock_ = MakeFolderRemovedOnInterrupt(temp.path, kTemporaryPrefix, path_);
    } catch (const rtl::EInOutError& e) {
      throw rtl::EInOutErrorUtf8(cannot + e.MessageUtf8());
    }
    if (lock_ < 0) throw rtl::EInOutErrorUtf8(cannot + std::strerror(errno));
    temporaryFolder_ = temp.said;
  } else {
    // Refused before it is made: the plug-ins could not be given its path.
    RequirePluginName(fs::absolute(given).lexically_normal().string(), "the host folder", given);
    fs::create_directories(given);
    path_ = fs::canonical(given).string();
    lock_ = rtl::LockFolder(path_, LOCK_EX | LOCK_NB);
    if (lock_ < 0) {
      std::fprintf(err, "%s: the host folder %s is in use by another job: waiting for it\n", HostProgramName().c_str(),
                   path_.c_str());
      std::fflush(err);
      lock_ = rtl::LockFolder(path_, LOCK_EX);
    }
    if (lock_ < 0)
      throw rtl::EInOutErrorUtf8("cannot lock the host folder " + path_ + ": " + std::strerror(errno));
    // A folder kept for good, also one a killed job once made.
    rtl::UnmarkFolder(lock_);
  }
}

WorkFolder::~WorkFolder() {
  if (Temporary()) {
    rtl::RemoveLockedFolderAt(AT_FDCWD, path_.c_str());
    KeepOnInterrupt(path_);
  }
  ::close(lock_);
}

namespace {

// The settings' own file that the file rel (Linux form) of the host folder
// host is a copy of, or that a user copy made there was made from; empty
// when none.
fs::path SettingsSourceOf(const std::string& settings, const std::string& host, const std::string& rel) {
  std::string windows = rtl::Utf8ToCp932(rel);
  std::replace(windows.begin(), windows.end(), '/', '\\');
  const std::string user = prf_files::kUsrFolder;
  std::vector<std::string> names{windows};
  if (rtl::UpperCase(windows).starts_with(rtl::UpperCase(user)) && IsRegularFile(Below(host, windows)))
    names.push_back(prf_files::kSysFolder + windows.substr(user.size()));
  for (const std::string& name : names)
    if (const fs::path file = Below(settings, name); IsRegularFile(file)) return file;
  return {};
}

// Whether a file can still be written in folder: a block written and
// flushed; the cause (errno) when it cannot.
std::optional<int> CannotWriteIn(const std::string& folder) {
  const std::string probe = folder + "/.room";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  const std::string block(4096, '\0');
  errno = 0;
  const int error = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()) && ::fsync(fd) == 0
                  ? 0
                  : (errno != 0 ? errno : ENOSPC);
  ::close(fd);
  ::unlink(probe.c_str());
  return error == 0 ? std::nullopt : std::optional<int>(error);
}

}  // namespace

void RequirePluginTemporaryFolder(const WorkFolder& folder) {
  if (folder.Temporary())
    RequirePluginName(fs::path(folder.Path()).parent_path().string(), "the temporary folder", folder.TemporaryFolder());
}

std::string InTemporaryFolderTerms(const std::string& message, const WorkFolder& folder,
                                   const std::string& settings) {
  std::string said = message;
  bool namesOther = false;
  for (const std::string& prefix : {folder.Path() + "/", rtl::Cp932ToUtf8(rtl::FromLinuxPath(folder.Path())) + "\\"})
    for (size_t at; (at = said.find(prefix)) != std::string::npos;) {
      const size_t from = at + prefix.size();
      const size_t end = std::min(said.find_first_of(": \n\"'", from), said.size());
      std::string rel = said.substr(from, end - from);
      std::replace(rel.begin(), rel.end(), '\\', '/');
      const fs::path source = SettingsSourceOf(settings, folder.Path(), rel);
      namesOther = namesOther || source.empty();
      said.replace(at, end - at, source.empty() ? rel : source.string());
    }
  const std::optional<int> cannot = CannotWriteIn(folder.Path());
  if (!namesOther && !cannot) return said;
  const bool hasCause = cannot && said.ends_with(std::strerror(*cannot));
  return "cannot prepare the temporary host folder in the temporary folder " + folder.TemporaryFolder() + ": " +
         said + (cannot && !hasCause ? std::string(": ") + std::strerror(*cannot) : "");
}

ProjectParts LocateProject(const std::string& dataSet, const DataSet& data) {
  ProjectParts parts;
  parts.dataSet = fs::canonical(dataSet);
  const fs::path subFolder = parts.dataSet.parent_path();
  // The names the host folder's copies take; the folders above may hold
  // any name.
  RequirePluginName(subFolder.filename().string(), "the folder of the data set", subFolder.string());
  RequirePluginName(parts.dataSet.filename().string(), "the data set", parts.dataSet.string());
  for (const RelatedSet& related : data.Related) {
    parts.related.push_back(RelatedFile(subFolder, related.Path));
    RequirePluginName(related.Path, "the related data set", parts.related.back().string());
  }
  if (fs::path settingsFile = DataSettingsFile(parts.dataSet); IsRegularFile(settingsFile))
    parts.settingsFile = settingsFile;
  if (fs::path projectFile = ProjectDataFile(subFolder); IsRegularFile(projectFile)) parts.projectFile = projectFile;
  if (fs::path root = FindProjectRoot(subFolder.parent_path()); !root.empty()) {
    parts.root = root;
    for (const char* name : {kItemDefinitions, kProjectDefaults})
      if (fs::path file = Below(root, name); IsRegularFile(file)) parts.projectFiles.push_back(file);
    std::error_code ec;
    if (fs::path seals = Below(root, "EInkan"); fs::is_directory(seals, ec)) parts.seals = seals;
  }
  parts.sketch = FindSketch(data.Sketch, subFolder);
  return parts;
}

std::vector<std::string> ProjectFileNotes(const ProjectParts& project) {
  const std::string without = ": the forms are printed without the project's names";
  const fs::path subFolder = project.dataSet.parent_path();
  std::vector<std::string> notes;
  std::vector<fs::path> files{ProjectDataFile(subFolder)};
  if (project.root.empty())
    notes.push_back("no project file KOJ/Def/KOJSET.SET in " + subFolder.parent_path().string() +
                    " or a folder above it" + without);
  else
    files.push_back(Below(project.root, kItemDefinitions));
  for (const fs::path& file : files) {
    const std::string fault = InputFault(file);
    if (!IsRegularFile(file))
      notes.push_back("the project file " + file.string() + (fault.empty() ? " is missing" : fault) + without);
  }
  const auto sayFault = [&](const std::string& what, const fs::path& file, const std::string& tail) {
    if (const std::string fault = InputFault(file); !fault.empty())
      notes.push_back(what + " " + file.string() + fault + tail);
  };
  sayFault("the per-data settings file", DataSettingsFile(project.dataSet), ": the job goes on without it");
  if (!project.seals.empty())
    sayFault("the seal register", Below(project.seals, "EInkan.EIL"), ": the forms are printed without its seals");
  return notes;
}

std::vector<std::string> SettingsFileNotes(const std::string& settings, const std::string& code) {
  std::vector<std::string> notes;
  for (const auto& [rel, kind] : SettingsFilesIn(settings, code, {}))
    if (!ListsAPage(kind) && kind != &prf_files::kOverlay && kind != &prf_files::kMarkers)
      if (const std::string fault = InputFault(fs::path(settings) / rel); !fault.empty())
        notes.push_back("the settings file " + (fs::path(settings) / rel).string() + fault +
                        ": the job goes on without it");
  return notes;
}

std::vector<std::string> RelatedSetNotes(const ProjectParts& project, const DataSet& data) {
  std::vector<std::string> notes;
  for (size_t r = 0; r < data.Related.size() && r < project.related.size(); ++r) {
    const std::vector<std::string>& missing = data.Related[r].Missing;
    if (missing.empty()) continue;
    std::string members;
    for (size_t m = 0; m < missing.size(); ++m)
      members += (m == 0 ? "" : m + 1 == missing.size() ? " and " : ", ") + ("\"" + missing[m] + "\"");
    notes.push_back("the related data set " + project.related[r].string() + " lacks the member" +
                    (missing.size() > 1 ? "s " : " ") + members + " that the forms print of it");
  }
  return notes;
}

std::vector<fs::path> ProjectFolders(const ProjectParts& project) {
  std::vector<fs::path> folders{project.dataSet.parent_path()};
  for (const fs::path& file : project.related) folders.push_back(file.parent_path());
  if (!project.projectFile.empty()) folders.push_back(project.projectFile.parent_path());
  for (const fs::path& file : project.projectFiles) folders.push_back(file.parent_path());
  if (!project.seals.empty()) folders.push_back(project.seals);
  std::vector<fs::path> sketchFiles{project.sketch.file, project.sketch.drawing};
  sketchFiles.insert(sketchFiles.end(), project.sketch.pictures.begin(), project.sketch.pictures.end());
  for (const fs::path& file : sketchFiles) {
    std::error_code ec;
    if (const fs::path target = fs::canonical(file, ec); !ec)
      folders.insert(folders.end(), {file.parent_path(), target.parent_path()});
  }
  return folders;
}

void CheckHostFolder(const std::string& given, const std::vector<fs::path>& folders) {
  std::error_code ec;
  const fs::path host = fs::weakly_canonical(given, ec);
  if (ec) return;
  const std::optional<FolderId> hostId = IdOf(host);
  const std::vector<FolderId> aboveHost = IdsAbove(host);
  for (const fs::path& read : folders) {
    const fs::path folder = fs::weakly_canonical(read, ec);
    if (ec) continue;
    const std::optional<FolderId> folderId = IdOf(folder);
    if (!folderId) continue;
    const std::vector<FolderId> aboveFolder = IdsAbove(folder);
    const char* where = folderId == hostId                                   ? "is"
                        : std::ranges::count(aboveHost, *folderId)           ? "lies inside"
                        : hostId && std::ranges::count(aboveFolder, *hostId) ? "holds"
                                                                             : nullptr;
    if (where)
      throw OutputRefused("the host folder " + given + " " + where + " the folder " + folder.string() +
                          " that the job reads");
  }
}

PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const std::string& code,
                               const ProjectParts& project, FilesReadOncePerJob& read,
                               const std::vector<std::string>& libraries) {
  const fs::path host = fs::canonical(folder);
  RequirePluginName(host.string(), "the host folder", host.string());
  CopySettings(settings, code, host);

  const fs::path& set = project.dataSet;
  const fs::path subFolder = set.parent_path();
  const fs::path dataFolder = host / "Data";
  const fs::path copyFolder = dataFolder / subFolder.filename();
  CopyDataFile(read, set, copyFolder / set.filename(), host);
  for (const fs::path& related : project.related)
    CopyDataFile(read, related, copyFolder / related.lexically_relative(subFolder), host);
  if (!project.settingsFile.empty())
    CopyFile(ReadForCopy(project.settingsFile, rtl::kSettingsFileBound), project.settingsFile,
             copyFolder / project.settingsFile.filename(), host);

  const std::string projectFile = subFolder.filename().string() + ".KOJ";
  if (!project.projectFile.empty())
    CopyFile(ReadForCopy(project.projectFile, rtl::kProjectFileBound), project.projectFile, dataFolder / projectFile,
             host);
  for (const fs::path& file : project.projectFiles)
    CopyFile(ReadForCopy(file, rtl::kProjectFileBound), file, host / file.lexically_relative(project.root), host);
  // A kept host folder may still hold the copy of a project file the
  // project no longer has: the plug-in would print its names while the job
  // says the file is missing.
  if (project.projectFile.empty()) RemoveStaleCopy(dataFolder / projectFile);
  for (const char* name : {kItemDefinitions, kProjectDefaults})
    if (project.root.empty() || !fs::is_regular_file(Below(project.root, name))) RemoveStaleCopy(Below(host, name));
  // A kept host folder may hold a project file larger than its source, which
  // a newer file there is not replaced by.
  for (const fs::path& file : {dataFolder / projectFile, Below(host, kItemDefinitions), Below(host, kProjectDefaults)})
    CheckSize(file, rtl::kProjectFileBound);
  if (!project.seals.empty()) CopySeals(project.seals, Below(host, "EInkan"), host);
  const std::string sketch = CopySketch(project.sketch, Below(copyFolder, "略図"), host);
  // A copy cut short or changed since (a kept host folder outlives an
  // interrupted job) would load as a library that is not the installation's.
  for (const std::string& library : libraries)
    MirrorFile(library, host / "Common Files" / "Bin" / fs::path(library).filename(), host);

  PreparedData prepared;
  prepared.dataDir = rtl::FromLinuxPath(dataFolder.string()) + "\\";
  prepared.dataFile = rtl::Utf8ToCp932(projectFile);
  prepared.dataSet = rtl::FromLinuxPath((copyFolder / set.filename()).string());
  prepared.sketch = sketch;
  return prepared;
}

}  // namespace host
