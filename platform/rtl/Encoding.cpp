#include "platform/rtl/Encoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/rtl/Errors.h"

namespace rtl {
namespace {

// One conversion through iconv. On an invalid or unconvertible sequence the
// strict form throws; the lenient one emits `replacement` and skips one
// character of the input (a double-byte CP932 character or one UTF-8 sequence).
std::string Convert(std::string_view in, const char* to, const char* from, bool strict,
                    std::string_view replacement, bool inputIsCp932) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw EConvertError(std::string("iconv cannot convert from ") + from + " to " + to);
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
    if (strict) {
      iconv_close(cd);
      throw EConvertError(std::string("text cannot be converted from ") + from + " to " + to);
    }
    out.append(replacement);
    size_t skip = 1;
    if (inputIsCp932) {
      skip = CharLenAt(std::string_view(src, srcLeft), 0);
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
  iconv_close(cd);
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
