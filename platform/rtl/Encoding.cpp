#include "platform/rtl/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"

namespace rtl {
namespace {

// Single bytes that the Windows code page maps to code points which iconv's
// CP932 lacks, with their UTF-8 forms.
struct EdgeByte {
  char cp932;
  std::string_view utf8;
};
constexpr EdgeByte kEdgeBytes[] = {
    {'\x80', "\xC2\x80"},      // U+0080
    {'\xA0', "\xEF\xA3\xB0"},  // U+F8F0
    {'\xFD', "\xEF\xA3\xB1"},  // U+F8F1
    {'\xFE', "\xEF\xA3\xB2"},  // U+F8F2
    {'\xFF', "\xEF\xA3\xB3"},  // U+F8F3
};

constexpr bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// An edge byte converted: what it gives and how many input bytes it takes.
struct EdgeMatch {
  std::string_view out;
  size_t taken;
};

// The edge byte (in either form) that in starts with.
std::optional<EdgeMatch> EdgeAt(std::string_view in, bool inputIsCp932) {
  for (const EdgeByte& e : kEdgeBytes) {
    if (inputIsCp932 && in.front() == e.cp932) return EdgeMatch{e.utf8, 1};
    if (!inputIsCp932 && in.starts_with(e.utf8)) return EdgeMatch{std::string_view(&e.cp932, 1), e.utf8.size()};
  }
  return std::nullopt;
}

// A descriptor for one conversion, closed with it. Memory that runs out
// while it is opened is said as such, not as a conversion iconv lacks.
class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ != None()) return;
    if (errno == ENOMEM) NoMemory();
    throw EConvertError(std::string("iconv cannot convert from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  iconv_t Descriptor() const { return cd_; }

private:
  static iconv_t None() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// One conversion through iconv, the edge bytes converted by the table above.
// On an invalid or unconvertible sequence the strict form throws; the lenient
// one emits `replacement` and skips one character of the input (a lead byte
// with its trail byte, a single byte, or one UTF-8 sequence).
std::string Convert(std::string_view in, const char* to, const char* from, bool strict,
                    std::string_view replacement, bool inputIsCp932) {
  const Converter converter(to, from);
  const iconv_t cd = converter.Descriptor();
  std::string out;
  out.reserve(in.size() * 3 / 2 + 4);
  char buf[1024];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (std::optional<EdgeMatch> edge = EdgeAt(std::string_view(src, srcLeft), inputIsCp932)) {
      out.append(edge->out);
      src += edge->taken;
      srcLeft -= edge->taken;
      continue;
    }
    if (strict) {
      throw EConvertError(std::string("text cannot be converted from ") + from + " to " + to);
    }
    out.append(replacement);
    size_t skip = 1;
    if (inputIsCp932) {
      const bool pair = srcLeft >= 2 && IsLeadByte(static_cast<unsigned char>(src[0])) &&
                        IsTrailByte(static_cast<unsigned char>(src[1]));
      skip = pair ? 2 : 1;
    } else {
      auto b = static_cast<unsigned char>(*src);
      skip = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      // Stop the skip at the first byte that cannot continue the sequence.
      for (size_t k = 1; k < skip; ++k) {
        if (k >= srcLeft || (static_cast<unsigned char>(src[k]) & 0xC0) != 0x80) {
          skip = k;
          break;
        }
      }
    }
    if (skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert(cp932, "UTF-8", "CP932", false, "\xEF\xBF\xBD", true);
}

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert(utf8, "CP932", "UTF-8", false, "?", false);
}

std::string Cp932ToUtf8Strict(std::string_view cp932) {
  return Convert(cp932, "UTF-8", "CP932", true, "", true);
}

std::string Utf8ToCp932Strict(std::string_view utf8) {
  return Convert(utf8, "CP932", "UTF-8", true, "", false);
}

}  // namespace rtl
