#include "prf/src/PrtParts/NewVerticalGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/PrtParts/GetGraphZahyo.h"
#include "prf/src/Tools_YekWin/DataList.h"
#include "tests/prf/src/PrtParts/ChartHost.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/FiniteRecords.h"
#include "tests/support/SheetFixture.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// --- The linear scale ----------------------------------------------------------

TEST(GetGraphZahyo, MapsTheRangeOntoTheLengthFromTheOrigin) {
  const struct {
    int Digits;
    double Minimum, Maximum, X;
    bool Valid, InRange;
    double Mapped;
  } cases[] = {
      {-1, -30, 30, 0, true, true, 105},       // the middle
      {-1, -30, 30, 30, true, true, 120},      // the maximum
      {-1, -30, 30, 30.0001, true, false, 0},  // beyond it, compared exactly
      {-1, -30, 30, -31, true, false, 0},
      {-1, 0.05, 0, 0, true, false, 0},        // minimum above maximum by less than 10^-1
      {-1, 0.2, 0, 0, false, false, 0},        // by 10^-1 or more
      {2, 0.0005, 0, 0, true, false, 0},       // by less than 10^-3
      {2, 0.02, 0, 0, false, false, 0},
  };
  for (const auto& c : cases) {
    TGetGraphZahyo scale;
    scale.Init(c.Digits, c.Minimum, c.Maximum, 30);
    scale.Origin = 90;
    EXPECT_EQ(scale.Valid(), c.Valid) << c.Digits << " " << c.Minimum << " " << c.Maximum;
    if (!c.Valid) {
      EXPECT_THROW(scale.Map(c.X), rtl::Exception);
      continue;
    }
    EXPECT_EQ(scale.InRange(c.X), c.InRange) << c.X;
    if (c.InRange) {
      EXPECT_DOUBLE_EQ(scale.Map(c.X), c.Mapped) << c.X;
    }
  }
}

TEST(GetGraphZahyo, RaisesBeforeAValidInit) {
  const TGetGraphZahyo fresh;
  for (const auto& call : {+[](const TGetGraphZahyo& s) { s.Map(1); }, +[](const TGetGraphZahyo& s) { s.InRange(1); }}) {
    try {
      call(fresh);
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "スケールの初期化が行われていません。");
    }
  }
}

TEST(NewVerticalGraph, DrawingWithoutAFormRaises) {
  TNewVerticalGraph chart;
  TVerticalGraphAttribute attribute;
  const TDataListItem sheet;
  for (const bool initialised : {false, true}) {
    if (initialised) chart.Init(nullptr, attribute, 5, {0, 0, 50, 40});
    try {
      chart.Draw(sheet);
      FAIL() << initialised;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "グラフ描画オブジェクトがありません。");
    }
  }
}

// --- A vertical chart on a sheet ---------------------------------------------

// Host answers a test puts in place of the data set's: the scale step and
// the value-bounds result; and the item counts of the scale requests.
struct THostAnswers {
  std::optional<double> Step;
  std::optional<int32_t> Bounds;
  std::vector<int32_t> ScaleItemCounts;
  std::set<int32_t> DifferenceItems;  // items whose differences were asked for
};
THostAnswers& Answers() {
  static THostAnswers answers;
  return answers;
}

int32_t AnsweringHostData(TYekDll* r) {
  const int32_t result = host::HostData(r);
  THostAnswers& answers = Answers();
  if (r->Code == YekCode::ChartScale) {
    answers.ScaleItemCounts.push_back(r->IntParam + 1);
    if (answers.Step) r->ResultValue = *answers.Step;
  }
  if (r->Code == YekCode::ValueBounds && answers.Bounds) r->ResultInt = *answers.Bounds;
  if (r->Code == YekCode::Value && r->ValueKind == YekValueKind::Difference) answers.DifferenceItems.insert(r->Item);
  return result;
}

// An item of the data set: its standard value ±Tolerance (none when absent)
// and its differences by survey point (design 0, whole units).
struct TItem {
  std::string Id;
  std::optional<int> Tolerance;
  std::vector<std::optional<double>> Differences;
};

std::string DataSet(const std::vector<TItem>& items) {
  std::string json = R"({"items": [)";
  size_t points = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const TItem& item = items[i];
    points = std::max(points, item.Differences.size());
    const std::string conditions =
        item.Tolerance ? R"([{"tolerances": [[)" + std::to_string(-*item.Tolerance) + "," +
                             std::to_string(*item.Tolerance) + "]]}]"
                       : "[]";
    json += (i ? "," : "") + std::string(R"({"id": ")") + item.Id + R"(", "name": ")" + item.Id +
            R"(", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f", "conditions": )" + conditions + "}";
  }
  json += R"(], "points": [)";
  for (size_t p = 0; p < points; ++p) {
    json += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p + 1) + R"(", "values": {)";
    bool first = true;
    for (const TItem& item : items) {
      if (p >= item.Differences.size() || !item.Differences[p]) continue;
      json += (first ? "\"" : ",\"") + item.Id + R"(": {"design": 0, "measured": [)" +
              std::to_string(*item.Differences[p]) + "]}";
      first = false;
    }
    json += "}}";
  }
  return json + "]}";
}

constexpr const char* kFonts =
    "[Font Attribute]\r\n"
    "=$'','7','20','10','33','','$00000000','11'\r\n"
    "規格値ライン=$'規格値','7','20','10','33','','$000000FF','11'\r\n"
    "管理基準値ライン=$'管理基準値','7','20','10','33','','$0000FF00','11'\r\n"
    "社内規格値ライン=$'社内規格値','7','20','10','33','','$00808080','11'\r\n"
    "任意線１=$'任意線','7','20','10','33','','$00008080','21'\r\n"
    "平均値ライン=$'平均値','7','20','10','33','','$00008000','11'\r\n";

// The frame (10, 5, 60, 40): without a paper colour the centre stands at
// column 40 and ±MemCnt steps span the 60 columns.
constexpr double kLeft = 10, kTop = 5, kWidth = 60, kHeight = 40, kCentre = 40;
constexpr const char* kFrame = "Left=10\r\nTop=5\r\nWidth=60\r\nHeight=40\r\n";

// A page of one graph frame with the vertical chart's keys (the first of a
// key counts), the standard value shown.
std::string ChartPage(const std::string& keys, const std::string& pageKeys = "SKmk.Count=1\r\nSkt.Count=5\r\n",
                      const std::string& frame = kFrame) {
  return "[Page Attribute 0]\r\n" + pageKeys +
         "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=False\r\n" + kFonts +
         "[GraphFrame Attribute 0 0]\r\nVisible=True\r\n" + frame + "[VerticalGraph Attribute]\r\nVisible=True\r\n" +
         keys;
}

// Items down the sheet, each after its title row.
constexpr const char* kRunOn = "[Prf Attribute]\r\nItemContinuation=True\r\nIsDrawSKmk=True\r\n";

class VerticalGraph : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    Answers() = {};
  }

  void Load(const std::string& page, const std::string& dataSet) {
    LoadPage(page, dataSet);
    TYekData::SetHostFunctions(host::HostVersion, AnsweringHostData, host::HostKshData);
  }

  TDrawGraphFrame& Frame() const {
    return dynamic_cast<TDrawGraphFrame&>(*Page().Drawer().Page(0).Frames(TFrameKind::Graph).at(0));
  }
  const TNewVerticalGraph& Chart() const { return Frame().VerticalGraphDrawer()->Chart(); }

  static double Column(int px) { return px / kPixelsPerColumn; }
  static bool HasText(const TSheetDrawing& sheet, const std::string& text) {
    const std::vector<std::string> texts = sheet.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static double Line(int px) { return px / kPixelsPerLine + 1; }
  // The x (columns) of the first text record of the text.
  static std::optional<double> TextX(const TSheetDrawing& sheet, const std::string& text) {
    for (const Record& r : sheet.Of(RecordKind::Text))
      if (r.run.text == text) return r.run.origin.x / kPixelsPerColumn;
    return std::nullopt;
  }
  // The segments of the data lines: polylines neither across nor down.
  static std::vector<Record> DataSegments(const TSheetDrawing& sheet) {
    std::vector<Record> found;
    for (const Record& r : sheet.Of(RecordKind::Polyline))
      if (r.points.size() == 2 && r.points[0].x != r.points[1].x && r.points[0].y != r.points[1].y)
        found.push_back(r);
    return found;
  }
  // The fills of a colour: (top, bottom) lines of each, in order.
  static std::vector<std::pair<double, double>> Fills(const TSheetDrawing& sheet, const std::string& color) {
    std::vector<std::pair<double, double>> fills;
    for (const Record& r : sheet.Of(RecordKind::Polygon)) {
      if (r.ToString().find("brush=" + color + "/solid") == std::string::npos) continue;
      int top = INT32_MAX, bottom = INT32_MIN;
      for (const rtl::gfx::Point& p : r.points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
      fills.emplace_back(Line(top), Line(bottom));
    }
    return fills;
  }
  // The columns of the vertical lines (dashes included), each once.
  static std::set<int> VerticalLineColumns(const TSheetDrawing& sheet) {
    std::set<int> xs;
    for (const Record& r : sheet.Of(RecordKind::Polyline))
      if (r.points.size() == 2 && r.points[0].x == r.points[1].x) xs.insert(r.points[0].x);
    return xs;
  }
};

const std::string kOneItem = DataSet({{"a", 20, {5.0, -5.0, 10.0}}});

TEST_F(VerticalGraph, TheGraphBoxIsCutToWholeFiveMillimetres) {
  const double paperRows = 12 * LinesPerCm;  // 28.35 lines
  const struct {
    const char* Common;  // common settings added
    const char* Keys;
    const char* Frame;
    int Rows;
    double X, Width, Y, Height, Unit, LineHeight;
  } cases[] = {
      // 100 columns are 254 mm: cut to 250 mm, 98.425 columns, 0.7874 on each side.
      {"MC=$E0E0E0\r\n", "", "Left=10\r\nTop=5\r\nWidth=100\r\nHeight=40\r\n", 5, 10.7874, 98.4252, 15,
       125 / 25.4 * 6, 98.4252, 2.5},
      // Without a paper colour only the width is cut; the unit spans the frame.
      {"", "", "Left=10\r\nTop=5\r\nWidth=100\r\nHeight=40\r\n", 5, 10.7874, 98.4252, 15, 30, 100, 2.5},
      {"GW=2\r\n", "SclMojiFlg=True\r\n", "Left=10\r\nTop=5\r\nWidth=100\r\nHeight=40\r\n", 5, 10.7874, 98.4252,
       15, 30, 50, 2},
      // Graph paper: one centimetre per row whatever the frame height.
      {"", "MeshFlg=2\r\n", "Left=10\r\nTop=5\r\nWidth=100\r\nHeight=40\r\n", 12, 10.7874, 98.4252,
       45 - paperRows, paperRows, 100, (40 - paperRows) / 4},
      {"", "MeshFlg=2\r\n", "Left=10\r\nTop=5\r\nWidth=100\r\nHeight=60\r\n", 12, 10.7874, 98.4252,
       65 - paperRows, paperRows, 100, (60 - paperRows) / 4},
  };
  const std::string plugin = PluginSettings;
  for (const auto& c : cases) {
    PluginSettings = plugin + c.Common;
    Load(ChartPage(c.Keys, "SKmk.Count=1\r\nSkt.Count=" + std::to_string(c.Rows) + "\r\n", c.Frame), kOneItem);
    DrawSheet(0);
    const TDblBox& box = Chart().GraphBox();
    const std::string what = std::string(c.Common) + c.Keys + c.Frame;
    EXPECT_NEAR(box.X, c.X, 1e-4) << what;
    EXPECT_NEAR(box.Width, c.Width, 1e-4) << what;
    EXPECT_NEAR(box.Y, c.Y, 1e-4) << what;
    EXPECT_NEAR(box.Height, c.Height, 1e-4) << what;
    EXPECT_NEAR(Chart().RowHeight(), c.Height / c.Rows, 1e-9) << what;
    EXPECT_NEAR(Chart().UnitWidth(), c.Unit, 1e-4) << what;
    EXPECT_NEAR(Chart().LineHeight(), c.LineHeight, 1e-9) << what;
  }
}

TEST_F(VerticalGraph, RightPlusOffPlotsPositiveDifferencesLeftOfTheCentre) {
  for (const bool rightPlus : {true, false}) {
    Load(ChartPage(std::string("SignTitle=True\r\nRightPlus=") + (rightPlus ? "True" : "False") + "\r\n"),
         DataSet({{"a", 20, {20.0, 30.0}}}));
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    const std::vector<Record> segments = DataSegments(sheet);
    ASSERT_EQ(segments.size(), 1u) << rightPlus;
    for (const rtl::gfx::Point& p : segments[0].points) EXPECT_EQ(Column(p.x) > kCentre, rightPlus) << rightPlus;
    const std::optional<double> plus = TextX(sheet, "＋"), minus = TextX(sheet, "－");
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ(*plus < *minus, !rightPlus) << rightPlus;
  }
}

TEST_F(VerticalGraph, ZonesStandPerItemRunWithSeveralItems) {
  PluginSettings += "MC=$E0E0E0\r\n";
  const struct {
    const char* PageKeys;
    std::vector<TItem> Items;
    size_t Zones;
  } cases[] = {
      {"SKmk.Count=1\r\nSkt.Count=8\r\n", {{"a", 20, {5.0, 6.0, 7.0}}}, 1},
      {"SKmk.Count=1\r\nSkt.Count=8\r\n", {{"a", 20, {5.0, 6.0}}, {"b", 30, {1.0, 2.0}}}, 2},
  };
  for (const auto& c : cases) {
    Load(std::string(c.Items.size() > 1 ? kRunOn : "") + ChartPage("", c.PageKeys), DataSet(c.Items));
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    const TDblBox& box = Chart().GraphBox();
    // The centre line (solid, at the box's centre) spans the box with one
    // item, a run or a row with several.
    double longest = 0;
    const int centre = static_cast<int>(std::lround(kPixelsPerColumn * (box.X + box.Width / 2)));
    for (const Record& r : sheet.Of(RecordKind::Polyline))
      if (r.points.size() == 2 && r.points[0].x == centre && r.points[1].x == centre &&
          r.ToString().find("solid") != std::string::npos)
        longest = std::max(longest, std::abs(r.points[1].y - r.points[0].y) / kPixelsPerLine);
    EXPECT_NEAR(longest, c.Zones == 1 ? box.Height : 2 * Chart().RowHeight(), 0.05) << c.PageKeys;
    const std::vector<std::pair<double, double>> zones = Fills(sheet, "$00E0E0E0");
    ASSERT_EQ(zones.size(), c.Zones) << c.PageKeys;
    if (c.Zones == 1) {
      EXPECT_NEAR(zones[0].first, box.Y + 0.05, 0.03);
      EXPECT_NEAR(zones[0].second, box.Y + box.Height - 0.05, 0.03);
      continue;
    }
    // Each item's zone covers the rows of its points only.
    const double rowH = Chart().RowHeight();
    for (const auto& [top, bottom] : zones) EXPECT_NEAR(bottom - top, 2 * rowH - 0.1, 0.05);
    EXPECT_LT(zones[0].second, zones[1].first);
  }
}

TEST_F(VerticalGraph, NoItemsZoneCoversTheLinesOfAnotherItemOfTheRow) {
  PluginSettings += "MC=$E0E0E0\r\n";
  Load(ChartPage("", "SKmk.Count=2\r\nSkt.Count=5\r\n"),
       DataSet({{"a", 20, {5.0, -5.0, 10.0}}, {"b", 30, {1.0, 12.0, -8.0}}}));
  Answers().Step = 10;
  const TSheetDrawing sheet = DrawSheet(0);
  size_t lastZone = 0, firstSegment = sheet.Records.size(), segments = 0, zones = 0;
  for (size_t i = 0; i < sheet.Records.size(); ++i) {
    const Record& r = sheet.Records[i];
    if (r.kind == RecordKind::Polygon && r.ToString().find("brush=$00E0E0E0/solid") != std::string::npos) {
      lastZone = i;
      ++zones;
    }
    if (r.kind == RecordKind::Polyline && r.points.size() == 2 && r.points[0].x != r.points[1].x &&
        r.points[0].y != r.points[1].y) {
      firstSegment = std::min(firstSegment, i);
      ++segments;
    }
  }
  EXPECT_EQ(zones, 2u);
  EXPECT_EQ(segments, 4u);
  EXPECT_LT(lastZone, firstSegment);
}

TEST_F(VerticalGraph, APointWithoutAValueBreaksTheDataLine) {
  const struct {
    std::vector<std::optional<double>> Differences;
    size_t Segments;
  } cases[] = {
      {{10.0, 0.0, -10.0, 20.0}, 3},
      {{10.0, std::nullopt, -10.0, 20.0}, 1},
      {{10.0, 50.0, -10.0, 20.0}, 1},  // beyond ±MemCnt steps
      {{std::nullopt, 10.0, std::nullopt, 20.0}, 0},
  };
  for (const auto& c : cases) {
    Load(ChartPage("MemCnt=4\r\n"), DataSet({{"a", 20, c.Differences}}));
    Answers().Step = 10;
    EXPECT_EQ(DataSegments(DrawSheet(0)).size(), c.Segments) << c.Differences.size();
  }
}

TEST_F(VerticalGraph, LabelsKeepClearOfTheZeroText) {
  Load(ChartPage(""), kOneItem);
  Answers().Step = 10;
  DrawSheet(0);
  // Zero text "0": half width zw 0.35; the labels "＋5" and "－5": half width 1.05.
  constexpr double zw = 0.35, gap = 1.05;
  const double c0 = Chart().ValueToX(0);
  ASSERT_DOUBLE_EQ(c0, kCentre);
  const struct {
    bool RightPlus;
    const char* Label;
    int32_t Side;
    double X, Value, Placed;
  } cases[] = {
      {true, "＋5", YekSide::Upper, kCentre + 0.5, 5, kCentre + zw + gap},   // reaches left of the zero text
      {true, "＋5", YekSide::Upper, kCentre + 1.5, 5, kCentre + 1.5},        // clear of it
      {true, "－5", YekSide::Lower, kCentre - 0.5, -5, kCentre - zw - gap},
      {true, "－5", YekSide::Lower, kCentre - 1.5, -5, kCentre - 1.5},
      {true, "±0", YekSide::Upper, kCentre, 0, kCentre + zw + gap},          // zero on the upper side moves right
      {true, "±0", YekSide::Lower, kCentre, 0, kCentre},                     // on the lower side it stays
      {false, "＋5", YekSide::Upper, kCentre - 0.5, 5, kCentre - zw - gap},  // mirrored
      {false, "＋5", YekSide::Upper, kCentre - 1.5, 5, kCentre - 1.5},
      {false, "－5", YekSide::Lower, kCentre + 0.5, -5, kCentre + zw + gap},
      {false, "±0", YekSide::Upper, kCentre, 0, kCentre - zw - gap},
  };
  for (const auto& c : cases) {
    if (c.RightPlus != (Chart().ValueToX(1) > c0)) {
      Load(ChartPage(c.RightPlus ? "" : "RightPlus=False\r\n"), kOneItem);
      Answers().Step = 10;
      DrawSheet(0);
    }
    EXPECT_NEAR(Chart().PlaceLabel(c.Label, 1, c.Side, c.X, c.Value), c.Placed, 1e-9)
        << c.RightPlus << " " << c.X << " " << c.Value;
  }
}

// The texts above the chart stand on the item's box: on an item coloured
// black the zero text and the scale labels are written white; on red they
// keep their black, and in black and white nothing is filled.
TEST_F(VerticalGraph, TheTextsOnTheItemsBoxCanBeRead) {
  const struct {
    const char* common;
    rtl::gfx::Color colour;
  } cases[] = {{"KF=1\r\nKC 1=$00000000\r\n", rtl::gfx::kWhite},
               {"KF=1\r\nKC 1=$000000FF\r\n", rtl::gfx::kBlack},
               {"KF=1\r\nKC 1=$00000000\r\nMT=True\r\n", rtl::gfx::kBlack}};
  const std::string plugin = PluginSettings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.common);
    PluginSettings = plugin + c.common;
    Load(ChartPage("SKmkColor=True\r\nSclMojiFlg=True\r\n"), kOneItem);
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    for (const char* text : {"0", "10"}) {
      int found = 0;
      for (const Record& r : sheet.Of(RecordKind::Text)) {
        if (rtl::Trim(r.run.text) != text) continue;
        ++found;
        EXPECT_EQ(r.run.color, c.colour) << text;
      }
      EXPECT_GT(found, 0) << text;
    }
  }
}

TEST_F(VerticalGraph, AContinuationSheetHasNoFullAreaTicks) {
  // The standard-value ticks (red pen) of item a: ±20 at columns 30 and 50.
  const struct {
    bool RunOn;
    bool Continuation;
    double LineHeight;
  } cases[] = {{false, false, 2.5}, {true, true, LinesPerCm / 3}};
  for (const auto& c : cases) {
    Load(std::string(c.RunOn ? kRunOn : "") + ChartPage("", "SKmk.Count=1\r\nSkt.Count=8\r\n"),
         DataSet({{"a", 20, {5.0, 6.0}}}));
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_EQ(Chart().IsContinuation(), c.Continuation);
    EXPECT_EQ(Chart().FullAreaTicks(), !c.Continuation);
    EXPECT_NEAR(Chart().LineHeight(), c.LineHeight, 1e-9);
    const TDblBox& box = Chart().GraphBox();
    int ticks = 0;
    for (const Record& r : sheet.Of(RecordKind::Polyline)) {
      if (r.ToString().find("pen=$000000FF") == std::string::npos || r.points.size() != 2) continue;
      ++ticks;
      const double bottom = Line(std::max(r.points[0].y, r.points[1].y));
      EXPECT_EQ(std::abs(bottom - (box.Y + box.Height)) < 0.05, !c.Continuation) << bottom;
    }
    EXPECT_EQ(ticks, 2) << c.RunOn;
  }
}

TEST_F(VerticalGraph, EndLabelsMarkItemsWithoutScaleInformation) {
  // The end labels ±(MemCnt - 1) steps: ±50 with a step of 10.
  const struct {
    const char* Keys;
    bool RunOn;
    std::optional<int> Tolerance;
    std::optional<double> Difference;
    bool EndLabels;
  } cases[] = {
      {"", false, 20, 5.0, false},                      // tolerance texts
      {"", false, std::nullopt, 5.0, false},            // differences: the host bounds them (0)
      {"", false, std::nullopt, std::nullopt, true},    // neither: the host has nothing to bound (1)
      {"", true, 20, 5.0, true},                        // a continuation sheet
      {"SclMojiFlg=True\r\n", false, std::nullopt, std::nullopt, false},
      {"ScaleMaxVisible=False\r\n", false, std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    Load(std::string(c.RunOn ? kRunOn : "") + ChartPage(c.Keys), DataSet({{"a", c.Tolerance, {c.Difference}}}));
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_EQ(HasText(sheet, "＋50") && HasText(sheet, "－50"), c.EndLabels)
        << c.Keys << c.RunOn << c.Tolerance.has_value() << c.Difference.has_value();
  }
}

// The labels above the chart: free lines at 80 % of ±20 stand at ±16, a
// column beside the limits' labels (half a column a unit); two items of a
// row have their means at 6 and 4 beside the "0". Every text stands clear
// of every other; a label stands beside its own line (its near edge within
// a blank of it) or yields; the limit labels stand.
TEST_F(VerticalGraph, LabelsAboveTheChartStandApartEachBesideItsLine) {
  PluginSettings += "[Nini Attribute]\r\nDnFlg0=True\r\nDnData0=80\r\nUpFlg0=True\r\nUpData0=80\r\n"
                    "CalMode=0\r\nHugouOn=True\r\n";
  const struct {
    const char* Keys;
    const char* PageKeys;
    std::vector<TItem> Items;
    std::map<std::string, double> Lines;  // the labels that must stand, at their lines' values
    std::map<std::string, double> Others;  // labels that stand beside their lines where they stand
  } cases[] = {
      {"NiniValue=True\r\n", "SKmk.Count=1\r\nSkt.Count=5\r\n", {{"a", 20, {5.0, -5.0}}},
       {{"－20", -20}, {"＋20", 20}}, {{"－80％", -16}, {"＋80％", 16}}},
      {"NiniValue=True\r\nSclMojiFlg=True\r\n", "SKmk.Count=1\r\nSkt.Count=5\r\n", {{"a", 20, {5.0, -5.0}}},
       {{"－20", -20}, {"＋20", 20}}, {{"－80％", -16}, {"＋80％", 16}}},
      {"AverageLine=True\r\n", "SKmk.Count=2\r\nSkt.Count=5\r\n", {{"a", 20, {5.0, 7.0}}, {"b", 20, {3.0, 5.0}}},
       {{"－20", -20}, {"＋20", 20}, {"＋6", 6}}, {{"＋4", 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys);
    Load(ChartPage(c.Keys, c.PageKeys), DataSet(c.Items));
    Answers().Step = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    const std::vector<Record> texts = sheet.Of(RecordKind::Text);
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(TextCell(texts[i]).Meets(TextCell(texts[j])))
            << rtl::Trim(texts[i].run.text) << " over " << rtl::Trim(texts[j].run.text);
    std::map<std::string, int> standing;
    for (const Record& r : texts) {
      const std::string text = rtl::Trim(r.run.text);
      auto line = c.Lines.find(text);
      if (line == c.Lines.end()) line = c.Others.find(text);
      if (line == c.Others.end()) continue;
      ++standing[text];
      const TDeviceBox cell = TextCell(r);
      const double x = kPixelsPerColumn * Chart().ValueToX(line->second), blank = kPixelsPerColumn * 0.7;
      EXPECT_TRUE(cell.Left - blank <= x && x <= cell.Right + blank) << text << " " << cell << " line " << x;
    }
    for (const auto& [text, value] : c.Lines) EXPECT_EQ(standing[text], 1) << text;
    for (const auto& [text, value] : c.Others) EXPECT_LE(standing[text], 1) << text;
  }
}

TEST_F(VerticalGraph, TheScaleRequestCarriesTheFirstFortyItemsAndEveryItemIsDrawn) {
  std::vector<TItem> items;
  for (int i = 1; i <= 45; ++i) items.push_back({"i" + std::to_string(i), 20, {static_cast<double>(i % 7)}});
  Load(ChartPage("", "SKmk.Count=45\r\nSkt.Count=2\r\n"), DataSet(items));
  DrawSheet(0);
  ASSERT_FALSE(Answers().ScaleItemCounts.empty());
  for (const int32_t n : Answers().ScaleItemCounts) EXPECT_EQ(n, 40);
  EXPECT_EQ(Answers().DifferenceItems.size(), 45u);
}

// Settings and host answers that would divide by zero or place values
// nowhere: the division lines stay at c ± k × u / (2 × MemCnt), nothing
// that a value places is drawn, every coordinate is finite.
TEST_F(VerticalGraph, OutOfRangeSettingsAndStepsDrawFiniteSheets) {
  PluginSettings += "MC=$E0E0E0\r\n";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string all = "AverageLine=True\r\nSclMojiFlg=False\r\nNiniValue=True\r\nSignTitle=True\r\n";
  const std::vector<TItem> noItems;
  const std::vector<TItem> items = {{"a", 20, {5.0, -5.0}}};
  const struct {
    const char* Common;
    const char* Keys;
    double Step;
    bool WithItems;
    int MemCnt;  // as it counts
    double Unit;
    bool Placed;  // values are placed
  } cases[] = {
      {"GW=0\r\n", "", 10, true, 6, 59.0551, true},
      {"", "MemCnt=0\r\n", 10, true, 1, 59.0551, true},
      {"", "MemCnt=-3\r\n", 10, true, 6, 59.0551, true},
      {"", "MemCnt=2000000000\r\n", 1, true, 6, 59.0551, true},
      {"", "", 0, true, 6, 59.0551, false},
      {"", "", -1, true, 6, 59.0551, false},
      {"", "", nan, true, 6, 59.0551, false},
      {"", "", 1e-320, true, 6, 59.0551, false},
      {"", "", 0, false, 6, 59.0551, false},
      {"", "", -1, false, 6, 59.0551, false},
  };
  for (const auto& c : cases) {
    PluginSettings = "[Pref Information]\r\nName=x\r\n[Form Information]\r\n[Common Setting]\r\nKF=1\r\nMC=$E0E0E0\r\n" +
                     std::string(c.Common);
    Load(ChartPage(c.Keys + all), DataSet(c.WithItems ? items : noItems));
    if (!c.WithItems) {
      ASSERT_EQ(SheetCount(), 1);
    }
    Answers().Step = c.Step;
    const std::string what = std::string(c.Common) + c.Keys + std::to_string(c.Step) + (c.WithItems ? " items" : "");
    const TSheetDrawing sheet = DrawSheet(0);
    ExpectFiniteRecords(sheet.Records, what);
    EXPECT_NEAR(Chart().UnitWidth(), c.Unit, 1e-4) << what;
    const std::set<int> xs = VerticalLineColumns(sheet);
    const double centre = Chart().GraphBox().X + Chart().GraphBox().Width / 2;
    for (int k = 1 - c.MemCnt; k <= c.MemCnt - 1; ++k) {
      const int x = static_cast<int>(std::lround(kPixelsPerColumn * (centre + k * c.Unit / (2 * c.MemCnt))));
      EXPECT_TRUE(xs.contains(x) || xs.contains(x - 1) || xs.contains(x + 1)) << what << " k=" << k;
    }
    // The zone between limits needs places; the zone over the whole box does not.
    EXPECT_EQ(!Fills(sheet, "$00E0E0E0").empty(), c.Placed || !c.WithItems) << what;
    EXPECT_EQ(!DataSegments(sheet).empty(), c.Placed && c.WithItems) << what;
    EXPECT_EQ(HasText(sheet, "＋20"), c.Placed && c.WithItems) << what;
  }
}

TEST_F(VerticalGraph, AnyAttributeValuesAndStepsEndTheSheet) {
  std::mt19937 random(20261214);
  const double steps[] = {10, 0.001, 1e300, -1, 0, std::numeric_limits<double>::quiet_NaN(), 1e-300, 3.7,
                          std::numeric_limits<double>::infinity()};
  const char* flags[] = {"SKmkColor", "SignTitle", "SclMojiFlg", "SclMojiSignFlg", "ScaleMaxVisible", "OverlapKik",
                         "NiniValue", "FullAreaKyoyouLine", "RightPlus", "GraphLine", "AverageLine", "KKJChange",
                         "OptLineColor"};
  const std::vector<int> anyCount = {-1000000, -3, -1, 0, 1, 2, 3, 7, 50, 2000000000};
  const std::map<std::string, std::vector<int>> numbers = {
      {"MeshFlg", {-1, 0, 1, 2, 3, 4, 7}}, {"MemCnt", anyCount}, {"KikDirection", {-1, 0, 1, 5}},
      {"GraphTopLineWidth", {0, 1, 3}}, {"SKmkAreaHeight", {-10, 0, 1, 10, 40, 100}},
  };
  const std::vector<std::string> rates = {"-1", "0", "0.3", "0.5", "2"};
  const std::vector<std::string> pages = {"SKmk.Count=2\r\nSkt.Count=6\r\n",
                                          "SKmk.Count=1\r\nSkt.Count=9\r\n"};
  PluginSettings += "MC=$E0E0E0\r\nGW=0\r\n"
                    "[Nini Attribute]\r\nDnFlg0=True\r\nDnData0=50\r\nUpFlg0=True\r\nUpData0=50\r\n";
  for (int run = 0; run < 20; ++run) {
    std::string keys;
    for (const char* flag : flags) keys += std::string(flag) + (random() % 2 ? "=True\r\n" : "=False\r\n");
    for (const auto& [key, values] : numbers)
      keys += key + "=" + std::to_string(values[random() % values.size()]) + "\r\n";
    keys += "SKmkTitleWidthRate=" + rates[random() % rates.size()] + "\r\n";
    std::vector<std::optional<double>> a, b;
    for (int p = 0; p < 8; ++p) {
      a.push_back(random() % 4 ? std::optional<double>(static_cast<double>(random() % 121) - 60) : std::nullopt);
      b.push_back(random() % 4 ? std::optional<double>(static_cast<double>(random() % 41) - 20) : std::nullopt);
    }
    const bool runOn = random() % 2;
    Load(std::string(runOn ? kRunOn : "") + ChartPage(keys, pages[random() % pages.size()]),
         DataSet({{"a", 20, a}, {"b", random() % 2 ? std::optional<int>(30) : std::nullopt, b}}));
    Answers().Step = steps[random() % std::size(steps)];
    Answers().Bounds = static_cast<int32_t>(random() % 2);
    for (int32_t n = 0; n < SheetCount(); ++n) {
      const std::string error = SheetError(n);
      EXPECT_TRUE(error.empty() || error == "グラフ描画オブジェクトがありません。" ||
                  error == "スケールの初期化が行われていません。")
          << error << "\n" << keys;
    }
  }
}

// A sheet whose first column changes its item without being a continuation
// sheet: the full-area ticks of the later run end at the graph's bottom.
class VerticalGraphRuns : public ChartHost {
protected:
  // Draws the rows a 5, a 7, b 1, b 3 with the chart's keys; the lines of
  // the pen colour, by column: their top and bottom device rows.
  std::map<int, std::pair<int, int>> LinesOf(const std::string& keys, const std::string& pen) {
    const std::string page = std::string("[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=False\r\n") +
                             kFonts + "[VerticalGraph Attribute]\r\nVisible=True\r\n" + keys;
    Load(DataSet({{"a", 20, {5.0, 7.0}}, {"b", 30, {1.0, 3.0}}}), page);
    Step = 10;
    const TAttributeLayers layers("", "", page);
    TVerticalGraphAttribute attribute;
    attribute.LoadAttribute(layers.A(), layers.B(), layers.C());
    TDataListItem sheet;
    sheet.PointRowCount = 4;
    for (int32_t r = 0; r < 4; ++r) sheet.DataList.SetCell(0, r, r < 2 ? 1 : 2, r % 2 + 1);
    const TChartDrawing drawing = Draw([&](TFrmOrigin& form) {
      chart_.Init(&form, attribute, sheet.RowCount(), {kLeft, kTop, kWidth, kHeight});
      chart_.Draw(sheet);
    });
    X = [drawing](double x) { return drawing.X(x); };
    Y = [drawing](double y) { return drawing.Y(y); };
    std::map<int, std::pair<int, int>> lines;
    for (const Record& r : drawing.Records)
      if (r.kind == RecordKind::Polyline && r.ToString().find("pen=" + pen) != std::string::npos)
        lines[r.points[0].x] = std::minmax(r.points[0].y, r.points[1].y);
    return lines;
  }
  const TNewVerticalGraph& Chart() const { return chart_; }

  std::function<int(double)> X, Y;

private:
  TNewVerticalGraph chart_;
};

TEST_F(VerticalGraphRuns, WithTolerancesPerPointTheAverageLineOfALaterRunEndsAtTheGraphBottom) {
  // The averages over all points: a 6, b 2.
  const std::map<int, std::pair<int, int>> lines = LinesOf("AverageLine=True\r\nKKJChange=True\r\n", "$00008000");
  const TDblBox& box = Chart().GraphBox();
  ASSERT_EQ(lines.size(), 2u);
  const auto b = lines.find(X(Chart().ValueToX(2)));
  ASSERT_NE(b, lines.end());
  EXPECT_EQ(b->second, std::make_pair(Y(box.Y + box.Height / 2), Y(box.Y + box.Height)));
}

TEST_F(VerticalGraphRuns, FullAreaTicksOfALaterRunEndAtTheGraphBottom) {
  const std::map<int, std::pair<int, int>> ticks = LinesOf("FullAreaKyoyouLine=True\r\n", "$000000FF");
  const TDblBox& box = Chart().GraphBox();
  // The red ticks: a's ±20 from the graph's top, b's ±30 from the middle,
  // all down to the graph's bottom.
  ASSERT_EQ(ticks.size(), 4u);
  for (const double value : {-20.0, 20.0, -30.0, 30.0}) {
    const auto it = ticks.find(X(Chart().ValueToX(value)));
    ASSERT_NE(it, ticks.end()) << value;
    EXPECT_EQ(it->second.first, Y(std::abs(value) == 20 ? box.Y : box.Y + box.Height / 2)) << value;
    EXPECT_EQ(it->second.second, Y(box.Y + box.Height)) << value;
  }
}

}  // namespace
