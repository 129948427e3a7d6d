/*
 * Checks the host's text and number helpers, each on its own, against fixed tables of cases. The
 * helpers covered are half-away-from-zero rounding, reading a printf precision, which number
 * formats are accepted and how they print, angle text, dates and era years, the mode and
 * deviation, and round axis steps. One test compares rounding with integer arithmetic on every
 * thousandth from -20 to 20. Another reads the formats table of the samples' README, so that table
 * and the code must agree.
 */
#include "host/data/ValueText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "host/data/DateText.h"
#include "host/data/Statistics.h"

namespace {

// 2.675 and 1.005 are stored slightly below their decimal value in binary, yet they must round up,
// so rounding goes by the decimal digits; a digit count as large as 400 leaves 0.1 unchanged.
TEST(RoundTo, RoundsHalfAwayFromZeroOnDecimalDigits) {
  struct Case {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {1.005, 2, 1.01}, {0.5, 0, 1},   {-0.5, 0, -1},
      {12.3449, 2, 12.34}, {0.0035 * 1000, 0, 4}, {-43.5, 0, -44}, {1e-9, 3, 0}, {123456.785, 2, 123456.79}, {0.1, 400, 0.1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(host::RoundTo(c.value, c.decimals), c.expected) << c.value;
}

// Every value of three decimals rounded to two and to none, against
// whole-number arithmetic on its digits: halves and the rest alike.
TEST(RoundTo, AgreesWithTheDigitsOfEveryThousandth) {
  // The integer reference adds half of the dropped unit to the magnitude, truncates, then restores
  // the sign, which sends halves away from zero. For example, k = -2675 gives (2675 + 5) / 10 =
  // 268, so -2.68. ASSERT stops at the first disagreeing value instead of reporting thousands.
  for (long k = -20000; k <= 20000; ++k) {
    const double value = static_cast<double>(k) / 1000;
    const long sign = k < 0 ? -1 : 1, magnitude = k < 0 ? -k : k;
    ASSERT_EQ(host::RoundTo(value, 2), static_cast<double>(sign * ((magnitude + 5) / 10)) / 100) << value;
    ASSERT_EQ(host::RoundTo(value, 0), static_cast<double>(sign * ((magnitude + 500) / 1000))) << value;
  }
}

// Without a precision the result is 2, and a very long precision reads as 99.
TEST(DecimalsOf, ReadsThePrecision) {
  EXPECT_EQ(host::DecimalsOf("%.3f"), 3);
  EXPECT_EQ(host::DecimalsOf("%8.1F"), 1);
  EXPECT_EQ(host::DecimalsOf("%.0f"), 0);
  EXPECT_EQ(host::DecimalsOf("%f"), 2);
  EXPECT_EQ(host::DecimalsOf("%.99999999999f"), 99);
}

// The cases mark the edges: precision 16 passes and 19 fails, width 40 passes and 41 fails, two
// directives fail, and "%.3e" passes while "%.0e" fails.
TEST(IsNumberFormat, TakesOnlyTheFormsTheHostPrintsAsWritten) {
  struct Case {
    const char* format;
    bool accepted;
  } cases[] = {
      {"%.3f", true},     {"%.0f", true},       {"%8.1F", true},      {"%f", true},        {"%40.18f", true},
      {"%12F", true},     {"%.3f m", true},     {"%08.3f", true},     {"%-8.3f", true},    {"%.16f", true},
      {"%.3e", true},     {"%.3E", true},       {"%g", true},         {"%.1f %%", true},   {"%% %.1F", true},
      {"%.f", true},      {"x%.3f", true},      {"%.4fF", false},     {"%.3n", false},     {"%.19f", false},
      {"%41f", false},    {"%d", false},        {"%.3", false},       {"", false},         {"%.1F t", false},
      {"%.3f F", false},  {"%.0e", false},      {"%0:.3f", false},    {"%*.3f", false},    {"%.3f%.3f", false},
      {"%s", false},      {"%%", false},        {"12.5", false},      {"%.99999999f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(host::IsNumberFormat(c.format), c.accepted) << c.format;
}

// The formats table of samples/README.md: each format it shows printed
// prints so, each it shows refused is refused.
TEST(IsNumberFormat, AgreesWithTheReadmesTable) {
  // If either the "Number formats:" line or the table heading is missing, the stream fails and the
  // assertion below stops the test.
  std::ifstream readme(std::string(LQN_SAMPLES_DIR) + "/README.md");
  std::string line;
  while (std::getline(readme, line) && !line.starts_with("Number formats:")) {
  }
  while (std::getline(readme, line) && !line.starts_with("| Format |")) {
  }
  ASSERT_TRUE(readme) << "no formats table";
  std::getline(readme, line);  // the rule under the heading
  // Group 1 holds the format; a printed row puts the expected output in group 2, and a refused row
  // puts its reason in group 3.
  const std::regex row(R"re(\| "([^"]*)" \| (?:"([^"]*)"|(refused: .*)) \|)re");
  int rows = 0;
  for (std::smatch m; std::getline(readme, line) && line.starts_with("|"); ++rows) {
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    const std::string format = m[1];
    const bool printed = m[3].length() == 0;
    EXPECT_EQ(host::IsNumberFormat(format), printed) << format;
    if (printed) {
      EXPECT_EQ(host::FormatNumber(format, 12345.6789), m[2].str()) << format;
    }
  }
  // A table that is found but has no rows would otherwise pass silently.
  EXPECT_GT(rows, 0);
}

// Text around the directive, even ".5" or "%%", is not read; only the % directive's precision
// counts.
TEST(DecimalsOf, ReadsTheDirectivesPrecision) {
  EXPECT_EQ(host::DecimalsOf("x.5 %.3f m."), 3);
  EXPECT_EQ(host::DecimalsOf("%% .4 %8.1F"), 1);
  EXPECT_EQ(host::DecimalsOf("%.3e"), 3);
}

// An upper-case F adds thousands separators, a width pads on the left, and -0.4 rounded to no
// decimals prints as 0 with no minus sign.
TEST(FormatNumber, RoundsLikeTheHostAndKeepsTheFormat) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {"%.2f", 2.675, "2.68"}, {"%.0f", -0.4, "0"},       {"%.1F", 1234.5, "1,234.5"},
      {"%8.2f", 3.14159, "    3.14"}, {"%.3f", 12.0005, "12.001"}, {"%.0f", -43.5, "-44"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::FormatNumber(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// With type 1, 3725 = 3600 + 2 × 60 + 5 gives 1ﾟ02'05", and leading zero units are dropped, so -43
// stays -43". With type 5, 59.6 rounds to 60 and carries into 1'00".
TEST(AngleText, WritesDegreesMinutesSeconds) {
  struct Case {
    double value;
    int type;
    const char* expected;
  } cases[] = {
      {324000, 1, "90ﾟ00'00\""}, {3725, 1, "1ﾟ02'05\""}, {-43, 1, "-43\""}, {-1800, 1, "-30'00\""},
      {0, 1, "0\""},             {125, 2, "2ﾟ05'"},     {59.6, 5, "1'00\""},
  };
  for (const Case& c : cases) EXPECT_EQ(host::AngleText(c.value, c.type), c.expected) << c.value;
}

// The mask 7 takes all parts, 4 the year, 2 the month and 3 month and day. The third argument
// picks the era year (8 for 2026) or, with 1, the full year. The four strings go before the first
// part and after the year, month and day. A default Date gives empty text.
TEST(DateText, JoinsTheAskedParts) {
  host::Date d{2026, 5, 11};
  std::array<std::string, 4> slash{"", "/", "/", ""};
  std::array<std::string, 4> none{};
  std::array<std::string, 4> words{"(", "年", "月", "日)"};
  EXPECT_EQ(host::DateText(d, 7, 0, slash), "8/5/11");
  EXPECT_EQ(host::DateText(d, 7, 1, slash), "2026/5/11");
  EXPECT_EQ(host::DateText(d, 7, 0, words), "(8年5月11日)");
  EXPECT_EQ(host::DateText(d, 4, 0, none), "8");
  EXPECT_EQ(host::DateText(d, 2, 0, none), "5");
  EXPECT_EQ(host::DateText(d, 3, 0, words), "(5月11日)");
  EXPECT_EQ(host::DateText(d, 0, 0, slash), "");
  EXPECT_EQ(host::DateText(host::Date{}, 7, 0, slash), "");
}

TEST(EraYear, ChangesAtTheEraBoundaries) {
  EXPECT_EQ(host::EraYear({2019, 4, 30}), 31);
  EXPECT_EQ(host::EraYear({2019, 5, 1}), 1);
  EXPECT_EQ(host::EraYear({1989, 1, 7}), 64);
  EXPECT_EQ(host::EraYear({1989, 1, 8}), 1);
}

// For {2, 4, 4, 4, 5, 5, 7, 9} the mean is 5 and the squared deviations sum to 32; 32 / 8 = 4,
// whose root is 2.
TEST(Statistics, ModeAndDeviation) {
  EXPECT_EQ(host::Mode({3, 1, 3, 1, 2}), 1);  // ties: the smallest
  EXPECT_EQ(host::Mode({}), std::nullopt);
  EXPECT_EQ(host::StdDev({5}, true), std::nullopt);
  EXPECT_DOUBLE_EQ(*host::StdDev({5}, false), 0);
  EXPECT_DOUBLE_EQ(*host::StdDev({2, 4, 4, 4, 5, 5, 7, 9}, false), 2);
}

// 50 over 5 divisions is exactly 10. 47 / 5 = 9.4 goes up to 10, 51 / 5 = 10.2 up to 20, and 23 /
// 10 = 2.3 up to 2.5. A zero extent gives the third argument.
TEST(NiceStep, TakesTheNextRoundStep) {
  struct Case {
    double extent;
    int divisions;
    double expected;
  } cases[] = {
      {50, 5, 10}, {47, 5, 10}, {51, 5, 20}, {23, 10, 2.5}, {0.35, 4, 0.1}, {0, 5, 0.001}, {300, 0, 500},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(host::NiceStep(c.extent, c.divisions, 0.001), c.expected) << c.extent;
}

}  // namespace
