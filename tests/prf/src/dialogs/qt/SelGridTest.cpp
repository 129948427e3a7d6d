// The selection-grid routines on a real string grid: the marks that Space,
// the select-all button and the button's caption follow, and the cells as
// the routine draws them on the recording device.
#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/controls/StringGrid.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SelGrid.h"

namespace {

namespace gfx = rtl::gfx;
using Marks = std::vector<std::string>;

// A selection grid of two columns (the marks are fixed) whose rows from 1
// hold the marks, drawn through SelGridDrawCell on the colour given.
class SelectionGrid : public TStringGrid {
public:
  explicit SelectionGrid(const Marks& marks, int rowHeight = 16, rtl::ui::TColor color = rtl::ui::clWindow) {
    resize(200, 200);
    SetColCount(2);
    SetRowCount(static_cast<int>(marks.size()) + 1);
    SetDefaultColWidth(40);
    SetColWidths(1, 100);
    SetDefaultRowHeight(rowHeight);
    SetOptions(Options() + goRowSelect);
    for (size_t i = 0; i < marks.size(); ++i) {
      SetCells(0, static_cast<int>(i) + 1, marks[i]);
      SetCells(1, static_cast<int>(i) + 1, "様式" + std::to_string(i + 1));
    }
    OnDrawCell = [this, color](QWidget*, int col, int row, const gfx::Rect& rect, TGridDrawState state) {
      SelGridDrawCell(this, col, false, color, state, rect, row);
    };
  }

  Marks MarksNow() const {
    Marks marks;
    for (int row = 1; row < RowCount(); ++row) marks.push_back(Cells(0, row));
    return marks;
  }

  std::vector<gfx::Record> Record() {
    gfx::TRecordingDevice device(gfx::ScreenCaps(200, 200));
    gfx::TDeviceContext dc(device);
    PaintArea(dc, QRect(0, 0, 200, 200));
    return device.Records();
  }
};

std::string Caption(const QPushButton& button) { return rtl::ui::ToCp932(button.text()); }

struct ToggleCase {
  const char* name;
  Marks marks;
  const char* caption;  // the button's caption before
  int top, bottom;      // the selected rows
  bool all;             // the select-all button, else Space
  Marks after;
  const char* captionAfter;
};

const ToggleCase kToggleCases[] = {
    {"Space turns the selected marks over", {"○", "×", "", "○"}, kReleaseAllCaption, 1, 3, false,
     {"×", "○", "", "○"}, kReleaseAllCaption},
    {"Space taking the last ○ flips the caption", {"○", "×"}, kReleaseAllCaption, 1, 1, false, {"×", "×"},
     kSelectAllCaption},
    {"Space on an empty first row changes nothing", {"", "○", "×"}, kReleaseAllCaption, 1, 3, false,
     {"", "○", "×"}, kReleaseAllCaption},
    {"release-all keeps empty rows empty", {"○", "", "×"}, kReleaseAllCaption, 1, 1, true, {"×", "", "×"},
     kSelectAllCaption},
    {"select-all marks every used row", {"×", "", "×"}, kSelectAllCaption, 1, 1, true, {"○", "", "○"},
     kReleaseAllCaption},
    {"select-all on only empty rows still flips the caption", {"", ""}, kSelectAllCaption, 1, 1, true, {"", ""},
     kReleaseAllCaption},
};

TEST(SelGrid, MarksAndCaptionFollowSpaceAndTheButton) {
  for (const ToggleCase& c : kToggleCases) {
    SCOPED_TRACE(c.name);
    SelectionGrid grid(c.marks);
    QPushButton button(rtl::ui::ToQString(c.caption));
    grid.SetSelection({1, c.top, 1, c.bottom});
    if (c.all)
      SelGridToggleAll(&grid, &button);
    else
      SelGridKeyPress(&grid, &button, " ");
    EXPECT_EQ(grid.MarksNow(), c.after);
    EXPECT_EQ(Caption(button), c.captionAfter);
  }
}

TEST(SelGrid, OnlySpaceActsAndTheCaptionFollowsTheMarks) {
  SelectionGrid grid({"×", "×"});
  QPushButton button(rtl::ui::ToQString(kReleaseAllCaption));
  grid.SetSelection({1, 1, 1, 2});
  SelGridKeyPress(&grid, &button, "a");
  EXPECT_EQ(grid.MarksNow(), (Marks{"×", "×"}));
  SelGridUpdateAllButton(&grid, &button);
  EXPECT_EQ(Caption(button), kSelectAllCaption);
  SelGridToggleSelection(&grid, &button);
  EXPECT_EQ(grid.MarksNow(), (Marks{"○", "○"}));
  EXPECT_EQ(Caption(button), kReleaseAllCaption);
}

// The text records of a text that follow the last fill of its cell, in
// drawing order: what the routine drew over the grid's own drawing.
std::vector<gfx::Record> Texts(const std::vector<gfx::Record>& records, const std::string& text,
                               const gfx::Rect& cell) {
  std::vector<gfx::Record> found;
  for (const gfx::Record& r : records) {
    if (r.kind == gfx::RecordKind::Rectangle && r.box == cell) found.clear();
    if (r.kind == gfx::RecordKind::Text && r.run.text == text) found.push_back(r);
  }
  return found;
}

// The colour of the last fill that covers exactly the box.
gfx::Color FillOf(const std::vector<gfx::Record>& records, const gfx::Rect& box) {
  gfx::Color color = gfx::kNoColor;
  for (const gfx::Record& r : records)
    if (r.kind == gfx::RecordKind::Rectangle && r.box == box && !r.state.brush.IsClear()) color = r.state.brush.color;
  return color;
}

TEST(SelGrid, InactiveRowsLookEngravedAndTheirMarkShaded) {
  SelectionGrid grid({"○", "×", "○"});
  grid.SetRow(3);  // the rows looked at are not selected
  const auto records = grid.Record();
  const gfx::Rect markOn = grid.CellRect(0, 1), markOff = grid.CellRect(0, 2);
  EXPECT_EQ(FillOf(records, markOn), rtl::ui::ColorToRGB(rtl::ui::clBtnFace));
  EXPECT_EQ(FillOf(records, markOff), rtl::ui::ColorToRGB(rtl::ui::clBtnShadow));
  EXPECT_EQ(FillOf(records, grid.CellRect(1, 2)), rtl::ui::ColorToRGB(rtl::ui::clWindow));

  const auto active = Texts(records, "様式1", grid.CellRect(1, 1));
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].run.color, gfx::kBlack);
  const auto engraved = Texts(records, "様式2", grid.CellRect(1, 2));
  ASSERT_EQ(engraved.size(), 2u);
  EXPECT_EQ(engraved[0].run.color, gfx::kBlack);
  EXPECT_EQ(engraved[1].run.color, rtl::ui::ColorToRGB(rtl::ui::clWindow));
  EXPECT_EQ(engraved[1].run.origin.x - engraved[0].run.origin.x, 1);
  EXPECT_EQ(engraved[1].run.origin.y - engraved[0].run.origin.y, 1);

  // The mark stands in the middle of its cell.
  const auto mark = Texts(records, "×", markOff);
  ASSERT_EQ(mark.size(), 1u);
  double width = 0;
  for (double advance : mark[0].run.advances) width += advance;
  EXPECT_NEAR(mark[0].run.origin.x - markOff.left, (markOff.Width() - width) / 2, 1);
}

// A text on a fill it contrasts with less than 3:1 (black on an item
// coloured black, navy, blue, purple or maroon) is written in white, so
// that it can be read; on a light or bright fill (red, grey) it stays
// black. An inactive row keeps its engraved second text in the fill's
// colour.
TEST(SelGrid, TextOnADarkFillIsWhite) {
  struct Case {
    rtl::ui::TColor fill;
    gfx::Color text;
  } cases[] = {{0x000000, gfx::kWhite}, {0x101010, gfx::kWhite}, {0x800000, gfx::kWhite},
               {0xFF0000, gfx::kWhite}, {0x800080, gfx::kWhite}, {0x000080, gfx::kWhite},
               {0x0000FF, gfx::kBlack}, {0x808080, gfx::kBlack}, {rtl::ui::clWindow, gfx::kBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    SelectionGrid grid({"○", "×", "○"}, 16, c.fill);
    grid.SetRow(3);
    const auto records = grid.Record();
    const auto active = Texts(records, "様式1", grid.CellRect(1, 1));
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].run.color, c.text);
    const auto engraved = Texts(records, "様式2", grid.CellRect(1, 2));
    ASSERT_EQ(engraved.size(), 2u);
    EXPECT_EQ(engraved[0].run.color, c.text);
    EXPECT_EQ(engraved[1].run.color, rtl::ui::ColorToRGB(c.fill));
  }
}

// The selected rows, which Space and the buttons act on, show in the
// highlight colours whether the grid has the focus or not (here it has not:
// the inactive highlight); their marks stay on the button colours, and a
// disabled grid highlights nothing.
TEST(SelGrid, SelectedRowsShowInTheHighlightColours) {
  const gfx::Color highlight = rtl::ui::ColorToRGB(rtl::ui::clBtnShadow);
  const gfx::Color highlightText = rtl::ui::ColorToRGB(rtl::ui::clHighlightText);
  struct Case {
    const char* name;
    int top, bottom;  // the selected rows
    bool enabled;
    std::vector<bool> lit;  // rows 1 to 3
  };
  const Case cases[] = {
      {"one active row", 1, 1, true, {true, false, false}},
      {"an inactive row", 2, 2, true, {false, true, false}},
      {"a range", 2, 3, true, {false, true, true}},
      {"a disabled grid", 1, 1, false, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionGrid grid({"○", "×", "○"});
    grid.SetSelection({1, c.top, 1, c.bottom});
    grid.setEnabled(c.enabled);
    const auto records = grid.Record();
    for (int row = 1; row <= 3; ++row) {
      const bool lit = c.lit[static_cast<size_t>(row - 1)];
      EXPECT_EQ(FillOf(records, grid.CellRect(1, row)) == highlight, lit) << row;
      EXPECT_EQ(FillOf(records, grid.CellRect(0, row)),
                rtl::ui::ColorToRGB(row == 2 ? rtl::ui::clBtnShadow : rtl::ui::clBtnFace))
          << "the mark of row " << row;
      const auto texts = Texts(records, "様式" + std::to_string(row), grid.CellRect(1, row));
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.size(), lit || row != 2 ? 1u : 2u) << "engraved only when not highlighted, row " << row;
      EXPECT_EQ(texts[0].run.color == highlightText, lit) << row;
    }
  }
}

TEST(SelGrid, TallRowsLowerTheText) {
  SelectionGrid shortRows({"○"}, 16), tallRows({"○"}, 24);
  const auto inShort = Texts(shortRows.Record(), "様式1", shortRows.CellRect(1, 1)), inTall = Texts(tallRows.Record(), "様式1", tallRows.CellRect(1, 1));
  ASSERT_EQ(inShort.size(), 1u);
  ASSERT_EQ(inTall.size(), 1u);
  EXPECT_EQ((inTall[0].run.origin.y - tallRows.CellRect(1, 1).top) -
                (inShort[0].run.origin.y - shortRows.CellRect(1, 1).top),
            4);
}

}  // namespace
