/*
 * Tests how the sketch frame's drawer splits its frame into a title row and a sketch area, and how
 * it fails on bad settings or missing objects. Each test loads a page from INI-style text through
 * SheetFixture, usually with a data table beside the frame, then draws sheet 0. It then checks the
 * sketch box the plug-in records in Sketches (in columns and lines), the outlines and the texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "prf/src/Attribute/Data/DataFrameAttribute.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "prf/src/Draw/Data/UNCalcRowHeightForDataFrame.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Ryakuzu/DrawRyakuzuFrame.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
  "points": [{"name": "P1"}, {"name": "P2"}]})";

// A sketch frame at (2, 10), 40 columns by 50 lines, on a sheet of a data table.
std::string Layout(bool visible = true, bool table = true) {
  // The data table starts at column 44, right of the sketch frame, which ends at column 42.
  return std::string("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=2\r\n") +
         (table ? "[DataFrame Attribute 0 0]\r\nVisible=True\r\nLeft=44\r\nTop=10\r\nWidth=40\r\nHeight=30\r\n"
                     "[SKmkGrid Attribute]\r\nVisible=True\r\nIsSKmkTitle=True\r\nIsDrawData=True\r\n"
                  "SKmkTitleHeightRatio=2\r\nDataTitleHeightRatio=1\r\n"
                : "") +
         "[RyakuzuFrame Attribute 0 0]\r\nVisible=" +
         (visible ? "True" : "False") + "\r\nLeft=2\r\nTop=10\r\nWidth=40\r\nHeight=50\r\n";
}

class DrawRyakuzu : public SheetFixture {
protected:
  // The sheet with the sketch options given.
  TSheetDrawing DrawSketchFrame(const std::string& options) {
    // Sketches is cleared after loading, so the list holds only the boxes from this draw.
    LoadPage(Layout() + "[Ryakuzu Attribute]\r\nVisible=True\r\n" + options, kDataSet);
    Plugin().Sketches.clear();
    return DrawSheet(0);
  }
};

// The rectangles (device pixels: left, top, right, bottom) the sheet
// outlined within the sketch frame, each drawn as four lines; the data table
// beside it draws right of the frame's last column (x 1260).
std::vector<std::array<int, 4>> Outlines(const TSheetDrawing& sheet) {
  std::vector<gfx::Record> lines;
  // Only lines that stay at or left of x 1260 (column 42) are kept, which drops the data table's
  // grid.
  for (const gfx::Record& line : sheet.Of(gfx::RecordKind::Polyline))
    if (std::all_of(line.points.begin(), line.points.end(), [](const gfx::Point& p) { return p.x <= 1260; }))
      lines.push_back(line);
  std::vector<std::array<int, 4>> boxes;
  // Each run of four kept lines becomes one box, so the order of the lines matters; a trailing
  // group of fewer than four is ignored.
  for (size_t i = 0; i + 4 <= lines.size(); i += 4) {
    std::array<int, 4> box{lines[i].points[0].x, lines[i].points[0].y, lines[i].points[0].x, lines[i].points[0].y};
    for (size_t k = i; k < i + 4; ++k)
      for (const gfx::Point& p : lines[k].points)
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    boxes.push_back(box);
  }
  return boxes;
}

TEST_F(DrawRyakuzu, TheTitleRowAndTheSketchAreaShareTheFrameByTheirRatios) {
  const TSheetDrawing sheet = DrawSketchFrame(
      "IsTitle=True\r\nIsLine=True\r\nRTitleHeight=1\r\nRDataHeight=9\r\nRMarginRatio=0.05\r\nTitle=$略図\r\n");
  ASSERT_EQ(Plugin().Sketches.size(), 1u);
  const std::array<double, 4>& sketch = Plugin().Sketches[0];
  EXPECT_DOUBLE_EQ(sketch[0], 2 + 40 * 0.05);
  EXPECT_DOUBLE_EQ(sketch[1], 15 + 2.25);
  EXPECT_DOUBLE_EQ(sketch[2], 2 + 40 * 0.05 + 36);
  EXPECT_DOUBLE_EQ(sketch[3], 15 + 2.25 + 40.5);
  EXPECT_EQ(sheet.Texts(), std::vector<std::string>{"略図"});
  // The title row 5 lines high, then the sketch area 45.
  EXPECT_EQ(Outlines(sheet), (std::vector<std::array<int, 4>>{{60, 450, 1260, 700}, {60, 700, 1260, 2950}}));
}

TEST_F(DrawRyakuzu, WithoutTitleTheSketchTakesTheWholeFrame) {
  const TSheetDrawing sheet = DrawSketchFrame("RMarginRatio=0\r\n");
  ASSERT_EQ(Plugin().Sketches.size(), 1u);
  EXPECT_EQ(Plugin().Sketches[0], (std::array<double, 4>{2, 10, 42, 60}));
  EXPECT_TRUE(sheet.Texts().empty());
  EXPECT_TRUE(Outlines(sheet).empty());
}

TEST_F(DrawRyakuzu, HeightRatiosThatAddUpToNothingAreASettingsFault) {
  for (const char* title : {"True", "False"}) {
    LoadPage(Layout() + "[Ryakuzu Attribute]\r\nVisible=True\r\nRTitleHeight=0\r\nRDataHeight=0\r\nIsTitle=" + title +
                 "\r\n",
             kDataSet);
    // The fault is reported whether or not a title row is shown.
    EXPECT_EQ(SheetError(0), "指定された高さが正しくありません。") << title;
  }
}

TEST_F(DrawRyakuzu, AnAdjustedTitleRowWithoutALinkedDataFrameFollowsTheRatios) {
  // Layout(true, false) leaves the page without a data table, so the adjustment has no table to
  // follow.
  LoadPage(Layout(true, false) + "[Ryakuzu Attribute]\r\nVisible=True\r\nIsTitle=True\r\nIsAdjustTitleHeight=True\r\n" +
               "RTitleHeight=1\r\nRDataHeight=4\r\nRMarginRatio=0\r\n",
           kDataSet);
  DrawSheet(0);
  ASSERT_EQ(Plugin().Sketches.size(), 1u);
  // The title row 10 high; the sketch takes the rest.
  EXPECT_EQ(Plugin().Sketches[0], (std::array<double, 4>{2, 20, 42, 60}));
}

TEST_F(DrawRyakuzu, AnAdjustedTitleRowEndsWhereTheLinkedTablesDataRowsBegin) {
  LoadPage(Layout() + "[Ryakuzu Attribute]\r\nVisible=True\r\nIsTitle=True\r\nIsAdjustTitleHeight=True\r\nRMarginRatio=0\r\n",
           kDataSet);
  const TDataFrameAttribute& table = Page().Attribute().Page(0).DataFrames().Item(0);
  // The same row heights the table uses, computed from the sheet's row count and the table's
  // height.
  TCalcRowHeight rows(*table.SKmk());
  rows.Calc(Page().Attribute().SheetData(0).RowCount(), table.Box.Height);
  ASSERT_NE(rows.TitlePartHeight(), 5.0);  // not the ratios' share
  Plugin().Sketches.clear();
  DrawSheet(0);
  ASSERT_EQ(Plugin().Sketches.size(), 1u);
  EXPECT_DOUBLE_EQ(Plugin().Sketches[0][1], 10 + rows.TitlePartHeight());
  // With no margin the sketch runs to the frame's bottom line, 60.
  EXPECT_DOUBLE_EQ(Plugin().Sketches[0][3], 60);
}

TEST_F(DrawRyakuzu, HiddenSketchOptionsOrFrameDrawNothing) {
  for (const std::string& hidden : {Layout() + "[Ryakuzu Attribute]\r\nVisible=False\r\n",
                                    Layout(false) + "[Ryakuzu Attribute]\r\nVisible=True\r\n"}) {
    LoadPage(hidden, kDataSet);
    Plugin().Sketches.clear();
    DrawSheet(0);
    // Hiding either the sketch options or the frame leaves no sketch box.
    EXPECT_TRUE(Plugin().Sketches.empty()) << hidden;
  }
}

TEST_F(DrawRyakuzu, ALinkBeforeTheSketchOptionsExistIsAnAssertion) {
  LoadPage("[Page Attribute 0]\r\n[DataFrame Attribute 0 0]\r\nVisible=True\r\n", kDataSet);
  TDrawRyakuzuFrame unloaded(nullptr);
  try {
    // Linking a data frame to a drawer built with nullptr throws rtl::EAssertionFailed.
    unloaded.SetDataFrame(Page().Attribute().Page(0).DataFrames().Item(0));
    FAIL();
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "TDrawRyakuzuのインスタンスが生成されていません。");
  }
}

TEST_F(DrawRyakuzu, WithoutItsFrameAttributeTheDrawerHasNothingToDraw) {
  LoadPage(Layout(), kDataSet);
  TDrawRyakuzuFrame unloaded(nullptr);
  try {
    // Drawing without a frame attribute throws rtl::Exception.
    unloaded.Draw(Page(), TDataListItem{});
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "略図描画オブジェクトがありません。");
  }
}

}  // namespace
