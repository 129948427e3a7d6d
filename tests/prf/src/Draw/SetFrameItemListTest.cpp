#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/SetFrameItemList.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

using TCells = std::vector<std::pair<int32_t, int32_t>>;  // (item, point)

std::vector<int32_t> Numbers(const TIntegerList& list) {
  std::vector<int32_t> numbers;
  for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.GetItem(i));
  return numbers;
}

std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> numbers;
  for (int32_t n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// A sheet of items 1 to c across and points 1 to r down.
TDataListItem Grid(int32_t c, int32_t r) {
  TDataListItem sheet;
  for (int32_t col = 0; col < c; ++col)
    for (int32_t row = 0; row < r; ++row) sheet.DataList.SetCell(col, row, col + 1, row + 1);
  sheet.ColCount = c;
  sheet.PointRowCount = r;
  sheet.StartNumber = 1;
  return sheet;
}

// A run-on sheet: its cells in one column.
TDataListItem RunOn(const TCells& cells, int32_t rows) {
  TDataListItem sheet;
  for (size_t i = 0; i < cells.size(); ++i)
    sheet.DataList.SetCell(0, static_cast<int32_t>(i), cells[i].first, cells[i].second);
  sheet.ColCount = 1;
  sheet.PointRowCount = rows;
  sheet.StartNumber = 1;
  sheet.IsRunOn = true;
  return sheet;
}

TCells Column(const TDataListItem& frame) {
  TCells cells;
  for (int32_t row = 0; row < frame.DataList.PointCountAt(0); ++row)
    cells.emplace_back(frame.DataList.ItemAt(0, row), frame.DataList.PointAt(0, row));
  return cells;
}

TDataListItem Share(const TDataListItem& sheet, int32_t i, int32_t n) {
  TDataListItem frame;
  TSetFrameItemList::SetFrameItem(&sheet, i, &frame, n);
  return frame;
}

TEST(SetFrameItemList, FramesSideBySideSplitTheItems) {
  struct Case {
    int32_t c, n, i;
    std::vector<int32_t> items;
    int32_t reportedColumns;
  };
  const Case cases[] = {
      {6, 2, 0, {1, 2, 3}, 3},
      {6, 2, 1, {4, 5, 6}, 3},
      // Five columns: each frame reports two, the first holds three.
      {5, 2, 0, {1, 2, 3}, 2},
      {5, 2, 1, {4, 5}, 2},
      {3, 1, 0, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    const TDataListItem frame = Share(Grid(c.c, 4), c.i, c.n);
    EXPECT_EQ(Numbers(frame.DataList.ItemNumbers()), c.items) << c.c << " " << c.i;
    EXPECT_EQ(Numbers(frame.DataList.PointNumbers()), Range(1, 4));
    EXPECT_EQ(frame.ColCount, c.reportedColumns);
    EXPECT_EQ(frame.PointRowCount, 4);
    EXPECT_EQ(frame.StartNumber, 1);
    // Every cell of the frame's grid is the cross of its item and point.
    EXPECT_EQ(frame.DataList.ItemAt(1, 3), c.items[1]);
    EXPECT_EQ(frame.DataList.PointAt(1, 3), 4);
  }
}

TEST(SetFrameItemList, StackedFramesSplitTheSurveyPoints) {
  struct Case {
    int32_t r, n, i;
    std::vector<int32_t> points;
    int32_t reportedRows, start;
  };
  const Case cases[] = {
      {10, 2, 0, Range(1, 5), 5, 1},
      {10, 2, 1, Range(6, 10), 5, 6},
      // Three frames each report 10 div 3 rows while holding 4, 4 and 2.
      {10, 3, 0, Range(1, 4), 3, 1},
      {10, 3, 1, Range(5, 8), 3, 5},
      {10, 3, 2, Range(9, 10), 3, 9},
  };
  for (const Case& c : cases) {
    TDataListItem sheet = Grid(3, c.r);
    sheet.PriorityItemFrame = true;
    const TDataListItem frame = Share(sheet, c.i, c.n);
    EXPECT_EQ(Numbers(frame.DataList.PointNumbers()), c.points) << c.n << " " << c.i;
    EXPECT_EQ(Numbers(frame.DataList.ItemNumbers()), Range(1, 3));
    EXPECT_EQ(frame.PointRowCount, c.reportedRows);
    EXPECT_EQ(frame.ColCount, 3);
    EXPECT_EQ(frame.StartNumber, c.start);
  }
}

TEST(SetFrameItemList, AShareCopiesTheStatisticsAndEmptiesTheFrameFirst) {
  TDataListItem sheet = Grid(4, 3);
  sheet.ToukeiInformation.RowCount = 2;
  sheet.ToukeiInformation.Rows.Add(7);
  sheet.ToukeiInformation.AverageDecimals = 3;
  TDataListItem frame = Grid(9, 9);
  TSetFrameItemList::SetFrameItem(&sheet, 1, &frame, 2);
  EXPECT_EQ(Numbers(frame.DataList.ItemNumbers()), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(frame.DataList.PointCountAt(2), 0);
  EXPECT_EQ(frame.ToukeiInformation.RowCount, 2);
  ASSERT_EQ(frame.ToukeiInformation.Rows.Count(), 1);
  EXPECT_EQ(frame.ToukeiInformation.Rows.Items(0).Kind, 7);
  EXPECT_EQ(frame.ToukeiInformation.AverageDecimals, 3);
  EXPECT_EQ(frame.RowCount(), 5);
}

TEST(SetFrameItemList, WholeCopySheetsGiveEveryFrameTheWholeSheet) {
  TDataListItem sheet = Grid(2, 3);
  sheet.IsWholeCopy = true;
  sheet.StartNumber = 7;
  sheet.ToukeiInformation.RowCount = 1;
  for (int32_t i = 0; i < 3; ++i) {
    const TDataListItem frame = Share(sheet, i, 3);
    EXPECT_EQ(Numbers(frame.DataList.ItemNumbers()), Range(1, 2));
    EXPECT_EQ(Numbers(frame.DataList.PointNumbers()), Range(1, 3));
    EXPECT_EQ(frame.ColCount, 2);
    EXPECT_EQ(frame.PointRowCount, 3);
    EXPECT_EQ(frame.StartNumber, 7);
    EXPECT_EQ(frame.ToukeiInformation.RowCount, 1);
  }
}

TEST(SetFrameItemList, RunOnFramesTakeTheSheetsCellsInTurn) {
  TCells one;  // item 1 at points 1 to 40
  for (int32_t p = 1; p <= 40; ++p) one.emplace_back(1, p);
  TCells two;  // item 1 at points 1 to 10, then item 2 at points 1 to 30
  for (int32_t p = 1; p <= 10; ++p) two.emplace_back(1, p);
  for (int32_t p = 1; p <= 30; ++p) two.emplace_back(2, p);
  for (const TCells* cells : {&one, &two}) {
    const TDataListItem sheet = RunOn(*cells, 40);
    for (int32_t i = 0; i < 2; ++i) {
      const TDataListItem frame = Share(sheet, i, 2);
      EXPECT_EQ(Column(frame), TCells(cells->begin() + 20 * i, cells->begin() + 20 * i + 20)) << i;
      EXPECT_EQ(frame.ColCount, 1);
      EXPECT_EQ(frame.PointRowCount, 20);
      EXPECT_TRUE(frame.IsRunOn);
    }
  }
  // The second frame goes on from position 20 of the first frame's one item
  // (20, not 21: pinned); after cells of two items it starts at 1.
  EXPECT_EQ(Share(RunOn(one, 40), 0, 2).StartNumber, 1);
  EXPECT_EQ(Share(RunOn(one, 40), 1, 2).StartNumber, 20);
  EXPECT_EQ(Share(RunOn(two, 40), 1, 2).StartNumber, 1);
  // An empty cell before the frame counts as an item of its own.
  TCells padded = one;
  padded[5] = {0, 0};
  EXPECT_EQ(Share(RunOn(padded, 40), 1, 2).StartNumber, 1);
}

// A drawer that reads the first cell of its share, or none, gets only that:
// the whole share's first cell, and its counts and running number.
TEST(SetFrameItemList, AFrameGetsOnlyTheCellsItsDrawerReads) {
  TDataListItem byItems = Grid(4, 4), byPoints = Grid(3, 10), whole = Grid(2, 3);
  byPoints.PriorityItemFrame = true;
  whole.IsWholeCopy = true;
  TCells cells;  // item 1 at points 1 to 10, then item 2 at points 1 to 30
  for (int32_t p = 1; p <= 40; ++p) cells.emplace_back(p <= 10 ? 1 : 2, p <= 10 ? p : p - 10);
  const TDataListItem runOn = RunOn(cells, 40);
  // Three frames: the third of the item split holds no cell.
  for (const TDataListItem* sheet : {&std::as_const(byItems), &std::as_const(byPoints), &std::as_const(whole), &runOn})
    for (int32_t i = 0; i < 3; ++i) {
      const TDataListItem all = Share(*sheet, i, 3);
      TDataListItem first, none;
      TSetFrameItemList::SetFrameItem(sheet, i, &first, 3, TShareCells::First);
      TSetFrameItemList::SetFrameItem(sheet, i, &none, 3, TShareCells::None);
      EXPECT_EQ(first.DataList.ItemAt(0, 0), all.DataList.ItemAt(0, 0)) << i;
      EXPECT_EQ(first.DataList.PointAt(0, 0), all.DataList.PointAt(0, 0)) << i;
      EXPECT_EQ(first.DataList.PointCountAt(0), std::min(all.DataList.PointCountAt(0), 1)) << i;
      EXPECT_EQ(first.DataList.ItemCountAt(0), std::min(all.DataList.ItemCountAt(0), 1)) << i;
      EXPECT_EQ(none.DataList.PointCountAt(0), 0);
      for (const TDataListItem* frame : {&first, &none}) {
        EXPECT_EQ(frame->ColCount, all.ColCount);
        EXPECT_EQ(frame->PointRowCount, all.PointRowCount);
        EXPECT_EQ(frame->StartNumber, all.StartNumber);
        EXPECT_EQ(frame->IsRunOn, all.IsRunOn);
      }
    }
}

TEST(SetFrameItemList, WithoutSheetOrFrameThereIsNothingToShare) {
  TDataListItem sheet = Grid(1, 1), frame;
  using TArguments = std::pair<const TDataListItem*, TDataListItem*>;
  for (auto [data, target] : {TArguments{nullptr, &frame}, TArguments{&sheet, nullptr}}) {
    try {
      TSetFrameItemList::SetFrameItem(data, 0, target, 1);
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "ページ計算クラスが作成されていません。");
    }
  }
}

}  // namespace
