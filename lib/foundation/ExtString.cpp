/*
 * Code page 932 string helpers built on rtl::CharLenAt, which gives the byte length of the
 * character at an index. The static routines step through a string character by character from its
 * first byte, so a trail byte is never read as a single-byte character, and they widen or shorten
 * cuts to whole characters through WholeCharRange and the CharStart helpers. A TKstring object
 * caches the byte and character maps of one text set by SetText; CopyB, CopyChars and NextQuoted
 * read them and record the bytes taken in the Last fields, where the next NextQuoted starts.
 * Numbers go through ScanNumber, NumberValue and, for integers, TruncToInt32.
 */
#include "lib/foundation/ExtString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a non-hexadecimal character, which ends ParseHexAt's digit loop.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// 0-based index of the character start at or before byte i (i < s.size()),
// found by stepping through s from its first byte.
size_t CharStartAtOrBefore(std::string_view s, size_t i) {
  // Example: with "a" then a double-byte character (bytes 0 to 2), i = 2 gives 1, the lead byte,
  // and i = 0 gives 0.
  size_t start = 0;
  while (start < s.size()) {
    size_t next = start + rtl::CharLenAt(s, start);
    if (next > i) return start;
    start = next;
  }
  return start;
}

// 0-based index of the first character start at or after byte i.
size_t CharStartAtOrAfter(std::string_view s, size_t i) {
  // For the same text, i = 2 gives 3, past the end, because byte 2 is a trail byte.
  size_t start = 0;
  while (start < i && start < s.size()) start += rtl::CharLenAt(s, start);
  return start;
}

// Half-open byte range [begin, end) that CopyB(pos, count) takes from s:
// pos widened back to a lead byte, the end shortened before a cut lead byte.
// None when pos lies past the end or count is below 1; empty (begin == end)
// at the start when the cut holds only a lead byte, or when s is empty.
struct ByteRange {
  size_t begin, end;
};

std::optional<ByteRange> WholeCharRange(std::string_view s, int pos, int count) {
  const int64_t len = static_cast<int64_t>(s.size());
  // Compared in 64 bits so a large pos cannot wrap; a pos of 0 or below is treated as 1.
  if (pos > len || count < 1) return std::nullopt;
  const int64_t p = std::max(pos, 1);
  const int64_t start = static_cast<int64_t>(CharStartAtOrBefore(s, static_cast<size_t>(p - 1))) + 1;
  int64_t last = p + static_cast<int64_t>(count) - 1;
  // Example with "a" plus one double-byte character: CopyB(2, 1) has start 2 and last 2, byte 2 is
  // a lead byte, so last drops to 1 and [1, 1) is empty; CopyB(3, 1) widens start back to 2 and
  // takes [1, 3), the whole character.
  if (last > len) {
    last = len;
  } else if (CharStartAtOrBefore(s, static_cast<size_t>(last - 1)) == static_cast<size_t>(last - 1) &&
             rtl::CharLenAt(s, static_cast<size_t>(last - 1)) == 2) {
    --last;  // a lead byte whose trail byte would be cut off
  }
  // Turns the 1-based start and inclusive last into a 0-based half-open range.
  return ByteRange{static_cast<size_t>(start - 1), static_cast<size_t>(last)};
}

// The longest number in the decimal syntax of the run time that starts at
// t[i] after optional blanks: optional sign, digits, optional "." and
// fraction digits, optional exponent. begin/end delimit the number without
// the blanks; a "." that would end it is left out. False when none starts.
bool ScanNumber(std::string_view t, size_t i, size_t& begin, size_t& end) {
  const size_t n = t.size();
  size_t j = i;
  while (j < n && t[j] == ' ') ++j;
  begin = j;
  if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
  const size_t intBegin = j;
  while (j < n && IsDigit(t[j])) ++j;
  size_t digits = j - intBegin;
  end = j;
  size_t mantissaEnd = j;
  // A point with no digits after it stays outside the number: "5." ends after the 5, while ".5"
  // counts one digit.
  if (j < n && t[j] == '.') {
    size_t k = j + 1;
    while (k < n && IsDigit(t[k])) ++k;
    digits += k - j - 1;
    mantissaEnd = k;
    if (k > j + 1) end = k;
  }
  // A lone sign or point is no number, so the caller moves on to the next character.
  if (digits == 0) return false;
  // An "e" without digits, as in "2em", leaves end after the mantissa.
  if (mantissaEnd < n && (t[mantissaEnd] == 'E' || t[mantissaEnd] == 'e')) {
    size_t k = mantissaEnd + 1;
    if (k < n && (t[k] == '+' || t[k] == '-')) ++k;
    const size_t expBegin = k;
    while (k < n && IsDigit(t[k])) ++k;
    if (k > expBegin) end = k;
  }
  return true;
}

// The value of a number that ScanNumber delimited; locale independent.
double NumberValue(std::string_view number) {
  const bool negative = number.front() == '-';
  // std::from_chars takes no '+', so both signs are stripped here and the minus applied at the
  // end.
  if (number.front() == '+' || negative) number.remove_prefix(1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Example: "12.3e400" overflows with point 2, first digit 0, leading 1, and 1 + 400 >= 0 gives
  // infinity; "0.001e-400" has leading -3, so -403 gives 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: decide by the decimal exponent of
    // the first significant digit.
    long long exponent = 0;
    size_t e = number.find_first_of("Ee");
    if (e != std::string_view::npos) {
      std::string_view digits = number.substr(e + 1);
      const bool negativeExponent = digits.front() == '-';
      if (digits.front() == '+' || negativeExponent) digits.remove_prefix(1);
      if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
        exponent = std::numeric_limits<int>::max();  // beyond any digit count
      if (negativeExponent) exponent = -exponent;
    }
    std::string_view mantissa = number.substr(0, e);
    size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    size_t first = mantissa.find_first_of("123456789");
    long long leading = first == std::string_view::npos ? -1
                        : first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
    value = leading + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

int32_t TruncToInt32(double v) {
  // The negated test also sends NaN to 0; the bounds admit every value whose truncation fits, so
  // -2147483648.9 gives -2147483648 and 2147483648.0 gives 0.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
  return static_cast<int32_t>(std::trunc(v));
}

// Drops every "," whose neighbours are both digits.
std::string DropThousandsCommas(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Only character starts are tested, so a trail byte is never taken for a comma; "1,234" gives
    // "1234", while "a,1" and "1,,2" stay.
    size_t len = rtl::CharLenAt(text, i);
    bool drop = text[i] == ',' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
                IsDigit(text[i + 1]);
    if (!drop) out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

// Inverse pair: WriteBinStr stores with RotateRight2, ReadBinStr restores with RotateLeft2; 0x01
// becomes 0x40 and back.
unsigned char RotateRight2(unsigned char b) { return static_cast<unsigned char>((b >> 2) | (b << 6)); }
unsigned char RotateLeft2(unsigned char b) { return static_cast<unsigned char>((b << 2) | (b >> 6)); }

}  // namespace

// ---- character maps -------------------------------------------------------

void TKstring::SetText(std::string_view text) {
  text_.assign(text);
  byteKinds_.assign(text_.size(), kSingle);
  charPositions_.clear();
  for (size_t i = 0; i < text_.size();) {
    // 1-based position of each character's first byte; trail bytes are never listed, and CharCount
    // is the size.
    charPositions_.push_back(static_cast<int>(i) + 1);
    if (rtl::CharLenAt(text_, i) == 2) {
      byteKinds_[i] = kLead;
      byteKinds_[i + 1] = kTrail;
      i += 2;
    } else {
      ++i;
    }
  }
  // The same 0, 1, 0 that a failed cut leaves, so NextQuoted starts at byte 1.
  lastStart_ = 0;
  lastEnd_ = 1;
  lastLength_ = 0;
}

int TKstring::ByteKind(int pos) const {
  if (pos < 1 || pos > ByteLength()) return 0;
  return byteKinds_[pos - 1];
}

int TKstring::CharKind(int n) const {
  if (n < 1 || n > CharCount()) return 0;
  return byteKinds_[charPositions_[n - 1] - 1] == kLead ? 2 : 1;
}

int TKstring::BytePos(int n) const {
  if (n < 1 || n > CharCount()) return 0;
  return charPositions_[n - 1];
}

std::string TKstring::CopyB(int pos, int count) {
  const std::optional<ByteRange> r = WholeCharRange(text_, pos, count);
  if (!r) {
    lastStart_ = 0;
    lastEnd_ = 1;
    lastLength_ = 0;
    return std::string();
  }
  // 1-based with LastEnd exclusive: the range [1, 3) gives LastStart 2, LastEnd 4, LastLength 2.
  lastStart_ = static_cast<int>(r->begin) + 1;
  lastEnd_ = static_cast<int>(r->end) + 1;
  lastLength_ = lastEnd_ - lastStart_;
  return text_.substr(r->begin, r->end - r->begin);
}

std::string TKstring::MidB(int pos) { return CopyB(pos, ByteLength()); }

std::string TKstring::CopyChars(int m, int n) {
  const int count = CharCount();
  // A start below 1 counts from character 1 yet still takes n characters, so CopyChars(-5, 2)
  // gives the first two.
  const int first = std::max(m, 1);
  const int lastChar = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(first) + n - 1, count));
  // lastChar < first happens only for an empty text, where count is 0.
  if (m > count || n <= 0 || lastChar < first) {
    lastStart_ = 0;
    lastEnd_ = 1;
    lastLength_ = 0;
    return std::string();
  }
  lastStart_ = charPositions_[first - 1];
  // Example: "a", a double-byte character, "b" have positions 1, 2, 4; CopyChars(2, 1) takes bytes
  // 2 to 3 and LastEnd becomes 4, the next character's position.
  lastEnd_ = lastChar < count ? charPositions_[lastChar] : ByteLength() + 1;
  lastLength_ = lastEnd_ - lastStart_;
  return text_.substr(lastStart_ - 1, lastLength_);
}

std::string TKstring::RightChars(int n) {
  // For three characters and n = 2 the start is 2; n above CharCount starts below 1 and gives the
  // whole text, n of 0 or less starts past the end and gives nothing.
  return CopyChars(static_cast<int>(static_cast<int64_t>(CharCount()) - n + 1), n);
}

std::string TKstring::NextQuoted() {
  const int len = ByteLength();
  // Only bytes marked single can open, so a trail byte equal to a quote is passed over.
  int open = std::max(lastEnd_, 1);
  while (open <= len && !(byteKinds_[open - 1] == kSingle && (text_[open - 1] == '\'' || text_[open - 1] == '"')))
    ++open;
  if (open > len) return std::string();
  const char quote = text_[open - 1];
  std::string token;
  for (int i = open + 1; i <= len;) {
    // A lead byte is copied with its trail byte, so a trail byte equal to the quote never closes
    // the token.
    if (byteKinds_[i - 1] == kLead) {
      token.append(text_, i - 1, 2);
      i += 2;
    } else if (text_[i - 1] != quote) {
      token.push_back(text_[i - 1]);
      ++i;
    } else if (i < len && text_[i] == quote) {
      token.push_back(quote);  // a doubled quote stands for one
      i += 2;
    } else {
      // The Last fields cover both quotes: for 'it''s' followed by " x" they become 1, 8, 7, so
      // the next call starts after the closing quote.
      lastStart_ = open;
      lastEnd_ = i + 1;
      lastLength_ = lastEnd_ - lastStart_;
      return token;
    }
  }
  // An unclosed quote returns empty with the Last fields unchanged, while a closed empty pair
  // returns empty and moves them.
  return std::string();
}

// ---- bytes and characters -------------------------------------------------

bool TKstring::IsLeadByte(unsigned char b) { return rtl::IsLeadByte(b); }

int TKstring::CharByteLen(unsigned char b) { return rtl::IsLeadByte(b) ? 2 : 1; }

// ---- numbers in free text -------------------------------------------------

double TKstring::ParseFloatAt(std::string_view text, int& pos) {
  if (pos < 1) {
    pos = 0;
    return 0;
  }
  // Example: "w=12, h=3" from pos 1 fails at "w" and "=", reads 12 and sets pos 5; the next call
  // reads 3, which ends the text, so pos becomes 0.
  for (size_t i = static_cast<size_t>(pos) - 1; i < text.size(); i += rtl::CharLenAt(text, i)) {
    size_t begin, end;
    if (ScanNumber(text, i, begin, end)) {
      pos = end < text.size() ? static_cast<int>(end) + 1 : 0;
      return NumberValue(text.substr(begin, end - begin));
    }
  }
  pos = 0;
  return 0;
}

// A number outside the int32 range, such as 3e9, gives 0.
int TKstring::ParseIntAt(std::string_view text, int& pos) { return TruncToInt32(ParseFloatAt(text, pos)); }

double TKstring::StrToFloatEx(std::string_view text) {
  int pos = 1;
  // The whole text is searched: "Total: 1,234.5" gives 1234.5.
  return ParseFloatAt(DropThousandsCommas(text), pos);
}

int TKstring::StrToIntEx(std::string_view text) { return TruncToInt32(StrToFloatEx(text)); }

int32_t TKstring::ParseHexAt(std::string_view text, int& pos) {
  if (pos < 1) return 0;
  size_t i = static_cast<size_t>(pos) - 1;
  while (i < text.size() && text[i] != '$') i += rtl::CharLenAt(text, i);
  if (i >= text.size()) return 0;
  uint32_t value = 0;
  // j - i stops after eight digits, so "$123456789" reads 0x12345678 and pos points at the 9.
  size_t j = i + 1;
  while (j < text.size() && j - i <= 8 && HexValue(text[j]) >= 0) value = value << 4 | HexValue(text[j++]);
  // A '$' with no digit after it ends the search with 0 and pos unchanged; a later '$' is not
  // tried.
  if (j == i + 1) return 0;
  pos = j < text.size() ? static_cast<int>(j) + 1 : 0;
  // Eight digits may set the top bit: "$FFFFFFFF" gives -1.
  return static_cast<int32_t>(value);
}

int32_t TKstring::HexToIntEx(std::string_view text) {
  int pos = 1;
  return ParseHexAt(text, pos);
}

// ---- integer codec --------------------------------------------------------

std::string TKstring::EncodeInt5(int32_t n) {
  const uint32_t u = static_cast<uint32_t>(n);
  std::string s(5, '\0');
  // Five 7-bit groups hold 35 bits, so the first byte carries only bits 28 to 31, and no byte is
  // ever 0. Example: 1 gives 0x80 0x80 0x80 0x80 0x81; -1 gives 0x8F and four 0xFF.
  for (int k = 0; k < 5; ++k) s[k] = static_cast<char>(0x80 | ((u >> (7 * (4 - k))) & 0x7F));
  return s;
}

int32_t TKstring::DecodeInt5(std::string_view s) {
  if (s.size() < 5) throw rtl::EConvertError("Packed integer needs five characters");
  uint32_t u = 0;
  // High bits are dropped and bits shifted past 32 fall away; bytes after the fifth are not read.
  for (int k = 0; k < 5; ++k) u = u << 7 | (static_cast<unsigned char>(s[k]) & 0x7F);
  return static_cast<int32_t>(u);
}

// ---- cutting and joining --------------------------------------------------

void TKstring::TrimRightControls(std::string& s) {
  // Trailing CR, LF, tab and 0 bytes all go; a string of only such bytes becomes empty.
  size_t end = s.size();
  while (end > 0 && static_cast<unsigned char>(s[end - 1]) < 32) --end;
  s.erase(end);
}

std::string TKstring::RepeatStr(int n, std::string_view s) {
  std::string out;
  if (n <= 0) return out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.append(s);
  return out;
}

std::string TKstring::LeftStr(std::string_view s, int n) {
  if (n <= 0) return std::string();
  if (static_cast<size_t>(n) >= s.size()) return std::string(s);
  // The character holding byte n is the first one left out: for "a" plus a double-byte character,
  // n = 2 gives "a".
  size_t end = CharStartAtOrBefore(s, static_cast<size_t>(n));
  return std::string(s.substr(0, end));
}

std::string TKstring::RightStr(std::string_view s, int n) {
  if (n <= 0) return std::string();
  if (static_cast<size_t>(n) >= s.size()) return std::string(s);
  // With the same text, n = 1 lands on the trail byte, so the start moves to 3 and the result is
  // empty; n = 2 gives the double-byte character.
  return std::string(s.substr(CharStartAtOrAfter(s, s.size() - static_cast<size_t>(n))));
}

std::string TKstring::MidFrom(std::string_view s, int pos) {
  if (pos > static_cast<int64_t>(s.size())) return std::string();
  if (pos < 1) return std::string(s);
  // A pos inside a double-byte character is widened back to its lead byte.
  return std::string(s.substr(CharStartAtOrBefore(s, static_cast<size_t>(pos) - 1)));
}

std::string TKstring::StuffStr(std::string_view s, std::string_view ins, int pos, int n) {
  const int64_t len = static_cast<int64_t>(s.size());
  const int p = static_cast<int>(std::clamp<int64_t>(pos, 1, len + 1));
  // No range and an empty range both lead to a plain insertion. Example: "abc", "X", pos 2 gives
  // "aXbc" with n = 0 and "aXc" with n = 1.
  ByteRange r = WholeCharRange(s, p, n).value_or(ByteRange{0, 0});
  if (r.begin == r.end) {  // nothing removed: insert at the character at p
    r.begin = r.end = p > len ? s.size() : CharStartAtOrBefore(s, static_cast<size_t>(p) - 1);
  }
  std::string out;
  out.reserve(s.size() - (r.end - r.begin) + ins.size());
  out.append(s.substr(0, r.begin)).append(ins).append(s.substr(r.end));
  return out;
}

// ---- lines, words, file names ---------------------------------------------

int TKstring::LineCount(std::string_view s) {
  size_t from = s.find("\r\n");
  if (from == std::string_view::npos) from = 0;
  // Counts CR bytes from the first CRLF on, or from the start without one, plus one: "a\r\nb\r\n"
  // gives 3.
  return 1 + static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), '\r'));
}

std::string TKstring::GetLine(std::string_view s, int n) {
  size_t begin = 0;
  // n is 0-based; with fewer than n line breaks all of s comes back, untrimmed.
  for (int i = 0; i < n; ++i) {
    size_t crlf = s.find("\r\n", begin);
    if (crlf == std::string_view::npos) return std::string(s);
    begin = crlf + 2;
  }
  size_t end = s.find("\r\n", begin);
  std::string line(s.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
  TrimRightControls(line);
  return line;
}

void TKstring::SplitWords(std::string_view s, rtl::TStringList& list) {
  list.Clear();
  const std::string text = rtl::Trim(s);
  // Words end at a blank found at a character start; runs of blanks are skipped, so no word is
  // empty.
  for (size_t begin = 0; begin < text.size();) {
    size_t end = begin;
    while (end < text.size() && text[end] != ' ') end += rtl::CharLenAt(text, end);
    list.Add(text.substr(begin, end - begin));
    begin = end;
    while (begin < text.size() && text[begin] == ' ') ++begin;
  }
}

std::string TKstring::FileBaseName(std::string_view path) {
  // Stepping by characters never looks at a trail byte, so a 0x5C trail byte
  // is not taken for a backslash.
  size_t nameBegin = 0;
  for (size_t i = 0; i < path.size(); i += rtl::CharLenAt(path, i)) {
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') nameBegin = i + 1;
  }
  std::string_view name = path.substr(nameBegin);
  // The last dot wins: "dir\a.b.txt" gives "a.b", a name without a dot stays whole, ".cfg" gives
  // an empty name.
  size_t dot = std::string_view::npos;
  for (size_t i = 0; i < name.size(); i += rtl::CharLenAt(name, i)) {
    if (name[i] == '.') dot = i;
  }
  return std::string(name.substr(0, dot));
}

// ---- packed string-list records -------------------------------------------

std::string TKstring::ReadBinStr(std::istream& in, bool rotated) {
  unsigned char head[4];
  if (!in.read(reinterpret_cast<char*>(head), 4)) throw rtl::EInOutError("Read beyond end of file");
  // Little-endian; the length counts the closing 0 byte.
  const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(head[0]) | static_cast<uint32_t>(head[1]) << 8 |
                                         static_cast<uint32_t>(head[2]) << 16 | static_cast<uint32_t>(head[3]) << 24);
  if (n < 0) throw rtl::EInOutError("Invalid string record length");
  // A seekable stream tells what it still holds: refuse a record longer than that.
  const std::istream::pos_type here = in.tellg();
  // A stream that cannot seek reports -1 here and skips the size check.
  if (here != std::istream::pos_type(-1)) {
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (end != std::istream::pos_type(-1) && end - here < n) throw rtl::EInOutError("Read beyond end of file");
  }
  // Read in bounded pieces so that a stream that cannot tell its size never
  // makes us allocate more than it really delivers.
  std::string bytes;
  constexpr size_t kPiece = 1 << 16;
  for (size_t left = static_cast<size_t>(n); left > 0;) {
    const size_t piece = std::min(left, kPiece);
    const size_t old = bytes.size();
    bytes.resize(old + piece);
    if (!in.read(bytes.data() + old, static_cast<std::streamsize>(piece)))
      throw rtl::EInOutError("Read beyond end of file");
    left -= piece;
  }
  // Cuts at the first 0 byte, dropping the terminator and anything after an embedded 0.
  bytes.resize(std::min(bytes.find('\0'), bytes.size()));
  // Undone after the cut; a rotated 0 is still 0, so the cut finds the same terminator.
  if (rotated) {
    for (char& c : bytes) c = static_cast<char>(RotateLeft2(static_cast<unsigned char>(c)));
  }
  return bytes;
}

void TKstring::WriteBinStr(std::ostream& out, std::string_view s, bool rotate) {
  // Keeps size + 1 a positive int32, which ReadBinStr requires.
  if (s.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw rtl::EInOutError("String too long for a string record");
  const uint32_t n = static_cast<uint32_t>(s.size()) + 1;
  const char head[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                        static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
  out.write(head, 4);
  if (rotate) {
    std::string stored(s);
    for (char& c : stored) c = static_cast<char>(RotateRight2(static_cast<unsigned char>(c)));
    out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
  } else {
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
  }
  out.put('\0');
  // The stream's failed state persists, so this one check covers every write above.
  if (!out) throw rtl::EInOutError("Could not write string record");
}

// ---- process-wide object and free routines --------------------------------

TKstring& GlobalKstring() {
  // Built on first use and shared by every caller, text and Last fields included.
  static TKstring instance;
  return instance;
}

int PosFrom(int from, std::string_view pattern, std::string_view s) {
  return static_cast<int>(rtl::PosEx(pattern, s, static_cast<size_t>(std::max(from, 1))));
}

std::string ReplaceFrom(int from, std::string_view s, std::string_view pattern, std::string_view replacement) {
  const int p = PosFrom(from, pattern, s);
  if (p == 0) return std::string(s);
  std::string out;
  out.reserve(s.size() - pattern.size() + replacement.size());
  // Only the first match at or after from is replaced: "a-b-c" with "-" to "+" from 3 gives
  // "a-b+c".
  out.append(s.substr(0, p - 1)).append(replacement).append(s.substr(p - 1 + pattern.size()));
  return out;
}

std::string ReplaceFirst(std::string_view s, std::string_view pattern, std::string_view replacement) {
  return ReplaceFrom(1, s, pattern, replacement);
}

std::string ReplaceAll(std::string_view s, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return std::string(s);
  // One pass over s: what was inserted is never searched again.
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // A miss steps a whole character, so matches start only at character starts: "aa" with "a" to
    // "aa" gives "aaaa".
    if (s.compare(i, pattern.size(), pattern) == 0) {
      out.append(replacement);
      i += pattern.size();
    } else {
      const size_t len = rtl::CharLenAt(s, i);
      out.append(s.substr(i, len));
      i += len;
    }
  }
  return out;
}

// A byte-wise range comparison: "5" passes, so does "42", which sorts between "0" and "9", while
// "9a" and the empty text fail.
bool IsDigitText(std::string_view s) { return s >= "0" && s <= "9"; }
