#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lib/drawing/SurfacePenGuard.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "tests/prf/src/PrtParts/ChartHost.h"

namespace {

namespace gfx = rtl::gfx;

// Items 1 基準高 and 2 高さ in mm, whose standard values differ (±50 and
// ±60) while the other kinds agree; 3 幅 in cm with lower tolerances only;
// 4 勾配, a grouped-number item with two chart decimals and no values. Six
// survey points; point 5 has no measured values.
const std::string kData = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工",
  "items": [
    {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
    {"id": "b", "name": "高さ", "symbol": "H", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"tolerances": [[-60, 60], [-40, 40], [-35, 35]]}]},
    {"id": "c", "name": "幅", "symbol": "W", "unit": "m", "differenceUnit": "cm", "valueFormat": "%.2f",
     "differenceFormat": "%.0f", "differenceFactor": 100,
     "conditions": [{"tolerances": [[-10, null], [-8, null], [-7, null]]}]},
    {"id": "d", "name": "勾配", "symbol": "i", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.2F", "chartDecimals": 2,
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]}
  ],
  "points": [
    {"name": "No.1", "values": {"a": {"design": 10.0, "measured": [10.010]}, "b": {"design": 5.0, "measured": [5.020]},
                                "c": {"design": 3.0, "measured": [2.95]}}},
    {"name": "No.2", "values": {"a": {"design": 10.0, "measured": [9.980]}, "b": {"design": 5.0, "measured": [4.990]},
                                "c": {"design": 3.0, "measured": [2.98]}}},
    {"name": "No.3", "values": {"a": {"design": 10.0, "measured": [10.030]}, "b": {"design": 5.0, "measured": [5.000]},
                                "c": {"design": 3.0, "measured": [3.00]}}},
    {"name": "No.4", "values": {"a": {"design": 10.0, "measured": [10.000]}, "b": {"design": 5.0, "measured": [5.010]},
                                "c": {"design": 3.0, "measured": [3.01]}}},
    {"name": "No.5", "values": {"a": {"design": 10.0}, "b": {"design": 5.0}, "c": {"design": 3.0}}},
    {"name": "No.6", "values": {"a": {"design": 10.0, "measured": [10.005]}, "b": {"design": 5.0, "measured": [5.005]},
                                "c": {"design": 3.0, "measured": [3.02]}}}
  ]
})");
// The differences of item 1 at points 1 to 6 (none at 5).
const std::map<int32_t, double> kDifferences = {{1, 10}, {2, -20}, {3, 30}, {4, 0}, {6, 5}};
const std::vector<int32_t> kAllPoints = {1, 2, 3, 4, 5, 6};

constexpr const char* kAllKinds = "Kikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n";
// The chart's page settings: the given chart keys, further sections, and
// the kinds' lines (all three shown).
std::string ChartSettings(const std::string& keys, const std::string& more = "",
                          const std::string& kinds = kAllKinds) {
  return "[Kikaku Attribute]\r\n" + kinds + more + "[HorizonGraph Attribute]\r\n" + keys;
}

// The chart rectangle of most tests: 160 columns from column 0, lines 10 to
// 30; without graph paper a title column of 10, 15 points 10 columns apart
// from column 10; centre line 20, a unit length of 9 lines.
const TDblBox kRect{0, 10, 160, 20};
constexpr double kPlotLeft = 10, kRight = 160, kTop = 10, kBottom = 30, kCentre = 20, kUnit = 9;
// A step of 10 over the 6 divisions gives the full scale 60.
constexpr double kStep = 10, kFullScale = 60;
double ValueY(double v) { return kCentre - v / kFullScale * kUnit; }
double PointX(int32_t point) { return kPlotLeft + (point - 1) * 10 + 5; }

// A device line: Polyline records of two points.
struct TSegment {
  gfx::Point a, b;
  gfx::Color color;
  int width;
};
std::vector<TSegment> Segments(const TChartDrawing& d) {
  std::vector<TSegment> segments;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Polyline))
    if (r.points.size() == 2) segments.push_back({r.points[0], r.points[1], r.state.pen.color, r.state.pen.width});
  return segments;
}
bool Near(gfx::Point p, int x, int y, int slack = 1) {
  return std::abs(p.x - x) <= slack && std::abs(p.y - y) <= slack;
}
// The widths (device pixels) of the solid lines from one form position to
// another, either way round: thin lines come as polylines, thick ones as
// filled bands.
std::vector<int> LinesBetween(const TChartDrawing& d, double x1, double y1, double x2, double y2) {
  const gfx::Point from{d.X(x1), d.Y(y1)}, to{d.X(x2), d.Y(y2)};
  std::vector<int> widths;
  for (const gfx::Record& r : d.Records) {
    if (r.kind == gfx::RecordKind::Polyline && r.points.size() == 2) {
      const gfx::Point a = r.points[0], b = r.points[1];
      if ((Near(a, from.x, from.y) && Near(b, to.x, to.y)) || (Near(b, from.x, from.y) && Near(a, to.x, to.y)))
        widths.push_back(r.state.pen.width);
    } else if (r.kind == gfx::RecordKind::Polygon && !r.points.empty()) {
      int left = r.points[0].x, right = left, top = r.points[0].y, bottom = top;
      for (const gfx::Point& p : r.points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
      const bool vertical = right - left < bottom - top;
      if (std::min(right - left, bottom - top) > 10) continue;  // a band, not a line
      const gfx::Point a = vertical ? gfx::Point{(left + right) / 2, top} : gfx::Point{left, (top + bottom) / 2};
      const gfx::Point b = vertical ? gfx::Point{(left + right) / 2, bottom} : gfx::Point{right, (top + bottom) / 2};
      if (Near(a, std::min(from.x, to.x), std::min(from.y, to.y), 3) &&
          Near(b, std::max(from.x, to.x), std::max(from.y, to.y), 3))
        widths.push_back((vertical ? right - left : bottom - top) + 1);
    }
  }
  return widths;
}
int CountLines(const TChartDrawing& d, double x1, double y1, double x2, double y2) {
  return static_cast<int>(LinesBetween(d, x1, y1, x2, y2).size());
}
// Pieces of dashed or dotted horizontal lines across the plot, by device y.
std::map<int, int> DashedRows(const TChartDrawing& d, int from, int to) {
  std::map<int, int> rows;
  for (const TSegment& s : Segments(d))
    if (s.a.y == s.b.y && s.a.x >= from - 1 && s.b.x <= to + 1 && std::abs(s.b.x - s.a.x) < 20) ++rows[s.a.y];
  return rows;
}

// A filled rectangle: its device box and fill colour.
struct TFill {
  gfx::Rect box;
  gfx::Color color;
};
std::vector<TFill> Fills(const TChartDrawing& d) {
  std::vector<TFill> fills;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Polygon)) {
    if (r.state.brush.IsClear() || r.points.size() != 5) continue;
    gfx::Rect box{r.points[0].x, r.points[0].y, r.points[0].x, r.points[0].y};
    for (const gfx::Point& p : r.points) {
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.top = std::min(box.top, p.y);
      box.bottom = std::max(box.bottom, p.y);
    }
    fills.push_back({box, r.state.brush.color});
  }
  return fills;
}
// The device box of form corners, as the recording gives a filled rectangle.
gfx::Rect Box(const TChartDrawing& d, double x1, double y1, double x2, double y2) {
  return {d.X(x1), d.Y(y1), d.X(x2), d.Y(y2)};
}
bool SameBox(const gfx::Rect& a, const gfx::Rect& b) {
  return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
         std::abs(a.bottom - b.bottom) <= 1;
}

// Marker centres (the test markers are circles), in drawing order.
std::vector<gfx::Point> Markers(const TChartDrawing& d) {
  std::vector<gfx::Point> centres;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Ellipse))
    centres.push_back({(r.box.left + r.box.right) / 2, (r.box.top + r.box.bottom) / 2});
  return centres;
}

class HorzGrp : public ChartHost {
protected:
  // Item 1's chart over the six points, 15 columns, with the host's step replaced.
  TChartDrawing DrawItem1(const std::string& keys, const std::string& more = "") {
    Load(kData, ChartSettings(keys, more));
    Step = kStep;
    return DrawChart(kRect, {1}, kAllPoints, 15);
  }
};

TEST_F(HorzGrp, TheTitleColumnAndTheFrameEdgesOfThePlotArea) {
  struct Case {
    const char* keys;
    const char* common;
    double plotLeft;
    int edges;  // 1 left, 2 bottom, 4 right, 8 top
  };
  constexpr double paperLeft = 160 - 2 * 10 / 2.54 * 15;  // 2 cm a point
  const Case cases[] = {
      {"Grp.MonoFlg=15\r\n", "", 10, 15},
      {"Grp.MonoFlg=5\r\nGrp.TitleWidth=20\r\n", "", 20, 5},
      {"Grp.MonoFlg=10\r\nGrp.MeshFlg=2\r\n", "", paperLeft, 10},
      // With a graph colour the plot area has no frame.
      {"Grp.MonoFlg=15\r\n", "MC=$808080\r\n", 10, 0},
  };
  for (const Case& c : cases) {
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + c.common;
    const TChartDrawing d = DrawItem1(c.keys);
    const double x = c.plotLeft;
    EXPECT_NEAR(Chart.PlotLeft(), x, 1e-9) << c.keys;
    EXPECT_EQ(CountLines(d, x, kTop, x, kBottom), c.edges & 1 ? 1 : 0) << c.keys << c.common;
    EXPECT_EQ(CountLines(d, x, kBottom, kRight, kBottom), c.edges & 2 ? 1 : 0) << c.keys << c.common;
    EXPECT_EQ(CountLines(d, kRight, kTop, kRight, kBottom), c.edges & 4 ? 1 : 0) << c.keys << c.common;
    EXPECT_EQ(CountLines(d, x, kTop, kRight, kTop), c.edges & 8 ? 1 : 0) << c.keys << c.common;
  }
}

TEST_F(HorzGrp, TheTitleBoxTakesTheColourOfTheChartsOneItem) {
  struct Case {
    const char* common;
    const char* keys;
    std::vector<int32_t> items;
    bool filled;
  };
  const Case cases[] = {
      {"", "", {1}, true},
      {"", "", {1, 2}, false},
      {"", "Grp.IsKmkDraw=False\r\n", {1}, false},
      {"MT=True\r\n", "", {1}, false},
  };
  for (const Case& c : cases) {
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\nKC 1=$0000FF\r\n") + c.common;
    Load(kData, ChartSettings(c.keys));
    Step = kStep;
    const TChartDrawing d = DrawChart(kRect, c.items, kAllPoints, 15);
    const gfx::Rect box = Box(d, 0.15, kTop + 0.09, kPlotLeft - 0.15, kBottom - 0.09);
    int found = 0;
    for (const TFill& f : Fills(d)) found += SameBox(f.box, box) && f.color == 0x0000FF;
    EXPECT_EQ(found, c.filled ? 1 : 0) << c.common << c.keys << c.items.size();
  }
}

TEST_F(HorzGrp, TheScaleRequestNamesTheShownKindsWithTheDisplayFactor) {
  struct Case {
    const char* keys;
    const char* kinds;  // "Kikaku Attribute" lines
    std::vector<int32_t> items;
    std::vector<int32_t> factors;  // kinds 1 to 3 as the request carries them
    int32_t divisions;
    int32_t toleranceCode;  // the tolerance requests of the kinds' bands, 0 for no bands
  };
  const Case cases[] = {
      {"", kAllKinds, {1}, {1, 1, 1}, 6, YekCode::Kikaku},
      // The items' standard values differ: that kind is hidden.
      {"", kAllKinds, {1, 2}, {0, 1, 1}, 6, YekCode::Kikaku},
      {"", "Kikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\nKikakuValue=kvMaxMin\r\n", {1, 2}, {0, 2, 2}, 6,
       YekCode::KikakuRange},
      {"", "Kikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\nKikakuValue=kvMost\r\n", {1}, {3, 3, 3}, 6,
       YekCode::Kikaku},
      {"", "Kikaku0=True\r\nKikaku1=False\r\nKikaku2=True\r\n", {1}, {1, 0, 1}, 6, YekCode::Kikaku},
      // A kind with a lower side only is shown.
      {"", kAllKinds, {3}, {1, 1, 1}, 6, YekCode::Kikaku},
      // The all-kinds mode keeps every kind of every item, at factor 2.
      {"Grp.AllKKJFlg=True\r\n", kAllKinds, {1, 2}, {2, 2, 2}, 6, YekCode::KikakuRange},
      {"Grp.AllKKJFlg=True\r\nGrp.MtmFlg=1\r\n", kAllKinds, {1, 2}, {0, 1, 1}, 6, YekCode::Kikaku},
      // At least one division; more than a sheet holds is the start value 6.
      {"Grp.MemCnt=4\r\n", kAllKinds, {1}, {1, 1, 1}, 4, 0},
      {"Grp.MemCnt=0\r\n", kAllKinds, {1}, {1, 1, 1}, 1, 0},
      {"Grp.MemCnt=5000\r\n", kAllKinds, {1}, {1, 1, 1}, 6, 0},
  };
  for (const Case& c : cases) {
    // The bands ask for the tolerances in every mode.
    Load(kData, ChartSettings(std::string(c.toleranceCode ? "Grp.MeshFlg=1\r\n" : "") + c.keys, "", c.kinds));
    const TChartDrawing d = DrawChart(kRect, c.items, kAllPoints, 15);
    const std::vector<TRecordedRequest> scale = d.RecordedOf(YekCode::ChartScale);
    ASSERT_EQ(scale.size(), 1u) << c.keys << c.kinds;
    const TYekDll& r = scale[0].Request;
    EXPECT_EQ(scale[0].Items, c.items) << c.keys << c.kinds;
    EXPECT_EQ(r.FirstPoint, 1);
    EXPECT_EQ(r.LastPoint, 6);
    EXPECT_EQ((std::vector<int32_t>{r.KikakuKind, r.Option2, r.Option}), c.factors) << c.keys << c.kinds;
    EXPECT_EQ(r.DisplayFlag, c.divisions) << c.keys;
    if (c.toleranceCode) {
      EXPECT_FALSE(d.RequestsOf(c.toleranceCode).empty()) << c.keys << c.kinds;
    }
  }
}

TEST_F(HorzGrp, AChartWithoutItemsAsksForNoScale) {
  Load(kData, ChartSettings("Grp.MeshFlg=1\r\n"));
  const TChartDrawing d = DrawChart(kRect, {}, kAllPoints, 15);
  EXPECT_TRUE(d.RequestsOf(YekCode::ChartScale).empty());
  EXPECT_EQ(Chart.FullScale(), 0);
}

TEST_F(HorzGrp, ScaleLabelsFollowTheItemsDecimalsAndFormats) {
  struct Case {
    std::vector<int32_t> items;
    const char* format;
    bool sameUnit;
  };
  const Case cases[] = {
      {{1}, "%10.0f", true},
      {{1, 2}, "%10.0f", true},
      {{1, 3}, "%10.0f", false},  // cm and mm
      {{1, 4}, "%10.2n", false},  // two decimals, grouped, another format
      {{4, 1}, "%10.2f", false},  // only the later items' formats count
      {{1, 9}, "%10.0f", true},   // an item the data does not have
  };
  for (const Case& c : cases) {
    Load(kData, ChartSettings(""));
    DrawChart(kRect, c.items, kAllPoints, 15);
    EXPECT_EQ(Chart.ScaleLabelFormat(), c.format) << c.items.back();
    EXPECT_EQ(Chart.SameUnit(), c.sameUnit) << c.items.back();
  }
}

TEST_F(HorzGrp, GraphWidthTwoHalvesEveryDistanceFromTheCentreLine) {
  std::vector<std::vector<gfx::Point>> markers;
  for (const char* gw : {"GW=1\r\n", "GW=2\r\n"}) {
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + gw;
    const TChartDrawing d = DrawItem1("");
    markers.push_back(Markers(d));
    ASSERT_EQ(markers.back().size(), kDifferences.size()) << gw;
    auto at = kDifferences.begin();
    for (const gfx::Point& p : markers.back()) {
      EXPECT_TRUE(Near(p, d.X(PointX(at->first)), d.Y(kCentre - at->second / kFullScale * kUnit / (gw[3] - '0'))))
          << gw << " point " << at->first;
      ++at;
    }
  }
}

TEST_F(HorzGrp, DataLinesJoinNeighboursAndMarkersLieOverThem) {
  struct Case {
    const char* keys;
    std::vector<int32_t> points;
    std::vector<std::pair<int32_t, int32_t>> lines;  // point numbers joined
  };
  const Case cases[] = {
      {"", kAllPoints, {{1, 2}, {2, 3}, {3, 4}}},
      // Point 5 has no value: the gap is bridged from point 4.
      {"Grp.GrpLine=True\r\n", kAllPoints, {{1, 2}, {2, 3}, {3, 4}, {4, 6}}},
      {"Grp.GrpLine=True\r\n", {4, 5, 6}, {{4, 6}}},
      // Point 4 is on the sheet before: nothing bridges the gap.
      {"Grp.GrpLine=True\r\n", {5, 6}, {}},
  };
  for (const Case& c : cases) {
    Load(kData, ChartSettings(c.keys));
    Step = kStep;
    const TChartDrawing d = DrawChart(kRect, {1}, c.points, 15);
    const int32_t first = c.points.front();
    auto device = [&](int32_t point) {
      return gfx::Point{d.X(PointX(point - first + 1)), d.Y(ValueY(kDifferences.at(point)))};
    };
    std::vector<std::pair<int32_t, int32_t>> lines;
    std::vector<size_t> lineAt;  // record index of each data line
    for (size_t i = 0; i < d.Records.size(); ++i) {
      const gfx::Record& r = d.Records[i];
      if (r.kind != gfx::RecordKind::Polyline || r.points.size() != 2) continue;
      for (const auto& [from, value] : kDifferences)
        for (const auto& [to, other] : kDifferences)
          if (from < to && from >= first && Near(r.points[0], device(from).x, device(from).y) &&
              Near(r.points[1], device(to).x, device(to).y)) {
            lines.emplace_back(from, to);
            lineAt.push_back(i);
          }
    }
    EXPECT_EQ(lines, c.lines) << c.keys << c.points.size();
    // Every line lies under the last marker drawn at each of its ends.
    for (size_t k = 0; k < lines.size(); ++k) {
      for (const int32_t end : {lines[k].first, lines[k].second}) {
        size_t lastMarker = 0;
        for (size_t i = 0; i < d.Records.size(); ++i) {
          const gfx::Record& r = d.Records[i];
          const gfx::Point centre{(r.box.left + r.box.right) / 2, (r.box.top + r.box.bottom) / 2};
          if (r.kind == gfx::RecordKind::Ellipse && Near(centre, device(end).x, device(end).y)) lastMarker = i;
        }
        EXPECT_GT(lastMarker, lineAt[k]) << c.keys << " line to " << end;
      }
    }
  }
}

TEST_F(HorzGrp, ToleranceBandsOfTheKindsAndTheirFreeLines) {
  constexpr gfx::Color graph = 0xC0C0C0, standard = 0x0000FF, control = 0x00FF00, inHouse = 0xFF0000,
                       free1 = 0x00FFFF;
  const std::string colours = "MC=$C0C0C0\r\nKKJOpt=True\r\nMCKik=$0000FF\r\nMCKij=$00FF00\r\nMCSnk=$FF0000\r\n"
                              "MCOpt1=$00FFFF\r\n";
  // A band from a value to a value; NaN for the chart's edge.
  struct TBand {
    gfx::Color color;
    double lower, upper;
  };
  constexpr double edge = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* common;
    const char* keys;
    const char* page;  // more page settings
    std::vector<int32_t> items;
    std::vector<TBand> bands;
  };
  const char* niniLines =
      "[Nini Attribute]\r\nDnFlg0=True\r\nUpFlg0=True\r\nDnData0=80\r\nUpData0=80\r\n"
      "DnFlg1=False\r\nUpFlg1=False\r\nDnFlg2=False\r\nUpFlg2=False\r\n";
  const Case cases[] = {
      {"", "", "", {1}, {{standard, -50, 50}, {control, -40, 40}, {inHouse, -35, 35}}},
      // No upper tolerance: the bands reach the top of the chart.
      {"", "", "", {3}, {{standard, -10, edge}, {control, -8, edge}, {inHouse, -7, edge}}},
      {"MCKikFlg=False\r\n", "", "", {1}, {{control, -40, 40}, {inHouse, -35, 35}}},
      // No kind shown: one band over the plot area in the graph colour.
      {"", "", "[Kikaku Attribute]\r\nKikaku0=False\r\nKikaku1=False\r\nKikaku2=False\r\n", {1}, {{graph, edge, edge}}},
      {"", "", "", {}, {{graph, edge, edge}}},
      // Free line 1 of the standard value at 80 % of it (a missing NiniKikaku<i> is on).
      {niniLines, "",
       "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\nDnFlg0=True\r\n"
       "UpFlg0=True\r\n",
       {1},
       {{standard, -50, 50}, {free1, -40, 40}, {control, -40, 40}, {inHouse, -35, 35}}},
      {"MCOpt1Flg=False\r\nMCOpt2Flg=False\r\nMCOpt3Flg=False\r\n", "",
       "[Nini Attribute]\r\nNiniKikaku0=True\r\nDnFlg0=True\r\n", {1},
       {{standard, -50, 50}, {control, -40, 40}, {inHouse, -35, 35}}},
  };
  for (const Case& c : cases) {
    PluginSettings = "[Common Setting]\r\nKF=1\r\n" + colours + c.common;
    Load(kData, ChartSettings(std::string("Grp.MeshFlg=1\r\n") + c.keys, c.page));
    Step = kStep;
    const TChartDrawing d = DrawChart(kRect, c.items, kAllPoints, 15);
    std::vector<TFill> bands;
    for (const TFill& f : Fills(d))
      if (f.box.left == d.X(kPlotLeft)) bands.push_back(f);
    ASSERT_EQ(bands.size(), c.bands.size()) << c.common << c.page << c.items.size();
    for (size_t i = 0; i < bands.size(); ++i) {
      const TBand& b = c.bands[i];
      const double top = std::isnan(b.upper) ? kTop : ValueY(b.upper) + 0.1;
      const double bottom = std::isnan(b.lower) ? kBottom : ValueY(b.lower) - 0.1;
      EXPECT_TRUE(SameBox(bands[i].box, Box(d, kPlotLeft, top, kRight, bottom))) << c.common << c.page << " band " << i;
      EXPECT_EQ(bands[i].color, b.color) << c.common << c.page << " band " << i;
    }
  }
}

TEST_F(HorzGrp, WithoutBandsNothingIsFilledInThePlotArea) {
  PluginSettings += "MC=$C0C0C0\r\n";
  const TChartDrawing d = DrawItem1("");
  for (const TFill& f : Fills(d)) EXPECT_LT(f.box.left, d.X(kPlotLeft));
}

TEST_F(HorzGrp, PerPointBandsStandInTheirPointColumns) {
  PluginSettings += "MC=$C0C0C0\r\n";
  const TChartDrawing d = DrawItem1("Grp.MeshFlg=1\r\nGrp.KKJChange=True\r\nGrp.SclMojiFlg=True\r\n");
  std::map<int, int> columns;  // bands by their left edge
  for (const TFill& f : Fills(d))
    if (f.box.left >= d.X(kPlotLeft) && f.box.right - f.box.left < d.X(11) - d.X(0)) ++columns[f.box.left];
  std::map<int, int> want;
  for (int32_t point : kAllPoints) want[d.X(kPlotLeft + (point - 1) * 10)] = 3;
  EXPECT_EQ(columns, want);
}

// The limits' labels inside the plot stand on the bands of their point
// column and keep the colour of their kind: the control value's red labels
// ±40, between the standard value's red band and its own, and the in-house
// value's blue labels ±35, on the control value's blue band, are written on
// a white backing.
TEST_F(HorzGrp, PerPointLabelsOnABandCanBeRead) {
  PluginSettings += "KKJOpt=True\r\nMCKik=$000000FF\r\nMCKij=$00FF0000\r\nMCSnk=$00FFFFFF\r\n";
  const std::string fonts =
      "[Font Attribute]\r\n"
      "管理基準値吹き出し(グラフ内)=$'管理基準値吹き出し(グラフ内)','7','20','9','32','','$000000FF','21'\r\n"
      "社内規格値吹き出し(グラフ内)=$'社内規格値吹き出し(グラフ内)','7','20','9','32','','$00FF0000','31'\r\n";
  const TChartDrawing d = DrawItem1("Grp.MeshFlg=1\r\nGrp.KKJChange=True\r\nGrp.SclMojiFlg=True\r\n", fonts);
  using Ink = std::pair<gfx::Color, gfx::Color>;  // text and backing
  std::map<std::string, std::set<Ink>> inks;      // of the labels in the plot
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
    if (r.run.origin.x >= d.X(kPlotLeft)) inks[rtl::Trim(r.run.text)].insert({r.run.color, r.state.background});
  for (const char* label : {"＋40", "－40"})
    EXPECT_EQ(inks[label], (std::set<Ink>{{0x0000FF, gfx::kWhite}})) << label;
  for (const char* label : {"＋35", "－35"})
    EXPECT_EQ(inks[label], (std::set<Ink>{{0xFF0000, gfx::kWhite}})) << label;
}

TEST_F(HorzGrp, DivisionLinesAreDottedOverBandsAndDashedOverUncolouredPaper) {
  struct Case {
    const char* keys;
    const char* common;
    int rows;  // dotted or dashed lines across the plot
  };
  const Case cases[] = {
      {"Grp.MeshFlg=1\r\nGrp.MemCnt=4\r\n", "", 8},
      {"Grp.MeshFlg=2\r\nGrp.MemCnt=4\r\n", "", 8},
      {"Grp.MeshFlg=2\r\nGrp.MemCnt=4\r\n", "MC=$C0C0C0\r\n", 0},
      {"Grp.MemCnt=4\r\n", "", 0},
  };
  for (const Case& c : cases) {
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + c.common;
    const TChartDrawing d = DrawItem1(c.keys);
    const std::map<int, int> rows = DashedRows(d, d.X(Chart.PlotLeft()), d.X(kRight));
    EXPECT_EQ(rows.size(), static_cast<size_t>(c.rows)) << c.keys << c.common;
    for (int k = 1; k <= c.rows / 2; ++k) {
      const double offset = Chart.UnitLength() * k / 4;
      EXPECT_TRUE(rows.count(d.Y(kCentre - offset)) + rows.count(d.Y(kCentre - offset) + 1) +
                  rows.count(d.Y(kCentre - offset) - 1))
          << c.keys << " division " << k;
    }
  }
}

TEST_F(HorzGrp, TheZeroLineAndItsLabel) {
  const TChartDrawing d = DrawItem1("");
  EXPECT_EQ(CountLines(d, kPlotLeft, kCentre, kRight, kCentre), 1);
  std::vector<gfx::Record> texts;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
    if (rtl::Trim(r.run.text) == "0") texts.push_back(r);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(rtl::Trim(texts[0].run.text), "0");
  double end = texts[0].run.origin.x;
  for (double advance : texts[0].run.advances) end += advance;
  EXPECT_NEAR(end, d.X(kPlotLeft - 0.5), 2);
}

TEST_F(HorzGrp, TheLabelWidthMakesRoomForTheScaleTitleAndStaggeredFreeLineLabels) {
  struct Case {
    const char* keys;
    const char* page;
    double width;
  };
  const char* nini = "[Nini Attribute]\r\nNiniKikaku0=True\r\nDnFlg0=True\r\n";
  const char* title = "Grp.ScaleTitle=$a#13#10b#13#10c#13#10d\r\n";
  const Case cases[] = {
      {"Grp.MaxMjWid=12\r\n", "", 12},
      {"Grp.MaxMjWid=12\r\nGrp.UniFlg=4\r\n", "", 6},
      {"Grp.MaxMjWid=12\r\nGrp.OptMoveFlg=True\r\n", nini, 6},
      {"Grp.MaxMjWid=12\r\nGrp.OptMoveFlg=True\r\nGrp.SKmkUnit=True\r\n", nini, 4},
      {"Grp.MaxMjWid=12\r\nGrp.OptMoveFlg=True\r\nGrp.OptMojiFlg=False\r\nGrp.SKmkUnit=True\r\n", nini, 6},
      {"Grp.MaxMjWid=12\r\nGrp.OptMoveFlg=True\r\n", "", 12},
  };
  for (const Case& c : cases) {
    DrawItem1(std::string(c.keys) + title, c.page);
    EXPECT_DOUBLE_EQ(Chart.LabelWidth(), c.width) << c.keys << c.page;
  }
}

TEST_F(HorzGrp, EdgeLinesOfThePlotAndItsPointColumns) {
  struct Case {
    const char* keys;
    std::vector<std::vector<double>> lines;  // x1, y1, x2, y2 in form units
  };
  std::vector<std::vector<double>> borders, centres;
  for (int a = 2; a <= 15; ++a) borders.push_back({kPlotLeft + (a - 1) * 10, kTop, kPlotLeft + (a - 1) * 10, kBottom});
  for (int32_t p : kAllPoints) centres.push_back({PointX(p), kTop, PointX(p), kBottom});
  const Case cases[] = {
      {"Grp.GraphLeftLineFlg=True\r\n", {{kPlotLeft, kTop, kPlotLeft, kBottom}}},
      {"Grp.GraphBottomLineFlg=True\r\n", {{0, kBottom, kRight, kBottom}}},
      {"Grp.MeshFlg=1\r\n", borders},
      {"Grp.LineOnSkt=True\r\n", centres},
      {"Grp.MeshFlg=1\r\nGrp.LineOnSkt=True\r\n", centres},
  };
  for (const Case& c : cases) {
    const TChartDrawing d = DrawItem1(c.keys);
    for (const auto& l : c.lines) EXPECT_EQ(CountLines(d, l[0], l[1], l[2], l[3]), 1) << c.keys << " x " << l[0];
  }
  // The left and bottom lines in their widths.
  const TChartDrawing d = DrawItem1("Grp.GraphLeftLineFlg=True\r\nGrp.GraphLeftLineWidth=3\r\n"
                                    "Grp.GraphBottomLineFlg=True\r\nGrp.GraphBottomLineWidth=2\r\n");
  EXPECT_EQ(LinesBetween(d, kPlotLeft, kTop, kPlotLeft, kBottom), std::vector<int>{3});
  EXPECT_EQ(LinesBetween(d, 0, kBottom, kRight, kBottom), std::vector<int>{2});
}

TEST_F(HorzGrp, TheScaleTitleNeedsFourLinesAndWritesThemVertically) {
  struct Case {
    const char* title;
    std::vector<std::string> texts;  // empty: the error
  };
  const Case cases[] = {
      {"$上#13#10側#13#10下#13#10側", {"上", "側", "下", "側"}},
      {"$上#13#10 #13#10下#13#10側", {"上", "下", "側"}},
      {"$上#13#10側#13#10下", {}},
      {"$一#13#10二#13#10三#13#10四#13#10五", {}},
  };
  for (const Case& c : cases) {
    const std::string keys = std::string("Grp.SKmkUnit=True\r\nGrp.MaxMjWid=12\r\nGrp.ScaleTitle=") + c.title + "\r\n";
    if (c.texts.empty()) {
      try {
        DrawItem1(keys);
        ADD_FAILURE() << c.title;
      } catch (const rtl::ESettingsError& e) {
        EXPECT_EQ(e.Message, "グラフタイトルの設定がありません") << c.title;
      }
      continue;
    }
    const TChartDrawing d = DrawItem1(keys);
    std::vector<std::string> texts;
    for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
      if (r.run.font.face.rfind("@", 0) == 0) texts.push_back(r.run.text);
    EXPECT_EQ(texts, c.texts) << c.title;
  }
}

TEST_F(HorzGrp, TheUnitLabelNamesTheUnitOfTheChartsItems) {
  struct Case {
    const char* keys;
    std::vector<int32_t> items;
    std::vector<std::string> texts;  // besides the zero label
  };
  const Case cases[] = {
      {"Grp.UniFlg=4\r\n", {1}, {"単", "位", "（", "）", "mm"}},
      {"Grp.UniFlg=1\r\n", {1}, {"単", "位", "（", "）", "m"}},
      {"Grp.UniFlg=4\r\n", {1, 2}, {"単", "位", "（", "）", "mm"}},
      {"Grp.UniFlg=4\r\n", {1, 3}, {}},
      {"Grp.UniFlg=0\r\n", {1}, {}},
      {"Grp.UniFlg=4\r\nGrp.IsUnitTitle=False\r\nGrp.UniParenthese=False\r\n", {1}, {"mm"}},
      {"Grp.UniFlg=4\r\nGrp.ParentheseType=PTHORIZON\r\n", {1}, {"単", "位", "（", "）", "mm"}},
  };
  for (const Case& c : cases) {
    // No limit or scale-limit labels.
    Load(kData, ChartSettings(std::string("Grp.MaxMjWid=8\r\nGrp.MaxLineFlg=0\r\n") + c.keys, "",
                              "Kikaku0=False\r\nKikaku1=False\r\nKikaku2=False\r\n"));
    Step = kStep;
    const TChartDrawing d = DrawChart(kRect, c.items, kAllPoints, 15);
    std::vector<std::string> texts = d.Texts();
    texts.erase(texts.begin());  // the zero label
    EXPECT_EQ(texts, c.texts) << c.keys << c.items.size();
  }
}

TEST_F(HorzGrp, BracketsOfAVerticalUnitLabelAreTurned) {
  struct Case {
    const char* keys;
    int angle;  // tenths of a degree
  };
  for (const Case& c : {Case{"", 2700}, Case{"Grp.ParentheseType=PTHORIZON\r\n", 0}}) {
    const TChartDrawing d = DrawItem1(std::string("Grp.UniFlg=4\r\nGrp.MaxMjWid=8\r\n") + c.keys);
    int brackets = 0;
    for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
      if (r.run.text == "（" || r.run.text == "）") {
        EXPECT_EQ(r.run.font.escapement, c.angle) << c.keys;
        ++brackets;
      }
    EXPECT_EQ(brackets, 2) << c.keys;
  }
}

TEST_F(HorzGrp, TurnedParenthesesBracketTheUpperScaleTitle) {
  const TChartDrawing d = DrawItem1(
      "Grp.SKmkUnit=True\r\nGrp.MaxMjWid=12\r\nGrp.TitleParenthese=True\r\n"
      "Grp.ScaleTitle=$上側#13#10値#13#10下#13#10側\r\n");
  std::vector<gfx::Record> brackets;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
    if (r.run.text == ")" || r.run.text == "(") brackets.push_back(r);
  ASSERT_EQ(brackets.size(), 2u);
  EXPECT_EQ(brackets[0].run.text, ")");
  EXPECT_EQ(brackets[1].run.text, "(");
  for (const gfx::Record& r : brackets) EXPECT_EQ(r.run.font.escapement, 900);
  // The closing one stands above the opening one, by the length of the
  // longer upper line.
  EXPECT_LT(brackets[0].run.origin.y, brackets[1].run.origin.y);
}

TEST_F(HorzGrp, WithoutAScaleNothingIsPlacedAndNothingLeavesTheSheet) {
  struct Case {
    const char* name;
    const char* common;
    const char* keys;
    std::optional<double> step;
    double height;
    std::vector<int32_t> items;
    bool placed;  // the chart's bands and data points are drawn
  };
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"GW missing", "", "", kStep, 20, {1}, true},
      {"GW 0", "GW=0\r\n", "", kStep, 20, {1}, true},
      {"MemCnt 0", "", "Grp.MemCnt=0\r\n", kStep, 20, {1}, true},
      {"step 0", "", "", 0.0, 20, {1}, false},
      {"step -1", "", "", -1.0, 20, {1}, false},
      {"step NaN", "", "", nan, 20, {1}, false},
      {"no items after a chart with items", "", "", kStep, 20, {}, false},
      {"1.5 lines high", "", "", kStep, 1.5, {1}, false},
  };
  for (const Case& c : cases) {
    // Kind colours without a graph colour: bands in colour and a framed plot area.
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\nKKJOpt=True\r\nMCKik=$C0C0C0\r\nMCKij=$C0C0C0\r\n"
                                 "MCSnk=$C0C0C0\r\n") + c.common;
    Load(kData, ChartSettings(std::string("Grp.MeshFlg=1\r\nGrp.MonoFlg=15\r\nGrp.UniFlg=4\r\nGrp.MaxMjWid=8\r\n") +
                              c.keys));
    // A chart of item 1 is drawn first by the same chart object, below.
    const TDblBox before{0, 35, 160, 20}, rect{0, 10, 160, c.height};
    SetList(Items, {1});
    SetList(Points, kAllPoints);
    TIntegerList items;
    for (int32_t item : c.items) items.Add(item);
    Step = kStep;
    const TChartDrawing d = Draw([&](TFrmOrigin& page) {
      Chart.Init(page, Graph(), before, Items, Points, 15);
      Chart.Execute();
      Step = c.step;
      Chart.Init(page, Graph(), rect, items, Points, 15);
      Chart.Execute();
    });
    for (const gfx::Record& r : d.Records) {
      for (const gfx::Point& p : r.points) EXPECT_TRUE(std::abs(p.x) < 10000 && std::abs(p.y) < 10000) << c.name;
      EXPECT_TRUE(std::isfinite(r.run.origin.x) && std::isfinite(r.run.origin.y)) << c.name;
    }
    // Markers and the three kind bands of each chart that places them.
    const size_t charts = c.placed ? 2 : 1;
    EXPECT_EQ(Markers(d).size(), charts * kDifferences.size()) << c.name;
    size_t bands = 0;
    for (const TFill& f : Fills(d)) bands += f.color == 0xC0C0C0;
    EXPECT_EQ(bands, charts * 3) << c.name;
    // The frame of the plot area and the zero line are drawn all the same.
    const double bottom = 10 + c.height, centre = 10 + c.height / 2;
    EXPECT_EQ(CountLines(d, kPlotLeft, 10, kPlotLeft, bottom), 1) << c.name;
    EXPECT_EQ(CountLines(d, kRight, 10, kRight, bottom), 1) << c.name;
    EXPECT_EQ(CountLines(d, kPlotLeft, 10, kRight, 10), 1) << c.name;
    EXPECT_EQ(CountLines(d, kPlotLeft, bottom, kRight, bottom), 1) << c.name;
    EXPECT_EQ(CountLines(d, kPlotLeft, centre, kRight, centre), 1) << c.name;
    if (c.items.empty()) {
      EXPECT_EQ(Chart.FullScale(), 0) << c.name;
    }
  }
}

TEST_F(HorzGrp, AnErrorLeavesTheSurfaceAsTheChartFoundIt) {
  struct Case {
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"Grp.SKmkUnit=True\r\nGrp.MeshFlg=3\r\nGrp.UniFlg=4\r\n", "グラフタイトルの設定がありません"},
      // Per-point tolerances are read off the scale labels.
      {"Grp.KKJChange=True\r\nGrp.MeshFlg=1\r\n", "許容範囲を測点毎に描画する場合は、目盛りを出力する"},
  };
  for (const Case& c : cases) {
    Load(kData, ChartSettings(c.keys));
    Step = kStep;
    SetList(Items, {1});
    SetList(Points, kAllPoints);
    Draw([&](TFrmOrigin& page) {
      TExtCanvas& canvas = *page.Plugin->DrawCanvas;
      canvas.SetPen(0x123456, 3, kDashDot, 6);
      canvas.SetBrush(0x654321, 0);
      canvas.SetFontSize(17);
      try {
        Chart.Init(page, Graph(), kRect, Items, Points, 15);
        Chart.Execute();
        ADD_FAILURE() << c.keys;
      } catch (const rtl::ESettingsError& e) {
        EXPECT_EQ(e.Message, c.message);
      }
      EXPECT_EQ(canvas.PenColor, 0x123456) << c.keys;
      EXPECT_EQ(canvas.PenWidth, 3) << c.keys;
      EXPECT_EQ(canvas.DashMask, kDashDot) << c.keys;
      EXPECT_EQ(canvas.PenMode, 6) << c.keys;
      EXPECT_EQ(canvas.BrushColor, 0x654321) << c.keys;
      EXPECT_EQ(canvas.BrushStyle, 0) << c.keys;
    });
  }
}

// The texts of a chart's labels left of the plot (trimmed), with the line
// each is centred on, as on a chart centred on kCentre: the chart drawn is
// centred on centre.
std::multimap<std::string, double> LabelLines(const TChartDrawing& d, double centre = kCentre) {
  // A vertically centred text's baseline stands this share of its em below its middle.
  constexpr double kBaselineBelowMiddle = 17.0 / 41;
  std::multimap<std::string, double> labels;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text))
    if (r.run.origin.x < d.X(kPlotLeft)) {
      const double middle = r.run.origin.y - kBaselineBelowMiddle * r.run.font.em;
      labels.emplace(rtl::Trim(r.run.text), kCentre + (middle - d.Y(centre)) / d.PixelsPerLine);
    }
  return labels;
}

// Labels and lines of the limits, the largest deviation, the scale limits,
// the average and the scale. Item 1: limits ±50, ±40, ±35; differences 10,
// -20, 30, 0, 5 (largest 30, average 5); divisions of 10 over 1.5 lines.
TEST_F(HorzGrp, ValueLabelsStandAtTheirLinesAndKeepClearOfEachOther) {
  const std::map<std::string, double> scale = {{"＋10", 18.5}, {"＋20", 17},   {"＋30", 15.5}, {"＋40", 14},
                                               {"＋50", 12.5}, {"＋60", 11},   {"－10", 21.5}, {"－20", 23},
                                               {"－30", 24.5}, {"－40", 26},   {"－50", 27.5}, {"－60", 29}};
  const char* noKinds = "Kikaku0=False\r\nKikaku1=False\r\nKikaku2=False\r\n";
  struct Case {
    const char* name;
    const char* keys;
    const char* kinds;
    double step;
    std::multimap<std::string, double> labels;  // besides the zero label
    std::vector<double> lines;                   // across the plot, besides the zero line
  };
  const Case cases[] = {
      // The scale labels at ±40 and ±50 would stand on the limit labels.
      // Every label is one font height (10 / 12 line) high and the limits'
      // stand by kind, the standard value's first: ±35's move a twelfth of
      // a line off ±40's, beside their lines, and ±30's as far off ±35's.
      {"limits",
       "Grp.SclMojiFlg=True\r\n",
       kAllKinds,
       kStep,
       {{"＋50", 12.5}, {"＋40", 14}, {"＋35", 14.75 + 1.0 / 12}, {"－50", 27.5}, {"－40", 26},
        {"－35", 25.25 - 1.0 / 12}, {"＋10", 18.5}, {"＋20", 17}, {"＋30", 15.5 + 2.0 / 12}, {"＋60", 11},
        {"－10", 21.5}, {"－20", 23}, {"－30", 24.5 - 2.0 / 12}, {"－60", 29}},
       {12.5, 14, 14.75, 27.5, 26, 25.25}},
      {"maximum lines", "Grp.MaxLineFlg=7\r\n", noKinds, kStep, {{"＋30", 15.5}, {"－30", 24.5}}, {15.5, 24.5}},
      {"maximum labels only", "Grp.MaxLineFlg=3\r\n", noKinds, kStep, {{"＋30", 15.5}, {"－30", 24.5}}, {}},
      {"maximum and scale labels",
       "Grp.MaxLineFlg=3\r\nGrp.SclMojiFlg=True\r\n",
       noKinds,
       kStep,
       {{"＋30", 15.5}, {"－30", 24.5}, {"＋10", 18.5}, {"＋20", 17}, {"＋40", 14}, {"＋50", 12.5}, {"＋60", 11},
        {"－10", 21.5}, {"－20", 23}, {"－40", 26}, {"－50", 27.5}, {"－60", 29}},
       {}},
      // Per point the scale labels are drawn once, clear of the labels of
      // the maximum and scale-limit lines as without it.
      {"per-point maximum lines and scale labels",
       "Grp.MaxLineFlg=7\r\nGrp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n",
       noKinds,
       kStep,
       {{"＋30", 15.5}, {"－30", 24.5}, {"＋10", 18.5}, {"＋20", 17}, {"＋40", 14}, {"＋50", 12.5}, {"＋60", 11},
        {"－10", 21.5}, {"－20", 23}, {"－40", 26}, {"－50", 27.5}, {"－60", 29}},
       {15.5, 24.5}},
      // Divisions of 11: the maximum 30 stands 0.41 line from the scale label 33.
      {"per-point maximum labels near a scale label",
       "Grp.MaxLineFlg=7\r\nGrp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n",
       noKinds,
       11,
       {{"＋30", 20 - 30 / 66.0 * 9}, {"－30", 20 + 30 / 66.0 * 9}, {"＋11", 18.5}, {"＋22", 17}, {"＋44", 14},
        {"＋55", 12.5}, {"＋66", 11}, {"－11", 21.5}, {"－22", 23}, {"－44", 26}, {"－55", 27.5}, {"－66", 29}},
       {20 - 30 / 66.0 * 9, 20 + 30 / 66.0 * 9}},
      {"per-point scale limits and scale labels",
       "Grp.MaxLineFlg=2\r\nGrp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n",
       noKinds,
       kStep,
       {{"＋60", 11}, {"－60", 29}, {"＋10", 18.5}, {"＋20", 17}, {"＋30", 15.5}, {"＋40", 14}, {"＋50", 12.5},
        {"－10", 21.5}, {"－20", 23}, {"－30", 24.5}, {"－40", 26}, {"－50", 27.5}},
       {11, 29}},
      // Per point the scale labels are drawn without any other line too,
      // the limits' labels standing inside the plot.
      {"per-point scale labels alone",
       "Grp.MaxLineFlg=0\r\nGrp.ScaleMaxVisible=False\r\nGrp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n", noKinds,
       kStep, {scale.begin(), scale.end()}, {}},
      {"per-point limits and scale labels", "Grp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n", kAllKinds, kStep,
       {scale.begin(), scale.end()}, {}},
      // Without a graph colour the scale-limit lines are drawn with their labels.
      {"scale limits", "Grp.MaxLineFlg=2\r\n", noKinds, kStep, {{"＋60", 11}, {"－60", 29}}, {11, 29}},
      {"scale limits off", "Grp.MaxLineFlg=2\r\nGrp.ScaleMaxVisible=False\r\n", noKinds, kStep, {}, {}},
      // The average 5 stands 0.75 line above the centre; at the step 25, 0.3
      // line above it, its label as near 0.7 above as keeps its line within
      // its middle half: a quarter of its height (10 / 12 line) above it.
      // Either label stands there, ranked before the zero label, which moves
      // down clear of it.
      {"average", "Grp.AveLineFlg=3\r\nGrp.MaxLineFlg=0\r\n", noKinds, kStep, {{"＋5.0", 19.25}}, {19.25}},
      {"average near the centre", "Grp.AveLineFlg=3\r\nGrp.MaxLineFlg=0\r\n", noKinds, 25, {{"＋5.0", 19.7 - 10.0 / 48}},
       {19.7}},
      {"average line only", "Grp.AveLineFlg=2\r\nGrp.MaxLineFlg=0\r\n", noKinds, kStep, {}, {19.25}},
  };
  for (const Case& c : cases) {
    Load(kData, ChartSettings(c.keys, "", c.kinds));
    Step = c.step;
    const TChartDrawing d = DrawChart(kRect, {1}, kAllPoints, 15);
    std::multimap<std::string, double> labels = LabelLines(d);
    ASSERT_EQ(labels.count("0"), 1u) << c.name;
    labels.erase("0");
    ASSERT_EQ(labels.size(), c.labels.size()) << c.name;
    for (const auto& [text, line] : c.labels) {
      const auto found = labels.find(text);
      ASSERT_NE(found, labels.end()) << c.name << " " << text;
      EXPECT_NEAR(found->second, line, 0.05) << c.name << " " << text;
    }
    for (const double y : c.lines) EXPECT_GE(CountLines(d, kPlotLeft, y, kRight, y), 1) << c.name << " line " << y;
  }
}

TEST_F(HorzGrp, FreeLinesAreLabelledLeftOfThePlotAndSilenceTheScaleOnTheirSide) {
  const char* nini =
      "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
      "DnFlg0=True\r\nUpFlg0=True\r\nDnData0=80\r\nUpData0=80\r\n"
      "DnFlg1=False\r\nUpFlg1=True\r\nUpData1=60\r\nDnFlg2=False\r\nUpFlg2=False\r\n";
  struct Case {
    const char* keys;
    double end80, end60;  // where the labels of free lines 1 and 2 end
    bool scaleBelow;
  };
  const Case cases[] = {
      {"Grp.MaxMjWid=12\r\n", kPlotLeft - 0.5, kPlotLeft - 0.5, false},
      // Staggered: free line 1 one label width (12 / 2) further left.
      {"Grp.MaxMjWid=12\r\nGrp.OptMoveFlg=True\r\n", kPlotLeft - 6.5, kPlotLeft - 0.5, false},
  };
  for (const Case& c : cases) {
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + nini;
    const TChartDrawing d = DrawItem1(std::string("Grp.SclMojiFlg=True\r\n") + c.keys,
                                      "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=False\r\n" +
                                          std::string(nini));
    // Lines at ±40 (80 % of ±50) and +30 (60 % of +50).
    for (const double y : {ValueY(40), ValueY(-40), ValueY(30)}) EXPECT_EQ(CountLines(d, kPlotLeft, y, kRight, y), 1);
    std::map<std::string, int> ends;
    int scaleLabels = 0;
    for (const gfx::Record& r : d.Of(gfx::RecordKind::Text)) {
      double end = r.run.origin.x;
      for (const double a : r.run.advances) end += a;
      const std::string text = rtl::Trim(r.run.text);
      if (text == "80％" || text == "60％") ends[text] = static_cast<int>(std::lround(end));
      scaleLabels += text == "＋10" || text == "－10";
    }
    EXPECT_NEAR(ends["80％"], d.X(c.end80), 3) << c.keys;
    EXPECT_NEAR(ends["60％"], d.X(c.end60), 3) << c.keys;
    // Free lines on both sides switch the scale labels off on both.
    EXPECT_EQ(scaleLabels, 0) << c.keys;
  }
}

// Free line 1 at a percentage of the standard value ±50, the limits' labels
// ±50, ±40 and ±35 at their lines (each one font height, 10 / 12 line,
// high). At 80 % it lies on the control value's line ±40, whose label names
// it too: it has no label of its own. At 90 % (±45) its label stands between
// those of ±50 and ±40, shrunk to fit, still over its line; at 60 % (±30)
// at its line. No label stands on another.
TEST_F(HorzGrp, FreeLineLabelsStandBesideTheirLinesOrNotAtAll) {
  const double h = 10.0 / 12;
  struct Case {
    int percent;
    const char* label;
    double value;  // of the upper line
    int count;
  };
  for (const Case& c : {Case{80, "80％", 40, 0}, Case{90, "90％", 45, 2}, Case{60, "60％", 30, 2}}) {
    const std::string nini =
        "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
        "DnFlg0=True\r\nUpFlg0=True\r\nDnData0=" + std::to_string(c.percent) + "\r\nUpData0=" +
        std::to_string(c.percent) + "\r\nDnFlg1=False\r\nUpFlg1=False\r\nDnFlg2=False\r\nUpFlg2=False\r\n";
    PluginSettings = "[Common Setting]\r\nKF=1\r\n" + nini;
    const TChartDrawing d = DrawItem1("Grp.MaxMjWid=12\r\n", nini);
    const std::multimap<std::string, double> labels = LabelLines(d);
    ASSERT_EQ(labels.count(c.label), static_cast<size_t>(c.count)) << c.percent;
    for (const char* limit : {"＋50", "＋40", "＋35", "－35", "－40", "－50"})
      EXPECT_EQ(labels.count(limit), 1u) << limit;
    for (auto a = labels.begin(); a != labels.end(); ++a) {
      if (a->first != c.label) continue;
      const double own = a->second < kCentre ? ValueY(c.value) : ValueY(-c.value);
      EXPECT_LE(std::fabs(a->second - own), h / 2) << c.percent << " at " << a->second;
      for (auto b = labels.begin(); b != labels.end(); ++b) {
        if (b == a) continue;
        EXPECT_GE(std::fabs(b->second - a->second), 0.6 * h) << b->first << " " << b->second;
      }
    }
  }
}

// Without a label width a free line's label ends half a column left of the
// plot as a value label does, as wide as its text: free lines 1 and 2 at
// 90 % and 60 % of ±50 (±45 and ±30), with signs.
TEST_F(HorzGrp, WithoutALabelWidthFreeLineLabelsEndLeftOfThePlotAtTheirWidth) {
  const char* nini =
      "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
      "DnFlg0=True\r\nUpFlg0=True\r\nDnData0=90\r\nUpData0=90\r\nDnFlg1=True\r\nUpFlg1=True\r\n"
      "DnData1=60\r\nUpData1=60\r\nDnFlg2=False\r\nUpFlg2=False\r\nCalMode=0\r\nHugouOn=True\r\n";
  PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + nini;
  const TChartDrawing d = DrawItem1("", nini);
  std::map<std::string, int> found;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text)) {
    const std::string text = rtl::Trim(r.run.text);
    if (text.find("％") == std::string::npos) continue;
    ++found[text];
    double width = 0;
    for (const double a : r.run.advances) width += a;
    EXPECT_NEAR(r.run.origin.x + width, d.X(kPlotLeft - 0.5), 3) << text;
    EXPECT_GE(width, d.X(2) - d.X(0)) << text;
  }
  const std::map<std::string, int> want = {{"＋90％", 1}, {"－90％", 1}, {"＋60％", 1}, {"－60％", 1}};
  EXPECT_EQ(found, want);
}

// The average 5 of item 1 stands 0.75 line above the centre at the step 10:
// its label stands at its line, the zero label below it moving down clear
// of it. At the step 100 the limits' lines lie within 0.75 line of the
// centre: the labels of ±50, placed first, stand beside their lines off the
// centre; ±35's, the next kind's, at three fifths of their size between
// them and the centre line, still spanning their lines; ±40's find no such
// place and yield rather than stand beside another line; nor does the
// average's label, its line 0.075 line above the centre, and it yields.
TEST_F(HorzGrp, TheAveragesLabelStandsClearOfTheLimitsLabelsOrNotAtAll) {
  const double h = 10.0 / 12;
  struct Case {
    double step;
    std::optional<double> average;
    std::vector<const char*> limits;  // the limits' labels that stand
  };
  const Case cases[] = {{kStep, 19.25, {"＋50", "＋40", "＋35", "－35", "－40", "－50"}},
                        {100, std::nullopt, {"＋50", "＋35", "－35", "－50"}}};
  for (const Case& c : cases) {
    Load(kData, ChartSettings("Grp.AveLineFlg=3\r\nGrp.MaxMjWid=12\r\n"));
    Step = c.step;
    const std::multimap<std::string, double> labels = LabelLines(DrawChart(kRect, {1}, kAllPoints, 15));
    for (const char* limit : {"＋50", "＋40", "＋35", "－35", "－40", "－50"}) {
      const bool stands = std::find(c.limits.begin(), c.limits.end(), std::string_view(limit)) != c.limits.end();
      EXPECT_EQ(labels.count(limit), stands ? 1u : 0u) << c.step << " " << limit;
    }
    const auto average = labels.find("＋5.0");
    ASSERT_EQ(average != labels.end(), c.average.has_value()) << c.step;
    if (!c.average) continue;
    EXPECT_NEAR(average->second, *c.average, 0.05);
    for (const auto& [text, at] : labels) {
      if (text == "＋5.0") continue;
      EXPECT_GE(std::fabs(at - average->second), h - 0.05) << text;
    }
  }
}

TEST_F(HorzGrp, TheManualValueLineStandsOnlyInsideTheScale) {
  struct Case {
    double value;
    bool drawn;
  };
  for (const Case& c : {Case{20, true}, Case{-60, true}, Case{60.5, false}, Case{-70, false}}) {
    const TChartDrawing d = DrawItem1("Grp.InputValueFlg=True\r\nGrp.MaxMjWid=12\r\nGrp.InputValueText=$手入力\r\n"
                                      "Grp.InputValue=" + std::to_string(c.value) + "\r\n");
    EXPECT_EQ(CountLines(d, kPlotLeft, ValueY(c.value), kRight, ValueY(c.value)), c.drawn ? 1 : 0) << c.value;
    const std::vector<std::string> texts = d.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "手入力"), c.drawn ? 1 : 0) << c.value;
  }
}

// On a chart too low to label every division, every so many divisions are
// labelled, the fewest that keep the labels 0.7 line apart; a scale label
// that would stand on the average's label yields to it. The scale labels
// alone, as the tolerance lines drawn per point leave them.
TEST_F(HorzGrp, ScaleLabelsKeepApartOnALowChartAndYieldToTheAverage) {
  const std::string scaleAlone =
      "Grp.MaxLineFlg=0\r\nGrp.ScaleMaxVisible=False\r\nGrp.SclMojiFlg=True\r\nGrp.KKJChange=True\r\n";
  struct Case {
    const char* name;
    std::string keys;
    TDblBox rect;
    double step;
    std::map<std::string, double> labels;  // besides the zero label, by their distance below the centre
  };
  const Case cases[] = {
      // Unit length 2 lines: divisions a third of a line apart.
      {"every third division", scaleAlone, {0, 10, 160, 6}, kStep,
       {{"＋30", -1}, {"＋60", -2}, {"－30", 1}, {"－60", 2}}},
      // Unit length 3 lines: divisions half a line apart.
      {"every second division", scaleAlone, {0, 10, 160, 8}, kStep,
       {{"＋20", -1}, {"＋40", -2}, {"＋60", -3}, {"－20", 1}, {"－40", 2}, {"－60", 3}}},
      // Divisions of 6 over 1.5 lines: the average 5 stands 0.25 line below +6.
      {"the average's place", scaleAlone + "Grp.AveLineFlg=3\r\n", kRect, 6,
       {{"＋5.0", -5 / 36.0 * 9}, {"＋12", -3}, {"＋18", -4.5}, {"＋24", -6}, {"＋30", -7.5}, {"＋36", -9},
        {"－6", 1.5}, {"－12", 3}, {"－18", 4.5}, {"－24", 6}, {"－30", 7.5}, {"－36", 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(kData, ChartSettings(c.keys, "", "Kikaku0=False\r\nKikaku1=False\r\nKikaku2=False\r\n"));
    Step = c.step;
    const TChartDrawing d = DrawChart(c.rect, {1}, kAllPoints, 15);
    std::multimap<std::string, double> labels = LabelLines(d, c.rect.Y + c.rect.Height / 2);
    ASSERT_EQ(labels.count("0"), 1u);
    labels.erase("0");
    ASSERT_EQ(labels.size(), c.labels.size());
    for (const auto& [text, below] : c.labels) {
      const auto found = labels.find(text);
      ASSERT_NE(found, labels.end()) << text;
      EXPECT_NEAR(found->second - kCentre, below, 0.05) << text;
    }
  }
}

// The manual value's caption keeps clear of the labels drawn before it
// (each one font height, 10 / 12 line, high), moved off its line to the
// nearest free place: item 1's average label +5.0 stands on the zero
// label (its label at its line 0.75 line above the centre, the zero label
// moved down a twelfth of a line clear of it), the limit labels +50, +40
// and +35 at 12.5, 14 and 14.75 + 1 / 12.
TEST_F(HorzGrp, TheManualValuesCaptionMovesTheLeastToKeepClearOfTheOtherLabels) {
  const double h = 10.0 / 12;
  const char* noKinds = "Kikaku0=False\r\nKikaku1=False\r\nKikaku2=False\r\n";
  struct Case {
    const char* name;
    const char* keys;
    const char* kinds;
    double value, caption;  // the line's value, where the caption stands
  };
  const Case cases[] = {
      {"free", "Grp.AveLineFlg=3\r\n", noKinds, 30, ValueY(30)},
      {"on the average, the zero label below it", "Grp.AveLineFlg=3\r\n", noKinds, 5, 19.25 - h},
      {"on +40, between +50 and +35", "", kAllKinds, 40, 14.75 + 1.0 / 12 + h},
      // Just above the centre, the zero label below its line and the
      // average's above: the nearest free place below the zero label would
      // cross the centre, so the caption stands above the average's label.
      {"just above the centre: kept on its side", "Grp.AveLineFlg=3\r\n", noKinds, 1, 19.25 - h},
      {"just below the centre", "Grp.AveLineFlg=3\r\n", noKinds, -1, kCentre + 1.0 / 12 + h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(kData, ChartSettings(std::string(c.keys) + "Grp.InputValueFlg=True\r\nGrp.InputValueText=$手入力\r\n" +
                                  "Grp.InputValue=" + std::to_string(c.value) + "\r\n",
                              "", c.kinds));
    Step = kStep;
    const TChartDrawing d = DrawChart(kRect, {1}, kAllPoints, 15);
    // The line stands at its value (on the average's or the limit's line).
    EXPECT_GE(CountLines(d, kPlotLeft, ValueY(c.value), kRight, ValueY(c.value)), 1);
    std::multimap<std::string, double> labels = LabelLines(d);
    ASSERT_EQ(labels.count("手入力"), 1u);
    const double caption = labels.find("手入力")->second;
    EXPECT_NEAR(caption, c.caption, 0.05);
    labels.erase("手入力");
    for (const auto& [text, line] : labels) EXPECT_GE(std::fabs(line - caption), h - 0.05) << text;
  }
}

// The title column filled with the colour of the chart's one item keeps
// every label on it legible: on red, the standard value's red labels ±50
// keep their red on a white backing, and the black zero label stays black
// on the fill; on black, the red labels stand on the fill alone (5.3:1) and
// the zero label is written white; in black and white nothing is filled.
TEST_F(HorzGrp, TheLabelsOnTheTitleColumnsFillCanBeRead) {
  const std::string redStandard =
      "[Font Attribute]\r\n規格値ライン=$'規格値','7','20','10','33','','$000000FF','11'\r\n";
  using Ink = std::pair<gfx::Color, gfx::Color>;  // text and backing
  constexpr gfx::Color kRed = 0x0000FF;
  struct Case {
    const char* name;
    const char* common;
    std::map<std::string, Ink> inks;  // of labels by their text
  };
  const Case cases[] = {
      {"red",
       "KC 1=$000000FF\r\n",
       {{"＋50", {kRed, gfx::kWhite}}, {"－50", {kRed, gfx::kWhite}}, {"0", {gfx::kBlack, gfx::kNoColor}}}},
      {"black", "KC 1=$00000000\r\n", {{"＋50", {kRed, gfx::kNoColor}}, {"0", {gfx::kWhite, gfx::kNoColor}}}},
      {"black and white",
       "KC 1=$000000FF\r\nMT=True\r\n",
       {{"＋50", {gfx::kBlack, gfx::kNoColor}}, {"0", {gfx::kBlack, gfx::kNoColor}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PluginSettings = std::string("[Common Setting]\r\nKF=1\r\n") + c.common;
    const TChartDrawing d = DrawItem1("", redStandard);
    for (const auto& [text, ink] : c.inks) {
      int found = 0;
      for (const gfx::Record& r : d.Of(gfx::RecordKind::Text)) {
        if (rtl::Trim(r.run.text) != text || r.run.origin.x >= d.X(kPlotLeft)) continue;
        ++found;
        EXPECT_EQ(Ink(r.run.color, r.state.background), ink) << text;
      }
      EXPECT_EQ(found, 1) << text;
    }
  }
}

// Item 1 with tolerances ±50, ±40, ±35 up to the design value 5 and ±20,
// ±16, ±14 from it; the design value reaches 5 at point 6.
const std::string kChangingData = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工",
  "items": [
    {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"to": 5.0, "tolerances": [[-50, 50], [-40, 40], [-35, 35]]},
                    {"from": 5.0, "tolerances": [[-20, 20], [-16, 16], [-14, 14]]}]}
  ],
  "points": [
    {"name": "No.1", "values": {"a": {"design": 3.0, "measured": [3.010]}}},
    {"name": "No.2", "values": {"a": {"design": 3.0, "measured": [2.980]}}},
    {"name": "No.3", "values": {"a": {"design": 3.0, "measured": [3.030]}}},
    {"name": "No.4", "values": {"a": {"design": 3.0, "measured": [3.000]}}},
    {"name": "No.5", "values": {"a": {"design": 3.0, "measured": [3.005]}}},
    {"name": "No.6", "values": {"a": {"design": 6.0, "measured": [6.005]}}}
  ]
})");

TEST_F(HorzGrp, PerPointLimitsAreLabelledWhereTheyChangeAndStayInsideTheChart) {
  Load(kChangingData, ChartSettings("Grp.KKJChange=True\r\nGrp.SclMojiFlg=True\r\n"));
  Step = kStep;
  // Six columns of 5 from column 10 to the right edge 40.
  const TChartDrawing d = DrawChart({0, 10, 40, 20}, {1}, kAllPoints, 6);
  // Short limit lines in every column, at each side of each kind.
  for (int32_t point : kAllPoints) {
    const double x = kPlotLeft + (point - 1) * 5;
    const double limit = point < 6 ? 50 : 20;
    EXPECT_EQ(CountLines(d, x, ValueY(limit), x + 5, ValueY(limit)), 1) << point;
    EXPECT_EQ(CountLines(d, x, ValueY(-limit), x + 5, ValueY(-limit)), 1) << point;
  }
  std::map<std::string, std::vector<int>> starts;  // label texts in the plot by the column of their start
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text)) {
    if (r.run.origin.x < d.X(kPlotLeft)) continue;
    double end = r.run.origin.x;
    for (const double a : r.run.advances) end += a;
    EXPECT_LE(end, d.X(40) + 1) << r.run.text;
    starts[rtl::Trim(r.run.text)].push_back(static_cast<int>((r.run.origin.x - d.X(kPlotLeft)) / (d.X(5) - d.X(0))));
  }
  // The limits are labelled side by side along their lines, each within a
  // column (a label across a column border would stand on the form's line
  // there): the in-house ones in the first, the others in the next two;
  // the sixth column only the in-house ones, which come first: the others
  // would pass the edge.
  const std::map<std::string, std::vector<int>> want = {
      {"＋35", {0}}, {"－35", {0}}, {"＋40", {1}}, {"－40", {1}}, {"＋50", {2}}, {"－50", {2}},
      {"＋14", {5}}, {"－14", {5}}};
  EXPECT_EQ(starts, want);
}

// Item 1 with tolerances ±50, ±40, ±35 up to the design value 3.5, ±45,
// ±38, ±30 up to 5 and ±20, ±16, ±14 from it, changing at points 2 and 3;
// point 1 lies at +38, just under the label of its +40 line.
const std::string kSteppedData = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工",
  "items": [
    {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"to": 3.5, "tolerances": [[-50, 50], [-40, 40], [-35, 35]]},
                    {"from": 3.5, "to": 5.0, "tolerances": [[-45, 45], [-38, 38], [-30, 30]]},
                    {"from": 5.0, "tolerances": [[-20, 20], [-16, 16], [-14, 14]]}]}
  ],
  "points": [
    {"name": "No.1", "values": {"a": {"design": 3.0, "measured": [3.038]}}},
    {"name": "No.2", "values": {"a": {"design": 4.0, "measured": [3.980]}}},
    {"name": "No.3", "values": {"a": {"design": 6.0, "measured": [6.010]}}},
    {"name": "No.4", "values": {"a": {"design": 6.0, "measured": [6.000]}}},
    {"name": "No.5", "values": {"a": {"design": 6.0, "measured": [5.995]}}},
    {"name": "No.6", "values": {"a": {"design": 6.0, "measured": [6.005]}}}
  ]
})");

// The device box of the figures and signs of a text: its advances along its
// baseline, from four fifths of an em above it down to it, each edge pulled
// in by a pixel.
gfx::Rect TextBox(const gfx::Record& r) {
  double end = r.run.origin.x;
  for (const double a : r.run.advances) end += a;
  return {static_cast<int>(r.run.origin.x) + 1, static_cast<int>(r.run.origin.y - r.run.font.em * 0.8) + 1,
          static_cast<int>(end) - 1, static_cast<int>(r.run.origin.y) - 1};
}
bool Meet(const gfx::Rect& a, const gfx::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Whether a device line passes through a box (a line is a box of its points).
bool Crosses(const gfx::Rect& box, gfx::Point a, gfx::Point b) {
  for (int k = 0; k <= 64; ++k) {
    const int x = a.x + (b.x - a.x) * k / 64, y = a.y + (b.y - a.y) * k / 64;
    if (box.left < x && x < box.right && box.top < y && y < box.bottom) return true;
  }
  return false;
}

// The labels of the point columns stand beside their lines where the data
// leaves them room: none overlaps another, though the limits change at
// three columns in a row, no data mark or line drawn later covers one, the
// point borders drawn later break around them, and no line of another limit
// runs up to one from its side (it would read as that line's label). Where
// the neighbouring lines leave no room on either side, the label yields:
// ±16 lies 0.6 line from ±20 and 0.3 from ±14, under a label's height; the
// dotted division lines every 1.5 lines over the bands take rows too.
constexpr int kDotPixels = 8;

TEST_F(HorzGrp, PerPointLabelsStandClearOfTheDataAndOfTheLinesDrawnAfterThem) {
  Load(kSteppedData, ChartSettings("Grp.KKJChange=True\r\nGrp.SclMojiFlg=True\r\nGrp.MeshFlg=1\r\n"));
  Step = kStep;
  // Six columns of 10 from column 10.
  const TChartDrawing d = DrawChart({0, 10, 70, 20}, {1}, kAllPoints, 6);
  std::vector<std::pair<size_t, gfx::Rect>> labels;  // in the plot, by their record
  for (size_t i = 0; i < d.Records.size(); ++i) {
    const gfx::Record& r = d.Records[i];
    if (r.kind == gfx::RecordKind::Text && r.run.origin.x >= d.X(kPlotLeft)) labels.emplace_back(i, TextBox(r));
  }
  ASSERT_EQ(labels.size(), 10u);
  for (size_t a = 0; a < labels.size(); ++a) {
    const auto& [index, box] = labels[a];
    const std::string text = d.Records[index].run.text;
    for (size_t b = a + 1; b < labels.size(); ++b)
      EXPECT_FALSE(Meet(box, labels[b].second)) << text << " " << d.Records[labels[b].first].run.text;
    for (size_t i = index + 1; i < d.Records.size(); ++i) {
      const gfx::Record& r = d.Records[i];
      if (r.kind == gfx::RecordKind::Ellipse) {
        EXPECT_FALSE(Meet(box, r.box)) << text << " under a mark";
      } else if (r.kind == gfx::RecordKind::Polyline) {
        for (size_t k = 1; k < r.points.size(); ++k)
          EXPECT_FALSE(Crosses(box, r.points[k - 1], r.points[k])) << text << " under a line";
      }
    }
    for (const TSegment& s : Segments(d)) {
      // The dots of the division lines are the paper's ruling.
      if (s.color == gfx::kBlack && std::abs(s.b.x - s.a.x) < kDotPixels) continue;
      const bool across = s.a.y == s.b.y && box.top < s.a.y && s.a.y < box.bottom;
      const auto at = [](int x, int edge) { return std::abs(x - edge) <= 2; };
      EXPECT_FALSE(across && (at(std::max(s.a.x, s.b.x), box.left) || at(std::min(s.a.x, s.b.x), box.right)))
          << text << " in a line's gap at " << s.a.y;
    }
  }
}

// How the host's answers are bent while a chart is drawn.
enum class TAnswers { Host, Empty, Zero, Negative, Huge };

void Bend(TYekDll& r, TAnswers answers) {
  auto numeric = [](const char* text) {
    return text[0] != 0 && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+');
  };
  auto put = [](char* text, const char* value) { std::snprintf(text, kYekTextSize, "%s", value); };
  switch (answers) {
    case TAnswers::Host: return;
    case TAnswers::Empty:
      r.Text0[0] = r.Text1[0] = 0;
      r.ResultInt = 0;
      r.ResultValue = r.ResultValue2 = 0;
      return;
    case TAnswers::Zero:
    case TAnswers::Negative:
    case TAnswers::Huge: {
      const char* text = answers == TAnswers::Zero ? "0" : answers == TAnswers::Negative ? "-12345.6" : "1e308";
      const double value = answers == TAnswers::Zero ? 0 : answers == TAnswers::Negative ? -12345.6 : 1e308;
      if (numeric(r.Text0)) put(r.Text0, text);
      if (numeric(r.Text1)) put(r.Text1, text);
      r.ResultValue = value;
      r.ResultValue2 = answers == TAnswers::Huge ? -value : value;
      return;
    }
  }
}

// Per point the dotted division lines over the bands are lines too: no
// label of a point column stands on one. Divisions of 10 every 1.5 lines
// from the centre 20.
TEST_F(HorzGrp, PerPointLabelsStandOnNoDivisionLine) {
  Load(kSteppedData, ChartSettings("Grp.KKJChange=True\r\nGrp.SclMojiFlg=True\r\nGrp.MeshFlg=1\r\n"));
  Step = kStep;
  const TChartDrawing d = DrawChart({0, 10, 70, 20}, {1}, kAllPoints, 6);
  int labels = 0;
  for (const gfx::Record& r : d.Of(gfx::RecordKind::Text)) {
    if (r.run.origin.x < d.X(kPlotLeft)) continue;
    ++labels;
    const gfx::Rect box = TextBox(r);
    for (int k = -6; k <= 6; ++k) {
      const int y = d.Y(kCentre + 1.5 * k);
      EXPECT_FALSE(k != 0 && box.top < y && y < box.bottom) << rtl::Trim(r.run.text) << " on the division " << k;
    }
  }
  EXPECT_GT(labels, 0);
}

// The mean outranks a free line: free line 1 at 10 % of the standard value
// ±50 lies on the average 5 (0.75 line above the centre). The average's
// label stands at its line, naming it, and the free line there has none;
// the one at -5 has its label at its line.
TEST_F(HorzGrp, TheMeansLabelOutranksAFreeLinesOnItsLine) {
  const std::string nini =
      "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
      "DnFlg0=True\r\nUpFlg0=True\r\nDnData0=10\r\nUpData0=10\r\nDnFlg1=False\r\nUpFlg1=False\r\n"
      "DnFlg2=False\r\nUpFlg2=False\r\n";
  PluginSettings = "[Common Setting]\r\nKF=1\r\n" + nini;
  const TChartDrawing d = DrawItem1("Grp.AveLineFlg=3\r\nGrp.MaxMjWid=12\r\n", nini);
  const std::multimap<std::string, double> labels = LabelLines(d);
  ASSERT_EQ(labels.count("＋5.0"), 1u);
  EXPECT_NEAR(labels.find("＋5.0")->second, ValueY(5), 0.05);
  ASSERT_EQ(labels.count("10％"), 1u);
  EXPECT_NEAR(labels.find("10％")->second, ValueY(-5), 0.05);
}

TEST_F(HorzGrp, ARandomRunOfSettingsAndHostAnswersEndsWithFiniteCoordinates) {
  std::mt19937 random(20261214);
  auto pick = [&random](const auto& values) {
    return values[std::uniform_int_distribution<size_t>(0, std::size(values) - 1)(random)];
  };
  auto flag = [&random] { return std::bernoulli_distribution(0.5)(random) ? "True" : "False"; };
  const char* modes[] = {"kvNormal", "kvMost", "kvMaxMin"};
  const int divisions[] = {-3, 0, 1, 6, 50};
  const double widths[] = {-5, 0, 8, 12};
  const char* inputs[] = {"-1e9", "-30", "0", "45", "1e300"};
  const std::vector<int32_t> itemLists[] = {{1}, {1, 2}, {3}, {4}, {}, {1, 2, 3, 4}, {1, 9}};
  const std::optional<double> steps[] = {std::nullopt, 0.0, -5.0, 1e300, 1e-300, kStep};
  const TAnswers answers[] = {TAnswers::Host, TAnswers::Empty, TAnswers::Zero, TAnswers::Negative, TAnswers::Huge};
  const char* nini[] = {"", "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=True\r\nDnFlg0=True\r\nUpFlg0=True\r\n"
                            "DnData0=80\r\nUpData0=-300\r\nUpFlg2=True\r\nUpData2=100000\r\n"};
  TAnswers bent = TAnswers::Host;
  Responder() = [&bent](TYekDll& r) {
    const int32_t result = host::HostData(&r);
    Bend(r, bent);
    return result;
  };
  for (int run = 0; run < 60; ++run) {
    std::string keys;
    for (const char* key : {"MaxLineFlg", "AveLineFlg", "MeshFlg", "MonoFlg", "UniFlg"})
      keys += std::string("Grp.") + key + "=" + std::to_string(std::uniform_int_distribution<int>(0, 15)(random)) +
              "\r\n";
    for (const char* key : {"SclMojiFlg", "KKJChange", "AllKKJFlg", "OptMoveFlg", "OptKKJFlg", "OptMojiFlg",
                            "GrpLine", "InputValueFlg", "LineOnSkt", "ScaleMaxVisible"})
      keys += std::string("Grp.") + key + "=" + flag() + "\r\n";
    keys += "Grp.MemCnt=" + std::to_string(pick(divisions)) + "\r\nGrp.MaxMjWid=" + std::to_string(pick(widths)) +
            "\r\nGrp.InputValue=" + pick(inputs) + "\r\n";
    const std::string kinds = std::string("Kikaku0=") + flag() + "\r\nKikaku1=" + flag() + "\r\nKikaku2=" + flag() +
                              "\r\nKikakuValue=" + pick(modes) + "\r\n";
    const std::string niniLines = pick(nini);
    PluginSettings = "[Common Setting]\r\nKF=1\r\n" + niniLines;
    bent = TAnswers::Host;
    Load(kData, ChartSettings(keys, niniLines, kinds));
    const std::vector<int32_t> items = pick(itemLists);
    Step = pick(steps);
    bent = pick(answers);
    const std::string name = keys + kinds + " run " + std::to_string(run);
    try {
      const TChartDrawing d = DrawChart(kRect, items, kAllPoints, 15);
      for (const gfx::Record& r : d.Records) {
        // A coordinate that is not a number reaches the device at an end of its range.
        for (const gfx::Point& p : r.points)
          for (const int v : {p.x, p.y}) ASSERT_TRUE(v != INT32_MIN && v != INT32_MAX) << name;
        ASSERT_TRUE(std::isfinite(r.run.origin.x) && std::isfinite(r.run.origin.y)) << name;
      }
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "許容範囲を測点毎に描画する場合は、目盛りを出力する") << name;
    }
  }
}

}  // namespace
