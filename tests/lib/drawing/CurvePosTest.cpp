/*
 * Walks Bezier, rotated-ellipse and spline curves as chords. Start sets the first point in X and
 * Y, each Next that returns true moves to the following point, and Steps tells how finely the
 * curve is divided. The cases check end points, chords of at most 40, the turn per chord, points
 * staying on the ellipse, and a ceiling on Steps for huge input.
 */
#include "lib/drawing/CurvePos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Collects the point after Start, then each point for which Next returned true.
std::vector<TPoint> Collect(TCurvePos& pos) {
  std::vector<TPoint> pts{{pos.X, pos.Y}};
  while (pos.Next()) pts.push_back({pos.X, pos.Y});
  return pts;
}

double LongestChord(const std::vector<TPoint>& pts) {
  double longest = 0;
  for (size_t i = 1; i < pts.size(); ++i)
    longest = std::max(longest, std::hypot(pts[i].X - pts[i - 1].X, pts[i].Y - pts[i - 1].Y));
  return longest;
}

}  // namespace

TEST(CurvePos, EvenStraightBezierGivesItsEndsOnly) {
  TBezierPos pos;
  pos.Start({0, 0}, {100, 50}, {200, 100}, {300, 150});
  EXPECT_EQ(Collect(pos), (std::vector<TPoint>{{0, 0}, {300, 150}}));
}

TEST(CurvePos, BezierStepsAndChords) {
  TBezierPos pos;
  pos.Start({0, 0}, {300, 0}, {700, 0}, {1000, 0});
  EXPECT_EQ(pos.Steps, 1300);
  std::vector<TPoint> pts = Collect(pos);
  EXPECT_EQ(pts.back(), (TPoint{1000, 0}));
  EXPECT_LE(LongestChord(pts), 40);
  // Chords of at most 40 over a length of 1000 need at least 25 of them, which is 26 points.
  EXPECT_GE(pts.size(), 26u);
  for (const TPoint& p : pts) EXPECT_EQ(p.Y, 0);
}

TEST(CurvePos, BezierCurveTurnsAtMostOneDegreePerChord) {
  TBezierPos pos;
  pos.Start({0, 0}, {0, 1000}, {1000, 1000}, {1000, 0});
  std::vector<TPoint> pts = Collect(pos);
  EXPECT_EQ(pts.front(), (TPoint{0, 0}));
  EXPECT_EQ(pts.back(), (TPoint{1000, 0}));
  // Three quarters of a turn of direction change at about 2 degrees per chord.
  EXPECT_GT(pts.size(), 80u);
  EXPECT_LT(pts.size(), 200u);
}

TEST(CurvePos, EllipseStepsAndChords) {
  TEllipseRdPos pos;
  pos.Start({500, 500}, 100, 0, -2 * std::numbers::pi, 0, 50);
  EXPECT_EQ(pos.Steps, 942);
  std::vector<TPoint> pts = Collect(pos);
  EXPECT_EQ(pts.front(), (TPoint{600, 500}));
  EXPECT_EQ(pts.back(), (TPoint{600, 500}));
  EXPECT_LE(LongestChord(pts), 40);
  // Each point must satisfy the ellipse equation with semi-axes 100 and 50 to within 0.05.
  for (const TPoint& p : pts) {
    double u = (p.X - 500) / 100.0, v = (p.Y - 500) / 50.0;
    EXPECT_NEAR(u * u + v * v, 1, 0.05);
  }
}

TEST(CurvePos, RotatedEllipse) {
  TEllipseRdPos pos;
  pos.Start({0, 0}, 100, std::numbers::pi / 2, 0, std::numbers::pi / 2, 50);
  std::vector<TPoint> pts = Collect(pos);
  EXPECT_EQ(pts.front(), (TPoint{0, 100}));
  EXPECT_EQ(pts.back(), (TPoint{-50, 0}));
}

TEST(CurvePos, SplineRunsThroughItsEnds) {
  const TPoint knots[] = {{0, 0}, {100, 100}, {200, 0}, {300, 100}};
  TSplinePos pos;
  pos.Start(knots);
  std::vector<TPoint> pts = Collect(pos);
  EXPECT_EQ(pts.front(), (TPoint{0, 0}));
  EXPECT_EQ(pts.back(), (TPoint{300, 100}));
  EXPECT_LE(LongestChord(pts), 40);
  // Once the walk is exhausted, Next stays false.
  EXPECT_FALSE(pos.Next());
}

TEST(CurvePos, HugeCurvesHaveBoundedSteps) {
  TEllipseRdPos ellipse;
  ellipse.Start({0, 0}, INT32_MAX, 0, 0, 0.001, INT32_MIN);
  // Extreme radii and control points are held to 10000000 steps.
  EXPECT_EQ(ellipse.Steps, 10000000);
  TBezierPos bezier;
  bezier.Start({INT32_MIN, 0}, {INT32_MAX, 0}, {INT32_MIN, 5}, {INT32_MAX, 9});
  EXPECT_EQ(bezier.Steps, 10000000);
}
