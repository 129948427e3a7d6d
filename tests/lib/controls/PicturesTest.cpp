// Pictures to look at: a dialog-like form with two string grids and every
// cell mark, and the two move cursors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "lib/controls/CursorColRowMove.h"
#include "lib/controls/InplaceEdit.h"
#include "lib/controls/Marker.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/OwnerDraw.h"
#include "tests/support/UiRig.h"

using namespace rtl::ui;
namespace gfx = rtl::gfx;

// The form holds two string grids, a paint box of marks and a default OK button; text typed into
// the second grid's open editor is checked before the whole form is grabbed to a picture.
TEST(Pictures, GridsAndMarks) {
  TForm form;
  form.SetCaption("表の確認");
  form.resize(560, 300);

  // Two header rows over a selected range, with cells coloured by OnDrawCell.
  auto* list = new TStringGrid(&form);
  list->setGeometry(10, 10, 260, 200);
  list->SetColCount(4);
  list->SetRowCount(12);
  // Rows 0 and 1 are fixed header rows, so the data runs from row 2 to row 11.
  list->SetFixedRows(2);
  list->SetDefaultRowHeight(18);
  list->SetColWidths(0, 30);
  const char* heads[] = {"", "設計値", "実測値", "差"};
  for (int c = 0; c < 4; ++c) {
    // Row 0 puts the same heading over columns 1 to 3 and "No." over column 0; row 1 then names
    // each column from heads, whose first entry is empty.
    list->SetCells(c, 0, c ? "測定値" : "No.");
    list->SetCells(c, 1, heads[c]);
  }
  // Row 2 gets "1", "102", "102", "0" and row 11 gets "10", "111", "120", "9".
  for (int r = 2; r < 12; ++r) {
    list->SetCells(0, r, std::to_string(r - 1));
    list->SetCells(1, r, std::to_string(100 + r));
    list->SetCells(2, r, std::to_string(98 + 2 * r));
    list->SetCells(3, r, std::to_string(r - 2));
  }
  list->OnDrawCell = [list](QWidget*, int c, int r, const gfx::Rect& rect, TGridDrawState state) {
    // Only the data cells of column 3 that are not selected are repainted here; every other cell
    // keeps the grid's own drawing.
    if (c != 3 || r < 2 || state.Contains(gdSelected)) return;
    gfx::TDeviceContext& dc = *list->Canvas();
    // Column 3 holds r - 2, so rows 2 to 7 ("0" to "5") take the second fill and rows 8 to 11 ("6"
    // to "9") take the first.
    const gfx::Color fill = std::stoi(list->Cells(c, r)) > 5 ? 0xC0C0FF : 0xC0FFC0;
    dc.SelectPen({fill, 0});
    dc.SelectBrush({fill, gfx::BrushStyle::Solid});
    dc.Rectangle(rect);
    // The fill covers the cell's text, so the text is written again 2 pixels in from the corner.
    dc.TextOut({rect.left + 2, rect.top + 2}, list->Cells(c, r));
  };
  // The selection covers columns 1 to 2 and rows 4 to 6, which leaves column 3 outside it.
  list->SetSelection({1, 4, 2, 6});

  // The editor open with Japanese text.
  auto* names = new TStringGrid(&form);
  names->setGeometry(280, 10, 270, 120);
  names->SetColCount(2);
  names->SetRowCount(4);
  names->SetColWidths(1, 180);
  // goAlwaysShowEditor is what lets the test expect the editor to be open as soon as the row
  // changes.
  names->SetOptions(names->Options() + goEditing + goAlwaysShowEditor);
  names->SetCells(1, 0, "氏　　名");
  names->SetCells(1, 2, "工事");

  // Every mark kind, hollow and filled, in a row on the face of a fixed cell.
  auto* marks = new TPaintBox(&form);
  marks->setGeometry(280, 140, 270, 40);
  marks->OnPaint = [](QWidget*, gfx::TDeviceContext& dc) {
    dc.SelectBrush({ColorToRGB(clBtnFace), gfx::BrushStyle::Solid});
    dc.Rectangle({0, 0, 270, 40});
    // Each mark kind from mkNone through mkCrossLine gets its own 36-pixel-wide slot at kind * 36.
    for (int kind = mkNone; kind <= mkCrossLine; ++kind)
      DrawMarkInRect({kind * 36, 0, kind * 36 + 36, 40}, 4, static_cast<TMarkKind>(kind), dc);
  };
  auto* ok = new QPushButton("OK", &form);
  ok->setGeometry(450, 260, 100, 26);
  ok->setDefault(true);

  form.show();
  // The form must be the active window for the focus and the typed keys to reach the grid.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  names->setFocus();
  names->SetRow(2);
  ASSERT_TRUE(names->EditorMode());
  // The typed text begins with an ideographic space, and the cell must keep that space.
  rig::Type(QString::fromUtf8(u8"　新宿区"));
  EXPECT_EQ(names->Cells(1, 2), "　新宿区");
  const std::string path = rig::Grab(&form, "string-grids-and-marks");
  EXPECT_TRUE(std::filesystem::exists(path));
}

// Each move cursor must have its hot spot and a 32 by 32 pixmap; the pixmap is saved at four times
// its size.
TEST(Pictures, MoveCursors) {
  for (const auto& [number, name, hot] : {std::tuple{crRowMove, "cursor-rowmove", QPoint(4, 14)},
                                          std::tuple{crColMove, "cursor-colmove", QPoint(15, 4)}}) {
    const QCursor cursor = MoveCursor(number);
    EXPECT_EQ(cursor.hotSpot(), hot) << name;
    const QPixmap picture = cursor.pixmap();
    ASSERT_EQ(picture.size(), QSize(32, 32)) << name;
    const std::filesystem::path path = std::filesystem::path(LQN_SCREENSHOT_DIR) / (std::string(name) + ".png");
    // QPixmap::save does not create folders, so the screenshot folder is made first.
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(picture.scaled(128, 128).save(QString::fromStdString(path.string()))) << name;
  }
  // A number that is not a known cursor falls back to the arrow shape.
  EXPECT_EQ(MoveCursor(12345).shape(), Qt::ArrowCursor);
  EXPECT_NE(crRowMove, crColMove);
}
