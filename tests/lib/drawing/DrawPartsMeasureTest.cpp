#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lib/drawing/ExtDrawParts.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/Fonts.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace gfx = rtl::gfx;

namespace {

std::string P(int32_t n) { return TKstring::EncodeInt5(n); }
std::string Pt(double x, double y) { return RecNumField(x) + RecNumField(y); }
std::string Shape(char kind) { return std::string(1, kind) + " 0" + P(0) + "1" + " 0" + P(0xFFFFFF) + "1" + "0" + P(0) + P(0) + " 0"; }

struct Extent {
  TDblPoint min{-1, -1}, max{-1, -1};
};

Extent Measure(const rtl::TStringList& records, TExtCanvas* canvas = nullptr) {
  TDrawParts parts;
  parts.Records.Assign(records);
  if (canvas) parts.BindExtCanvas(*canvas, 0, 0, 0, 800, 600);
  Extent e;
  parts.MeasureRecords(e.min, e.max);
  return e;
}

void ExpectExtent(const Extent& e, TDblPoint min, TDblPoint max, const std::string& what) {
  EXPECT_NEAR(e.min.X, min.X, 1e-4) << what;
  EXPECT_NEAR(e.min.Y, min.Y, 1e-4) << what;
  EXPECT_NEAR(e.max.X, max.X, 1e-4) << what;
  EXPECT_NEAR(e.max.Y, max.Y, 1e-4) << what;
}

TEST(MeasureRecords, WhiteFirstLineDoesNotWidenTheExtent) {
  TExtDrawParts w;
  w.Pen.Color = 0xFFFFFF;
  w.AddLine(0, 0, 1000, 1000);
  w.Pen.Color = 0;
  w.AddLine(10, 20, 30, 40);
  ExpectExtent(Measure(w.Records), {10, 20}, {30, 40}, "white first");
  rtl::TStringList swapped{w.Records[1], w.Records[0]};
  ExpectExtent(Measure(swapped), {0, 0}, {1000, 1000}, "white second");
  // A white outline of more than two points is part of the drawing.
  TExtDrawParts r;
  r.Pen.Color = 0xFFFFFF;
  r.AddRectangle(0, 0, 0, 100, 100);
  ExpectExtent(Measure(r.Records), {0, 0}, {100, 100}, "white rectangle");
}

TEST(MeasureRecords, NothingToMeasureLeavesMinAndMax) {
  ExpectExtent(Measure({}), {-1, -1}, {-1, -1}, "empty");
  ExpectExtent(Measure({"$note", "F" + P(1) + P(2), Shape('L') + "\x80"}), {-1, -1}, {-1, -1}, "no points");
}

TEST(MeasureRecords, PointsTakenPerKind) {
  const double half = std::sqrt(0.5);
  const struct {
    std::string line;
    TDblPoint min, max;
  } cases[] = {
      {Shape('C') + Pt(100, 100) + Pt(103, 104), {95, 95}, {105, 105}},
      // Start (0,0), end (20,0), through (10,-10): the upper half of a circle on the page.
      {Shape('A') + Pt(0, 0) + Pt(20, 0) + Pt(10, -10), {0, -10}, {20, 0}},
      // On one line: only the start and end points.
      {Shape('A') + Pt(0, 0) + Pt(20, 0) + Pt(10, 0.3), {0, 0}, {20, 0}},
      {Shape('E') + Pt(0, 0) + RecNumField(1) + RecNumField(1) + P(7854),
       {-2 * half, -2 * half}, {2 * half, 2 * half}},
      {Shape('E') + Pt(0, 0) + RecNumField(4) + RecNumField(2) + P(0), {-4, -2}, {4, 2}},
      {Shape('c') + Pt(7, 8) + RecNumField(50), {7, 8}, {7, 8}},
      {Shape('m') + Pt(7, 8) + RecNumField(2) + P(0), {5, 6}, {9, 10}},
      // a: from 0 to 90 degrees counter-clockwise, radius 10.
      {Shape('a') + Pt(0, 0) + RecNumField(10) + P(0) + P(90 * 360000) + "L", {0, -10}, {10, 0}},
      // The same angles clockwise: three quarters of the circle.
      {Shape('a') + Pt(0, 0) + RecNumField(10) + P(0) + P(90 * 360000) + "R", {-10, -10}, {10, 10}},
      {"P" + Pt(30, 40) + Pt(10, 20), {10, 20}, {30, 40}},
      {"t" + P(0) + "00" + P(-30) + P(0) + Pt(7, 8), {7, 8}, {7, 8}},
  };
  for (const auto& c : cases) ExpectExtent(Measure({c.line}), c.min, c.max, c.line.substr(0, 1));
}

TEST(MeasureRecords, ArcAxisPointsStartOneRadianOn) {
  // From 0.2 rad to 1.2 rad: Trunc((0.2 + 1) / (pi/2)) = 0, so the point at angle 0 counts.
  const double r = 100;
  auto at = [&](double a) { return Pt(r * std::cos(a), -r * std::sin(a)); };
  Extent e = Measure({Shape('A') + at(0.2) + at(1.2) + at(0.7)});
  EXPECT_NEAR(e.max.X, r, 0.01);
}

TEST(MeasureRecords, TextBoxFollowsAnchorFlags) {
  canvas_test::Bound b(canvas_test::Screen());
  b.canvas.SetUnit(0);
  b.canvas.SetFontName(gfx::kTestFixedFace);
  b.canvas.SetFontSizeUnits(-40);
  const double probe[] = {0, 0, 0x200};
  TDblPoint size;
  b.canvas.TextOut(probe, "ABCD", size);
  const double w = std::round(size.X), h = std::round(size.Y);
  ASSERT_GT(w, 0);
  const struct {
    int flags;
    TDblPoint min, max;
  } cases[] = {
      {0x00, {100, 200 - h}, {100 + w, 200}},
      {0x01, {100 - w / 2, 200 - h}, {100 + w / 2, 200}},
      {0x02, {100 - w, 200 - h}, {100, 200}},
      {0x20, {100, 200 - h / 2}, {100 + w, 200 + h / 2}},
      {0x42, {100 - w, 200}, {100, 200 + h}},
  };
  for (const auto& c : cases) {
    rtl::TStringList records{"T" + P(0) + HexField(c.flags, 2) + P(-40) + P(0) + Pt(100, 200),
                             std::string("$") + gfx::kTestFixedFace, "$ABCD"};
    ExpectExtent(Measure(records, &b.canvas), c.min, c.max, std::to_string(c.flags));
  }
  // A width given with the record replaces the measured one; without a
  // distribution flag the text then starts at x.
  rtl::TStringList wide{"T" + P(0) + "02" + P(-40) + P(0) + Pt(100, 200) + RecNumField(500),
                        std::string("$") + gfx::kTestFixedFace, "$ABCD"};
  ExpectExtent(Measure(wide, &b.canvas), {100, 200 - h}, {600, 200}, "width");
  // Turned a quarter counter-clockwise, the text runs up the page.
  rtl::TStringList turned{"T" + P(15708) + "00" + P(-40) + P(0) + Pt(100, 200),
                          std::string("$") + gfx::kTestFixedFace, "$ABCD"};
  Extent e = Measure(turned, &b.canvas);
  EXPECT_NEAR(e.min.X, 100 - h, 0.01);
  EXPECT_NEAR(e.min.Y, 200 - w, 0.01);
  EXPECT_NEAR(e.max.X, 100, 0.01);
  EXPECT_NEAR(e.max.Y, 200, 0.01);
  // A text without its continuation lines is passed over.
  ExpectExtent(Measure({"T" + P(0) + "00" + P(-40) + P(0) + Pt(100, 200)}, &b.canvas), {-1, -1}, {-1, -1}, "no lines");
}

}  // namespace
