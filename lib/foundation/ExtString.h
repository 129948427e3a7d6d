// Code page 932 text routines that never split a double-byte character,
// number scanning in free text, and the five-byte integer codec.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class TStringList;
}
namespace rtl::gfx {
class TDeviceContext;
struct Size;
}

// Positions are 1-based byte or character indexes, as in the settings and
// drawing-record formats. The character-map routines (SetText and those that
// read its maps) use the object's state; the rest do not and are static.
class TKstring {
public:
  // Kinds of byte in ByteKind.
  enum : int { kSingle = 1, kLead = 2, kTrail = 3 };

  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  int ByteLength() const { return static_cast<int>(text_.size()); }
  int CharCount() const { return static_cast<int>(charPositions_.size()); }

  int ByteKind(int pos) const;   // 0 outside the text
  int CharKind(int n) const;     // 1 single-byte, 2 double-byte, 0 outside
  int BytePos(int n) const;      // byte position of character n, 0 outside

  // count bytes from pos, widened back to a lead byte and shortened before a
  // cut lead byte so that no character is split. The Last fields name the
  // bytes taken, an empty cut included; they are 0, 1, 0 only when pos lies
  // past the end or count is below 1.
  std::string CopyB(int pos, int count);
  std::string LeftB(int count) { return CopyB(1, count); }
  // The rest of the text from pos (whole characters).
  std::string MidB(int pos);
  // n characters from character m, clamped to the text.
  std::string CopyChars(int m, int n);
  std::string RightChars(int n);
  // The next quoted token from LastEnd: the text between a "'" or a """ and
  // the same quote, with doubled quotes made single; empty when none closes.
  std::string NextQuoted();

  int LastStart() const { return lastStart_; }
  int LastEnd() const { return lastEnd_; }
  int LastLength() const { return lastLength_; }

  static bool IsLeadByte(unsigned char b);
  static int CharByteLen(unsigned char b);

  // The first number at or after pos; pos moves past it (0 past the end).
  // Exhausted text: 0 with pos 0.
  static double ParseFloatAt(std::string_view text, int& pos);
  static int ParseIntAt(std::string_view text, int& pos);
  // The first number after dropping thousands commas between digits; 0 when none.
  static double StrToFloatEx(std::string_view text);
  static int StrToIntEx(std::string_view text);
  // "$" and up to 8 hexadecimal digits at or after pos; 0 (pos unchanged) when none.
  static int32_t ParseHexAt(std::string_view text, int& pos);
  static int32_t HexToIntEx(std::string_view text);

  // A 32-bit integer as five 7-bit bytes with the high bit set, most
  // significant first. DecodeInt5 of fewer than five bytes throws EConvertError.
  static std::string EncodeInt5(int32_t n);
  static int32_t DecodeInt5(std::string_view s);

  static void TrimRightControls(std::string& s);
  static std::string RepeatStr(int n, std::string_view s);
  // First / last n bytes, without a split character at the cut.
  static std::string LeftStr(std::string_view s, int n);
  static std::string RightStr(std::string_view s, int n);
  // The rest of s from byte pos.
  static std::string MidFrom(std::string_view s, int pos);
  // s with the n bytes at pos replaced by ins.
  static std::string StuffStr(std::string_view s, std::string_view ins, int pos, int n);

  // Width and height of s, and of n "x" characters, in the selected font
  // of dc (its logical units).
  static rtl::gfx::Size TextSize(const rtl::gfx::TDeviceContext& dc, std::string_view s);
  static rtl::gfx::Size CharsSize(const rtl::gfx::TDeviceContext& dc, int n);

  static int LineCount(std::string_view s);
  static std::string GetLine(std::string_view s, int n);
  // The text trimmed and split at runs of blanks; list is cleared first.
  static void SplitWords(std::string_view s, rtl::TStringList& list);
  static std::string FileBaseName(std::string_view path);

  // One string record of the packed string-list file: int32 N (byte length
  // + 1), then the bytes and a 0 byte; rotated files store each byte rotated
  // right by two bits. A record that runs past the end of the stream throws
  // EInOutError.
  static std::string ReadBinStr(std::istream& in, bool rotated);
  static void WriteBinStr(std::ostream& out, std::string_view s, bool rotate);

private:
  std::string text_;
  std::vector<uint8_t> byteKinds_;
  std::vector<int> charPositions_;
  int lastStart_ = 0, lastEnd_ = 1, lastLength_ = 0;
};

// The process-wide TKstring.
TKstring& GlobalKstring();

// Position of pattern in s from byte `from`, matching only at character
// starts; 0 when absent.
int PosFrom(int from, std::string_view pattern, std::string_view s);
std::string ReplaceFrom(int from, std::string_view s, std::string_view pattern, std::string_view replacement);
std::string ReplaceFirst(std::string_view s, std::string_view pattern, std::string_view replacement);
// Every occurrence replaced; scanning resumes after the inserted text, so a
// replacement containing the pattern is not replaced again.
std::string ReplaceAll(std::string_view s, std::string_view pattern, std::string_view replacement);
bool IsDigitText(std::string_view s);
