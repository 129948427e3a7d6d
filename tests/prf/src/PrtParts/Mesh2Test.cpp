#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "prf/src/PrtParts/Mesh2.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace {

using canvas_test::Bound;
namespace gfx = canvas_test::gfx;

// One straight line of a drawing as the device got it: its device x
// (vertical) or y (horizontal), extent, width in device pixels and the
// number of pieces it came in (dashes).
struct TDeviceLine {
  int from = 0, to = 0, width = 0, pieces = 0;
};

// The vertical and horizontal lines of a drawing by their device x or y;
// the pieces of one dashed line are joined. Thin lines come as polylines,
// thick ones as filled bands. A line drawn twice is there twice.
struct TLines {
  std::multimap<int, TDeviceLine> vertical, horizontal;
};

TLines LinesOf(const Bound& b) {
  TLines lines;
  std::multimap<int, TDeviceLine>* last = nullptr;
  int lastAt = 0, lastEnd = 0;
  for (const gfx::Record& r : b.Records()) {
    int left = r.points.front().x, right = left, top = r.points.front().y, bottom = top;
    for (const gfx::Point& p : r.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    const bool band = r.kind == gfx::RecordKind::Polygon;
    const bool vertical = right - left < bottom - top;
    const int at = vertical ? (left + right + 1) / 2 : (top + bottom + 1) / 2;
    const int from = vertical ? top : left, to = vertical ? bottom : right;
    const int width = band ? (vertical ? right - left : bottom - top) + 1 : r.state.pen.width;
    std::multimap<int, TDeviceLine>& set = vertical ? lines.vertical : lines.horizontal;
    // A dash continues the line before it when it starts near its end.
    if (last == &set && lastAt == at && from >= lastEnd && from - lastEnd < 40) {
      TDeviceLine& line = std::prev(set.upper_bound(at))->second;
      line.to = to;
      ++line.pieces;
    } else {
      set.emplace(at, TDeviceLine{from, to, width, 1});
    }
    last = &set;
    lastAt = at;
    lastEnd = to;
  }
  return lines;
}

// A 300 dpi printer in form units: a column is 30 pixels, a line 50, a millimetre 300 / 25.4.
struct Printer : Bound {
  Printer() : Bound(canvas_test::Printer(300, 300), true) { canvas.SetUnit(1); }
};
constexpr double kPixelsPerMm = 300 / 25.4;

// Paper from column 10 and line 5 of the given size.
TMesh2 Paper(double width, double height, int32_t mf, int32_t mw, int32_t color = 0x808080) {
  TMesh2 mesh;
  mesh.Left = 10;
  mesh.Right = 10 + width;
  mesh.SetTop(5);
  mesh.SetBottom(5 + height);
  mesh.MF = mf;
  mesh.MW = mw;
  mesh.Color = color;
  return mesh;
}

TEST(Mesh2, PointColumnsAreTwentyMillimetresFromTheStart) {
  TMesh2 mesh;
  EXPECT_EQ(mesh.PointStep, 20);
  EXPECT_EQ(mesh.StartOffset, 0);
}

TEST(Mesh2, LengthsAreCutDownToWholeAndHalfUnits) {
  struct Case {
    double length;
    int32_t k;
    double snapped;
    bool half;
  };
  const Case cases[] = {{300, 1, 300, false}, {199, 1, 195, true},  {194.9, 1, 190, false}, {5, 1, 5, true},
                        {4.9, 1, 0, false},   {12.6, 0, 12.5, true}, {12.4, 0, 12, false},  {0, 1, 0, false}};
  for (const Case& c : cases) {
    double length = c.length;
    EXPECT_EQ(TMesh2::SnapHalfUnits(length, c.k), c.half) << c.length;
    EXPECT_DOUBLE_EQ(length, c.snapped) << c.length;
  }
}

TEST(Mesh2, PrintsAMillimetreGridCentredOnTheCentreLineWithHeavierFivesAndTens) {
  Printer b;
  // 118.11 columns are 300 mm; 47 lines (199 mm) are cut to 195 mm.
  Paper(118.11, 47, 0, 2).Draw(b.canvas);
  const TLines lines = LinesOf(b);
  const int left = 300, centre = RoundOff((5 + 47 / 2.0) * 50);
  auto weight = [](int mm) { return (mm % 10 == 0 ? 3 : mm % 5 == 0 ? 2 : 1) * 2; };

  std::multimap<int, int> vertical, wantVertical;
  for (const auto& [x, line] : lines.vertical) {
    vertical.emplace(x, line.width);
    EXPECT_NEAR(line.from, centre - 97.5 * kPixelsPerMm, 2);
    EXPECT_NEAR(line.to, centre + 97.5 * kPixelsPerMm, 2);
  }
  for (int mm = 0; mm <= 300; ++mm) wantVertical.emplace(RoundOff(left + mm * kPixelsPerMm), weight(mm));
  EXPECT_EQ(vertical, wantVertical);

  // Lines up to 97 mm either side; the centre line is drawn twice.
  std::multimap<int, int> horizontal, wantHorizontal;
  for (const auto& [y, line] : lines.horizontal) {
    horizontal.emplace(y, line.width);
    EXPECT_NEAR(line.from, left, 2);
    EXPECT_NEAR(line.to, left + 300 * kPixelsPerMm, 2);
  }
  for (int mm = 0; mm <= 97; ++mm) {
    wantHorizontal.emplace(RoundOff(centre + mm * kPixelsPerMm), weight(mm));
    wantHorizontal.emplace(RoundOff(centre - mm * kPixelsPerMm), weight(mm));
  }
  EXPECT_EQ(horizontal, wantHorizontal);
  EXPECT_EQ(lines.horizontal.count(centre), 2u);
}

TEST(Mesh2, CoarserStepsDrawLighterLines) {
  struct Case {
    int32_t mf;
    int step;
    std::set<int> widths;  // of MW 3
  };
  const Case cases[] = {{1, 5, {3, 6}}, {2, 10, {3}}, {7, 1, {3, 6, 9}}};
  for (const Case& c : cases) {
    Printer b;
    Paper(39.37, 12, c.mf, 3).Draw(b.canvas);  // 100 mm wide
    const TLines lines = LinesOf(b);
    EXPECT_EQ(lines.vertical.size(), 100u / c.step + 1) << c.mf;
    std::set<int> widths;
    for (const auto& [x, line] : lines.vertical) widths.insert(line.width);
    EXPECT_EQ(widths, c.widths) << c.mf;
  }
}

TEST(Mesh2, OnScreenTheStepCoarsensUntilLinesStandThreeWidthsApart) {
  // At zoom 0.635 a 96 dpi screen shows 5 mm as 12 pixels.
  struct Case {
    int32_t mf, mw;
    int step;
  };
  const Case cases[] = {{1, 5, 10}, {1, 4, 5}, {0, 1, 5}, {2, 1, 10}};
  for (const Case& c : cases) {
    Bound b(canvas_test::Screen(96));
    b.canvas.SetUnit(1);
    b.canvas.SetZoom(0.635);
    Paper(39.37, 6, c.mf, c.mw).Draw(b.canvas);
    EXPECT_EQ(LinesOf(b).vertical.size(), 100u / c.step + 1) << c.mf << " " << c.mw;
  }
}

TEST(Mesh2, WithoutColourOnlyHalfColumnLinesDashedThroughTheColumnCentres) {
  Printer b;
  TMesh2 mesh = Paper(118.11, 20, 0, 1, kNoColor);
  mesh.PointStep = 20;
  mesh.Draw(b.canvas);
  const TLines lines = LinesOf(b);
  EXPECT_TRUE(lines.horizontal.empty());
  ASSERT_EQ(lines.vertical.size(), 29u);
  int i = 1;
  for (const auto& [x, line] : lines.vertical) {
    EXPECT_EQ(x, RoundOff(300 + i * 10 * kPixelsPerMm)) << i;
    EXPECT_EQ(line.from, 250) << i;
    EXPECT_EQ(line.to, 1250) << i;
    EXPECT_EQ(line.width, 1) << i;
    EXPECT_EQ(line.pieces > 1, i % 2 == 1) << i;
    ++i;
  }
}

TEST(Mesh2, WithoutColourOrPointStepNothingIsDrawn) {
  Printer b;
  TMesh2 mesh = Paper(118.11, 20, 0, 1, kNoColor);
  mesh.PointStep = 0;
  mesh.Draw(b.canvas);
  EXPECT_TRUE(b.Records().empty());
}

TEST(Mesh2, LeavesTheSurfacePenAsItFoundIt) {
  Printer b;
  b.canvas.SetPen(0x0000FF, 4, kDashDot, 7);
  Paper(20, 6, 0, 2).Draw(b.canvas);
  EXPECT_EQ(b.canvas.PenColor, 0x0000FF);
  EXPECT_EQ(b.canvas.PenWidth, 4);
  EXPECT_EQ(b.canvas.DashMask, kDashDot);
  EXPECT_EQ(b.canvas.PenMode, 7);
}

}  // namespace
