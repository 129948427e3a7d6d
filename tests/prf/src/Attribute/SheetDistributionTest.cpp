#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Attribute/PageItem.h"
#include "prf/src/Attribute/PrfAttribute.h"
#include "prf/src/Attribute/SetPageItemList.h"
#include "prf/src/Attribute/UnSetDataList.h"
#include "prf/src/Tools_YekWin/KshList.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"
#include "tests/support/TempFolder.h"

namespace {

struct ItemSpec {
  ItemSpec(int tolerance = 50, std::string unit = "mm", std::set<int> missing = {}, std::string name = "")
      : Tolerance(tolerance), Unit(std::move(unit)), Missing(std::move(missing)), Name(std::move(name)) {}
  int Tolerance;          // every tolerance kind +-Tolerance
  std::string Unit;       // difference unit
  std::set<int> Missing;  // points (from 1) without any value
  std::string Name;       // "Item<n>" when empty
};

// A data set of the items with `points` survey points, opened in the host's engine.
class SheetData : public ::testing::Test {
protected:
  void SetUp() override { TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData); }
  void TearDown() override {
    ResetYekHostFunctions();
    host::ProcessEngine() = host::DataEngine();
  }

  void Open(const std::vector<ItemSpec>& items, int points) {
    std::string json = R"({"workType":"W","category":"C","items":[)";
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string t = std::to_string(items[i].Tolerance);
      json += (i ? "," : "") + std::string(R"({"id":"i)") + std::to_string(i + 1) + R"(","name":")" +
              (items[i].Name.empty() ? "Item" + std::to_string(i + 1) : items[i].Name) + R"(","symbol":"S","unit":"m","differenceUnit":")" + items[i].Unit +
              R"(","conditions":[{"tolerances":[[-)" + t + "," + t + "],[-" + t + "," + t + "],[-" + t + "," + t +
              "]]}]}";
    }
    json += R"(],"points":[)";
    for (int p = 1; p <= points; ++p) {
      json += (p > 1 ? "," : "") + std::string(R"({"name":"No.)") + std::to_string(p) + R"(","values":{)";
      bool firstValue = true;
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Missing.count(p)) continue;
        json += (firstValue ? "" : ",") + std::string(R"("i)") + std::to_string(i + 1) +
                R"(":{"design":1.5,"measured":[1.501]})";
        firstValue = false;
      }
      json += "}}";
    }
    json += "]}";
    folder_.Write("set.json", json);
    host::ProcessEngine().Open(folder_.Linux("set.json"));
  }

  TempFolder folder_;
  TYekData data_;
};

// A sheet as (item, first point, last point) per item column, in column order.
struct Span {
  int Item, First, Last;
  bool operator==(const Span&) const = default;
};

std::vector<Span> Spans(const TDataListItem& sheet) {
  std::vector<Span> spans;
  for (int c = 0; c < sheet.DataList.ItemCountAt(0); ++c) {
    Span s{sheet.DataList.ItemAt(c, 0), 0, 0};
    for (int r = 0; r < sheet.DataList.PointCountAt(c); ++r) {
      const int p = sheet.DataList.PointAt(c, r);
      if (p <= 0) continue;
      if (!s.First) s.First = p;
      s.Last = p;
    }
    spans.push_back(s);
  }
  return spans;
}

void Grid(TDataList& grid, int items, int points) {
  for (int i = 1; i <= items; ++i)
    for (int p = 1; p <= points; ++p) grid.SetCell(i - 1, p - 1, i, p);
}

TPageItem OneLayout(TDataList& grid, int columns, int rows) {
  TPageItem item;
  item.Grid = &grid;
  item.SetColumns(0, columns);
  item.SetRows(0, rows);
  item.SetFrames(0, 1);
  return item;
}

TToukeiAttribute Statistics(std::vector<int> switches, bool halfDraw = false) {
  TToukeiAttribute toukei;
  toukei.Keys.Visible = true;
  toukei.Keys.IsHalfDraw = halfDraw;
  for (size_t i = 0; i < switches.size(); ++i) toukei.Keys.Statistics[i].Switch = switches[i];
  return toukei;
}

// The statistics attribute of the page layer's "Toukei Attribute" lines.
TToukeiAttribute LoadToukei(const std::string& lines) {
  TAttributeLayers layers("", "", "[Toukei Attribute]\nVisible=True\n" + lines);
  TToukeiAttribute toukei;
  toukei.Load(layers.A(), layers.B(), "Toukei Attribute", layers.C());
  return toukei;
}

// The kinds of the statistics rows a sheet holds, in order.
std::vector<int> RowKinds(const TDataListItem& sheet) {
  std::vector<int> kinds;
  for (int i = 0; i < sheet.ToukeiInformation.Rows.Count(); ++i)
    kinds.push_back(sheet.ToukeiInformation.Rows.Items(i).Kind);
  return kinds;
}

struct PlainCase {
  const char* name;
  uint8_t priorityItemPage;
  std::vector<std::vector<Span>> sheets;
  std::vector<int> starts;
};

class PlainPaging : public SheetData, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainPaging, ThreeItemsOfTwentyFivePointsOnSheetsOfTwoByTen) {
  TDataList grid;
  Grid(grid, 3, 25);
  TPageItem page = OneLayout(grid, 2, 10);
  page.PriorityItemPage = GetParam().priorityItemPage;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), static_cast<int>(GetParam().sheets.size()));
  for (int i = 0; i < sheets.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Spans(sheets.Sheet(i)), GetParam().sheets[i]);
    EXPECT_EQ(sheets.Sheet(i).StartNumber, GetParam().starts[i]);
    EXPECT_EQ(sheets.Sheet(i).ColCount, 2);
    EXPECT_EQ(sheets.Sheet(i).PointRowCount, 10);
    EXPECT_EQ(sheets.PageAttributeIndex(i), 0);
  }
}

const std::vector<Span> k12a{{1, 1, 10}, {2, 1, 10}}, k12b{{1, 11, 20}, {2, 11, 20}}, k12c{{1, 21, 25}, {2, 21, 25}};
const std::vector<Span> k3a{{3, 1, 10}}, k3b{{3, 11, 20}}, k3c{{3, 21, 25}};

// A page that draws only its first sheets keeps the cells of those alone
// and counts the others, whatever the paging.
TEST_F(SheetData, SheetsAfterTheKeptOnesAreCountedWithoutTheirCells) {
  TDataList grid;
  Grid(grid, 3, 25);
  for (bool runOn : {false, true}) {
    TPageItem page = OneLayout(grid, 2, 10);
    page.ItemContinuation = runOn;
    TSetPageItemList all, kept;
    all.DistributePages(&data_, page);
    page.KeptSheets = 1;
    kept.DistributePages(&data_, page);
    SCOPED_TRACE(runOn);
    EXPECT_EQ(kept.Count(), all.Count());
    EXPECT_GT(kept.Count(), 1);
    EXPECT_EQ(Spans(kept.Sheet(0)), Spans(all.Sheet(0)));
    EXPECT_EQ(kept.PageAttributeIndex(kept.Count() - 1), all.PageAttributeIndex(all.Count() - 1));
    EXPECT_THROW(kept.Sheet(1), rtl::EAssertionFailed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PlainPaging,
    ::testing::Values(PlainCase{"AcrossItemsFirst", 0, {k12a, k3a, k12b, k3b, k12c, k3c}, {1, 1, 11, 11, 21, 21}},
                      PlainCase{"DownPointsFirst", 1, {k12a, k12b, k12c, k3a, k3b, k3c}, {1, 21, 41, 1, 11, 21}},
                      // Orders the paging does not define go across the items first.
                      PlainCase{"UndefinedOrder", 7, {k12a, k3a, k12b, k3b, k12c, k3c}, {1, 1, 11, 11, 21, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetData, TwoLayoutsUseTheFirstOnlyWhereAnItemStarts) {
  TDataList grid;
  Grid(grid, 2, 12);
  TPageItem page = OneLayout(grid, 2, 5);
  page.SetColumns(1, 2);
  page.SetRows(1, 4);
  page.SetFrames(1, 1);
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 3);
  EXPECT_EQ(Spans(sheets.Sheet(0)), (std::vector<Span>{{1, 1, 5}, {2, 1, 5}}));
  EXPECT_EQ(Spans(sheets.Sheet(1)), (std::vector<Span>{{1, 6, 9}, {2, 6, 9}}));
  EXPECT_EQ(Spans(sheets.Sheet(2)), (std::vector<Span>{{1, 10, 12}, {2, 10, 12}}));
  EXPECT_EQ((std::vector<int>{sheets.PageAttributeIndex(0), sheets.PageAttributeIndex(1), sheets.PageAttributeIndex(2)}),
            (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(sheets.Sheet(1).PointRowCount, 4);

  // With rows for the last sheet, a sheet that ends the item uses the second
  // layout even where the item starts.
  TToukeiAttribute toukei = Statistics({3});
  page.Toukei = &toukei;
  page.SetRows(1, 20);
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 1);
  EXPECT_EQ(sheets.PageAttributeIndex(0), 1);
  EXPECT_EQ(sheets.Sheet(0).ToukeiInformation.RowCount, 1);
}

TEST_F(SheetData, LastSheetLeavesRoomForItsStatistics) {
  TDataList grid;
  Grid(grid, 1, 17);
  TPageItem page = OneLayout(grid, 1, 10);
  TToukeiAttribute toukei = Statistics({3, 3});
  page.Toukei = &toukei;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 2);
  EXPECT_EQ(Spans(sheets.Sheet(1)), (std::vector<Span>{{1, 11, 17}}));
  EXPECT_EQ(sheets.Sheet(1).PointRowCount, 8);
  EXPECT_EQ(sheets.Sheet(1).ToukeiInformation.RowCount, 2);
  EXPECT_EQ(sheets.Sheet(0).ToukeiInformation.RowCount, 0);
}

struct LastSheetCase {
  const char* name;
  int points, rows;
  std::vector<std::vector<Span>> sheets;
  std::vector<int> pointRows, statistics;
};

class LastSheetOfPlainPaging : public SheetData, public ::testing::WithParamInterface<LastSheetCase> {};

// Two statistics rows on an item's last sheet, one item a sheet: the last
// sheet is the one where the item's remaining points fit into the page's
// rows; its rows leave room for the statistics rows when the points fit
// beside them, else the data table fits the statistics rows in below them.
TEST_P(LastSheetOfPlainPaging, TakesTheRemainingPointsThatFitTheRows) {
  const LastSheetCase& c = GetParam();
  TDataList grid;
  Grid(grid, 1, c.points);
  TPageItem page = OneLayout(grid, 1, c.rows);
  TToukeiAttribute toukei = Statistics({3, 3});
  page.Toukei = &toukei;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), static_cast<int>(c.sheets.size()));
  for (int i = 0; i < sheets.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Spans(sheets.Sheet(i)), c.sheets[i]);
    EXPECT_EQ(sheets.Sheet(i).PointRowCount, c.pointRows[i]);
    EXPECT_EQ(sheets.Sheet(i).ToukeiInformation.RowCount, c.statistics[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LastSheetOfPlainPaging,
    ::testing::Values(
        LastSheetCase{"RoomBesideThePoints", 17, 10, {{{1, 1, 10}}, {{1, 11, 17}}}, {10, 8}, {0, 2}},
        LastSheetCase{"StatisticsBelowThePoints", 19, 10, {{{1, 1, 10}}, {{1, 11, 19}}}, {10, 10}, {0, 2}},
        LastSheetCase{"AFullLastSheet", 20, 10, {{{1, 1, 10}}, {{1, 11, 20}}}, {10, 10}, {0, 2}},
        LastSheetCase{"OnePointMore", 21, 10, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 21}}}, {10, 10, 8}, {0, 0, 2}},
        LastSheetCase{"TheFirstSheetIsTheLast", 9, 10, {{{1, 1, 9}}}, {10}, {2}},
        LastSheetCase{"TheFirstSheetWithRoom", 8, 10, {{{1, 1, 8}}}, {8}, {2}},
        // Statistics rows as many as the page's rows come below its points.
        LastSheetCase{"AsManyStatisticsRowsAsRows", 3, 2, {{{1, 1, 2}}, {{1, 3, 3}}}, {2, 2}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Grids of excluded places, one pattern per item, a character per grid row:
// "x" the point of that row, "." an excluded point (an empty place), "-" the
// one cell of an item without survey points.
void PatternGrid(TDataList& grid, const std::vector<std::string>& items) {
  for (int i = 1; i <= static_cast<int>(items.size()); ++i)
    for (int r = 0; r < static_cast<int>(items[i - 1].size()); ++r) {
      const char c = items[i - 1][r];
      grid.SetCell(i - 1, r, i, c == 'x' ? r + 1 : c == '-' ? -1 : 0);
    }
}

struct HoleCase {
  const char* name;
  uint8_t priorityItemPage;
  std::vector<std::string> items;
  int columns, rows;
  std::vector<int> switches;
  std::vector<std::vector<Span>> sheets;
  std::vector<int> statistics;
  std::vector<int> starts;
};

class PlainPagingOfExcludedPlaces : public ::testing::TestWithParam<HoleCase> {};

TEST_P(PlainPagingOfExcludedPlaces, SheetsHoldOnlyRowsWithPointsAndEachItemEndsOnItsLastSheet) {
  const HoleCase& c = GetParam();
  TDataList grid;
  PatternGrid(grid, c.items);
  TPageItem page = OneLayout(grid, c.columns, c.rows);
  page.PriorityItemPage = c.priorityItemPage;
  TToukeiAttribute toukei = Statistics(c.switches);
  page.Toukei = &toukei;
  TYekData data;
  TSetPageItemList sheets;
  sheets.DistributePages(&data, page);
  ASSERT_EQ(sheets.Count(), static_cast<int>(c.sheets.size()));
  for (int i = 0; i < sheets.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Spans(sheets.Sheet(i)), c.sheets[i]);
    EXPECT_EQ(sheets.Sheet(i).ToukeiInformation.RowCount, c.statistics[i]);
    EXPECT_EQ(sheets.Sheet(i).StartNumber, c.starts[i]);
    // Statistics rows only on last sheets here, where they may come below
    // the points: no sheet's points outgrow its rows.
    EXPECT_LE(sheets.Sheet(i).PointRowCount, c.rows);
  }
}

const std::string k12Valued = "xxxxxxxxxxxx.............";
const std::vector<std::vector<Span>> kTrailingHoles{{{1, 1, 10}}, {{1, 11, 12}}};
const std::vector<std::vector<Span>> kUnevenHoles{{{1, 1, 4}, {2, 1, 4}}, {{1, 0, 0}, {2, 5, 6}}};
const std::vector<std::vector<Span>> kNoPoints{{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}};
// Every eighth point of the second item, as an angle measured at every third station.
const std::vector<std::string> kSparse{"xxxxxxxx", "x..x..x."};

INSTANTIATE_TEST_SUITE_P(
    Sheets, PlainPagingOfExcludedPlaces,
    ::testing::Values(
        // Empty places after the last point neither make sheets of their own
        // nor keep the item's last sheet from its statistics rows.
        HoleCase{"TrailingAcross", 0, {k12Valued}, 1, 10, {3}, kTrailingHoles, {0, 1}, {1, 11}},
        HoleCase{"TrailingDown", 1, {k12Valued}, 1, 10, {3}, kTrailingHoles, {0, 1}, {1, 11}},
        // An item whose points end early leaves empty places beside the
        // other item's points, and no sheet of empty places follows.
        HoleCase{"UnevenAcross", 0, {"xxxx......", "xxxxxx...."}, 2, 4, {}, kUnevenHoles, {0, 0}, {1, 5}},
        HoleCase{"UnevenDown", 1, {"xxxx......", "xxxxxx...."}, 2, 4, {}, kUnevenHoles, {0, 0}, {1, 9}},
        // Rows without a point of the sheet's items do not count: the sparse
        // item fills its sheets with its own points, and no sheet is empty.
        HoleCase{"SparseAcross", 0, kSparse, 1, 2, {},
                 {{{1, 1, 2}}, {{2, 1, 4}}, {{1, 3, 4}}, {{2, 7, 7}}, {{1, 5, 6}}, {{1, 7, 8}}},
                 {0, 0, 0, 0, 0, 0}, {1, 1, 3, 3, 5, 7}},
        HoleCase{"SparseDown", 1, kSparse, 1, 2, {},
                 {{{1, 1, 2}}, {{1, 3, 4}}, {{1, 5, 6}}, {{1, 7, 8}}, {{2, 1, 4}}, {{2, 7, 7}}},
                 {0, 0, 0, 0, 0, 0}, {1, 3, 5, 7, 1, 3}},
        // Each item's kind of sheet follows its own points: the sparse item
        // ends on its first sheet, which is therefore its last one; the full
        // item's last four points fill its last sheet, the statistics row
        // coming below them.
        HoleCase{"OwnLastSheetAcross", 0, kSparse, 1, 4, {3}, {{{1, 1, 4}}, {{2, 1, 7}}, {{1, 5, 8}}}, {0, 1, 1},
                 {1, 1, 5}},
        HoleCase{"OwnLastSheetDown", 1, kSparse, 1, 4, {3}, {{{1, 1, 4}}, {{1, 5, 8}}, {{2, 1, 7}}}, {0, 1, 1},
                 {1, 5, 1}},
        // Last-sheet statistics rows as tall as the sheet come below its
        // points: each item's one sheet is its last one.
        HoleCase{"FullStatisticsAcross", 0, {"-", "-", "-"}, 1, 1, {3}, kNoPoints, {1, 1, 1}, {1, 1, 1}},
        HoleCase{"FullStatisticsDown", 1, {"-", "-", "-"}, 1, 1, {3}, kNoPoints, {1, 1, 1}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountToukeiRows, SwitchesAddToTheirSheetKinds) {
  struct Case {
    std::vector<int> switches;
    bool halfDraw, visible;
    int first, middle, last;
  } cases[] = {
      {{1, 2, 3, 0, 9}, false, true, 2, 1, 2},
      {{2}, false, true, 1, 0, 0},
      {{1, 1, 1}, true, true, 2, 2, 2},
      {{1, 1, 1}, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TToukeiAttribute toukei = Statistics(c.switches, c.halfDraw);
    toukei.Keys.Visible = c.visible;
    int first = -1, last = -1, middle = -1;
    TSetPageItemList::CountToukeiRows(&toukei, first, last, middle);
    EXPECT_EQ((std::vector<int>{first, middle, last}), (std::vector<int>{c.first, c.middle, c.last}));
  }
  int first = -1, last = -1, middle = -1;
  TSetPageItemList::CountToukeiRows(nullptr, first, last, middle);
  EXPECT_EQ(first + last + middle, 0);
}

TEST_F(SheetData, ExcludedPointsKeepTheirPlaceAndEmptyItemsLoseTheirColumn) {
  Open({{50, "mm", {2, 5}}, {50, "mm", {1, 2, 3, 4, 5, 6}}, {50, "mm", {3}}}, 6);
  TExtStringList jogai;
  ReadJogaiList(data_, nullptr, "LQN2100", jogai);
  EXPECT_EQ(jogai.Text(), "Item1S=1\r\nItem2S=1\r\nItem3S=1\r\n");
  jogai.SetValue("Item3S", "0");
  TDataList grid;
  BuildJogaiGrid(data_, 1, jogai, grid);
  ASSERT_EQ(grid.ItemCountAt(0), 2);
  std::vector<int> first, second;
  for (int r = 0; r < 6; ++r) {
    first.push_back(grid.PointAt(0, r));
    second.push_back(grid.PointAt(1, r));
  }
  EXPECT_EQ(first, (std::vector<int>{1, 0, 3, 4, 0, 6}));
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(grid.ItemAt(1, 0), 3);

  // The empty places take their rows, so the two columns stay aligned and
  // the next sheet starts where this one ended.
  TPageItem page = OneLayout(grid, 2, 4);
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 2);
  EXPECT_EQ(Spans(sheets.Sheet(0)), (std::vector<Span>{{1, 1, 4}, {3, 1, 4}}));
  EXPECT_EQ(sheets.Sheet(0).DataList.PointAt(0, 1), 0);
  EXPECT_EQ(sheets.Sheet(0).DataList.PointAt(1, 1), 2);
  EXPECT_EQ(Spans(sheets.Sheet(1)), (std::vector<Span>{{1, 6, 6}, {3, 5, 6}}));
}

TEST_F(SheetData, StoredExclusionListDropsItsLineNumbers) {
  Open({{}, {}}, 2);
  folder_.Write("data.ini", "[LQN21000 Jogai Attribute]\r\nK1Item2S=0\r\n");
  TExtIniFile ini(folder_.Win() + "data.ini");
  TExtStringList jogai;
  ReadJogaiList(data_, &ini, "LQN2100", jogai);
  EXPECT_EQ(jogai.Text(), "Item2S=0\r\nItem1S=1\r\n");
}

TEST_F(SheetData, ItemsOfTheSameNameAndSymbolEachGetAnExclusionLine) {
  Open({{50, "mm", {1}, "Twin"}, {50, "mm", {2}, "Twin"}}, 2);
  TExtStringList jogai;
  ReadJogaiList(data_, nullptr, "LQN2100", jogai);
  EXPECT_EQ(jogai.Text(), "TwinS=1\r\nTwinS=1\r\n");
  TDataList grid;
  BuildJogaiGrid(data_, 1, jogai, grid);
  EXPECT_EQ((std::vector<int>{grid.PointAt(0, 0), grid.PointAt(0, 1), grid.PointAt(1, 0), grid.PointAt(1, 1)}),
            (std::vector<int>{0, 2, 1, 0}));
}

TEST_F(SheetData, GroupedPagingKeepsMatchingToleranceItemsTogether) {
  Open({{50}, {30}, {50}}, 4);
  TDataList grid;
  BuildTorimatomeGrid(data_, 1, grid);
  EXPECT_EQ((std::vector<int>{grid.ItemAt(0, 0), grid.ItemAt(1, 0), grid.ItemAt(2, 0)}), (std::vector<int>{1, 3, 2}));
  TPageItem page = OneLayout(grid, 3, 10);
  page.KikakuMode = 1;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 2);
  EXPECT_EQ(Spans(sheets.Sheet(0)), (std::vector<Span>{{1, 1, 4}, {3, 1, 4}}));
  EXPECT_EQ(Spans(sheets.Sheet(1)), (std::vector<Span>{{2, 1, 4}}));

  // Items differing only in a kind the mode does not compare still match;
  // a different difference unit never does.
  Open({{50}, {50, "cm"}}, 2);
  EXPECT_FALSE(ItemsMatch(data_, 7, 1, 2));
}

TEST_F(SheetData, GroupedPagingFillsTheStatisticsRowsItReserves) {
  Open({{50}}, 25);
  TDataList grid;
  BuildTorimatomeGrid(data_, 1, grid);
  TPageItem page = OneLayout(grid, 1, 10);
  page.KikakuMode = 1;
  const TToukeiAttribute toukei = LoadToukei("合計=1\n合計・Data=$差\n平均値=2\n平均値・Data=$差\n最大値=3\n最大値・Data=$差\n");
  page.Toukei = &toukei;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 3);
  const std::vector<int> kinds[] = {{0, 1}, {0}, {0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RowKinds(sheets.Sheet(i)), kinds[i]) << i;
    EXPECT_EQ(sheets.Sheet(i).ToukeiInformation.RowCount, static_cast<int>(kinds[i].size())) << i;
  }
}

TEST_F(SheetData, NoItemsGiveOneEmptySheet) {
  Open({}, 0);
  TDataList grid;
  BuildAllCellsGrid(data_, grid);
  TToukeiAttribute toukei = Statistics({2});
  TPageItem page = OneLayout(grid, 4, 12);
  page.Toukei = &toukei;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  ASSERT_EQ(sheets.Count(), 1);
  EXPECT_EQ(sheets.Sheet(0).ColCount, 4);
  EXPECT_EQ(sheets.Sheet(0).PointRowCount, 12);
  EXPECT_EQ(sheets.Sheet(0).ToukeiInformation.RowCount, 1);
}

TEST_F(SheetData, AFormCutsTheHostDataByItsLayouts) {
  Open({{50}, {30}, {50}}, 25);
  TAttributeLayers layers("[LQN21000 Prf Attribute]\nPriorityItemPage=1\n", "",
                          "[Page Attribute 0]\nSKmk.Count=2\nSkt.Count=10\n"
                          "[DataFrame Attribute 0 0]\nVisible=True\n"
                          "[Toukei Attribute]\nVisible=True\n合計=2\n");
  TPrfAttribute form;
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  TSheetSource source;
  source.Data = &data_;
  form.BuildPageItems(&source);
  ASSERT_EQ(form.SheetCount(), 6);
  EXPECT_EQ(Spans(form.SheetData(1)), (std::vector<Span>{{1, 11, 20}, {2, 11, 20}}));
  EXPECT_EQ(form.SheetData(0).ToukeiInformation.RowCount, 1);
  EXPECT_EQ(form.SheetData(1).ToukeiInformation.RowCount, 0);
  EXPECT_EQ(form.SheetPageAttributeIndex(5), 0);

  // Grouping by tolerances puts items 1 and 3 together.
  TAttributeLayers grouped("", "", "[Prf Attribute]\nTorimatome=True\n[Page Attribute 0]\nSKmk.Count=3\n"
                                   "Skt.Count=30\n[DataFrame Attribute 0 0]\nVisible=True\n"
                                   "[Kikaku Attribute]\nKikaku0=True\n");
  form.LoadAttribute(grouped.A(), grouped.B(), grouped.C());
  form.BuildPageItems(&source);
  ASSERT_EQ(form.SheetCount(), 2);
  EXPECT_EQ(Spans(form.SheetData(0)), (std::vector<Span>{{1, 1, 25}, {3, 1, 25}}));

  // No host data, no page, or (below) no layout.
  const TSheetSource noData;
  TAttributeLayers empty("", "", "[Prf Attribute]\n");
  const TSheetSource* pages[] = {&noData, nullptr, &source};
  for (const TSheetSource* page : pages) {
    if (page == &source) form.LoadAttribute(empty.A(), empty.B(), empty.C());
    try {
      form.BuildPageItems(page);
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_STREQ(e.what(), "描画オブジェクトがありません。");
    }
  }
}

// The sample earthwork data set with exclusion on, one item a sheet: its
// five items have 30, 30, 30, 28 and 10 points with values (擁壁天端角度 at
// every third station).
TEST_F(SheetData, ExclusionOnTheSampleDataLeavesNoSheetWithoutAPoint) {
  host::ProcessEngine().Open(std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json");
  // The statistics of the shipped data-table page: four rows on every sheet.
  const std::string shipped = "[Toukei Attribute]\nVisible=True\n平均値=1\n平均値・Data=$差\n最大値=1\n最大値・Data=$差\n"
                              "最小値=1\n最小値・Data=$差\nデータ数=1\nデータ数・Data=$差\n";
  struct Case {
    int priorityItemPage, rows;
    bool statistics;
    int sheets;
    std::vector<int> pointsOfLastItem;  // per sheet of 擁壁天端角度
  } cases[] = {
      {0, 2, false, 64, {2, 2, 2, 2, 2}},
      {1, 10, false, 13, {10}},
      // Four statistics rows come below the ten points of an item's last
      // sheet, or beside up to six.
      {1, 10, true, 13, {10}},
      // With two rows they come below the points of an item's last sheet.
      {0, 2, true, 64, {2, 2, 2, 2, 2}},
  };
  TSheetSource source;
  source.Data = &data_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priorityItemPage * 100 + c.rows + 1000 * c.statistics);
    TAttributeLayers layers("", "",
                            "[Prf Attribute]\nJogai=True\nPriorityItemPage=" + std::to_string(c.priorityItemPage) +
                                "\n[Page Attribute 0]\nSKmk.Count=1\nSkt.Count=" + std::to_string(c.rows) +
                                "\n[DataFrame Attribute 0 0]\nVisible=True\n" + (c.statistics ? shipped : ""));
    TPrfAttribute form;
    form.LoadAttribute(layers.A(), layers.B(), layers.C());
    form.BuildPageItems(&source);
    ASSERT_EQ(form.SheetCount(), c.sheets);
    std::vector<int> pointsOfLastItem;
    for (int i = 0; i < form.SheetCount(); ++i) {
      const TDataListItem& sheet = form.SheetData(i);
      int points = 0;
      for (int r = 0; r < sheet.DataList.PointCountAt(0); ++r) points += sheet.DataList.PointAt(0, r) > 0;
      EXPECT_GT(points, 0) << i;
      EXPECT_LE(points, sheet.PointRowCount) << i;
      if (sheet.DataList.ItemAt(0, 0) == 5) pointsOfLastItem.push_back(points);
      // Down the points first an item's sheets follow each other; its last
      // sheet leaves room for its statistics rows where its points fit
      // beside them.
      const bool ends =
          i + 1 == form.SheetCount() || form.SheetData(i + 1).DataList.ItemAt(0, 0) != sheet.DataList.ItemAt(0, 0);
      if (c.priorityItemPage == 1 && c.statistics && ends) {
        EXPECT_EQ(sheet.ToukeiInformation.RowCount, 4) << i;
        EXPECT_EQ(sheet.PointRowCount, points + 4 <= c.rows ? c.rows - 4 : c.rows) << i;
      }
    }
    EXPECT_EQ(pointsOfLastItem, c.pointsOfLastItem);
  }
}

// The frames of the layouts choose the grid: the data of data tables, one
// cell per related data set for work-type tables, one per item for item
// tables, and every cell without any of them.
TEST_F(SheetData, TheLayoutsFramesChooseTheGrid) {
  struct Case {
    const char* frames;
    std::vector<std::pair<int, int>> firstRow;
    int rows;
  } cases[] = {
      {"[DataFrame Attribute 0 0]\nVisible=True\n[SKmkTableFrame Attribute 0 0]\nVisible=True\n",
       {{1, 1}, {2, 1}, {3, 1}}, 2},
      {"[KshTableFrame Attribute 0 0]\nVisible=True\n[SKmkTableFrame Attribute 0 0]\nVisible=True\n",
       {{1, 1}, {2, 1}}, 1},
      {"[SKmkTableFrame Attribute 0 0]\nVisible=True\n", {{1, 1}, {2, 1}, {3, 1}}, 1},
      {"", {{1, 1}, {2, 1}, {3, 1}}, 2},
  };
  Open({{}, {}, {}}, 2);
  TKshList related;
  related.Add("W1", "C1");
  related.Add("W2", "C2");
  related.Add("W3", "C3");
  related.Items(1).Enabled = false;
  TSheetSource source;
  source.Data = &data_;
  source.RelatedDataSets = &related;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    TAttributeLayers layers("", "", std::string("[Page Attribute 0]\nSKmk.Count=3\nSkt.Count=10\n") + c.frames);
    TPrfAttribute form;
    form.LoadAttribute(layers.A(), layers.B(), layers.C());
    form.BuildPageItems(&source);
    ASSERT_EQ(form.SheetCount(), 1);
    const TDataList& cells = form.SheetData(0).DataList;
    std::vector<std::pair<int, int>> firstRow;
    for (int col = 0; col < cells.ItemCountAt(0); ++col) firstRow.emplace_back(cells.ItemAt(col, 0), cells.PointAt(col, 0));
    EXPECT_EQ(firstRow, c.firstRow);
    EXPECT_EQ(cells.PointCountAt(0), c.rows);
  }
}

TEST(SheetDistribution, WithoutHostDataItFails) {
  TSetPageItemList sheets;
  TPageItem page;
  try {
    sheets.DistributePages(nullptr, page);
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "地建印刷基本クラスが作成されていません。");
  }
}

TEST_F(SheetData, RunOnPagingPutsWholeItemsWithTitlesIntoFrames) {
  TDataList grid;
  Grid(grid, 3, 4);
  TPageItem page = OneLayout(grid, 1, 12);
  page.SetFrames(0, 2);
  page.ItemContinuation = true;
  page.NewLineCount = 1;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  // Six rows per frame: one item of a title and four points each, as the
  // next item would not fit; the first frame is padded to its six rows.
  ASSERT_EQ(sheets.Count(), 2);
  const TDataList& cells = sheets.Sheet(0).DataList;
  std::vector<std::pair<int, int>> column;
  for (int r = 0; r < cells.PointCountAt(0); ++r) column.emplace_back(cells.ItemAt(0, r), cells.PointAt(0, r));
  EXPECT_EQ(column, (std::vector<std::pair<int, int>>{
                        {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
  EXPECT_TRUE(sheets.Sheet(0).IsRunOn);
  EXPECT_EQ(sheets.Sheet(0).ColCount, 2);
  EXPECT_EQ(sheets.Sheet(1).DataList.ItemAt(0, 0), 3);

  // A frame of one row still makes progress: the title gives way to the point.
  TPageItem tight = OneLayout(grid, 1, 1);
  tight.ItemContinuation = true;
  sheets.DistributePages(&data_, tight);
  EXPECT_EQ(sheets.Count(), 12);
  EXPECT_EQ(sheets.Sheet(5).DataList.PointAt(0, 0), 2);
  EXPECT_EQ(sheets.Sheet(5).StartNumber, 2);
}

TEST_F(SheetData, QueuePagingCyclesThroughUnfinishedGroups) {
  // Items 1 and 3 keep points 1-3 and 1-2 only; item 2 all twelve.
  TDataList grid;
  for (int p = 1; p <= 12; ++p) {
    grid.SetCell(0, p - 1, 1, p <= 3 ? p : 0);
    grid.SetCell(1, p - 1, 2, p);
    grid.SetCell(2, p - 1, 3, p <= 2 ? p : 0);
  }
  TPageItem page = OneLayout(grid, 2, 5);
  page.JogaiSomeSKmk = true;
  const TToukeiAttribute toukei = LoadToukei("最大値=3\n最大値・Data=$差\n合計=2\n合計・Data=$差\n");
  page.Toukei = &toukei;
  TSetPageItemList sheets;
  sheets.DistributePages(&data_, page);
  // Group (1, 2), then (3, empty) finished at once, then (1, 2) twice more.
  ASSERT_EQ(sheets.Count(), 4);
  EXPECT_EQ(Spans(sheets.Sheet(0)), (std::vector<Span>{{1, 1, 3}, {2, 1, 5}}));
  EXPECT_EQ(sheets.Sheet(0).DataList.PointAt(0, 4), -1);
  EXPECT_EQ(Spans(sheets.Sheet(1)), (std::vector<Span>{{3, 1, 2}, {-1, 0, 0}}));
  EXPECT_EQ(sheets.Sheet(1).ToukeiInformation.RowCount, 1);
  EXPECT_EQ(RowKinds(sheets.Sheet(1)), std::vector<int>{2});
  EXPECT_EQ(RowKinds(sheets.Sheet(0)), std::vector<int>{});
  EXPECT_EQ(Spans(sheets.Sheet(2)), (std::vector<Span>{{1, 0, 0}, {2, 6, 10}}));
  EXPECT_EQ(Spans(sheets.Sheet(3)), (std::vector<Span>{{1, 0, 0}, {2, 11, 12}}));
  EXPECT_EQ(sheets.Sheet(3).DataList.PointCountAt(1), 2);
  EXPECT_TRUE(sheets.Sheet(3).IsWholeCopy);
}

// Random grids with excluded places, capacities and modes: every point cell
// lands on exactly one sheet, each item's points in order, within the
// sheet's capacity; no sheet is without a point; the statistics rows follow
// the sheet kinds, a sheet holds the rows its kind reserves, and in plain
// paging a sheet is a last one exactly when its items end on it.
TEST(SheetDistributionProperty, EveryCellOnceInOrderWithinCapacity) {
  std::mt19937 random(20261214);
  TYekData data;
  // 合計 on every sheet, 平均値 on first sheets, 最大値 and 最小値 on last
  // sheets: 2 rows first, 1 in between, 3 last.
  const TToukeiAttribute toukei = LoadToukei("合計=1\n合計・Data=$差\n平均値=2\n平均値・Data=$差\n最大値=3\n最大値・Data=$差\n"
                                             "最小値=3\n最小値・Data=$差\n");
  const std::map<int, std::vector<int>> kindsOfRows{{0, {}}, {1, {0}}, {2, {0, 1}}, {3, {0, 2, 3}}};
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const int items = random() % 6, points = random() % 30;
    TDataList grid;
    std::map<int, std::vector<int>> expected;
    // As the exclusion grid is built: an item none of whose points is kept
    // gets no column.
    for (int i = 1, col = 0; i <= items; ++i) {
      if (points == 0) {
        grid.SetCell(col++, 0, i, -1);
        expected[i] = {-1};
        continue;
      }
      // Some items have no values after a point of their own.
      const int valuedUpTo = random() % 3 == 0 ? static_cast<int>(random() % (points + 1)) : points;
      std::vector<int> kept;
      for (int p = 1; p <= points; ++p)
        kept.push_back(p > valuedUpTo || random() % 5 == 0 ? 0 : p);
      if (std::count(kept.begin(), kept.end(), 0) == points) continue;
      for (int p = 1; p <= points; ++p) {
        grid.SetCell(col, p - 1, i, kept[p - 1]);
        if (kept[p - 1]) expected[i].push_back(p);
      }
      ++col;
    }
    const bool gridHasPoints = !expected.empty();
    TPageItem page;
    page.Grid = &grid;
    const int layouts = 1 + random() % 2;
    // Both layouts of a form have the same item columns.
    const int columns = 1 + random() % 4;
    for (int l = 0; l < layouts; ++l) {
      page.SetColumns(l, columns);
      page.SetRows(l, 1 + random() % 12);
      page.SetFrames(l, 1 + random() % 3);
    }
    const int mode = random() % 4;  // plain, plain down first, run-on, queue
    page.PriorityItemPage = mode == 1;
    page.ItemContinuation = mode == 2;
    page.JogaiSomeSKmk = mode == 3;
    page.IsDrawSKmk = random() % 2;
    page.NewLineCount = random() % 2;
    page.Toukei = &toukei;
    const int rowsL = page.Rows(layouts - 1);

    TSetPageItemList sheets;
    sheets.DistributePages(&data, page);
    ASSERT_GE(sheets.Count(), 1);
    std::map<int, std::vector<int>> seen;
    // Per item the first sheet it is on and the last sheet with a point of it.
    std::map<int, int> firstSheet, lastPointSheet;
    std::vector<std::set<int>> itemsOf(sheets.Count());
    for (int s = 0; s < sheets.Count(); ++s) {
      SCOPED_TRACE(s);
      const TDataListItem& sheet = sheets.Sheet(s);
      const int layout = sheets.PageAttributeIndex(s);
      int cells = 0;
      for (int c = 0; c < sheet.DataList.ItemCountAt(0); ++c)
        for (int r = 0; r < sheet.DataList.PointCountAt(c); ++r) {
          const int item = sheet.DataList.ItemAt(c, r), point = sheet.DataList.PointAt(c, r);
          if (item <= 0) continue;
          itemsOf[s].insert(item);
          firstSheet.try_emplace(item, s);
          // A finished queue fills its column with (item, -1).
          const bool filler = mode == 3 && point == -1 && (points > 0 || r > 0);
          if (point == 0 || filler) continue;
          seen[item].push_back(point);
          lastPointSheet[item] = s;
          ++cells;
        }
      const int capacity = mode == 2   ? page.Rows(layout)
                           : mode == 3 ? page.Columns(0) * page.Rows(0)
                                       : sheet.ColCount * sheet.PointRowCount;
      EXPECT_LE(cells, capacity);
      if (gridHasPoints) {
        EXPECT_GT(cells, 0) << "mode " << mode;
      }
      const int rows = sheet.ToukeiInformation.RowCount;
      ASSERT_TRUE(kindsOfRows.count(rows)) << rows;
      EXPECT_EQ(RowKinds(sheet), kindsOfRows.at(rows));
      if (mode < 2) {
        // Statistics: 2 rows where an item starts (first layout), 1 in
        // between and 3 where it ends (the later layout when there are two).
        ASSERT_TRUE(rows >= 1 && rows <= 3) << rows;
        EXPECT_EQ(layout, rows == 2 ? 0 : layouts - 1);
        // A last sheet leaves room for its statistics rows where its
        // points fit beside them.
        if (rows == 3) {
          int filled = 0;
          for (int c = 0; c < sheet.DataList.ItemCountAt(0); ++c) filled = std::max(filled, sheet.DataList.PointCountAt(c));
          EXPECT_EQ(sheet.PointRowCount, filled + 3 <= rowsL ? rowsL - 3 : rowsL);
        }
      }
    }
    EXPECT_EQ(seen, expected);
    if (mode >= 2 || !gridHasPoints) continue;
    for (int s = 0; s < sheets.Count(); ++s) {
      SCOPED_TRACE(s);
      bool ends = true, starts = true;
      for (int item : itemsOf[s]) {
        ends = ends && lastPointSheet[item] <= s;
        starts = starts && firstSheet[item] == s;
      }
      const int rows = sheets.Sheet(s).ToukeiInformation.RowCount;
      EXPECT_EQ(rows == 3, ends);
      EXPECT_EQ(rows == 2, starts && !ends);
    }
  }
}

}  // namespace
