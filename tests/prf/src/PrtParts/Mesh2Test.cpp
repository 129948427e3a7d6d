/*
 * Tests TMesh2, the grid paper drawn on a canvas. It checks lengths cut to whole and half units,
 * and a millimetre grid whose every fifth and tenth line is heavier. It also checks coarser steps
 * chosen through mf, or on screen by the line spacing, and the dashed column lines drawn without
 * colour. Each drawing is read back as recorded horizontal and vertical lines through LinesOf,
 * keyed by position with their width and extent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "prf/src/PrtParts/Mesh2.h"
#include "tests/prf/src/Draw/Data/MeshLines.h"

namespace {

using canvas_test::Bound;
using mesh_test::LinesOf;
using mesh_test::Printer;
using mesh_test::TLines;
constexpr double kPixelsPerMm = mesh_test::kPixelsPerMm;

// Grey paper from column 10 and line 5 of the given size.
TMesh2 Paper(double width, double height, int32_t mf, int32_t mw, int32_t color = 0x808080) {
  return mesh_test::PaperAt<TMesh2>(width, height, mf, mw, color);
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
  // With k 1 the unit is 10 and the half unit 5: 199 is cut to 195 and returns true because a half
  // unit is left, 194.9 falls to 190 with none, and 4.9 to 0. With k 0 the unit is 1: 12.6 becomes
  // 12.5, 12.4 becomes 12.
  const Case cases[] = {{300, 1, 300, false}, {199, 1, 195, true},   {194.9, 1, 190, false}, {5, 1, 5, true},
                        {4.9, 1, 0, false},   {12.6, 0, 12.5, true}, {12.4, 0, 12, false},   {0, 1, 0, false}};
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
  // Tens are 3 times the base, fives 2 times, the rest 1; the factor 2 matches the mw passed to
  // Paper, giving widths 6, 4 and 2.
  auto weight = [](int mm) { return (mm % 10 == 0 ? 3 : mm % 5 == 0 ? 2 : 1) * 2; };

  std::multimap<int, int> vertical, wantVertical;
  for (const auto& [x, line] : lines.vertical) {
    vertical.emplace(x, line.width);
    // Each vertical spans 97.5 mm either side of the centre, half of the 195 mm height left after
    // snapping.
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
  // The centre line is emplaced once for each side at mm 0.
  EXPECT_EQ(lines.horizontal.count(centre), 2u);
}

TEST(Mesh2, CoarserStepsDrawLighterLines) {
  struct Case {
    int32_t mf;
    int step;
    std::set<int> widths;  // of MW 3
  };
  // mf 1 steps 5 mm, giving 21 lines with widths 3 and 6; mf 2 steps 10 mm, tens only; mf 7 keeps
  // 1 mm with all three weights.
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
  // With mw 5 the 12 pixels of 5 mm are under three widths of 15, so the step grows to 10; with mw
  // 4 they are exactly three widths, and 5 mm stays.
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
    // i starts at 1: the lines fall every 10 mm from 10 to 290, so neither paper edge is drawn,
    // and every odd one, a column centre, is dashed.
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
  // Unusual pen values make sure Draw restores each of the four pen settings rather than a
  // default.
  b.canvas.SetPen(0x0000FF, 4, kDashDot, 7);
  Paper(20, 6, 0, 2).Draw(b.canvas);
  EXPECT_EQ(b.canvas.PenColor, 0x0000FF);
  EXPECT_EQ(b.canvas.PenWidth, 4);
  EXPECT_EQ(b.canvas.DashMask, kDashDot);
  EXPECT_EQ(b.canvas.PenMode, 7);
}

}  // namespace
