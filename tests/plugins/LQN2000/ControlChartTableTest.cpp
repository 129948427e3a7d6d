// Page 6 of LQN2000, the control chart table, and its chart.
#include "plugins/LQN2000/LQN20006.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/plugins/LQN2000/ChartHost.h"
#include "tests/plugins/LQN2000/ColumnLines.h"
#include "tests/support/DeviceBoxes.h"

namespace {

constexpr double kChartX0 = 26;

class ControlChartTable : public LqnChartHost {
protected:
  static TLQN20006& Page(TPrfDll& plugin) { return static_cast<TLQN20006&>(plugin.Pages(6)); }
  static std::vector<std::optional<int>> Differences(int n) {
    std::vector<std::optional<int>> d;
    for (int i = 0; i < n; ++i) d.push_back(i % 2 ? 10 : -10);
    return d;
  }
  TLqnDrawing DrawChart(TPrfDll& plugin, int32_t sheet = 0) {
    return Draw([&] { Page(plugin).DrawChart(sheet); });
  }
};

TEST_F(ControlChartTable, PointsFillThreeBlocksOfTheFirstSheetAndFourOfEachFurtherSheet) {
  struct TCase {
    int Points, Conditions;
    std::string FormInfo;
    int PerBlock, SheetsPerItem;
    std::vector<std::pair<int, int>> FirstSheetBlocks;  // first and last point of blocks 1 to 3
  };
  const TCase cases[] = {
      {25, 1, "", 10, 1, {{1, 10}, {11, 20}, {21, 25}}},
      {31, 1, "", 10, 2, {{1, 10}, {11, 20}, {21, 30}}},
      {13, 20, "AllJkn=True\r\n", 4, 2, {{1, 4}, {5, 8}, {9, 12}}},
  };
  for (const TCase& c : cases) {
    TLQN20006& page = Page(Open(c.FormInfo, Data(Differences(c.Points), 1, c.Conditions)));
    EXPECT_EQ(page.PointsPerBlock, c.PerBlock) << c.Points;
    EXPECT_EQ(page.SheetsPerItem(), c.SheetsPerItem) << c.Points;
    EXPECT_EQ(page.SheetCount(), c.SheetsPerItem) << c.Points;
    EXPECT_EQ(page.Group(0).Items(0).LastPoint, -1) << c.Points;
    EXPECT_EQ(page.SheetLastPoint[0], c.FirstSheetBlocks[2].second) << c.Points;
    EXPECT_EQ(page.SheetLastPoint.back(), c.Points) << c.Points;
    for (int b = 1; b <= 3; ++b) {
      EXPECT_EQ(page.Group(0).Items(b).FirstPoint, c.FirstSheetBlocks[b - 1].first) << c.Points;
      EXPECT_EQ(page.Group(0).Items(b).LastPoint, c.FirstSheetBlocks[b - 1].second) << c.Points;
    }
    if (c.SheetsPerItem == 2) {
      const int32_t next = c.FirstSheetBlocks[2].second + 1;
      EXPECT_EQ(page.SheetFirstPoint[1], next);
      EXPECT_EQ(page.Group(1).Items(0).FirstPoint, next);
      EXPECT_FALSE(page.IsFirstSheetOfItem(1));
    }
  }
  // Each item has its sheets: the second item's begin with its statistics.
  TLQN20006& two = Page(Open("", Data(Differences(31), 2)));
  ASSERT_EQ(two.SheetCount(), 4);
  EXPECT_EQ(two.Group(2).Items(0).Item, 2);
  EXPECT_EQ(two.Group(2).Items(0).LastPoint, -1);
  EXPECT_EQ(two.Group(3).Items(0).FirstPoint, 31);
  EXPECT_EQ(two.Group(3).Items(1).LastPoint, -1);
  TLQN20006& page = Page(Open("AllJkn=True\r\n", Data(Differences(3), 1, 20)));
  EXPECT_EQ(page.ConditionRows, 20);
  EXPECT_DOUBLE_EQ(page.RowHeight, 2 * 32.5 / (2 * 6 + 20));
}

// A block begins when the one before it is full, the statistics block
// counting as full: only begun blocks carry the item's name band with its
// limits and unit; every block shows its frame and titles.
TEST_F(ControlChartTable, OnlyBlocksThatBeganCarryTheItem) {
  struct TCase {
    int Points;
    size_t Heads;  // blocks with the item's name band
  };
  const TCase cases[] = {{0, 2}, {8, 2}, {10, 3}, {25, 4}};
  for (const TCase& c : cases) {
    TPrfDll& plugin = Open("KikKij=3\r\n", Data(Differences(c.Points)));
    const TLqnDrawing d = Draw([&] { plugin.DrawPage(6, 0); });
    EXPECT_EQ(d.Texts("H S").size(), c.Heads) << c.Points;
    EXPECT_EQ(d.Texts("測点又は区別").size(), 4u) << c.Points;
  }
}

// With the inspection column the four value columns of a block share its
// width: their titles and values stand clear of the lines between them,
// two texts either side of a line far enough apart to read as two.
TEST_F(ControlChartTable, TitlesAndValuesStandClearOfTheLinesBetweenTheirColumns) {
  TPrfDll& plugin = Open("KikKij=3\r\nKensa=True\r\nKensaTtl=$検査値\r\n", Data(Differences(25)));
  TLQN20006& page = Page(plugin);
  page.FillRows(0);
  TColFlame& group = page.Group(0);
  const TLqnDrawing d = Draw([&] {
    page.DrawStatistics(group);
    page.DrawValueCells(group, true);
    page.DrawFrame(group, true);
  });
  ASSERT_EQ(d.Texts("検査値").size(), 4u);
  // Texts off the lines, three fifths of a form unit apart either side of one.
  const std::vector<std::string> crowded = column_lines::Crowded(d.Records, 0.6 * d.PerColumn);
  EXPECT_TRUE(crowded.empty()) << crowded.size() << " texts, first " << crowded.front();
}

// A label's text record left of the chart, and every other one there.
struct TLabelCell {
  TDeviceBox Cell;
  std::vector<TDeviceBox> Others;
};

TLabelCell LabelCell(const TLqnDrawing& d, const rtl::gfx::Record& label, double x0) {
  TLabelCell found{TextCell(label), {}};
  for (const rtl::gfx::Record& r : d.Records)
    if (r.kind == rtl::gfx::RecordKind::Text && &r != &label && r.run.origin.x < d.X(x0))
      found.Others.push_back(TextCell(r));
  return found;
}

// Whether the label stands beside its line at device y, level with it (its
// cell spans the line), on the line's side of the centre line at device y
// centre, and clear of every other label.
::testing::AssertionResult BesideItsLineAndClear(const TLabelCell& label, double line, double centre) {
  const TDeviceBox& c = label.Cell;
  if (line < c.Top - 1 || line > c.Bottom + 1)
    return ::testing::AssertionFailure() << c << " is not beside its line at " << line;
  if (line < centre ? c.Bottom > centre : c.Top < centre)
    return ::testing::AssertionFailure() << c << " crosses the centre line at " << centre;
  for (const TDeviceBox& other : label.Others)
    if (other.Meets(c)) return ::testing::AssertionFailure() << c << " meets " << other;
  return ::testing::AssertionSuccess();
}

// The average's label never stands on a limit's nor level with another
// line: it stands beside its own line, on its side of the centre line,
// clear of every other label, smaller where that lets it; with the average
// within a label's height of a limit or on it, it yields. The limits'
// labels, ranked first, keep theirs.
TEST_F(ControlChartTable, TheAveragesLabelStandsBesideItsLineClearOfTheLimits) {
  struct TCase {
    std::vector<std::optional<int>> Differences;
    const char* Average;
    double Value;
    bool Stands;
  };
  const TCase cases[] = {
      {{30, 31}, "＋30.5", 30.5, true},    {{-29, -30}, "－29.5", -29.5, true},
      {{36, 37}, "＋36.5", 36.5, false},   {{-39, -40}, "－39.5", -39.5, false},
      {{50, 50}, "＋50.0", 50, false},     {{-40, -40}, "－40.0", -40, false},
  };
  for (const TCase& c : cases) {
    TPrfDll& plugin = Open("KikKij=3\r\nAveLine=True\r\n", Data(c.Differences));
    Step = 25;
    const TLqnDrawing d = DrawChart(plugin);
    for (const char* limit : {"＋50", "－50", "＋40", "－40"}) EXPECT_EQ(d.Texts(limit).size(), 1u) << limit;
    const auto averages = d.Texts(c.Average);
    ASSERT_EQ(averages.size(), c.Stands ? 1u : 0u) << c.Average;
    if (!c.Stands) continue;
    EXPECT_TRUE(BesideItsLineAndClear(LabelCell(d, *averages[0], kChartX0), d.Y(25.5 - 4.5 * c.Value / 50),
                                      d.Y(25.5)))
        << c.Average;
  }
}

// With both kinds shown each kind has its free lines, at their percentages
// of its limits: 80 % and 50 % of the control value's ±40 at ±32 and ±20,
// of the standard value's ±50 at ±40 (on the control value's lines) and
// ±25. Each label stands once, beside its own line and clear of the
// others: the free line on ±40, named by the limit's label, has none.
TEST_F(ControlChartTable, WithBothKindsShownEachKindsFreeLinesAreDrawnAndLabelledOnce) {
  TPrfDll& plugin = Open("KikKij=3\r\n[Grp Line]\r\nDnFlg 0=True\r\nDnData 0=80\r\nUpFlg 0=True\r\n"
                         "UpData 0=80\r\nDnFlg 1=True\r\nDnData 1=50\r\nUpFlg 1=True\r\nUpData 1=50\r\n",
                         Data({10, -10}));
  Step = 25;
  const TLqnDrawing d = DrawChart(plugin);
  const auto y = [&](double value) { return d.Y(25.5 - 4.5 * value / 50); };
  for (const double value : {40.0, -40.0}) EXPECT_EQ(d.LinesAt(y(value)), 2) << value;
  for (const double value : {32.0, -32.0, 25.0, -25.0, 20.0, -20.0}) EXPECT_EQ(d.LinesAt(y(value)), 1) << value;
  struct TLabels {
    const char* Text;
    std::vector<double> Values;  // of the lines they name, one label each
  };
  for (const TLabels& l : {TLabels{"80％", {32, -32}}, TLabels{"50％", {25, -25, 20, -20}}}) {
    const auto labels = d.Texts(l.Text);
    ASSERT_EQ(labels.size(), l.Values.size()) << l.Text;
    std::vector<double> named;
    for (const rtl::gfx::Record* label : labels)
      for (const double value : l.Values)
        if (BesideItsLineAndClear(LabelCell(d, *label, kChartX0), y(value), d.Y(25.5))) named.push_back(value);
    std::sort(named.begin(), named.end());
    std::vector<double> want = l.Values;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(named, want) << l.Text;
  }
}

// Free lines 1 to 3 of both kinds at 80, 50 and 20 % on a chart whose
// full scale is 100: the labels near the centre line take the zero's
// place. Each free line's label stands level with one of its lines, clear
// of the others; the centre's "0" keeps its size (that of the first kind's
// limits) or yields.
TEST_F(ControlChartTable, FreeLineLabelsStandLevelWithTheirLinesAndTheZeroKeepsItsSize) {
  TPrfDll& plugin = Open("KikKij=3\r\n[Grp Line]\r\nDnFlg 0=True\r\nDnData 0=80\r\nUpFlg 0=True\r\n"
                         "UpData 0=80\r\nDnFlg 1=True\r\nDnData 1=50\r\nUpFlg 1=True\r\nUpData 1=50\r\n"
                         "DnFlg 2=True\r\nDnData 2=20\r\nUpFlg 2=True\r\nUpData 2=20\r\n",
                         Data({10, -10}));
  Step = 50;
  const TLqnDrawing d = DrawChart(plugin);
  const auto y = [&](double value) { return d.Y(25.5 - 4.5 * value / 100); };
  struct TLabels {
    const char* Text;
    std::vector<double> Values;  // of the kinds' lines of that percentage
  };
  int labels = 0;
  for (const TLabels& l : {TLabels{"80％", {32, -32, 40, -40}}, TLabels{"50％", {20, -20, 25, -25}},
                           TLabels{"20％", {8, -8, 10, -10}}})
    for (const rtl::gfx::Record* label : d.Texts(l.Text)) {
      ++labels;
      bool beside = false;
      for (const double value : l.Values)
        beside = beside || BesideItsLineAndClear(LabelCell(d, *label, kChartX0), y(value), d.Y(25.5));
      EXPECT_TRUE(beside) << l.Text << " " << label->run.origin.y;
    }
  EXPECT_GT(labels, 0);
  const auto limits = d.Texts("＋40");
  ASSERT_EQ(limits.size(), 1u);
  for (const rtl::gfx::Record* zero : d.Texts("0")) EXPECT_EQ(zero->run.font.em, limits[0]->run.font.em);
}

// The label columns are narrow whenever a shown kind's lines are on: the
// fourth free line's switches read on by default.
TEST_F(ControlChartTable, TheLabelWidthIsNarrowWhenAShownKindsLinesAreOn) {
  struct TCase {
    std::string FormInfo, GrpLine;
    double Width;
  };
  const TCase cases[] = {
      {"KikKij=1\r\n", "", 4.5},
      {"KikKij=1\r\n", "[Grp Line]\r\nKikOn=False\r\n", 9.5},
      {"KikKij=3\r\n", "[Grp Line]\r\nKikOn=False\r\n", 4.5},
      {"KikKij=0\r\n", "", 9.5},
  };
  for (const TCase& c : cases) {
    TLQN20006& page = Page(Open(c.FormInfo + c.GrpLine, Data({5})));
    EXPECT_EQ(page.LabelWidth, c.Width) << c.FormInfo << c.GrpLine;
  }
}

TEST_F(ControlChartTable, AfterAllPagesLoadedTheFreeValueCaptionIsEightAndAHalfWide) {
  TPrfDll& plugin = Open("", Data({5}));
  EXPECT_EQ(plugin.Charts.FreeValue.CaptionWidth, 8.5);
}

// A host step of 0, -1 or NaN: the band over the whole frame, the centre line
// and "0", nothing else placed, only finite coordinates. A graph width of 0
// or none reads as the standard width.
TEST_F(ControlChartTable, ABadStepOrGraphWidthDrawsTheCentreLineAndZeroOnly) {
  struct TCase {
    const char* Name;
    std::optional<double> Step;
    std::string Common;
  };
  const TCase cases[] = {
      {"step 0", 0.0, ""},
      {"step -1", -1.0, ""},
      {"step NaN", std::numeric_limits<double>::quiet_NaN(), ""},
      {"GW 0", std::nullopt, "GW=0\r\n"},
      {"GW not a number", std::nullopt, "GW=x\r\n"},
  };
  for (const TCase& c : cases) {
    TPrfDll& plugin =
        Open("KikKij=3\r\nAveLine=True\r\n", Data({30, std::nullopt, 0, -20}), "MC=$80FFFF\r\n" + c.Common);
    Step = c.Step;
    const TLqnDrawing d = DrawChart(plugin);
    EXPECT_TRUE(d.AllFinite()) << c.Name;
    EXPECT_EQ(d.Texts("0").size(), 1u) << c.Name;
    EXPECT_EQ(d.Fills(d.Y(20), d.Y(31)), c.Step ? 1 : 0) << c.Name;
    EXPECT_GE(d.LinesAt(d.Y(25.5)), 1) << c.Name;
    EXPECT_EQ(d.Texts("＋50").size(), c.Step ? 0u : 1u) << c.Name;
  }
}

TEST_F(ControlChartTable, WithoutAShownKindAndAllDifferencesZeroTheMaximumLinesLieOnTheCentreUnlabelled) {
  TPrfDll& plugin = Open("KikKij=0\r\n", Data({0, 0, 0}));
  const TLqnDrawing d = DrawChart(plugin);
  // The centre line, the two maximum lines and the data line's two pieces.
  EXPECT_EQ(d.LinesAt(d.Y(25.5)), 5);
  int texts = 0;
  for (const rtl::gfx::Record& r : d.Records) texts += r.kind == rtl::gfx::RecordKind::Text;
  EXPECT_EQ(texts, 1);  // the centre's "0"
}

// An average of exactly 0 is the upper line, on the centre line: its label
// spans it, as near 0.7 line below it (where it would stand) as keeps the
// line within its middle half.
TEST_F(ControlChartTable, AnAverageOfZeroIsLabelledAcrossTheCentreLine) {
  TPrfDll& plugin = Open("KikKij=0\r\nAveLine=True\r\n", Data({10, -10}));
  const TLqnDrawing d = DrawChart(plugin);
  const auto average = d.Texts("0.0");
  ASSERT_EQ(average.size(), 1u);
  const TDeviceBox cell = TextCell(*average[0]);
  EXPECT_LT(cell.Top, d.Y(25.5));
  EXPECT_GT(cell.Bottom, d.Y(25.5));
  EXPECT_GT(cell.Top + cell.Bottom, 2 * d.Y(25.5)) << "mostly below it";
  EXPECT_EQ(d.Texts("＋10").size(), 1u);
  EXPECT_EQ(d.Texts("－10").size(), 1u);
}

// An average a little off the centre line: its label stands level with
// its line (its cell within an eighth of a line of it, as a label's foot
// stands a little below its place), as far towards 0.7 line off the centre
// (where the "0" stands) as keeps it so, not 0.7 line off with another
// line through it.
TEST_F(ControlChartTable, AnAverageNearTheCentreIsLabelledLevelWithItsLine) {
  struct TCase {
    std::vector<std::optional<int>> Differences;
    const char* Average;
    double Value;
  };
  const TCase cases[] = {{{1, 0}, "＋0.5", 0.5}, {{-1, 0}, "－0.5", -0.5}};
  for (const TCase& c : cases) {
    TPrfDll& plugin = Open("KikKij=3\r\nAveLine=True\r\n", Data(c.Differences));
    Step = 25;
    const TLqnDrawing d = DrawChart(plugin);
    const auto averages = d.Texts(c.Average);
    ASSERT_EQ(averages.size(), 1u) << c.Average;
    const TDeviceBox cell = TextCell(*averages[0]);
    const double line = d.Y(25.5 - 4.5 * c.Value / 50), near = (d.Y(1) - d.Y(0)) / 8;
    EXPECT_LE(cell.Top, line + near) << c.Average;
    EXPECT_GE(cell.Bottom, line - near) << c.Average;
  }
}

TEST_F(ControlChartTable, CalloutTitlesStandBeforeTheLimitsWhenOn) {
  struct TCase {
    std::string FormInfo;
    const char* Upper;
  };
  const TCase cases[] = {
      {"KikKij=1\r\nKKJOOn=True\r\nKKJOTtl 1=$UPPER\r\n", "UPPER ＋50"},
      {"KikKij=1\r\nKKJOOn=False\r\nKKJOTtl 1=$UPPER\r\n", "＋50"},
  };
  for (const TCase& c : cases) {
    TPrfDll& plugin = Open(c.FormInfo, Data({10, -10}));
    const TLqnDrawing d = DrawChart(plugin);
    EXPECT_EQ(d.Texts(c.Upper).size(), 1u) << c.FormInfo;
    EXPECT_EQ(d.Texts("－50").size(), 1u) << c.FormInfo;
  }
}

// The centre's "0" resets the font: the labels of the kind drawn first (the
// control value) are 10 points, those after it 9.6.
TEST_F(ControlChartTable, TheFirstKindsLabelsAreTenPoints) {
  TPrfDll& plugin = Open("KikKij=3\r\n", Data({10, -10}));
  const TLqnDrawing d = DrawChart(plugin);
  ASSERT_EQ(d.Texts("＋40").size(), 1u);
  ASSERT_EQ(d.Texts("＋50").size(), 1u);
  EXPECT_GT(d.Texts("＋40")[0]->run.font.em, d.Texts("＋50")[0]->run.font.em);
}

// With one kind shown and rows of 2 lines or more, a row's own tolerance
// stands in brackets at the top of its design cell; a row without one has none.
TEST_F(ControlChartTable, ARowsOwnToleranceStandsInBracketsAndARowWithoutNone) {
  TPrfDll& plugin = Open("KikKij=1\r\n", Data({10, -10}));
  TLQN20006& page = Page(plugin);
  ASSERT_GE(page.RowHeight, 2);
  TColFlame& group = page.Group(0);
  group.Items(1).Rows(0).SetText(1, "-50");
  group.Items(1).Rows(0).SetText(2, "+50");
  int brackets = 0;
  const TLqnDrawing d = Draw([&] { page.DrawValueCells(group, true); });
  for (const rtl::gfx::Record& r : d.Records)
    brackets += r.kind == rtl::gfx::RecordKind::Text && r.run.text.find('(') != std::string::npos;
  EXPECT_EQ(brackets, 1);
  EXPECT_EQ(d.Texts("(-50～+50)").size(), 1u);
}

TEST_F(ControlChartTable, ASheetDrawsItsItemsDifferencesAndFormTitle) {
  TPrfDll& plugin = Open("KikKij=1\r\n", Data({10, std::nullopt, -20}));
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(6, 0); });
  EXPECT_TRUE(d.AllFinite());
  EXPECT_EQ(d.Texts("出来形管理図表").size(), 1u);
  EXPECT_FALSE(d.Texts("＋10").empty());
  EXPECT_FALSE(d.Texts("－20").empty());
}

// A sheet's values and conditions are read when it is drawn: a sheet drawn
// again after another draws as it did, units and tolerances included.
TEST_F(ControlChartTable, ASheetDrawnAgainAfterAnotherDrawsTheSame) {
  TPrfDll& plugin = Open("KikKij=1\r\nSktKKJ=True\r\n", Data(Differences(75)));
  ASSERT_GE(plugin.SheetCount(6), 2);
  const std::vector<rtl::gfx::Record> first = Draw([&] { plugin.DrawPage(6, 0); }).Records;
  const std::vector<rtl::gfx::Record> second = Draw([&] { plugin.DrawPage(6, 1); }).Records;
  EXPECT_NE(first, second);
  EXPECT_EQ(Draw([&] { plugin.DrawPage(6, 0); }).Records, first);
  EXPECT_EQ(Draw([&] { plugin.DrawPage(6, 1); }).Records, second);
}

TEST_F(ControlChartTable, WithoutItemsAndPointsOneSheetShowsItsEmptyChartAndTable) {
  TPrfDll& plugin = Open("KikKij=3\r\n", R"({"items": [], "points": []})", "MC=$80FFFF\r\n");
  EXPECT_EQ(plugin.SheetCount(6), 1);
  const TLqnDrawing d = Draw([&] { plugin.DrawPage(6, 0); });
  EXPECT_TRUE(d.AllFinite());
  EXPECT_EQ(d.Texts("0").size(), 1u);
  EXPECT_EQ(d.Fills(d.Y(20), d.Y(31)), 1);
  EXPECT_EQ(d.Texts("平均値").size(), 1u);
}

// The centre's "0" stands right-aligned half a column left of the chart,
// where the other value labels end, level with the centre line, with no
// line through it and clear of the other labels: on the control chart
// table and in every band of the process-capability chart, with and
// without an item. With room, its foot is half a line below the centre
// line; where the average's label, ranked before it, stands by the centre
// line, it moves clear of it, its top no more than a twelfth of a line
// below the centre line.
TEST_F(ControlChartTable, TheCentresZeroStandsLeftOfTheChartClearOfLinesAndLabels) {
  struct TCase {
    int32_t Page;
    double X0;
    std::vector<double> Centres;  // of the charts, top to bottom
    std::vector<std::optional<int>> Differences;
    bool Room;
  };
  const TCase cases[] = {
      {6, 26, {25.5}, {3, 3, 4}, false},     // the average's label 0.7 line above the centre line
      {6, 26, {25.5}, {-3, -3, -4}, false},  // and below it
      {6, 26, {25.5}, {30, 20}, true},       // and far above it
      {7, 36, {24.5, 33.5, 42.5, 51.5, 60.5}, {3, 3, 4}, false},  // two items, then three empty bands
  };
  for (const TCase& c : cases) {
    TPrfDll& plugin = Open("KikKij=3\r\nAveLine=True\r\n", Data(c.Differences, 2), "MC=$80FFFF\r\n");
    const TLqnDrawing d = Draw([&] { plugin.DrawPage(c.Page, 0); });
    const std::vector<const rtl::gfx::Record*> zeros = d.Texts("0");
    ASSERT_EQ(zeros.size(), c.Centres.size()) << c.Page;
    for (size_t i = 0; i < zeros.size(); ++i) {
      const std::string what = std::to_string(c.Page) + " chart " + std::to_string(i) + " " +
                               std::to_string(*c.Differences[0]);
      const TDeviceBox cell = TextCell(*zeros[i]);
      EXPECT_NEAR(cell.Right, d.X(c.X0 - 0.5), 1) << what;
      EXPECT_LE(cell.Top, d.Y(c.Centres[i] + 1.0 / 12)) << what;
      EXPECT_GT(cell.Bottom, d.Y(c.Centres[i])) << what;
      EXPECT_TRUE(!c.Room || std::fabs(cell.Bottom - d.Y(c.Centres[i] + 0.5)) <= 1) << what << " foot " << cell.Bottom;
      EXPECT_FALSE(AnyLineThrough(d.Records, cell)) << what;
      for (const rtl::gfx::Record& r : d.Records)
        EXPECT_FALSE(r.kind == rtl::gfx::RecordKind::Text && &r != zeros[i] && TextCell(r).Meets(cell))
            << what << " " << r.ToString();
    }
  }
}

}  // namespace
