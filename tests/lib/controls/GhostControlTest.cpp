// The overlay editor over plain and extended grids, wired as a dialog wires
// it (the grid's cell events show it, the control's key-down handler moves
// it, its change handler stores the text, its exit hides it), driven
// headless with keys.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/ExtGrid3.h"
#include "lib/controls/GhostControl.h"
#include "platform/gfx/Fonts.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

rtl::TStringList Lines(std::initializer_list<std::string> lines) { return rtl::TStringList(lines); }

void Wire(TGhostControl& ghost, QWidget* control) {
  TControlEvents& events = Events(control);
  events.OnKeyDown = [&ghost](QWidget*, uint16_t& key, TShiftState shift) { ghost.HandleKey(key, shift); };
  events.OnChange = [&ghost](QWidget*) { ghost.StoreText(); };
  events.OnExit = [&ghost](QWidget*) { ghost.Hide(); };
}

void Activate(QWidget& form) {
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QApplication::processEvents();
}

// A plain grid of cols x rows (a fixed column and row) with an edit as
// the overlay over every data cell; cells named "c,r". The overlay is
// shown from code: a plain grid has no line entry to show it from.
struct PlainForm {
  TGhostControl ghost;  // outlives the form, whose closing still fires the overlay's handlers
  TForm form;
  TStringGrid* grid = new TStringGrid(&form);
  TEdit* edit = new TEdit(&form);

  PlainForm(int cols, int rows) {
    form.resize(500, 400);
    grid->setGeometry(10, 10, 400, 300);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(60);
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) grid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    ghost.SetStringGrid(grid);
    ghost.SetWinControl(edit);
    ghost.SetHauntCols(Lines({"-1"}));
    ghost.SetHauntRows(Lines({"-1"}));
    ghost.NumLines = 1;
    Wire(ghost, edit);
  }

  void ShowAt(int c, int r) {
    grid->MoveColRow(c, r, true, true);
    ghost.ShowAt(c, r, 0);
    QApplication::processEvents();
  }

  std::string Where() const { return std::to_string(ghost.Col()) + "," + std::to_string(ghost.Row()); }
};

// An extended grid of two-line cells (a fixed column and row, six columns
// in all) whose OnCRLIn shows a combo box over the entered line.
struct LineForm {
  TGhostControl ghost;  // outlives the form, whose closing still fires the overlay's handlers
  TForm form;
  TExtGrid2* grid = new TExtGrid2(&form);
  QComboBox* combo = new QComboBox(&form);

  explicit LineForm(int rows = 4) {
    form.resize(560, 300);
    grid->setGeometry(10, 10, 520, 240);
    rtl::gfx::Font font;
    font.face = rtl::gfx::kTestFixedFace;
    font.height = -12;
    grid->SetFont(font);
    grid->SetColCount(6);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(2 * 17 + 4);
    grid->SetCells(1, 0, "サイズ");
    grid->SetCells(2, 0, "配置");
    grid->SetCells(3, 0, "書体");
    grid->SetCells(4, 0, "色");
    grid->SetCells(5, 0, "線");
    for (int r = 1; r < rows; ++r) grid->SetCells(0, r, "項目" + std::to_string(r));
    grid->OnSetCellAtr = [](QWidget*, int, int, TExtGrid2::TCellAtr& atr) {
      atr.Lines = 2;
      atr.LinePos = {0, 17.0 / 14, 2, 3};  // lines 17 pixels apart, as the overlay counts
    };
    combo->setEditable(true);
    combo->setLineEdit(new TEdit);
    for (const char* item : {"10.5", "12", "ＭＳ 明朝", "ＭＳ ゴシック"}) combo->addItem(ToQString(item));
    combo->setFixedHeight(17);
    ghost.SetStringGrid(grid);
    ghost.SetWinControl(combo);
    ghost.SetHauntCols(Lines({"-1"}));
    ghost.SetHauntRows(Lines({"-1"}));
    ghost.NumLines = 2;
    Wire(ghost, combo);
    grid->OnCRLIn = [this](QWidget*, int c, int r, int l) { ghost.ShowAt(c, r, l); };
  }

  void Show(int c, int r, int line) {
    Activate(form);
    grid->MoveColRow(c, r, true, true);
    grid->SetCurLine(line);
    grid->setFocus();
    QApplication::processEvents();
  }

  std::string Where() const {
    return std::to_string(ghost.Col()) + "," + std::to_string(ghost.Row()) + "," + std::to_string(ghost.Line());
  }
};

}  // namespace

TEST(GhostControl, ShowsOnlyOverHauntedCells) {
  const struct {
    const char* name;
    std::vector<std::string> cols, rows;
    int col, row;
    bool shown;
  } cases[] = {
      {"column 1, every row", {"1"}, {"-1"}, 1, 3, true},
      {"column 1, a cell of column 2", {"1"}, {"-1"}, 2, 3, false},
      {"rows listed", {"-1"}, {"2", " 4行"}, 2, 4, true},
      {"a row not listed", {"-1"}, {"2", "4"}, 2, 3, false},
      {"no rows", {"1"}, {}, 1, 1, false},
      {"no columns", {}, {"-1"}, 1, 1, false},
  };
  for (const auto& c : cases) {
    PlainForm f(4, 6);
    Activate(f.form);
    f.ghost.HauntCols().Clear();
    for (const std::string& s : c.cols) f.ghost.HauntCols().Add(s);
    f.ghost.HauntRows().Clear();
    for (const std::string& s : c.rows) f.ghost.HauntRows().Add(s);
    std::vector<std::string> events;
    f.ghost.OnEmerged = [&](QObject*) { events.push_back("emerged"); };
    f.ghost.OnHidden = [&](QObject*) { events.push_back("hidden"); };
    f.edit->show();
    f.ShowAt(c.col, c.row);
    EXPECT_EQ(f.edit->isVisible(), c.shown) << c.name;
    EXPECT_EQ(events, std::vector<std::string>{c.shown ? "emerged" : "hidden"}) << c.name;
    if (c.shown) {
      EXPECT_EQ(f.edit->Text(), std::to_string(c.col) + "," + std::to_string(c.row)) << c.name;
    }
  }
}

// The overlay's geometry is the cell's place in the view (Qt's own account
// of it), whatever the fixed rows and the scrolling.
TEST(GhostControl, LiesExactlyOverTheCell) {
  const struct {
    int fixedRows, topRow, col, row, line;
  } cases[] = {{1, 1, 2, 3, 0}, {3, 3, 1, 4, 0}, {2, 12, 3, 14, 1}, {1, 20, 1, 25, 0}};
  for (const auto& c : cases) {
    PlainForm f(5, 40);
    f.grid->SetFixedRows(c.fixedRows);
    f.ghost.NumLines = 2;
    Activate(f.form);
    f.grid->SetTopRow(c.topRow);
    f.grid->MoveColRow(c.col, c.row, true, false);
    f.ghost.ShowAt(c.col, c.row, c.line);
    ASSERT_TRUE(f.edit->isVisible());
    const QModelIndex index = f.grid->model()->index(c.row - c.fixedRows, c.col - f.grid->FixedCols());
    const QRect cell = f.grid->visualRect(index);  // with the grid line after it
    const QPoint at = f.grid->viewport()->mapTo(&f.form, cell.topLeft());
    EXPECT_EQ(f.edit->geometry(), QRect(at + QPoint(0, 17 * c.line), QSize(cell.width() - 1, f.edit->height())))
        << c.row << " from " << c.topRow;
  }
}

// The overlay's place in its parent: where the view shows the cell line.
QRect PlaceOf(TStringGrid& grid, QWidget* overlay, int col, int row, int line) {
  const QModelIndex index = grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols());
  const QRect cell = grid.visualRect(index);
  const QPoint at = grid.viewport()->mapTo(overlay->parentWidget(), cell.topLeft());
  return {at + QPoint(0, 17 * line), QSize(cell.width() - 1, overlay->height())};
}

// The overlay follows its cell as the grid scrolls, moves and resizes,
// hides while the cell is out of view and shows again when it is back.
// Here it takes no focus, the form's choice.
TEST(GhostControl, FollowsItsCellAndHidesWhileItIsOutOfView) {
  PlainForm f(5, 40);
  f.ghost.OnGCSetFC = [](QObject*, QWidget*& wc) { wc = nullptr; };
  Activate(f.form);
  f.grid->setFocus();
  f.ShowAt(2, 6);
  ASSERT_TRUE(f.edit->isVisible());
  const struct {
    const char* name;
    std::function<void()> act;
    bool shown;
  } steps[] = {
      {"scrolled down a little", [&] { f.grid->SetTopRow(4); }, true},
      {"scrolled sideways", [&] { f.grid->SetLeftCol(2); }, true},
      {"scrolled past the cell", [&] { f.grid->SetTopRow(12); }, false},
      {"scrolled back", [&] { f.grid->SetTopRow(3); }, true},
      {"the grid moved", [&] { f.grid->move(30, 45); }, true},
      {"the grid shrunk above the cell", [&] { f.grid->resize(400, 80); }, false},
      {"the grid grew again", [&] { f.grid->resize(420, 320); }, true},
  };
  for (const auto& s : steps) {
    s.act();
    QApplication::processEvents();
    EXPECT_EQ(f.edit->isVisible(), s.shown) << s.name;
    if (s.shown) {
      EXPECT_EQ(f.edit->geometry(), PlaceOf(*f.grid, f.edit, 2, 6, 0)) << s.name;
    }
    EXPECT_TRUE(f.grid->hasFocus()) << s.name;
    EXPECT_EQ(f.Where(), "2,6") << s.name;
  }
  f.ghost.Hide();
  f.grid->SetTopRow(1);
  EXPECT_FALSE(f.edit->isVisible()) << "hidden by the form, it stays hidden";
}

// With the focus in the overlay, scrolling its cell away hands the focus to
// the grid; the grid's line entry shows the overlay again, focused, once
// the cell is back in view.
TEST(GhostControl, AFocusedOverlayScrolledAwayLeavesTheFocusToTheGrid) {
  LineForm f(12);
  f.Show(2, 3, 1);
  ASSERT_TRUE(f.combo->hasFocus());
  f.grid->SetTopRow(9);
  QApplication::processEvents();
  EXPECT_FALSE(f.combo->isVisible());
  EXPECT_TRUE(f.grid->hasFocus() || f.grid->isAncestorOf(QApplication::focusWidget()));
  f.grid->SetTopRow(1);
  QApplication::processEvents();
  EXPECT_TRUE(f.combo->isVisible());
  EXPECT_TRUE(f.combo->hasFocus());
  EXPECT_EQ(f.Where(), "2,3,1");
  EXPECT_EQ(f.combo->geometry(), PlaceOf(*f.grid, f.combo, 2, 3, 1));
}

// Left and Right move the caret inside the text while it can move, else
// (or with Ctrl) the overlay to the next cell.
TEST(GhostControl, LeftAndRightMoveTheCaretFirst) {
  const struct {
    const char* name;
    int caret, selFrom, selLength;  // selLength 0: nothing selected
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* where;
  } cases[] = {
      {"Right mid-text", 2, 0, 0, Qt::Key_Right, Qt::NoModifier, "2,2"},
      {"Right at the end", 3, 0, 0, Qt::Key_Right, Qt::NoModifier, "3,2"},
      {"Ctrl+Right mid-text", 1, 0, 0, Qt::Key_Right, Qt::ControlModifier, "3,2"},
      {"Left mid-text", 1, 0, 0, Qt::Key_Left, Qt::NoModifier, "2,2"},
      {"Left at the start", 0, 0, 0, Qt::Key_Left, Qt::NoModifier, "1,2"},
      {"Right with part selected", 0, 0, 1, Qt::Key_Right, Qt::NoModifier, "2,2"},
      {"Right with all selected", 0, 0, 3, Qt::Key_Right, Qt::NoModifier, "3,2"},
      {"Shift+Right at the end", 3, 0, 0, Qt::Key_Right, Qt::ShiftModifier, "2,2"},
      {"Right in the last column", 3, 0, 0, Qt::Key_Right, Qt::NoModifier, "4,2"},
  };
  for (const auto& c : cases) {
    PlainForm f(5, 4);
    Activate(f.form);
    const int col = std::string(c.name).find("last column") != std::string::npos ? 4 : 2;
    f.ShowAt(col, 2);
    ASSERT_TRUE(f.edit->hasFocus()) << c.name;
    f.edit->setCursorPosition(c.caret);
    if (c.selLength) f.edit->setSelection(c.selFrom, c.selLength);
    rig::Key(c.key, c.mods);
    QApplication::processEvents();
    EXPECT_EQ(f.Where(), c.where) << c.name;
    EXPECT_EQ(f.grid->Col(), f.ghost.Col()) << c.name;
  }
}

// Enter, Up and Down between the lines of the cells of an extended grid;
// the overlay is shown again from the grid's line entry.
TEST(GhostControl, EnterUpAndDownOverCellLines) {
  const struct {
    const char* name;
    int col, row, line;
    Qt::Key key;
    const char* where;
  } cases[] = {
      {"Enter on line 0", 2, 2, 0, Qt::Key_Return, "2,2,1"},
      {"Enter on the last line", 2, 2, 1, Qt::Key_Return, "3,2,0"},
      {"Enter at the end of a row", 5, 2, 1, Qt::Key_Return, "1,3,0"},
      {"Enter at the very last cell", 5, 3, 1, Qt::Key_Return, "1,3,0"},
      {"Down on line 0", 2, 2, 0, Qt::Key_Down, "2,2,1"},
      {"Down on the last line", 2, 2, 1, Qt::Key_Down, "2,3,0"},
      {"Up on line 0", 2, 2, 0, Qt::Key_Up, "2,1,1"},
      {"Up on the first data row", 2, 1, 0, Qt::Key_Up, "2,1,0"},
  };
  for (const auto& c : cases) {
    LineForm f;
    f.Show(c.col, c.row, c.line);
    ASSERT_EQ(f.Where(), std::to_string(c.col) + "," + std::to_string(c.row) + "," + std::to_string(c.line))
        << c.name;
    ASSERT_TRUE(f.combo->hasFocus()) << c.name;
    rig::Key(c.key);
    QApplication::processEvents();
    EXPECT_EQ(f.Where(), c.where) << c.name;
    EXPECT_EQ(f.grid->Col(), f.ghost.Col()) << c.name;
    EXPECT_EQ(f.grid->Row(), f.ghost.Row()) << c.name;
    EXPECT_EQ(f.grid->CurLine(), f.ghost.Line()) << c.name;
    EXPECT_TRUE(f.combo->isVisible()) << c.name;
    EXPECT_TRUE(f.combo->hasFocus()) << c.name;
  }
}

// Text stored from the overlay goes into its line; Enter stores the
// trimmed text of a line it leaves for the next one.
TEST(GhostControl, TextGoesIntoTheLine) {
  LineForm f;
  f.grid->SetCellText(2, 1, "A\r\nB");
  f.Show(2, 1, 1);
  EXPECT_EQ(ToCp932(f.combo->currentText()), "B");
  f.combo->lineEdit()->selectAll();
  rig::Type(QStringLiteral("ＭＳ"));
  EXPECT_EQ(f.grid->GetCellText(2, 1), "A\r\nＭＳ\r\n\r\n");  // the grid keeps four lines
  f.Show(3, 1, 0);
  f.combo->lineEdit()->setText(QStringLiteral(" 12 "));
  rig::Key(Qt::Key_Return);
  EXPECT_EQ(f.grid->GetCellText(3, 1), "12\r\n\r\n\r\n");
  EXPECT_EQ(f.Where(), "3,1,1");
}

// Typed characters add up: reading the text stored after each one leaves
// the caret where typing left it.
TEST(GhostControl, TypingIntoAnEditableComboBoxKeepsEveryCharacter) {
  LineForm f;
  f.Show(2, 1, 0);
  ASSERT_TRUE(f.combo->hasFocus());
  rig::Type(QStringLiteral("123"));
  rig::Key(Qt::Key_Left);
  rig::Type(QStringLiteral("4"));
  EXPECT_EQ(ToCp932(f.combo->currentText()), "1243");
  EXPECT_EQ(f.grid->GetCellLine(2, 1, 0), "1243");
}

TEST(GhostControl, KeysWithTheListOpenAreTheComboBoxs) {
  LineForm f;
  f.Show(2, 2, 0);
  f.combo->setCurrentIndex(1);
  f.combo->showPopup();
  QApplication::processEvents();
  ASSERT_TRUE(f.combo->view()->isVisible());
  uint16_t key = VK_UP;
  f.ghost.HandleKey(key, 0);
  EXPECT_EQ(key, VK_UP);
  EXPECT_EQ(f.Where(), "2,2,0");
  // Qt gives the key to the list, which moves its current item.
  QTest::keyClick(f.combo->view(), Qt::Key_Up);
  EXPECT_EQ(f.combo->view()->currentIndex().row(), 0);
  EXPECT_EQ(f.Where(), "2,2,0");
  f.combo->hidePopup();
  // Shift or Alt alone leave the keys alone too; Enter moves under any.
  for (const TShiftState shift : {ssShift, ssAlt}) {
    key = VK_DOWN;
    f.ghost.HandleKey(key, shift);
    EXPECT_EQ(key, VK_DOWN);
  }
  key = VK_RETURN;
  f.ghost.HandleKey(key, ssShift);
  EXPECT_EQ(key, 0);
}

TEST(GhostControl, EnterInTheOverlayNeverClosesTheDialog) {
  LineForm f;
  auto* ok = new QPushButton("OK", &f.form);
  ok->setGeometry(10, 260, 80, 26);
  ok->setDefault(true);
  SetModalResult(ok, 1);
  rig::RunModal([&] { f.form.ShowModal(); },
                {[&] {
                   f.grid->MoveColRow(2, 2, true, true);
                   f.grid->SetCurLine(0);
                   f.grid->setFocus();
                 },
                 [&] {
                   ASSERT_TRUE(f.combo->hasFocus());
                   rig::Key(Qt::Key_Return);
                   rig::Key(Qt::Key_Enter);
                 },
                 [&] {
                   EXPECT_TRUE(f.form.isVisible());
                   EXPECT_EQ(f.Where(), "3,2,0");
                   f.form.SetModalResult(2);
                 }});
  EXPECT_EQ(f.form.ModalResult(), 2);
}

// Page Down and Page Up: the row moved to and the grid's top row, on grids
// of 5 and 40 rows with 1 and 10 rows in view.
TEST(GhostControl, PageKeys) {
  const struct {
    int rows, visible, top, row;
    Qt::Key key;
    int toRow, toTop;  // toRow -1: the key is left alone
  } cases[] = {
      {40, 10, 1, 1, Qt::Key_PageDown, 10, 10},
      {40, 10, 30, 35, Qt::Key_PageDown, 39, 30},
      {40, 10, 15, 20, Qt::Key_PageUp, 11, 6},
      {40, 10, 3, 5, Qt::Key_PageUp, 1, 1},
      {40, 1, 7, 7, Qt::Key_PageDown, 8, 8},
      {40, 1, 7, 7, Qt::Key_PageUp, 6, 6},
      {5, 10, 1, 1, Qt::Key_PageDown, 4, 1},
      {5, 10, 1, 4, Qt::Key_PageUp, 1, 1},
      {5, 1, 2, 2, Qt::Key_PageDown, 3, 3},
      {5, 1, 2, 2, Qt::Key_PageUp, 1, 1},
      {5, 10, 1, 4, Qt::Key_PageDown, -1, 1},
      {5, 10, 1, 1, Qt::Key_PageUp, -1, 1},
  };
  for (const auto& c : cases) {
    PlainForm f(3, c.rows);
    f.grid->SetScrollBars(ssVertical);
    f.grid->SetDefaultRowHeight(24);  // 25 pixels a row with its line
    const int frame = 2 * f.grid->frameWidth();
    f.grid->setFixedHeight(frame + 25 + 25 * c.visible + 10);
    Activate(f.form);
    if (c.rows > c.visible) {
      ASSERT_EQ(f.grid->VisibleRowCount(), c.visible);
    }
    f.grid->SetTopRow(c.top);
    f.ShowAt(1, c.row);
    ASSERT_EQ(f.grid->TopRow(), c.top);
    ASSERT_TRUE(f.edit->hasFocus());
    rig::Key(c.key);
    QApplication::processEvents();
    const std::string name = std::to_string(c.rows) + " rows, " + std::to_string(c.visible) + " in view, row " +
                             std::to_string(c.row) + (c.key == Qt::Key_PageDown ? " down" : " up");
    EXPECT_EQ(f.ghost.Row(), c.toRow < 0 ? c.row : c.toRow) << name;
    EXPECT_EQ(f.grid->Row(), c.toRow < 0 ? c.row : c.toRow) << name;
    EXPECT_EQ(f.grid->TopRow(), c.toTop) << name;
  }
}

// A print-item-like grid of six columns with the combo box over line 0 of
// a cell, then over line 1 after Enter.
TEST(GhostControl, AComboBoxOverALineOfASixColumnGrid) {
  LineForm f;
  const char* rows[][5] = {{"10.5\r\n12", "左寄せ\r\n中央", "ＭＳ 明朝\r\nＭＳ ゴシック", "0\r\n255", "11\r\n21"},
                           {"12\r\n9", "中央\r\n右寄せ", "ＭＳ ゴシック\r\nＭＳ 明朝", "0\r\n0", "12\r\n31"},
                           {"9\r\n9", "均等割付\r\n左寄せ", "ＭＳ 明朝\r\nＭＳ 明朝", "0\r\n0", "13\r\n11"}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) f.grid->SetCellText(c, r, rows[r - 1][c - 1]);
  f.Show(3, 2, 0);
  ASSERT_TRUE(f.combo->isVisible());
  EXPECT_EQ(ToCp932(f.combo->currentText()), "ＭＳ ゴシック");
  rig::Grab(&f.form, "GhostControl-1-line0");
  rig::Key(Qt::Key_Return);
  ASSERT_EQ(f.Where(), "3,2,1");
  EXPECT_EQ(ToCp932(f.combo->currentText()), "ＭＳ 明朝");
  rig::Grab(&f.form, "GhostControl-2-line1");
}

// The form's say in showing: OnGCGetWC moves and widens the control,
// OnGCSetFC keeps the focus where it is, OnGCGetText and OnGCSetText stand
// for the control's text. A panel hands the focus to its first child; the
// text goes to FocusControl, whose whole text is then selected.
TEST(GhostControl, TheFormsHandlersAndAPanel) {
  PlainForm f(4, 4);
  auto* panel = new QWidget(&f.form);
  auto* inner = new TEdit(panel);
  panel->resize(80, 24);
  inner->setGeometry(0, 0, 80, 24);
  f.ghost.SetWinControl(panel);
  f.ghost.OnGCGetWC = [](QObject*, QWidget*& wc) {
    wc->move(wc->x() - 1, wc->y() - 2);
    wc->resize(wc->width() + 2, wc->height());
  };
  Activate(f.form);
  f.ShowAt(2, 1);
  const QRect cell = f.grid->visualRect(f.grid->model()->index(0, 1));
  const QPoint at = f.grid->viewport()->mapTo(&f.form, cell.topLeft());
  EXPECT_EQ(panel->geometry(), QRect(at + QPoint(-1, -2), QSize(cell.width() + 1, 24)));
  EXPECT_TRUE(inner->hasFocus());
  EXPECT_EQ(inner->Text(), "");  // the panel is no edit

  f.ghost.SetFocusControl(inner);
  f.ShowAt(2, 1);
  EXPECT_EQ(inner->Text(), "2,1");
  EXPECT_EQ(inner->selectedText(), QStringLiteral("2,1"));  // posted, run by ShowAt's event loop
  inner->setText(QStringLiteral("新"));
  f.ghost.StoreText();
  EXPECT_EQ(f.grid->Cells(2, 1), "新");

  std::vector<std::string> shown;
  f.ghost.OnGCSetText = [&](QObject*, const std::string& text) { shown.push_back(text); };
  f.ghost.OnGCGetText = [](QObject*, std::string& text) { text = "選"; };
  f.ghost.OnGCSetFC = [](QObject*, QWidget*& wc) { wc = nullptr; };
  f.grid->setFocus();
  f.ShowAt(3, 2);
  EXPECT_EQ(shown, std::vector<std::string>{"3,2"});
  EXPECT_TRUE(f.grid->hasFocus());
  f.ghost.StoreText();
  EXPECT_EQ(f.grid->Cells(3, 2), "選");
}

// The text a drop-down list stands for: none of its own.
TEST(GhostControl, ADropDownListHasNoText) {
  PlainForm f(4, 4);
  auto* list = new QComboBox(&f.form);
  list->addItems({QStringLiteral("左寄せ"), QStringLiteral("中央")});
  f.ghost.SetWinControl(list);
  Wire(f.ghost, list);
  Activate(f.form);
  f.ShowAt(1, 1);
  EXPECT_EQ(list->currentIndex(), 0);
  f.ghost.StoreText();
  EXPECT_EQ(f.grid->Cells(1, 1), "");
  // Its caret never moves: Right goes to the next cell.
  rig::Key(Qt::Key_Right);
  EXPECT_EQ(f.Where(), "2,1");
}

// Over the three-line grid: the whole cell replaced with one line a cell,
// the line otherwise.
TEST(GhostControl, TheThreeLineGridsCells) {
  for (const int lines : {1, 2}) {
    TForm form;
    auto* grid = new TExtGrid3(&form);
    grid->setGeometry(0, 0, 300, 200);
    grid->OnSetCellAtr = [](QWidget*, int, int, TExtGrid3::TCellAtr& atr) { atr.Lines = 2; };
    grid->SetCellText(1, 1, "a\r\nb");
    auto* edit = new TEdit(&form);
    TGhostControl ghost;
    ghost.SetStringGrid(grid);
    ghost.SetWinControl(edit);
    ghost.SetHauntCols(Lines({"-1"}));
    ghost.SetHauntRows(Lines({"-1"}));
    ghost.NumLines = lines;
    Activate(form);
    ghost.ShowAt(1, 1, 1);
    EXPECT_EQ(edit->Text(), lines == 1 ? "a\r\nb" : "b") << lines;
    edit->setText(QStringLiteral("c"));
    ghost.StoreText();
    EXPECT_EQ(grid->GetCellText(1, 1), lines == 1 ? "c" : "a\r\nc\r\n\r\n") << lines;
    EXPECT_EQ(grid->UpdateLock(), 0) << lines;
  }
}
