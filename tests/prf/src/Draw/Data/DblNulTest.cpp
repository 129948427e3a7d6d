/*
 * Checks TDblNul, a double with a presence flag: absent, it reads 0 and formats to nothing;
 * FormatValue takes printf-like formats, where F groups thousands, and refuses malformed ones;
 * ParseRounded takes the first number of a text rounded to the pattern's decimals.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/Data/DblNul.h"

namespace {

TDblNul Value(double x) {
  TDblNul value;
  value.SetValue(x);
  return value;
}

TEST(DblNul, AnAbsentNumberReadsZeroAndPrintsNothing) {
  TDblNul value;
  EXPECT_FALSE(value.HasValue());
  EXPECT_EQ(value.GetValue(), 0);
  EXPECT_EQ(value.FormatValue("%.1f"), "");
  value = Value(2.5);
  // Clearing the flag hides the value without losing it; setting it again brings back 2.5.
  value.SetHasValue(false);
  EXPECT_EQ(value.GetValue(), 0);
  value.SetHasValue(true);
  EXPECT_EQ(value.GetValue(), 2.5);
}

TEST(DblNul, FormatsInTheHostsDisplayFormat) {
  const std::pair<const char*, const char*> cases[] = {
      {"%.1F", "1,234.5"}, {"%.1f", "1234.5"}, {"%.0f", "1235"}, {"%.3F", "1,234.500"}, {"%8.2f", " 1234.50"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(Value(1234.5).FormatValue(format), text) << format;
  // A format from the data is never handed to printf: a malformed one is refused.
  for (const char* format : {"%.1q", "%s", "%d", "%"}) EXPECT_THROW(Value(1).FormatValue(format), rtl::EConvertError);
}

TEST(DblNul, ParsesTheFirstNumberOfTheText) {
  struct Case {
    const char* pattern;
    const char* text;
    bool present;
    double value;
  };
  // Rounding goes half away from zero (1.005 to 1.01, -1.005 to -1.01, 2.5 to 3); a %d pattern
  // leaves the number unrounded, blank or empty text leaves no value, and text without a number is
  // present with 0.
  const Case cases[] = {
      {"%.2f", "1.005", true, 1.01},         {"%.2f", "-1.005", true, -1.01}, {"%.0f", "2.5", true, 3},
      {"%d", "1.005", true, 1.005},          {"%.2f", " \t", false, 0},       {"%.2f", "", false, 0},
      {"%.2f", " x 12.345 mm", true, 12.35}, {"%.2f", "none", true, 0},
  };
  for (const Case& c : cases) {
    // Starting every case from 99 shows that each parse replaces the earlier value.
    TDblNul value = Value(99);
    value.ParseRounded(c.pattern, c.text);
    EXPECT_EQ(value.HasValue(), c.present) << c.text;
    EXPECT_DOUBLE_EQ(value.GetValue(), c.value) << c.pattern << " " << c.text;
  }
  TDblNul plain;
  plain.Parse(" 1.005");
  EXPECT_DOUBLE_EQ(plain.GetValue(), 1.005);
  plain.Parse("   ");
  EXPECT_FALSE(plain.HasValue());
}

}  // namespace
