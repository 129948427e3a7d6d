// Text helpers that respect double-byte characters of code page 932.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Remove characters with codes up to blank (0x20) at either end.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// ASCII letters only; both bytes of a double-byte character stay as they are.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Comparison ignoring the case of ASCII letters: <0, 0, >0 in byte order of
// the upper-cased texts.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Byte position (from 1) of the first occurrence of pattern that starts on a
// character boundary at or after byte `from`; 0 when absent, when the pattern
// is empty, or when `from` is 0 or past the end.
size_t PosEx(std::string_view pattern, std::string_view s, size_t from = 1);

}  // namespace rtl
