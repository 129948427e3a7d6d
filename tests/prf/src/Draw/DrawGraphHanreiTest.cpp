/*
 * Tests the graph legend drawer. Each case builds the text of a page with one sheet and a legend
 * frame at (10, 10), 40 wide and 6 high, loads it through the HanreiSheet fixture and draws sheet
 * 0. Entries pairs the drawn texts with the drawn lines by position, so each check reads a title,
 * its text box and its line sample together. The cases cover which cell each entry lands in under
 * both draw orders, the titles that free lines build from their percentages, the pens and fonts of
 * samples and titles, the title-first direction, and the settings under which nothing is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/prf/src/Draw/HanreiSheet.h"

namespace {

// Turns on all three Kikaku kinds and is the default for every page, so each test that keeps it
// and shows the Kikaku lines expects three titles, one per kind.
constexpr const char* kAllKinds = "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n";

// A graph legend in the box from (10, 10), 40 wide and 6 high.
std::string GraphPage(const std::string& frameKeys, const std::string& legendKeys,
                      const std::string& more = kAllKinds) {
  // The sections come in this order: the page, then `more`, then the frame and its keys, then the
  // legend and its keys, then the fonts. frameKeys and legendKeys follow their section's Visible
  // line directly, so each key needs its own CRLF ending.
  return "[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=1\r\n" + more +
         "[GraphHanreiFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=40\r\nHeight=6\r\n" +
         frameKeys + "[GraphHanrei Attribute]\r\nVisible=True\r\n" + legendKeys + HanreiFonts();
}

// An entry as drawn: its title and the line sample beside it.
struct TEntry {
  std::string Title;
  TFormText Text;
  TFormLine Sample;
};

// Pairs the i-th text with the i-th line and stops at the shorter list, so a title without a
// sample, or a sample without a title, is dropped and the test sees fewer entries.
std::vector<TEntry> Entries(const TSheetDrawing& sheet) {
  std::vector<TEntry> entries;
  const std::vector<TFormText> texts = FormTexts(sheet);
  const std::vector<TFormLine> lines = FormLines(sheet);
  for (size_t i = 0; i < texts.size() && i < lines.size(); ++i) entries.push_back({texts[i].Text, texts[i], lines[i]});
  return entries;
}

class GraphHanrei : public HanreiSheet {
protected:
  // Loads the page with Letters(1) and draws sheet 0, and returns its entries in drawing order.
  std::vector<TEntry> DrawLegend(const std::string& frameKeys, const std::string& legendKeys,
                                 const std::string& more = kAllKinds) {
    LoadHanreiPage(GraphPage(frameKeys, legendKeys, more), Letters(1));
    return Entries(DrawSheet(0));
  }
};

// One legend layout: the frame and legend keys, the page's extra sections, and the expected titles
// and cells, in drawing order, for a grid of ColCount by RowCount cells.
struct TOrderCase {
  const char* Label;
  std::string FrameKeys, LegendKeys, More;
  std::vector<std::string> Titles;
  std::vector<std::pair<int, int>> Cells;  // (column, row) of each entry
  int ColCount, RowCount;
};

class GraphHanreiOrder : public GraphHanrei, public ::testing::WithParamInterface<TOrderCase> {};

TEST_P(GraphHanreiOrder, TheEntriesFillTheCellsInTheDrawOrder) {
  const TOrderCase& c = GetParam();
  // Every case turns on the Kikaku lines, and some cases add a draw order or free lines.
  const std::vector<TEntry> entries = DrawLegend(c.FrameKeys, "KikakuLineVisible=True\r\n" + c.LegendKeys, c.More);
  ASSERT_EQ(entries.size(), c.Titles.size());
  // Cell size in form units: one column and three rows give cells 40 wide and 2 high.
  const double width = 40.0 / c.ColCount, height = 6.0 / c.RowCount;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TEntry& e = entries[i];
    EXPECT_EQ(e.Title, c.Titles[i]);
    const auto [col, row] = c.Cells[i];
    // The sample across the first half of the cell's text width, at the row's middle.
    const double left = 10 + col * width + width * 0.05, half = width * 0.9 / 2;
    // For OneColumn, left = 10 + 2 = 12 and half = 18, so the sample runs from 12.9 to 29.1. The
    // row-1 entry sits at y = 10 + 2 + 1 = 13, and its title starts past x 30.
    EXPECT_NEAR(e.Sample.X1, left + half * 0.05, 0.05) << e.Title;
    EXPECT_NEAR(e.Sample.X2, left + half * 0.95, 0.05) << e.Title;
    EXPECT_NEAR(e.Sample.Y1, 10 + row * height + height / 2, 0.05) << e.Title;
    EXPECT_GT(e.Text.Left, left + half) << e.Title;
  }
}

// The default order fills a column downwards before moving right, and DrawOrder=1 fills a row
// first. ColumnsFirst adds one free line as a fourth entry. KindsShown turns off the first kind,
// so the other two move up a cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphHanreiOrder,
    ::testing::Values(TOrderCase{"OneColumn",
                                 "ColCount=1\r\nRowCount=3\r\n",
                                 "",
                                 kAllKinds,
                                 {"規格値", "管理基準値", "社内規格値"},
                                 {{0, 0}, {0, 1}, {0, 2}},
                                 1,
                                 3},
                      TOrderCase{"OneRow",
                                 "ColCount=3\r\nRowCount=1\r\n",
                                 "DrawOrder=1\r\n",
                                 kAllKinds,
                                 {"規格値", "管理基準値", "社内規格値"},
                                 {{0, 0}, {1, 0}, {2, 0}},
                                 3,
                                 1},
                      TOrderCase{"ColumnsFirst",
                                 "ColCount=2\r\nRowCount=2\r\n",
                                 "NiniLineVisible=True\r\n",
                                 std::string(kAllKinds) +
                                     "[Nini Attribute]\r\nNiniKikaku0=True\r\nDnFlg0=True\r\nUpFlg0=True\r\n",
                                 {"規格値", "管理基準値", "社内規格値", "80％"},
                                 {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                                 2,
                                 2},
                      TOrderCase{"RowsFirst",
                                 "ColCount=2\r\nRowCount=2\r\n",
                                 "DrawOrder=1\r\n",
                                 kAllKinds,
                                 {"規格値", "管理基準値", "社内規格値"},
                                 {{0, 0}, {1, 0}, {0, 1}},
                                 2,
                                 2},
                      TOrderCase{"KindsShown",
                                 "ColCount=1\r\nRowCount=3\r\n",
                                 "",
                                 "[Kikaku Attribute]\r\nKikaku0=False\r\nKikaku1=True\r\nKikaku2=True\r\n",
                                 {"管理基準値", "社内規格値"},
                                 {{0, 0}, {0, 1}},
                                 1,
                                 3}),
    [](const auto& info) { return std::string(info.param.Label); });

struct TNiniCase {
  const char* Label;
  std::string Plugin, Flags;
  std::vector<std::string> Titles;
};

class GraphHanreiNiniLines : public GraphHanrei, public ::testing::WithParamInterface<TNiniCase> {};

TEST_P(GraphHanreiNiniLines, AFreeLineIsTitledWithItsPercentages) {
  const TNiniCase& c = GetParam();
  // The plug-in's own [Nini Attribute] keys give the percentages and the sign switch, while the
  // page's flags choose which lower and upper values each of the three sets shows.
  PluginSettings += "[Nini Attribute]\r\n" + c.Plugin;
  std::vector<std::string> titles;
  // Only NiniKikaku2 is on and the Kikaku lines stay off, so every entry is a free line.
  for (const TEntry& e : DrawLegend("ColCount=1\r\nRowCount=3\r\n", "NiniLineVisible=True\r\n",
                                    std::string(kAllKinds) + "[Nini Attribute]\r\nNiniKikaku2=True\r\n" + c.Flags))
    titles.push_back(e.Title);
  EXPECT_EQ(titles, c.Titles);
}

// Where no value is given here, the titles show 80. Equal lower and upper values join into one ±
// title. Different values list the lower value with a minus before the upper value with a plus,
// and without HugouOn the signs go. A set with one flag shows only that value. Each set with a
// flag on makes one entry, here set 1's upper 90 and set 2's lower 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphHanreiNiniLines,
    ::testing::Values(
        TNiniCase{"EqualWithSign", "HugouOn=True\r\n", "DnFlg0=True\r\nUpFlg0=True\r\n", {"±80％"}},
        TNiniCase{"Different", "HugouOn=True\r\nDnData0=70\r\n", "DnFlg0=True\r\nUpFlg0=True\r\n", {"－70％, ＋80％"}},
        TNiniCase{"DifferentWithoutSign", "DnData0=70\r\n", "DnFlg0=True\r\nUpFlg0=True\r\n", {"70％, 80％"}},
        TNiniCase{"LowerOnly", "HugouOn=True\r\nDnData0=70\r\n", "DnFlg0=True\r\nUpFlg0=False\r\n", {"－70％"}},
        TNiniCase{"SecondAndThird",
                  "UpData1=90\r\nDnData2=60\r\n",
                  "DnFlg0=False\r\nUpFlg0=False\r\nDnFlg1=False\r\nUpFlg1=True\r\nDnFlg2=True\r\nUpFlg2=False\r\n",
                  {"90％", "60％"}}),
    [](const auto& info) { return std::string(info.param.Label); });

// A lower flag is set for set 0, but no kind has its free lines turned on, so the legend has no
// entry.
TEST_F(GraphHanrei, FreeLinesNeedAKindWithFreeLines) {
  EXPECT_TRUE(DrawLegend("", "NiniLineVisible=True\r\n",
                         std::string(kAllKinds) + "[Nini Attribute]\r\nNiniKikaku0=False\r\nNiniKikaku1=False\r\n"
                                                     "NiniKikaku2=False\r\nDnFlg0=True\r\n")
                  .empty());
}

TEST_F(GraphHanrei, TheSampleTakesThePenOfItsLineAndTheTitleItsFont) {
  // RowCount=3 gives three entries, one for each kind.
  LoadHanreiPage(GraphPage("RowCount=3\r\n", "KikakuLineVisible=True\r\n"), Letters(1));
  TSheetDrawing sheet = DrawSheet(0);
  const std::vector<rtl::gfx::Record> lines = sheet.Of(rtl::gfx::RecordKind::Polyline);
  const std::vector<rtl::gfx::Record> texts = sheet.Of(rtl::gfx::RecordKind::Text);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(texts.size(), 3u);
  // The expected colours, one per kind in drawing order, used both as the sample's pen and as the
  // colour of the title's run.
  const uint32_t colours[] = {0x0000FFu, 0x00FF00u, 0xFF0000u};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].state.pen.color, colours[i]);
    EXPECT_EQ(texts[i].run.color, colours[i]);
  }
  // In black and white every sample and title is black; with TitleUseLineFont
  // off the titles take the reset font.
  Plugin().Monochrome = true;
  sheet = DrawSheet(0);
  for (const rtl::gfx::Record& r : sheet.Records)
    EXPECT_EQ(r.kind == rtl::gfx::RecordKind::Text ? r.run.color : r.state.pen.color, 0u);
  LoadHanreiPage(GraphPage("RowCount=3\r\n", "KikakuLineVisible=True\r\nTitleUseLineFont=False\r\n"), Letters(1));
  for (const rtl::gfx::Record& r : DrawSheet(0).Of(rtl::gfx::RecordKind::Text)) EXPECT_EQ(r.run.color, 0u);
}

TEST_F(GraphHanrei, WithDirectionOneTheTitleComesFirstRightAligned) {
  const std::vector<TEntry> entries = DrawLegend("RowCount=3\r\n", "KikakuLineVisible=True\r\nDirection=1\r\n");
  ASSERT_EQ(entries.size(), 3u);
  // The cell's text width 36 from x 12: the title ends at the first half's
  // text right edge, the sample runs in the second half.
  for (const TEntry& e : entries) {
    // The right edge is 12 + 17.1 = 29.1, and the sample starts at 30 + 0.9 = 30.9.
    EXPECT_NEAR(e.Text.Right, 12 + 18 * 0.95, 0.05) << e.Title;
    EXPECT_NEAR(e.Sample.X1, 30 + 18 * 0.05, 0.05) << e.Title;
  }
  // Any other direction draws nothing, though the cells still advance.
  EXPECT_TRUE(DrawLegend("RowCount=3\r\n", "KikakuLineVisible=True\r\nDirection=2\r\n").empty());
}

TEST_F(GraphHanrei, NothingIsDrawnWithoutLinesToShow) {
  // Without KikakuLineVisible nothing is listed. The second check names only Kikaku0 and sets it
  // False.
  EXPECT_TRUE(DrawLegend("", "").empty());
  EXPECT_TRUE(DrawLegend("", "KikakuLineVisible=True\r\n", "[Kikaku Attribute]\r\nKikaku0=False\r\n").empty());
  // Hides the legend itself while the frame stays visible, and then requires no record at all
  // rather than just no entries.
  std::string hidden = GraphPage("", "KikakuLineVisible=True\r\n");
  hidden.replace(hidden.find("[GraphHanrei Attribute]\r\nVisible=True"), 37,
                 "[GraphHanrei Attribute]\r\nVisible=False");
  LoadHanreiPage(hidden, Letters(1));
  EXPECT_TRUE(DrawSheet(0).Records.empty());
}

}  // namespace
