/*
 * Checks how TPrfDrawOneData strokes the edges of grid cells onto a recording canvas. The fixture
 * builds a 100 dpi screen set to form units, a TestContext that lends that canvas to the drawer, a
 * three-by-three TDivideToCell over (0, 0, 40, 12) split 1:2:1 both ways, and the drawer over
 * both. Each test calls DrawCell and compares the recorded polyline end points and pen state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/drawing/UnFontCL.h"
#include "prf/src/Draw/DrawObject/PrfDrawOneData.h"
#include "prf/src/PrtParts/DivideToCell.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace {

namespace gfx = canvas_test::gfx;

// Hands the drawer the test canvas; blackAndWhite lets a test switch the monochrome path on.
struct TestContext : TDrawTextContext {
  explicit TestContext(TExtCanvas& c) : canvas(c) {}
  TExtCanvas& DrawCanvas() override { return canvas; }
  std::string DefaultFontName() const override { return ""; }
  bool IsBlackAndWhite() const override { return blackAndWhite; }
  void ResetCanvas() override { canvas.ResetFont(); }

  TExtCanvas& canvas;
  bool blackAndWhite = false;
};

// Device pixels at 100 dpi with the canvas in form units: a column is 10
// pixels, a line about 16.7.
struct PrfDrawOneData : ::testing::Test {
  PrfDrawOneData() : b(canvas_test::Screen(100)), context(b.canvas) { b.canvas.SetUnit(1); }

  // The end points of the lines drawn, in device pixels.
  using TLines = std::vector<std::pair<gfx::Point, gfx::Point>>;
  TLines Lines() const {
    TLines lines;
    // Each polyline is reduced to its first and last point, so a record with more points loses its
    // middle ones here.
    for (const gfx::Record& r : b.Of(gfx::RecordKind::Polyline)) lines.emplace_back(r.points.front(), r.points.back());
    return lines;
  }

  canvas_test::Bound b;
  TestContext context;
  const double ratios[3] = {1, 2, 1};
  // Members initialise in declaration order: context needs b.canvas, and cells needs context and
  // grid, so b, context and grid must stay above cells. The 1:2:1 ratios over 40 by 12 give
  // columns 0, 10, 30, 40 and rows 0, 3, 9, 12.
  TDivideToCell grid{{0, 0, 40, 12}, ratios, ratios};
  TPrfDrawOneData cells{context, grid};
};

TEST_F(PrfDrawOneData, DrawsTheEdgesOfACellInTheirOrder) {
  // Cell (1, 1) is (10, 3) to (30, 9): pixels (100, 50) to (300, 150); its
  // box is drawn round from the top left corner, then the slash.
  cells.DrawCell(1, 1, 1, 0x0000FF, kDashSolid, 4, CellEdge::Rect | CellEdge::Slash);
  EXPECT_EQ(Lines(), (TLines{{{100, 50}, {300, 50}},
                             {{300, 50}, {300, 150}},
                             {{300, 150}, {100, 150}},
                             {{100, 150}, {100, 50}},
                             {{300, 50}, {100, 150}}}));
  // Every record, not only the lines, carries the asked colour and a clear brush.
  for (const gfx::Record& r : b.Records()) {
    EXPECT_EQ(r.state.pen.color, 0x0000FFu);
    EXPECT_EQ(r.state.brush.style, gfx::BrushStyle::Clear);
  }
}

// Each single edge bit yields one line, in the order left, top, right, bottom, then the backslash
// from the top left to the bottom right, the opposite corner pair to the slash above.
TEST_F(PrfDrawOneData, EachEdgeBitDrawsOneLine) {
  cells.DrawCell(1, 1, 1, 0, kDashSolid, 4,
                 CellEdge::Left | CellEdge::Top | CellEdge::Right | CellEdge::Bottom | CellEdge::BackSlash);
  EXPECT_EQ(Lines(), (TLines{{{100, 50}, {100, 150}},
                             {{100, 50}, {300, 50}},
                             {{300, 50}, {300, 150}},
                             {{100, 150}, {300, 150}},
                             {{100, 50}, {300, 150}}}));
}

TEST_F(PrfDrawOneData, AMergedCellDrawsTheRangeAndBlackAndWhitePrintsBlack) {
  context.blackAndWhite = true;
  // Connect makes cell (0, 0) cover columns 0 to 2 and rows 0 to 1, so its backslash runs to (40,
  // 9), pixels (400, 150); after RemoveConnects the same cell ends at (10, 3), pixels (100, 50).
  cells.Connect(2, 1, 0, 0);
  cells.DrawCell(0, 0, 1, 0x0000FF, kDashSolid, 4, CellEdge::BackSlash);
  cells.RemoveConnects();
  cells.DrawCell(0, 0, 1, 0x0000FF, kDashSolid, 4, CellEdge::BackSlash);
  EXPECT_EQ(Lines(), (TLines{{{0, 0}, {400, 150}}, {{0, 0}, {100, 50}}}));
  // Black and white draws with pen colour 0 although 0x0000FF was asked for.
  EXPECT_EQ(b.Records().front().state.pen.color, 0u);
}

}  // namespace
