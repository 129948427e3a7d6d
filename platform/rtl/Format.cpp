// Number formatting and parsing with the classic Windows run-time semantics.
//
// Every real is first turned into its exact decimal expansion (std::to_chars
// with enough digits to be exact), then rounded half away from zero on that
// decimal digit string, first to the precision (significant digits) and, for
// the fixed formats, then to the number of decimals. Nothing here depends on
// the locale or on printf.
#include "platform/rtl/Format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace rtl {

// Gives a real view of any numeric argument; a text argument reads as 0.
double FormatArg::AsFloat() const {
  switch (kind_) {
    case Kind::Int: return static_cast<double>(int_);
    case Kind::UInt: return static_cast<double>(uint_);
    case Kind::Float: return float_;
    case Kind::Text: break;
  }
  return 0;
}

namespace {

// Largest width, precision or digit count honoured; anything above is an
// error in Format and is clamped in IntToHex, so no format can ask for
// unbounded memory.
constexpr int kMaxWidth = 4096;

// Precision of reals: 1 to 18 significant digits.
constexpr int kMaxPrecision = 18;
// FromDouble keeps at most this many leading digits, 20, which RoundAt then cuts to the precision.
constexpr size_t kKeptDigits = kMaxPrecision + 2;

// A finite decimal number: value = (neg ? -1 : 1) * 0.d1d2d3... * 10^exp.
// digits holds no leading and no trailing zeros; empty digits is zero.
struct Decimal {
  bool neg = false;
  std::string digits;
  int exp = 0;

  bool IsZero() const { return digits.empty(); }

  // Strips trailing zeros. An empty or all-zero string becomes the one canonical zero, with exp
  // reset to 0, so IsZero and Signed treat every zero alike.
  void Normalize() {
    size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) {
      digits.clear();
      exp = 0;
    } else {
      digits.resize(last + 1);
    }
  }

  // Keeps the first `keep` digits, rounding half away from zero on the rest.
  void RoundAt(long keep) {
    if (keep >= static_cast<long>(digits.size())) return;
    // A cut before the first digit means the value is less than half a unit of the last place
    // kept, so it becomes zero. For example, 0.0001 (digits "1", exp -3) rounded to 2 decimals
    // asks for keep -1.
    if (keep < 0) {
      digits.clear();
      exp = 0;
      return;
    }
    // Only the first dropped digit is looked at, and the sign is held apart, so a 5 or more rounds
    // the magnitude up, which is half away from zero.
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      // The carry runs through trailing nines. Digits "995" with exp 3 (995) kept to 2 become
      // "00", then "1" is inserted and exp rises to 4, giving 1000.
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++exp;
      } else {
        ++digits[i - 1];
      }
    }
    Normalize();
  }

  void RoundToSignificant(int n) { RoundAt(n); }
  // Decimals are counted from the point, which sits exp digits into the string. So 12.345 (digits
  // "12345", exp 2) at 1 decimal keeps 3 digits, giving 12.3.
  void RoundToDecimals(int n) { RoundAt(static_cast<long>(exp) + n); }

  // Digit at position k after the leading one (0-based); '0' outside.
  char DigitAt(long k) const {
    return (k >= 0 && k < static_cast<long>(digits.size())) ? digits[static_cast<size_t>(k)] : '0';
  }
};

Decimal FromDouble(double v) {
  Decimal d;
  // signbit keeps neg set for -0.0; Signed still prints any zero without a minus.
  d.neg = std::signbit(v);
  v = std::fabs(v);
  if (v == 0) return d;
  // A double's exact decimal expansion has at most 767 significant digits.
  char buf[1024];
  auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, 800);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = s.find('e');
  // Rounding half away from zero to at most 18 significant digits looks at
  // the 19th digit only, so the exact digits after the 20th are not kept.
  for (size_t i = 0; i < e && d.digits.size() < kKeptDigits; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  int x = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), x);
  // to_chars writes one digit before its point, and Decimal puts the point before the first digit.
  // So 1234.5 comes out as "1.2345e+03" and gets exp 4.
  d.exp = x + 1;
  d.Normalize();
  return d;
}

// Integers are exact, so all their digits are taken before Normalize drops trailing zeros: 1200
// becomes digits "12" with exp 4.
Decimal FromUnsigned(uint64_t mag, bool neg) {
  Decimal d;
  d.neg = neg;
  d.digits = std::to_string(mag);
  d.exp = static_cast<int>(d.digits.size());
  d.Normalize();
  return d;
}

// ExponentText(-5, 3, true) gives "E-005", and ExponentText(2, 0, false) gives "E2".
std::string ExponentText(int e, int minDigits, bool plusSign) {
  std::string out = "E";
  if (e < 0)
    out += '-';
  else if (plusSign)
    out += '+';
  std::string n = std::to_string(e < 0 ? -static_cast<long>(e) : e);
  if (static_cast<int>(n.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - n.size(), '0');
  return out + n;
}

std::string Signed(const Decimal& d, std::string body) {
  return (d.neg && !d.IsZero()) ? "-" + body : body;
}

// General: d is rounded to `precision` significant digits already.
std::string GeneralText(const Decimal& d, int precision, int expDigits) {
  if (d.IsZero()) return "0";
  const std::string& g = d.digits;
  long n = static_cast<long>(g.size());
  std::string body;
  // Plain notation is used while the point lies at most precision digits right of the first digit
  // and at most four zeros left of it. So 0.00001 (exp -4) prints as 0.00001, and 0.000001 (exp
  // -5) prints as 1E-6.
  if (d.exp <= precision && d.exp >= -4) {
    if (d.exp <= 0) {
      body = "0." + std::string(static_cast<size_t>(-d.exp), '0') + g;
    } else if (n <= d.exp) {
      body = g + std::string(static_cast<size_t>(d.exp - n), '0');
    } else {
      // 12345.678 (exp 5) splits after five digits. 1200 (digits "12", exp 4) takes the branch
      // above and is padded back to 1200.
      body = g.substr(0, static_cast<size_t>(d.exp)) + "." + g.substr(static_cast<size_t>(d.exp));
    }
  } else {
    body = g.substr(0, 1);
    if (n > 1) body += "." + g.substr(1);
    body += ExponentText(d.exp - 1, expDigits, false);
  }
  return Signed(d, body);
}

// The precision is clamped to 1..18 and applied before any format. A later rounding to decimals
// therefore never sees more than 18 significant digits.
std::string FormatDecimal(Decimal d, TFloatFormat format, int precision, int digits) {
  if (precision < 1) precision = 1;
  if (precision > kMaxPrecision) precision = kMaxPrecision;
  d.RoundToSignificant(precision);
  switch (format) {
    case TFloatFormat::General:
      return GeneralText(d, precision, digits < 0 ? 0 : digits > 4 ? 4 : digits);
    case TFloatFormat::Exponent: {
      if (digits < 0) digits = 0;
      if (digits > 4) digits = 4;
      // The exponent form always shows exactly precision digits, padded with DigitAt's zeros. 1.5
      // at precision 15 with 3 exponent digits gives 1.50000000000000E+000, and zero takes
      // exponent 0.
      std::string body(1, d.DigitAt(0));
      if (precision > 1) {
        body += '.';
        for (int k = 1; k < precision; ++k) body += d.DigitAt(k);
      }
      body += ExponentText(d.IsZero() ? 0 : d.exp - 1, digits, true);
      return Signed(d, body);
    }
    case TFloatFormat::Fixed:
    case TFloatFormat::Number: {
      if (digits < 0) digits = 0;
      if (digits > 18) digits = 18;
      // More integer digits than the precision: scientific, as General.
      if (!d.IsZero() && d.exp > precision) return GeneralText(d, precision, 0);
      // This second rounding can carry into a new integer digit: 9.996 at 2 decimals becomes
      // 10.00. That is why intPart is built afterwards from the updated exp.
      d.RoundToDecimals(digits);
      std::string intPart;
      if (d.exp <= 0) {
        intPart = "0";
      } else {
        for (long k = 0; k < d.exp; ++k) intPart += d.DigitAt(k);
      }
      std::string body;
      // Groups are taken from the left with a short first group. 1234567 gets lead 1 and prints
      // 1,234,567, and 123456 gets lead 3 and prints 123,456.
      if (format == TFloatFormat::Number && intPart.size() > 3) {
        size_t lead = intPart.size() % 3;
        if (lead == 0) lead = 3;
        body = intPart.substr(0, lead);
        for (size_t k = lead; k < intPart.size(); k += 3) body += "," + intPart.substr(k, 3);
      } else {
        body = intPart;
      }
      if (digits > 0) {
        body += '.';
        for (int k = 0; k < digits; ++k) body += d.DigitAt(static_cast<long>(d.exp) + k);
      }
      // When rounding emptied the digits, the minus is dropped: -0.001 at 2 decimals prints 0.00,
      // not -0.00.
      return Signed(d, body);
    }
  }
  return std::string();
}

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

// ---------------------------------------------------------------- Format

[[noreturn]] void FormatError(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

const char kHex[] = "0123456789ABCDEF";

// Digits are built from the low nibble up, and the do loop makes zero give "0" rather than an
// empty string.
std::string HexDigits(uint64_t v) {
  std::string s;
  do {
    s.insert(s.begin(), kHex[v & 15]);
    v >>= 4;
  } while (v != 0);
  return s;
}

// The unsigned value an integer argument shows with %u and %x: a negative
// value that fits in 32 bits is taken as its 32-bit two's complement.
uint64_t UnsignedView(const FormatArg& a) {
  if (a.kind() == FormatArg::Kind::UInt) return a.AsUInt();
  int64_t v = a.AsInt();
  // With this rule -1 shows as 4294967295 with %u and as FFFFFFFF with %x. A value below
  // -2147483648 keeps its 64-bit two's complement.
  if (v < 0 && v >= std::numeric_limits<int32_t>::min()) return static_cast<uint32_t>(static_cast<int32_t>(v));
  return static_cast<uint64_t>(v);
}

bool IsInteger(const FormatArg& a) {
  return a.kind() == FormatArg::Kind::Int || a.kind() == FormatArg::Kind::UInt;
}

// Walks the format once, copying literal text and expanding each directive with the arguments in
// order. args_ points into the caller's initializer list, which stays valid because Format builds
// and runs the Formatter in one call.
class Formatter {
public:
  Formatter(std::string_view format, std::initializer_list<FormatArg> args)
      : fmt_(format), args_(args.begin()), count_(args.size()) {}

  std::string Run() {
    std::string out;
    out.reserve(fmt_.size() + 16);
    size_t i = 0;
    while (i < fmt_.size()) {
      // '%' (0x25) is never a trail byte of CP932, so bytes can be copied as they come.
      size_t pct = fmt_.find('%', i);
      if (pct == std::string_view::npos) {
        out.append(fmt_.substr(i));
        break;
      }
      out.append(fmt_.substr(i, pct - i));
      i = pct + 1;
      // "%%" writes one percent sign and takes no argument.
      if (i < fmt_.size() && fmt_[i] == '%') {
        out += '%';
        ++i;
        continue;
      }
      i = Directive(i, out);
    }
    return out;
  }

private:
  [[noreturn]] void Fail() const { FormatError(fmt_); }

  const FormatArg& NextArg() {
    // Running out of arguments fails the whole format, including after an index has moved the
    // cursor past the end.
    if (next_ >= count_) Fail();
    return args_[next_++];
  }

  // A number in a directive: digits or "*" (the next argument, an integer),
  // 0 to kMaxWidth. Returns false when neither is there.
  bool Number(size_t& i, long& value) {
    if (i < fmt_.size() && fmt_[i] == '*') {
      ++i;
      const FormatArg& a = NextArg();
      if (!IsInteger(a)) Fail();
      // An argument given for "*" is range-checked in its own signedness, so a negative or huge
      // value is refused before it is stored.
      if (a.kind() == FormatArg::Kind::UInt ? a.AsUInt() > static_cast<uint64_t>(kMaxWidth)
                                            : (a.AsInt() < 0 || a.AsInt() > kMaxWidth))
        Fail();
      value = static_cast<long>(a.AsInt());
      return true;
    }
    if (i < fmt_.size() && fmt_[i] >= '0' && fmt_[i] <= '9') {
      value = 0;
      while (i < fmt_.size() && fmt_[i] >= '0' && fmt_[i] <= '9') {
        // Digits beyond kMaxWidth are still consumed but no longer multiplied in, so value cannot
        // overflow before the check below fails.
        if (value <= kMaxWidth) value = value * 10 + (fmt_[i] - '0');
        ++i;
      }
      if (value > kMaxWidth) Fail();
      return true;
    }
    return false;
  }

  // The grammar is [index ":"] ["-"] [width] ["." precision] type. A number right after '%' is a
  // width unless a ':' follows it, so "%1:-8s" means argument 1, left-aligned, width 8.
  size_t Directive(size_t i, std::string& out) {
    long width = -1, prec = -1, n = 0;
    bool left = false;
    bool haveNumber = Number(i, n);
    if (haveNumber && i < fmt_.size() && fmt_[i] == ':') {
      // Index specifier: the argument cursor moves there.
      next_ = static_cast<size_t>(n);
      ++i;
      haveNumber = false;
    }
    if (haveNumber) {
      width = n;
    } else {
      if (i < fmt_.size() && fmt_[i] == '-') {
        left = true;
        ++i;
      }
      if (Number(i, n)) width = n;
    }
    if (i < fmt_.size() && fmt_[i] == '.') {
      ++i;
      // A bare "." means precision 0.
      if (!Number(i, prec)) prec = 0;
    }
    if (i >= fmt_.size()) Fail();
    char type = fmt_[i++];
    // Type letters are case-insensitive, so %D works like %d.
    if (type >= 'A' && type <= 'Z') type = static_cast<char>(type - 'A' + 'a');

    std::string text;
    switch (type) {
      case 'd':
      case 'u':
      case 'x': {
        const FormatArg& a = NextArg();
        if (!IsInteger(a)) Fail();
        bool neg = false;
        std::string digits;
        if (type == 'd') {
          if (a.kind() == FormatArg::Kind::UInt) {
            digits = std::to_string(a.AsUInt());
          } else {
            int64_t v = a.AsInt();
            neg = v < 0;
            // Negating in unsigned arithmetic lets the most negative 64-bit value print without
            // overflow.
            digits = std::to_string(neg ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
          }
        } else if (type == 'u') {
          digits = std::to_string(UnsignedView(a));
        } else {
          digits = HexDigits(UnsignedView(a));
        }
        // Precision pads integers with zeros after the sign: "%.5d" of -42 gives -00042.
        if (prec > static_cast<long>(digits.size())) digits.insert(0, static_cast<size_t>(prec) - digits.size(), '0');
        text = neg ? "-" + digits : digits;
        break;
      }
      case 's': {
        const FormatArg& a = NextArg();
        if (a.kind() != FormatArg::Kind::Text) Fail();
        std::string_view s = a.AsText();
        if (prec >= 0 && static_cast<size_t>(prec) < s.size()) {
          size_t end = 0;
          // The text is cut at whole characters. A double-byte character that would cross the
          // limit is left out entirely, so the result can be one byte shorter than the precision.
          while (end < s.size()) {
            size_t len = CharLenAt(s, end);
            if (end + len > static_cast<size_t>(prec)) break;
            end += len;
          }
          s = s.substr(0, end);
        }
        text = s;
        break;
      }
      case 'e':
      case 'f':
      case 'g':
      case 'n': {
        const FormatArg& a = NextArg();
        Decimal d;
        if (a.kind() == FormatArg::Kind::Float) {
          double v = a.AsFloat();
          if (!std::isfinite(v)) {
            text = NonFiniteText(v);
            break;
          }
          d = FromDouble(v);
        } else if (a.kind() == FormatArg::Kind::UInt) {
          d = FromUnsigned(a.AsUInt(), false);
        } else if (a.kind() == FormatArg::Kind::Int) {
          int64_t v = a.AsInt();
          // Integer arguments take the same decimal path, so %f of 3 prints 3.00.
          d = FromUnsigned(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), v < 0);
        } else {
          Fail();
        }
        int p = static_cast<int>(prec);
        switch (type) {
          // Without a precision, %e and %g use 15 significant digits and %f and %n use 2 decimals.
          // %e always shows a signed exponent of at least three digits, and %g shows the shortest
          // exponent with no plus sign.
          case 'e': text = FormatDecimal(d, TFloatFormat::Exponent, prec < 0 ? 15 : p, 3); break;
          case 'g': text = FormatDecimal(d, TFloatFormat::General, prec < 0 ? 15 : p, 0); break;
          case 'f': text = FormatDecimal(d, TFloatFormat::Fixed, 18, prec < 0 ? 2 : p); break;
          default: text = FormatDecimal(d, TFloatFormat::Number, 18, prec < 0 ? 2 : p); break;
        }
        break;
      }
      default:
        Fail();
    }
    // Width pads with spaces only, on the left unless '-' was given. It counts bytes, so a
    // double-byte character counts twice, and text longer than the width is never cut.
    if (width > static_cast<long>(text.size())) {
      std::string pad(static_cast<size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
    return i;
  }

  std::string_view fmt_;
  const FormatArg* args_;
  size_t count_;
  size_t next_ = 0;
};

// ---------------------------------------------------------------- parsing

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// bits is 32 or 64. Decimal must fit the signed range; hexadecimal may use
// all the bits and is taken as two's complement.
bool ParseInt(std::string_view t, int bits, int64_t& out) {
  size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  bool neg = false;
  // Blanks are allowed only before the number, and a sign may come before "$" or "0x"; any
  // trailing character, blanks included, fails the parse.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  const uint64_t mask = bits == 64 ? ~uint64_t(0) : 0xFFFFFFFFull;
  uint64_t mag = 0;
  bool hex = false;
  if (i < t.size() && t[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  size_t start = i;
  if (hex) {
    for (; i < t.size(); ++i) {
      int h = HexValue(t[i]);
      if (h < 0) return false;
      // The check before each shift keeps every set bit inside the mask, so 32-bit hex takes at
      // most 8 significant digits. Leading zeros leave mag at 0 and cost nothing.
      if (mag > (mask >> 4)) return false;
      mag = (mag << 4) | static_cast<uint64_t>(h);
    }
    if (i == start) return false;
    // Hex is read as raw bits: "$FFFFFFFF" gives -1 for 32 bits. A minus negates in two's
    // complement, so "-$1" also gives -1.
    uint64_t v = (neg ? 0 - mag : mag) & mask;
    out = bits == 64 ? static_cast<int64_t>(v) : static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    return true;
  }
  // For 32 bits the limit is 2147483647, or 2147483648 with a minus, so "-2147483648" parses and
  // "2147483648" fails. The division test checks mag * 10 + digit <= limit without overflowing.
  const uint64_t limit = (mask >> 1) + (neg ? 1 : 0);
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c < '0' || c > '9') return false;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (mag > (limit - digit) / 10) return false;
    mag = mag * 10 + digit;
  }
  if (i == start) return false;
  out = neg ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
  return true;
}

[[noreturn]] void IntError(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FloatError(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ParseFloat(std::string_view t, double& out) {
  // Unlike the integer parse, blanks are trimmed at both ends here.
  size_t b = 0, e = t.size();
  while (b < e && IsBlank(t[b])) ++b;
  while (e > b && IsBlank(t[e - 1])) --e;
  std::string_view s = t.substr(b, e - b);
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  const size_t numStart = i;
  // Decimal exponent of the first significant digit, for telling overflow from underflow.
  long intDigits = 0, leadZeros = 0;
  bool seenNonZero = false, anyDigit = false;
  // intDigits counts from the first non-zero digit, so "0012.5" gives 2. For "0.00034", leadZeros
  // is 3.
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    anyDigit = true;
    if (s[i] != '0') seenNonZero = true;
    if (seenNonZero) ++intDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      anyDigit = true;
      if (!seenNonZero) {
        if (s[i] != '0')
          seenNonZero = true;
        else
          ++leadZeros;
      }
    }
  }
  // The syntax is checked by hand before from_chars runs. This refuses "inf" and "nan", which
  // from_chars would accept, as well as a lone "." or sign.
  if (!anyDigit) return false;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    size_t es = i;
    for (; i < s.size() && IsDigit(s[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    if (i == es) return false;
    if (eneg) exponent = -exponent;
  }
  if (i != s.size()) return false;
  double v = 0;
  // Parsing starts after the sign, because from_chars takes no leading '+'. The sign is applied at
  // the end, so "-0" gives negative zero.
  auto res = std::from_chars(s.data() + numStart, s.data() + s.size(), v, std::chars_format::general);
  if (res.ptr != s.data() + s.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    // "1e400" gives mag 400 and fails as overflow. "0.01e-400" gives -2 - 400 = -402 and becomes
    // 0.
    long mag = (intDigits > 0 ? intDigits - 1 : -(leadZeros + 1)) + exponent;
    if (mag > 0) return false;  // overflow
    v = 0;                      // underflow
  } else if (res.ec != std::errc()) {
    return false;
  }
  out = neg ? -v : v;
  return true;
}

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Formatter(format, args).Run();
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

// The value is never cut to fit digits, and zero or negative digits add no padding: IntToHex(255,
// 1) gives "FF".
std::string IntToHex(uint64_t value, int digits) {
  std::string s = HexDigits(value);
  if (digits > kMaxWidth) digits = kMaxWidth;
  if (digits > static_cast<int>(s.size())) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
  return s;
}

// Uses 15 significant digits in the General form with the shortest exponent, so 1E20 prints as
// 1E20.
std::string FloatToStr(double value) { return FloatToStrF(value, TFloatFormat::General, 15, 0); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  // Non-finite values print as NAN, INF or -INF before any decimal work.
  if (!std::isfinite(value)) return NonFiniteText(value);
  return FormatDecimal(FromDouble(value), format, precision, digits);
}

int32_t StrToInt(std::string_view text) {
  int64_t v = 0;
  if (!ParseInt(text, 32, v)) IntError(text);
  // The 32-bit parse already guarantees the range, so the cast is exact.
  return static_cast<int32_t>(v);
}

int64_t StrToInt64(std::string_view text) {
  int64_t v = 0;
  if (!ParseInt(text, 64, v)) IntError(text);
  return v;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
  int64_t v = 0;
  if (!ParseInt(text, 32, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToIntDef(std::string_view text, int32_t def) {
  int32_t v = def;
  // TryStrToInt writes only on success, so def comes back for any text that does not parse.
  return TryStrToInt(text, v) ? v : def;
}

double StrToFloat(std::string_view text) {
  double v = 0;
  if (!ParseFloat(text, v)) FloatError(text);
  return v;
}

bool TryStrToFloat(std::string_view text, double& value) { return ParseFloat(text, value); }

double StrToFloatDef(std::string_view text, double def) {
  double v = def;
  // ParseFloat writes only on success, so def comes back for any text that does not parse.
  return ParseFloat(text, v) ? v : def;
}

}  // namespace rtl
