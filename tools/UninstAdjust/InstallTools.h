// Text routines for installation paths, stepping by CP932 characters so that
// a trail byte 0x5C (as in "表") is never taken for "\".
#pragma once

#include <string>
#include <string_view>

namespace uninst {

// Byte position of the last character of the text; npos when it is empty.
size_t LastCharStart(std::string_view text);

// While the text holds two backslashes in a row, the second is removed.
std::string CollapseDoubleBackslashes(std::string_view text);

// The text with a "\" appended unless its last character is a single-byte "\".
std::string AddTrailingBackslash(std::string_view text);

// A folder path tidied: double backslashes collapsed, then a trailing "\".
// A leading "\\" of a network path is kept; only what follows is collapsed.
std::string NormalizeFolderPath(std::string_view text);

}  // namespace uninst
