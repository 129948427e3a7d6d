/*
 * Wraps the platform file routines for CP932 paths. It provides deletion that clears the read-only
 * attribute first and treats a missing target as success, recursive folder removal, a byte
 * comparison of two files, and a search in which "?" matches exactly one character. That search
 * works in two stages: FindFirstEx widens every "?" to "*" so the platform search returns a
 * superset, then MatchesEx drops names whose base or extension differ in length or in fixed
 * characters. The Mask kept in TSearchRecEx carries that filter from FindFirstEx to FindNextEx,
 * and FindCloseEx clears it.
 */
#include "lib/foundation/FileUtils.h"

#include <fstream>
#include <vector>

#include "lib/foundation/StreamSub.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"

bool FileExistsSafe(std::string_view file) { return rtl::FileExists(file); }

bool DirectoryExistsSafe(std::string_view folder) { return rtl::DirectoryExists(folder); }

void ClearReadOnly(std::string_view file) {
  int attr = rtl::FileGetAttr(file);
  // A result of -1 means the attributes could not be read; nothing is changed then.
  if (attr != -1 && (attr & rtl::faReadOnly)) rtl::FileSetAttr(file, static_cast<uint32_t>(attr) & ~rtl::faReadOnly);
}

bool ForceDeleteFile(std::string_view file) {
  if (!FileExistsSafe(file)) return true;
  ClearReadOnly(file);
  return rtl::DeleteFile(file);
}

bool DeleteFolderTree(std::string_view folder) {
  rtl::TFileStatus status;
  // A missing path, or a path that is not a folder, counts as already deleted.
  if (!rtl::GetFileStatus(folder, status) || !(status.Attr & rtl::faDirectory)) return true;
  // A link to a folder is removed as a link, so the tree behind it is left alone.
  if (status.Attr & rtl::faSymLink) return rtl::DeleteFile(folder);
  ClearReadOnly(folder);
  const std::string base = rtl::IncludeTrailingBackslash(folder);
  bool ok = true;
  std::vector<std::string> subfolders;
  rtl::TSearchRec rec;
  for (int rc = rtl::FindFirst(base + "*", rtl::faAnyFile, rec); rc == rtl::kNoError; rc = rtl::FindNext(rec)) {
    // Subfolders are only collected here and are recursed after the search is closed, so each
    // level holds at most one open search.
    if ((rec.Status.Attr & rtl::faDirectory) && !(rec.Status.Attr & rtl::faSymLink))
      subfolders.push_back(base + rec.Name);
    else if (rec.Status.Attr & rtl::faSymLink)
      ok = rtl::DeleteFile(base + rec.Name) && ok;
    else
      ok = ForceDeleteFile(base + rec.Name) && ok;
  }
  rtl::FindClose(rec);
  // The ok flag comes after the call, so an earlier failure does not short-circuit the rest and
  // every entry is still attempted.
  for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it) ok = DeleteFolderTree(*it) && ok;
  return rtl::RemoveDir(folder) && ok;
}

bool SameFileContents(std::string_view a, std::string_view b, bool compareTime) {
  rtl::TFileStatus sa, sb;
  if (!FileExistsSafe(a) || !FileExistsSafe(b) || !rtl::GetFileStatus(a, sa) || !rtl::GetFileStatus(b, sb))
    return false;
  // Sizes and times are compared first, so unequal files are rejected without being read.
  if (sa.Size != sb.Size || (compareTime && sa.LastWriteTime != sb.LastWriteTime)) return false;
  try {
    std::ifstream fa = rtl::OpenRegularStream(rtl::ToLinuxPath(a)), fb = rtl::OpenRegularStream(rtl::ToLinuxPath(b));
    return fa && fb && CompareStreams(fa, fb, 0);
  } catch (const rtl::EInOutError&) {
    return false;  // not regular files
  }
}

rtl::TDateTime FileTimeToLocalDateTime(rtl::TFileTime time) { return rtl::FileTimeToLocalDateTime(time); }

std::string UpperCaseDBCS(std::string_view text) { return rtl::UpperCase(text); }

namespace {

bool HasChar(std::string_view s, char c) {
  // Steps by whole characters, so a trail byte of a double-byte character that equals c is not
  // mistaken for c.
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i))
    if (s[i] == c) return true;
  return false;
}

// The characters of s, upper-cased.
std::vector<std::string> Chars(std::string_view s) {
  std::vector<std::string> chars;
  std::string upper = UpperCaseDBCS(s);
  // Each element is one whole character, so a double-byte character counts as one position when
  // lengths are compared.
  for (size_t i = 0; i < upper.size(); i += rtl::CharLenAt(upper, i))
    chars.push_back(upper.substr(i, rtl::CharLenAt(upper, i)));
  return chars;
}

// Base name and extension, split at the last "." character.
std::pair<std::string_view, std::string_view> SplitExt(std::string_view s) {
  size_t dot = std::string_view::npos;
  // The last "." wins: "a.b.txt" splits into "a.b" and "txt", and a name without "." has an empty
  // extension.
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i))
    if (s[i] == '.') dot = i;
  if (dot == std::string_view::npos) return {s, {}};
  return {s.substr(0, dot), s.substr(dot + 1)};
}

bool SameOutsideQuestionMarks(std::string_view name, std::string_view mask) {
  auto n = Chars(name), m = Chars(mask);
  if (n.size() != m.size()) return false;
  for (size_t i = 0; i < m.size(); ++i)
    if (m[i] != "?" && m[i] != n[i]) return false;
  return true;
}

bool MatchesEx(std::string_view name, std::string_view mask) {
  // Only masks that hold "?" and no "*" need this exact check; every other mask is accepted here
  // as the platform search matched it.
  if (!HasChar(mask, '?') || HasChar(mask, '*')) return true;
  auto [nameBase, nameExt] = SplitExt(name);
  auto [maskBase, maskExt] = SplitExt(mask);
  // E.g. mask "AB?.T?T" against name "abc.txt": the bases "ABC" and "AB?" are both three
  // characters long and the extensions "TXT" and "T?T" agree, so it matches; "abcd.txt" fails on
  // the base length.
  return SameOutsideQuestionMarks(nameBase, maskBase) && SameOutsideQuestionMarks(nameExt, maskExt);
}

// "?" made "*", runs of "*" made one ("*" is never a trail byte).
std::string WidenQuestionMarks(std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    size_t len = rtl::CharLenAt(pattern, i);
    bool star = len == 1 && (pattern[i] == '?' || pattern[i] == '*');
    if (!star)
      out.append(pattern.substr(i, len));
    else if (out.empty() || out.back() != '*')
      out += '*';
    i += len;
  }
  return out;
}

}  // namespace

int FindFirstEx(std::string_view pattern, uint32_t attributes, TSearchRecEx& search) {
  std::string_view rest = pattern;
  std::string prefix;
  // A leading "\\?\" is kept out of the widening, so its "?" stays literal.
  if (rest.substr(0, 4) == "\\\\?\\") {
    prefix = rest.substr(0, 4);
    rest.remove_prefix(4);
  }
  int rc = rtl::FindFirst(prefix + WidenQuestionMarks(rest), attributes, search);
  // The mask is stored even when the search fails, so the record stays consistent for FindNextEx
  // and FindCloseEx.
  search.Mask = rtl::ExtractFileName(rest);
  if (rc != rtl::kNoError) return rc;
  if (MatchesEx(search.Name, search.Mask)) return rc;
  // If the first hit fails the exact check, later hits are tried; if none of them passes, the
  // search is closed here and reported as not found.
  rc = FindNextEx(search);
  if (rc != rtl::kNoError) {
    FindCloseEx(search);
    return rtl::kFileNotFound;
  }
  return rc;
}

int FindNextEx(TSearchRecEx& search) {
  // An empty mask falls back to "*.*", which MatchesEx accepts outright because it holds no "?".
  const std::string mask = search.Mask.empty() ? "*.*" : search.Mask;
  for (;;) {
    int rc = rtl::FindNext(search);
    if (rc != rtl::kNoError || MatchesEx(search.Name, mask)) return rc;
  }
}

void FindCloseEx(TSearchRecEx& search) {
  search.Mask.clear();
  rtl::FindClose(search);
}
