/*
 * Checks the interpolating splines through expected values. TSpline gets a natural cubic through
 * given points; TSpline2D gets a curve X(t), Y(t) whose parameter runs 0 to 1 by chord length.
 * Each test calls Setup once and then samples the result.
 */
#include "lib/drawing/Spline.h"

#include <gtest/gtest.h>

TEST(Spline, NaturalSplineValues) {
  TSpline s;
  const TDblPoint arch[] = {{0, 0}, {1, 1}, {2, 0}};
  s.Setup(arch);
  struct Case {
    double x, y;
  };
  // Second derivative -3 at the middle knot, 0 at both ends.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {0.5, 0.6875}, {1.5, 0.6875}, {-1, -1}, {3, -1}};
  for (const Case& c : cases) EXPECT_NEAR(s.Evaluate(c.x), c.y, 1e-12) << c.x;
}

TEST(Spline, ReproducesStraightLineOnUnevenKnots) {
  TSpline s;
  const TDblPoint line[] = {{0, 1}, {1, 3}, {3, 7}, {4, 9}, {10, 21}};
  s.Setup(line);
  // A natural spline through collinear knots must return the line exactly, even at uneven spacing
  // and outside the knot range.
  for (double x = -2; x <= 12; x += 0.25) EXPECT_NEAR(s.Evaluate(x), 2 * x + 1, 1e-9) << x;
}

TEST(Spline, DegenerateCounts) {
  TSpline s;
  // With no points set up the value is 0. With one point it is that point's y everywhere.
  EXPECT_EQ(s.Evaluate(3), 0);
  const TDblPoint one[] = {{2, 5}};
  s.Setup(one);
  EXPECT_EQ(s.Evaluate(3), 5);
}

TEST(Spline2D, TwoPointsGiveTheStraightSegment) {
  TSpline2D s;
  // The repeated first point and the last point shifted by 1e-12 must not bend the result: it
  // stays the straight run from (0,0) to (10,20).
  const TDblPoint pts[] = {{0, 0}, {0, 0}, {10, 20}, {10, 20 + 1e-12}};
  s.Setup(pts);
  for (double t : {0.0, 0.25, 0.5, 1.0}) {
    EXPECT_NEAR(s.X(t), 10 * t, 1e-9);
    EXPECT_NEAR(s.Y(t), 20 * t, 1e-9);
  }
}

TEST(Spline2D, PassesThroughPointsAtChordLengths) {
  TSpline2D s;
  const TDblPoint pts[] = {{0, 0}, {3, 4}, {3, 14}};  // chords 5 and 10
  s.Setup(pts);
  // The chords total 15, so the middle point sits at t = 5 / 15.
  EXPECT_NEAR(s.X(1.0 / 3), 3, 1e-12);
  EXPECT_NEAR(s.Y(1.0 / 3), 4, 1e-12);
  EXPECT_NEAR(s.X(1), 3, 1e-12);
  EXPECT_NEAR(s.Y(1), 14, 1e-12);
}
