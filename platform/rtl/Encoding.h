// Code page 932 character classes and conversion to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The fixed lead-byte set of code page 932; never the locale.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Byte length of the character that starts at s[i]: 2 for a lead byte with a
// following byte, otherwise 1. Stepping by this never splits a character.
inline size_t CharLenAt(std::string_view s, size_t i) {
  return (i + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[i]))) ? 2 : 1;
}

// Whether s[i] is the second byte of a double-byte character, as stepping by
// CharLenAt from the start finds it, without that walk: a byte that cannot
// lead always ends a character, so the lead bytes after the last such byte
// before i pair up from their start.
inline bool IsTrailByteAt(std::string_view s, size_t i) {
  size_t run = 0;
  while (run < i && IsLeadByte(static_cast<unsigned char>(s[i - run - 1]))) ++run;
  return run % 2 == 1;
}

// Conversions through iconv "CP932". The lenient forms replace what cannot be
// converted (U+FFFD towards UTF-8, "?" towards CP932); the strict forms throw
// EConvertError.
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8Strict(std::string_view cp932);
std::string Utf8ToCp932Strict(std::string_view utf8);

}  // namespace rtl
