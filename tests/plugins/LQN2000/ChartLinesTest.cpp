// The routines LQN2000's two chart pages share: item groups, label places,
// the free value line.
#include "plugins/LQN2000/ChartLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ControlChart.h"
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
  const lqn2000::TChartLine chart{26, 132, {25.5, 4.5, 2}, 21, 30};
  for (const double value : {2.5, -2.0}) {
    TPrfDll& plugin = Open("", Data({5}), "", "[LQN2000_GrpSetting]\r\nNinOn=True\r\nNin=" + std::to_string(value) +
                                                  "\r\nNinMj=$NV\r\n");
    EXPECT_EQ(plugin.Charts.FreeValue.Value, value);
    const TLqnDrawing d = Draw([&] { lqn2000::DrawFreeValueLine(plugin, chart); });
    EXPECT_EQ(d.LinesAt(d.Y(30)), value < 0 ? 1 : 0) << value;
    EXPECT_EQ(d.Texts("NV").size(), value < 0 ? 1u : 0u) << value;
  }
}

// The free value line at +12.5 and at -8.5, each on the average of the
// item's differences, whose label stands at the line, with a long caption:
// the caption stands beside its line on the line's side of the centre and
// overlaps neither the average's label nor "0" nor the limit labels.
TEST_F(ChartLines, TheFreeValueCaptionStandsBesideItsLineClearOfTheOtherLabels) {
  const lqn2000::TChartFrame frame{36, 124, 24.5, 4.5, 3.5, 3, 3.8, 2};
  const lqn2000::TChartOptions options{.KikKij = 3,
                                       .CalKKJ = 0,
                                       .AllJkn = false,
                                       .AveLine = true,
                                       .KikLineName = "規格値",
                                       .KijLineName = "管理基準値",
                                       .LabelFace = "",
                                       .Labels = {}};
  const std::string caption = "許容範囲外注意線";
  const struct {
    const char* value;
    std::vector<std::optional<int>> differences;  // their average is the value
  } cases[] = {{"12.5", {12, 13}}, {"-8.5", {-8, -9}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    TPrfDll& plugin = Open("", Data(c.differences), "",
                           "[LQN2000_GrpSetting]\r\nNinOn=True\r\nNin=" + std::string(c.value) + "\r\nNinMj=$" +
                               caption + "\r\n");
    Step = 25;
    const TLqnDrawing d = Draw([&] { lqn2000::DrawControlChart(plugin, frame, options, {1}, 1, 2); });
    const double lineY = d.Y(frame.Yc - 3.8 * std::stod(c.value) / 50);
    EXPECT_GE(d.LinesAt(lineY), 2);  // the free value line and the average line
    const auto captions = d.Texts(caption);
    ASSERT_EQ(captions.size(), 1u);
    // Texts share a baseline when they share a row; a row is a font's height.
    const double at = captions[0]->run.origin.y, height = captions[0]->run.font.em;
    EXPECT_LT(std::fabs(at - height / 2 - lineY), 2 * height) << "beside its line";
    EXPECT_EQ(at - height < d.Y(frame.Yc), lineY < d.Y(frame.Yc)) << "on its side of the centre";
    EXPECT_EQ(at < d.Y(frame.Yc), lineY < d.Y(frame.Yc)) << "on its side of the centre";
    int others = 0;
    for (const rtl::gfx::Record& r : d.Records) {
      if (r.kind != rtl::gfx::RecordKind::Text || rtl::Trim(r.run.text) == caption || r.run.origin.x >= d.X(frame.X0))
        continue;
      ++others;
      EXPECT_GE(std::fabs(r.run.origin.y - at), std::max(height, r.run.font.em) - 1) << rtl::Trim(r.run.text);
    }
    EXPECT_GE(others, 6);  // "0", the average and the four limits
  }
}

}  // namespace
