// The string grid's cell routine on the recording device: grid lines,
// fills, the text 2 pixels in and clipped, its bytes whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "lib/controls/StringGrid.h"
#include "platform/gfx/Recording.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

// Three columns of 40 pixels and three rows of 20, the first of each fixed:
// the fixed column spans x 0-39, its line x 40; column 1 x 41-80, line 81.
class RecordedGrid : public TStringGrid {
public:
  RecordedGrid() {
    resize(200, 120);
    SetColCount(3);
    SetRowCount(3);
    SetDefaultColWidth(40);
    SetDefaultRowHeight(20);
    show();
    clearFocus();
  }

  std::vector<gfx::Record> Record() {
    gfx::TRecordingDevice device(gfx::ScreenCaps(200, 120));
    gfx::TDeviceContext dc(device);
    PaintArea(dc, QRect(0, 0, 130, 70));
    return device.Records();
  }
};

// The colour of the figure that covers exactly the box.
gfx::Color FillOf(const std::vector<gfx::Record>& records, const gfx::Rect& box) {
  gfx::Color color = gfx::kNoColor;
  for (const gfx::Record& r : records)
    if (r.kind == gfx::RecordKind::Rectangle && r.box == box && !r.state.brush.IsClear()) color = r.state.brush.color;
  return color;
}

}  // namespace

TEST(StringGridPaint, LinesAroundFixedAndScrollingCells) {
  struct Case {
    TColor gridColor;
    gfx::Color scrollingLine;
  };
  const Case cases[] = {{clWhite, 0xC0C0C0}, {0xC0C0C0, 0x808080}, {0x00FFFF, 0xC0C0C0}};
  for (const Case& c : cases) {
    RecordedGrid grid;
    grid.SetColor(c.gridColor);
    const auto records = grid.Record();
    EXPECT_EQ(FillOf(records, {40, 21, 41, 42}), 0x000000u) << std::hex << c.gridColor;  // after the fixed column
    EXPECT_EQ(FillOf(records, {81, 21, 82, 42}), c.scrollingLine) << std::hex << c.gridColor;
    EXPECT_EQ(FillOf(records, {41, 41, 82, 42}), c.scrollingLine) << std::hex << c.gridColor;
    EXPECT_EQ(FillOf(records, {82, 42, 122, 62}), ColorToRGB(c.gridColor)) << std::hex << c.gridColor;
  }
}

TEST(StringGridPaint, TextTwoPixelsInClippedAndWhole) {
  const std::string bytes("\x01" "a\0b\r\nc", 7);
  RecordedGrid grid;
  grid.SetCells(1, 1, bytes);
  grid.SetCells(2, 0, "差");
  const auto records = grid.Record();
  struct Case {
    int col, row;
    std::string text;
    gfx::Rect clip;
  };
  const Case cases[] = {{1, 1, bytes, {41, 21, 81, 41}}, {2, 0, "差", {82, 0, 122, 20}}};
  for (const Case& c : cases) {
    const auto text = std::find_if(records.begin(), records.end(), [&](const gfx::Record& r) {
      return r.kind == gfx::RecordKind::Text && r.run.text == c.text;
    });
    ASSERT_NE(text, records.end()) << c.col << "," << c.row;
    EXPECT_EQ(text->run.origin.x, c.clip.left + 2);
    EXPECT_EQ(text->state.clip, c.clip);
    EXPECT_GE(text->run.origin.y, c.clip.top + 2);  // the baseline, below the top + 2
  }
}

TEST(StringGridPaint, HighlightOfSelectedCells) {
  // Not focused: the whole selection is highlighted, the current cell too,
  // in the inactive highlight.
  RecordedGrid grid;
  grid.SetColCount(4);
  grid.SetSelection({1, 1, 2, 2});
  const auto records = grid.Record();
  const gfx::Color lit = ColorToRGB(clBtnShadow), plain = ColorToRGB(clWindow);
  EXPECT_EQ(FillOf(records, {41, 21, 81, 41}), lit);
  EXPECT_EQ(FillOf(records, {82, 42, 122, 62}), lit);
  EXPECT_EQ(FillOf(records, {0, 21, 40, 41}), ColorToRGB(clBtnFace));  // fixed cells never
  grid.SetSelection({1, 1, 1, 1});
  EXPECT_EQ(FillOf(grid.Record(), {82, 42, 122, 62}), plain);
}

// A selected row shows whether the grid has the focus: in the highlight
// with a dotted focus rectangle around it while the grid has, in the
// inactive highlight without one while it has not.
TEST(StringGridPaint, ASelectedRowShowsWhetherTheGridHasTheFocus) {
  struct Case {
    bool focused;
    TColor fill;
    bool frame;
  };
  const Case cases[] = {{true, clHighlight, true}, {false, clBtnShadow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused ? "focused" : "not focused");
    RecordedGrid grid;
    grid.SetOptions(grid.Options() + goRowSelect);
    grid.SetSelection({1, 1, 2, 1});
    if (c.focused) {
      grid.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
      grid.setFocus();
    }
    ASSERT_EQ(grid.hasFocus(), c.focused);
    const auto records = grid.Record();
    EXPECT_EQ(FillOf(records, {41, 21, 81, 41}), ColorToRGB(c.fill));
    EXPECT_EQ(FillOf(records, {82, 21, 122, 41}), ColorToRGB(c.fill));
    const auto frame = std::find_if(records.begin(), records.end(), [](const gfx::Record& r) {
      return r.kind == gfx::RecordKind::Rectangle && r.state.pen.style == gfx::PenStyle::Dot;
    });
    ASSERT_EQ(frame != records.end(), c.frame);
    if (c.frame) {
      EXPECT_EQ(frame->box, (gfx::Rect{41, 21, 122, 41})) << "around the row's scrolling cells";
      EXPECT_EQ(frame->state.pen.color, ColorToRGB(clHighlightText));
      EXPECT_TRUE(frame->state.brush.IsClear());
    }
  }
}
