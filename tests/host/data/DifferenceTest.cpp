#include "host/data/Difference.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Exact differences of the values as written, then a half rounded away from
// zero; in binary 12.5995 - 12.6 falls just short of -0.0005 and 13.7995 -
// 13.8 just beyond it.
TEST(RoundedDifference, IsExactBeforeItIsRoundedHalfAwayFromZero) {
  struct Case {
    double minuend, subtrahend, factor;
    int decimals;
    double expected;
  } cases[] = {
      {12.5995, 12.6, 1000, 0, -1},    {13.7995, 13.8, 1000, 0, -1},  {12.6, 12.5995, 1000, 0, 1},
      {1.0005, 1, 1000, 0, 1},         {-12.5995, -12.6, 1000, 0, 1}, {12.5994, 12.6, 1000, 0, -1},
      {12.5996, 12.6, 1000, 0, 0},     {0.3, 0.1, 1, 1, 0.2},         {1.0045, 1, 100, 1, 0.5},
      {10.004, 10, 1000, 3, 4},        {2.5, 1, 0.1, 2, 0.15},        {1e-30, 0, 1, 2, 0},
      {125, 100, 0.02, 0, 1},          {1e300, 0, 1, 0, 1e300},       {4.35, 4, 1, 20, 0.35},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::RoundedDifference(c.minuend, c.subtrahend, c.factor, c.decimals), c.expected)
        << c.minuend << " - " << c.subtrahend << " x " << c.factor;
}

// Values of three decimals (as measurements are written), their differences
// in thousandths and in tenths, checked against whole-number arithmetic on
// the written digits: every half, near half and plain case rounds alike.
TEST(RoundedDifference, AgreesWithTheWrittenDigitsForEveryThousandth) {
  for (long design = 9000; design <= 13000; design += 997) {
    for (long delta = -700; delta <= 700; ++delta) {
      const long measured = design + delta;
      const double m = static_cast<double>(measured) / 1000, d = static_cast<double>(design) / 1000;
      ASSERT_EQ(host::RoundedDifference(m, d, 1000, 0), static_cast<double>(delta)) << m << " - " << d;
      // Tenths of a millimetre from hundredths of the unit: a half rounds away from zero.
      const long tenths = (std::labs(delta) + 5) / 10 * (delta < 0 ? -1 : 1);
      ASSERT_EQ(host::RoundedDifference(m, d, 100, 0), static_cast<double>(tenths)) << m << " - " << d;
    }
  }
}

}  // namespace
