#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtStringList.h"
#include "prf/src/Draw/Data/Mesh.h"
#include "tests/prf/src/Draw/Data/MeshLines.h"

namespace {

using canvas_test::Bound;
using mesh_test::LinesOf;
using mesh_test::Printer;
using mesh_test::TLines;
using mesh_test::Widths;

// The device position of a line v millimetres from a centre.
int At(int centre, double v, double pixelsPerMm) { return RoundOff(centre + v * pixelsPerMm); }

TMesh Paper(double width, double height, int32_t mf, int32_t mw) {
  return mesh_test::PaperAt<TMesh>(width, height, mf, mw, 0);
}

TEST(Mesh, ConstantsAndCentre) {
  EXPECT_DOUBLE_EQ(ColumnsPerCm, 3.937007874015748);
  EXPECT_DOUBLE_EQ(LinesPerCm, 2.3622047244094486);
  TMesh mesh;
  mesh.SetBottom(10);
  mesh.SetTop(4);
  EXPECT_EQ(mesh.CenterY(), 7);
}

TEST(Mesh, LengthsSnapToHalvesOfTheUnit) {
  struct Case {
    double length;
    int32_t k;
    double snapped;
    int32_t odd;
  };
  const Case cases[] = {{101.6, 1, 100, 0}, {107.4, 1, 105, 1}, {4.99999, 1, 5, 1},
                        {4.94, 1, 0, 0},    {1.26, 0, 1, 0},    {1.5, 0, 2, 0}};
  for (const Case& c : cases) {
    double length = c.length;
    EXPECT_EQ(TMesh::SnapHalfUnits(length, c.k), c.odd) << c.length;
    EXPECT_DOUBLE_EQ(length, c.snapped) << c.length;
  }
}

TEST(Mesh, ReadsItsStepAndWidthFromTheSettings) {
  struct Case {
    const char* lines;
    int32_t mf, mw;
  };
  const Case cases[] = {{"MF=2\nMW=3", 2, 3}, {"", 0, 1}, {"MF=x\nMW=y", 0, 0}, {"MW=", 0, 0}};
  for (const Case& c : cases) {
    TExtStringList list;
    list.SetText(c.lines);
    TMesh mesh;
    mesh.MF = 9;
    mesh.LoadSettings(list);
    EXPECT_EQ(mesh.MF, c.mf) << c.lines;
    EXPECT_EQ(mesh.MW, c.mw) << c.lines;
  }
}

TEST(Mesh, FortyColumnsPrintOneHundredMillimetresEveryFiveWithTheTensHeavier) {
  Printer b;
  Paper(40, 12, 1, 2).Draw(b.canvas);
  const TLines lines = LinesOf(b);
  // The paper is 100 mm wide about the rectangle's centre (column 30, pixel
  // 900): lines at 0, 5, ... 50 mm on both sides, the centre line twice,
  // weight 3 (10 mm) or 2 (5 mm) times MW 2.
  const double mm = 300 / 25.4;
  std::multimap<int, int> want;
  for (int v = -50; v <= 50; v += 5) want.emplace(At(900, v, mm), (v % 10 == 0 ? 3 : 2) * 2);
  want.emplace(900, 6);
  EXPECT_EQ(Widths(lines.vertical), want);
  // 12 lines (50.8 mm) down give 50 mm: eleven lines from the top (line 5, pixel 250).
  ASSERT_EQ(lines.horizontal.size(), 11u);
  EXPECT_EQ(lines.horizontal.begin()->first, 250);
  EXPECT_EQ(lines.horizontal.rbegin()->first, At(250, 50, mm));
}

TEST(Mesh, AnOddNumberOfHalvesStartsTheVerticalLinesAtFiveMillimetres) {
  Printer b;
  // 42 columns are 106.68 mm, snapped to 105 mm: 21 halves, half of it 52.5 mm.
  Paper(42, 6, 0, 1).Draw(b.canvas);
  const TLines lines = LinesOf(b);
  const double mm = 300 / 25.4;
  std::set<int> xs;
  for (const auto& [x, line] : lines.vertical) xs.insert(x);
  std::set<int> want;  // 5 to 52 mm on both sides of column 31
  for (int v = 5; v <= 52; ++v) want.insert({At(930, -v, mm), At(930, v, mm)});
  EXPECT_EQ(xs, want);
}

TEST(Mesh, OnScreenTheStepCoarsensUntilTheLinesStandApart) {
  struct Case {
    double zoom;
    int32_t mw;
    int step;              // mm between vertical lines
    std::set<int> widths;  // device pen widths, at zoom 1 the reference widths
  };
  const Case cases[] = {
      // 3.8 pixels a millimetre: 1-mm lines for MW 1, in weights 1, 2 and 3.
      {1, 1, 1, {1, 2, 3}},
      // Wider pens need more room: 5-mm lines one weight lighter, then 10-mm lines two lighter.
      {1, 2, 5, {2, 4}},
      {1, 7, 10, {7}},
      // Smaller zooms give way the same for MW 1.
      {0.5, 1, 5, {1}},
      {0.1, 1, 10, {1}},
  };
  for (const Case& c : cases) {
    Bound b(canvas_test::Screen(96));
    b.canvas.SetUnit(1);
    b.canvas.SetZoom(c.zoom);
    Paper(40, 6, 0, c.mw).Draw(b.canvas);
    const TLines lines = LinesOf(b);
    EXPECT_EQ(lines.vertical.size(), 2u * (50 / c.step + 1)) << c.zoom << " " << c.mw;
    std::set<int> widths;
    for (const auto& [x, line] : lines.vertical) widths.insert(line.width);
    EXPECT_EQ(widths, c.widths) << c.zoom << " " << c.mw;
  }
}

}  // namespace
