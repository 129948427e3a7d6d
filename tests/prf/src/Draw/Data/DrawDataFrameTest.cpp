/*
 * Draws a data table frame of the two-item data set and checks the drawing's records: printed
 * texts, column line positions, the outline bands, tolerance order, the host requests and the
 * effect of block and column keys. TTable composes the page from default sections plus extra keys
 * per part; LoadPage takes the page and data set, and DrawSheet or SheetError gives the result for
 * sheet 0.
 */
#include "prf/src/Draw/Data/DrawDataFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/prf/src/Draw/Data/DataTableSheet.h"

namespace {

using namespace data_table_test;

// The survey-point names on the left, per item its design, measured and
// difference columns, the remarks on the right; each part with extra keys.
struct TTable {
  // Extra keys, appended after the defaults, for the grid section, the survey-point block, its
  // name column, the item block and the measured and difference columns; tests fill them by
  // designated initializers, which must follow this declaration order.
  std::vector<std::string> grid = {}, left = {}, names = {}, item = {}, measured = {}, difference = {};
  // Frame height as written into the page text.
  std::string height = "20";
  // Font lines appended after the block fonts.
  std::string fonts = {};

  // Left block of width 1, item block of width 3 with design, measured and difference columns,
  // right block of width 2 with the remarks; two items and three points a sheet.
  std::string Page() const {
    std::vector<std::string> leftKeys{"Visible=True", "RWidth=1", "Name=$測点"};
    leftKeys.insert(leftKeys.end(), left.begin(), left.end());
    std::vector<std::string> itemKeys{"Visible=True", "RWidth=3"};
    itemKeys.insert(itemKeys.end(), item.begin(), item.end());
    return FramePage(Grid(grid) + Section("SktLeft Attribute", leftKeys) + ColumnSection("SktLeft", 0, "測点名", names) +
                         Section("SKmk Attribute", itemKeys) + ColumnSection("SKmk", 0, "設計値") +
                         ColumnSection("SKmk", 1, "実測値", measured) + ColumnSection("SKmk", 2, "差", difference) +
                         Section("SktRight Attribute 0", {"Visible=True", "RWidth=2"}) +
                         ColumnSection("SktRight 0", 0, "測点毎の備考"),
                     2, 3, height, fonts);
  }
};

std::string TablePage() { return TTable{}.Page(); }

// The x of the vertical lines between top and bottom, form units.
std::vector<double> VerticalLinesAt(const TSheetDrawing& sheet, double top, double bottom) {
  // Keeps two-point vertical polylines that overlap the band between top and bottom, converted to
  // form units and sorted.
  std::vector<double> xs;
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline)) {
    if (r.points.size() != 2 || r.points[0].x != r.points[1].x) continue;
    const double y0 = FormY(std::min(r.points[0].y, r.points[1].y)), y1 = FormY(std::max(r.points[0].y, r.points[1].y));
    if (y0 < bottom && y1 > top) xs.push_back(FormX(r.points[0].x));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

class DrawDataFrameTest : public SheetFixture {};

TEST_F(DrawDataFrameTest, PrintsNamesValuesAndRemarks) {
  LoadPage(TablePage(), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // Differences print with full-width signs: P1's 12.504 - 12.500 times 1000 is ＋4, P2's 12.590 -
  // 12.600 is －10 and item b's 6.95 - 7.0 at P3 is －50.
  for (const char* text : {"測点", "P1", "P2", "P3", "基準高 ▽", "幅 W", "12.500", "12.504", "12.590", "＋4", "－10", "R1",
                           "7.016", "－50"})
    EXPECT_TRUE(HasText(sheet, text)) << text;
}

TEST_F(DrawDataFrameTest, TheWidthUnitSharesTheFrameAmongTheBlocks) {
  LoadPage(TablePage(), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // u = 90 / (2 + 3 × 2 + 1) = 10: the left block ends at 20, the item
  // blocks at 50 and 80, the right block at 100.
  const std::vector<double> xs = VerticalLinesAt(sheet, 25, 29);
  // Every column line of both item blocks and each block end must cross the band 25 to 29.
  for (double x : {20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 100.0})
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [&](double v) { return std::fabs(v - x) < 0.05; })) << x;
  // The outline of width 2 comes last, as four bands around the frame.
  const std::vector<gfx::Record> bands = sheet.Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(bands.size(), 4u);
  // The last line, text or polygon record found from the end shows that the outline is drawn after
  // everything else.
  const auto last = std::find_if(sheet.Records.rbegin(), sheet.Records.rend(), [](const gfx::Record& r) {
    return r.kind == gfx::RecordKind::Polyline || r.kind == gfx::RecordKind::Text || r.kind == gfx::RecordKind::Polygon;
  });
  EXPECT_EQ(last->kind, gfx::RecordKind::Polygon);
}

// A sheet without items: the frame's share of two item columns keeps the
// widths it has with two items, the item blocks empty.
TEST_F(DrawDataFrameTest, AFrameWithoutItemsKeepsTheWidthsOfItsShare) {
  // An empty item and point list still lays out the columns from the settings alone.
  LoadPage(TablePage(), R"({"items": [], "points": []})");
  const TSheetDrawing sheet = DrawSheet(0);
  const std::vector<double> xs = VerticalLinesAt(sheet, 25, 29);
  for (double x : {20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 100.0})
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [&](double v) { return std::fabs(v - x) < 0.05; })) << x;
  EXPECT_TRUE(HasText(sheet, "測点"));
  EXPECT_FALSE(HasText(sheet, "基準高 ▽"));
}

TEST_F(DrawDataFrameTest, AFrameWithoutBlockWidthsDrawsNothing) {
  LoadPage(FramePage(Grid() + Section("SktLeft Attribute", {"Visible=True", "RWidth=0"}) +
                     ColumnSection("SktLeft", 0, "測点名") + Section("SKmk Attribute", {"Visible=True", "RWidth=0"}) +
                     ColumnSection("SKmk", 0, "設計値")),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // With every block width zero, no text, line or rectangle is drawn.
  EXPECT_TRUE(sheet.Texts().empty());
  EXPECT_TRUE(sheet.Of(gfx::RecordKind::Polyline).empty());
  EXPECT_TRUE(sheet.Of(gfx::RecordKind::Rectangle).empty());
}

TEST_F(DrawDataFrameTest, BadHeightsEndTheSheetWithTheirMessage) {
  // A negative title height in the name column gives the same message as a negative data title
  // ratio.
  LoadPage(TTable{.names = {"RTitleHeight=-1"}}.Page(), kDataSet);
  EXPECT_EQ(SheetError(0), "データ枠タイトル欄の高さの比率は0以上に設定して下さい。");
  LoadPage(TTable{.height = "0"}.Page(), kDataSet);
  EXPECT_EQ(SheetError(0), "データ枠の高さは0より大きな値に設定して下さい。");
}

TEST_F(DrawDataFrameTest, TheReversedDirectionListsTheInHouseValueFirst) {
  // Position of ±35 in the text order minus that of ±50, so a positive result means ±50 is drawn
  // first; IsAbs makes both print as ±.
  const auto order = [&](const std::vector<std::string>& grid) {
    LoadPage(TTable{.grid = grid, .item = {"IsAbs=True"}}.Page(), kDataSet);
    const std::vector<std::string> texts = DrawSheet(0).Texts();
    return std::find(texts.begin(), texts.end(), "±35") - std::find(texts.begin(), texts.end(), "±50");
  };
  // The default and KikDirection=2 put ±50 first; KikDirection=1 reverses the order.
  EXPECT_GT(order({}), 0);
  EXPECT_LT(order({"KikDirection=1"}), 0);
  EXPECT_GT(order({"KikDirection=2"}), 0);
}

TEST_F(DrawDataFrameTest, SymmetricTolerancesPrintPlusMinusUnderIsAbs) {
  LoadPage(TTable{.item = {"IsAbs=True", "KikakuMode=stNotDivide"}}.Page(), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_TRUE(HasText(sheet, "±50"));
  EXPECT_TRUE(HasText(sheet, "±35"));
}

TEST_F(DrawDataFrameTest, RepeatedMeasurementsAskTheSubRowsInReverse) {
  LoadPage(TTable{.measured = {"ColumnCount=3", "DataOrder=1"}}.Page(), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  std::vector<int32_t> kinds;
  // Only value requests of item 1 at the first point for kinds 2, 4 and 6 are collected;
  // DataOrder=1 makes the first three come as 6, 4, 2.
  for (const TYekDll& r : sheet.RequestsOf(YekCode::Value))
    if (r.Item == 1 && r.FirstPoint == 1 && (r.ValueKind == 2 || r.ValueKind == 4 || r.ValueKind == 6))
      kinds.push_back(r.ValueKind);
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(std::vector<int32_t>(kinds.begin(), kinds.begin() + 3), (std::vector<int32_t>{6, 4, 2}));
  for (const char* text : {"12.504", "12.468", "12.510"}) EXPECT_TRUE(HasText(sheet, text)) << text;
}

TEST_F(DrawDataFrameTest, TheSecondDifferenceTakesPriority) {
  LoadPage(TTable{.difference = {"Sa2Priority=True"},
                  .fonts = "差=$'差','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
               "差２=$'差２','7','20','12','0','ＭＳ ゴシック','$0000FF','11'\r\n"}
               .Page(),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // P1 of item a: the second measurement 12.468 against 12.500.
  EXPECT_TRUE(HasText(sheet, "－32"));
  EXPECT_FALSE(HasText(sheet, "＋4"));
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
    if (r.run.text == "－32") {
      // The －32 text takes the 差２ font line, whose colour is not black.
      EXPECT_NE(r.run.color, gfx::kBlack);
    }
}

TEST_F(DrawDataFrameTest, AJoinedSlashCellHasADiagonalAndTheNameBesideIt) {
  LoadPage(TTable{.left = {"IsConnect=True", "IsSlash=True"}}.Page(), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  bool diagonal = false;
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline))
    diagonal |= r.points.size() == 2 && r.points[0].x != r.points[1].x && r.points[0].y != r.points[1].y;
  EXPECT_TRUE(diagonal);
  for (const DrawnText& t : TextsWithPlaces(sheet))
    if (t.text == "測点") {
      // The name starts left of 17, within 0.7 of the left block's width of 10 from the frame's
      // left edge at 10.
      EXPECT_LT(t.x, 10 + 0.7 * 10);
    }
}

TEST_F(DrawDataFrameTest, ASecondLoadKeepsTheBlocksDrawing) {
  LoadPage(TablePage(), kDataSet);
  // Loading the settings a second time must not lose the blocks already loaded.
  Plugin().LoadSettings();
  const TSheetDrawing sheet = DrawSheet(0);
  for (const char* text : {"P1", "12.504", "R1"}) EXPECT_TRUE(HasText(sheet, text)) << text;
}

// A summary frame of six statistics of the differences, two to a grid row
// under IsHalfDraw.
std::string SummaryPage(bool half) {
  // IsHalfDraw is the only key in which the two summary pages differ.
  std::vector<std::string> toukei{"Visible=True", "TitleColumn=$測点名", std::string("IsHalfDraw=") + (half ? "True" : "False")};
  for (const char* name : {"合計", "平均値", "最大値", "最小値", "最多値", "データ数"}) {
    toukei.push_back(std::string(name) + "=1");
    toukei.push_back(std::string(name) + "・タイトル=$" + name);
    toukei.push_back(std::string(name) + "・Data=$差");
  }
  // A summary frame with tolerance rows off, one survey-point column and one difference column per
  // item; the left block is 90 / (1 + 2 × 2) = 18 wide, ending at 28.
  return "[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=3\r\n" +
         Section("SoukatsuDataFrame Attribute 0 0", {"Visible=True", "Left=10", "Top=10", "Width=90", "Height=20"}) +
         Section("Soukatsu Attribute", toukei) + Grid({"IsDrawKikaku=False"}) +
         Section("SktLeft Attribute", {"Visible=True", "RWidth=1", "Name=$測点"}) + ColumnSection("SktLeft", 0, "測点名") +
         Section("SKmk Attribute", {"Visible=True", "RWidth=2"}) + ColumnSection("SKmk", 0, "差") + "[Font Attribute]\r\n" +
         kBlockFonts;
}

TEST_F(DrawDataFrameTest, HalfDrawPutsTwoStatisticsInAGridRow) {
  const auto linesOfLeftBlock = [&](bool half) {
    LoadPage(SummaryPage(half), kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    std::vector<std::string> titles;
    for (const std::string& t : sheet.Texts())
      if (t == "合計" || t == "データ数" || t == "最多値") titles.push_back(t);
    // Both layouts print the same titles, so only their row lines differ.
    EXPECT_EQ(titles.size(), 3u) << half;
    int lines = 0;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline))
      lines += r.points.size() == 2 && r.points[0].y == r.points[1].y && FormX(r.points[1].x) <= 28.01;
    return lines;
  };
  // Six grid rows have five lines between them, three have two.
  EXPECT_EQ(linesOfLeftBlock(false) - linesOfLeftBlock(true), 3);
}

}  // namespace
