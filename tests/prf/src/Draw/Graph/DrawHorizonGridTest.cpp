#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "platform/rtl/StrUtils.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Two items at five survey points: 基準高 measured at P1 and P2, with its
// design value only at P3, without values at P4 and P5; 幅 without values.
const std::string kDataSet = Utf8(u8R"({"items": [
    {"id": "a", "name": "基準高", "unit": "m", "differenceUnit": "mm", "differenceFactor": 1000,
     "valueFormat": "%.3f", "differenceFormat": "%.0f",
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
    {"id": "b", "name": "幅", "conditions": [{"tolerances": [[-50, 50]]}]}],
  "points": [
    {"name": "P1", "date": "2024-05-01", "values": {"a": {"design": 1, "measured": [1.012]}}},
    {"name": "P2", "values": {"a": {"design": 1, "measured": [0.995]}}},
    {"name": "P3", "values": {"a": {"design": 1, "measured": []}}},
    {"name": "P4"}, {"name": "P5"}]})");

// Twelve survey points named Q1 to Q12, without values.
std::string TwelvePoints() {
  std::string points;
  for (int i = 1; i <= 12; ++i) points += std::string(i > 1 ? ", " : "") + "{\"name\": \"Q" + std::to_string(i) + "\"}";
  return Utf8(u8R"({"items": [{"id": "a", "name": "基準高"}], "points": [)") + points + "]}";
}

// A page of item columns by survey points with one graph frame
// 150 columns wide and 60 lines high at column 10, line 5. The value rows
// take the frame's top lines with a title column 10 wide, so that their
// point columns run from column 20 to 160.
std::string GridPage(const std::string& gridKeys, int points = 5, int columns = 1) {
  return "[Page Attribute 0]\r\nSKmk.Count=" + std::to_string(columns) + "\r\nSkt.Count=" + std::to_string(points) +
         "\r\n[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=5\r\nWidth=150\r\nHeight=60\r\n"
         "[Font Attribute]\r\n単位=$'単位','7','20','10','0','','$0','11'\r\n"
         "差プラス=$'差プラス','7','20','10','0','','$0000FF','11'\r\n"
         "差マイナス=$'差マイナス','7','20','10','0','','$FF0000','11'\r\n"
         "差ゼロ=$'差ゼロ','7','20','10','0','','$008000','11'\r\n"
         "[HorizonGraph Attribute]\r\nGrp.Visible=True\r\nGrid.Visible=True\r\nGrid.IsMeshWidth=False\r\n"
         "Grid.TitleWidth=10\r\nGrid.SktTitleBottomLineWidth=3\r\n" +
         gridKeys;
}
constexpr double kLeft = 10, kPlotLeft = 20, kRight = 160, kTop = 5;

class DrawHorizonGrid : public SheetFixture {
protected:
  // The device row of a form line: a sheet prints one line higher, as the
  // print adjustment of its paper says.
  static int Row(double y) { return RoundOff(kPixelsPerLine * (y - 1)); }
  static int Col(double x) { return RoundOff(kPixelsPerColumn * x); }

  // The lines across the whole table: device y and whether the line is
  // wider than a pixel (the device gets those as filled outlines).
  static std::vector<std::pair<int, bool>> TableLines(const TSheetDrawing& sheet) {
    std::vector<std::pair<int, bool>> lines;
    for (const gfx::Record& r : sheet.Records) {
      if (r.kind != gfx::RecordKind::Polyline && r.kind != gfx::RecordKind::Polygon) continue;
      int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
      for (const gfx::Point& p : r.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
      const bool wide = r.kind == gfx::RecordKind::Polygon;
      if (left == Col(kLeft) && right == Col(kRight) && (wide || top == bottom)) lines.emplace_back((top + bottom) / 2, wide);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // The vertical lines from the table's top: their device x.
  static std::vector<int> ColumnLines(const TSheetDrawing& sheet) {
    std::vector<int> xs;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline)) {
      if (r.points.size() != 2 || r.points[0].x != r.points[1].x) continue;
      if (std::min(r.points[0].y, r.points[1].y) == Row(kTop)) xs.push_back(r.points[0].x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // The texts whose baseline lies within the form lines top to bottom.
  static std::vector<std::string> TextsIn(const TSheetDrawing& sheet, double top, double bottom) {
    std::vector<std::string> texts;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
      if (r.run.origin.y > Row(top) && r.run.origin.y <= Row(bottom)) texts.push_back(rtl::Trim(r.run.text));
    return texts;
  }
  static std::vector<gfx::Record> TextsOf(const TSheetDrawing& sheet, const std::string& text) {
    std::vector<gfx::Record> found;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
      if (rtl::Trim(r.run.text) == text) found.push_back(r);
    return found;
  }
};

TEST_F(DrawHorizonGrid, RowsStackInTheirOrderAndShareTheHeightByRatio) {
  struct Case {
    const char* keys;
    int columns;                                // item columns of the sheet
    std::vector<std::pair<double, int>> lines;  // form line and width (1 thin, 3 the block's bottom)
  };
  const Case cases[] = {
      // Names and the three values: four equal rows.
      {"Grid.DrawItem=3\r\nGrid.SktHeightRatio=1\r\nGrid.SJSStepHeightRatio=1\r\n", 1,
       {{8, 3}, {11, 1}, {14, 1}, {17, 3}}},
      // Order 1: the dates on top, then the names, then the values.
      {"Grid.DrawItem=7\r\nGrid.DrawOrder=1\r\nGrid.SktHeightRatio=1\r\nGrid.SJSStepHeightRatio=1\r\n"
       "Grid.DateHeightRatio=1\r\n",
       1, {{7.4, 3}, {9.8, 3}, {12.2, 1}, {14.6, 1}, {17, 3}}},
      // The second and third measured values go on the values' block.
      {"Grid.DrawItem=50\r\nGrid.SJSStepHeightRatio=1\r\n", 1,
       {{7.4, 1}, {9.8, 1}, {12.2, 1}, {14.6, 1}, {17, 3}}},
      // One difference row per item below the dates and names.
      {"Grid.DrawItem=69\r\nGrid.SktHeightRatio=1\r\nGrid.SJSStepHeightRatio=1\r\nGrid.DateHeightRatio=1\r\n", 2,
       {{8, 3}, {11, 3}, {14, 1}, {17, 3}}},
      // Remarks selected but not in order 0: their share stays empty.
      {"Grid.DrawItem=11\r\nGrid.SktHeightRatio=1\r\nGrid.SJSStepHeightRatio=1\r\nGrid.SktBikoHeightRatio=2\r\n", 1,
       {{7, 3}, {9, 1}, {11, 1}, {13, 3}}},
      // Dates selected but not in order 2.
      {"Grid.DrawItem=13\r\nGrid.DrawOrder=2\r\nGrid.SktHeightRatio=1\r\nGrid.DateHeightRatio=2\r\n"
       "Grid.SktBikoHeightRatio=1\r\n",
       1, {{8, 3}, {11, 3}}},
  };
  for (const Case& c : cases) {
    LoadPage(GridPage(std::string("Grid.Height=12\r\n") + c.keys, 5, c.columns), kDataSet);
    std::vector<std::pair<int, bool>> want;
    for (const auto& [y, width] : c.lines) want.emplace_back(Row(y), width > 1);
    EXPECT_EQ(TableLines(DrawSheet(0)), want) << c.keys;
  }
}

TEST_F(DrawHorizonGrid, EachRowHoldsItsTitleAndTheValuesOfTheSheetsItem) {
  LoadPage(GridPage("Grid.Height=12\r\nGrid.DrawItem=15\r\nGrid.SktHeightRatio=1\r\nGrid.SJSStepHeightRatio=1\r\n"
                    "Grid.DateHeightRatio=1\r\nGrid.SktBikoHeightRatio=1\r\nGrid.YearFlg=False\r\n"
                    "Grid.DateSeparate=-\r\n"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // Names 5-7, design 7-9, measured 9-11, difference 11-13, dates 13-15;
  // remarks are not in order 0.
  using Texts = std::vector<std::string>;
  EXPECT_EQ(TextsIn(sheet, 5, 7), (Texts{"測点", "P1", "P2", "P3", "P4", "P5"}));
  EXPECT_EQ(TextsIn(sheet, 7, 9), (Texts{"設計値", "1.000", "1.000", "1.000"}));
  EXPECT_EQ(TextsIn(sheet, 9, 11), (Texts{"実測値", "1.012", "0.995"}));
  EXPECT_EQ(TextsIn(sheet, 11, 13), (Texts{"差", "＋12", "－5"}));
  EXPECT_EQ(TextsIn(sheet, 13, 15), (Texts{"日付", "5-1"}));
  EXPECT_TRUE(TextsIn(sheet, 15, 17).empty());
}

TEST_F(DrawHorizonGrid, SelectedRatiosOfZeroEndTheDrawing) {
  for (const char* keys : {"Grid.DrawItem=3\r\nGrid.DateHeightRatio=2\r\n", "Grid.DrawItem=0\r\n",
                           "Grid.DrawItem=64\r\nGrid.SktHeightRatio=1\r\n"}) {
    LoadPage(GridPage(std::string("Grid.Height=12\r\n") + keys), kDataSet);
    EXPECT_EQ(SheetError(0), "グラフデータ枠の各行の比率が設定されていません") << keys;
  }
}

TEST_F(DrawHorizonGrid, ColumnsBeyondTheLastPointStayEmptyButKeepTheirLines) {
  LoadPage(GridPage("Grid.Height=4\r\nGrid.DrawItem=1\r\nGrid.SktHeightRatio=1\r\n", 15), TwelvePoints());
  const TSheetDrawing sheet = DrawSheet(0);
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("Q" + std::to_string(i));
  names.insert(names.begin(), "測点");
  EXPECT_EQ(TextsIn(sheet, 5, 9), names);
  std::vector<int> lines;
  for (int k = 1; k < 15; ++k) lines.push_back(Col(kPlotLeft + k * (kRight - kPlotLeft) / 15));
  EXPECT_EQ(ColumnLines(sheet), lines);
}

TEST_F(DrawHorizonGrid, AMissingValueGetsTheBlankMark) {
  struct Case {
    const char* keys;
    size_t bars, texts;  // short bars and blank texts in the value rows
  };
  // Blanks: design at P4 and P5, measured and difference at P3 to P5.
  const Case cases[] = {{"Grid.BlankMode=1\r\n", 8, 0},
                        {"Grid.BlankMode=2\r\nGrid.BlankMoji=$欠測\r\n", 0, 8},
                        {"Grid.BlankMode=0\r\nGrid.BlankMoji=$欠測\r\n", 0, 0}};
  const double pitch = (kRight - kPlotLeft) / 5, margin = pitch * 0.05, cell = pitch - 2 * margin;
  for (const Case& c : cases) {
    LoadPage(GridPage(std::string("Grid.Height=6\r\nGrid.DrawItem=2\r\nGrid.SJSStepHeightRatio=1\r\n") + c.keys),
             kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    size_t bars = 0;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline)) {
      if (r.points.size() != 2 || r.points[0].y != r.points[1].y) continue;
      const int width = std::abs(r.points[1].x - r.points[0].x);
      if (width == Col(cell * 3 / 4) - Col(cell / 4) || width == Col(cell / 2)) ++bars;
    }
    EXPECT_EQ(bars, c.bars) << c.keys;
    EXPECT_EQ(TextsOf(sheet, "欠測").size(), c.texts) << c.keys;
  }
  // The bar of the measured value at P3: mid-row, a quarter to three quarters of the cell.
  LoadPage(GridPage("Grid.Height=6\r\nGrid.DrawItem=2\r\nGrid.SJSStepHeightRatio=1\r\nGrid.BlankMode=1\r\n"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  const double x = kPlotLeft + 2 * pitch + margin;
  const std::vector<gfx::Point> bar{{Col(x + cell / 4), Row(8)}, {Col(x + cell * 3 / 4), Row(8)}};
  EXPECT_TRUE(std::any_of(sheet.Records.begin(), sheet.Records.end(),
                          [&](const gfx::Record& r) { return r.kind == gfx::RecordKind::Polyline && r.points == bar; }));
}

TEST_F(DrawHorizonGrid, DifferencesTakeTheirSignAndTheFontOfTheirSign) {
  const std::string data = Utf8(u8R"({"items": [{"id": "a", "name": "基準高", "differenceFormat": "%.1f",
      "conditions": [{"tolerances": [[-5, 5]]}]}],
    "points": [{"name": "P1", "values": {"a": {"design": 10, "measured": [11.5]}}},
               {"name": "P2", "values": {"a": {"design": 10, "measured": [9.5]}}},
               {"name": "P3", "values": {"a": {"design": 10, "measured": [10]}}}]})");
  struct Case {
    const char* mode;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{"STADDALL", {"＋1.5", "－0.5", "±0.0"}},
                        {"STADDZEROONLY", {"＋1.5", "－0.5", "±0.0"}},
                        {"STNONE", {"＋1.5", "－0.5", "0.0"}}};
  for (const Case& c : cases) {
    LoadPage(GridPage(std::string("Grid.Height=6\r\nGrid.DrawItem=2\r\nGrid.SJSStepHeightRatio=1\r\n"
                                  "Grid.SaZeroPlusMinus=") +
                          c.mode + "\r\n",
                      3),
             data);
    const TSheetDrawing sheet = DrawSheet(0);
    const std::vector<std::string> texts = TextsIn(sheet, 9, 11);
    ASSERT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), c.texts) << c.mode;
    // The colours of 差プラス, 差マイナス and 差ゼロ.
    const gfx::Color colours[] = {0x0000FF, 0xFF0000, 0x008000};
    for (size_t i = 0; i < 3; ++i) {
      const std::vector<gfx::Record> found = TextsOf(sheet, c.texts[i]);
      ASSERT_EQ(found.size(), 1u) << c.mode << i;
      EXPECT_EQ(found[0].run.color, colours[i]) << c.mode << i;
    }
  }
}

TEST_F(DrawHorizonGrid, PointNamesStandInTheirPattern) {
  const std::string data = Utf8(u8R"({"items": [{"id": "a", "name": "基準高"}],
    "points": [{"name": "LONGNAMEOFPOINT1", "remark": "R1"}]})");
  struct Case {
    const char* keys;
    int points;                       // columns of the sheet
    std::vector<std::string> texts;   // of the point's cell, in order
    bool rotated;                     // running up the cell
    bool stacked;                     // each text below the one before
  };
  const Case cases[] = {
      {"Grid.DrawPatternSet=DPFORC00\r\n", 5, {"LONGNAMEOFPOINT1"}, true, false},
      {"Grid.DrawPatternSet=DPFORC00\r\nGrid.BikoWithSkt=True\r\n", 5, {"LONGNAMEOFPOINT1", "R1"}, true, false},
      {"Grid.BikoWithSkt=True\r\n", 5, {"LONGNAMEOFPOINT1", "R1"}, false, true},
      // A wide column takes the name on one line, a narrow one (8.4 columns,
  // twelve half-width characters) wraps it.
      {"", 5, {"LONGNAMEOFPOINT1"}, false, false},
      {"", 15, {"LONGNAMEOFPO", "INT1"}, false, true},
  };
  for (const Case& c : cases) {
    LoadPage(GridPage(std::string("Grid.Height=6\r\nGrid.DrawItem=1\r\nGrid.SktHeightRatio=1\r\nGrid.SktTitle=\r\n") +
                          c.keys,
                      c.points),
             data);
    const TSheetDrawing sheet = DrawSheet(0);
    std::vector<std::string> texts;
    std::vector<gfx::Record> runs;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
      if (r.run.origin.y <= Row(11) && r.run.origin.x >= Col(kPlotLeft)) {
        texts.push_back(r.run.text);
        runs.push_back(r);
      }
    EXPECT_EQ(texts, c.texts) << c.keys << c.points;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].run.font.escapement != 0, c.rotated) << c.keys << i;
      if (i > 0) {
        EXPECT_EQ(runs[i].run.origin.y > runs[i - 1].run.origin.y, c.stacked) << c.keys << i;
      }
    }
  }
}

TEST_F(DrawHorizonGrid, ASlashedTitleCellSplitsItsTitleAtTheLineBreak) {
  LoadPage(GridPage("Grid.Height=6\r\nGrid.DrawItem=1\r\nGrid.SktHeightRatio=1\r\nGrid.IsSlash=True\r\n"
                    "Grid.SktTitle=$測点#13#10項目\r\n"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // The diagonal from the cell's top left to its bottom right, "測点" in
  // the upper right half, "項目" in the lower left.
  const std::vector<gfx::Point> slash{{Col(kLeft), Row(kTop)}, {Col(kPlotLeft), Row(kTop + 6)}};
  EXPECT_TRUE(std::any_of(sheet.Records.begin(), sheet.Records.end(),
                          [&](const gfx::Record& r) { return r.kind == gfx::RecordKind::Polyline && r.points == slash; }));
  const std::vector<gfx::Record> upper = TextsOf(sheet, "測点"), lower = TextsOf(sheet, "項目");
  ASSERT_EQ(upper.size(), 1u);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_GE(upper[0].run.origin.x, Col(15));
  EXPECT_LE(upper[0].run.origin.y, Row(8));
  EXPECT_LT(lower[0].run.origin.x, Col(15));
  EXPECT_GT(lower[0].run.origin.y, Row(8));
}

}  // namespace
