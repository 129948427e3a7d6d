#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "tests/support/ScriptedSheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Items 1 to 3 with design-value units m, mm and 度; survey point P2 has a
// blank remark and P3 the remark 済.
const std::string kDataSet = Utf8(u8R"({
  "items": [
    {"id": "a", "name": "基準高", "unit": "m", "differenceUnit": "mm"},
    {"id": "b", "name": "幅", "unit": "mm"},
    {"id": "c", "name": "角度", "unit": "度", "differenceUnit": "秒"}],
  "points": [{"name": "P1"}, {"name": "P2", "remark": "  "}, {"name": "P3", "remark": "済"},
             {"name": "P4"}, {"name": "P5"}, {"name": "P6"}, {"name": "P7"}, {"name": "P8"},
             {"name": "P9"}, {"name": "P10"}]})");

// A grid of 5 columns of 8 form columns (240 pixels) and 4 rows of one line
// (50 pixels) from the sheet's top left corner (form line 1).
const std::vector<std::string> kGridOnly = {"Top=1", "Width=40", "Height=4", "Col比率=1,1,1,1,1", "Row比率=1,1,1,1"};
// The grid showing items and points from the sheet's first point.
std::vector<std::string> GridShowing(int32_t firstItem, int32_t items, int32_t points) {
  std::vector<std::string> properties = kGridOnly;
  properties.push_back("開始測定項目番号=" + std::to_string(firstItem));
  properties.push_back("測定項目数=" + std::to_string(items));
  properties.push_back("測点数=" + std::to_string(points));
  return properties;
}
// The grid showing the three items and the ten points.
const std::vector<std::string> kGrid = GridShowing(1, 3, 10);

using Lines = std::vector<std::vector<gfx::Point>>;
using TextPlaces = std::vector<std::pair<std::string, int>>;

class DrawingCommands : public ScriptedSheetFixture {
protected:
  TSheetDrawing Draw(const std::vector<std::string>& commands, std::vector<std::string> properties = kGrid,
                     const std::string& more = "") {
    LoadPage(ObjectPage(properties, commands, more), kDataSet);
    return DrawSheet(0);
  }
  std::string Error(const std::vector<std::string>& commands) {
    LoadPage(ObjectPage(kGrid, commands), kDataSet);
    return SheetError(0);
  }
  static Lines LinesOf(const TSheetDrawing& sheet) {
    Lines lines;
    for (const gfx::Record& line : sheet.Of(gfx::RecordKind::Polyline)) lines.push_back(line.points);
    return lines;
  }
  // The texts with the column (0 to 4) of their origins.
  static TextPlaces TextColumns(const TSheetDrawing& sheet) {
    TextPlaces texts;
    for (const gfx::Record& text : sheet.Of(gfx::RecordKind::Text))
      texts.emplace_back(text.run.text, static_cast<int>(text.run.origin.x) / 240);
    return texts;
  }
  // The texts with the row (0 to 3) their origins lie in.
  static TextPlaces TextRows(const TSheetDrawing& sheet) {
    TextPlaces texts;
    for (const gfx::Record& text : sheet.Of(gfx::RecordKind::Text))
      texts.emplace_back(text.run.text, static_cast<int>(text.run.origin.y - 1) / 50);
    return texts;
  }
};

TEST_F(DrawingCommands, ATextInAMergedCellTakesTheMergedRectangle) {
  const TSheetDrawing merged = Draw({"結合,,0,,0,,2,,1", "データ描画(Fontあり),,1,,1,,$測定項目名$,,F,,1,,1"});
  ASSERT_EQ(merged.Texts(), std::vector<std::string>{"基準高"});
  // Aligned left at the bottom of columns 0 to 2 and rows 0 to 1.
  EXPECT_EQ(merged.Of(gfx::RecordKind::Text)[0].run.origin.x, 0);
  EXPECT_GT(merged.Of(gfx::RecordKind::Text)[0].run.origin.y, 50);
  EXPECT_LE(merged.Of(gfx::RecordKind::Text)[0].run.origin.y, 100);
  const TSheetDrawing alone =
      Draw({"結合,,0,,0,,2,,1", "結合解除", "データ描画(Fontあり),,1,,1,,$測定項目名$,,F,,1,,1"});
  EXPECT_EQ(alone.Of(gfx::RecordKind::Text)[0].run.origin.x, 240);
}

TEST_F(DrawingCommands, ARepeatingCommandEndsAtTheFirstBoundItPasses) {
  // Across the columns item by item: the third item is the last.
  EXPECT_EQ(TextColumns(Draw({"連続,,$測定項目名$ $測点名$,,F,,0,,0,,1,,0,,1,,0"})),
            (TextPlaces{{"基準高 P1", 0}, {"幅 P1", 1}, {"角度 P1", 2}}));
  // Down the rows point by point: the grid's fourth row is the last.
  EXPECT_EQ(TextRows(Draw({"連続,,$測点名$,,F,,0,,0,,0,,1,,0,,1"})),
            (TextPlaces{{"P1", 0}, {"P2", 1}, {"P3", 2}, {"P4", 3}}));
  // Along the columns point by point from column 2.
  EXPECT_EQ(TextColumns(Draw({"連続,,$測点名$,,F,,2,,0,,1,,0,,0,,1"})), (TextPlaces{{"P1", 2}, {"P2", 3}, {"P3", 4}}));
  // Steps that do not move stay in one cell: drawn once, then the next command runs.
  EXPECT_EQ(Draw({"連続,,$測点名$,,F,,1,,1,,0,,0,,0,,0", "データ描画(Fontあり),,0,,0,,次,,F,,1,,1"}).Texts(),
            (std::vector<std::string>{"P1", "次"}));
}

TEST_F(DrawingCommands, NegativeStepsEndWhenTheCellLeavesTheGridBelow) {
  // Leftwards from column 2 and upwards from row 3, point by point.
  EXPECT_EQ(TextColumns(Draw({"連続,,$測点名$,,F,,2,,0,,-1,,0,,0,,1"})), (TextPlaces{{"P1", 2}, {"P2", 1}, {"P3", 0}}));
  EXPECT_EQ(TextRows(Draw({"連続,,$測点名$,,F,,0,,3,,0,,-1,,0,,1"})),
            (TextPlaces{{"P1", 3}, {"P2", 2}, {"P3", 1}, {"P4", 0}}));
  // A start below the grid draws nothing.
  EXPECT_TRUE(Draw({"連続,,$測点名$,,F,,-1,,0,,1,,0,,0,,1"}).Texts().empty());
  // Commands that draw only for empty texts end too: P1, P4 and P5 have no
  // remark and get the dash line in columns 4, 1 and 0.
  EXPECT_EQ(LinesOf(Draw({"連続(横線のみ),,$測点毎の備考$,,4,,2,,-1,,0,,0,,1"})),
            (Lines{{{1008, 125}, {1152, 125}}, {{288, 125}, {432, 125}}, {{48, 125}, {192, 125}}}));
  // Not one text is empty: nothing is drawn, and the passes end at column -1.
  EXPECT_TRUE(LinesOf(Draw({"連続(横線のみ),,$測点名$,,4,,2,,-1,,0,,0,,0"})).empty());
  EXPECT_TRUE(Draw({"連続(任意文字のみ),,$測点名$,,x,,F,,4,,0,,-1,,0,,0,,0"}).Texts().empty());
}

TEST_F(DrawingCommands, ARepeatRunsNoMorePassesThanTheGridHasCells) {
  // Two cells, ten points stepped through in the first cell.
  std::vector<std::string> twoCells = {"Top=1", "Width=40", "Height=1", "Col比率=1,1", "Row比率=1", "測定項目数=3",
                                       "測点数=10"};
  EXPECT_EQ(Draw({"連続,,$測点名$,,F,,0,,0,,0,,0,,0,,1"}, twoCells).Texts(), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(DrawingCommands, EveryRepeatingCommandEndsWhenItsStepsAreAllZero) {
  const struct {
    const char* Command;
    size_t Texts, Fills;
  } cases[] = {
      {"連続,,$測点名$,,F,,0,,0,,0,,0,,0,,0", 1, 0},
      {"連続(カッコ),,$測点名$,,F,,0,,0,,0,,0,,0,,0", 3, 0},
      {"連続(折り返し),,$測点名$,,F,,0,,0,,0,,0,,0,,0", 1, 0},
      {"連続(設計値単位),,F,,0,,0,,0,,0,,0", 1, 0},
      {"連続(差単位),,F,,0,,0,,0,,0,,0", 1, 0},
      {"連続(任意文字あり),,$測点名$,,F,,x,,F,,0,,0,,0,,0,,0,,0", 1, 0},
      {"連続(横線あり),,$測点名$,,F,,0,,0,,0,,0,,0,,0", 1, 0},
      {"連続(任意文字のみ),,$測点毎の備考$,,x,,F,,0,,0,,0,,0,,0,,0", 1, 0},
      {"連続(横線のみ),,$測点名$,,0,,0,,0,,0,,0,,0", 0, 0},
      {"連続塗り潰し(測定項目),,0,,0,,0,,0,,0", 0, 1},
  };
  PluginSettings += "KC 1=$000000FF\r\n";
  for (const auto& c : cases) {
    const TSheetDrawing sheet =
        Draw({c.Command}, kGrid, "[Font Attribute]\r\nF=$'F','7','20','10','0','','$0','11'\r\n");
    EXPECT_EQ(sheet.Texts().size(), c.Texts) << c.Command;
    EXPECT_EQ(sheet.Of(gfx::RecordKind::Polygon).size(), c.Fills) << c.Command;
  }
}

TEST_F(DrawingCommands, BlankAndEmptyTextsChooseTheOtherTemplateOrTheDashLine) {
  // P1 has no remark, P2 a blank one, P3 the remark 済.
  const std::string rows = "0,,0,,0,,1,,0,,1";
  EXPECT_EQ(TextRows(Draw({"連続(任意文字あり),,$測点毎の備考$,,F,,なし,,F,," + rows})),
            (TextPlaces{{"なし", 0}, {"なし", 1}, {"済", 2}, {"なし", 3}}));
  EXPECT_EQ(TextRows(Draw({"連続(任意文字のみ),,$測点毎の備考$,,なし,,F,," + rows})),
            (TextPlaces{{"なし", 0}, {"なし", 3}}));
  // The dash line: black across the middle of the cell, a fifth in from its sides.
  const TSheetDrawing lines = Draw({"連続(横線あり),,$測点毎の備考$,,F,," + rows});
  EXPECT_EQ(lines.Texts(), std::vector<std::string>{"済"});
  EXPECT_EQ(LinesOf(lines), (Lines{{{48, 25}, {192, 25}}, {{48, 75}, {192, 75}}, {{48, 175}, {192, 175}}}));
  EXPECT_EQ(lines.Of(gfx::RecordKind::Polyline)[0].state.pen.color, 0u);
  EXPECT_EQ(LinesOf(Draw({"連続(横線のみ),,$測点毎の備考$,," + rows})),
            (Lines{{{48, 25}, {192, 25}}, {{48, 175}, {192, 175}}}));
}

TEST_F(DrawingCommands, PassesOfAPointThatIsNoneAreSkipped) {
  // An item without survey points shows the point -1.
  LoadPage(ObjectPage(kGridOnly, {"連続(横線のみ),,$測点名$,,0,,0,,0,,1,,0,,0",
                                  "連続(任意文字のみ),,$測点名$,,x,,F,,0,,0,,1,,0,,0,,0"}),
           R"({"items": [{"id": "a", "name": "A"}], "points": []})");
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_TRUE(sheet.Texts().empty());
  EXPECT_TRUE(LinesOf(sheet).empty());
}

TEST_F(DrawingCommands, LinesDrawTheEdgesOfTheirTokens) {
  const std::string pen = "ライン,,1,,1,,1,,$000000FF,,lsSolid,,pmCopy";
  // Cell (1, 1) is (240, 50) to (480, 100).
  EXPECT_EQ(LinesOf(Draw({pen + ",,ltTop,,ltBottom"})), (Lines{{{240, 50}, {480, 50}}, {{240, 100}, {480, 100}}}));
  EXPECT_EQ(LinesOf(Draw({pen + ",,ltSlash,,ltLeft"})), (Lines{{{480, 50}, {240, 100}}, {{240, 50}, {240, 100}}}));
  EXPECT_EQ(
      LinesOf(Draw({pen + ",,ltRound"})),
      (Lines{{{240, 50}, {480, 50}}, {{480, 50}, {480, 100}}, {{480, 100}, {240, 100}}, {{240, 100}, {240, 50}}}));
  EXPECT_TRUE(LinesOf(Draw({pen})).empty());
  const TSheetDrawing red = Draw({pen + ",,ltRight"});
  EXPECT_EQ(red.Of(gfx::RecordKind::Polyline)[0].state.pen.color, 0x0000FFu);
}

TEST_F(DrawingCommands, LineStylesAndPenModesByName) {
  // A dashed line is drawn dash by dash: 15 dashes of 8 pixels over 240.
  const struct {
    const char* Style;
    const char* Mode;
    size_t Dashes;
    gfx::RasterOp Rop;
  } cases[] = {
      {"lsSolid", "pmCopy", 1, gfx::RasterOp::Copy},
      {"lsDash", "PMXOR", 15, gfx::RasterOp::Xor},
      {"lsdash", "pmNotXor", 1, gfx::RasterOp::NotXor},
      {"lsClear", "", 0, gfx::RasterOp::Copy},
  };
  for (const auto& c : cases) {
    const TSheetDrawing sheet = Draw({std::string("ライン,,0,,0,,1,,0,,") + c.Style + ",," + c.Mode + ",,ltTop"});
    const std::vector<gfx::Record> dashes = sheet.Of(gfx::RecordKind::Polyline);
    EXPECT_EQ(dashes.size(), c.Dashes) << c.Style;
    if (!dashes.empty()) {
      EXPECT_EQ(dashes[0].state.rop, c.Rop) << c.Mode;
    }
  }
}

TEST_F(DrawingCommands, AnEllipseFillsItsCellWithItsOutline) {
  // The outline is drawn in short segments round cell (1, 1).
  const std::vector<gfx::Record> outline =
      Draw({"楕円,,1,,1,,1,,$000000FF,,lsSolid,,pmCopy"}).Of(gfx::RecordKind::Polyline);
  ASSERT_FALSE(outline.empty());
  gfx::Rect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const gfx::Record& segment : outline) {
    EXPECT_EQ(segment.state.pen.color, 0x0000FFu);
    for (const gfx::Point& p : segment.points) {
      bounds.left = std::min(bounds.left, p.x), bounds.top = std::min(bounds.top, p.y);
      bounds.right = std::max(bounds.right, p.x), bounds.bottom = std::max(bounds.bottom, p.y);
    }
  }
  EXPECT_EQ(bounds, (gfx::Rect{240, 50, 480, 100}));
  // No outline and a clear brush: nothing at all.
  EXPECT_TRUE(Draw({"楕円,,1,,1,,1,,$000000FF,,lsClear,,pmCopy"}).Records.empty());
}

TEST_F(DrawingCommands, FillsInsetTheCellByAScreenPixel) {
  const std::vector<gfx::Record> fills = Draw({"塗り潰し,,1,,1,,$000000FF"}).Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].state.brush.color, 0x0000FFu);
  EXPECT_EQ(fills[0].state.brush.style, gfx::BrushStyle::Solid);
  EXPECT_EQ(fills[0].points, (std::vector<gfx::Point>{{242, 54}, {478, 54}, {478, 96}, {242, 96}, {242, 54}}));
  // No colour: nothing filled.
  EXPECT_TRUE(Draw({"塗り潰し,,1,,1,,536870911"}).Records.empty());
  LoadPage(ObjectPage(kGrid, {"塗り潰し,,1,,1,,abc"}), kDataSet);
  EXPECT_THROW(DrawSheet(0), rtl::EConvertError);
}

TEST_F(DrawingCommands, ItemFillsTakeTheItemsColour) {
  PluginSettings += "KC 2=$0000FF00\r\n";
  // Items 1 and 3 have no colour: cells (0, 1) and (2, 1) stay unfilled.
  const TSheetDrawing sheet = Draw({"塗り潰し(測定項目),,0,,0,,2", "連続塗り潰し(測定項目),,0,,1,,1,,0,,1"});
  std::vector<std::pair<gfx::Point, uint32_t>> fills;
  for (const gfx::Record& fill : sheet.Of(gfx::RecordKind::Polygon))
    fills.emplace_back(fill.points[0], fill.state.brush.color);
  EXPECT_EQ(fills, (std::vector<std::pair<gfx::Point, uint32_t>>{{{2, 4}, 0x00FF00u}, {{242, 54}, 0x00FF00u}}));
  const TSheetDrawing noPoints = Draw({"連続塗り潰し(測定項目),,0,,0,,1,,0,,1"}, GridShowing(1, 3, 0));
  EXPECT_TRUE(noPoints.Of(gfx::RecordKind::Polygon).empty());
}

// A text drawn into a filled cell stands on the fill: its black is written
// white on a navy cell (1.3:1) and stays black on a red one (5.3:1) and in
// a cell without a fill.
TEST_F(DrawingCommands, ATextInAFilledCellIsWrittenSoThatItCanBeRead) {
  PluginSettings += "KC 1=$00800000\r\n";
  const TSheetDrawing sheet = Draw({"塗り潰し(測定項目),,0,,0,,1", "塗り潰し,,1,,0,,$000000FF",
                                    "データ描画(Fontなし),,0,,0,,紺,,1,,1,,10,,0",
                                    "データ描画(Fontなし),,1,,0,,赤,,1,,1,,10,,0",
                                    "データ描画(Fontなし),,2,,0,,無,,1,,1,,10,,0"});
  std::map<std::string, gfx::Color> colours;
  for (const gfx::Record& text : sheet.Of(gfx::RecordKind::Text)) colours[text.run.text] = text.run.color;
  EXPECT_EQ(colours,
            (std::map<std::string, gfx::Color>{{"紺", gfx::kWhite}, {"赤", gfx::kBlack}, {"無", gfx::kBlack}}));
}

TEST_F(DrawingCommands, TextsInBracketsKeepTheBracketsBesideTheText) {
  const std::string fonts = "[Font Attribute]\r\nK=$'K','7','20','10','0','','$0','11'\r\n";
  const TSheetDrawing sheet = Draw({"連続(カッコ),,$測点毎の備考$,,K,,0,,0,,0,,1,,0,,1"}, kGrid, fonts);
  // P1 and P4 have no remark: nothing in their rows; P2's blank remark gets
  // its brackets.
  EXPECT_EQ(TextRows(sheet), (TextPlaces{{"(", 1}, {")", 1}, {"(", 2}, {"済", 2}, {")", 2}}));
  const std::vector<gfx::Record> texts = sheet.Of(gfx::RecordKind::Text);
  EXPECT_LT(texts[2].run.origin.x, texts[3].run.origin.x);
  EXPECT_LT(texts[3].run.origin.x, texts[4].run.origin.x);
  EXPECT_LT(texts[4].run.origin.x, 240);
  // Without a "Font Attribute" list the font key is a settings error.
  EXPECT_EQ(Error({"連続(カッコ),,$測点名$,,F,,0,,0,,0,,1,,0,,1"}), "設定ファイルがありません。");
}

TEST_F(DrawingCommands, UnitsAndThePageUnitSharedByTheItems) {
  EXPECT_EQ(Draw({"データ描画(設計値単位),,0,,0,,F,,2", "データ描画(差単位),,1,,0,,F,,1"}).Texts(),
            (std::vector<std::string>{"mm", "mm"}));
  EXPECT_EQ(TextColumns(Draw({"連続(差単位),,F,,0,,0,,1,,0,,1"})), (TextPlaces{{"mm", 0}, {"mm", 1}, {"秒", 2}}));
  EXPECT_EQ(Draw({"連続(設計値単位),,F,,0,,0,,0,,1,,1"}).Texts(), (std::vector<std::string>{"m", "mm", "度"}));
  EXPECT_EQ(Draw({"データ描画(設計値単位/ページ),,0,,0,,F,,単位"}, GridShowing(1, 1, 10)).Texts(),
            (std::vector<std::string>{"単位", "m"}));
  // Items in m and mm share no unit.
  EXPECT_TRUE(Draw({"データ描画(設計値単位/ページ),,0,,0,,F,,単位"}).Texts().empty());
  EXPECT_EQ(Draw({"データ描画(差単位/ページ),,0,,0,,F,,単位"}, GridShowing(1, 2, 10)).Texts(),
            (std::vector<std::string>{"単位", "mm"}));
  EXPECT_TRUE(Draw({"データ描画(差単位/ページ),,0,,0,,F,,単位"}, GridShowing(1, 2, 0)).Texts().empty());
}

TEST_F(DrawingCommands, TextsOfTheOtherDataCommands) {
  // A font of its own: 12 points, aligned right.
  const TSheetDrawing without = Draw({"データ描画(Fontなし),,0,,0,,$測点名$,,2,,3,,12,,2"});
  ASSERT_EQ(without.Texts(), std::vector<std::string>{"P3"});
  EXPECT_GT(without.Of(gfx::RecordKind::Text)[0].run.origin.x, 120);
  // Two texts stacked in one cell.
  const std::vector<gfx::Record> two =
      Draw({"データ描画2行(Fontあり),,0,,0,,$測定項目名$,,$測点名$,,F,,F,,2,,2"}).Of(gfx::RecordKind::Text);
  ASSERT_EQ(two.size(), 2u);
  const gfx::Record& upper = two[0].run.text == "幅" ? two[0] : two[1];
  const gfx::Record& lower = two[0].run.text == "幅" ? two[1] : two[0];
  EXPECT_EQ(lower.run.text, "P2");
  EXPECT_LT(upper.run.origin.y, lower.run.origin.y);
  // A text too long for its cell is wrapped onto two lines.
  EXPECT_EQ(Draw({"データ描画2行(Fontあり/折り返し),,0,,0,,ABCDEFGHIJKLMNOPQRSTUVWXYZ,,F,,1,,1"}).Texts().size(), 2u);
  EXPECT_EQ(Draw({"連続(折り返し),,$測点名$,,F,,0,,0,,0,,1,,0,,1"}).Texts(),
            (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

TEST_F(DrawingCommands, InfoModeSpreadsTheNamesOverTheirCells) {
  PluginSettings = ReplaceFirst(PluginSettings, "[Form Information]\r\n", "[Form Information]\r\nIsKmkInfo=True\r\n");
  const TSheetDrawing sheet = Draw({"データ描画(Fontあり),,1,,0,,$測点名$,,F,,1,,1"});
  ASSERT_EQ(sheet.Texts(), std::vector<std::string>{"*測点名(1-1)*"});
  const gfx::TextRun run = sheet.Of(gfx::RecordKind::Text)[0].run;
  const double end = run.origin.x + std::accumulate(run.advances.begin(), run.advances.end(), 0.0);
  EXPECT_NEAR(run.origin.x, 240, 2);
  EXPECT_NEAR(end, 480, 2);
}

TEST_F(DrawingCommands, WrongArgumentCountsAreAnError) {
  const char* commands[] = {
      "結合,,0,,0,,1",
      "結合解除,,0",
      "データ描画(Fontなし),,0,,0,,x,,1,,1,,10",
      "データ描画(Fontあり),,0,,0,,x,,F,,1",
      "データ描画2行(Fontあり),,0,,0,,x,,y,,F,,F,,1",
      "データ描画2行(Fontあり/折り返し),,0,,0,,x,,F,,1",
      "塗り潰し,,0,,0",
      "塗り潰し(測定項目),,0,,0",
      "連続塗り潰し(測定項目),,0,,0,,1,,0",
      "楕円,,0,,0,,1,,0,,lsSolid",
      "連続,,x,,F,,0,,0,,1,,0,,1",
      "連続(カッコ),,x,,F,,0,,0,,1,,0,,1",
      "連続(折り返し),,x,,F,,0,,0,,1,,0,,1",
      "データ描画(設計値単位),,0,,0,,F",
      "データ描画(差単位),,0,,0,,F,,1,,1",
      "データ描画(設計値単位/ページ),,0,,0,,F",
      "データ描画(差単位/ページ),,0,,0,,F",
      "連続(設計値単位),,F,,0,,0,,1,,0",
      "連続(差単位),,F,,0,,0,,1,,0",
      "連続(任意文字あり),,x,,F,,y,,F,,0,,0,,1,,0,,1",
      "連続(横線あり),,x,,F,,0,,0,,1,,0,,1",
      "連続(任意文字のみ),,x,,y,,F,,0,,0,,1,,0,,1",
      "連続(横線のみ),,x,,0,,0,,1,,0,,1",
  };
  for (const char* command : commands) EXPECT_EQ(Error({command}), "コマンドの引数が間違っています") << command;
}

TEST_F(DrawingCommands, FaultsOfTheArguments) {
  const struct {
    const char* Command;
    const char* Message;
  } cases[] = {
      {"データ描画(Fontあり),,5,,0,,x,,F,,1,,1", "範囲外の列番号又は行番号を指定しています"},
      {"データ描画(Fontあり),,0,,-1,,x,,F,,1,,1", "範囲外の列番号又は行番号を指定しています"},
      {"データ描画(Fontあり),,0,,0,,x,,F,,0,,1", "List index out of bounds (-1)"},
      {"データ描画(Fontあり),,0,,0,,x,,F,,1,,-2", "List index out of bounds (-3)"},
      {"データ描画(Fontあり),,0,,0,,$未知$,,F,,1,,1", "描画オブジェクトがありません。"},
      {"ライン,,0,,0,,1,,0,,lsSolid", "List index out of bounds (5)"},
      {"ライン,,0", "List index out of bounds (1)"},
      {"未知のコマンド,,0", "描画オブジェクトがありません。"},
      {"連続,,$測点名$,,F,,0,,0,,0,,0,,-1,,0", "List index out of bounds (-1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Error({c.Command}), c.Message) << c.Command;
  // Numbers the lines read strictly.
  for (const char* command : {"ライン,,a,,0,,1,,0,,lsSolid,,pmCopy", "楕円,,0,,0,,1,,red,,lsSolid,,pmCopy"}) {
    LoadPage(ObjectPage(kGrid, {command}), kDataSet);
    EXPECT_THROW(DrawSheet(0), rtl::EConvertError) << command;
  }
}

}  // namespace
