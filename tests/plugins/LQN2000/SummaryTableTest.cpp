// Page 4 of LQN2000, the measurement result summary table.
#include "plugins/LQN2000/LQN20004.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"
#include "platform/rtl/StrUtils.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// Each fixture opens the plug-in on a generated data set and reaches page 4 as a TLQN20004.
class SummaryTable : public PluginObjectHost {
protected:
  // n items of one condition each, or item 1 with the conditions.
  std::string Items(int n, int conditions = 1) const {
    // This builds items i1 to in, each with format %.0f and tolerances ±5/±4, plus one point P1
    // with design 3 and measured 4 for each item. Only item 1 gets more than one condition.
    std::string items, values;
    for (int i = 1; i <= n; ++i) {
      std::string list;
      // Condition c starts "from" c, so item 1's conditions start at 0, 1, 2 and so on.
      for (int c = 0; c < (i == 1 ? conditions : 1); ++c)
        list += (c ? ", " : "") + std::string(R"({"from": )") + std::to_string(c) + R"(, "tolerances": [[-5, 5], [-4, 4]]})";
      const std::string id = "i" + std::to_string(i);
      items += (i > 1 ? ", " : "") + std::string(R"({"id": ")") + id + R"(", "name": ")" + id +
               R"(", "differenceFormat": "%.0f", "conditions": [)" + list + "]}";
      values += (i > 1 ? ", " : "") + std::string("\"") + id + R"(": {"design": 3, "measured": [4]})";
    }
    return WriteDataSet(R"({"items": [)" + items + R"(], "points": [{"name": "P1", "values": {)" + values + "}}]}");
  }
  static TLQN20004& Page(TPrfDll& plugin) { return static_cast<TLQN20004&>(plugin.Pages(4)); }
};

// Even with no items there is one sheet of four blocks of five columns. Item 0 marks an empty
// column, and drawing the heads and statistics records nothing.
TEST_F(SummaryTable, WithoutItemsOneSheetHoldsFourBlocksOfEmptyColumns) {
  auto plugin = OpenPlugin("", Items(0));
  TLQN20004& page = Page(*plugin);
  EXPECT_EQ(page.SheetCount(), 1);
  EXPECT_EQ(plugin->SheetCount(4), 1);
  ASSERT_EQ(page.Pages.Sheets(0).Count(), 4);
  for (int h = 0; h < 4; ++h) {
    ASSERT_EQ(page.Pages.Sheets(0).Items(h).Count(), 5);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(page.Pages.Sheets(0).Items(h).Items(m).Item, 0);
  }
  const std::vector<Record> records = Draw(*plugin, [&] {
    page.DrawItemHeads(0);
    page.DrawStatistics(0);
  });
  EXPECT_TRUE(records.empty());
}

// A sheet holds 4 × 5 = 20 items, so item 21 opens sheet 2's first column. That sheet still has
// four blocks.
TEST_F(SummaryTable, TwentyOneItemsTakeTwoSheetsOfFourBlocksOfFive) {
  auto plugin = OpenPlugin("", Items(21));
  TLQN20004& page = Page(*plugin);
  EXPECT_EQ(page.SheetCount(), 2);
  EXPECT_EQ(page.Pages.Sheets(0).Items(3).Items(4).Item, 20);
  EXPECT_EQ(page.Pages.Sheets(1).Items(0).Items(0).Item, 21);
  EXPECT_EQ(page.Pages.Sheets(1).Items(0).Items(1).Item, 0);
  EXPECT_EQ(page.Pages.Sheets(1).Count(), 4);
}

// With AllJkn, item 1's five conditions make its block taller, so a sheet fits only three blocks.
TEST_F(SummaryTable, AllConditionsOfAnItemOfFiveMakeThreeBlocksASheet) {
  struct TCase {
    std::string FormInfo;
    int Blocks;
  };
  const TCase cases[] = {
      {"AllJkn=True\r\n", 3},
      {"AllJkn=False\r\n", 4},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin(c.FormInfo, Items(2, 5));
    EXPECT_EQ(Page(*plugin).Pages.Sheets(0).Count(), c.Blocks) << c.FormInfo;
  }
}

TEST_F(SummaryTable, TheInspectionColumnSharesTheItemColumnsWidth) {
  struct TCase {
    std::string FormInfo;
    std::array<double, 5> Widths;
  };
  // The item column is always 27 wide from 24: 9+9+9 without the inspection sub-column, or 4 ×
  // 6.75 with it.
  const TCase cases[] = {
      {"Kensa=False\r\n", {9, 9, 0, 9, 0}},
      {"Kensa=True\r\nKensaTtl=$検査\r\n", {6.75, 6.75, 6.75, 6.75, 0}},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin(c.FormInfo, Items(1));
    const TFlame& column = Page(*plugin).Pages.Sheets(0).Items(0).Items(0);
    EXPECT_EQ(column.ColumnWidths, c.Widths) << c.FormInfo;
    EXPECT_EQ(column.Left(), 24);
    EXPECT_EQ(column.Width(), 27);
  }
  auto plugin = OpenPlugin("Kensa=True\r\nKensaTtl=$検査\r\n", Items(1));
  EXPECT_EQ(Page(*plugin).Pages.Sheets(0).Items(0).Items(0).ColumnTitles[2], "検査");
}

TEST_F(SummaryTable, ACaptionAboveTenPointsIsCutToTheRowWhileDrawnAndRestored) {
  auto plugin = OpenPlugin("Soukatsu=True\r\n", Items(1));
  TLQN20004& page = Page(*plugin);
  TColFlame& block = page.Pages.Sheets(0).Items(0);
  const auto statistics = [&](double size, double pitch) {
    page.DesignCap.Size = size;
    block.RowPitch = pitch;
    return Draw(*plugin, [&] { page.DrawStatistics(0); });
  };
  // A 12-point caption draws like a 10-point one at pitch 1 but differently at pitch 1.5, so the
  // cut depends on the row. The size is restored after drawing.
  EXPECT_EQ(statistics(12, 1), statistics(10, 1));
  EXPECT_NE(statistics(12, 1.5), statistics(10, 1.5));
  statistics(12, 1);
  EXPECT_EQ(page.DesignCap.Size, 12);
}

TEST_F(SummaryTable, WithoutAStatisticsSourceOnlyTheDifferencesHaveStatistics) {
  struct TCase {
    std::string FormInfo;
    bool Values;
  };
  const TCase cases[] = {{"Soukatsu=False\r\n", false}, {"Soukatsu=True\r\n", true}};
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin(c.FormInfo, DataFolder() + "earthwork.json");
    // Item 1 of earthwork has no design statistics source. Value(1) is filled only with Soukatsu,
    // while the differences in Value(3) always are: a mean of +3.0 over 29 points.
    ASSERT_EQ(plugin->GetStatSource(1, 1, plugin->PointCount(), YekValueKind::Design), "");
    TFlame& column = Page(*plugin).Pages.Sheets(0).Items(0).Items(0);
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(rtl::Trim(column.Rows(j).Value(1)).empty(), !c.Values) << c.FormInfo << " " << j;
      EXPECT_FALSE(rtl::Trim(column.Rows(j).Value(3)).empty()) << c.FormInfo << " " << j;
    }
    EXPECT_EQ(rtl::Trim(column.Rows(0).Value(3)), "＋3.0");
    EXPECT_EQ(column.CountText, "29");
  }
}

TEST_F(SummaryTable, WithBothKindsTheToleranceBandsEndWhereTheStatisticsBegin) {
  for (int conditions : {1, 3, 7}) {
    auto plugin = OpenPlugin("KikKij=3\r\nAllJkn=True\r\n", Items(1, conditions));
    const TColFlame& block = Page(*plugin).Pages.Sheets(0).Items(0);
    // With KikKij=3 each band is one pitch per condition, and the rows end six pitches before the
    // block's end. KikKij=1 drops the management band, and the pitch becomes 1.3.
    EXPECT_EQ(block.KikakuRows, conditions * block.RowPitch);
    EXPECT_EQ(block.KanriRows, conditions * block.RowPitch);
    const double statistics = block.End() - 6 * block.RowPitch;
    EXPECT_NEAR(block.Start() + block.NameRows + block.KikakuRows + block.KanriRows + block.TitleRows, statistics,
                1e-9)
        << conditions;
  }
  auto plugin = OpenPlugin("KikKij=1\r\n", Items(1));
  const TColFlame& block = Page(*plugin).Pages.Sheets(0).Items(0);
  EXPECT_EQ(block.KanriRows, 0);
  EXPECT_NEAR(block.RowPitch, 13.0 / 10, 1e-9);
}

TEST_F(SummaryTable, TheOriginMovesThreeColumnsLeftAndTwoLinesDown) {
  auto plugin = OpenPlugin("", Items(1));
  TLQN20004& page = Page(*plugin);
  // Page 4 moves its origin 3 columns left and 2 lines down from its default.
  EXPECT_EQ(page.Adjust.X, page.DefaultAdjust.X - 3);
  EXPECT_EQ(page.Adjust.Y, page.DefaultAdjust.Y + 2);
}

}  // namespace
