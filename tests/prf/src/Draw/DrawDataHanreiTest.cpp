/*
 * Draws data legends from generated page settings and checks where their texts, lines and fills
 * land. DataHanreiPage builds the page text, DataHanrei loads it with legend items and draws sheet
 * 0, and TTableGrid recomputes from the box size where each table of the grid must stand. The
 * cases cover how items fill the tables, the column order and width of the shown kinds, signs
 * apart from or joined to the values, the item colour and the empty cases. The last two tests
 * check the frame drawers: that they follow the attributes again after each load, and that they
 * throw when the plug-in object or an attribute is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/DrawDataHanrei.h"
#include "prf/src/Draw/DrawDataHanreiFrame.h"
#include "prf/src/Draw/DrawGraphHanrei.h"
#include "prf/src/Draw/DrawGraphHanreiFrame.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/DrawVerticalDataHanrei.h"
#include "tests/prf/src/Draw/HanreiSheet.h"

namespace {

// All three kinds shown; tests hide a kind by passing their own section as the kinds argument.
constexpr const char* kAllKinds = "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n";

// A horizontal data legend in the box from (10, 10), 60 wide and 6 high, on
// sheets of up to nine items.
std::string DataHanreiPage(const std::string& frameKeys, const std::string& legendKeys,
                           const std::string& kinds = kAllKinds) {
  // Keys bind to the section header before them, so frameKeys land in the DataHanreiFrame section
  // and legendKeys in the DataHanrei section.
  return "[Page Attribute 0]\r\nSKmk.Count=9\r\nSkt.Count=1\r\n" + kinds +
         "[DataHanreiFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=60\r\nHeight=6\r\n" +
         frameKeys + "[DataHanrei Attribute]\r\nVisible=True\r\n" + legendKeys + HanreiFonts();
}

// Texts in drawing order; several tests below pick texts by their index.
std::vector<std::string> TextsOf(const TSheetDrawing& sheet) {
  std::vector<std::string> texts;
  for (const TFormText& t : FormTexts(sheet)) texts.push_back(t.Text);
  return texts;
}

size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

class DataHanrei : public HanreiSheet {
protected:
  TSheetDrawing DrawLegend(const std::string& frameKeys, const std::string& legendKeys,
                           const std::vector<THanreiItem>& items, const std::string& kinds = kAllKinds) {
    LoadHanreiPage(DataHanreiPage(frameKeys, legendKeys, kinds), items);
    return DrawSheet(0);
  }
};

// Where the tables of a grid stand: the name column's centre of table
// (col, row) and the row's top and height, for a legend whose tables take
// the whole width of their cells (all kinds and the name shown).
struct TTableGrid {
  int ColCount, RowCount;
  // The 60-wide box holds ColCount cells of share 100, with gaps of share 2 between them. For
  // example, ColCount 2 gives cells 60 × 100 / 202 ≈ 29.70 wide with a 0.59 gap.
  double CellWidth() const { return 60 * 100 / (100.0 * ColCount + 2 * (ColCount - 1)); }
  double ColumnGap() const { return 60 * 2 / (100.0 * ColCount + 2 * (ColCount - 1)); }
  // Rows take share 100 and gaps share 7 of the 6-high box; RowCount 2 gives rows 600 / 207 ≈ 2.90
  // high.
  double RowHeight() const { return 6 * 100 / (100.0 * RowCount + 7 * (RowCount - 1)); }
  double RowGap() const { return 6 * 7 / (100.0 * RowCount + 7 * (RowCount - 1)); }
  // The name column is 1 of the shares 1, 1, 1, 1 and 0.5.
  double NameCentre(int col) const { return 10 + col * (CellWidth() + ColumnGap()) + CellWidth() / 9; }
  // Top of row row, from the box top at 10.
  double RowTop(int row) const { return 10 + row * (RowHeight() + RowGap()); }
};

struct TFillCase {
  const char* Label;
  int ColCount, RowCount, Direction, Items;
  std::vector<std::pair<int, int>> Tables;  // the table (col, row) of each item
  // How many times the 管理項目 title appears, one per table drawn.
  size_t TablesDrawn;
};

class DataHanreiFilling : public DataHanrei, public ::testing::WithParamInterface<TFillCase> {};

TEST_P(DataHanreiFilling, TheItemsFillTheTablesEachTableTakingItsShare) {
  const TFillCase& c = GetParam();
  const TSheetDrawing sheet =
      DrawLegend("ColCount=" + std::to_string(c.ColCount) + "\r\nRowCount=" + std::to_string(c.RowCount) + "\r\n",
                 "SKmkNameVisible=True\r\nDirection=" + std::to_string(c.Direction) + "\r\n", Letters(c.Items));
  const TTableGrid grid{c.ColCount, c.RowCount};
  for (int i = 0; i < c.Items; ++i) {
    // The text drawn for item i, e.g. "C(c)" for i = 2.
    const std::string name = std::string(1, char('A' + i)) + "(" + std::string(1, char('a' + i)) + ")";
    const TFormText text = FindText(sheet, name);
    const auto [col, row] = c.Tables[i];
    EXPECT_NEAR(text.Centre(), grid.NameCentre(col), 0.05) << name;
    // The baseline must fall inside the row of the expected table.
    EXPECT_GT(text.Baseline, grid.RowTop(row)) << name;
    EXPECT_LT(text.Baseline, grid.RowTop(row) + grid.RowHeight()) << name;
  }
  EXPECT_EQ(CountOf(TextsOf(sheet), "管理項目"), c.TablesDrawn);
}

// Two items in three tables take one table each, from the left or, under Direction 1, from the
// right. Seven items in four tables take two per table, leaving the last one half full. Five items
// from the right fill the upper row, then the lower right table, and leave the lower left one
// undrawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataHanreiFilling,
    ::testing::Values(TFillCase{"OneEntryATable", 3, 1, 0, 2, {{0, 0}, {1, 0}}, 2},
                      TFillCase{"FromTheRight", 3, 1, 1, 2, {{1, 0}, {2, 0}}, 2},
                      TFillCase{
                          "TwoEntriesATable", 2, 2, 0, 7, {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}}, 4},
                      TFillCase{"FromTheRightRowByRow", 2, 2, 1, 5, {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}}, 3}),
    [](const auto& info) { return std::string(info.param.Label); });

// With seven items in the 2 × 2 grid the fourth table holds only G, yet it is still drawn with two
// entry rows.
TEST_F(DataHanrei, TheLastTableKeepsItsEmptyRow) {
  const TSheetDrawing sheet = DrawLegend("ColCount=2\r\nRowCount=2\r\n", "SKmkNameVisible=True\r\n", Letters(7));
  // The fourth table (right, lower row): the title row and two entry rows,
  // the second one blank, with the line between them.
  const TTableGrid grid{2, 2};
  // The right column starts one cell and one gap after x 10, and the lower row starts at
  // RowTop(1).
  const double left = 10 + grid.CellWidth() + grid.ColumnGap(), top = grid.RowTop(1);
  // The row is split into the title line and two entry lines, so the line between the entries lies
  // at top + 2h.
  const double h = grid.RowHeight() / 3;
  int lines = 0;
  for (const TFormLine& line : FormLines(sheet))
    if (line.IsHorizontalAt(top + 2 * h, left, left + grid.CellWidth())) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(CountOf(TextsOf(sheet), "G(g)"), 1u);
}

// DrawPattern 0 to 5 are the six orders of the three kinds' columns.
TEST_F(DataHanrei, TheColumnsOfTheShownKindsFollowTheDrawPattern) {
  const struct {
    int Pattern;
    std::vector<std::string> Titles;
  } cases[] = {
      {0, {"規格値", "管理基準値", "社内規格値"}}, {1, {"規格値", "社内規格値", "管理基準値"}},
      {2, {"管理基準値", "規格値", "社内規格値"}}, {3, {"管理基準値", "社内規格値", "規格値"}},
      {4, {"社内規格値", "規格値", "管理基準値"}}, {5, {"社内規格値", "管理基準値", "規格値"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> texts =
        TextsOf(DrawLegend("ColCount=1\r\n", "DrawPattern=" + std::to_string(c.Pattern) + "\r\n", Letters(1)));
    ASSERT_GE(texts.size(), 3u) << c.Pattern;
    // The first three texts are the kinds' titles in column order.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), c.Titles) << c.Pattern;
  }
  // Values in the same order, after the three titles and the unit's title
  // of two lines: 社内規格値 35, 規格値 50, 管理基準値 40.
  const std::vector<std::string> texts =
      TextsOf(DrawLegend("ColCount=1\r\n", "DrawPattern=4\r\nFugoWithData=True\r\n", Letters(1)));
  // Twelve texts: three titles, two unit-title lines, six values and the unit.
  ASSERT_EQ(texts.size(), 12u);
  std::vector<std::string> values;
  // Texts 5 to 10 are the values; they are trimmed because they come padded.
  for (size_t i = 5; i < 11; ++i) values.push_back(rtl::Trim(texts[i]));
  EXPECT_EQ(values, (std::vector<std::string>{"＋35", "－35", "＋50", "－50", "＋40", "－40"}));
}

TEST_F(DataHanrei, AKindNotShownTakesNoColumnAndTheTableNarrows) {
  const TSheetDrawing sheet = DrawLegend("ColCount=1\r\n", "SKmkNameVisible=True\r\nDirection=1\r\n", Letters(1),
                                         "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=True\r\n");
  const std::vector<std::string> texts = TextsOf(sheet);
  EXPECT_EQ(CountOf(texts, "管理基準値"), 0u);
  EXPECT_EQ(CountOf(texts, "社内規格値"), 1u);
  // The table, 3.5 of the 4.5 shares of the cell wide, ends at the box's right edge.
  const double width = 60 * 3.5 / 4.5;
  // Only two kinds remain, so the table is 3.5 of the 4.5 shares: 60 × 3.5 / 4.5 ≈ 46.67 wide,
  // with its top outline running from x ≈ 23.33 to 70.
  int outline = 0;
  for (const TFormLine& line : FormLines(sheet))
    if (line.IsHorizontalAt(10, 70 - width, 70)) ++outline;
  EXPECT_EQ(outline, 1);
}

TEST_F(DataHanrei, SignsStandApartOrJoinTheValues) {
  std::vector<THanreiItem> items = Letters(2);
  // Its first kind has only a lower bound, which with SekOvr set and item 2 listed is written as
  // the design-over word.
  items[1].Kikaku[0] = "[0, null]";  // the design-over word
  LoadHanreiPage(
      DataHanreiPage("ColCount=2\r\n", "SKmkNameVisible=False\r\n", "[Kikaku Attribute]\r\nKikaku0=True\r\n"), items);
  Plugin().SekOvr = true;
  Plugin().SekkeiOverItems.Add("2");
  Plugin().SetSekOvrMoji("設計値以上");
  std::vector<std::string> texts = TextsOf(DrawSheet(0));
  // Apart: "＋" and "－" in the two halves of every cell, the values without their signs.
  // Each table: the kind's title, the unit's title of two lines, the cell, the unit.
  ASSERT_EQ(texts.size(), 15u);
  // The first table has 1 + 2 + 4 + 1 = 8 texts; texts 3 to 6 are its cell: the two signs, then
  // the two values without them.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 7),
            (std::vector<std::string>{"＋", "－", "50", "50"}));
  // The second table starts at text 8 and has 7 texts; its cell holds the two signs and the single
  // word.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 11, texts.begin() + 14),
            (std::vector<std::string>{"＋", "－", "設計値以上"}));
  // Joined: each value with its sign, the one text alone.
  LoadHanreiPage(DataHanreiPage("ColCount=2\r\n", "FugoWithData=True\r\n", "[Kikaku Attribute]\r\nKikaku0=True\r\n"),
                 items);
  Plugin().SekOvr = true;
  Plugin().SekkeiOverItems.Add("2");
  Plugin().SetSekOvrMoji("設計値以上");
  texts = TextsOf(DrawSheet(0));
  // Joining the signs makes the tables 6 and 5 texts long, so the word of the second table is text
  // 6 + 3 = 9.
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(rtl::Trim(texts[3]), "＋50");
  EXPECT_EQ(rtl::Trim(texts[4]), "－50");
  EXPECT_EQ(texts[9], "設計値以上");
}

TEST_F(DataHanrei, TwoValueCellsAreDividedInTheMiddle) {
  std::vector<THanreiItem> items = Letters(1);
  items[0].Kikaku[1] = "[0, null]";
  LoadHanreiPage(DataHanreiPage("ColCount=1\r\n", "SKmkNameVisible=False\r\nSktTaniWidth=1\r\n"), items);
  Plugin().SekOvr = true;
  Plugin().SekkeiOverItems.Add("1");
  Plugin().SetSekOvrMoji("設計値以上");
  // The five shares of 1 (the name's too) make columns 12 wide from x 10:
  // the middles of the first and the third, not of the second (one text).
  EXPECT_EQ(VerticalsBetween(FormLines(DrawSheet(0)), 13, 16), (std::vector<double>{16, 40}));
}

TEST_F(DataHanrei, TheNameCellTakesTheItemsColour) {
  // KC 1 gives item 1 the colour $000000FF, which the brush shows as 0x0000FF.
  PluginSettings += "KC 1=$000000FF\r\n";
  const TSheetDrawing sheet = DrawLegend("ColCount=1\r\n", "SKmkNameVisible=True\r\n", Letters(1));
  const std::vector<rtl::gfx::Record> fills = sheet.Of(rtl::gfx::RecordKind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].state.brush.color, 0x0000FFu);
  // Under Monochrome the name cell is not filled at all.
  Plugin().Monochrome = true;
  EXPECT_TRUE(DrawSheet(0).Of(rtl::gfx::RecordKind::Polygon).empty());
}

TEST_F(DataHanrei, NothingIsDrawnForAnEmptyGridOrWithoutShownKinds) {
  // A zero or negative column or row count draws no records.
  for (const char* counts : {"ColCount=0\r\n", "RowCount=0\r\n", "ColCount=-1\r\n"})
    EXPECT_TRUE(DrawLegend(counts, "", Letters(2)).Records.empty()) << counts;
  // The only kind listed is hidden, so no column is left to draw.
  EXPECT_TRUE(DrawLegend("", "", Letters(2), "[Kikaku Attribute]\r\nKikaku0=False\r\n").Records.empty());
}

// Checks each legend drawer against the attribute items of the current load, on the first pass and
// again after LoadSettings reloads them.
TEST_F(DataHanrei, TheFrameDrawersKeepTheLegendsTheirFramesAnnounceAtEveryLoad) {
  LoadHanreiPage(DataHanreiPage("", "") + "[GraphHanreiFrame Attribute 0 0]\r\nVisible=True\r\n", Letters(1));
  for (int load = 0; load < 2; ++load) {
    TDrawPage& layout = Page().Drawer().Page(0);
    const TPageAttribute& attribute = Page().Attribute().Page(0);
    auto& data = dynamic_cast<TDrawDataHanreiFrame&>(*layout.Frames(TFrameKind::DataHanrei).at(0));
    auto& graph = dynamic_cast<TDrawGraphHanreiFrame&>(*layout.Frames(TFrameKind::GraphHanrei).at(0));
    EXPECT_EQ(data.Frame(), &attribute.DataHanreiFrames().Item(0));
    ASSERT_NE(data.DataHanrei(), nullptr);
    EXPECT_EQ(data.DataHanrei()->Attribute(), attribute.DataHanreiFrames().Item(0).DataHanrei());
    ASSERT_NE(data.VerticalDataHanrei(), nullptr);
    EXPECT_EQ(data.VerticalDataHanrei()->Attribute(), attribute.DataHanreiFrames().Item(0).VerticalDataHanrei());
    ASSERT_NE(graph.GraphHanrei(), nullptr);
    EXPECT_EQ(graph.GraphHanrei()->Attribute(), attribute.GraphHanreiFrames().Item(0).GraphHanrei());
    Plugin().LoadSettings();
  }
}

TEST_F(DataHanrei, WithoutPlugInObjectOrAttributeThereIsNoLegendToDraw) {
  LoadHanreiPage(DataHanreiPage("", ""), Letters(1));
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  TPrfOrigin* plugin = Page().Plugin;
  // Each draw below lacks the legend object or the plug-in and must throw the same rtl::Exception;
  // a draw that returns is a failure.
  TDrawDataHanreiFrame dataFrame(nullptr);
  TDrawGraphHanreiFrame graphFrame(nullptr);
  const std::function<void()> draws[] = {
      [&] { dataFrame.Draw(Page(), sheet); },
      [&] { graphFrame.Draw(Page(), sheet); },
      [&] { TDrawDataHanrei(nullptr).Draw(plugin, {}, 1, 1, sheet.DataList.ItemNumbers()); },
      [&] { TDrawVerticalDataHanrei(nullptr).Draw(plugin, {}, 1, sheet); },
      [&] { TDrawGraphHanrei(nullptr).Draw(plugin, {}, 1, 1); },
      [&] {
        TDrawDataHanreiFrame frame(&Page().Attribute().Page(0).DataHanreiFrames().Item(0));
        // This case has the attribute item but no plug-in object.
        Page().Plugin = nullptr;
        frame.Draw(Page(), sheet);
      },
  };
  for (const auto& draw : draws) {
    try {
      draw();
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "凡例描画オブジェクトがありません。");
    }
    // Puts the plug-in back, since the last case cleared it.
    Page().Plugin = plugin;
  }
}

}  // namespace
