// File and folder routines on Windows-form CP932 paths: robust existence
// tests and deletion, file comparison, and a file search in which "?" stands
// for exactly one character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/FileSystem.h"

// Existence tests that never fail loudly; a file is anything that is not a folder.
bool FileExistsSafe(std::string_view file);
bool DirectoryExistsSafe(std::string_view folder);

// Removes the read-only attribute when it is set.
void ClearReadOnly(std::string_view file);
// True when the file does not exist; else clears read-only and deletes it.
bool ForceDeleteFile(std::string_view file);
// True when the folder does not exist; else deletes its files and subfolder
// trees and then the folder; true only when every step succeeded. Symbolic
// links are deleted as links: what they point to is never touched.
bool DeleteFolderTree(std::string_view folder);

// Both files exist, have equal sizes (and equal last-write times when
// compareTime) and equal bytes.
bool SameFileContents(std::string_view a, std::string_view b, bool compareTime);

rtl::TDateTime FileTimeToLocalDateTime(rtl::TFileTime time);

// "a" to "z" upper-cased; double-byte characters left alone.
std::string UpperCaseDBCS(std::string_view text);

// A search started by FindFirstEx; Mask is the file-name part of its pattern.
struct TSearchRecEx : rtl::TSearchRec {
  std::string Mask;
};

// Like rtl::FindFirst, but a pattern without "*" that holds "?" finds only
// names whose base name and extension each have the pattern's length and
// equal it (ASCII case ignored) outside the "?" positions. A leading "\\?\"
// is allowed. Returns rtl::kNoError or an error code of rtl::FindFirst.
int FindFirstEx(std::string_view pattern, uint32_t attributes, TSearchRecEx& search);
int FindNextEx(TSearchRecEx& search);
void FindCloseEx(TSearchRecEx& search);
