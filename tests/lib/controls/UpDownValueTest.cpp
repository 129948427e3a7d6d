/*
 * Checks TUpDownValue. RangeCheck either moves the position to the bound that was passed or leaves
 * it where it was, depending on OverPosMode, and reports any out-of-range input to OnInpPosOver.
 * Other cases cover the caps on Max, Min, Decimal and OverPosMode, and how the step is raised to
 * one unit of the last decimal. They also cover text cut toward zero, bounds cut again when
 * decimals shrink, and parsing of typed text.
 */
#include "lib/controls/UpDownValue.h"

#include <gtest/gtest.h>

#include <vector>

// With mode 0 an input of 2000 moves the position to Max 1000, and -5 moves it to Min 1. With mode
// 1 the position stays at its start of 100. Either way the input is reported, but an input equal
// to a bound is not.
TEST(UpDownValue, RangeCheck) {
  struct Case {
    double min, max;
    int mode;
    double start, given;
    double expected;
    bool fired;
  };
  const Case cases[] = {
      {1, 1000, 0, 100, 2000, 1000, true},
      {1, 1000, 1, 100, 2000, 100, true},
      {1, 1000, 0, 100, -5, 1, true},
      {1, 1000, 1, 100, 0, 100, true},
      {1, 1000, 0, 100, 1000, 1000, false},
      // Reversed bounds: the larger is the upper one.
      {1000, 1, 0, 100, 2000, 1000, true},
      {1000, 1, 0, 100, 500, 500, false},
  };
  for (const Case& c : cases) {
    TUpDownValue v;
    v.SetMax(c.max);
    v.SetMin(c.min);
    v.SetOverPosMode(c.mode);
    v.RangeCheck(c.start);
    std::vector<double> fired;
    // The handler is attached only after the starting RangeCheck, so only the given input can be
    // recorded.
    v.OnInpPosOver = [&](double x) { fired.push_back(x); };
    v.RangeCheck(c.given);
    EXPECT_EQ(v.Position(), c.expected) << c.given;
    EXPECT_EQ(fired, c.fired ? std::vector<double>{c.given} : std::vector<double>{}) << c.given;
  }
}

TEST(UpDownValue, ComparesAtItsDecimals) {
  TUpDownValue v;
  v.SetDecimal(1);
  v.SetMin(0);
  v.SetMax(1);
  bool fired = false;
  v.OnInpPosOver = [&](double) { fired = true; };
  v.RangeCheck(1.001);  // closer than 10^-2 to Max: equal at one decimal
  EXPECT_FALSE(fired);
  v.RangeCheck(1.05);
  EXPECT_TRUE(fired);
}

TEST(UpDownValue, Limits) {
  TUpDownValue v;
  v.SetMax(250000);
  EXPECT_EQ(v.Max(), 100000);
  v.SetMin(-250000);
  EXPECT_EQ(v.Min(), -100000);
  v.SetDecimal(12);
  EXPECT_EQ(v.Decimal(), 9);
  v.SetDecimal(-1);
  EXPECT_EQ(v.Decimal(), 0);
  v.SetOverPosMode(1);
  // 2 is not taken as a mode, so the earlier 1 remains.
  v.SetOverPosMode(2);
  EXPECT_EQ(v.OverPosMode(), 1);
}

// A step under one unit of the last decimal is raised to it (0.001 at two decimals gives 0.01). A
// negative step is taken by its size, and a finer step above the unit stays as given (0.25). Min
// above Max makes the step negative, even though the bounds are set after it.
TEST(UpDownValue, Step) {
  struct Case {
    int decimal;
    double min, max, step, expected;
  };
  const Case cases[] = {
      {2, 0, 10, 0.001, 0.01},
      {0, 0, 10, 0.5, 1},
      {0, 0, 10, -3, 3},
      {0, 5, 1, 1, -1},
      {1, 0, 10, 0.25, 0.25},
  };
  for (const Case& c : cases) {
    TUpDownValue v;
    v.SetDecimal(c.decimal);
    v.SetStep(c.step);
    v.SetMin(c.min);
    v.SetMax(c.max);
    EXPECT_EQ(v.Step(), c.expected) << c.step;
  }
}

TEST(UpDownValue, FormatValueCutsTowardZero) {
  struct Case {
    int decimal;
    double x;
    const char* text;
  };
  const Case cases[] = {
      {0, 2.9, "2"}, {2, 1.239, "1.23"}, {2, -1.239, "-1.23"}, {1, 0.3, "0.3"}, {3, 5, "5.000"}, {0, 100000, "100000"},
  };
  for (const Case& c : cases) {
    TUpDownValue v;
    v.SetDecimal(c.decimal);
    EXPECT_EQ(v.FormatValue(c.x), c.text);
  }
}

TEST(UpDownValue, DecimalsReRoundTheBounds) {
  TUpDownValue v;
  v.SetDecimal(2);
  v.SetMax(9.876);
  EXPECT_DOUBLE_EQ(v.Max(), 9.876);
  v.SetDecimal(1);
  EXPECT_DOUBLE_EQ(v.Max(), 9.8);
  EXPECT_EQ(v.TextLimit(), 3);
}

TEST(UpDownValue, EqualBoundsLeaveNothingToChoose) {
  TUpDownValue v;
  v.SetMin(0);
  v.SetMax(0);
  EXPECT_FALSE(v.HasRange());
  v.SetMax(1);
  EXPECT_TRUE(v.HasRange());
}

// Blank text gives Min, and spaces and thousands separators are passed over.
TEST(UpDownValue, TextValue) {
  TUpDownValue v;
  v.SetMin(5);
  EXPECT_EQ(v.TextValue("  "), 5);
  EXPECT_EQ(v.TextValue("1,234.5"), 1234.5);
  EXPECT_EQ(v.TextValue(" 42 "), 42);
}
