// The routines LQN2000's two chart pages share: item groups, label places,
// the free value line.
#include "plugins/LQN2000/ChartLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/plugins/LQN2000/ChartHost.h"

namespace {

using lqn2000::TChartScale;
using lqn2000::TLimitLabelTable;

class ChartLines : public LqnChartHost {};

// The frame from line 20 to 31 (centre 25.5), t 4.5, full scale 100: a
// value v stands at 25.5 - 0.045 v.
TEST(LimitLabels, ArePlacedApartFromTheCentreAndEachOtherAndKeptInTheFrame) {
  struct TLabel {
    int32_t Kind, Side;
    double Value;
    std::optional<double> Y;  // nullopt: not placed
  };
  struct TCase {
    const char* Name;
    double U;
    std::vector<TLabel> Labels;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TCase cases[] = {
      {"both limits 0", 100, {{1, 1, 0, 26.2}, {1, 2, 0, 24.8}}},
      {"kept where they are", 100, {{1, 1, -50, 27.75}, {1, 2, 50, 23.25}}},
      // 0.3 line apart above the centre: the higher one goes 0.7 above the lower.
      {"two upper labels close", 100, {{1, 2, 50, 22.85}, {2, 2, 50 - 0.3 / 0.045, 25.5 - 50 * 0.045 + 0.3}}},
      // Pushed within 1.2 lines of the bottom: set 0.5 above it, the other spreads up from it.
      {"near the frame bottom", 100, {{1, 1, -100, 30.5}, {2, 1, -98, 29.8}}},
      {"full scale 0", 0, {{1, 1, 0, 26.2}, {1, 2, 50, std::nullopt}}},
      {"full scale -1", -1, {{1, 1, -50, std::nullopt}, {1, 2, 0, 24.8}}},
      {"full scale NaN", nan, {{2, 1, -40, std::nullopt}, {2, 2, 40, std::nullopt}}},
  };
  for (const TCase& c : cases) {
    TLimitLabelTable table;
    for (const TLabel& label : c.Labels) {
      table.At(label.Kind, label.Side).Text = std::to_string(label.Value);
      table.At(label.Kind, label.Side).Value = label.Value;
    }
    lqn2000::ArrangeLabelPositions(table, 4.5, c.U, 31, 20);
    for (const TLabel& label : c.Labels) {
      const lqn2000::TLimitLabel& placed = table.At(label.Kind, label.Side);
      EXPECT_EQ(placed.Placed, label.Y.has_value()) << c.Name << " " << label.Kind << "/" << label.Side;
      if (label.Y && placed.Placed) {
        EXPECT_NEAR(placed.Y, *label.Y, 1e-9) << c.Name << " " << label.Kind << "/" << label.Side;
      }
    }
  }
}

TEST(ChartScale, AFullScaleThatIsNoPositiveNumberPlacesOnlyZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const double u : {0.0, -1.0, nan, inf}) {
    const TChartScale scale{25.5, 4.5, u};
    EXPECT_EQ(scale.Y(0), 25.5) << u;
    EXPECT_FALSE(scale.Y(5).has_value()) << u;
  }
  EXPECT_EQ(TChartScale({25.5, 4.5, 10}).Y(-10), 30);
}

// Items 3 to 5 of five, two an entry, grouped: item 5 has item 3's
// tolerances, item 4 its own.
TEST_F(ChartLines, GroupedEntriesJoinItemsOfTheSameTolerancesAndUnits) {
  std::string data = Data({5, -5}, 5);
  const std::string four = R"("id": "i4")";
  const size_t at = data.find(four);
  data.replace(data.find("[[-50, 50]", at), 10, "[[-60, 60]");
  TPrfDll& plugin = Open("", data);
  rtl::TStringList list;
  lqn2000::BuildChartItemList(plugin, 3, 5, list, 2, 1, 1, 1, 2);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(lqn2000::ChartEntryItems(list[0]), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(lqn2000::ChartEntryItems(list[1]), (std::vector<int32_t>{4}));
  lqn2000::BuildChartItemList(plugin, 1, 5, list, 2, 0, 1, 1, 2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(lqn2000::ChartEntryItems(list[2]), (std::vector<int32_t>{5}));
}

// Item numbers of four digits, one and two an entry (the data set opened
// without loading the pages).
TEST_F(ChartLines, AnEntryKeepsItemNumbersAbove999Whole) {
  auto plugin = MakePlugin();
  plugin->OpenData(WriteDataSet(Data({5}, 1001)));
  rtl::TStringList list;
  lqn2000::BuildChartItemList(*plugin, 1, 1001, list, 1, 0, 1, 1, 1);
  ASSERT_EQ(list.Count(), 1001);
  EXPECT_EQ(lqn2000::ChartEntryItems(list[999]), (std::vector<int32_t>{1000}));
  lqn2000::BuildChartItemList(*plugin, 999, 1001, list, 2, 1, 1, 1, 1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(lqn2000::ChartEntryItems(list[0]), (std::vector<int32_t>{999, 1000}));
  EXPECT_EQ(lqn2000::ChartEntryItems(list[1]), (std::vector<int32_t>{1001}));
}

// Free values 2.5 and -2 on a chart whose full scale is 2.
TEST_F(ChartLines, TheFreeValueLineStandsOnlyWithinTheFullScale) {
  const lqn2000::TChartLine chart{26, 132, {25.5, 4.5, 2}};
  for (const double value : {2.5, -2.0}) {
    TPrfDll& plugin = Open("", Data({5}), "", "[LQN2000_GrpSetting]\r\nNinOn=True\r\nNin=" + std::to_string(value) +
                                                  "\r\nNinMj=$NV\r\n");
    EXPECT_EQ(plugin.Charts.FreeValue.Value, value);
    const TLqnDrawing d = Draw([&] { lqn2000::DrawFreeValueLine(plugin, chart); });
    EXPECT_EQ(d.LinesAt(d.Y(30)), value < 0 ? 1 : 0) << value;
    EXPECT_EQ(d.Texts("NV").size(), value < 0 ? 1u : 0u) << value;
  }
}

}  // namespace
