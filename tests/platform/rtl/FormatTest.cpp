/*
 * Tests the text formatting and number conversion routines. It covers Format's directives with
 * their index, star, width, precision and conversion letters, its single error message, the
 * FloatToStr and FloatToStrF layouts, and the integer and float parsers in their throwing, Try and
 * Def forms. Most Format tests pass tables through CheckTable, which unpacks each argument vector
 * with FormatV. The float tests pin the rounding rule on fixed ties, then compare random doubles
 * from fixed seeds against std::to_chars and against the parser's read-back.
 */
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"

namespace {

using rtl::Format;
using rtl::FormatArg;
using rtl::TFloatFormat;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One table row: the arguments are listed in the order the directives consume them, and expected
// is the exact output, byte for byte.
struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

// Format takes an initializer_list; the tables hold vectors, so unpack up to
// four arguments.
std::string FormatV(const char* f, const std::vector<FormatArg>& a) {
  // A row with more than four arguments falls out of the switch, is reported, and returns an empty
  // string, which then also fails that row's comparison.
  switch (a.size()) {
    case 0: return Format(f);
    case 1: return Format(f, {a[0]});
    case 2: return Format(f, {a[0], a[1]});
    case 3: return Format(f, {a[0], a[1], a[2]});
    case 4: return Format(f, {a[0], a[1], a[2], a[3]});
  }
  ADD_FAILURE() << "too many arguments";
  return {};
}

// Catching EConvertError turns an unexpected throw into a failure for that row only, so the
// remaining rows still run.
void CheckTable(const std::vector<FormatCase>& table) {
  for (const auto& c : table) {
    try {
      EXPECT_EQ(FormatV(c.format, c.args), c.expected) << "format " << c.format;
    } catch (const rtl::EConvertError& e) {
      ADD_FAILURE() << "format " << c.format << " threw " << e.what();
    }
  }
}

// Text outside directives, double-byte characters included, is copied unchanged; %% writes one
// percent sign and takes no argument, so in "a%%b%d" the 1 still goes to %d.
TEST(Format, PlainTextAndPercent) {
  CheckTable({
      {"", {}, ""},
      {"abc", {}, "abc"},
      {"%%", {}, "%"},
      {"100%%", {}, "100%"},
      {"a%%b%d", {1}, "a%b1"},
      {"表%s表", {"x"}, "表x表"},
  });
}

// Precision is a minimum digit count placed after the sign (%.3d of -5 is -005), and width then
// pads the whole. %u and %x read an int as 32 bits but a long long as 64: %u of -1 is 4294967295,
// while %u of -5000000000LL is 2^64 minus 5e9.
TEST(Format, Integers) {
  CheckTable({
      {"%d", {42}, "42"},
      {"%d", {-42}, "-42"},
      {"%D", {7}, "7"},
      {"%5d", {42}, "   42"},
      {"%-5d|", {42}, "42   |"},
      {"%-d", {5}, "5"},
      {"%1d", {123}, "123"},
      {"%.3d", {-5}, "-005"},
      {"%.3d", {5}, "005"},
      {"%.3d", {1234}, "1234"},
      {"%6.3d", {-5}, "  -005"},
      {"%-6.3d|", {-5}, "-005  |"},
      {"%.0d", {0}, "0"},
      // No "0" flag: a leading zero is part of the width.
      {"%05d", {42}, "   42"},
      {"%d", {std::numeric_limits<long long>::min()}, "-9223372036854775808"},
      {"%d", {std::numeric_limits<unsigned long long>::max()}, "18446744073709551615"},
      {"%d", {3000000000u}, "3000000000"},
      {"%d", {-7L}, "-7"},
      {"%u", {42}, "42"},
      {"%u", {-1}, "4294967295"},
      {"%u", {-5000000000LL}, "18446744068709551616"},
      {"%.4u", {7u}, "0007"},
      {"%x", {255}, "FF"},
      {"%X", {0xabc}, "ABC"},
      {"%4x", {10}, "   A"},
      {"%x", {0}, "0"},
      {"$%8.8x", {255}, "$000000FF"},
      {"$%8.8x", {-1}, "$FFFFFFFF"},
      {"$%8.8x", {0x00C0C0C0}, "$00C0C0C0"},
      {"%x", {std::numeric_limits<int>::min()}, "80000000"},
      {"%x", {-4294967296LL}, "FFFFFFFF00000000"},
      {"%x", {std::numeric_limits<unsigned long long>::max()}, "FFFFFFFFFFFFFFFF"},
  });
}

// Width and precision count bytes: %3s of one double-byte character adds a single space. A null
// const char* prints as empty.
TEST(Format, Texts) {
  std::string s = "str";
  std::string_view sv = "view";
  CheckTable({
      {"%s", {"abc"}, "abc"},
      {"%s", {s}, "str"},
      {"%s", {sv}, "view"},
      {"%s", {""}, ""},
      {"%5s", {"ab"}, "   ab"},
      {"%-5s|", {"ab"}, "ab   |"},
      {"%1s", {"abc"}, "abc"},
      {"%.2s", {"abcdef"}, "ab"},
      {"%.10s", {"abc"}, "abc"},
      {"%.0s", {"abc"}, ""},
      {"%3s", {"表"}, " 表"},
      {"%.2s", {"表示"}, "表"},
      // Precision is in bytes and never splits a double-byte character.
      {"%.3s", {"表示"}, "表"},
      {"%.1s", {"表"}, ""},
      {"%.4s", {"a表示"}, "a表"},
      {"%5.3s|", {"a表示"}, "  a表|"},
      {"%-7s|", {"規格値"}, "規格値 |"},
      {"%s|", {static_cast<const char*>(nullptr)}, "|"},
  });
  // The temporary std::string lives until the end of this full expression, by which point Format
  // has returned its result.
  EXPECT_EQ(Format("%s-%s", {std::string("tem") + "porary", "x"}), "temporary-x");
}

// N: moves the cursor to N and must precede flags, as %0:-4d shows. Each * takes the next argument
// before the value, so %*.*f reads 8, then 2, then 123.456; an unsigned count is accepted too.
TEST(Format, IndexAndStar) {
  CheckTable({
      // An index moves the argument cursor; the next plain directive takes the one after it.
      {"%d %d %0:d %d", {10, 20}, "10 20 10 20"},
      {"%2:s %1:s %0:s", {"1st", "2nd", "3rd"}, "3rd 2nd 1st"},
      {"%1:d %d", {1, 2, 3}, "2 3"},
      {"%0:-4d|", {7}, "7   |"},
      {"%1:5s|", {"a", "b"}, "    b|"},
      {"%*d", {5, 42}, "   42"},
      {"%-*d|", {5, 42}, "42   |"},
      {"%*.*f", {8, 2, 123.456}, "  123.46"},
      {"%.*s", {2, "abcdef"}, "ab"},
      {"%.*d", {3u, 7}, "007"},
      {"%*s|%s", {3, "a", "b"}, "  a|b"},
  });
}

// %f defaults to two decimals and rounds half away from zero: 2.5 gives 3 and -2.5 gives -3. A
// carry can add a digit, so 9.96 at one decimal becomes 10.0.
TEST(Format, Fixed) {
  CheckTable({
      {"%f", {1.0}, "1.00"},
      {"%F", {1.0}, "1.00"},
      {"%f", {-1.5}, "-1.50"},
      {"%f", {123456.789}, "123456.79"},
      {"%8.3f", {3.14159}, "   3.142"},
      {"%-8.1f|", {2.25}, "2.3     |"},
      {"%.0f", {0.5}, "1"},
      {"%.0f", {1.5}, "2"},
      {"%.0f", {2.5}, "3"},
      {"%.0f", {-2.5}, "-3"},
      {"%.0f", {0.49}, "0"},
      {"%.1f", {0.05}, "0.1"},
      {"%.1f", {9.96}, "10.0"},
      {"%.2f", {999.999}, "1000.00"},
      {"%.10f", {0.1}, "0.1000000000"},
      {"%.3f", {1e-10}, "0.000"},
      {"%f", {1e17}, "100000000000000000.00"},
      // Negative zero and negatives that round to zero print without a sign.
      {"%.2f", {-0.0}, "0.00"},
      {"%.2f", {-0.001}, "0.00"},
      {"%.0f", {-0.4}, "0"},
      // Integer arguments are exact.
      {"%f", {5}, "5.00"},
      {"%.1f", {-3LL}, "-3.0"},
      {"%.0f", {123456789012345678LL}, "123456789012345678"},
  });
}

// The rounding rule, documented: a real is taken at its exact binary value,
// written out in decimal, rounded half away from zero to 18 significant
// digits (Format's f and n, like a run-time with 18-digit reals), then half
// away from zero to the decimals. 0.125 is exact, so it rounds up; 2.675 and
// 1.005 are a little below in binary, so they round down.
// FloatToStrF rounds to its own precision first: at 15 digits 2.675 is
// 2.67500000000000 and rounds up.
TEST(Format, RoundingRule) {
  // The %.17e row is an exact tie: 1350608663292032.25 has exactly 18 digits, and cutting it to 17
  // leaves ...322 followed by 5. That tie rounds up to ...23, where half to even would keep ...22.
  CheckTable({
      {"%.2f", {0.125}, "0.13"},
      {"%.2f", {-0.125}, "-0.13"},
      {"%.2f", {0.375}, "0.38"},
      {"%.2f", {2.675}, "2.67"},
      {"%.2f", {1.005}, "1.00"},
      {"%.1f", {0.25}, "0.3"},
      {"%.2f", {-0.005}, "-0.01"},
      {"%.17e", {1350608663292032.25}, "1.3506086632920323E+015"},
      {"%.17f", {0.1}, "0.10000000000000001"},
      {"%.2n", {2.675}, "2.67"},
  });
  // Precision 15 first turns 2.675 and 1.005 into exact ties that then round up; precision 18
  // keeps enough digits to show both are just below the tie.
  EXPECT_EQ(rtl::FloatToStrF(2.675, TFloatFormat::Fixed, 15, 2), "2.68");
  EXPECT_EQ(rtl::FloatToStrF(2.675, TFloatFormat::Fixed, 18, 2), "2.67");
  EXPECT_EQ(rtl::FloatToStrF(1.005, TFloatFormat::Fixed, 15, 2), "1.01");
  EXPECT_EQ(rtl::FloatToStrF(0.125, TFloatFormat::Fixed, 15, 2), "0.13");
}

// The boundary below this: 1e17 has 18 integer digits and still printed in fixed form in the Fixed
// table.
TEST(Format, FixedLimits) {
  CheckTable({
      // More integer digits than 18: scientific, as FloatToStrF documents for ffFixed.
      {"%f", {1e20}, "1E20"},
      {"%n", {-1e20}, "-1E20"},
      // Decimals are clamped to 18.
      {"%.30f", {1.0}, "1.000000000000000000"},
  });
}

// Commas are inserted after rounding, so 999.999 becomes 1,000.00. Width counts the separators:
// "12,345.0" is 8 characters, so %12.1n adds 4 spaces.
TEST(Format, Number) {
  CheckTable({
      {"%n", {1234567.891}, "1,234,567.89"},
      {"%n", {-1234.5}, "-1,234.50"},
      {"%n", {0.5}, "0.50"},
      {"%n", {100}, "100.00"},
      {"%n", {1000}, "1,000.00"},
      {"%n", {999.999}, "1,000.00"},
      {"%.0n", {999.5}, "1,000"},
      {"%.1n", {123.45}, "123.5"},
      {"%n", {-1234567LL}, "-1,234,567.00"},
      {"%.0n", {123456789012345678LL}, "123,456,789,012,345,678"},
      {"%12.1n|", {12345.0}, "    12,345.0|"},
  });
}

// Precision here counts significant digits, trailing zeros kept, with a default of 15. The
// exponent is always signed and at least three digits. With one digit, 9.96 rounds to 10 and is
// written 1E+001, with no decimal point.
TEST(Format, Exponent) {
  CheckTable({
      {"%e", {1.0}, "1.00000000000000E+000"},
      {"%E", {1.0}, "1.00000000000000E+000"},
      {"%.3e", {1234.5}, "1.23E+003"},
      {"%.4e", {1234.5}, "1.235E+003"},
      {"%e", {0.0}, "0.00000000000000E+000"},
      {"%.2e", {-0.000123}, "-1.2E-004"},
      {"%.1e", {9.96}, "1E+001"},
      {"%.4e", {1e300}, "1.000E+300"},
      {"%.3e", {1e-310}, "1.00E-310"},
      {"%e", {5}, "5.00000000000000E+000"},
      {"%10.2e", {1.5}, "  1.5E+000"},
      {"%.18e", {0.1}, "1.00000000000000006E-001"},
      // Precision is clamped to 1..18.
      {"%.0e", {1.5}, "2E+000"},
      {"%.30e", {0.1}, "1.00000000000000006E-001"},
  });
}

// %g is FloatToStrF(General, precision, 0): the exponent is written with no
// padding and no plus sign, as FloatToStr writes it (the documentation gives
// Format's g no minimum exponent length).
TEST(Format, General) {
  // The fixed form is used while the integer part fits in the precision and the value is at least
  // 1e-5, otherwise the exponent form. With 15 digits, 0.1 + 0.2 rounds to 0.3, and 1e15 needs 16
  // digits, so it becomes 1E15.
  CheckTable({
      {"%g", {1.0}, "1"},
      {"%G", {1.0}, "1"},
      {"%g", {0.1}, "0.1"},
      {"%g", {0.3}, "0.3"},
      {"%g", {0.1 + 0.2}, "0.3"},
      {"%g", {1.0 / 3}, "0.333333333333333"},
      {"%g", {2.0 / 3}, "0.666666666666667"},
      {"%g", {-2.5}, "-2.5"},
      {"%g", {100}, "100"},
      {"%g", {0.0}, "0"},
      {"%g", {-0.0}, "0"},
      {"%g", {1e20}, "1E20"},
      {"%g", {1.5e-6}, "1.5E-6"},
      {"%g", {1e-5}, "0.00001"},
      {"%g", {1e15}, "1E15"},
      {"%g", {999999999999999.0}, "999999999999999"},
      {"%g", {123456789012345678.0}, "1.23456789012346E17"},
      {"%.3g", {1234.5}, "1.23E3"},
      {"%.4g", {1234.5}, "1235"},
      {"%.2g", {0.000123}, "0.00012"},
      {"%8g|", {1.5}, "     1.5|"},
      {"%g", {123LL}, "123"},
  });
}

// Non-finite values ignore precision but keep width and the - flag.
TEST(Format, NonFinite) {
  CheckTable({
      {"%f", {kNaN}, "NAN"},
      {"%5.1f", {kInf}, "  INF"},
      {"%e", {-kInf}, "-INF"},
      {"%g", {kNaN}, "NAN"},
      {"%n", {kInf}, "INF"},
      {"%-5g|", {-kInf}, "-INF |"},
  });
}

// 4096 is the largest width or precision accepted, whether literal or via *; %4097d is rejected
// below.
TEST(Format, WidthUpToLimit) {
  EXPECT_EQ(Format("%4096d", {1}).size(), 4096u);
  EXPECT_EQ(Format("%*s", {4096, "x"}).size(), 4096u);
  EXPECT_EQ(Format("%.4096d", {1}).size(), 4096u);
}

// Any rejection must throw EConvertError whose message quotes the format string; returning any
// text at all is a failure.
void ExpectFormatError(const char* f, const std::vector<FormatArg>& a) {
  try {
    std::string r = FormatV(f, a);
    ADD_FAILURE() << "format " << f << " gave '" << r << "' instead of an error";
  } catch (const rtl::EConvertError& e) {
    EXPECT_EQ(e.Message, std::string("Format '") + f + "' invalid or incompatible with argument");
  }
}

// Flags must precede the width, so %5-d fails although %-5d works. A * value must be an integer
// from 0 to 4096, and literal numbers too large to parse throw rather than wrap.
TEST(Format, MalformedOrUnfittingThrows) {
  struct Bad {
    const char* format;
    std::vector<FormatArg> args;
  };
  const std::vector<Bad> table = {
      // Malformed directives.
      {"%", {}},
      {"abc%", {1}},
      {"%5", {1}},
      {"%-", {1}},
      {"%q", {1}},
      {"%5-d", {1}},
      {"%.-1d", {1}},
      {"%c", {1}},
      {"%p", {1}},
      {"%1:", {1, 2}},
      // Missing arguments.
      {"%d", {}},
      {"%d %d", {1}},
      {"%3:d", {1}},
      {"%*d", {5}},
      // Arguments of the wrong kind.
      {"%d", {1.5}},
      {"%u", {"a"}},
      {"%x", {2.0}},
      {"%s", {1}},
      {"%s", {1.0}},
      {"%f", {"x"}},
      {"%e", {"x"}},
      {"%g", {"x"}},
      {"%n", {"x"}},
      {"%*d", {"a", 1}},
      {"%*d", {1.0, 1}},
      // Absurd widths and precisions.
      {"%*d", {-1, 1}},
      {"%*d", {5000, 1}},
      {"%*d", {std::numeric_limits<unsigned long long>::max(), 1}},
      {"%.*f", {-2, 1.0}},
      {"%.*f", {std::numeric_limits<long long>::max(), 1.0}},
      {"%4097d", {1}},
      {"%.5000f", {1.0}},
      {"%99999999999999999999d", {1}},
      {"%99999999999:d", {1}},
  };
  for (const auto& b : table) ExpectFormatError(b.format, b.args);
}

// FloatToStr keeps up to 15 significant digits and drops trailing zeros. It switches to exponent
// form from 1e15 up and below 1e-5, with no plus sign and no padding; DBL_MAX and the smallest
// subnormal show 15-digit rounding.
TEST(FloatToStr, KnownResults) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case table[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {12345.678, "12345.678"},
      {1e20, "1E20"},
      {1.5e20, "1.5E20"},
      {1e-6, "1E-6"},
      {1e-5, "0.00001"},
      {9.99999e-6, "9.99999E-6"},
      {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1e100, "1E100"},
      {-1e-100, "-1E-100"},
      {3.14159265358979323846, "3.14159265358979"},
      {0.1 + 0.2, "0.3"},
      {100.0 / 3, "33.3333333333333"},
      {DBL_MAX, "1.79769313486232E308"},
      {5e-324, "4.94065645841247E-324"},
      {kNaN, "NAN"},
      {kInf, "INF"},
      {-kInf, "-INF"},
  };
  for (const auto& c : table) EXPECT_EQ(rtl::FloatToStr(c.value), c.expected) << c.expected;
}

// For Exponent, Digits pads the signed exponent, so 1234.5 gives +03, +3 or +0003; for Fixed and
// Number it is the count of decimals.
TEST(FloatToStrF, KnownResults) {
  struct Case {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char* expected;
  };
  const Case table[] = {
      {1234.5678, TFloatFormat::Number, 15, 2, "1,234.57"},
      {1234.5678, TFloatFormat::Fixed, 15, 2, "1234.57"},
      {1234.5678, TFloatFormat::Fixed, 15, 0, "1235"},
      {1e20, TFloatFormat::Fixed, 15, 2, "1E20"},
      {1e15, TFloatFormat::Fixed, 15, 2, "1E15"},
      {999999999999999.0, TFloatFormat::Fixed, 15, 1, "999999999999999.0"},
      {1234.5, TFloatFormat::Exponent, 4, 2, "1.235E+03"},
      {1234.5, TFloatFormat::Exponent, 4, 0, "1.235E+3"},
      {-1234.5, TFloatFormat::Exponent, 4, 4, "-1.235E+0003"},
      {0.0, TFloatFormat::Exponent, 3, 2, "0.00E+00"},
      {5.0, TFloatFormat::Exponent, 1, 3, "5E+000"},
      {1e20, TFloatFormat::General, 15, 0, "1E20"},
      // General: Digits is the minimum exponent length.
      {1e20, TFloatFormat::General, 15, 3, "1E020"},
      {1.5e-6, TFloatFormat::General, 15, 2, "1.5E-06"},
      {0.5, TFloatFormat::General, 1, 0, "0.5"},
      {12.5, TFloatFormat::General, 2, 0, "13"},
      {125.0, TFloatFormat::General, 2, 0, "1.3E2"},
      {0.1, TFloatFormat::General, 18, 0, "0.100000000000000006"},
      // Precision is clamped to 1..18, decimals to 0..18, exponent digits to 0..4.
      {123.0, TFloatFormat::General, 0, 0, "1E2"},
      {0.1, TFloatFormat::General, 25, 0, "0.100000000000000006"},
      {2.5, TFloatFormat::Fixed, 15, -1, "3"},
      {1.0, TFloatFormat::Fixed, 15, 40, "1.000000000000000000"},
      {1.0, TFloatFormat::Exponent, 2, 9, "1.0E+0000"},
      {-0.004, TFloatFormat::Fixed, 15, 2, "0.00"},
      {kNaN, TFloatFormat::Fixed, 15, 2, "NAN"},
      {-kInf, TFloatFormat::Number, 15, 2, "-INF"},
  };
  for (const auto& c : table)
    EXPECT_EQ(rtl::FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.expected;
}

TEST(Format, FloatFormatsMatchFloatToStrF) {
  const double values[] = {0.0, 1.0, -2.5, 0.125, 2.675, 1234567.891, 1e-7, 6.02214076e23, -1e-300};
  for (double v : values) {
    EXPECT_EQ(Format("%e", {v}), rtl::FloatToStrF(v, TFloatFormat::Exponent, 15, 3));
    EXPECT_EQ(Format("%.7g", {v}), rtl::FloatToStrF(v, TFloatFormat::General, 7, 0));
    EXPECT_EQ(Format("%.3f", {v}), rtl::FloatToStrF(v, TFloatFormat::Fixed, 18, 3));
    EXPECT_EQ(Format("%n", {v}), rtl::FloatToStrF(v, TFloatFormat::Number, 18, 2));
  }
}

// Random doubles (fixed seed) against std::to_chars, which rounds the exact
// value correctly, half to even: apart from exact ties (skipped here, tested
// in the tables) rounding half away from zero must give the same digits.
bool IsExactTie(double v, int precision) {
  // 800 decimals in scientific form are enough to print any finite double exactly. For 0.125 at
  // precision 2 the digits are 125000..., so digits[2] is 5 and only zeros follow: a tie.
  char buf[1024];
  auto r = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific, 800);
  std::string s(buf, r.ptr);
  std::string digits;
  for (char c : s.substr(0, s.find('e')))
    if (c != '.') digits += c;
  return digits[precision] == '5' && digits.find_first_not_of('0', precision + 1) == std::string::npos;
}

// Converts to the Exponent layout with 3 exponent digits. p significant digits means p-1 after the
// point, and to_chars' two-digit exponent is padded, so 1.23e+03 becomes 1.23E+003.
std::string ToCharsExponent(double v, int precision) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, precision - 1);
  std::string s(buf, r.ptr);
  size_t e = s.find('e');
  std::string exp = s.substr(e + 2);
  while (exp.size() < 3) exp.insert(exp.begin(), '0');
  return s.substr(0, e) + "E" + s[e + 1] + exp;
}

TEST(FloatToStrF, ExponentDigitsMatchCorrectRounding) {
  // Random bit patterns can be any double, subnormals included; a mismatch with to_chars is
  // allowed only on an exact tie, where half away from zero and half to even differ.
  std::mt19937_64 rng(20240611);
  int checked = 0;
  for (int n = 0; n < 20000; ++n) {
    uint64_t bits = rng();
    double v;
    static_assert(sizeof(v) == sizeof(bits));
    std::memcpy(&v, &bits, sizeof(v));
    if (!std::isfinite(v) || v == 0) continue;
    for (int p : {1, 5, 15, 17}) {
      std::string ours = rtl::FloatToStrF(v, TFloatFormat::Exponent, p, 3);
      if (ours != ToCharsExponent(v, p)) {
        ASSERT_TRUE(IsExactTie(v, p)) << ours << " " << p;
      }
    }
    ++checked;
  }
  // About 1 in 2048 patterns has an all-ones exponent and is skipped, so nearly all 20000 must be
  // checked.
  EXPECT_GT(checked, 19000);
}

// Seventeen significant digits always read back to the same double.
TEST(FloatToStrF, SeventeenDigitsRoundTrip) {
  // 17 significant digits identify any double, so General and Exponent output at precision 17 must
  // parse back to an equal value.
  std::mt19937_64 rng(7);
  for (int n = 0; n < 20000; ++n) {
    uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof(v));
    if (!std::isfinite(v)) continue;
    std::string g = rtl::FloatToStrF(v, TFloatFormat::General, 17, 0);
    std::string e = rtl::FloatToStrF(v, TFloatFormat::Exponent, 17, 0);
    ASSERT_EQ(rtl::StrToFloat(g), v) << g;
    ASSERT_EQ(rtl::StrToFloat(e), v) << e;
  }
}

TEST(IntToStr, KnownResults) {
  EXPECT_EQ(rtl::IntToStr(0), "0");
  EXPECT_EQ(rtl::IntToStr(-1), "-1");
  EXPECT_EQ(rtl::IntToStr(2147483647), "2147483647");
  EXPECT_EQ(rtl::IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(rtl::IntToStr(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

// Digits is a minimum, never a cut: ABCDEF keeps all six digits. Zero or negative means no
// padding, and any request is capped at 4096 characters.
TEST(IntToHex, KnownResults) {
  EXPECT_EQ(rtl::IntToHex(255, 2), "FF");
  EXPECT_EQ(rtl::IntToHex(255, 4), "00FF");
  EXPECT_EQ(rtl::IntToHex(0, 0), "0");
  EXPECT_EQ(rtl::IntToHex(0, 8), "00000000");
  EXPECT_EQ(rtl::IntToHex(0xABCDEF, 1), "ABCDEF");
  EXPECT_EQ(rtl::IntToHex(0xabcdefu, -3), "ABCDEF");
  EXPECT_EQ(rtl::IntToHex(std::numeric_limits<uint64_t>::max(), 0), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(rtl::IntToHex(1, 100000).size(), 4096u);
}

// Hex wraps as a 32-bit pattern: $80000000 is the int32 minimum and $FFFFFFFF is -1. Leading zeros
// beyond eight digits are allowed, and the sign goes before the $.
TEST(StrToInt, KnownResults) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case table[] = {
      {"0", 0},
      {"123", 123},
      {"-123", -123},
      {"+5", 5},
      {"-0", 0},
      {"007", 7},
      {"  42", 42},
      {"\t7", 7},
      {" -8", -8},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"$FF", 255},
      {"$ff", 255},
      {"0x1A", 26},
      {"0X1a", 26},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", std::numeric_limits<int32_t>::min()},
      {"$FFFFFFFF", -1},
      {"$00000000FF", 255},
      {"-$10", -16},
      {" $10", 16},
  };
  for (const auto& c : table) {
    EXPECT_EQ(rtl::StrToInt(c.text), c.value) << c.text;
    // Starting at 99 shows that a successful Try wrote its result.
    int32_t v = 99;
    EXPECT_TRUE(rtl::TryStrToInt(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(rtl::StrToIntDef(c.text, 99), c.value) << c.text;
  }
}

// Trailing spaces, a full-width digit and decimals outside int32 are rejected. On failure, Try
// leaves v at 99, Def returns the default, and StrToInt throws with the text quoted.
TEST(StrToInt, RejectsMalformedAndOverflow) {
  const char* table[] = {
      "",     " ",    "+",    "-",        "12 ",         "12a",          "a12",     "1.5",
      "1e3",  "$",    "0x",   "x10",      "$G",          "1,000",        "0x-5",    "- 5",
      "--5",  "+-5",  "$ 1",  "１",        "2147483648",  "-2147483649",  "$100000000",
      "99999999999999999999", "0x1FFFFFFFF",
  };
  for (const char* t : table) {
    int32_t v = 99;
    EXPECT_FALSE(rtl::TryStrToInt(t, v)) << t;
    EXPECT_EQ(v, 99) << t;
    EXPECT_EQ(rtl::StrToIntDef(t, -7), -7) << t;
    try {
      rtl::StrToInt(t);
      ADD_FAILURE() << "no error for '" << t << "'";
    } catch (const rtl::EConvertError& e) {
      EXPECT_EQ(e.Message, std::string("'") + t + "' is not a valid integer value");
    }
  }
}

// At 64 bits, $FFFFFFFF stays positive; only a full 64-bit pattern wraps to -1.
TEST(StrToInt64, KnownResults) {
  EXPECT_EQ(rtl::StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rtl::StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(rtl::StrToInt64("4294967296"), 4294967296LL);
  EXPECT_EQ(rtl::StrToInt64("$FFFFFFFF"), 4294967295LL);
  EXPECT_EQ(rtl::StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(rtl::StrToInt64("0x7FFFFFFFFFFFFFFF"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rtl::StrToInt64("  -12"), -12);
  for (const char* t : {"9223372036854775808", "-9223372036854775809", "$10000000000000000", "", "1 "}) {
    EXPECT_THROW(rtl::StrToInt64(t), rtl::EConvertError) << t;
  }
}

// Whitespace may surround the number, a bare point at either end is read, and underflow gives a
// zero that keeps its sign.
TEST(StrToFloat, KnownResults) {
  struct Case {
    const char* text;
    double value;
  };
  const Case table[] = {
      {"0", 0.0},
      {"1.5", 1.5},
      {"-1.5", -1.5},
      {"+2", 2.0},
      {" 3.25 ", 3.25},
      {"\t3.25\t", 3.25},
      {"1.", 1.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"1e3", 1000.0},
      {"1E-3", 0.001},
      {"1.5e+2", 150.0},
      {"1.e2", 100.0},
      {"  -1.25E2  ", -125.0},
      {"0.1", 0.1},
      {"2.675", 2.675},
      {"000123.4500", 123.45},
      {"123456789012345678", 123456789012345678.0},
      {"1.7976931348623157e308", DBL_MAX},
      {"4.9406564584124654e-324", 5e-324},
      {"1e-400", 0.0},
      {"0.0000e99999", 0.0},
  };
  for (const auto& c : table) {
    EXPECT_EQ(rtl::StrToFloat(c.text), c.value) << c.text;
    double v = 99;
    EXPECT_TRUE(rtl::TryStrToFloat(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(rtl::StrToFloatDef(c.text, 99), c.value) << c.text;
  }
  EXPECT_TRUE(std::signbit(rtl::StrToFloat("-0")));
  EXPECT_TRUE(std::signbit(rtl::StrToFloat("-1e-400")));
}

TEST(StrToFloat, RejectsMalformedAndOverflow) {
  // Overflow is rejected rather than read as infinity, and the inf and nan spellings are refused,
  // as are hex, grouping commas and underscores.
  const char* table[] = {
      "",    " ",   "1,5",  "0x10", "inf", "-inf", "nan", "INF",   "NAN",   "1e",   "1e+",    ".",
      "-",   "+.",  "1.2.3", "1e5.5", "1 2", "--1", "+-1", "e5",   "$10",   "1e999", "-1e999", "１．５",
      "1.5x", "1.5 x", "1d5", "0b1", "1_000",
  };
  for (const char* t : table) {
    double v = 99;
    EXPECT_FALSE(rtl::TryStrToFloat(t, v)) << t;
    EXPECT_EQ(v, 99) << t;
    EXPECT_EQ(rtl::StrToFloatDef(t, -7), -7) << t;
    try {
      rtl::StrToFloat(t);
      ADD_FAILURE() << "no error for '" << t << "'";
    } catch (const rtl::EConvertError& e) {
      EXPECT_EQ(e.Message, std::string("'") + t + "' is not a valid floating point value");
    }
  }
}

// What "%g" writes, StrToFloat reads back (settings files store reals so).
TEST(StrToFloat, ReadsWhatFormatWrites) {
  // The tolerance is relative because %g and %e keep only 15 digits; for 0.0 it is zero, so zero
  // must come back exactly.
  const double values[] = {0.0, 1.0, -2.5, 0.1, 1e20, 1.5e-6, 123456.789, -1e-100, 6.02214076e23};
  for (double v : values) {
    std::string g = Format("%g", {v});
    EXPECT_NEAR(rtl::StrToFloat(g), v, std::fabs(v) * 1e-14) << g;
    std::string e = Format("%e", {v});
    EXPECT_NEAR(rtl::StrToFloat(e), v, std::fabs(v) * 1e-14) << e;
  }
}

}  // namespace
