/*
 * Checks the vertical data legend: a title column down the left quarter of the frame and, row by
 * row, the item's name and symbol, then one row per shown tolerance kind with its values and unit.
 * VerticalDataHanrei loads the page text from VerticalPage with HanreiSheet items and draws sheet
 * 0; tests compare the trimmed texts, the baselines and the lines converted to form units by
 * FormRecords. VerticalValues runs one case per way of writing the two sides of a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "tests/prf/src/Draw/HanreiSheet.h"

namespace {

// All three tolerance kinds shown.
constexpr const char* kAllKinds = "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n";

// A vertical data legend in the box from (10, 10), 40 wide and 8 high, on
// sheets of up to nine items. The title column takes 0.25 of the width.
std::string VerticalPage(const std::string& frameKeys, const std::string& legendKeys,
                         const std::string& kinds = kAllKinds) {
  // The title column is 0.25 of 40 wide, so the value column starts at x 20.
  return "[Page Attribute 0]\r\nSKmk.Count=9\r\nSkt.Count=1\r\n" + kinds +
         "[DataHanreiFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=40\r\nHeight=8\r\n" +
         frameKeys + "[VerticalDataHanrei Attribute]\r\nVisible=True\r\nTitleWidth=0.25\r\nValueWidth=0.75\r\n" +
         legendKeys + HanreiFonts();
}

std::vector<std::string> TrimmedTexts(const TSheetDrawing& sheet) {
  std::vector<std::string> texts;
  // Trimmed, so the texts compare without their surrounding spaces.
  for (const TFormText& t : FormTexts(sheet)) texts.push_back(rtl::Trim(t.Text));
  return texts;
}

class VerticalDataHanrei : public HanreiSheet {
protected:
  TSheetDrawing DrawLegend(const std::string& frameKeys, const std::string& legendKeys,
                           const std::vector<THanreiItem>& items, const std::string& kinds = kAllKinds) {
    LoadHanreiPage(VerticalPage(frameKeys, legendKeys, kinds), items);
    return DrawSheet(0);
  }
};

TEST_F(VerticalDataHanrei, TheFramedSingleLegendHasTheItemRowThenTheKindsFromTheLast) {
  // RowCount=4 over a height of 8 gives rows 2 high: the item row and the three kinds.
  const TSheetDrawing sheet = DrawLegend("RowCount=4\r\n", "", Letters(1));
  const std::vector<std::string> texts = TrimmedTexts(sheet);
  // Each kind row: its title, "～" between the two sides, the upper then
  // the lower value, and the unit.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"測定項目", "A", "(a)", "社内規格値", "～", "＋35", "－35", "(mm)", "管理基準値",
                                      "～", "＋40", "－40", "(mm)", "規格値", "～", "＋50", "－50", "(mm)"}));
  // Rows 2 high; each title in its row.
  for (const auto& [title, row] : {std::pair{"測定項目", 0}, {"社内規格値", 1}, {"管理基準値", 2}, {"規格値", 3}}) {
    const double baseline = FindText(sheet, title).Baseline;
    // Row r spans y 10 + 2r to 12 + 2r; for row 3 that is 16 to 18.
    EXPECT_GT(baseline, 10 + 2 * row) << title;
    EXPECT_LT(baseline, 12 + 2 * row) << title;
  }
  const std::vector<TFormLine> lines = FormLines(sheet);
  // The value column's left edge in every row, the outline four rows high.
  EXPECT_EQ(VerticalsBetween(lines, 10, 18), (std::vector<double>{50, 10}));
  // The value column's left edge, x 20, appears once in each row.
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(VerticalsBetween(lines, 10 + 2 * row, 12 + 2 * row), (std::vector<double>{20})) << row;
}

TEST_F(VerticalDataHanrei, AKindNotShownTakesNoRow) {
  // Kind 1 hidden: kind 2 moves up into row 2, y 14 to 16, and the outline is three rows, 10 to
  // 16.
  const TSheetDrawing sheet = DrawLegend("RowCount=4\r\n", "", Letters(1),
                                         "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=True\r\n");
  const std::vector<std::string> texts = TrimmedTexts(sheet);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "管理基準値"), 0);
  const double baseline = FindText(sheet, "規格値").Baseline;
  EXPECT_GT(baseline, 14);
  EXPECT_LT(baseline, 16);
  // The outline three rows high.
  EXPECT_EQ(VerticalsBetween(FormLines(sheet), 10, 16), (std::vector<double>{50, 10}));
}

TEST_F(VerticalDataHanrei, TheRowsStopAtRowCount) {
  EXPECT_EQ(TrimmedTexts(DrawLegend("RowCount=2\r\n", "", Letters(1))),
            (std::vector<std::string>{"測定項目", "A", "(a)", "社内規格値", "～", "＋35", "－35", "(mm)"}));
  // No rows: the outline of no height.
  const TSheetDrawing sheet = DrawLegend("RowCount=0\r\n", "", Letters(1));
  EXPECT_TRUE(sheet.Of(rtl::gfx::RecordKind::Text).empty());
  const std::vector<TFormLine> lines = FormLines(sheet);
  EXPECT_FALSE(lines.empty());
  for (const TFormLine& line : lines) EXPECT_TRUE(line.IsHorizontal() && std::abs(line.Y1 - 10) < 0.05);
}

struct TValueCase {
  const char* Label;
  // Kikaku is the first kind's value pair as JSON, Condition a JSON fragment for the item, Keys
  // extra legend keys.
  std::string Kikaku, Condition, Keys;
  std::vector<std::string> Texts;  // the kind row's texts after its title
};

class VerticalValues : public VerticalDataHanrei, public ::testing::WithParamInterface<TValueCase> {};

TEST_P(VerticalValues, TheTwoSidesAreWrittenAsTheSettingsSay) {
  const TValueCase& c = GetParam();
  std::vector<THanreiItem> items = Letters(1);
  items[0].Kikaku[0] = c.Kikaku;
  items[0].Condition = c.Condition;
  // Only kind 0 shown over two rows: the item row and that one kind row. DPPARENTHESIS writes the
  // symbol bare and brackets the values with separate "(" and ")" texts.
  const std::vector<std::string> texts = TrimmedTexts(DrawLegend(
      "RowCount=2\r\n", "IsDrawPattern=DPPARENTHESIS\r\n" + c.Keys, items, "[Kikaku Attribute]\r\nKikaku0=True\r\n"));
  // The item row: the name and the symbol; the kind row: its title, "(", the values, ")".
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{"A", "a", "規格値", "("}));
  // Between "(" and ")" lie exactly the case's texts.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.end() - 1), c.Texts);
  EXPECT_EQ(texts.back(), ")");
}

// IsAbs folds equal sides into one ± text; RightPlus puts the lower side first; IsKaraUpDown=False
// and IsKaraOnlyOne=False drop the tilde for two sides and for one side; STNOTDIVIDE joins the
// sides into one text, with a full-width space when there is no tilde; the zero-sign keys choose
// how a zero side is signed; CKPERCENT with a percentage item adds ％.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalValues,
    ::testing::Values(
        TValueCase{"Symmetric", "[-50, 50]", "", "", {"～", "＋50", "－50"}},
        TValueCase{"SymmetricAbs", "[-50, 50]", "", "IsAbs=True\r\n", {"±50"}},
        TValueCase{"LowerFirst", "[-50, 40]", "", "RightPlus=True\r\n", {"～", "－50", "＋40"}},
        TValueCase{"NoTilde", "[-50, 40]", "", "IsKaraUpDown=False\r\n", {"＋40", "－50"}},
        TValueCase{"OneSide", "[-50, null]", "", "", {"～", "－50"}},
        TValueCase{"OneSideNoTilde", "[-50, null]", "", "IsKaraOnlyOne=False\r\n", {"－50"}},
        TValueCase{"OneText", "[-50, 40]", "", "KikakuMode=STNOTDIVIDE\r\n", {"＋40 ～ －50"}},
        TValueCase{
            "OneTextNoTilde", "[-50, 40]", "", "KikakuMode=STNOTDIVIDE\r\nIsKaraUpDown=False\r\n", {"＋40　－50"}},
        TValueCase{"ZeroSigns", "[0, 40]", "", "KikakuDownZeroFugo=KZMINUSZERO\r\n", {"～", "＋40", "－0"}},
        TValueCase{"ZeroPlusMinus", "[-40, 0]", "", "KikakuUpZeroFugo=KZPLUSMINUSZERO\r\n", {"～", "±0", "－40"}},
        // Percentages: the sign of the value printed on the right.
        TValueCase{"Percent", "[-4, null]", R"("percent": true, )", "CalcKikakuMode=CKPERCENT\r\n", {"～", "－4％"}},
        TValueCase{
            "PercentAbs", "[-4, 4]", R"("percent": true, )", "CalcKikakuMode=CKPERCENT\r\nIsAbs=True\r\n", {"±4％"}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(VerticalDataHanrei, AOneTextToleranceRunsOverTheUnitAndLeavesItOut) {
  std::vector<THanreiItem> items = Letters(1);
  // Kind 0 is [0, null]; with SekOvr on and item 1 listed in SekkeiOverItems, the kind row shows
  // only the set text, without the unit.
  items[0].Kikaku[0] = "[0, null]";
  LoadHanreiPage(VerticalPage("RowCount=4\r\n", "", "[Kikaku Attribute]\r\nKikaku0=True\r\n"), items);
  Plugin().SekOvr = true;
  Plugin().SekkeiOverItems.Add("1");
  Plugin().SetSekOvrMoji("設計値以上");
  EXPECT_EQ(TrimmedTexts(DrawSheet(0)), (std::vector<std::string>{"測定項目", "A", "(a)", "規格値", "設計値以上"}));
}

TEST_F(VerticalDataHanrei, TheUnitKeepsItsColourInBlackAndWhite) {
  std::string page = VerticalPage("RowCount=4\r\n", "", "[Kikaku Attribute]\r\nKikaku0=True\r\n");
  // 18 is the length of "[Font Attribute]\r\n", so the two font lines go right after the section
  // header: the unit font blue, the kind font green.
  page.insert(page.find("[Font Attribute]\r\n") + 18,
              FontLine("規格値単位", 10, 0x21, "0000FF") + FontLine("規格値", 10, 0x21, "00FF00"));
  LoadHanreiPage(page, Letters(1));
  // With Monochrome set after loading, every text draws black except the unit, which keeps blue.
  Plugin().Monochrome = true;
  for (const rtl::gfx::Record& r : DrawSheet(0).Of(rtl::gfx::RecordKind::Text))
    EXPECT_EQ(r.run.color, rtl::Trim(r.run.text) == "(mm)" ? 0x0000FFu : 0u) << r.run.text;
}

TEST_F(VerticalDataHanrei, TheNameCanBeReplaced) {
  // RowCount=1 leaves only the item row; ReplaceSkmData stands in for the name A.
  EXPECT_EQ(
      TrimmedTexts(DrawLegend("RowCount=1\r\n", "IsReplaceSkmData=True\r\nReplaceSkmData=$全項目\r\n", Letters(1))),
      (std::vector<std::string>{"測定項目", "全項目"}));
  // With IsDrawSKmk=False neither the title nor the name is drawn, only the symbol.
  EXPECT_EQ(
      TrimmedTexts(DrawLegend("RowCount=1\r\n", "IsDrawSKmk=False\r\nIsDrawPattern=DPPARENTHESIS\r\n", Letters(1))),
      (std::vector<std::string>{"a"}));
}

// A block per item: the title block, then each item's name, symbol and
// values in the rows of the title block's kinds.
TEST_F(VerticalDataHanrei, TheLegendsPerItemFollowTheTitleBlocksRows) {
  std::vector<THanreiItem> items = Letters(2);
  items[1].Kikaku[0] = "[-60, 60]";
  // Per-item blocks: the title block lists the kinds, then each item block repeats those rows;
  // IsAbs with STNOTDIVIDE makes one ± text per kind, and item B's first kind reads ±60.
  const TSheetDrawing sheet = DrawLegend("RowCount=1\r\n",
                                         "IsSingleDataHanrei=False\r\nHanreiTitleHeight=2\r\n"
                                         "KikakuMode=STNOTDIVIDE\r\nIsAbs=True\r\n",
                                         items);
  EXPECT_EQ(TrimmedTexts(sheet), (std::vector<std::string>{"測定項目", "社内規格値", "管理基準値", "規格値", "A", "a",
                                                           "±35", "±40", "±50", "B", "b", "±35", "±40", "±60"}));
  // Blocks of (8 - 2) / 9 lines, one per item column of the sheet: the
  // outline and a line at the top of each block.
  int lines = 0;
  // The height of 6 left under the title height of 2 splits into nine blocks of 6/9; each block's
  // top at y 12 + i * 6/9 spans 10 to 50, giving nine lines.
  for (const TFormLine& line : FormLines(sheet))
    for (int i = 0; i < 9; ++i)
      if (line.IsHorizontalAt(12 + i * 6.0 / 9, 10, 50)) ++lines;
  EXPECT_EQ(lines, 9);
}

TEST_F(VerticalDataHanrei, TheSwatchOfABlockTakesTheItemsColour) {
  // KC 1 sets the colour of item 1, so its one swatch is filled 0x0000FF; with IsBrushSKmk=False
  // no swatch is drawn.
  PluginSettings += "KC 1=$000000FF\r\n";
  const TSheetDrawing sheet = DrawLegend("", "IsSingleDataHanrei=False\r\n", Letters(1));
  const std::vector<rtl::gfx::Record> fills = sheet.Of(rtl::gfx::RecordKind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].state.brush.color, 0x0000FFu);
  EXPECT_TRUE(DrawLegend("", "IsSingleDataHanrei=False\r\nIsBrushSKmk=False\r\n", Letters(1))
                  .Of(rtl::gfx::RecordKind::Polygon)
                  .empty());
}

}  // namespace
