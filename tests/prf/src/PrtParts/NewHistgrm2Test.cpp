#include "prf/src/PrtParts/NewHistgrm2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawHistogramFrame.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/FiniteRecords.h"
#include "tests/support/HistogramHost.h"
#include "tests/support/SheetFixture.h"

namespace {

using histogram_test::AnsweringHostData;
using histogram_test::Answers;
using histogram_test::TItem;
using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// --- The shared routines ---------------------------------------------------

TEST(HistgramFrequencyStep, IsOneTwoOrFiveTimesAPowerOfTenOverTheDivisions) {
  const struct {
    int MaxCount, Divisions, Step;
  } cases[] = {
      {0, 12, 1},     // no differences
      {12, 12, 1},    // a = 1
      {13, 5, 5},     // a = 2.6
      {25, 10, 5},    // a = 2.5 below ten is taken as 5
      {250, 10, 25},  // a = 25: 2.5 times ten stays
      {11, 10, 2},    // a = 1.1
      {21, 10, 5},    // a = 2.1: 2.5 below ten
      {60, 10, 10},   // a = 6
      {900, 10, 100},
      {13, 0, 20},    // no divisions count as one: a = 13
      {13, -4, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(THistgram::FrequencyStep(c.MaxCount, c.Divisions), c.Step) << c.MaxCount << " / " << c.Divisions;
}

TEST(HistgramSortValueList, SortsNumbersAscendingWithEmptyTextsLast) {
  rtl::TStringList list;
  for (const char* text : {"12", "", "1,234.5", "-3", "", "7.25", "-3", "200"}) list.Add(text);
  EXPECT_EQ(THistgram::SortValueList(list), 6);
  std::vector<std::string> sorted(list.begin(), list.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"-3", "-3", "7.25", "12", "200", "1,234.5", "", ""}));

  rtl::TStringList empty;
  EXPECT_EQ(THistgram::SortValueList(empty), 0);
  EXPECT_EQ(empty.Count(), 0);
}

// --- A histogram frame on a sheet -----------------------------------------

// Frame (10, 10, 104, 40): plot top at line 13, baseline at line 48.5, class
// area from column 14 to 114; with SMemCount 3 the class pitch is 100 / 6
// and the centre is at column 64.
constexpr double kCentre = 64, kPlotTop = 13, kBaseline = 48.5;
constexpr double kPitch = 100.0 / 6;

constexpr const char* kFonts =
    "[Font Attribute]\r\n"
    "目盛=$'目盛','7','20','10','33','','$00000000','11'\r\n"
    "平均値=$'平均値','7','20','10','33','','$000000FF','11'\r\n"
    "規格値ライン=$'規格値','7','20','10','33','','$00FF0000','11'\r\n"
    "管理基準値ライン=$'管理基準値','7','20','10','33','','$0000FF00','11'\r\n"
    "社内規格値ライン=$'社内規格値','7','20','10','33','','$00808080','11'\r\n"
    "任意線１=$'任意線','7','20','10','33','','$00008080','11'\r\n";

// A page of one histogram frame with the histogram's keys (the first of a
// key counts; SMemCount is 3 unless they set it).
std::string HistogramPage(const std::string& keys, const std::string& pageKeys = "SKmk.Count=1\r\nSkt.Count=99\r\n",
                          const std::string& frameKeys = "Visible=True\r\n") {
  return "[Page Attribute 0]\r\n" + pageKeys +
         "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n" + kFonts +
         "[HistogramFrame Attribute 0 0]\r\nLeft=10\r\nTop=10\r\nWidth=104\r\nHeight=40\r\n" + frameKeys +
         "[HorizonHistogram Attribute]\r\nVisible=True\r\n" + keys + "SMemCount=3\r\n";
}

// A data set of items (id, tolerance t of kind 1; kind 2 takes 3t/4 and
// kind 3 t/2) and the differences of the points, by item.
std::string DataSet(const std::vector<std::pair<std::string, int>>& items,
                    const std::vector<std::vector<std::optional<double>>>& differences) {
  std::vector<TItem> withKinds;
  for (const auto& [id, t] : items) withKinds.push_back({id, {t, t * 3 / 4, t / 2}});
  return histogram_test::DataSet(withKinds, differences);
}

// One item "a" with tolerances ±20, ±15, ±10 and the differences.
std::string OneItem(const std::vector<std::optional<double>>& differences) {
  return DataSet({{"a", 20}}, {differences});
}

class Histogram : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    Answers() = {};
  }

  // Loads the page and puts the test's host answers in place.
  void Load(const std::string& page, const std::string& dataSet) {
    LoadPage(page, dataSet);
    TYekData::SetHostFunctions(host::HostVersion, AnsweringHostData, host::HostKshData);
  }

  TDrawHistogramFrame& Frame() const {
    return dynamic_cast<TDrawHistogramFrame&>(*Page().Drawer().Page(0).Frames(TFrameKind::Histogram).at(0));
  }
  const THistgram& Chart() const { return Frame().HistogramDrawer()->Chart(); }
  std::vector<std::string> Counts() const {
    return std::vector<std::string>(Chart().ClassCounts().begin(), Chart().ClassCounts().end());
  }

  // The device box of a line or polygon record.
  static rtl::gfx::Rect Bounds(const Record& r) {
    rtl::gfx::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const rtl::gfx::Point& p : r.points)
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
  }
  // The columns of the vertical lines from the plot top to the baseline
  // (a wide pen draws a thin polygon).
  static std::vector<double> PlotLines(const TSheetDrawing& sheet) {
    std::vector<double> xs;
    for (const Record& r : sheet.Records) {
      if (r.kind != RecordKind::Polyline && r.kind != RecordKind::Polygon) continue;
      const rtl::gfx::Rect box = Bounds(r);
      if (box.Width() <= 4 && std::abs(box.top - kPixelsPerLine * (kPlotTop - 1)) <= 1 &&
          std::abs(box.bottom - kPixelsPerLine * (kBaseline - 1)) <= 1)
        xs.push_back((box.left + box.right) / 2.0 / kPixelsPerColumn);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // The filled bars.
  static size_t Bars(const TSheetDrawing& sheet) {
    size_t bars = 0;
    for (const Record& r : sheet.Of(RecordKind::Polygon)) bars += Bounds(r).Width() > 4 ? 1 : 0;
    return bars;
  }
  // The labels below the class area (below the frequency axis's 0), in order.
  static std::vector<std::string> ClassLabels(const TSheetDrawing& sheet) {
    std::vector<std::string> labels;
    for (const Record& r : sheet.Of(RecordKind::Text))
      if (r.run.origin.y / kPixelsPerLine + 1 > kBaseline + 0.75)
        labels.push_back(r.run.text);
    return labels;
  }
  // The drawn texts and the line (form units) of their reference point.
  static std::vector<std::pair<std::string, double>> TextRows(const TSheetDrawing& sheet) {
    std::vector<std::pair<std::string, double>> texts;
    for (const Record& r : sheet.Of(RecordKind::Text))
      texts.emplace_back(r.run.text, r.run.origin.y / kPixelsPerLine + 1);
    return texts;
  }
  static bool HasText(const TSheetDrawing& sheet, const std::string& text) {
    const std::vector<std::string> texts = sheet.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static void ExpectFinite(const TSheetDrawing& sheet, const std::string& what) {
    ExpectFiniteRecords(sheet.Records, what);
  }
};

TEST_F(Histogram, CountsEachDifferenceInTheClassBelowItsUpperBound) {
  // Class width 10 over five classes: upper bounds -15, -5, 5, 15, 25.
  const struct {
    const char* Difference;
    std::vector<std::string> Counts;
  } cases[] = {
      {"5", {"0", "0", "0", "1", "0"}},               // on a bound: the class above
      {"4.999999999999", {"0", "0", "0", "1", "0"}},  // 10^-12 below a bound: equal to it
      {"4.999999999", {"0", "0", "1", "0", "0"}},     // 10^-9 below a bound: below it
      {"-15", {"0", "1", "0", "0", "0"}},
      {"-1000", {"1", "0", "0", "0", "0"}},           // below the lowest bound: class 1
      {"24.9", {"0", "0", "0", "0", "1"}},
      {"25", {"0", "0", "0", "0", "0"}},              // at the top bound: no class
      {"1,000", {"0", "0", "0", "0", "0"}},
  };
  Load(HistogramPage(""), OneItem({0.0}));
  Answers().ClassWidth = 10;
  for (const auto& c : cases) {
    Answers().Differences = {{1, c.Difference}};
    Plugin().OpenDataFile(DataFolder() + "sheet.json");  // the host's data changed
    DrawSheet(0);
    EXPECT_EQ(Counts(), c.Counts) << c.Difference;
  }
}

TEST_F(Histogram, ScalesTheFrequencyAxisByTheLargestCount) {
  const struct {
    int Points, DMemCount, Divisions, Step;
  } cases[] = {
      {12, 5, 12, 1},   // up to twelve: twelve divisions of one
      {13, 5, 5, 5},    // a = 2.6
      {25, 10, 10, 5},  // a = 2.5
  };
  for (const auto& c : cases) {
    Load(HistogramPage("DMemCount=" + std::to_string(c.DMemCount) + "\r\n"),
         OneItem(std::vector<std::optional<double>>(c.Points, 1.0)));
    Answers().ClassWidth = 10;
    DrawSheet(0);
    EXPECT_EQ(Chart().MaxCount(), c.Points);
    EXPECT_EQ(Chart().Divisions(), c.Divisions) << c.Points;
    EXPECT_EQ(Chart().Step(), c.Step) << c.Points;
  }
}

TEST_F(Histogram, ASheetWithoutDifferencesCountsNothingAndDrawsNoMeanLine) {
  Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\n"), OneItem({std::nullopt, std::nullopt}));
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_EQ(Counts(), std::vector<std::string>(5, "0"));
  EXPECT_EQ(Chart().MaxCount(), 0);
  EXPECT_EQ(Chart().Divisions(), 12);
  EXPECT_EQ(Chart().Step(), 1);
  EXPECT_FALSE(HasText(sheet, "平均値"));
  EXPECT_EQ(Bars(sheet), 0u);
}

TEST_F(Histogram, ClassLabelsStandEverySMemIntClasses) {
  const struct {
    const char* Keys;
    std::vector<std::string> Labels;
  } cases[] = {
      {"SMemCount=5\r\nSMemInt=2\r\n", {"0", "＋20", "＋40", "－20", "－40"}},
      {"SMemCount=5\r\nSMemInt=1\r\n", {"0", "＋10", "＋20", "＋30", "＋40", "＋50", "－10", "－20", "－30", "－40", "－50"}},
      {"SMemCount=3\r\nSMemInt=4\r\n", {"0"}},  // wider than the class count: the centre label only
  };
  for (const auto& c : cases) {
    Load(HistogramPage(c.Keys), OneItem({1.0}));
    Answers().ClassWidth = 10;
    EXPECT_EQ(ClassLabels(DrawSheet(0)), c.Labels) << c.Keys;
  }
}

// Free line 1 at 50 % of each side of the standard value.
constexpr const char* kFreeLines =
    "[Nini Attribute]\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
    "DnFlg0=True\r\nDnData0=50\r\nUpFlg0=True\r\nUpData0=50\r\n";

TEST_F(Histogram, LimitAndFreeLinesNeedToleranceTextsSharedByTheItems) {
  PluginSettings += kFreeLines;
  const double w = 10, unit = kPitch / w;
  // Limits ±20, ±15 and ±10; the free lines at ±10.
  const std::vector<double> allLines = {kCentre - 20 * unit, kCentre - 15 * unit, kCentre - 10 * unit,
                                        kCentre - 10 * unit, kCentre + 10 * unit, kCentre + 10 * unit,
                                        kCentre + 15 * unit, kCentre + 20 * unit};
  const struct {
    int SecondTolerance;
    const char* Keys;
    std::vector<double> Lines;
  } cases[] = {
      {20, "", allLines},             // the same tolerances: limit lines of three kinds and the free lines
      {30, "", {}},                   // different tolerances: none at all
      {30, "Torimatome=True\r\n", allLines},  // summarised: the first item's
  };
  for (const auto& c : cases) {
    Load(HistogramPage(c.Keys, "SKmk.Count=2\r\nSkt.Count=99\r\n"),
         DataSet({{"a", 20}, {"b", c.SecondTolerance}}, {{1.0}, {2.0}}));
    Answers().ClassWidth = w;
    const std::vector<double> lines = PlotLines(DrawSheet(0));
    ASSERT_EQ(lines.size(), c.Lines.size()) << c.SecondTolerance << c.Keys;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i], c.Lines[i], 0.05) << i;
  }
}

TEST_F(Histogram, KikDirectionPutsTheInHouseLabelsNextToThePlotTop) {
  // Labels of kind i stand in row i above the plot top (row 0 next to it).
  const struct {
    const char* Keys;
    std::vector<std::string> RowsFromTheTop;  // the upper labels, top row first
  } cases[] = {
      {"KikMem=True\r\n", {"＋10", "＋15", "＋20"}},
      {"KikMem=True\r\nKikDirection=1\r\n", {"＋20", "＋15", "＋10"}},
  };
  for (const auto& c : cases) {
    Load(HistogramPage(c.Keys), OneItem({1.0}));
    Answers().ClassWidth = 10;
    std::map<double, std::string> byLine;
    for (const auto& [text, line] : TextRows(DrawSheet(0)))
      if (line < kPlotTop && text.starts_with("＋")) byLine[line] = text;
    std::vector<std::string> rows;
    for (auto it = byLine.begin(); it != byLine.end(); ++it) rows.push_back(it->second);
    EXPECT_EQ(rows, c.RowsFromTheTop) << c.Keys;
  }
}

// Limits ±20, ±15 and ±10 close together where the class width is wide:
// each label stands in its kind's row reaching its own line, none on
// another; each arrow points inwards from its line and runs into none.
// Class width 10: the limits 8 to 17 columns apart; 40: 2 to 8; 100: under
// 4; 400: under 2.
TEST_F(Histogram, NeighbouringLimitsKeepTheirLabelsAndArrowsApart) {
  for (const double w : {10.0, 40.0, 100.0, 400.0}) {
    Load(HistogramPage("KikMem=True\r\nKikYajirusi=True\r\n"), OneItem({1.0, 2.0}));
    Answers().ClassWidth = w;
    const TSheetDrawing sheet = DrawSheet(0);
    const auto column = [&](double value) { return (kCentre + value * kPitch / w) * kPixelsPerColumn; };
    std::vector<std::pair<double, TDeviceBox>> labels;
    for (const Record& r : sheet.Of(RecordKind::Text)) {
      if (r.run.origin.y / kPixelsPerLine + 1 > kPlotTop) continue;
      const double sign = r.run.text.starts_with("－") ? -1 : 1;
      labels.emplace_back(sign * std::stod(r.run.text.substr(2)), TextCell(r));
    }
    ASSERT_EQ(labels.size(), 6u) << w;
    for (const auto& [value, cell] : labels) {
      EXPECT_LE(cell.Left, column(value) + 1) << w << " " << value;
      EXPECT_GE(cell.Right, column(value) - 1) << w << " " << value;
      for (const auto& [other, otherCell] : labels) {
        if (other == value) continue;
        EXPECT_FALSE(cell.Meets(otherCell)) << w << " " << value << " " << other;
      }
    }
    // The arrows' shafts: level lines in the kinds' colours.
    std::vector<rtl::gfx::Rect> shafts;
    for (const Record& r : sheet.Of(RecordKind::Polyline)) {
      const rtl::gfx::Rect box = Bounds(r);
      if (box.top == box.bottom && box.Width() > 4 && r.state.pen.color != 0) shafts.push_back(box);
    }
    // Shortened where the lines come near (w = 40), none where they leave no room for a head.
    EXPECT_EQ(shafts.size(), w <= 40 ? 6u : 0u) << w;
    for (size_t i = 0; i < shafts.size(); ++i)
      for (size_t j = i + 1; j < shafts.size(); ++j)
        EXPECT_TRUE(shafts[i].right < shafts[j].left || shafts[j].right < shafts[i].left) << w << " " << i << " " << j;
  }
}

TEST_F(Histogram, TheMeanIsTakenOverEveryPointOfTheData) {
  // Two sheets of two points; the mean of all four differences is 25, of
  // the first sheet's 15.
  Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\nAveMem=True\r\nAveMemZ=5\r\n",
                     "SKmk.Count=1\r\nSkt.Count=2\r\n"),
       OneItem({10.0, 20.0, 30.0, 40.0}));
  Answers().ClassWidth = 10;
  ASSERT_EQ(SheetCount(), 2);
  for (int n = 0; n < 2; ++n) {
    const TSheetDrawing sheet = DrawSheet(n);
    EXPECT_TRUE(HasText(sheet, "＋25")) << n;
    EXPECT_TRUE(HasText(sheet, "平均値")) << n;
    const double mean = kCentre + 25 * kPitch / 10;
    const std::vector<double> lines = PlotLines(sheet);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](double x) { return std::abs(x - mean) < 0.05; }), 1) << n;
  }
}

// The mean's label prints the mean true to every decimal it shows: the
// differences' 3 decimals, and one more with AveKetaUp, where the chart
// rounds to none and Keta adds one (the line stands at −0.6).
TEST_F(Histogram, TheMeansLabelIsTrueToTheDecimalsItPrints) {
  const std::string dataSet = R"({"items": [{"id": "a", "name": "a", "unit": "m", "valueFormat": "%.3f", "differenceFormat": "%.3f",)"
      R"( "chartDecimals": 0, "conditions": [{"tolerances": [[-1, 1], [-0.8, 0.8], [-0.5, 0.5]]}]}],)"
      R"( "points": [{"name": "P1", "values": {"a": {"design": 0, "measured": [-0.6]}}},)"
      R"( {"name": "P2", "values": {"a": {"design": 0, "measured": [-0.63]}}}]})";
  for (const auto& [keys, label] : {std::pair{"AveKetaUp=False\r\n", "－0.615"}, {"AveKetaUp=True\r\n", "－0.6150"}}) {
    Load(HistogramPage(std::string("AveLine=True\r\nAveMem=True\r\nAveMemZ=5\r\nKeta=1\r\n") + keys), dataSet);
    Answers().ClassWidth = 0.4;
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_TRUE(HasText(sheet, label)) << keys;
    const std::vector<double> lines = PlotLines(sheet);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](double x) { return std::abs(x - (kCentre - 1.5 * kPitch)) < 0.05; }),
              1)
        << keys;
  }
}

// The count above a bar stands over its bar and clear of every upright line
// by its backing's margin (3 points): beside the line where one runs
// through the bar's middle (the zero line, the class lines, the limit lines
// ±10 and ±20), with two digits too; no line shows through it.
TEST_F(Histogram, ACountStandsOverItsBarClearOfEveryUprightLine) {
  std::vector<std::optional<double>> differences = {0.0, 10.0, 10.0, 10.0, 20.0, 20.0};
  differences.insert(differences.end(), 12, -20.0);
  Load(HistogramPage("VDosu=True\r\nSMemLine=True\r\nSSubLine=True\r\nDMemLine=True\r\n"), OneItem(differences));
  Answers().ClassWidth = 10;
  const TSheetDrawing sheet = DrawSheet(0);
  const struct {
    const char* Count;
    double Middle;
  } cases[] = {{"1", kCentre}, {"3", kCentre + kPitch}, {"2", kCentre + 2 * kPitch}, {"12", kCentre - 2 * kPitch}};
  const double margin = 3 / 7.2 * kPixelsPerColumn;
  for (const auto& c : cases) {
    size_t count = sheet.Records.size();
    for (size_t i = 0; i < sheet.Records.size(); ++i) {
      const Record& r = sheet.Records[i];
      if (r.kind == RecordKind::Text && r.run.text == c.Count && r.run.origin.x > kPixelsPerColumn * 15) count = i;
    }
    ASSERT_LT(count, sheet.Records.size()) << c.Count;
    const TDeviceBox cell = TextCell(sheet.Records[count]);
    EXPECT_GE(cell.Left / kPixelsPerColumn, c.Middle - kPitch / 2) << c.Count;
    EXPECT_LE(cell.Right / kPixelsPerColumn, c.Middle + kPitch / 2) << c.Count;
    const TDeviceBox clearance{cell.Left - margin + 1, cell.Top, cell.Right + margin - 1, cell.Bottom};
    EXPECT_FALSE(AnyUprightLineThrough(sheet.Records, clearance)) << c.Count;
    EXPECT_FALSE(AnyLineShownThrough(sheet.Records, count)) << c.Count;
  }
}

// The mean's upright caption stands beside the mean line, at most a column
// off it, with no line through it, none between it and the mean line and
// none as near on its other side: left of the line where the zero line or a
// class boundary leaves it room, else right of it. Class width 20: the zero
// line at the centre, class boundaries 8.3 columns either side; a
// difference of 1 is 0.83 column.
TEST_F(Histogram, TheMeansCaptionStandsBesideItsLineWithNoLineThroughOrBeforeIt) {
  for (const double mean : {2.0, 1.0, 3.0, 4.0, 0.0, -2.0, -15.0}) {
    Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\nSMemLine=True\r\nSSubLine=True\r\n"), OneItem({mean}));
    Answers().ClassWidth = 20;
    const TSheetDrawing sheet = DrawSheet(0);
    const Record* caption = nullptr;
    for (const Record& r : sheet.Records)
      if (r.kind == RecordKind::Text && r.run.text == "平均値") caption = &r;
    ASSERT_NE(caption, nullptr) << mean;
    const TDeviceBox cell = TextCell(*caption);
    const double line = (kCentre + mean * kPitch / 20) * kPixelsPerColumn;
    EXPECT_TRUE(BesideItsLine(sheet.Records, cell, line, kPixelsPerColumn)) << mean << " " << cell;
  }
}

// The frequency grid runs across the mean's upright caption at every bar
// height; the caption stands on a box in the paper colour that hides the
// lines drawn before it, so that no line shows through it.
TEST_F(Histogram, NoLineShowsThroughTheMeansCaption) {
  for (const int points : {1, 2, 3, 5, 9}) {
    Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\nSMemLine=True\r\nSSubLine=True\r\nDMemLine=True\r\n"),
         OneItem(std::vector<std::optional<double>>(static_cast<size_t>(points), 2.0)));
    Answers().ClassWidth = 20;
    const TSheetDrawing sheet = DrawSheet(0);
    size_t caption = 0;
    while (caption < sheet.Records.size() &&
           !(sheet.Records[caption].kind == RecordKind::Text && sheet.Records[caption].run.text == "平均値"))
      ++caption;
    ASSERT_LT(caption, sheet.Records.size()) << points;
    ASSERT_TRUE(AnyLineThrough(sheet.Records, TextCell(sheet.Records[caption]))) << points;
    EXPECT_FALSE(AnyLineShownThrough(sheet.Records, caption)) << points;
  }
}

// The mean's caption is turned a quarter turn, read upwards as one word:
// 平 at its foot, its characters at their own pitch, not spread apart.
TEST_F(Histogram, TheMeansCaptionReadsUpwardsAsOneWord) {
  Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\n"), OneItem({2.0}));
  Answers().ClassWidth = 20;
  const TSheetDrawing sheet = DrawSheet(0);
  const Record* caption = nullptr;
  for (const Record& r : sheet.Records)
    if (r.kind == RecordKind::Text && r.run.text == "平均値") caption = &r;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->run.font.escapement, 900);
  EXPECT_FALSE(caption->run.font.face.starts_with("@"));
  const TDeviceBox cell = TextCell(*caption);
  EXPECT_LE(cell.Bottom - cell.Top, 3 * caption->run.font.em * 1.05) << cell;
}

// However tall the tallest bar, the mean's caption stays within its line,
// below the plot top, clear of the mean's value above it.
TEST_F(Histogram, TheMeansCaptionStaysWithinItsLineClearOfTheMeansValue) {
  for (const int points : {1, 6, 12, 13, 30}) {
    std::vector<std::optional<double>> differences(static_cast<size_t>(points), 2.0);
    differences.push_back(40.0);
    Load(HistogramPage("AveLine=True\r\nAveTitle=True\r\nAveMem=True\r\nAveMemZ=12.4\r\n"), OneItem(differences));
    Answers().ClassWidth = 20;
    const TSheetDrawing sheet = DrawSheet(0);
    const Record *caption = nullptr, *value = nullptr;
    for (const Record& r : sheet.Records) {
      if (r.kind != RecordKind::Text) continue;
      if (r.run.text == "平均値") caption = &r;
      if (r.run.origin.y < kPixelsPerLine * (kPlotTop - 1) && r.run.text.starts_with("＋")) value = &r;
    }
    ASSERT_NE(caption, nullptr) << points;
    ASSERT_NE(value, nullptr) << points;
    const TDeviceBox cell = TextCell(*caption);
    EXPECT_GE(cell.Top, kPixelsPerLine * (kPlotTop - 1) - 1) << points << " " << cell;
    EXPECT_FALSE(cell.Meets(TextCell(*value))) << points << " " << cell;
  }
}

TEST_F(Histogram, BrushStylesOutsideTheTableFillSolid) {
  const struct {
    int BrushStyle;
    bool Solid;
  } cases[] = {{0, true}, {1, false}, {6, false}, {7, true}, {-1, true}};
  for (const auto& c : cases) {
    Load(HistogramPage("BrushStyle=" + std::to_string(c.BrushStyle) + "\r\n"), OneItem({1.0}));
    Answers().ClassWidth = 10;
    const TSheetDrawing sheet = DrawSheet(0);
    ASSERT_EQ(Bars(sheet), 1u);
    for (const Record& r : sheet.Of(RecordKind::Polygon)) {
      if (Bounds(r).Width() > 4) {
        EXPECT_EQ(r.ToString().find("brush=$00C0C0C0/solid") != std::string::npos, c.Solid) << c.BrushStyle;
      }
    }
  }
}

TEST_F(Histogram, KikTitleEndsTheSheetAfterTheBarsAreDrawn) {
  Load(HistogramPage("KikTitle=True\r\n"), OneItem({1.0}));
  Answers().ClassWidth = 10;
  EXPECT_EQ(SheetError(0), "許容範囲のタイトル描画は未対応です。");
}

// Settings and host answers that would divide by zero, mirror or never end.
TEST_F(Histogram, OutOfRangeSettingsAndClassWidthsDrawFiniteSheets) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // The case's keys come first and count.
  const struct {
    const char* Keys;
    double ClassWidth;
    int Points;
  } cases[] = {
      {"SMemCount=0\r\nSaOnLeftLine=True\r\n", 10, 3},
      {"SMemCount=-5\r\nSaOnLeftLine=False\r\n", 10, 3},
      {"SMemInt=0\r\n", 10, 3},
      {"SMemInt=-3\r\n", 10, 3},
      {"DMemCount=0\r\n", 10, 20},
      {"DMemCount=-2\r\n", 10, 20},
      {"DMemInt=0\r\n", 10, 3},
      {"DMemInt=-1\r\n", 10, 3},
      {"SMemCount=2000000000\r\nDMemCount=2000000000\r\nSSubLine=False\r\nDMemLine=False\r\n", 1, 3},
      {"DMemShift=100\r\n", 10, 3},
      {"BrushStyle=9\r\n", 10, 3},
      {"BrushStyle=-1\r\nVDosu=True\r\n", 10, 3},
  };
  const char* drawAll = "AveLine=True\r\nAveTitle=True\r\nAveMem=True\r\nKikMem=True\r\nKikYajirusi=True\r\n"
                        "SMemLine=True\r\nSSubLine=True\r\nDMemLine=True\r\n";
  for (const auto& c : cases) {
    Load(HistogramPage(c.Keys + std::string(drawAll)), OneItem(std::vector<std::optional<double>>(c.Points, 1.0)));
    Answers().ClassWidth = c.ClassWidth;
    const TSheetDrawing sheet = DrawSheet(0);
    ExpectFinite(sheet, c.Keys);
    EXPECT_EQ(sheet.Of(RecordKind::Polygon).empty(), false) << c.Keys;
  }
  // A frame 4.5 lines high has divisions of height 0.
  Load("[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=99\r\n"
       "[HistogramFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=104\r\nHeight=4.5\r\n"
       "[HorizonHistogram Attribute]\r\nVisible=True\r\nSMemCount=3\r\nDMemShift=3\r\nDMemLine=True\r\n",
       OneItem({1.0}));
  ExpectFinite(DrawSheet(0), "height 4.5");
  // A narrow frame leaves out the class labels.
  Load(HistogramPage("SMemCount=300\r\n"), OneItem({1.0}));
  Answers().ClassWidth = 10;
  EXPECT_TRUE(ClassLabels(DrawSheet(0)).empty());
  // Class widths that place no value: no counts, no mean, limit or free
  // lines, the centre label only.
  PluginSettings += kFreeLines;
  for (const double w : {0.0, -10.0, nan, inf, -inf}) {
    Load(HistogramPage(drawAll), OneItem({1.0, 2.0}));
    Answers().ClassWidth = w;
    const TSheetDrawing sheet = DrawSheet(0);
    ExpectFinite(sheet, std::to_string(w));
    EXPECT_EQ(Counts(), std::vector<std::string>(5, "0")) << w;
    const std::vector<double> lines = PlotLines(sheet);
    EXPECT_EQ(lines.size(), 5u) << w;  // the zero line and the class lines
    EXPECT_EQ(ClassLabels(sheet), std::vector<std::string>{"0"}) << w;
    EXPECT_FALSE(HasText(sheet, "平均値")) << w;
  }
}

TEST_F(Histogram, AnyAttributeValuesAndClassWidthsEndTheSheet) {
  std::mt19937 random(20261214);
  const double widths[] = {10, 0.001, 1e300, -1, 0, std::numeric_limits<double>::quiet_NaN(), 1e-300, 3.7};
  const char* flags[] = {"SMemLine", "DMemLine", "SSubLine", "KikTitle", "KikMem", "KikYajirusi", "AveLine",
                         "AveTitle", "AveMem", "VDosu", "SaOnLeftLine", "KikKetaUp", "AveKetaUp", "OptMojFlg",
                         "OptLineColor", "Torimatome"};
  // Counts and intervals over their whole range; extra decimals, pen widths
  // and offsets as a settings dialog gives them.
  const std::vector<int> anyCount = {-1000000, -3, -1, 0, 1, 2, 3, 7, 13, 50, 1001, 2000000000};
  const std::map<std::string, std::vector<int>> numbers = {
      {"SMemCount", anyCount}, {"DMemCount", anyCount}, {"SMemInt", anyCount}, {"DMemInt", anyCount},
      {"SKmk.Count", anyCount}, {"KikDirection", anyCount}, {"BrushStyle", anyCount},
      {"LineWidth", {0, 1, 3, 10}}, {"Keta", {0, 1, 2, 3}}, {"DMemShift", {-40, -3, 0, 1, 3, 40}},
      {"AveMemZ", {-100, 0, 5, 100}},
  };
  PluginSettings += kFreeLines;
  for (int run = 0; run < 40; ++run) {
    std::string keys;
    for (const char* flag : flags) keys += std::string(flag) + (random() % 2 ? "=True\r\n" : "=False\r\n");
    for (const auto& [key, values] : numbers)
      keys += key + "=" + std::to_string(values[random() % values.size()]) + "\r\n";
    std::vector<std::optional<double>> differences;
    for (int p = 0; p < 15; ++p) differences.push_back(static_cast<double>(random() % 61) - 30);
    Load(HistogramPage(keys), DataSet({{"a", 20}, {"b", 20 + static_cast<int>(random() % 2) * 10}},
                                      {differences, differences}));
    Answers().ClassWidth = widths[random() % std::size(widths)];
    const std::string error = SheetError(0);
    EXPECT_TRUE(error.empty() || error == "許容範囲のタイトル描画は未対応です。") << error << "\n" << keys;
  }
}

}  // namespace
