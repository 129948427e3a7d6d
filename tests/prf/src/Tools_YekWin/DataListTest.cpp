/*
 * Tests the item and point grid. Each cell holds an item number and a point number; the items are
 * kept row by row and the points column by column. A cell set beyond the end of a row therefore
 * lands at that row's next free column, while its point lands at that column's next free row. The
 * grid also gathers the distinct item and point numbers in first-set order. The later tests check
 * the sheet record, the statistics block it carries and the row list inside that block.
 */
#include "prf/src/Tools_YekWin/DataList.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Errors.h"

namespace {

// Copies an integer list into a vector so that whole lists compare with EXPECT_EQ.
std::vector<int32_t> Values(const TIntegerList& list) {
  std::vector<int32_t> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.GetItem(i));
  return values;
}

// Holds the arguments of one SetCell call, or a position whose item and point are expected to read
// as zero.
struct TCell {
  int32_t Col, Row, Item, Point;
};

// Two items with three points each, set column by column the way the grid
// builders do.
TDataList TwoColumns() {
  TDataList grid;
  for (int32_t c = 0; c < 2; ++c)
    for (int32_t r = 0; r < 3; ++r) grid.SetCell(c, r, c + 1, r + 1);
  return grid;
}

TEST(DataList, CellHoldsItemAndPoint) {
  TDataList grid;
  grid.SetCell(0, 0, 3, 7);
  EXPECT_EQ(grid.ItemAt(0, 0), 3);
  EXPECT_EQ(grid.PointAt(0, 0), 7);
  // Column 1 of row 0 was never set, so both reads fall back to zero.
  EXPECT_EQ(grid.ItemAt(1, 0), 0);
  EXPECT_EQ(grid.PointAt(1, 0), 0);
}

// A grid of many points keeps each distinct number once, in the order it was
// first set, also in a copy that goes on growing.
TEST(DataList, LongListsOfDistinctNumbersKeepTheirOrder) {
  // Rows count down from 300 to 1 as point numbers, so first-set order differs from sorted order;
  // each row sets items 3, 2, 1 in that order.
  TDataList grid;
  std::vector<int32_t> points;
  for (int32_t r = 0; r < 300; ++r) {
    points.push_back(300 - r);
    for (int32_t c = 0; c < 3; ++c) grid.SetCell(c, r, 3 - c, 300 - r);
  }
  grid.SetCell(0, 300, 2, 150);  // both numbers are there already
  TDataList copy = grid;
  // Point -1 and item 7 are new to the copy. Point 200 was already set at row 100, so only -1 is
  // appended, and the original grid's lists stay as they were.
  copy.SetCell(1, 300, 7, -1);
  copy.SetCell(2, 300, 7, 200);
  EXPECT_EQ(Values(grid.PointNumbers()), points);
  EXPECT_EQ(Values(grid.ItemNumbers()), (std::vector<int32_t>{3, 2, 1}));
  points.push_back(-1);
  EXPECT_EQ(Values(copy.PointNumbers()), points);
  EXPECT_EQ(Values(copy.ItemNumbers()), (std::vector<int32_t>{3, 2, 1, 7}));
}

TEST(DataList, GridSetColumnByColumn) {
  const TDataList grid = TwoColumns();
  for (int32_t c = 0; c < 2; ++c)
    for (int32_t r = 0; r < 3; ++r) {
      EXPECT_EQ(grid.ItemAt(c, r), c + 1) << c << "," << r;
      EXPECT_EQ(grid.PointAt(c, r), r + 1) << c << "," << r;
    }
  // Row 0 holds two columns and column 1 holds three rows, matching the 2 by 3 fill.
  EXPECT_EQ(grid.ItemCountAt(0), 2);
  EXPECT_EQ(grid.PointCountAt(1), 3);
  EXPECT_EQ(Values(grid.ItemNumbers()), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Values(grid.PointNumbers()), (std::vector<int32_t>{1, 2, 3}));
}

TEST(DataList, ReadingOutsideTheCellsGivesZero) {
  const TDataList grid = TwoColumns();
  // Column 2, row 3 and any negative index lie outside the 2 by 3 grid; the count queries likewise
  // give zero for missing rows and columns.
  const TCell outside[] = {{2, 0, 0, 0}, {0, 3, 0, 0}, {-1, 0, 0, 0}, {0, -1, 0, 0}, {100, 100, 0, 0}};
  for (const TCell& cell : outside) {
    EXPECT_EQ(grid.ItemAt(cell.Col, cell.Row), 0) << cell.Col << "," << cell.Row;
    EXPECT_EQ(grid.PointAt(cell.Col, cell.Row), 0) << cell.Col << "," << cell.Row;
  }
  EXPECT_EQ(grid.ItemCountAt(3), 0);
  EXPECT_EQ(grid.ItemCountAt(-1), 0);
  EXPECT_EQ(grid.PointCountAt(2), 0);
  EXPECT_EQ(grid.PointCountAt(-1), 0);
}

TEST(DataList, SettingAgainReplacesTheCell) {
  TDataList grid = TwoColumns();
  // Point 0 replaces 3 in the cell but is not added to the point list, and neither count changes
  // because the position already existed.
  grid.SetCell(1, 2, 5, 0);
  EXPECT_EQ(grid.ItemAt(1, 2), 5);
  EXPECT_EQ(grid.PointAt(1, 2), 0);
  EXPECT_EQ(grid.ItemCountAt(2), 2);
  EXPECT_EQ(grid.PointCountAt(1), 3);
  // The distinct lists only grow.
  EXPECT_EQ(Values(grid.ItemNumbers()), (std::vector<int32_t>{1, 2, 5}));
  EXPECT_EQ(Values(grid.PointNumbers()), (std::vector<int32_t>{1, 2, 3}));
}

TEST(DataList, PositionsBeyondTheEndAppend) {
  TDataList grid;
  grid.SetCell(4, 9, 1, 1);  // first row and first column, whatever the numbers
  EXPECT_EQ(grid.ItemAt(0, 0), 1);
  EXPECT_EQ(grid.PointAt(0, 0), 1);
  // Nothing was stored at the requested position itself.
  EXPECT_EQ(grid.ItemAt(4, 9), 0);
  grid.SetCell(7, 0, 2, 2);  // appended to row 0 as column 1; point column 1 row 0
  EXPECT_EQ(grid.ItemAt(1, 0), 2);
  EXPECT_EQ(grid.PointAt(1, 0), 2);
}

// The items row by row and the points column by column, as far as the
// counts reach.
std::vector<std::vector<int32_t>> ItemRows(const TDataList& grid) {
  std::vector<std::vector<int32_t>> rows;
  // Stops at the first row whose count is zero, so an empty row would hide the rows after it.
  for (int32_t r = 0; grid.ItemCountAt(r) > 0; ++r) {
    rows.emplace_back();
    for (int32_t c = 0; c < grid.ItemCountAt(r); ++c) rows.back().push_back(grid.ItemAt(c, r));
  }
  return rows;
}

std::vector<std::vector<int32_t>> PointColumns(const TDataList& grid) {
  std::vector<std::vector<int32_t>> columns;
  for (int32_t c = 0; grid.PointCountAt(c) > 0; ++c) {
    columns.emplace_back();
    for (int32_t r = 0; r < grid.PointCountAt(c); ++r) columns.back().push_back(grid.PointAt(c, r));
  }
  return columns;
}

struct TFillCase {
  const char* Name;
  std::vector<TCell> Cells;  // in the order they are set
  std::vector<std::vector<int32_t>> Items, Points;
};

// Each case sets its cells in order and compares the row-wise items and column-wise points, then
// repeats the check on a copy. In the last case the grid is filled column by column, then (0,1) is
// set to item 3 and point 3. That changes row 1's first item and column 0's second point, giving
// items {1,2},{3,2} and points {1,3},{1,2}.
TEST(DataList, CellsKeepThePlacesTheirRowsAndColumnsGiveThem) {
  const TFillCase cases[] = {
      {"rows getting shorter", {{0, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 0}, {0, 1, 1, 2}, {1, 1, 2, 2}, {0, 2, 1, 3}},
       {{1, 2, 3}, {1, 2}, {1}}, {{1, 2, 3}, {1, 2}, {0}}},
      {"columns getting shorter", {{0, 0, 1, 1}, {0, 1, 1, 2}, {0, 2, 1, 3}, {1, 0, 2, -1}, {2, 0, 3, 1}},
       {{1, 2, 3}, {1}, {1}}, {{1, 2, 3}, {-1}, {1}}},
      // Row 1's third cell is beyond the end of column 2, so it is column 2's first point.
      {"a longer row after a shorter one", {{0, 0, 1, 1}, {1, 0, 2, 1}, {0, 1, 1, 2}, {1, 1, 2, 2}, {2, 1, 3, 2}},
       {{1, 2}, {1, 2, 3}}, {{1, 2}, {1, 2}, {2}}},
      {"several items down a column", {{0, 0, 4, 0}, {0, 1, 4, 7}, {0, 2, 0, 0}, {0, 3, 5, 0}, {0, 4, 5, 2}},
       {{4}, {4}, {0}, {5}, {5}}, {{0, 7, 0, 0, 2}}},
      {"another item in a column set again", {{0, 0, 1, 1}, {1, 0, 2, 1}, {0, 1, 1, 2}, {1, 1, 2, 2}, {1, 0, 6, 5}},
       {{1, 6}, {1, 2}}, {{1, 2}, {5, 2}}},
      {"a cell set again after the grid turned", {{0, 0, 1, 1}, {0, 1, 1, 2}, {1, 0, 2, 1}, {1, 1, 2, 2}, {0, 1, 3, 3}},
       {{1, 2}, {3, 2}}, {{1, 3}, {1, 2}}},
  };
  for (const TFillCase& c : cases) {
    TDataList grid;
    for (const TCell& cell : c.Cells) grid.SetCell(cell.Col, cell.Row, cell.Item, cell.Point);
    EXPECT_EQ(ItemRows(grid), c.Items) << c.Name;
    EXPECT_EQ(PointColumns(grid), c.Points) << c.Name;
    const TDataList copy = grid;
    EXPECT_EQ(ItemRows(copy), c.Items) << c.Name;
    EXPECT_EQ(PointColumns(copy), c.Points) << c.Name;
  }
}

TEST(DataList, ACopyGrowsOnItsOwn) {
  const TDataList grid = TwoColumns();
  TDataList copy = grid;
  copy.SetCell(0, 0, 9, 9);
  // Column 2 of row 0 is new and column 2 has no points yet, so its point goes to row 0 and the
  // copy gains a third point column {1}; the original grid is unchanged.
  copy.SetCell(2, 0, 3, 1);
  EXPECT_EQ(ItemRows(grid), (std::vector<std::vector<int32_t>>{{1, 2}, {1, 2}, {1, 2}}));
  EXPECT_EQ(ItemRows(copy), (std::vector<std::vector<int32_t>>{{9, 2, 3}, {1, 2}, {1, 2}}));
  EXPECT_EQ(PointColumns(copy), (std::vector<std::vector<int32_t>>{{9, 2, 3}, {1, 2, 3}, {1}}));
}

TEST(DataList, DistinctNumbersSkipEmptyCellsAndKeepNoPoint) {
  TDataList grid;
  // Items 0 and -3 are left out of the distinct items and point 0 is left out of the distinct
  // points, but point -1 is kept; every cell still counts toward row 0's five columns.
  const TCell cells[] = {{0, 0, 2, -1}, {1, 0, 0, 0}, {2, 0, 1, -1}, {3, 0, 2, 4}, {4, 0, -3, 0}};
  for (const TCell& cell : cells) grid.SetCell(cell.Col, cell.Row, cell.Item, cell.Point);
  EXPECT_EQ(Values(grid.ItemNumbers()), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(Values(grid.PointNumbers()), (std::vector<int32_t>{-1, 4}));
  EXPECT_EQ(grid.ItemCountAt(0), 5);
}

TEST(DataList, ClearEmptiesEverything) {
  TDataList grid = TwoColumns();
  // Clear drops the cells and both distinct lists, and the grid takes cells again afterwards.
  grid.Clear();
  EXPECT_EQ(grid.ItemAt(0, 0), 0);
  EXPECT_EQ(grid.ItemCountAt(0), 0);
  EXPECT_EQ(grid.PointCountAt(0), 0);
  EXPECT_EQ(grid.ItemNumbers().Count(), 0);
  EXPECT_EQ(grid.PointNumbers().Count(), 0);
  grid.SetCell(0, 0, 4, 1);
  EXPECT_EQ(grid.ItemAt(0, 0), 4);
}

TEST(DataList, NegativePositionIsRefused) {
  TDataList grid;
  // A negative column or row raises EAssertionFailed before anything is stored.
  EXPECT_THROW(grid.SetCell(-1, 0, 1, 1), rtl::EAssertionFailed);
  EXPECT_THROW(grid.SetCell(0, -1, 1, 1), rtl::EAssertionFailed);
  EXPECT_EQ(grid.ItemCountAt(0), 0);
  EXPECT_EQ(grid.ItemNumbers().Count(), 0);
}

TEST(DataListItem, StartsEmpty) {
  const TDataListItem sheet;
  EXPECT_EQ(sheet.ColCount, 0);
  EXPECT_EQ(sheet.PointRowCount, 0);
  EXPECT_EQ(sheet.StartNumber, 0);
  EXPECT_FALSE(sheet.IsRunOn);
  EXPECT_FALSE(sheet.PriorityItemFrame);
  EXPECT_FALSE(sheet.IsWholeCopy);
  EXPECT_EQ(sheet.RowCount(), 0);
  EXPECT_EQ(sheet.ToukeiInformation.Rows.Count(), 0);
}

TEST(DataListItem, RowCountAddsTheStatisticsRows) {
  TDataListItem sheet;
  sheet.PointRowCount = 8;
  sheet.ToukeiInformation.RowCount = 2;
  // RowCount is PointRowCount plus the statistics rows: 8 + 2 = 10.
  EXPECT_EQ(sheet.RowCount(), 10);
}

TEST(ToukeiInformation, StartValues) {
  const TToukeiInformation info;
  EXPECT_EQ(info.RowCount, 0);
  EXPECT_EQ(info.Rows.Count(), 0);
  EXPECT_FALSE(info.IsHalfDraw);
  EXPECT_FALSE(info.IsAbsolute);
  EXPECT_FALSE(info.IsSaMatch);
  // Of the switches checked here, IsSekkeichiKyousei is the only one that starts true;
  // AverageDecimals starts at 1.
  EXPECT_TRUE(info.IsSekkeichiKyousei);
  EXPECT_EQ(info.AverageDecimals, 1);
}

TEST(ToukeiInformation, AssignCopiesSwitchesAndRowsInOrder) {
  TToukeiInformation source;
  source.RowCount = 4;
  source.IsHalfDraw = true;
  source.IsAbsolute = true;
  source.IsSaMatch = true;
  source.IsSekkeichiKyousei = false;
  source.AverageDecimals = 3;
  const uint8_t kinds[] = {2, 0, 14};
  for (uint8_t kind : kinds) {
    // Add returns the new row's index, which Items turns into a reference to fill in.
    TToukei& row = source.Rows.Items(source.Rows.Add(kind));
    row.KmkList.Add("差");
    row.Title = "合計";
    row.DataText = "測点名";
  }

  TToukeiInformation target;
  target.Rows.Add(5);  // replaced, not kept
  target.Assign(source);
  EXPECT_EQ(target.RowCount, 4);
  EXPECT_TRUE(target.IsHalfDraw);
  EXPECT_TRUE(target.IsAbsolute);
  EXPECT_TRUE(target.IsSaMatch);
  EXPECT_FALSE(target.IsSekkeichiKyousei);
  EXPECT_EQ(target.AverageDecimals, 3);
  ASSERT_EQ(target.Rows.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TToukei& row = target.Rows.Items(i);
    EXPECT_EQ(row.Kind, kinds[i]);
    ASSERT_EQ(row.KmkList.Count(), 1);
    EXPECT_EQ(row.KmkList[0], "差");
    EXPECT_EQ(row.Title, "合計");
    EXPECT_EQ(row.DataText, "測点名");
  }

  // The copy is its own.
  source.Rows.Items(0).KmkList.Add("実測値");
  // Changing and then clearing the source must not reach the target, so Assign has to copy each
  // row and its KmkList rather than share them.
  source.Rows.Clear();
  EXPECT_EQ(target.Rows.Items(0).KmkList.Count(), 1);
}

TEST(ToukeiInformation, AssignFromItselfKeepsTheRows) {
  TToukeiInformation info;
  info.Rows.Add(1);
  // Assigning an object to itself leaves its single row in place.
  info.Assign(info);
  EXPECT_EQ(info.Rows.Count(), 1);
}

TEST(ToukeiRows, RowsKeepTheirPlaceAndIndexIsChecked) {
  TToukeiRows rows;
  EXPECT_EQ(rows.Add(3), 0);
  TToukei& first = rows.Items(0);
  for (int i = 0; i < 20; ++i) rows.Add(1);
  // The first row keeps its address across twenty further Adds, so references from Items stay
  // valid while rows are added.
  EXPECT_EQ(&rows.Items(0), &first);
  EXPECT_EQ(rows.Items(0).Kind, 3);
  // After 21 rows the valid indexes are 0 to 20, so 21 and -1 both raise EAssertionFailed.
  EXPECT_THROW(rows.Items(21), rtl::EAssertionFailed);
  EXPECT_THROW(rows.Items(-1), rtl::EAssertionFailed);
}

}  // namespace
