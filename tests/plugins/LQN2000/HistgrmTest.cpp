// LQN2000's histogram of the differences, on the frequency table's settings.
#include "plugins/LQN2000/Histgrm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/plugins/LQN2000/HistogramData.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/FiniteRecords.h"

namespace {

using namespace histogram_test;
using rtl::gfx::Record;
using rtl::gfx::RecordKind;

class FrequencyHistogram : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    Answers() = {};
  }

  // The plug-in on the data set, and a histogram with the frequency table's
  // shipped settings: 21 classes from column 24 to 150, baseline at line 56,
  // top at 32, vertical lines up to 22; 12 divisions.
  lqn2000::THistgram& Open(const std::string& json) {
    plugin_ = MakePlugin();
    plugin_->SetHostCallbacks(host::HostVersion, AnsweringHostData, host::HostKshData);
    dataSet_ = WriteDataSet(json);
    Open(*plugin_, dataSet_);
    hist_ = std::make_unique<lqn2000::THistgram>("Hist");
    hist_->LoadSettings(*plugin_, 8);
    hist_->DMemCount = 12;
    hist_->WLeft = 17;
    hist_->WRight = 157;
    hist_->KikLine = hist_->KikMem = hist_->AveLine = hist_->AveMem = true;
    return *hist_;
  }
  using PluginObjectHost::Open;

  TSheet Draw(std::vector<int32_t> items = {1}, int32_t kindFlag1 = 1, int32_t kindFlag2 = 1) {
    TExtCanvas& canvas = *plugin_->DrawCanvas;
    return RecordSheet(canvas, [&] { hist_->Draw(canvas, items, kindFlag1, kindFlag2); });
  }

  std::vector<std::string> Counts() const {
    return std::vector<std::string>(hist_->ClassCounts().begin(), hist_->ClassCounts().end());
  }

  std::unique_ptr<TPrfDll> plugin_;
  std::string dataSet_;
  std::unique_ptr<lqn2000::THistgram> hist_;
};

TEST_F(FrequencyHistogram, ReadsItsKeysBehindItsPrefixAndTheLineNamesWithout) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  EXPECT_EQ(hist.GLeft, 24);
  EXPECT_EQ(hist.GBottom, 56);
  EXPECT_EQ(hist.SMemCount, 11);
  EXPECT_EQ(hist.KikTtl1, "規格値");
  EXPECT_EQ(hist.KikNm1, "規格値");
  EXPECT_EQ(hist.AveNm, "平均値");
  EXPECT_EQ(hist.ScaleCaption.Size, 10);
  EXPECT_EQ(hist.ScaleCaption.FontName, plugin_->TitleFontName);

  lqn2000::THistgram other("Other");
  other.LoadSettings(*plugin_, 8);
  EXPECT_EQ(other.GLeft, 0);
  EXPECT_EQ(other.KikTtl2, "管理基準値");
  EXPECT_TRUE(other.OptMojFlg);
  EXPECT_EQ(other.KikNm1, "規格値");
}

TEST_F(FrequencyHistogram, AReadingErrorKeepsTheKeysReadSoFar) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  hist.GLeft = 99;
  hist.ScaleCaption.Size = 14;
  hist.LoadSettings(*plugin_, 9);
  EXPECT_EQ(hist.GLeft, 99);
  EXPECT_EQ(hist.ScaleCaption.Size, 10);
}

TEST_F(FrequencyHistogram, NineClassesOfFiveASideCountEachDifferenceBelowItsUpperBound) {
  // Class width 10: the centre class runs from -5 to 5, the range from -45 to 45.
  const struct {
    const char* Difference;
    int Class;  // 0 none
  } cases[] = {
      {"0", 5},
      {"5", 6},               // half a class width: the class above the centre
      {"4.999999999999", 6},  // within 10^-11 of it
      {"4.9999999", 5},
      {"-45", 1},
      {"-1000", 1},  // below the range: the first class
      {"44.9", 9},
      {"45", 0},  // at the top of the range: no class
      {"1,000", 0},
  };
  lqn2000::THistgram& hist = Open(OneItem({0.0}));
  hist.SMemCount = 5;
  Answers().ClassWidth = 10;
  for (const auto& c : cases) {
    Answers().Differences = {{1, c.Difference}};
    plugin_->OpenDataFile(dataSet_);  // the host's data changed
    std::vector<std::string> expected(9, "0");
    if (c.Class > 0) expected[static_cast<size_t>(c.Class - 1)] = "1";
    EXPECT_EQ(hist.MaxFrequency(std::vector<int32_t>{1}, 0, 0), c.Class > 0 ? 1 : 0) << c.Difference;
    EXPECT_EQ(Counts(), expected) << c.Difference;
  }
}

// The counts and the mean are kept for the open data: a sheet drawn again
// draws alike, and once a point is deleted it draws what the data left give.
TEST_F(FrequencyHistogram, TheCountsAndTheMeanFollowTheOpenData) {
  Answers().ClassWidth = 10;
  const auto draw = [&](lqn2000::THistgram& hist) {
    hist.SMemCount = 5;
    return Draw().Records;
  };
  lqn2000::THistgram& hist = Open(OneItem({1.0, 1.0, 32.0}));
  const std::vector<Record> first = draw(hist);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "0", "0", "2", "0", "0", "1", "0"}));
  EXPECT_EQ(draw(hist), first);
  plugin_->DeletePoint(3);
  const std::vector<Record> left = draw(hist);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "0", "0", "2", "0", "0", "0", "0"}));
  EXPECT_EQ(left, draw(Open(OneItem({1.0, 1.0}))));
}

TEST_F(FrequencyHistogram, AClassWidthBeyondAThousandMillionCountsOnlyTheDifferences) {
  lqn2000::THistgram& hist = Open(OneItem({0.0}));
  hist.SMemCount = 5;
  Answers().ClassWidth = 1e9;
  EXPECT_EQ(hist.MaxFrequency(std::vector<int32_t>{1}, 0, 0), 1);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "0", "0", "1", "0", "0", "0", "0"}));
}

TEST_F(FrequencyHistogram, AWantedKindGoesToTheHostAsThreeAtTheMostFrequentToleranceAndTwoOverAllPoints) {
  lqn2000::THistgram& hist = Open(OneItem({1.0, 2.0}));
  const struct {
    int32_t Mode, Flag1, Flag2, Sent1, Sent2;
  } cases[] = {
      {1, 1, 1, 3, 3},
      {2, 1, 1, 2, 2},
      {1, 0, 1, 0, 3},
      {2, 1, 0, 2, 0},
  };
  for (const auto& c : cases) {
    hist.Mode = c.Mode;
    Answers().StepRequests.clear();
    hist.MaxFrequency(std::vector<int32_t>{1}, c.Flag1, c.Flag2);
    ASSERT_EQ(Answers().StepRequests.size(), 1u);
    const TYekDll& r = Answers().StepRequests[0];
    EXPECT_EQ(r.KikakuKind, c.Sent1) << c.Mode << c.Flag1 << c.Flag2;
    EXPECT_EQ(r.Option2, c.Sent2) << c.Mode << c.Flag1 << c.Flag2;
    EXPECT_EQ(r.DisplayFlag, hist.SMemCount - 1);
    EXPECT_EQ(r.FirstPoint, 1);
    EXPECT_EQ(r.LastPoint, 2);
  }
}

TEST_F(FrequencyHistogram, DrawsBarsTheMeanAndTheLimitLinesWithTheirLabels) {
  // Class width 2 (tolerance 20 over ten classes): three differences 1 make
  // one bar in the class above the centre; the mean 1.0 with one extra decimal.
  lqn2000::THistgram& hist = Open(OneItem({1.0, 1.0, 1.0}));
  hist.Keta = 1;
  hist.AveKetaUp = true;
  const TSheet sheet = Draw();
  EXPECT_EQ(hist.ClassWidth(), 2);
  EXPECT_EQ(hist.MaxCount(), 3);
  EXPECT_EQ(sheet.Bars().size(), 1u);
  EXPECT_TRUE(sheet.HasText(" 0 "));
  EXPECT_EQ(sheet.TextsInRow(hist.KikMemZ), (std::vector<std::string>{"－20", "＋20"}));
  EXPECT_EQ(sheet.TextsInRow(hist.KijMemZ), (std::vector<std::string>{"－10", "＋10"}));
  EXPECT_EQ(sheet.TextsInRow(hist.AveMemZ), std::vector<std::string>{"＋1.0"});
  // Centre at column 87, classes of 6 columns: the limits ±20 ten classes out.
  EXPECT_FALSE(sheet.VerticalsAt(87 - 60, 56, 22).empty());
  EXPECT_FALSE(sheet.VerticalsAt(87 + 60, 56, 22).empty());
  EXPECT_FALSE(sheet.VerticalsAt(87 + 3, 56, 22).empty());  // the mean
}

// The mean's label prints the mean true to every decimal it shows: the
// differences' 3 decimals, and one more with AveKetaUp, where the chart
// rounds to none and Keta adds one (the line stands at −0.6).
TEST_F(FrequencyHistogram, TheMeansLabelIsTrueToTheDecimalsItPrints) {
  const std::string json = R"({"items": [{"id": "a", "name": "a", "unit": "m", "valueFormat": "%.3f", "differenceFormat": "%.3f",)"
      R"( "chartDecimals": 0, "conditions": [{"tolerances": [[-1, 1], [-0.8, 0.8], [-0.5, 0.5]]}]}],)"
      R"( "points": [{"name": "P1", "values": {"a": {"design": 0, "measured": [-0.6]}}},)"
      R"( {"name": "P2", "values": {"a": {"design": 0, "measured": [-0.63]}}}]})";
  for (const bool up : {false, true}) {
    lqn2000::THistgram& hist = Open(json);
    hist.Keta = 1;
    hist.AveKetaUp = up;
    Answers().ClassWidth = 0.1;
    const TSheet sheet = Draw();
    EXPECT_EQ(sheet.TextsInRow(hist.AveMemZ), std::vector<std::string>{up ? "－0.6150" : "－0.615"}) << up;
    EXPECT_FALSE(sheet.VerticalsAt(87 - 6 * 6, 56, 22).empty()) << up;
  }
}

TEST_F(FrequencyHistogram, AKindWithDifferentLimitsOfTheItemsDrawsNoLimitOrFreeLines) {
  lqn2000::THistgram& hist = Open(DataSet({{"a", {20, 10, 1}}, {"b", {30, 10, 1}}}, {{1.0}, {2.0}}));
  // Free line 1 at half the lower limits.
  plugin_->PluginIni->WriteBoolStr("Grp Line", "DnFlg 0", true);
  plugin_->PluginIni->WriteString("Grp Line", "DnData 0", "50");
  hist.LoadSettings(*plugin_, 8);
  EXPECT_TRUE(hist.FreeLinesOn[0]);
  EXPECT_TRUE(hist.FreeLinesOn[1]);
  hist.DMemCount = 12;
  hist.KikLine = hist.KikMem = hist.KikTitle = true;
  const TSheet sheet = Draw({1, 2});
  EXPECT_TRUE(sheet.TextsInRow(hist.KikMemZ).empty());
  const std::vector<std::string> kind2 = sheet.TextsInRow(hist.KijMemZ);
  EXPECT_EQ(kind2.size(), 3u);
  EXPECT_NE(std::find(kind2.begin(), kind2.end(), "－10"), kind2.end());
  EXPECT_NE(std::find(kind2.begin(), kind2.end(), "＋10"), kind2.end());
  EXPECT_FALSE(sheet.HasText("下限規格値"));
  EXPECT_TRUE(sheet.HasText("下限管理基準値"));
  EXPECT_EQ(hist.MaxCount(), 2);
}

TEST_F(FrequencyHistogram, ADesignOverLowerLimitIsTitledWithTheDesignOverWord) {
  const std::string json =
      R"({"items": [{"id": "a", "name": "a", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[0, null]]}]}],)"
      R"( "points": [{"name": "P1", "values": {"a": {"design": 0, "measured": [3]}}}]})";
  const struct {
    bool SekOvrFlg, Marked;
    const char* Title;
  } cases[] = {{true, true, "設計値以上"}, {false, true, "下限規格値"}, {true, false, "下限規格値"}};
  for (const auto& c : cases) {
    lqn2000::THistgram& hist = Open(json);
    plugin_->SekOvr = true;
    plugin_->SekOvrItems.Clear();
    if (c.Marked) plugin_->SekOvrItems.Add("1");
    hist.KikTitle = true;
    hist.SekOvrFlg = c.SekOvrFlg;
    EXPECT_TRUE(Draw({1}, 1, 0).HasText(c.Title)) << c.SekOvrFlg << c.Marked;
  }
}

// A limit's title stands on its white box and is written so that it stands
// out there: in a light yellow line colour (1.1:1 on white) it is written
// black, while the limit's value below the chart keeps the yellow.
TEST_F(FrequencyHistogram, ALimitsTitleOnItsWhiteBoxCanBeRead) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  hist.KikTitle = true;
  const int n = plugin_->TitleTexts.IndexOf(hist.KikNm1) + 1;
  ASSERT_GT(n, 0);
  plugin_->CommonSettings().WriteIndexedString("TC", n, "$0080FFFF");
  std::map<std::string, rtl::gfx::Color> colours;
  for (const Record& r : Draw({1}, 1, 0).Records)
    if (r.kind == RecordKind::Text) colours[r.run.text] = r.run.color;
  for (const char* title : {"下限規格値", "上限規格値"}) EXPECT_EQ(colours[title], rtl::gfx::kBlack) << title;
  for (const char* value : {"－20", "＋20"}) EXPECT_EQ(colours[value], 0x80FFFFu) << value;
}

TEST_F(FrequencyHistogram, AMissingLineNameDrawsTheLimitLinesBlackThinAndSolid) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  const auto limitPen = [&] {
    const std::vector<Record> lines = Draw({1}, 1, 0).VerticalsAt(87 - 60, 56, 22);
    return lines.empty() ? std::optional<rtl::gfx::DevicePen>() : lines[0].state.pen;
  };
  const std::optional<rtl::gfx::DevicePen> named = limitPen();
  ASSERT_TRUE(named);
  EXPECT_NE(named->color, rtl::gfx::kBlack);
  hist.KikNm1.clear();
  const std::optional<rtl::gfx::DevicePen> missing = limitPen();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->color, rtl::gfx::kBlack);
  EXPECT_EQ(missing->width, 1);
  EXPECT_EQ(missing->style, rtl::gfx::PenStyle::Solid);
}

TEST_F(FrequencyHistogram, TheBrushStylesMapOntoTheCanvasStylesAndAnUnknownOneFillsSolid) {
  using rtl::gfx::BrushStyle;
  const struct {
    int32_t Setting;
    BrushStyle Style;
  } cases[] = {{0, BrushStyle::Solid},     {1, BrushStyle::BDiagonal},  {2, BrushStyle::FDiagonal},
               {3, BrushStyle::Cross},     {4, BrushStyle::DiagCross},  {5, BrushStyle::Horizontal},
               {6, BrushStyle::Vertical},  {7, BrushStyle::Solid},      {-1, BrushStyle::Solid}};
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  for (const auto& c : cases) {
    hist.BrushStyle = c.Setting;
    const std::vector<Record> bars = Draw().Bars();
    ASSERT_EQ(bars.size(), 1u) << c.Setting;
    EXPECT_EQ(bars[0].state.brush.style, c.Style) << c.Setting;
  }
}

// The count above a bar stands over its bar and clear of every upright line
// by its backing's margin (3 points): beside the line where one runs
// through the bar's middle (the zero line and the class lines, the limits
// ±10 and ±20 on classes 5 and 10 out), with two digits too; no line shows
// through it.
TEST_F(FrequencyHistogram, ACountStandsOverItsBarClearOfEveryUprightLine) {
  std::vector<std::optional<double>> differences = {0.0, 10.0, 10.0, 10.0, 20.0, 20.0};
  differences.insert(differences.end(), 12, -4.0);
  lqn2000::THistgram& hist = Open(OneItem(differences));
  hist.SMemLine = hist.DMemLine = true;
  hist.AveLine = false;
  Answers().ClassWidth = 2;
  const TSheet sheet = Draw();
  // Classes of 6 columns, the centre class's middle at column 87.
  const struct {
    const char* Count;
    double Middle;
  } cases[] = {{"1", 87}, {"3", 117}, {"2", 147}, {"12", 75}};
  const double px = (sheet.Far.x - sheet.Origin.x) / 1000.0, margin = 3 / 7.2 * px;
  for (const auto& c : cases) {
    size_t count = sheet.Records.size();
    for (size_t i = 0; i < sheet.Records.size(); ++i) {
      const Record& r = sheet.Records[i];
      if (r.kind == RecordKind::Text && r.run.text == c.Count && sheet.Column(r.run.origin.x) > 16) count = i;
    }
    ASSERT_LT(count, sheet.Records.size()) << c.Count;
    const TDeviceBox cell = TextCell(sheet.Records[count]);
    EXPECT_GE(sheet.Column(cell.Left), c.Middle - 3) << c.Count;
    EXPECT_LE(sheet.Column(cell.Right), c.Middle + 3) << c.Count;
    const TDeviceBox clearance{cell.Left - margin + 1, cell.Top, cell.Right + margin - 1, cell.Bottom};
    EXPECT_FALSE(AnyUprightLineThrough(sheet.Records, clearance)) << c.Count;
    EXPECT_FALSE(AnyLineShownThrough(sheet.Records, count)) << c.Count;
  }
}

// Limits ±20 (kind 1) and ±10 (kind 2) close together where the class width
// is wide: each label stands in its kind's row reaching its own line, none
// on another; each arrow points inwards from its line and runs into none.
// Class width 2: the limits 30 to 120 columns apart; 20: 3 to 12; 100: under 3.
TEST_F(FrequencyHistogram, NeighbouringLimitsKeepTheirLabelsAndArrowsApart) {
  for (const double w : {2.0, 20.0, 100.0}) {
    lqn2000::THistgram& hist = Open(OneItem({1.0, 2.0}));
    hist.AveLine = false;
    hist.KikYajirusi = true;
    Answers().ClassWidth = w;
    const TSheet sheet = Draw();
    std::vector<std::pair<double, TDeviceBox>> labels;
    for (const Record& r : sheet.Records) {
      if (r.kind != RecordKind::Text || sheet.Line(r.run.origin.y) < hist.KikMemZ - 1) continue;
      if (!r.run.text.starts_with("－") && !r.run.text.starts_with("＋")) continue;
      const double sign = r.run.text.starts_with("－") ? -1 : 1;
      labels.emplace_back(sign * std::stod(r.run.text.substr(2)), TextCell(r));
    }
    ASSERT_EQ(labels.size(), 4u) << w;
    for (const auto& [value, cell] : labels) {
      EXPECT_LE(sheet.Column(cell.Left), 87 + value * 6 / w + 0.1) << w << " " << value;
      EXPECT_GE(sheet.Column(cell.Right), 87 + value * 6 / w - 0.1) << w << " " << value;
      for (const auto& [other, otherCell] : labels) {
        if (other == value) continue;
        EXPECT_FALSE(cell.Meets(otherCell)) << w << " " << value << " " << other;
      }
    }
    // The arrows' shafts: level lines in the kinds' colours (the titles'
    // boxes are edged in white).
    std::vector<TDeviceBox> shafts;
    for (const Record& r : sheet.Records) {
      if (r.kind != RecordKind::Polyline || r.points.size() != 2 || r.state.pen.color == rtl::gfx::kBlack ||
          r.state.pen.color == rtl::gfx::kWhite)
        continue;
      const auto [left, right] = std::minmax(r.points[0].x, r.points[1].x);
      if (r.points[0].y == r.points[1].y) shafts.push_back({double(left), 0, double(right), 0});
    }
    // Shortened where the lines come near (w = 20), none where they leave no room for a head.
    EXPECT_EQ(shafts.size(), w <= 20 ? 4u : 0u) << w;
    for (size_t i = 0; i < shafts.size(); ++i)
      for (size_t j = i + 1; j < shafts.size(); ++j)
        EXPECT_TRUE(shafts[i].Right < shafts[j].Left || shafts[j].Right < shafts[i].Left) << w << " " << i << " " << j;
  }
}

// The index of the record of the mean's upright caption, the record count
// when there is none.
size_t MeanCaption(const TSheet& sheet) {
  size_t at = 0;
  while (at < sheet.Records.size() &&
         !(sheet.Records[at].kind == RecordKind::Text && sheet.Records[at].run.text == "平均値"))
    ++at;
  return at;
}

// The mean's upright caption stands beside the mean line, at most a column
// off it, with no line through it, none between it and the mean line and
// none as near on its other side. Classes of 6 columns, the centre line at
// column 87, class boundaries 3 columns either side of it and class lines 6
// columns; class width 10: a difference of 1 is 0.6 column, and a line of
// these close on the left puts the caption right of its line.
TEST_F(FrequencyHistogram, TheMeansCaptionStandsBesideItsLineWithNoLineThroughOrBeforeIt) {
  for (const double mean : {0.0, 1.0, 4.0, -1.0, 6.0, -4.0}) {
    lqn2000::THistgram& hist = Open(OneItem({mean}));
    hist.SMemLine = hist.AveTitle = true;
    Answers().ClassWidth = 10;
    const TSheet sheet = Draw();
    const size_t caption = MeanCaption(sheet);
    ASSERT_LT(caption, sheet.Records.size()) << mean;
    const TDeviceBox cell = TextCell(sheet.Records[caption]);
    const double column = (sheet.Far.x - sheet.Origin.x) / 1000.0;
    const double line = sheet.Origin.x + (87 + mean * 0.6) * column;
    EXPECT_TRUE(BesideItsLine(sheet.Records, cell, line, column)) << mean << " " << cell;
  }
}

// The frequency grid runs across the mean's upright caption at every bar
// height; the caption stands on a box in the paper colour that hides the
// lines drawn before it, so that no line shows through it.
TEST_F(FrequencyHistogram, NoLineShowsThroughTheMeansCaption) {
  for (const int points : {1, 2, 3, 5, 8}) {
    lqn2000::THistgram& hist = Open(OneItem(std::vector<std::optional<double>>(points, 1.0)));
    hist.SMemLine = hist.DMemLine = hist.AveTitle = true;
    Answers().ClassWidth = 10;
    const TSheet sheet = Draw();
    const size_t caption = MeanCaption(sheet);
    ASSERT_LT(caption, sheet.Records.size()) << points;
    ASSERT_TRUE(AnyLineThrough(sheet.Records, TextCell(sheet.Records[caption]))) << points;
    EXPECT_FALSE(AnyLineShownThrough(sheet.Records, caption)) << points;
  }
}

// The mean's caption is turned a quarter turn, read upwards as one word
// like the limits' titles: its characters at their own pitch, not spread.
TEST_F(FrequencyHistogram, TheMeansCaptionReadsUpwardsAsOneWordLikeTheLimitsTitles) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  hist.AveTitle = hist.KikTitle = true;
  const TSheet sheet = Draw();
  const size_t caption = MeanCaption(sheet);
  ASSERT_LT(caption, sheet.Records.size());
  const Record& r = sheet.Records[caption];
  for (const Record& title : sheet.Records)
    if (title.kind == RecordKind::Text && title.run.text == "下限規格値") {
      EXPECT_EQ(r.run.font.escapement, title.run.font.escapement);
      EXPECT_EQ(r.run.font.face, title.run.font.face);
    }
  EXPECT_EQ(r.run.font.escapement, 900);
  const TDeviceBox cell = TextCell(r);
  EXPECT_LE(cell.Bottom - cell.Top, 3 * r.run.font.em * 1.05) << cell;
}

// The limits' turned titles and the mean's caption where their lines come
// close: limits ±20 (kind 1) and ±10 (kind 2), classes of 6 columns from
// the centre at column 87 with a line every 3 columns. Class width 40 and
// 60 put the limits of a side 1.5 and 1 column apart, leaving neither title
// room between the lines, and the mean 80 beyond them; class width 10 puts
// the mean 16 a little right of a class boundary and 2.4 columns left of
// the upper limit 20.
// No title stands on another or on the mean's caption, each is nearer its
// own line than any other limit's or the mean's, and where two cannot both
// stand the control reference value's yields: the standard values' titles
// and the mean's caption always stand.
TEST_F(FrequencyHistogram, TheLimitsTitlesStandBesideTheirOwnLinesNoneOnAnother) {
  const struct {
    double Difference, ClassWidth;
  } cases[] = {{80.0, 40}, {80.0, 60}, {16.0, 10}};
  for (const auto& c : cases) {
    lqn2000::THistgram& hist = Open(OneItem({c.Difference}));
    hist.SMemLine = hist.KikTitle = hist.AveTitle = true;
    Answers().ClassWidth = c.ClassWidth;
    const TSheet sheet = Draw();
    const auto at = [&](double value) { return 87 + value * 6 / c.ClassWidth; };
    const std::map<std::string, double> lines = {{"下限規格値", at(-20)},     {"上限規格値", at(20)},
                                                 {"下限管理基準値", at(-10)}, {"上限管理基準値", at(10)},
                                                 {"平均値", at(c.Difference)}};
    std::vector<std::pair<std::string, TDeviceBox>> turned;
    for (const Record& r : sheet.Records)
      if (r.kind == RecordKind::Text && r.run.font.escapement == 900) turned.emplace_back(r.run.text, TextCell(r));
    for (const char* standing : {"下限規格値", "上限規格値", "平均値"})
      EXPECT_TRUE(sheet.HasText(standing)) << c.ClassWidth << " " << standing;
    for (size_t i = 0; i < turned.size(); ++i) {
      const auto& [text, cell] = turned[i];
      ASSERT_EQ(lines.count(text), 1u) << text;
      const double middle = sheet.Column((cell.Left + cell.Right) / 2);
      for (const auto& [other, line] : lines) {
        if (other == text) continue;
        EXPECT_LT(std::fabs(middle - lines.at(text)), std::fabs(middle - line))
            << c.ClassWidth << " " << text << " " << other;
      }
      for (size_t j = i + 1; j < turned.size(); ++j)
        EXPECT_FALSE(cell.Meets(turned[j].second)) << c.ClassWidth << " " << text << " " << turned[j].first;
    }
  }
}

TEST_F(FrequencyHistogram, BarsTakeTheItemColourOrMColorAndSilverInMonochrome) {
  lqn2000::THistgram& hist = Open(OneItem({1.0}));
  const auto barColour = [&] {
    const std::vector<Record> bars = Draw().Bars();
    return bars.empty() ? -1 : static_cast<int32_t>(bars[0].state.brush.color);
  };
  hist.GrpCount = 2;
  hist.MColor = 0x123456;
  EXPECT_EQ(barColour(), 0x123456);
  hist.GrpCount = 1;
  EXPECT_EQ(barColour(), plugin_->ItemColor(1));
  plugin_->Monochrome = true;
  EXPECT_EQ(barColour(), 0xC0C0C0);
}

// Settings a user may write that would hang the drawing or divide by zero:
// each gives a finished sheet on the paper.
TEST_F(FrequencyHistogram, BadSettingsGiveAFinishedSheetWithFiniteCoordinates) {
  const auto grid = [](const TSheet& sheet) {
    size_t lines = 0;
    for (const Record& r : sheet.Records)
      if (!r.points.empty() && std::abs(sheet.Column(r.points.front().x) - 17) < 0.1 &&
          std::abs(sheet.Column(r.points.back().x) - 157) < 0.1)
        ++lines;
    return lines;
  };
  const auto frequencyLabels = [](const TSheet& sheet) {
    size_t labels = 0;
    for (const Record& r : sheet.Records)
      if (r.kind == RecordKind::Text && sheet.Column(r.run.origin.x) < 16) ++labels;
    return labels;
  };
  const auto classLabels = [](const TSheet& sheet) { return sheet.TextsInRow(57.3).size(); };
  struct TCase {
    const char* What;
    void (*Set)(lqn2000::THistgram&);
    void (*Check)(const lqn2000::THistgram&, const TSheet&, size_t grid, size_t frequencyLabels, size_t classLabels);
  };
  const TCase cases[] = {
      {"SMemCount 0 counts as 1", [](lqn2000::THistgram& h) { h.SMemCount = 0; },
       [](const lqn2000::THistgram& h, const TSheet&, size_t, size_t, size_t) {
         EXPECT_EQ(h.ClassCounts().Count(), 1);
       }},
      {"SMemCount 5000 counts as 1000", [](lqn2000::THistgram& h) { h.SMemCount = 5000; },
       [](const lqn2000::THistgram& h, const TSheet&, size_t, size_t, size_t) {
         EXPECT_EQ(h.ClassCounts().Count(), 1999);
       }},
      {"DLinClum 0 draws no grid", [](lqn2000::THistgram& h) { h.DLinClum = 0; },
       [](const lqn2000::THistgram&, const TSheet&, size_t grid, size_t, size_t) { EXPECT_EQ(grid, 0u); }},
      {"DLinClum -2 draws no grid", [](lqn2000::THistgram& h) { h.DLinClum = -2; },
       [](const lqn2000::THistgram&, const TSheet&, size_t grid, size_t, size_t) { EXPECT_EQ(grid, 0u); }},
      {"DMemInt 0 draws the label 0 alone", [](lqn2000::THistgram& h) { h.DMemInt = 0; },
       [](const lqn2000::THistgram&, const TSheet&, size_t, size_t labels, size_t) { EXPECT_EQ(labels, 1u); }},
      {"GTop on GBottom draws the label 0 alone", [](lqn2000::THistgram& h) { h.GTop = h.GBottom; },
       [](const lqn2000::THistgram&, const TSheet&, size_t, size_t labels, size_t) { EXPECT_EQ(labels, 1u); }},
      {"SMemInt 0 leaves the class labels out", [](lqn2000::THistgram& h) { h.SMemInt = 0; },
       [](const lqn2000::THistgram&, const TSheet&, size_t, size_t, size_t labels) { EXPECT_EQ(labels, 0u); }},
      {"label boxes of no width leave the class labels out",
       [](lqn2000::THistgram& h) { h.GRight = h.GLeft + 10; },
       [](const lqn2000::THistgram&, const TSheet&, size_t, size_t, size_t labels) { EXPECT_EQ(labels, 0u); }},
      {"BrushStyle 99 fills solid", [](lqn2000::THistgram& h) { h.BrushStyle = 99; },
       [](const lqn2000::THistgram&, const TSheet& sheet, size_t, size_t, size_t) {
         ASSERT_FALSE(sheet.Bars().empty());
         EXPECT_EQ(sheet.Bars()[0].state.brush.style, rtl::gfx::BrushStyle::Solid);
       }},
  };
  for (const TCase& c : cases) {
    lqn2000::THistgram& hist = Open(OneItem({1.0, -3.0}));
    c.Set(hist);
    const TSheet sheet = Draw();
    ExpectFiniteRecords(sheet.Records, c.What);
    c.Check(hist, sheet, grid(sheet), frequencyLabels(sheet), classLabels(sheet));
  }
}

TEST_F(FrequencyHistogram, AClassWidthThatIsNoPositiveNumberCountsAsNoData) {
  for (const double width : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    lqn2000::THistgram& hist = Open(OneItem({1.0, -3.0}));
    hist.KikTitle = hist.KikYajirusi = hist.AveTitle = true;
    Answers().ClassWidth = width;
    const TSheet sheet = Draw();
    const std::string what = std::to_string(width);
    ExpectFiniteRecords(sheet.Records, what);
    EXPECT_EQ(hist.MaxCount(), 0) << what;
    EXPECT_TRUE(sheet.Bars().empty()) << what;
    EXPECT_EQ(sheet.ChartTexts(), std::vector<std::string>{" 0 "}) << what;
  }
}

}  // namespace
