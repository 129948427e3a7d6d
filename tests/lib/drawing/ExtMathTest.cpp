/*
 * Checks the numeric helpers of the drawing code: integer rounding with a small bias, removal of
 * binary noise, rounding and truncating to decimal places, comparison at a precision, the circle
 * through three points, and bounding-box growth.
 */
#include "lib/drawing/ExtMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// Halves go away from zero, and the cut-off sits a little below .5. A fraction of .4999996 rounds
// up while .4999995 does not, so 2.4999997 becomes 3 and -2.4999995 stays -2. Values outside the
// int32 range clamp to INT32_MAX or INT32_MIN.
TEST(ExtMath, RoundOffUsesBiasAwayFromZero) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {
      {2.4999997, 3}, {-2.4999995, -2}, {-0.5, -1},     {0.5, 1},
      {0.4999995, 0}, {0.4999996, 1},   {-0.4999996, -1}, {0, 0},
      {1e20, INT32_MAX}, {-1e20, INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundOff(c.in), c.out) << c.in;
}

// 0.1 + 0.2, stored as 0.30000000000000004, must come back exactly as 0.3, and 28.999999999999996
// as 29 with either sign.
TEST(ExtMath, RoundSignificantCleansBinaryNoise) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {0, 0},
      {0.1 + 0.2, 0.3},
      {28.999999999999996, 29},
      {-28.999999999999996, -29},
      {25000000000000.5, 25000000000000},  // tie at 0 places goes to even
      {25000000000001.5, 25000000000002},
      {1.5e-30, 0},  // below 23 places
      {1.23456789e-12, 1.23456789e-12},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundSignificant(c.in), c.out) << c.in;
}

// 1.005 is stored slightly below 1.005 yet must round to 1.01, and 0.29, stored slightly below
// 0.29, must not truncate to 0.28. Truncation drops digits toward zero, so -1.99 at one place
// gives -1.9.
TEST(ExtMath, RoundAndTruncToDigits) {
  struct Case {
    int n;
    double in, rounded, truncated;
  };
  const Case cases[] = {
      {2, 1.005, 1.01, 1.0},   {2, -1.005, -1.01, -1.0}, {0, -2.5, -3, -2},
      {0, 2.5, 3, 2},          {1, -1.99, -2.0, -1.9},   {2, 0.29, 0.29, 0.29},
      {1, 0.05, 0.1, 0.0},     {3, 2.0005, 2.001, 2.0},  {0, 7.9, 8, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToDigits(c.n, c.in), c.rounded) << c.n << " " << c.in;
    EXPECT_EQ(TruncToDigits(c.n, c.in), c.truncated) << c.n << " " << c.in;
  }
}

// Gives -1, 0 or 1 at n decimal places: at 2 places 1.0004 equals 1.0 but 1.002 is greater. At 10
// places a gap of 1e-12 counts as equal and 1e-10 does not. At -3, 1.2 still differs from 1.0 but
// 1.05 does not.
TEST(ExtMath, CompareDigits) {
  struct Case {
    int n;
    double a, b;
    int out;
  };
  const Case cases[] = {
      {2, 1.0004, 1.0, 0}, {2, 1.002, 1.0, 1}, {2, 1.0, 1.002, -1},
      {-3, 1.05, 1.0, 0},  {-3, 1.2, 1.0, 1},  {10, 1.0, 1.0 + 1e-12, 0},
      {10, 1.0, 1.0 + 1e-10, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareDigits(c.n, c.a, c.b), c.out) << c.n;
}

// Called with P1, P3 and then P2. P1 and P3 come back swapped in exactly the cases where P1→P2→P3
// turns counter-clockwise with y up, such as (0,0), (1,-1), (2,0). A middle point 0.4 or 0.5 off a
// chord of length 2 is refused as on the line, 0.6 is accepted, and coincident end points fail.
TEST(ExtMath, CircleFrom3Points) {
  struct Case {
    double x1, y1, x2, y2, x3, y3;
    bool ok;
    double cx, cy, r;
    bool swapped;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 2, 0, true, 1, 0, 1, false},
      {0, 0, 1, -1, 2, 0, true, 1, 0, 1, true},
      {0, 0, 5, 5, 0, 10, true, 0, 5, 5, true},
      {0, 0, 0, 4, 6, 0, true, 3, 2, std::sqrt(13.0), false},  // P2 straight above P1
      {0, 0, 1, 0.4, 2, 0, false, 0, 0, 0, false},
      {0, 0, 1, 0.5, 2, 0, false, 0, 0, 0, false},  // the tie counts as on the line
      {0, 0, 1, 0.6, 2, 0, true, 1, -0.5333333333333333, 1.1333333333333333, false},
      {3, 3, 5, 5, 3, 3, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // These are copies because the call may write swapped end points back into them.
    double x1 = c.x1, y1 = c.y1, x3 = c.x3, y3 = c.y3, cx = 0, cy = 0, r = 0;
    ASSERT_EQ(CircleFrom3Points(x1, y1, x3, y3, c.x2, c.y2, cx, cy, r), c.ok) << c.y2;
    if (!c.ok) continue;
    EXPECT_NEAR(cx, c.cx, 1e-12);
    EXPECT_NEAR(cy, c.cy, 1e-12);
    EXPECT_NEAR(r, c.r, 1e-12);
    EXPECT_EQ(x1, c.swapped ? c.x3 : c.x1);
    EXPECT_EQ(y3, c.swapped ? c.y1 : c.y3);
  }
}

// Each point widens lo and hi per axis: (2,9) lowers x to 2 and raises y to 9, and (7,1) raises x
// to 7 and lowers y to 1.
TEST(ExtMath, ExtendBounds) {
  TPoint lo{5, 5}, hi{5, 5};
  ExtendBounds(lo, hi, {2, 9});
  ExtendBounds(lo, hi, {7, 1});
  EXPECT_EQ(lo, (TPoint{2, 1}));
  EXPECT_EQ(hi, (TPoint{7, 9}));
}
