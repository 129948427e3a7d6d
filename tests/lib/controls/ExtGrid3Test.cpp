// The three-line grid driven headless as a person would: its lines and
// update lock, locked cells and skipped lines, the key walk, numbers-only
// lines, line controls, leaving on a click elsewhere, the external scroll
// bars, and its painting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/ExtBarPanel.h"
#include "lib/controls/ExtGrid3.h"
#include "lib/controls/SpeedButton.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;
using TCellAtr = TExtGrid3::TCellAtr;

constexpr int kRow = 14;  // a text row of the 12-pixel test face

// A form with the grid (a fixed column and `cols` - 1 data columns of 80
// pixels, a fixed row and `rows` - 1 data rows of three lines, four data
// rows in view) and an edit after it. Every data cell holds
// "abc", "def", "ghi"; `cells` adjusts the attributes of a cell. The line
// events go to the log.
struct Grid3Form {
  std::vector<std::string> log;
  std::function<void(int c, int r, TCellAtr& atr)> cells;
  TForm form;
  TExtGrid3* grid = new TExtGrid3(&form);
  TEdit* after = new TEdit(&form);

  explicit Grid3Form(int cols = 5, int rows = 7) {
    form.resize(460, 320);
    grid->setGeometry(10, 10, 440, 260);
    after->setGeometry(10, 285, 100, 24);
    gfx::Font font;
    font.face = gfx::kTestFixedFace;
    font.height = -12;
    grid->SetFont(font);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(3 * kRow + 4);
    for (int c = 1; c < cols; ++c)
      for (int r = 1; r < rows; ++r) grid->SetCellText(c, r, "abc\r\ndef\r\nghi");
    grid->OnSetCellAtr = [this](QWidget*, int c, int r, TCellAtr& atr) {
      atr.Lines = 3;
      if (cells) cells(c, r, atr);
    };
    grid->OnCRLIn = [this](QWidget*, int c, int r, int l) { log.push_back("in " + Place(c, r, l)); };
    grid->OnCRLOut = [this](QWidget*, int c, int r, int l) { log.push_back("out " + Place(c, r, l)); };
    form.SetActiveControl(grid);
  }

  static std::string Place(int c, int r, int l) {
    return std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(l);
  }
  std::string Where() const { return Place(grid->Col(), grid->Row(), grid->CurLine()); }
  TInplaceEdit* Editor() const { return grid->InplaceEditor(); }

  void Show() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
  }

  // Puts the editor on a line of a cell and starts the log afresh.
  void GoTo(int c, int r, int l) {
    grid->MoveColRow(c, r, true, true);
    grid->SetCurLine(l);
    QApplication::processEvents();
    log.clear();
  }

  // A point of a cell in the viewport's pixels: y pixels below its top.
  QPoint CellPoint(int c, int r, int y) const {
    const gfx::Rect box = grid->CellRect(c, r);
    const QPoint origin = grid->viewport()->geometry().topLeft() - grid->contentsRect().topLeft();
    return QPoint(box.left + 5, box.top + y) - origin;
  }

  void Click(int c, int r, int y) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellPoint(c, r, y));
    QApplication::processEvents();
  }
};

void Locked(int col, int row, TCellAtr& atr, int c, int r) {
  if (c == col && r == row) atr.Selectable = false;
}

}  // namespace

TEST(ExtGrid3, KeepsItsLines) {
  Grid3Form f;
  f.grid->SetCellText(1, 2, "");
  f.grid->SetCellLine(1, 2, 1, "副題");
  f.grid->SetCellLine(1, 2, 7, "x");
  EXPECT_EQ(f.grid->GetCellText(1, 2), "\r\n副題\r\n\r\n");
  EXPECT_EQ(f.grid->GetCellLine(1, 2, 1), "副題");
  EXPECT_EQ(f.grid->GetCellLine(1, 2, 3), "");
}

TEST(ExtGrid3, NoLineIsEnteredWhileUpdatesAreLocked) {
  Grid3Form f;
  f.Show();
  f.log.clear();
  f.grid->BeginUpdate();
  f.grid->BeginUpdate();
  f.grid->SetCurLine(2);
  f.grid->EndUpdate();
  f.grid->SetCurLine(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 1,1,0", "out 1,1,2"}));  // left, never entered
  f.grid->EndUpdate();
  f.grid->EndUpdate();  // never below 0
  EXPECT_EQ(f.grid->UpdateLock(), 0);
  f.grid->SetCurLine(0);
  EXPECT_EQ(f.log.back(), "in 1,1,0");
  EXPECT_EQ(f.grid->LineFromTop(), 0);
  EXPECT_EQ(f.grid->LineFromBottom(), 2);
}

TEST(ExtGrid3, ALockedCellIsNeverCurrent) {
  struct Case {
    const char* name;
    std::function<void(Grid3Form&)> tryCell;
  } cases[] = {
      {"MoveColRow", [](Grid3Form& f) { f.grid->MoveColRow(2, 1, true, true); }},
      {"ClickCell", [](Grid3Form& f) { f.grid->ClickCell(2, 1); }},
      {"Ctrl+Right walks past it", [](Grid3Form&) { rig::Key(Qt::Key_Right, Qt::ControlModifier); }},
  };
  for (const Case& c : cases) {
    Grid3Form f;
    f.cells = [](int col, int row, TCellAtr& atr) { Locked(2, 1, atr, col, row); };
    f.Show();
    c.tryCell(f);
    QApplication::processEvents();
    EXPECT_NE(f.grid->Col(), 2) << c.name;
    EXPECT_EQ(f.grid->Row(), 1) << c.name;
  }
  // A cell made fixed in style is locked too.
  Grid3Form f;
  f.cells = [](int c, int r, TCellAtr& atr) {
    if (c == 3 && r == 3) atr.FixedStyle = 1;
  };
  f.grid->MoveColRow(3, 2, true, true);
  EXPECT_EQ(f.grid->Row(), 2);
  f.grid->MoveColRow(3, 3, true, true);
  EXPECT_EQ(f.grid->Row(), 2);
}

// The layout defaults always, the look only with Full; the mouse record
// is fetched without the look; FixedStyle 1 locks a cell and blackens its
// edges after OnSetCellAtr.
TEST(ExtGrid3, DefaultsAndTheFixedStyleRule) {
  Grid3Form f;
  const auto stale = [] {
    TCellAtr atr;
    atr.Lines = 4;
    atr.LineKind = {2, 2, 2, 2};
    atr.InputKind = {2, 2, 2, 2};
    atr.EditColor.fill(clRed);
    atr.CellColor = clRed;
    atr.RightPen.Color = clRed;
    return atr;
  };
  for (const bool full : {false, true}) {
    TCellAtr atr = stale();
    f.grid->GetDefaultCellAtr(atr, 2, 2, full);
    EXPECT_EQ(atr.Lines, 1) << full;
    EXPECT_EQ(atr.LineKind[3], 0) << full;
    EXPECT_EQ(atr.InputKind[0], 0) << full;
    EXPECT_EQ(atr.FixedStyle, 0) << full;
    EXPECT_EQ(atr.EditColor[1], full ? TColor{clWindow} : TColor{clRed}) << full;
    EXPECT_EQ(atr.CellColor, full ? f.grid->DefaultCellColor() : TColor{clRed}) << full;
    EXPECT_EQ(atr.RightPen.Color, full ? TColor{clSilver} : TColor{clRed}) << full;
  }
  TCellAtr fixed = stale();
  f.grid->GetDefaultCellAtr(fixed, 0, 2, true);
  EXPECT_EQ(fixed.FixedStyle, 1);
  EXPECT_EQ(fixed.CellColor, f.grid->FixedColor());
  EXPECT_EQ(fixed.RightPen.Color, TColor{clBlack});
  // The mouse record (Kind 2) keeps its look; FixedStyle 1 wins over the event.
  TCellAtr mouse = stale();
  mouse.Kind = 2;
  f.cells = [](int, int, TCellAtr& atr) {
    atr.FixedStyle = 1;
    atr.Selectable = true;
    atr.RightPen = {clRed, gfx::PenStyle::Dot, gfx::RasterOp::Copy, 1};
  };
  f.grid->GetCellAtr(2, 2, mouse);
  EXPECT_EQ(mouse.CellColor, TColor{clRed});
  EXPECT_FALSE(mouse.Selectable);
  EXPECT_EQ(mouse.RightPen.Color, TColor{clBlack});
  EXPECT_EQ(mouse.RightPen.Style, gfx::PenStyle::Solid);
  EXPECT_EQ(mouse.Lines, 3);
}

TEST(ExtGrid3, ClickCellWithTheRightButton) {
  for (const bool right : {false, true}) {
    Grid3Form f;
    std::vector<TMouseButton> pressed;
    Events(f.grid).OnMouseDown = [&](QWidget*, TMouseButton button, TShiftState, int, int) {
      pressed.push_back(button);
    };
    f.grid->SetRightClick(right);
    f.Show();
    f.grid->ClickCell(3, 2);
    QApplication::processEvents();
    EXPECT_EQ(pressed, std::vector<TMouseButton>{right ? TMouseButton::mbRight : TMouseButton::mbLeft}) << right;
    EXPECT_EQ(f.Where(), "3,2,0") << right;
  }
}

// The edge cases and the walk, with real keys and clicks: where the editor
// ends up (column, row, line), or what a check reads afterwards. A move
// leaves the line it starts on and enters the line it ends on; a key that
// finds nothing leaves and enters nothing.
TEST(ExtGrid3, TheWalk) {
  using Cells = std::function<void(int c, int r, TCellAtr& atr)>;
  using Act = std::function<void(Grid3Form&)>;
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) -> Act {
    return [=](Grid3Form&) { rig::Key(k, m); };
  };
  const auto caret = [](int at, Qt::Key k) -> Act {
    return [=](Grid3Form& f) {
      f.Editor()->setCursorPosition(at);
      rig::Key(k);
    };
  };
  const Cells lockedAt22 = [](int c, int r, TCellAtr& atr) { Locked(2, 2, atr, c, r); };
  const Cells skipLine1 = [](int, int, TCellAtr& atr) { atr.LineKind[1] = 2; };
  const Cells twoLinesInColumn3 = [](int c, int, TCellAtr& atr) {
    if (c == 3) atr.Lines = 2;
  };
  const Cells fromTheTop = [](int c, int, TCellAtr& atr) {
    if (c == 3) atr.Lines = 2;
    atr.KeepFromBottom = false;
  };
  const auto options = [](TMoveOptions o) { return [=](TExtGrid3& g) { g.SetMoveOptions(o); }; };
  const auto returnDir = [](TReturnDir d) { return [=](TExtGrid3& g) { g.SetReturnDir(d); }; };
  const auto where = [](Grid3Form& f) { return f.Where(); };
  struct Case {
    const char* name;
    Cells cells;
    std::function<void(TExtGrid3&)> set;
    int col, row, line;
    Act act;
    std::string expected;
    std::function<std::string(Grid3Form&)> outcome = nullptr;  // what is compared; the place by default
  } cases[] = {
      // A locked cell is neither clicked into nor reached by keys.
      {"a click on a locked cell", lockedAt22, nullptr, 2, 1, 0, [](Grid3Form& f) { f.Click(2, 2, 3); }, "2,1,0"},
      {"Down walks past a locked cell", lockedAt22, nullptr, 2, 1, 2, key(Qt::Key_Down), "2,3,0"},
      {"with SrchMoveVrt Down takes the row's selectable cell", lockedAt22,
       [](TExtGrid3& g) { g.SetSrchMoveVrt(true); }, 2, 1, 2, key(Qt::Key_Down), "1,2,0"},
      {"with SrchMoveHrz Right takes the column's cell above", lockedAt22,
       [](TExtGrid3& g) { g.SetSrchMoveHrz(true); }, 1, 2, 0, key(Qt::Key_Right), "2,1,0"},
      // Lines of kind 2 are skipped by Up, Down, Enter and the mouse.
      {"Up skips a line of kind 2", skipLine1, nullptr, 1, 2, 2, key(Qt::Key_Up), "1,2,0"},
      {"Down skips a line of kind 2", skipLine1, nullptr, 1, 2, 0, key(Qt::Key_Down), "1,2,2"},
      {"Enter skips a line of kind 2", skipLine1, nullptr, 1, 2, 0, key(Qt::Key_Return), "1,2,2"},
      {"the mouse skips a line of kind 2", skipLine1, nullptr, 1, 2, 2,
       [](Grid3Form& f) { f.Click(1, 2, kRow + 3); }, "1,2,0"},
      // Enter through lines, then cells, then rows.
      {"Enter to the next line", nullptr, nullptr, 2, 1, 0, key(Qt::Key_Return), "2,1,1"},
      {"Enter from the last line to the next cell", nullptr, nullptr, 2, 1, 2, key(Qt::Key_Return), "3,1,0"},
      {"Enter from the last column to the next row", nullptr, nullptr, 4, 1, 2, key(Qt::Key_Return), "1,2,0"},
      {"Enter from the last cell stays with moLoopRtn", nullptr, nullptr, 4, 6, 2, key(Qt::Key_Return), "4,6,2"},
      {"Enter from the last cell to the first with moLoopRtnS", nullptr, options({moLoopRtnS}), 4, 6, 2,
       key(Qt::Key_Return), "1,1,0"},
      {"Enter stays in the row without wrap-around", nullptr, options({}), 4, 1, 2, key(Qt::Key_Return), "4,1,2"},
      {"Enter goes down with rdDown", nullptr, returnDir(TReturnDir::rdDown), 2, 1, 0, key(Qt::Key_Return),
       "2,1,1"},
      {"Enter goes right with rdRight, the caret inside", nullptr, returnDir(TReturnDir::rdRight), 2, 1, 0,
       caret(1, Qt::Key_Return), "3,1,0"},
      // Left and Right at the edge of the text, with Tab standing for them.
      {"Right at the end of the text", nullptr, nullptr, 2, 1, 1, caret(3, Qt::Key_Right), "3,1,1"},
      {"Right inside the text moves the caret", nullptr, nullptr, 2, 1, 1, caret(1, Qt::Key_Right), "2,1,1"},
      {"Left at the start of the text", nullptr, nullptr, 2, 1, 1, caret(0, Qt::Key_Left), "1,1,1"},
      {"Ctrl+Left inside the text", nullptr, nullptr, 2, 1, 1, [](Grid3Form& f) {
         f.Editor()->setCursorPosition(2);
         rig::Key(Qt::Key_Left, Qt::ControlModifier);
       }, "1,1,1"},
      {"Right with the text selected", nullptr, nullptr, 2, 1, 1, key(Qt::Key_Right), "3,1,1"},
      {"Right from the last column", nullptr, nullptr, 4, 1, 0, key(Qt::Key_Right), "4,1,0"},
      {"Right from the last column with moLoopHorz", nullptr, options({moLoopHorz}), 4, 1, 0, key(Qt::Key_Right),
       "1,2,0"},
      {"Tab with goTabs", nullptr, [](TExtGrid3& g) { g.SetOptions(g.Options() + goTabs); }, 2, 1, 1,
       key(Qt::Key_Tab), "3,1,1"},
      {"Shift+Tab with goTabs", nullptr, [](TExtGrid3& g) { g.SetOptions(g.Options() + goTabs); }, 2, 1, 1,
       key(Qt::Key_Backtab, Qt::ShiftModifier), "1,1,1"},
      // Sideways the line keeps its distance from the last (or first) line.
      {"sideways from the bottom", twoLinesInColumn3, nullptr, 2, 1, 1, key(Qt::Key_Right), "3,1,0"},
      {"sideways from the top", fromTheTop, nullptr, 2, 1, 1, key(Qt::Key_Right), "3,1,1"},
      // Up and Down along the column.
      {"Down from the last line to the next row", nullptr, nullptr, 2, 1, 2, key(Qt::Key_Down), "2,2,0"},
      {"Up from line 0 to the row above's last line", nullptr, nullptr, 2, 2, 0, key(Qt::Key_Up), "2,1,2"},
      {"Ctrl+Down skips the rest of the cell", nullptr, nullptr, 2, 1, 0, key(Qt::Key_Down, Qt::ControlModifier),
       "2,2,0"},
      {"Up from the first row finds nothing", nullptr, nullptr, 2, 1, 0, key(Qt::Key_Up), "2,1,0"},
      {"Down from the last row with moLoopVert", nullptr, options({moLoopVert}), 2, 6, 2, key(Qt::Key_Down),
       "3,1,0"},
      {"Up from the first row with moLoopVert", nullptr, options({moLoopVert}), 2, 1, 0, key(Qt::Key_Up), "1,6,2"},
      // A page of four rows, back to a selectable cell, the line kept where it can be.
      {"Page Down", nullptr, nullptr, 2, 1, 1, key(Qt::Key_PageDown), "2,5,1"},
      {"Page Down to a locked cell steps back",
       [](int c, int r, TCellAtr& atr) { Locked(2, 5, atr, c, r); }, nullptr, 2, 1, 1, key(Qt::Key_PageDown),
       "2,4,1"},
      {"Page Up to a skipped line takes the last", skipLine1, nullptr, 2, 6, 0, key(Qt::Key_PageUp), "2,2,0"},
      {"Page Up keeps a line not skipped", skipLine1, nullptr, 2, 6, 2, key(Qt::Key_PageUp), "2,2,2"},
      // A line of kind 1 whose handler gives no control: the editor, read-only.
      {"a line of kind 1 without a control", [](int, int, TCellAtr& atr) { atr.LineKind[1] = 1; },
       [](TExtGrid3& g) {
         g.OnSetWinCtrl = [](QWidget*, int, int, int, QWidget*& control, gfx::Rect&, bool&) { control = nullptr; };
       },
       2, 1, 0,
       [](Grid3Form&) {
         rig::Key(Qt::Key_Down);
         rig::Type("x");
       },
       "2,1,1 read-only def",
       [](Grid3Form& f) {
         return f.Where() + (f.Editor()->isReadOnly() ? " read-only " : " ") + f.grid->GetCellLine(2, 1, 1);
       }},
      // A numbers line takes digits, signs, commas, points and blanks, typed
      // or committed, and no input method.
      {"a line of InputKind 2", [](int, int, TCellAtr& atr) { atr.InputKind[0] = 2; }, nullptr, 2, 1, 0,
       [](Grid3Form& f) {
         rig::Type("a-1,2x.5 b");
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("7円8"));
         QApplication::sendEvent(f.Editor(), &commit);
       },
       "-1,2.5 78 no input method",
       [](Grid3Form& f) {
         return f.grid->GetCellLine(2, 1, 0) + (rig::TakesInputMethod(f.Editor()) ? " input method" : " no input method");
       }},
  };
  for (const Case& c : cases) {
    Grid3Form f;
    f.cells = c.cells;
    if (c.set) c.set(*f.grid);
    f.Show();
    f.GoTo(c.col, c.row, c.line);
    const std::string before = f.Where();
    c.act(f);
    QApplication::processEvents();
    EXPECT_EQ((c.outcome ? c.outcome : where)(f), c.expected) << c.name;
    if (c.outcome) continue;
    EXPECT_TRUE(f.Editor()->hasFocus()) << c.name;
    const std::vector<std::string> moved{"out " + before, "in " + c.expected};
    EXPECT_EQ(f.log, c.expected == before ? std::vector<std::string>() : moved) << c.name;
  }
}

// Keys the walk acts on are handled: their character goes nowhere; the
// dialog's events come first.
TEST(ExtGrid3, EnterAndEscapeEvents) {
  Grid3Form f;
  std::vector<std::string> events;
  f.grid->OnReturn = [&](QWidget*) { events.push_back("return"); };
  f.grid->OnEscape = [&](QWidget*) { events.push_back("escape"); };
  f.grid->OnEditKeyDown = [&](QWidget*, uint16_t& key, TShiftState) {
    if (key == VK_F5) events.push_back("F5");
  };
  f.Show();
  f.GoTo(2, 1, 0);
  for (Qt::Key key : {Qt::Key_F5, Qt::Key_Return, Qt::Key_Escape}) rig::Key(key);
  EXPECT_EQ(events, (std::vector<std::string>{"F5", "return", "escape"}));
  EXPECT_EQ(f.Where(), "2,1,0");
  EXPECT_EQ(f.log, std::vector<std::string>{"out 2,1,0"});
  EXPECT_TRUE(f.form.isVisible());
  // Shift+Enter takes the selection away and types nothing.
  rig::Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_FALSE(f.Editor()->hasSelectedText());
  EXPECT_EQ(f.grid->GetCellLine(2, 1, 0), "abc");
}

// A line of kind 1 goes to the control OnSetWinCtrl gives: placed over the
// line, focused, with the line's text; what it holds goes into the cell;
// it follows the grid's scrolling and gets its own handlers back when the
// editor takes the next line.
TEST(ExtGrid3, ALineControlEditsItsLine) {
  Grid3Form f;
  auto* control = new TEdit(&f.form);
  control->hide();
  int ownChanges = 0;
  Events(control).OnChange = [&](QWidget*) { ++ownChanges; };
  std::vector<std::string> afterChange;
  f.grid->OnWinCtrlChange = [&](QWidget*) { afterChange.push_back(f.grid->GetCellLine(2, 2, 1)); };
  f.cells = [](int, int, TCellAtr& atr) { atr.LineKind[1] = 1; };
  f.grid->OnSetWinCtrl = [&](QWidget*, int, int, int, QWidget*& ctrl, gfx::Rect&, bool&) { ctrl = control; };
  f.Show();
  f.GoTo(2, 2, 0);
  rig::Key(Qt::Key_Down);
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 2,2,0", "in 2,2,1"}));
  ASSERT_EQ(f.grid->WinCtrl(), control);
  EXPECT_TRUE(control->isVisible());
  EXPECT_TRUE(control->hasFocus());
  EXPECT_EQ(control->Text(), "def");
  EXPECT_TRUE(f.Editor()->isReadOnly());
  // At the line's top-left, one pixel in, in the form's coordinates.
  const auto linePlace = [&] {
    const gfx::Rect cell = f.grid->CellRect(2, 2);
    return f.grid->mapTo(&f.form, f.grid->contentsRect().topLeft() + QPoint(cell.left + 1, cell.top + kRow));
  };
  EXPECT_EQ(control->pos(), linePlace());

  rig::Type("x");
  EXPECT_EQ(f.grid->GetCellText(2, 2), "abc\r\ndefx\r\nghi");
  EXPECT_EQ(f.Editor()->Text(), "defx");
  EXPECT_EQ(afterChange, (std::vector<std::string>{"def", "defx"}));  // loaded, then typed
  EXPECT_EQ(ownChanges, 2);  // its text loaded, then typed

  // Scrolled out of view it hides; back in view it shows where its line is.
  f.grid->SetTopRow(4);
  QApplication::processEvents();
  EXPECT_FALSE(control->isVisible());
  f.grid->SetTopRow(2);
  QApplication::processEvents();
  EXPECT_TRUE(control->isVisible());
  EXPECT_EQ(control->pos(), linePlace());
  control->setFocus();
  f.log.clear();

  // Down goes on to the editor's line: the control hides with its own handlers.
  rig::Key(Qt::Key_Down);
  EXPECT_EQ(f.Where(), "2,2,2");
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 2,2,1", "in 2,2,2"}));
  EXPECT_FALSE(control->isVisible());
  EXPECT_EQ(f.grid->WinCtrl(), nullptr);
  EXPECT_TRUE(f.Editor()->hasFocus());
  EXPECT_FALSE(f.Editor()->isReadOnly());
  control->setText(QStringLiteral("z"));
  EXPECT_EQ(ownChanges, 3);
  EXPECT_EQ(f.grid->GetCellLine(2, 2, 1), "defx");
}

// A line control writes into its own cell line only, and is let go when its
// line is left. Left while updates are locked (nothing is entered then), by
// a move to another line or to another cell, it hides with its own handlers
// back, and what is typed into it reaches no cell.
TEST(ExtGrid3, ALineControlLeftUnderTheLockWritesNowhere) {
  const struct {
    const char* name;
    std::function<void(TExtGrid3&)> move;
  } cases[] = {
      {"another line", [](TExtGrid3& g) { g.SetCurLine(2); }},
      {"another cell", [](TExtGrid3& g) { g.MoveColRow(3, 2, true, true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Grid3Form f;
    auto* control = new TEdit(&f.form);
    control->hide();
    int ownChanges = 0;
    Events(control).OnChange = [&](QWidget*) { ++ownChanges; };
    f.cells = [](int, int, TCellAtr& atr) { atr.LineKind[1] = 1; };
    f.grid->OnSetWinCtrl = [&](QWidget*, int, int, int, QWidget*& ctrl, gfx::Rect&, bool&) { ctrl = control; };
    f.Show();
    f.GoTo(2, 2, 0);
    rig::Key(Qt::Key_Down);
    ASSERT_TRUE(control->hasFocus());
    f.log.clear();
    ownChanges = 0;

    f.grid->BeginUpdate();
    c.move(*f.grid);
    f.grid->EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(f.log, std::vector<std::string>{"out 2,2,1"});
    EXPECT_EQ(f.grid->WinCtrl(), nullptr);
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(control->hasFocus());

    QTest::keyClicks(control, QStringLiteral("x"));
    EXPECT_EQ(ownChanges, 1) << "its own handler";
    for (const int col : {2, 3}) EXPECT_EQ(f.grid->GetCellText(col, 2), "abc\r\ndef\r\nghi") << col;
  }
}

// The line is left when the focus goes to another control, from the editor
// or the line control, and when another control is clicked, unless
// SaveCRLOutAtClick.
TEST(ExtGrid3, LeavingTheLine) {
  struct Case {
    const char* name;
    bool lineControl, saveAtClick;
    std::function<void(Grid3Form&, QLabel*)> act;
    std::vector<std::string> log;
  } cases[] = {
      {"focus to another control", false, false, [](Grid3Form& f, QLabel*) { f.after->setFocus(); },
       {"out 2,1,0"}},
      {"focus from the line control", true, false, [](Grid3Form& f, QLabel*) { f.after->setFocus(); },
       {"out 2,1,0"}},
      {"a click on a label", false, false,
       [](Grid3Form&, QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }, {"out 2,1,0"}},
      {"a click on a label, from the line control", true, false,
       [](Grid3Form&, QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }, {"out 2,1,0"}},
      {"a click on a label, SaveCRLOutAtClick", false, true,
       [](Grid3Form&, QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }, {}},
      {"a click on the form", false, false,
       [](Grid3Form& f, QLabel*) { QTest::mouseClick(&f.form, Qt::LeftButton, {}, QPoint(300, 300)); }, {}},
  };
  for (const Case& c : cases) {
    Grid3Form f;
    auto* label = new QLabel(QStringLiteral("label"), &f.form);
    label->setGeometry(200, 285, 100, 24);
    auto* control = new TEdit(&f.form);
    control->hide();
    if (c.lineControl) {
      f.cells = [](int, int, TCellAtr& atr) { atr.LineKind[0] = 1; };
      f.grid->OnSetWinCtrl = [&](QWidget*, int, int, int, QWidget*& ctrl, gfx::Rect&, bool&) { ctrl = control; };
    }
    f.grid->SetSaveCRLOutAtClick(c.saveAtClick);
    f.Show();
    f.GoTo(2, 1, 0);
    if (c.lineControl) {
      ASSERT_TRUE(control->hasFocus()) << c.name;
    }
    c.act(f, label);
    QApplication::processEvents();
    EXPECT_EQ(f.log, c.log) << c.name;
    EXPECT_FALSE(control->isVisible()) << c.name;
  }
}

TEST(ExtGrid3, TheExternalBarsScrollTheGridAndFollowIt) {
  Grid3Form f(9, 20);
  f.grid->SetExScrollBar(true);
  f.Show();
  TExtBarPanel* panels[] = {f.grid->ExtBar(Qt::Horizontal), f.grid->ExtBar(Qt::Vertical)};
  QScrollBar* own[] = {f.grid->horizontalScrollBar(), f.grid->verticalScrollBar()};
  for (int i = 0; i < 2; ++i) {
    TExtBarPanel& panel = *panels[i];
    QScrollBar& bar = *own[i];
    ASSERT_TRUE(panel.isVisible()) << i;
    // Laid over the grid's own bar, in front of it.
    const QRect place(bar.mapTo(f.grid, QPoint()), bar.size());
    EXPECT_EQ(panel.geometry(), place) << i;
    EXPECT_TRUE(panel.isAncestorOf(f.grid->childAt(place.center()))) << i;
    EXPECT_EQ(panel.Bar()->maximum(), bar.maximum()) << i;
    EXPECT_TRUE(panel.isEnabled()) << i;
    QTest::mouseClick(panel.LastButton(), Qt::LeftButton);
    EXPECT_EQ(bar.value(), bar.maximum()) << i;
    EXPECT_EQ(panel.Bar()->value(), bar.maximum()) << i;
    QTest::mouseClick(panel.FirstButton(), Qt::LeftButton);
    EXPECT_EQ(bar.value(), 0) << i;
    panel.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 1) << i;
  }
  EXPECT_EQ(f.grid->LeftCol(), 2);
  EXPECT_EQ(f.grid->TopRow(), 2);
  // The grid scrolled by its own means: the bars follow.
  f.grid->SetTopRow(7);
  EXPECT_EQ(panels[1]->Bar()->value(), 6);
  // Fewer rows and columns than fit: empty ranges, disabled panels.
  f.grid->SetRowCount(3);
  f.grid->SetColCount(3);
  EXPECT_FALSE(panels[0]->isEnabled());
  EXPECT_FALSE(panels[1]->isEnabled());
  f.grid->SetColCount(12);
  EXPECT_TRUE(panels[0]->isEnabled());
  EXPECT_EQ(panels[0]->Bar()->maximum(), own[0]->maximum());
  f.grid->SetExScrollBar(false);
  EXPECT_FALSE(panels[0]->isVisible());
  EXPECT_FALSE(panels[1]->isVisible());
}

// A grid with a marker column, locked cells of the fixed look, a line
// control and the external bars, as a dialog would show it.
TEST(ExtGrid3, Picture) {
  TForm form;
  form.SetCaption("出来形の入力");
  form.resize(470, 300);
  auto* grid = new TExtGrid3(&form);
  grid->setGeometry(10, 10, 450, 240);
  grid->SetColCount(5);
  grid->SetRowCount(12);
  grid->SetColWidths(0, 24);
  grid->SetDefaultRowHeight(38);
  grid->SetRowHeights(0, 22);
  grid->SetColWidths(1, 110);
  grid->SetSelMarker(mkTriangle);
  grid->SetExScrollBar(true);
  const char* heads[] = {"", "測点", "設計値", "実測値", "差"};
  for (int c = 0; c < 5; ++c) grid->SetCellText(c, 0, heads[c]);
  for (int r = 1; r < 12; ++r) {
    grid->SetCellText(1, r, "No." + std::to_string(r) + "\r\n" + (r % 2 ? "左" : "右"));
    grid->SetCellText(2, r, "1.250\r\n0.800");
    grid->SetCellText(3, r, r % 3 ? "1.262\r\n0.795" : "");
    grid->SetCellText(4, r, "+12\r\n-5");
  }
  auto* combo = new QComboBox(&form);
  combo->addItems({ToQString("左"), ToQString("右"), ToQString("中央")});
  combo->hide();
  grid->OnSetCellAtr = [](QWidget*, int c, int r, TCellAtr& atr) {
    if (r == 0) {
      atr.Alignment[0] = TAlignment::taCenter;
      return;
    }
    atr.Lines = 2;
    atr.LinePos[1] = 1.3;
    if (c == 1) atr.LineKind[1] = 1;
    if (c == 2 || c == 4) {
      atr.FixedStyle = 2;  // shown fixed and locked: computed columns
      atr.Selectable = false;
      atr.Alignment = {TAlignment::taRightJustify, TAlignment::taRightJustify};
    }
    if (c == 3) {
      atr.InputKind = {2, 2};
      atr.Alignment = {TAlignment::taRightJustify, TAlignment::taRightJustify};
      atr.EditColor[0] = clInfoBk;
    }
  };
  grid->OnSetWinCtrl = [&](QWidget*, int, int, int, QWidget*& control, gfx::Rect& rect, bool&) {
    control = combo;
    combo->resize(rect.Width() - 1, 22);
  };
  form.SetActiveControl(grid);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->MoveColRow(1, 3, true, true);
  grid->SetCurLine(1);
  QApplication::processEvents();
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->currentText(), ToQString("左"));
  rig::Grab(&form, "ExtGrid3Grid");
}

namespace {

// A grid that lets the test paint a cell on a device of its own.
class PaintedGrid3 : public TExtGrid3 {
public:
  using TExtGrid3::TExtGrid3;
  using TStringGrid::PaintArea;
};

std::string Hex(TColor color) {
  char text[12];
  std::snprintf(text, sizeof text, "$%08X", ColorToRGB(color));
  return text;
}

// How a cell is painted, from the records of its area: the cell's own fill
// (the last fill of the cell's box), its text colours, the pen of each line
// drawn (the edges of the fixed look, then the right and bottom pens), and
// whether a mark is drawn.
std::string Look(PaintedGrid3& grid, int col, int row) {
  gfx::TRecordingDevice device(gfx::ScreenCaps(600, 400));
  gfx::TDeviceContext dc(device);
  const gfx::Rect cell = grid.CellRect(col, row);
  grid.PaintArea(dc, QRect(cell.left, cell.top, cell.Width(), cell.Height()));
  const auto field = [](const std::string& record, const std::string& name) {
    const size_t at = record.find(name);
    if (at == std::string::npos) return std::string();
    const size_t from = at + name.size();
    return record.substr(from, record.find(' ', from) - from);
  };
  std::string fill, text, lines;
  bool mark = false;
  const std::string box = "Rectangle [" + std::to_string(cell.left) + "," + std::to_string(cell.top) + "," +
                          std::to_string(cell.right) + "," + std::to_string(cell.bottom) + "]";
  for (const gfx::Record& record : device.Records()) {
    const std::string r = record.ToString();
    if (r.rfind(box, 0) == 0) fill = field(r, "brush=");
    if (r.rfind("Text ", 0) == 0 && text.find(field(r, "color=")) == std::string::npos) text += field(r, "color=");
    if (r.rfind("Polyline ", 0) == 0) lines += (lines.empty() ? "" : " ") + field(r, "pen=");
    mark = mark || r.rfind("Polygon ", 0) == 0;
  }
  return "fill " + fill + " text " + text + " lines " + lines + (mark ? " mark" : "");
}

}  // namespace

// FixedStyle 1 and 2 with raised edges and the marker in column 0 of the
// current row; the selection colours with the focus and without; the right
// and bottom pens.
TEST(ExtGrid3, PaintsEachCellFromItsDrawingRecord) {
  TForm form;
  auto* grid = new PaintedGrid3(&form);
  auto* other = new TEdit(&form);
  grid->setGeometry(0, 0, 400, 200);
  other->setGeometry(0, 210, 100, 24);
  grid->SetColor(0xE0E0E0);
  grid->SetFixedColor(0xD0D0D0);
  grid->SetDefaultCellColor(0xFFFFFF);
  grid->SetFontColor(0x000000);
  grid->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
  grid->SetSelClrFcsB(0x0000FF);
  grid->SetSelClrFcsF(0x00FFFF);
  grid->SetSelClrNFcsB(0x808080);
  grid->SetSelClrNFcsF(0xFFFF00);
  grid->SetSelMarker(mkRoundRect);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) grid->SetCellText(c, r, "x");
  grid->OnSetCellAtr = [](QWidget*, int c, int r, TCellAtr& atr) {
    if (c == 2 && r == 3) atr.FixedStyle = 2;
    if (c == 3 && r == 3) {
      atr.RightPen = {0x0000FF, gfx::PenStyle::Solid, gfx::RasterOp::Copy, 2};
      atr.BottomPen = {0xFF0000, gfx::PenStyle::Dash, gfx::RasterOp::Copy, 1};
    }
  };
  form.SetActiveControl(grid);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->MoveColRow(1, 2, true, true);
  const std::string light = Hex(clBtnHighlight) + "/1/solid ", shadow = Hex(clBtnShadow) + "/1/solid ";
  const std::string raised = light + light + shadow + shadow;
  const std::string text = Hex(clBtnText), black = "$00000000/1/solid", silver = "$00C0C0C0/1/solid";
  struct Case {
    const char* name;
    int col, row;
    bool focused;
    std::string look;
  } cases[] = {
      {"the current row's fixed cell", 0, 2, true, "fill $00D0D0D0/solid text " + text + " lines " + raised + black + " " + black + " mark"},
      {"another row's fixed cell", 0, 3, true, "fill $00D0D0D0/solid text " + text + " lines " + raised + black + " " + black},
      {"a fixed row's cell", 1, 0, true, "fill $00D0D0D0/solid text " + text + " lines " + raised + black + " " + black},
      {"the fixed look", 2, 3, true, "fill $00D0D0D0/solid text " + text + " lines " + raised + silver + " " + silver},
      {"a cell's own pens", 3, 3, true, "fill $00FFFFFF/solid text $00000000 lines $000000FF/2/solid $00FF0000/1/dash"},
      {"selected, focused", 2, 2, true, "fill $000000FF/solid text $0000FFFF lines " + silver + " " + silver},
      {"selected, not focused", 2, 2, false, "fill $00808080/solid text $00FFFF00 lines " + silver + " " + silver},
  };
  for (const Case& c : cases) {
    (c.focused ? static_cast<QWidget*>(grid) : other)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Look(*grid, c.col, c.row), c.look) << c.name;
  }
}
