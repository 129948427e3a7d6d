// Page 7 of LQN2000, the control chart in process-capability form.
#include "plugins/LQN2000/LQN20007.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ControlChart.h"
#include "tests/plugins/LQN2000/ChartHost.h"
#include "tests/support/DeviceBoxes.h"

namespace {

class ProcessCapabilityChart : public LqnChartHost {
protected:
  static TLQN20007& Page(TPrfDll& plugin) { return static_cast<TLQN20007&>(plugin.Pages(7)); }
  static std::vector<std::optional<int>> Differences(int n) { return std::vector<std::optional<int>>(n, 10); }
};

TEST_F(ProcessCapabilityChart, SheetsRunThroughThePointPagesOfFiveItemsAtATime) {
  TPrfDll& plugin = Open("", Data(Differences(85), 12));
  TLQN20007& page = Page(plugin);
  EXPECT_EQ(page.SheetCount(), 9);
  EXPECT_EQ(plugin.SheetCount(7), 9);
  struct TCase {
    int32_t Sheet, FirstItem, LastItem, FirstPoint, LastPoint;
  };
  for (const TCase& c : {TCase{0, 1, 5, 1, 40}, TCase{4, 6, 10, 41, 80}, TCase{8, 11, 12, 81, 85}}) {
    EXPECT_EQ(page.SheetItems(c.Sheet).First, c.FirstItem) << c.Sheet;
    EXPECT_EQ(page.SheetItems(c.Sheet).Last, c.LastItem) << c.Sheet;
    EXPECT_EQ(page.SheetPoints(c.Sheet).First, c.FirstPoint) << c.Sheet;
    EXPECT_EQ(page.SheetPoints(c.Sheet).Last, c.LastPoint) << c.Sheet;
  }
  // Two charts and three empty bands, each with its "0".
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 8); });
  EXPECT_EQ(d.Texts("0").size(), 5u);
  EXPECT_TRUE(d.AllFinite());
}

// Sheet 8 of 12 items and 85 points: bands 2 to 4 have no item. Each shows
// the band colour over the chart, the centre line, "0" right-aligned at
// column 35.5, and a line through each of the sheet's five points.
TEST_F(ProcessCapabilityChart, AnEmptyBandShowsItsFillCentreLineZeroAndPointLines) {
  TPrfDll& plugin = Open("", Data(Differences(85), 12), "MC=$80FFFF\r\n");
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 8); });
  for (int band = 2; band < 5; ++band) {
    const double yc = 24.5 + 9 * band, top = d.Y(yc - 4.5), bottom = d.Y(yc + 4.5);
    EXPECT_EQ(d.Fills(top, bottom), 1) << band;
    EXPECT_EQ(d.LinesAt(d.Y(yc)), 1) << band;
    int zeros = 0;
    for (const rtl::gfx::Record* zero : d.Texts("0"))
      zeros += std::fabs(TextCell(*zero).Right - d.X(35.5)) <= 1 && zero->run.origin.y > d.Y(yc) &&
               zero->run.origin.y < d.Y(yc + 1);
    EXPECT_EQ(zeros, 1) << band;
    std::vector<int> pointLines;
    for (const rtl::gfx::Record& r : d.Records)
      if (r.kind == rtl::gfx::RecordKind::Polyline && r.points.size() == 2 && r.points[0].x == r.points[1].x &&
          std::fabs(r.points[0].y - top) <= 1 && std::fabs(r.points[1].y - bottom) <= 1)
        pointLines.push_back(r.points[0].x);
    ASSERT_EQ(pointLines.size(), 5u) << band;
    for (int p = 0; p < 5; ++p) EXPECT_NEAR(pointLines[p], d.X(39.5 + 3 * p), 1) << band << " " << p;
  }
}

TEST_F(ProcessCapabilityChart, WithoutPointsAndItemsOneSheetOfFiveEmptyBands) {
  TPrfDll& plugin = Open("KikKij=3\r\n", R"({"items": [], "points": []})", "MC=$80FFFF\r\n");
  EXPECT_EQ(Page(plugin).SheetCount(), 1);
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 0); });
  EXPECT_EQ(d.Texts("0").size(), 5u);
  for (int band = 0; band < 5; ++band) EXPECT_EQ(d.Fills(d.Y(20 + 9 * band), d.Y(29 + 9 * band)), 1) << band;
  EXPECT_TRUE(d.AllFinite());
}

// A condition with an upper limit only, "KKJKara" off: the column writes the
// upper limit with a blank either side.
TEST_F(ProcessCapabilityChart, TheItemColumnWritesAOneSidedToleranceBetweenBlanks) {
  std::string data = Data({10});
  data.replace(data.find("[[-50, 50]"), 10, "[[null, 50]");
  TPrfDll& plugin = Open("KikKij=1\r\nKKJKara=False\r\n", data);
  TLQN20007& page = Page(plugin);
  const std::string text = page.ItemKikakuText(1, 1);
  EXPECT_EQ(rtl::Trim(text), "＋50");
  EXPECT_EQ(text.front(), ' ');
  EXPECT_EQ(text.back(), ' ');
  page.KmkKKJ = true;
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 0); });
  EXPECT_EQ(d.Texts("＋50").size(), 2u);  // the column and the limit's label
}

// The item column filled red: the tolerance texts keep their kinds'
// colours, the control value's blue (2.1:1 on red) and the standard value's
// red, each on a white backing under just its text.
TEST_F(ProcessCapabilityChart, TheItemColumnsToleranceTextsKeepTheirKindsColours) {
  namespace gfx = rtl::gfx;
  constexpr gfx::Color kRed = 0x0000FF, kBlue = 0xFF0000;
  TPrfDll& plugin = Open("KikKij=3\r\nKmkColOn=True\r\n", Data({10}),
                         "TNm=2\r\nTX 1=規格値\r\nTX 2=管理基準値\r\nTC 1=$000000FF\r\nTC 2=$00FF0000\r\n"
                         "KF=1\r\nKC 1=$000000FF\r\n");
  Page(plugin).KmkKKJ = true;
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 0); });
  using Ink = std::pair<gfx::Color, gfx::Color>;  // text and backing
  std::vector<Ink> inks;                          // of the texts in the item column, from the bottom
  for (const gfx::Record& r : d.Records)
    if (r.kind == gfx::RecordKind::Text && r.run.text.find("～") != std::string::npos && r.run.origin.x < d.X(24.8))
      inks.emplace_back(r.run.color, r.state.background);
  EXPECT_EQ(inks, (std::vector<Ink>{{kBlue, gfx::kWhite}, {kRed, gfx::kWhite}}));
}

// The maximum line at a difference of the full scale stands a half scale
// height, 3.8 lines divided by the graph width, above the centre.
TEST_F(ProcessCapabilityChart, TheGraphWidthDividesTheHalfScaleHeight) {
  for (const int gw : {1, 2}) {
    TPrfDll& plugin = Open("KikKij=0\r\n", Data({50, -50}), "GW=" + std::to_string(gw) + "\r\n");
    Step = 25;
    const TLqnDrawing d = Draw([&] { plugin.DrawPage(7, 0); });
    const auto zero = d.Texts("0"), upper = d.Texts("＋50");
    ASSERT_EQ(zero.size(), 5u);  // the item's chart first, then four empty bands
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_NEAR(zero[0]->run.origin.y - upper[0]->run.origin.y, 3.8 / gw * d.PerLine, 2) << gw;
  }
}

// Items of one chart: a kind whose limits differ between them is left out.
TEST_F(ProcessCapabilityChart, AKindWhoseLimitsDifferBetweenTheItemsIsLeftOut) {
  std::string data = Data({10, -10}, 2);
  data.replace(data.find("[[-50, 50]", data.find(R"("id": "i2")")), 10, "[[-60, 60]");
  TPrfDll& plugin = Open("KikKij=3\r\n", data);
  const lqn2000::TChartOptions options{.KikKij = 3,
                                       .CalKKJ = 0,
                                       .AllJkn = false,
                                       .AveLine = false,
                                       .KikLineName = "規格値",
                                       .KijLineName = "管理基準値",
                                       .LabelFace = "",
                                       .Labels = {}};
  const lqn2000::TChartFrame frame{36, 124, 24.5, 4.5, 3.5, 3, 3.8, 2};
  const TLqnDrawing d = Draw([&] { lqn2000::DrawControlChart(plugin, frame, options, {1, 2}, 1, 2); });
  EXPECT_TRUE(d.Texts("＋50").empty());
  EXPECT_EQ(d.Texts("＋40").size(), 1u);
}

TEST_F(ProcessCapabilityChart, TheLabelColumnsAreNarrowWhenAShownKindsLinesAreOn) {
  EXPECT_EQ(Page(Open("KikKij=1\r\n", Data({5}))).LabelWidth, 4.0);
  EXPECT_EQ(Page(Open("KikKij=0\r\n", Data({5}))).LabelWidth, 8.5);
}

}  // namespace
