/*
 * Checks that TDivideToCell splits a rectangle into columns and rows in proportion to ratio lists,
 * and that merging cells with Connect works. A cell's rectangle takes its share of the width and
 * height, a merged range answers as one rectangle for each of its cells, and RemoveConnects
 * restores the plain grid. A column or row index outside the grid raises EAssertionFailed with a
 * fixed message, which ExpectOutOfRange checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

// Left 5, top 2, width 40 and height 12.
const TDblBox kRect{5, 2, 40, 12};

void ExpectOutOfRange(const std::function<void()>& call) {
  try {
    call();
    // Reached only if the call returns without throwing.
    FAIL();
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "範囲外の列番号又は行番号を指定しています");
  }
}

TEST(DivideToCell, TheRatiosShareTheRectangle) {
  const std::vector<double> cols{1, 2, 1}, rows{1, 1, 4};
  const TDivideToCell grid(kRect, cols, rows);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 3);
  // Column ratios 1, 2, 1 sum to 4, giving widths 10, 20 and 10. Row ratios 1, 1, 4 sum to 6,
  // giving heights 2, 2 and 8. So cell (2,2) starts at x 5+30=35 and y 2+4=6.
  EXPECT_EQ(grid.CellRect(0, 0), (TDblBox{5, 2, 10, 2}));
  EXPECT_EQ(grid.CellRect(1, 1), (TDblBox{15, 4, 20, 2}));
  EXPECT_EQ(grid.CellRect(2, 2), (TDblBox{35, 6, 10, 8}));
}

TEST(DivideToCell, RatiosOfZeroOrNoneGiveEmptyCellsAtTheEdge) {
  const std::vector<double> zeros{0, 0}, one{1}, none;
  const TDivideToCell grid(kRect, zeros, one);
  // All-zero ratios give columns of width 0 at the left edge, x 5.
  EXPECT_EQ(grid.CellRect(1, 0), (TDblBox{5, 2, 0, 12}));
  const TDivideToCell empty(kRect, none, one);
  EXPECT_EQ(empty.ColCount(), 0);
  ExpectOutOfRange([&] { empty.CellRect(0, 0); });
}

TEST(DivideToCell, CellsOutsideTheGridFailTheRangeCheck) {
  const std::vector<double> ratios{1, 1};
  const TDivideToCell grid(kRect, ratios, ratios);
  for (auto [col, row] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
    ExpectOutOfRange([&] { grid.CellRect(col, row); });
    ExpectOutOfRange([&] { grid.CheckRange(col, row); });
  }
  grid.CheckRange(1, 1);
}

TEST(DivideToCell, AMergedRangeIsOneCellUntilTheMergesAreDropped) {
  const std::vector<double> cols{1, 2, 1}, rows{1, 1, 4};
  TDivideToCell grid(kRect, cols, rows);
  const TDblBox merged{5, 2, 40, 4};
  // Merges columns 0 to 2 and rows 0 to 1, giving width 40 and height 2+2=4.
  grid.Connect(0, 0, 2, 1);
  EXPECT_EQ(grid.CellRect(1, 1), merged);
  EXPECT_EQ(grid.CellRect(0, 0), merged);
  EXPECT_EQ(grid.CellRect(0, 2), (TDblBox{5, 6, 10, 8}));
  grid.RemoveConnects();
  // Corners given in reverse order make the same merge.
  grid.Connect(2, 1, 0, 0);
  EXPECT_EQ(grid.CellRect(2, 0), merged);

  // Of two overlapping merges the older decides.
  grid.Connect(1, 1, 2, 2);
  EXPECT_EQ(grid.CellRect(2, 1), merged);
  // Cell (2,2) lies only in the newer merge, so it takes that merge's span: columns 1 to 2 (x 15,
  // width 30) and rows 1 to 2 (y 4, height 10).
  EXPECT_EQ(grid.CellRect(2, 2), (TDblBox{15, 4, 30, 10}));

  grid.RemoveConnects();
  for (int32_t col = 0; col < 3; ++col)
    for (int32_t row = 0; row < 3; ++row) {
      const TDblBox cell = grid.CellRect(col, row);
      EXPECT_EQ(cell, TDivideToCell(kRect, cols, rows).CellRect(col, row));
      EXPECT_LT(cell.Width, 40);
    }
}

TEST(DivideToCell, MergesReachingPastTheGridAddNothingThere) {
  const std::vector<double> ratios{1, 1};
  TDivideToCell grid(kRect, ratios, ratios);
  // The huge far corner stops at the grid edge without overflow, so cell (1,1) keeps its own
  // rectangle.
  grid.Connect(1, 1, 2000000000, 5);
  EXPECT_EQ(grid.CellRect(1, 1), (TDblBox{25, 8, 20, 6}));
  ExpectOutOfRange([&] { grid.Connect(-1, 0, 1, 1); });
  ExpectOutOfRange([&] { grid.Connect(0, 1, 1, -3); });
}

}  // namespace
