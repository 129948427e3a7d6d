// The work-type and the item tables, drawn by their frames on a sheet and by
// their content drawers with a chosen first entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Ryakuzu/DrawKshTableFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawSKmkTableFrame.h"
#include "prf/src/PrfOrigin.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Item "b" has an empty symbol, so the bracketed-symbol test can show a name printed without
// brackets; the sheet has two points.
const std::string kDataSet = R"({"items": [{"id": "a", "name": "A", "symbol": "B"},
  {"id": "b", "name": "C", "symbol": ""}, {"id": "c", "name": "D", "symbol": "E"}],
  "points": [{"name": "P1"}, {"name": "P2"}]})";

// A frame drawer that runs a test's call.
class TCallFrame : public TDrawFrame {
public:
  explicit TCallFrame(std::function<void(TPrfFrmOrigin&)> call) : call_(std::move(call)) {}
  // Ignores the sheet's data item and hands only the page to the call, so a test can draw a table
  // with first, limit, rows and columns of its own choosing.
  void Draw(TPrfFrmOrigin& page, const TDataListItem&) override { call_(page); }

private:
  std::function<void(TPrfFrmOrigin&)> call_;
};

// Loads a page from INI-style text, then either draws sheet 0 as set up or swaps the work-type
// table's frame drawer for a TCallFrame that draws the table with a test's own arguments.
class DrawListTable : public SheetFixture {
protected:
  void Load(const std::string& settings) {
    // Drops the drawer kept from the previous page, so the next DrawKshTable takes the new page's
    // own drawer and not one built from old settings.
    kshFrame_.reset();
    // Every load declares three items and two points and a visible data frame; the test's settings
    // follow.
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=2\r\n[DataFrame Attribute 0 0]\r\nVisible=True\r\n" +
                 settings,
             kDataSet);
  }
  // Five enabled related data sets, "W<i>" of category "S<i>".
  void FiveRelatedSets() {
    // Clearing first keeps repeated calls from stacking up more than the five sets W0 to W4.
    Plugin().RelatedDataSets.Clear();
    for (int i = 0; i < 5; ++i) Plugin().RelatedDataSets.Add("W" + std::to_string(i), "S" + std::to_string(i));
  }
  // Draws the work-type table's entries from number first on into (2, 10, 40, 4).
  TSheetDrawing DrawKshTable(int first, int limit, int rows, int columns) {
    TDrawFrameList& frames = Page().Drawer().Page(0).Frames(TFrameKind::KshTable);
    // The page's drawer is taken only once per load. On later calls frames[0] is already a
    // TCallFrame, which the dynamic_cast rejects, so the saved drawer is reused.
    if (!kshFrame_) kshFrame_.reset(dynamic_cast<TDrawKshTableFrame*>(frames.at(0).release()));
    const TDrawKshTable& table = *kshFrame_->Content();
    // The numbers are captured by value and the table by reference. The table lives inside
    // kshFrame_, which outlives the call frame that replaces the page's drawer.
    frames[0] = std::make_unique<TCallFrame>([=, &table](TPrfFrmOrigin& page) {
      table.Draw(page, DblBox(2, 10, 40, 4), first, limit, rows, columns);
    });
    return DrawSheet(0);
  }

private:
  // The page's own drawer of the table, in place of which the test draws.
  std::unique_ptr<TDrawKshTableFrame> kshFrame_;
};

const gfx::Record& TextOf(const TSheetDrawing& sheet, const std::string& text) {
  // Returned when nothing matches, so a caller can still read its fields after the non-fatal
  // failure.
  static const gfx::Record none;
  for (const gfx::Record& r : sheet.Records)
    if (r.kind == gfx::RecordKind::Text && r.run.text == text) return r;
  ADD_FAILURE() << text;
  return none;
}

// The frame is 40 columns by 4 lines at (2, 10), split into 2 rows and 2 columns, with KshCount=4
// capping the table at four entries.
const std::string kKshTable = "[KshTableFrame Attribute 0 0]\r\nVisible=True\r\nLeft=2\r\nTop=10\r\nWidth=40\r\n"
                              "Height=4\r\nRowCount=2\r\nColCount=2\r\nKshCount=4\r\n"
                              "[KshTable Attribute]\r\nVisible=True\r\n";

TEST_F(DrawListTable, WorkTypesFillTheColumnsOrTheRowsFirstUpToTheTablesCount) {
  for (const int direction : {0, 1}) {
    Load(kKshTable + "DrawUnderLine=False\r\nDirection=" + std::to_string(direction) + "\r\n");
    FiveRelatedSets();
    const TSheetDrawing sheet = DrawSheet(0);
    // There are five related sets but only four entries, so W4 and S4 are never drawn.
    EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{"W0", "S0", "W1", "S1", "W2", "S2", "W3", "S3"}));
    const gfx::PointF w0 = TextOf(sheet, "W0").run.origin, w1 = TextOf(sheet, "W1").run.origin;
    const gfx::PointF w2 = TextOf(sheet, "W2").run.origin, w3 = TextOf(sheet, "W3").run.origin;
    // Direction 0 fills down a column first (W1 under W0, W2 beside it). Direction 1 fills across
    // a row first (W1 beside W0, W2 under it).
    if (direction == 0) {
      EXPECT_EQ(w0.x, w1.x);
      EXPECT_LT(w0.y, w1.y);
      EXPECT_LT(w0.x, w2.x);
      EXPECT_EQ(w0.y, w2.y);
    } else {
      EXPECT_EQ(w0.y, w1.y);
      EXPECT_LT(w0.x, w1.x);
      EXPECT_EQ(w0.x, w2.x);
      EXPECT_LT(w0.y, w2.y);
    }
    // Either way, W3 lands in the second column of the second row.
    EXPECT_EQ(w3.x, direction == 0 ? w2.x : w1.x);
  }
}

TEST_F(DrawListTable, TheTableStartsAtTheFramesFirstRelatedSetAndAFrameWithoutOneShowsNone) {
  Load(kKshTable + "DrawUnderLine=False\r\n");
  FiveRelatedSets();
  Plugin().RelatedDataSets.Items(4).Enabled = false;
  // Entry 3 is W2. W4 is disabled, so only two of the four allowed entries are drawn.
  EXPECT_EQ(DrawKshTable(3, 4, 2, 2).Texts(), (std::vector<std::string>{"W2", "S2", "W3", "S3"}));
  // A first entry of 0 draws nothing.
  EXPECT_TRUE(DrawKshTable(0, 4, 2, 2).Texts().empty());
}

TEST_F(DrawListTable, StackedNamesShareOneBoxAndUnderlinesRunUnderEveryEntry) {
  Load(kKshTable + "Layout=1\r\nDrawUnderLine=True\r\n");
  FiveRelatedSets();
  const TSheetDrawing sheet = DrawKshTable(1, 2, 2, 2);
  // With Layout=1 the category is drawn before the work type, and the two share one box, W0 above
  // S0.
  EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{"S0", "W0", "S1", "W1"}));
  EXPECT_EQ(TextOf(sheet, "W0").run.origin.x, TextOf(sheet, "S0").run.origin.x);
  EXPECT_LT(TextOf(sheet, "W0").run.origin.y, TextOf(sheet, "S0").run.origin.y);
  const std::vector<gfx::Record> lines = sheet.Of(gfx::RecordKind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  // Under rows 0 and 1 of column 0, inside its 5 % margins.
  EXPECT_EQ(lines[0].points.front(), (gfx::Point{30 * 3, 50 * 11}));
  // x runs from column 3 to 21: the first 20-column half of the frame, less 1 column (5 %) at each
  // side, at 30 device units per column.
  EXPECT_EQ(lines[0].points.back(), (gfx::Point{30 * 21, 50 * 11}));
  // The second underline sits one row height (4 lines / 2 rows = 2 lines) below the first.
  EXPECT_EQ(lines[1].points.front().y, 50 * 13);
}

TEST_F(DrawListTable, WithoutTheirFrameAttributesTheTablesHaveNothingToDraw) {
  Load("");
  try {
    // A drawer built with no frame attribute throws rtl::Exception instead of drawing.
    TDrawKshTableFrame(nullptr).Draw(Page(), TDataListItem{});
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "工種連続描画オブジェクトがありません。");
  }
  try {
    TDrawSKmkTableFrame(nullptr).Draw(Page(), TDataListItem{});
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "測定項目連続描画オブジェクトがありません。");
  }
}

// An item table at (2, 10), 20 columns wide, of the given rows and options.
std::string SKmkTable(double height, int rows, const std::string& options) {
  // The frame has one column, so the first column holds every item.
  return "[SKmkTableFrame Attribute 0 0]\r\nVisible=True\r\nLeft=2\r\nTop=10\r\nWidth=20\r\nHeight=" +
         std::to_string(height) + "\r\nRowCount=" + std::to_string(rows) +
         "\r\nColCount=1\r\n[SKmkTable Attribute]\r\nVisible=True\r\n" + options;
}

// The row (from the frame's top, in lines) whose box holds the text's baseline.
int RowOf(const gfx::Record& text) { return static_cast<int>((text.run.origin.y - 1) / 50) + 1 - 10; }

TEST_F(DrawListTable, ItemsStartLowInTheFirstColumnOrSitInTextHighRowsAtTheBottom) {
  struct Case {
    std::string settings;
    std::vector<int> rows;
  };
  const std::string fonts =
      "[Font Attribute]\r\n"
      "測定項目名=$'測定項目名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
      "記号=$'記号','7','20','12','0','ＭＳ 明朝','$000000','11'\r\n";
  const std::vector<Case> cases = {
      {SKmkTable(5, 5, "RowPartition=rpEven\r\nStartPosition=spLower\r\nDrawUnderLine=False\r\n"), {2, 3, 4}},
      {SKmkTable(5, 5, "DrawUnderLine=False\r\n"), {0, 1, 2}},
      {SKmkTable(10, 3, "RowPartition=rpUpper\r\nDrawUnderLine=False\r\n") + fonts, {7, 8, 9}},
  };
  for (const Case& c : cases) {
    Load(c.settings);
    const TSheetDrawing sheet = DrawSheet(0);
    std::vector<int> rows;
    for (const char* name : {"A", "C", "D"}) rows.push_back(RowOf(TextOf(sheet, name)));
    EXPECT_EQ(rows, c.rows) << c.settings;
  }
}

TEST_F(DrawListTable, ACommonFontPrintsNameAndBracketedSymbolAsOneText) {
  for (const char* layout : {"0", "1"}) {
    Load(SKmkTable(3, 3, std::string("IsCommonFont=True\r\nIsKigoKakko=True\r\nLayout=") + layout + "\r\n") +
         "[Font Attribute]\r\n測定項目名=$'測定項目名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n");
    std::vector<std::string> texts = DrawSheet(0).Texts();
    // Empty text records are dropped, so only the printed names are compared.
    std::erase(texts, "");
    // "C" has an empty symbol and gets no brackets; both layouts print the same texts.
    EXPECT_EQ(texts, (std::vector<std::string>{"A (B)", "C", "D (E)"})) << layout;
  }
}

TEST_F(DrawListTable, OneColumnWithoutUnderlinesHasNoMarginsOrGaps) {
  Load(SKmkTable(3, 3, "DrawUnderLine=False\r\nSKmkRation=1\r\nKigoRation=1\r\n"));
  const TSheetDrawing plain = DrawSheet(0);
  // Without underlines the name starts at the frame's left edge, column 2, at 30 device units per
  // column.
  EXPECT_EQ(TextOf(plain, "A").run.origin.x, 30 * 2);
  Load(SKmkTable(3, 3, "DrawUnderLine=True\r\nSKmkRation=1\r\nKigoRation=1\r\n"));
  const TSheetDrawing lined = DrawSheet(0);
  // The column's 5 % margin (1 column), then the outer gap m = 0.07 of the
  // cell's weights 0.07, 1, 0.07, 1, 0.07 over the 18 columns left.
  EXPECT_NEAR(TextOf(lined, "A").run.origin.x, 30 * (2 + 1 + 18 * 0.07 / 2.21), 0.5);
  // There is one underline for each of the three rows.
  EXPECT_EQ(lined.Of(gfx::RecordKind::Polyline).size(), 3u);
}

}  // namespace
