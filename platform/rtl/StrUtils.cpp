// Text helpers that respect double-byte characters of code page 932.
#include "platform/rtl/StrUtils.h"

#include "platform/rtl/Encoding.h"

namespace rtl {

namespace {

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Moves the single-byte letters from first to first + 25 of s by shift;
// double-byte characters stay. One pass without calls but the lead-byte
// test, so that a long name costs little even unoptimised.
std::string ShiftLetters(std::string_view s, char first, int shift) {
  std::string out(s);
  char* p = out.data();
  char* const end = p + out.size();
  const char last = static_cast<char>(first + 25);
  while (p < end) {
    if (IsLeadByte(static_cast<unsigned char>(*p)) && p + 1 < end) {
      p += 2;
      continue;
    }
    if (*p >= first && *p <= last) *p = static_cast<char>(*p + shift);
    ++p;
  }
  return out;
}

// Walks a text giving its bytes with single-byte ASCII letters upper-cased.
class FoldedBytes {
public:
  explicit FoldedBytes(std::string_view s) : s_(s) {}
  bool AtEnd() const { return i_ >= s_.size(); }
  unsigned char Next() {
    char c = s_[i_];
    if (trail_ == 0) {
      size_t len = CharLenAt(s_, i_);
      if (len == 2) {
        trail_ = 1;
      } else {
        c = Upper(c);
      }
    } else {
      trail_ = 0;
    }
    ++i_;
    return static_cast<unsigned char>(c);
  }

private:
  std::string_view s_;
  size_t i_ = 0;
  int trail_ = 0;
};

}  // namespace

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsTrimmed(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  // A trail byte is at least 0x40, so a byte up to 0x20 is always a character of its own.
  size_t e = s.size();
  while (e > 0 && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string UpperCase(std::string_view s) { return ShiftLetters(s, 'a', 'A' - 'a'); }

std::string LowerCase(std::string_view s) { return ShiftLetters(s, 'A', 'a' - 'A'); }

int CompareText(std::string_view a, std::string_view b) {
  FoldedBytes fa(a), fb(b);
  while (!fa.AtEnd() && !fb.AtEnd()) {
    int ca = fa.Next(), cb = fb.Next();
    if (ca != cb) return ca - cb;
  }
  if (fa.AtEnd() && fb.AtEnd()) return 0;
  return fa.AtEnd() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

size_t PosEx(std::string_view pattern, std::string_view s, size_t from) {
  if (pattern.empty() || from < 1 || from > s.size()) return 0;
  size_t start = from - 1;
  for (size_t i = 0; i < s.size(); i += CharLenAt(s, i)) {
    if (i < start) continue;
    if (s.size() - i < pattern.size()) break;
    if (s.compare(i, pattern.size(), pattern) == 0) return i + 1;
  }
  return 0;
}

}  // namespace rtl
