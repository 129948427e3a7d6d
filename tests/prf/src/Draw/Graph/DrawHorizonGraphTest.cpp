#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/Draw/Graph/DrawHorizonGraph.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Three items with tolerances and differences at five survey points.
const std::string kDataSet = Utf8(u8R"({"items": [
    {"id": "a", "name": "基準高", "differenceUnit": "mm", "differenceFactor": 1000, "differenceFormat": "%.0f",
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
    {"id": "b", "name": "幅", "differenceUnit": "mm", "differenceFactor": 1000, "differenceFormat": "%.0f",
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
    {"id": "c", "name": "厚さ", "differenceUnit": "mm", "differenceFactor": 1000, "differenceFormat": "%.0f",
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]}],
  "points": [
    {"name": "P1", "values": {"a": {"design": 1, "measured": [1.01]}, "b": {"design": 1, "measured": [0.99]}}},
    {"name": "P2", "values": {"a": {"design": 1, "measured": [1.02]}, "c": {"design": 1, "measured": [1.0]}}},
    {"name": "P3", "values": {"a": {"design": 1, "measured": [0.98]}}},
    {"name": "P4"}, {"name": "P5"}]})");

// A page of three item columns by five points with one graph frame 150
// columns wide and 60 lines high at column 10, line 5, showing the standard
// values. The chart's title
// column is 10 wide, its plot runs from column 20 to 160; the frame draws
// its charts' top and bottom edges.
std::string GraphPage(const std::string& frameKeys, const std::string& chartKeys) {
  return "[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=5\r\n"
         "[GraphFrame Attribute 0 0]\r\nLeft=10\r\nTop=5\r\nWidth=150\r\nHeight=60\r\n" +
         frameKeys +
         "[Kikaku Attribute]\r\nKikaku0=True\r\n[Font Attribute]\r\n単位=$'単位','7','20','10','0','','$0','11'\r\n"
         "[HorizonGraph Attribute]\r\nGrp.MonoFlg=10\r\n" +
         chartKeys;
}
constexpr double kPlotLeft = 20, kRight = 160;

class DrawHorizonGraph : public SheetFixture {
protected:
  TDrawGraphFrame& Graph() const {
    return dynamic_cast<TDrawGraphFrame&>(*Page().Drawer().Page(0).Frames(TFrameKind::Graph).at(0));
  }
  // The device y of every horizontal line across the plot area.
  static std::multiset<int> PlotRows(const TSheetDrawing& sheet) {
    std::multiset<int> rows;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline)) {
      if (r.points.size() != 2 || r.points[0].y != r.points[1].y) continue;
      const int left = std::min(r.points[0].x, r.points[1].x), right = std::max(r.points[0].x, r.points[1].x);
      if (left == kPixelsPerColumn * kPlotLeft && right == kPixelsPerColumn * kRight) rows.insert(r.points[0].y);
    }
    return rows;
  }
  // The items of each chart: those whose tolerances were read before each
  // chart scale request.
  static std::vector<std::set<int32_t>> ChartItems(const TSheetDrawing& sheet) {
    std::vector<std::set<int32_t>> charts;
    std::set<int32_t> items;
    for (const TYekDll& r : sheet.Requests) {
      if (r.Code == YekCode::Kikaku) items.insert(r.Item);
      if (r.Code != YekCode::ChartScale) continue;
      charts.push_back(items);
      items.clear();
    }
    return charts;
  }
  // The device row of a form line: a sheet prints one line higher, as the
  // print adjustment of its paper says.
  static int Row(double y) { return RoundOff(kPixelsPerLine * (y - 1)); }
};

TEST_F(DrawHorizonGraph, TheFrameSplitsIntoValueRowsChartsAndNotesStrip) {
  struct Case {
    const char* frame;
    const char* chart;
    std::vector<std::pair<double, double>> charts;  // top and height
    std::vector<std::set<int32_t>> items;           // of each chart
  };
  const Case cases[] = {
      {"IsSingleGraph=False\r\n", "Grid.Height=10\r\nKiji.Height=5\r\n", {{15, 15}, {30, 15}, {45, 15}},
       {{1}, {2}, {3}}},
      {"", "Grid.Height=10\r\nKiji.Height=5\r\n", {{15, 45}}, {{1, 2, 3}}},
      {"", "Kiji.Height=12\r\n", {{5, 48}}, {{1, 2, 3}}},
      {"IsSingleGraph=False\r\n", "Grid.Height=0\r\n", {{5, 20}, {25, 20}, {45, 20}}, {{1}, {2}, {3}}},
      // Rows and strip leave no room for a chart.
      {"", "Grid.Height=40\r\nKiji.Height=20\r\n", {}, {}},
  };
  for (const Case& c : cases) {
    LoadPage(GraphPage(std::string("Visible=True\r\n") + c.frame, std::string("Grp.Visible=True\r\n") + c.chart),
             kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    // Each chart draws its top edge, its zero line and its bottom edge.
    std::multiset<int> want;
    for (const auto& [top, height] : c.charts)
      for (double y : {top, top + height / 2, top + height}) want.insert(Row(y));
    EXPECT_EQ(PlotRows(sheet), want) << c.frame << c.chart;
    EXPECT_EQ(ChartItems(sheet), c.items) << c.frame << c.chart;
  }
}

TEST_F(DrawHorizonGraph, NothingIsDrawnForAHiddenFrameOrChart) {
  for (const auto& [frame, chart] : {std::pair{"Visible=False\r\n", "Grp.Visible=True\r\n"},
                                     std::pair{"Visible=True\r\n", "Grp.Visible=False\r\n"}}) {
    LoadPage(GraphPage(frame, chart), kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_TRUE(sheet.Records.empty()) << frame << chart;
    EXPECT_TRUE(sheet.RequestsOf(YekCode::ChartScale).empty()) << frame << chart;
  }
}

TEST_F(DrawHorizonGraph, WithoutPageOrAttributeThereIsNoChartToDraw) {
  LoadPage(GraphPage("Visible=True\r\n", "Grp.Visible=True\r\n"), kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  TDrawHorizonGraph without(nullptr);
  TDrawHorizonGraph withAttribute(Graph().HorizonGraph()->Attribute());
  TPrfFrmOrigin* none = nullptr;
  for (auto [drawer, page] : {std::pair{&without, &Page()}, std::pair{&withAttribute, none}}) {
    try {
      drawer->Draw(page, {0, 0, 100, 40}, true, sheet);
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "グラフ描画オブジェクトがありません。");
    }
  }
}

TEST_F(DrawHorizonGraph, EachLoadReplacesTheChartDrawer) {
  LoadPage(GraphPage("Visible=True\r\n", "Grp.Visible=True\r\n"), kDataSet);
  for (int load = 0; load < 3; ++load) {
    ASSERT_NE(Graph().HorizonGraph(), nullptr);
    EXPECT_EQ(Graph().HorizonGraph()->Attribute(), Graph().Frame()->HorizonGraph());
    // One chart: one scale request and one zero line.
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_EQ(sheet.RequestsOf(YekCode::ChartScale).size(), 1u);
    EXPECT_EQ(PlotRows(sheet).count(Row(35)), 1u);
    Plugin().LoadSettings();
  }
}

}  // namespace
