/*
 * Tests how the extended canvas turns lines, figures, arcs, curves, markers and text into calls on
 * a recording device context. Each case binds a canvas through the fixture, draws, and reads back
 * the device records (kind, points, boxes, pen and brush) together with canvas state such as the
 * current point and the position in the dash pattern. Thin solid pens go straight to the context.
 * Thick or dashed pens are broken into filled quads or short pieces whose dash phase carries from
 * one call to the next. Geometry far off the page yields only the pieces near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lib/drawing/ExtMath.h"
#include "platform/gfx/Fonts.h"
#include "tests/lib/drawing/CanvasFixture.h"

using namespace canvas_test;
using gfx::Point;
using gfx::RecordKind;
using Points = std::vector<Point>;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kBlue = 0xFF0000, kGreen = 0x00FF00, kRed = 0x0000FF;

// A screen surface at 96 dpi in device units: one user unit is one pixel.
struct ScreenCanvas : Bound {
  // Brush style 1 is clear (see the no-colour cases), so figures draw only outlines unless a test
  // sets another brush.
  ScreenCanvas() : Bound(Screen()) { canvas.SetBrush(0, 1); }
};

}  // namespace

// A width-1 solid pen gives one Polyline record, and the end y 20.4 rounds to 20. The context's
// pen afterwards equals the one before. The current point ends at the line's end in both user and
// device units.
TEST(ExtCanvasLines, ThinSolidLineGoesStraightToTheContext) {
  ScreenCanvas s;
  gfx::Pen before = s.dc.GetPen();
  s.canvas.SetPen(kRed, 1, kDashSolid, 4);
  s.canvas.Line(10, 20, 110, 20.4);
  ASSERT_EQ(s.Records().size(), 1u);
  const gfx::Record& r = s.Records()[0];
  EXPECT_EQ(r.kind, RecordKind::Polyline);
  EXPECT_EQ(r.points, (Points{{10, 20}, {110, 20}}));
  EXPECT_EQ(r.state.pen.color, static_cast<gfx::Color>(kRed));
  EXPECT_EQ(r.state.pen.width, 1);
  EXPECT_EQ(s.dc.GetPen(), before);
  EXPECT_EQ(s.canvas.CurrentX, 110);
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{110, 20}));
}

// A thick solid line gives a DashedPolyline record at full width plus one filled quad at pen width
// 1. The quad's edges lie width - 1 apart across the line, with the extra pixel on the negative
// side for even widths: width 4 along x spans y from -2 to 1, width 3 from -1 to 1.
TEST(ExtCanvasLines, ThickPensAreQuads) {
  struct Case {
    int width;
    double x2, y2;
    Points quad;
  };
  const Case cases[] = {
      {3, 100, 0, {{0, 1}, {0, -1}, {100, -1}, {100, 1}}},
      {4, 100, 0, {{0, -2}, {0, 1}, {100, 1}, {100, -2}}},
      {4, 0, 100, {{-2, 0}, {1, 0}, {1, 100}, {-2, 100}}},
      {2, 100, 0, {{0, -1}, {0, 0}, {100, 0}, {100, -1}}},
      {5, 0, -100, {{2, 0}, {-2, 0}, {-2, -100}, {2, -100}}},
  };
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetPen(kBlue, c.width, kDashSolid, 4);
    s.canvas.Line(0, 0, c.x2, c.y2);
    ASSERT_EQ(s.Records().size(), 1u) << c.width;
    EXPECT_EQ(s.Records()[0].kind, RecordKind::DashedPolyline);
    EXPECT_EQ(s.Records()[0].state.pen.width, c.width);
    const std::vector<gfx::Record> quads = s.Of(RecordKind::Polygon);
    ASSERT_EQ(quads.size(), 1u) << c.width;
    const gfx::Record& r = quads[0];
    EXPECT_EQ(r.points, c.quad) << c.width << " " << c.x2 << " " << c.y2;
    EXPECT_EQ(r.state.pen.width, 1);
    EXPECT_EQ(r.state.brush, (gfx::Brush{static_cast<gfx::Color>(kBlue), gfx::BrushStyle::Solid}));
  }
}

// At 600 dpi and unit 3, 25.4 user units are 600 device units. A width-1 pen here is two pixels
// wide, so it takes the quad path like a thick pen.
TEST(ExtCanvasLines, PrinterPenOfWidthOneIsTwoPixels) {
  Bound b(Printer(600, 600), true);
  b.canvas.SetUnit(3);
  b.canvas.SetPen(0, 1, kDashSolid, 4);
  b.canvas.Line(0, 0, 25.4, 0);
  ASSERT_EQ(b.Records().size(), 1u);
  ASSERT_EQ(b.Of(RecordKind::Polygon).size(), 1u);
  EXPECT_EQ(b.Of(RecordKind::Polygon)[0].points, (Points{{0, -1}, {0, 0}, {600, 0}, {600, -1}}));
}

// Each mask bit is one unit of a 32-unit pattern. DashSegments lists runs from the top bit,
// positive when drawn and negative for gaps, and DashLast is the index of the last run. 0xF000000F
// gives 4 on, 24 off and 4 on, with a longest run of 24 counted in bits, while the segments are in
// device units.
TEST(ExtCanvasDashes, SegmentTables) {
  struct Case {
    int32_t mask;
    std::vector<double> segments;
    int longest;
  };
  const Case cases[] = {
      {kDashSolid, {32}, 32},
      {kDashNone, {-32}, 32},
      {kDashDash, {8, -8, 8, -8}, 8},
      {kDashDot, {4, -4, 4, -4, 4, -4, 4, -4}, 4},
      {kDashDashDot, {7, -3, 3, -3, 7, -3, 3, -3}, 7},
      {kDashDashDotDot, {5, -3, 1, -3, 1, -3, 5, -3, 1, -3, 1, -3}, 5},
      {static_cast<int32_t>(0x80000000), {1, -31}, 31},
      {0x0000FFFF, {-16, 16}, 16},
      {static_cast<int32_t>(0xF000000F), {4, -24, 4}, 24},
  };
  Bound b(Printer(600, 600), true);
  b.canvas.SetUnit(1);  // two device units per mask bit
  for (const Case& c : cases) {
    b.canvas.SetPen(0, 1, c.mask, 4);
    // A zero-length line is enough to rebuild the tables for the new mask.
    b.canvas.Line(0, 0, 0, 0);
    ASSERT_EQ(b.canvas.DashLast + 1, static_cast<int>(c.segments.size())) << std::hex << c.mask;
    for (size_t i = 0; i < c.segments.size(); ++i) EXPECT_EQ(b.canvas.DashSegments[i], 2 * c.segments[i]);
    EXPECT_EQ(b.canvas.DashLongestRun, c.longest);
  }
}

// On screen one bit is one pixel, so kDashDash is 8 on and 8 off. A line ending at 20 leaves the
// phase 4 into a dash, so the joined line first draws 20..24. A MoveTo to another point restarts
// the pattern; a MoveTo to the current point keeps it.
TEST(ExtCanvasDashes, PhaseCarriesAcrossJoinedSegments) {
  struct Step {
    char op;  // 'L' line from the current point, 'M' move
    double x;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, int>> pieces;
  };
  const Case cases[] = {
      {"one line", {{'L', 40}}, {{0, 8}, {16, 24}, {32, 40}}},
      {"joined at 20", {{'L', 20}, {'L', 40}}, {{0, 8}, {16, 20}, {20, 24}, {32, 40}}},
      {"joined at 40", {{'L', 40}, {'L', 60}}, {{0, 8}, {16, 24}, {32, 40}, {48, 56}}},
      {"move restarts", {{'L', 20}, {'M', 100}, {'L', 140}}, {{0, 8}, {16, 20}, {100, 108}, {116, 124}, {132, 140}}},
      {"move in place keeps", {{'L', 20}, {'M', 20}, {'L', 40}}, {{0, 8}, {16, 20}, {20, 24}, {32, 40}}},
  };
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetPen(0, 1, kDashDash, 4);
    s.canvas.MoveTo(0, 0);
    for (const Step& st : c.steps) {
      if (st.op == 'L')
        s.canvas.LineTo(st.x, 0);
      else
        s.canvas.MoveTo(st.x, 0);
    }
    std::vector<std::pair<int, int>> pieces;
    for (const gfx::Record& r : s.Of(RecordKind::Polyline)) pieces.push_back({r.points[0].x, r.points[1].x});
    EXPECT_EQ(pieces, c.pieces) << c.name;
  }
}

// The first line ends at 20, mid-dash. The new dot mask still starts fresh there, with dots at 20,
// 28 and 36. A line that does not begin at the current point restarts too.
TEST(ExtCanvasDashes, NewMaskOrDetachedStartRestartsThePattern) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashDash, 4);
  s.canvas.Line(0, 0, 20, 0);
  s.canvas.SetPen(0, 1, kDashDot, 4);
  s.canvas.LineTo(40, 0);  // new mask: starts with a dot
  s.canvas.Line(0, 10, 4, 10);
  s.canvas.Line(5, 10, 9, 10);  // does not start at the current point
  Points starts;
  for (const gfx::Record& r : s.Of(RecordKind::Polyline)) starts.push_back(r.points[0]);
  EXPECT_EQ(starts, (Points{{0, 0}, {16, 0}, {20, 0}, {28, 0}, {36, 0}, {0, 10}, {5, 10}}));
}

TEST(ExtCanvasDashes, ClosedDottedRectangleRepeatsWholePatterns) {
  // Perimeter 1000 device units at two device units per bit: the pattern of
  // 64 units fits 15 times, so it is stretched to 1000 / 480 per bit.
  Bound b(Printer(600, 600), true);
  b.canvas.SetUnit(3);
  b.canvas.SetBrush(0, 1);
  b.canvas.SetPen(0, 1, kDashDot, 4);
  // ScaleX converts user units to device units, so each side is 250 device units and the perimeter
  // is 1000.
  double side = 250 / b.canvas.ScaleX;
  b.canvas.Rectangle(0, 0, side, side);
  std::vector<gfx::Record> dots = b.Of(RecordKind::Polygon);
  // 15 whole patterns of four dots each make 60 dots.
  ASSERT_EQ(dots.size(), 60u);
  // The outline reaches the device in one call.
  ASSERT_EQ(b.Records().size(), 1u);
  EXPECT_EQ(b.Records()[0].kind, RecordKind::DashedPolyline);
  EXPECT_EQ(b.canvas.DashUnit, 2);
  // Each dot is 4 x 1000 / 480 = 8.33 long; the first starts at the corner.
  EXPECT_EQ(dots[0].points[1], (Point{0, 0}));
  EXPECT_EQ(dots[0].points[2], (Point{8, 0}));
  // Dot plus gap is 8 bits, or 8 x 1000 / 480 = 16.67 device units, so the second dot starts at 17
  // after rounding.
  EXPECT_EQ(dots[1].points[1], (Point{17, 0}));
}

// A filled figure draws in three steps: the fill as a polygon with a null pen, then the outline in
// the brush colour, then the pen's outline with one record per side. The current point ends at the
// first corner.
TEST(ExtCanvasFigures, FilledRectangle) {
  ScreenCanvas s;
  s.canvas.SetBrush(kGreen, 0);
  s.canvas.SetPen(kRed, 1, kDashSolid, 4);
  s.canvas.Rectangle(10, 10, 20, 30);
  const Points outline{{10, 10}, {20, 10}, {20, 30}, {10, 30}, {10, 10}};
  ASSERT_EQ(s.Records().size(), 6u);
  EXPECT_EQ(s.Records()[0].kind, RecordKind::Polygon);
  EXPECT_EQ(s.Records()[0].points, outline);
  EXPECT_EQ(s.Records()[0].state.pen.style, gfx::PenStyle::Null);
  EXPECT_EQ(s.Records()[0].state.brush.color, static_cast<gfx::Color>(kGreen));
  EXPECT_EQ(s.Records()[1].kind, RecordKind::Polyline);
  EXPECT_EQ(s.Records()[1].points, outline);
  EXPECT_EQ(s.Records()[1].state.pen.color, static_cast<gfx::Color>(kGreen));
  for (int i = 2; i < 6; ++i) {
    EXPECT_EQ(s.Records()[i].points, (Points{outline[i - 2], outline[i - 1]}));
    EXPECT_EQ(s.Records()[i].state.pen.color, static_cast<gfx::Color>(kRed));
  }
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{10, 10}));
}

// A pen with kNoColor draws no outlines and no line. A brush with kNoColor still fills, in white,
// and a clear brush fills nothing. One record is added for the line when the pen has a colour.
TEST(ExtCanvasFigures, PenAndBrushWithoutColour) {
  struct Case {
    int32_t penColor, brushColor;
    uint8_t brushStyle;
    size_t records;
    gfx::Color fill;
  };
  const Case cases[] = {
      {kNoColor, kGreen, 0, 2, kGreen},      // no outline, fill still drawn
      {kNoColor, kNoColor, 0, 2, 0xFFFFFF},  // a brush without colour fills white
      {kNoColor, kGreen, 1, 0, 0},           // a clear brush does not fill
      {0, kGreen, 1, 4, 0},
  };
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetPen(c.penColor, 1, kDashSolid, 4);
    s.canvas.SetBrush(c.brushColor, c.brushStyle);
    s.canvas.Rectangle(0, 0, 10, 10);
    s.canvas.Line(0, 0, 50, 50);
    size_t lines = c.penColor == kNoColor ? 0 : 1;
    ASSERT_EQ(s.Records().size(), c.records + lines);
    if (c.fill) {
      EXPECT_EQ(s.Records()[0].state.brush.color, c.fill);
    }
  }
}

// 5000 points reach the device as a single polygon call.
TEST(ExtCanvasFigures, ManyPointsFit) {
  ScreenCanvas s;
  s.canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  s.canvas.SetBrush(kGreen, 0);
  std::vector<TDblPoint> pts;
  for (int i = 0; i < 5000; ++i) pts.push_back({400 + 300 * std::cos(i * 0.01), 300 + 200 * std::sin(i * 0.01)});
  s.canvas.Polygon(pts);
  ASSERT_EQ(s.Of(RecordKind::Polygon).size(), 1u);
  EXPECT_EQ(s.Of(RecordKind::Polygon)[0].points.size(), 5000u);
}

// Thin solid circles and arcs go to the context as Ellipse and Arc records whose box is one pixel
// wider on the right and bottom: 50..151 for radius 50. Angles run with y upward, so 3 pi / 2 is
// below the centre at (100, 150).
TEST(ExtCanvasArcs, CirclesAndArcsOfThinSolidPens) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashSolid, 4);
  s.canvas.Circle(100, 100, 50);
  s.canvas.Arc(100, 100, 50, 3 * kPi / 2, kPi / 2);  // end before start: sweeps pi
  s.canvas.Ellipse(100, 100, 2, 2, 0.5);              // equal radii: a circle
  s.canvas.EllipseArc(100, 100, 50, 50, 0, kPi / 2, kPi / 2);
  const gfx::Rect box{50, 50, 151, 151};
  ASSERT_EQ(s.Records().size(), 4u);
  EXPECT_EQ(s.Records()[0].kind, RecordKind::Ellipse);
  EXPECT_EQ(s.Records()[0].box, box);
  EXPECT_EQ(s.Records()[1].kind, RecordKind::Arc);
  EXPECT_EQ(s.Records()[1].box, box);
  EXPECT_EQ(s.Records()[1].start, (Point{100, 150}));
  EXPECT_EQ(s.Records()[1].end, (Point{100, 50}));
  EXPECT_EQ(s.Records()[2].kind, RecordKind::Ellipse);
  EXPECT_EQ(s.Records()[2].box, (gfx::Rect{98, 98, 103, 103}));
  // A rotated circular arc turns with its rotation.
  EXPECT_EQ(s.Records()[3].kind, RecordKind::Arc);
  EXPECT_EQ(s.Records()[3].start, (Point{100, 50}));
  EXPECT_EQ(s.Records()[3].end, (Point{50, 100}));
  EXPECT_NEAR(s.canvas.CurrentX, 50, 1e-9);
  EXPECT_NEAR(s.canvas.CurrentY, 100, 1e-9);
}

// Arcs leave the current point at their end; the sweep of -pi / 2 from 0 ends below the centre at
// (100, 150). Circles leave it at their centre. CircleByDiameter takes the ends of a diameter: (0,
// 0) to (60, 80) is 100 long, so the radius is 50 about (30, 40).
TEST(ExtCanvasArcs, CurrentPointAfterArcs) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashSolid, 4);
  s.canvas.Arc(100, 100, 50, 3 * kPi / 2, kPi / 2);
  EXPECT_NEAR(s.canvas.CurrentX, 100, 1e-9);
  EXPECT_NEAR(s.canvas.CurrentY, 50, 1e-9);
  s.canvas.ArcSweep(100, 100, 50, 0, -kPi / 2);
  EXPECT_NEAR(s.canvas.CurrentX, 100, 1e-9);
  EXPECT_NEAR(s.canvas.CurrentY, 150, 1e-9);
  s.canvas.Circle(30, 40, 5);
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{30, 40}));
  s.canvas.CircleByDiameter(0, 0, 60, 80);
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{30, 40}));
  EXPECT_EQ(s.Records().back().box, (gfx::Rect{-20, -10, 81, 91}));
}

// A filled circle is one Ellipse carrying the fill, then one with a clear brush for the outline. A
// filled sweep is a Pie with a null pen, from (150, 100) to (100, 50), followed by Arc records for
// its outline.
TEST(ExtCanvasArcs, FilledCircleAndPie) {
  ScreenCanvas s;
  s.canvas.SetBrush(kGreen, 0);
  s.canvas.SetPen(kRed, 1, kDashSolid, 4);
  s.canvas.Circle(100, 100, 50);
  s.canvas.ArcSweep(100, 100, 50, 0, kPi / 2);
  std::vector<RecordKind> kinds;
  for (const gfx::Record& r : s.Records()) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, (std::vector<RecordKind>{RecordKind::Ellipse, RecordKind::Ellipse, RecordKind::Pie,
                                            RecordKind::Arc, RecordKind::Arc}));
  EXPECT_EQ(s.Records()[0].state.brush.color, static_cast<gfx::Color>(kGreen));
  EXPECT_EQ(s.Records()[1].state.brush.style, gfx::BrushStyle::Clear);
  EXPECT_EQ(s.Records()[2].state.pen.style, gfx::PenStyle::Null);
  EXPECT_EQ(s.Records()[2].start, (Point{150, 100}));
  EXPECT_EQ(s.Records()[2].end, (Point{100, 50}));
}

TEST(ExtCanvasArcs, DegenerateArcDrawsNothing) {
  ScreenCanvas s;
  s.canvas.SetBrush(kGreen, 0);
  s.canvas.SetPen(0, 3, kDashDash, 4);
  // An arc of 0.001 radians at radius 50 is 0.05 units long, and nothing at all reaches the
  // device.
  s.canvas.Arc(100, 100, 50, 0, 0.001);
  EXPECT_TRUE(s.Records().empty());
}

TEST(ExtCanvasArcs, DottedCircleRepeatsWholePatterns) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashDot, 4);
  s.canvas.Circle(100, 100, 50);
  // Trunc(2 pi 50 / 32) = 9 patterns of four dots.
  std::vector<gfx::Record> dots = s.Of(RecordKind::Polygon);
  ASSERT_EQ(dots.size(), 36u);
  // The first dot begins at angle 0 on the right of the circle, and every dot point stays within
  // one pixel of the circle.
  EXPECT_EQ(dots[0].points[0], (Point{150, 100}));
  for (const gfx::Record& d : dots)
    for (const Point& p : d.points) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 50, 1);
}

// A thick solid partial arc becomes one polygon band. The outer edge runs from angle 0 to pi / 2
// at radius 51, then the inner edge returns at radius 49, a band 3 wide.
TEST(ExtCanvasArcs, ThickSolidArcIsOneBand) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 3, kDashSolid, 4);
  s.canvas.ArcSweep(100, 100, 50, 0, kPi / 2);
  s.canvas.Circle(300, 300, 50);
  ASSERT_EQ(s.Records().size(), 2u);
  const gfx::Record& band = s.Records()[0];
  EXPECT_EQ(band.kind, RecordKind::Polygon);
  size_t n = band.points.size();
  EXPECT_EQ(band.points.front(), (Point{151, 100}));
  EXPECT_EQ(band.points[n / 2 - 1], (Point{100, 49}));
  EXPECT_EQ(band.points[n / 2], (Point{100, 51}));
  EXPECT_EQ(band.points.back(), (Point{149, 100}));
  // A thick solid full circle is drawn by the context with the wide pen.
  EXPECT_EQ(s.Records()[1].kind, RecordKind::Ellipse);
  EXPECT_EQ(s.Records()[1].state.pen.width, 3);
}

// The line is 100 = 6 x 16 + 4 units long, so it ends 4 into a dash. The arc's first piece draws
// the dash's other 4 units, an angle of 4 / 50 radians, reached at the last point of the piece's
// first half.
TEST(ExtCanvasArcs, DashedArcContinuesFromALine) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashDash, 4);
  s.canvas.Line(50, 100, 150, 100);  // ends 4 units into a dash
  s.canvas.ArcSweep(100, 100, 50, 0, kPi);
  std::vector<gfx::Record> pieces = s.Of(RecordKind::Polygon);
  ASSERT_FALSE(pieces.empty());
  // The first arc piece finishes that dash: 4 units of arc.
  const Point end = pieces[0].points[pieces[0].points.size() / 2 - 1];
  EXPECT_EQ(end, (Point{RoundOff(100 + 50 * std::cos(4.0 / 50)), RoundOff(100 - 50 * std::sin(4.0 / 50))}));
}

// Filled ellipses become polygons of flattened points that start and end at angle 0, all within
// 0.05 of the ellipse equation. The current point ends at the centre.
TEST(ExtCanvasCurves, EllipsesAreFlattened) {
  ScreenCanvas s;
  s.canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  s.canvas.SetBrush(kGreen, 0);
  s.canvas.Ellipse(200, 100, 100, 50, 0);
  s.canvas.Ellipse(200, 100, 100, 50, kPi / 2);
  std::vector<gfx::Record> fills = s.Of(RecordKind::Polygon);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].points.front(), (Point{300, 100}));
  EXPECT_EQ(fills[0].points.back(), (Point{300, 100}));
  for (const Point& p : fills[0].points) {
    double u = (p.x - 200) / 100.0, v = (p.y - 100) / 50.0;
    EXPECT_NEAR(u * u + v * v, 1, 0.05);
  }
  // Turned a quarter counter-clockwise: the long axis stands upright.
  EXPECT_EQ(fills[1].points.front(), (Point{200, 0}));
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{200, 100}));
}

TEST(ExtCanvasCurves, EllipticArcs) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashSolid, 4);
  // An end before the start goes round counter-clockwise: the right half.
  s.canvas.EllipseArc(200, 100, 100, 50, 3 * kPi / 2, kPi / 2, 0);
  std::vector<gfx::Record> lines = s.Of(RecordKind::Polyline);
  // More than ten polyline records show the arc was flattened rather than sent as one context
  // call.
  ASSERT_GT(lines.size(), 10u);
  for (const gfx::Record& r : lines)
    for (const Point& p : r.points) EXPECT_GE(p.x, 200);
  EXPECT_NEAR(s.canvas.CurrentX, 200, 1e-9);
  EXPECT_NEAR(s.canvas.CurrentY, 50, 1e-9);

  // The end at pi / 2 lies 50 above the centre on the short axis; turned a quarter, it moves to 50
  // left of the centre.
  s.canvas.EllipseArc(200, 100, 100, 50, 0, kPi / 2, kPi / 2);
  EXPECT_NEAR(s.canvas.CurrentX, 150, 1e-9);  // the rotated end
  EXPECT_NEAR(s.canvas.CurrentY, 100, 1e-9);
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{150, 100}));
}

// A thin solid curve reaches the context as PolyBezier. A dashed one is flattened to polylines and
// a thick one to polygons. Five points, which is not 3n + 1, draw nothing, yet every case leaves
// the current point at the last point.
TEST(ExtCanvasCurves, BezierPaths) {
  const std::vector<TDblPoint> four{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  const std::vector<TDblPoint> five{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 50}};
  struct Case {
    int32_t mask;
    int width;
    const std::vector<TDblPoint>* points;
    bool drawn;
    RecordKind kind;
  };
  const Case cases[] = {
      {kDashSolid, 1, &four, true, RecordKind::PolyBezier},
      {kDashSolid, 1, &five, false, RecordKind::PolyBezier},
      {kDashDash, 1, &four, true, RecordKind::Polyline},
      {kDashDash, 1, &five, false, RecordKind::Polyline},
      {kDashSolid, 3, &four, true, RecordKind::Polygon},
  };
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetPen(0, c.width, c.mask, 4);
    s.canvas.PolyBezier(*c.points);
    EXPECT_EQ(!s.Records().empty(), c.drawn) << c.points->size() << " " << c.width;
    for (const gfx::Record& r : Cut(s.Records(), s.device.Caps())) EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(s.canvas.CurrentX, c.points->back().X);
    EXPECT_EQ(s.canvas.CurrentY, c.points->back().Y);
  }
}

TEST(ExtCanvasCurves, FillBezierClosesTheOutline) {
  ScreenCanvas s;
  s.canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  s.canvas.SetBrush(kGreen, 0);
  // The outline ends where it began, and the polygon closes it with a point equal to its first.
  s.canvas.FillBezier(std::vector<TDblPoint>{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {60, -20}, {40, -20}, {0, 0}});
  ASSERT_EQ(s.Of(RecordKind::Polygon).size(), 1u);
  const Points outline = s.Of(RecordKind::Polygon)[0].points;
  EXPECT_EQ(outline.front(), outline.back());
  EXPECT_GT(outline.size(), 10u);
}

// A spline through four knots is flattened into many polyline pieces from the first knot to the
// last. With a brush set, a spline whose last knot is its first also fills in the brush colour.
TEST(ExtCanvasCurves, Splines) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashSolid, 4);
  s.canvas.Spline(std::vector<TDblPoint>{{0, 0}, {100, 100}, {200, 0}, {300, 100}});
  std::vector<gfx::Record> lines = s.Of(RecordKind::Polyline);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines.front().points[0], (Point{0, 0}));
  EXPECT_EQ(lines.back().points[1], (Point{300, 100}));
  EXPECT_EQ(s.canvas.CurrentDevice, (Point{300, 100}));

  s.device.Clear();
  s.canvas.SetBrush(kGreen, 0);
  s.canvas.Spline(std::vector<TDblPoint>{{0, 0}, {100, 0}, {100, 100}, {0, 0}});
  ASSERT_FALSE(s.Of(RecordKind::Polygon).empty());
  EXPECT_EQ(s.Of(RecordKind::Polygon)[0].state.brush.color, static_cast<gfx::Color>(kGreen));
}

TEST(ExtCanvasMarkers, Shapes) {
  struct Case {
    const char* def;
    int32_t halo;
    double haloWidth;
    std::vector<RecordKind> kinds;
    std::vector<gfx::Rect> boxes;
    Points triangle;
  };
  // Results per case: a circle with box 90..110; with halo width 4, a larger halo circle 86..114
  // drawn first; a square 10 wide; a triangle with its top 12 above the centre; two crossing bars
  // 4 wide; and nothing for the last definition.
  const Case cases[] = {
      {"  1  1 10  0  1", kNoColor, 0, {RecordKind::Ellipse}, {{90, 90, 110, 110}}, {}},
      {"  1  1 10  0  1", kBlue, 4, {RecordKind::Ellipse, RecordKind::Ellipse}, {{86, 86, 114, 114}, {90, 90, 110, 110}}, {}},
      {"  1  2  5  0  1", kNoColor, 0, {RecordKind::Rectangle}, {{95, 95, 105, 105}}, {}},
      {"  1  3 10  0  1", kNoColor, 0, {RecordKind::Polygon}, {}, {{100, 88}, {110, 106}, {90, 106}, {100, 88}}},
      {"  1  4 10  0  1", kNoColor, 4, {RecordKind::Rectangle, RecordKind::Rectangle},
       {{98, 90, 102, 110}, {90, 98, 110, 102}}, {}},
      {"  1  9 10  0  1", kNoColor, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetZoom(50);  // FontUnitScale 50: size 10 is a radius of 10 device units
    s.canvas.MarkerList = {"  1  2  3  0  0", c.def};
    s.canvas.SelectMarker(1, 0, 1, 0, 0xFFFFFF, c.halo);
    s.canvas.MarkerHalo = c.haloWidth;
    // At zoom 50 the marker at (2, 2) is centred on device point (100, 100).
    s.canvas.DrawMarker(2, 2);
    std::vector<RecordKind> kinds;
    std::vector<gfx::Rect> boxes;
    for (const gfx::Record& r : s.Records()) {
      kinds.push_back(r.kind);
      if (r.kind != RecordKind::Polygon) boxes.push_back(r.box);
    }
    EXPECT_EQ(kinds, c.kinds) << c.def;
    EXPECT_EQ(boxes, c.boxes) << c.def;
    if (!c.triangle.empty()) {
      EXPECT_EQ(s.Records()[0].points, c.triangle);
    }
    // Without a halo, the marker is drawn with pen colour 0 and fill 0xFFFFFF as given to
    // SelectMarker.
    if (c.halo == kNoColor && !s.Records().empty()) {
      EXPECT_EQ(s.Records()[0].state.pen.color, 0u);
      EXPECT_EQ(s.Records()[0].state.brush.color, 0xFFFFFFu);
    }
  }
}

// An empty list, an index past the end and a size factor of 0 each leave the device untouched.
TEST(ExtCanvasMarkers, SelectionWithoutADefinition) {
  ScreenCanvas s;
  s.canvas.SelectMarker(0, 0, 1, 0, 0, 0);
  s.canvas.DrawMarker(2, 2);
  s.canvas.MarkerList = {"  1  1 10  0  1"};
  s.canvas.SelectMarker(5, 0, 1, 0, 0, 0);  // beyond the list: no marker
  s.canvas.DrawMarker(2, 2);
  s.canvas.SelectMarker(0, 0, 0, 0, 0, 0);  // size factor 0
  s.canvas.DrawMarker(2, 2);
  EXPECT_TRUE(s.Records().empty());
}

// Font size 15 at 96 dpi is 20 pixels tall, and the fixed test face makes "abc" 30 wide, so size
// is 30 x 20. The given point is the bottom left, so the baseline sits the descent above it: 40 -
// 4 = 36.
TEST(ExtCanvasText, SimpleTextSitsOnItsBottomLeft) {
  ScreenCanvas s;
  s.canvas.SetFontName(rtl::gfx::kTestFixedFace);
  s.canvas.SetFontSize(15);  // 20 pixels at 96 dpi
  s.canvas.SetTextColor(kRed, kNoColor);
  TDblPoint size;
  const double at[2] = {10, 40};
  s.canvas.TextOut(at, "abc", size);
  EXPECT_EQ(size, (TDblPoint{30, 20}));
  std::vector<gfx::Record> texts = s.Of(RecordKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].run.text, "abc");
  EXPECT_EQ(texts[0].run.color, static_cast<gfx::Color>(kRed));
  EXPECT_EQ(texts[0].run.origin.x, 10);
  EXPECT_EQ(texts[0].run.origin.y, 36);  // the baseline above the descent of 4
}

TEST(ExtCanvasText, TextOutLineSitsOnTheMiddleOfItsLine) {
  ScreenCanvas s;
  s.canvas.SetFontName(rtl::gfx::kTestFixedFace);
  s.canvas.SetFontSize(15);
  s.canvas.TextOutLine(DblRect(10, 0, 110, 60), "abc", 0, 2, 3);
  std::vector<gfx::Record> texts = s.Of(RecordKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // The run starts at the box's left edge 10; y 26 is where the arguments 0, 2, 3 place it in the
  // 0..60 box.
  EXPECT_EQ(texts[0].run.origin, (gfx::PointF{10, 26}));
}

// A position with only one value sets size to 0 x 0 and draws nothing. Empty text and a font size
// of 0 draw nothing either.
TEST(ExtCanvasText, NothingToDraw) {
  ScreenCanvas s;
  s.canvas.SetFontSize(15);
  TDblPoint size{1, 1};
  const double one[1] = {10};
  const double two[2] = {10, 20};
  s.canvas.TextOut(one, "abc", size);
  EXPECT_EQ(size, (TDblPoint{0, 0}));
  s.canvas.TextOut(two, "", size);
  s.canvas.SetFontSize(0);
  s.canvas.TextOut(two, "abc", size);
  EXPECT_TRUE(s.Records().empty());
}

TEST(ExtCanvasDashes, FarOffLinesDrawOnlyNearThePage) {
  struct Case {
    double x1, x2;
    std::vector<std::pair<int, int>> pieces;
    int32_t index;
    double phase;
  };
  // 1e6 is a whole number of 16-unit patterns: the dashes on the page sit
  // where they would sit had the line started at 0.
  const Case cases[] = {
      {-1e6, 40, {{0, 8}, {16, 24}, {32, 40}}, 1, 0},
      {-1e6 - 4, 20, {{-4, 4}, {12, 20}}, 3, 0},
      {0, 1e6 + 20, {{0, 8}, {16, 24}, {32, 40}}, 2, 4},
      {-1e6 - 4, -1e6, {}, 0, 4},
  };
  // kDashDash has runs 8, -8, 8, -8, a 32-unit period. From -1e6 - 4 to 20 the length is 1e6 + 24:
  // whole periods plus 8 + 8 + 8, so the line ends at the start of run 3 with phase 0. Fewer than
  // 200 records shows only pieces near the page were drawn.
  for (const Case& c : cases) {
    ScreenCanvas s;
    s.canvas.SetPen(0, 1, kDashDash, 4);
    s.canvas.Line(c.x1, 300, c.x2, 300);
    std::vector<std::pair<int, int>> pieces;
    for (const gfx::Record& r : s.Of(RecordKind::Polyline))
      if (r.points[1].x > -8 && r.points[0].x < 48) pieces.push_back({r.points[0].x, r.points[1].x});
    EXPECT_EQ(pieces, c.pieces) << c.x1 << " " << c.x2;
    EXPECT_LT(s.Records().size(), 200u);
    EXPECT_EQ(s.canvas.DashIndex, c.index) << c.x1 << " " << c.x2;
    EXPECT_NEAR(s.canvas.DashPhase, c.phase, 1e-6) << c.x1 << " " << c.x2;
  }
}

// A dashed pen 6 wide on an arc of radius 0.001 gives at most ten records.
TEST(ExtCanvasDashes, WidePenOnATinyArcFinishes) {
  ScreenCanvas s;
  s.canvas.SetPen(kRed, 6, kDashDash, 4);
  s.canvas.Arc(100, 100, 0.001, 0, kPi);
  EXPECT_LE(s.Records().size(), 10u);
}

TEST(ExtCanvasDashes, ArcsFarLargerThanThePageDrawOnlyNearIt) {
  // Circles of radius 1e8 through the middle of the page at its top point.
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    ScreenCanvas s;
    s.canvas.SetPen(0, 1, kDashDash, 4);
    if (full)
      s.canvas.Circle(400, 300 + 1e8, 1e8);
    else
      s.canvas.Arc(400, 300 + 1e8, 1e8, 0, kPi);
    std::vector<gfx::Record> pieces = s.Of(RecordKind::Polygon);
    EXPECT_GT(pieces.size(), 50u);
    EXPECT_LT(pieces.size(), 1000u);
    bool onPage = false;
    for (const gfx::Record& r : pieces)
      onPage = onPage || (r.points[0].y == 300 && r.points[0].x >= 0 && r.points[0].x < 800);
    EXPECT_TRUE(onPage);
  }
}

TEST(ExtCanvasDashes, ArcMissingThePageDrawsNothingAndRunsThePatternOn) {
  ScreenCanvas s;
  s.canvas.SetPen(0, 1, kDashDash, 4);
  const double r = 99000000;
  s.canvas.Arc(400, 300 + 1e8, r, 0, kPi);
  // The arc stays a million units below the page, so nothing is drawn. Still, DashIndex and
  // DashPhase move on by the half circle's length, pi r.
  EXPECT_TRUE(s.Records().empty());
  // Half a circle of 8-unit dashes and gaps.
  const double run = std::fmod(kPi * r, 16);
  EXPECT_EQ(s.canvas.DashIndex, run < 8 ? 0 : 1);
  EXPECT_NEAR(s.canvas.DashPhase, std::fmod(run, 8), 1e-3);
}
