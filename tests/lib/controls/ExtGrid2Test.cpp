// The extended grid driven headless as a person would: cells of several
// lines kept and edited line by line, the entry and exit of cell lines
// (checked through an event log), the line and cell moves of the editor's
// keys, the selectable limits, the mouse's line pick and the cell painting.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "platform/desktop/MessageBox.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

constexpr int kRow = 14;  // a text row of the 12-pixel test face: "0" is 12 high, plus 2

// A form with an extended grid (a fixed column and 4 data columns of 80
// pixels, a fixed row and 3 data rows of 3 text rows) and an edit after
// it. Every data cell has `lines` lines. The grid's line events and its
// OnExit go to the log.
struct GridForm {
  std::vector<std::string> log;
  int lines = 3;
  TForm form;
  TExtGrid2* grid = new TExtGrid2(&form);
  TEdit* after = new TEdit(&form);

  GridForm() {
    form.resize(460, 250);
    grid->setGeometry(10, 10, 440, 200);
    after->setGeometry(10, 215, 100, 24);
    gfx::Font font;
    font.face = gfx::kTestFixedFace;
    font.height = -12;
    grid->SetFont(font);
    grid->SetColCount(5);
    grid->SetRowCount(4);
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(3 * kRow + 4);
    grid->OnSetCellAtr = [this](QWidget*, int, int, TExtGrid2::TCellAtr& atr) { atr.Lines = lines; };
    grid->OnCRLIn = [this](QWidget*, int c, int r, int l) { log.push_back("in " + Place(c, r, l)); };
    grid->OnCRLOut = [this](QWidget*, int c, int r, int l) { log.push_back("out " + Place(c, r, l)); };
    Events(grid).OnExit = [this](QWidget*) { log.push_back("exit"); };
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
    ASSERT_TRUE(Editor() && Editor()->hasFocus());
  }

  // Puts the editor on a line of a cell, as a person's click would, and
  // starts the log afresh.
  void GoTo(int c, int r, int l) {
    grid->MoveColRow(c, r, true, true);
    grid->SetCurLine(l);
    QApplication::processEvents();
    log.clear();
  }

  // A point of a cell in the viewport's pixels: y pixels below its top.
  QPoint CellPoint(int c, int r, int y) const {
    const gfx::Rect box = grid->CellRect(c, r);
    const QRect viewport = grid->viewport()->geometry();
    return QPoint(box.left + 5, box.top + y) -
           QPoint(viewport.left() - grid->contentsRect().left(), viewport.top() - grid->contentsRect().top());
  }
};

}  // namespace

TEST(ExtGrid2, LinesKeptAsTheCellHasThem) {
  GridForm f;
  QAbstractItemModel* model = f.grid->model();
  int stores = 0;
  QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++stores; });

  f.grid->SetCellLine(1, 1, 2, "測点");
  EXPECT_EQ(f.grid->GetCellText(1, 1), "\r\n\r\n測点\r\n");
  EXPECT_EQ(f.grid->GetCellLine(1, 1, 2), "測点");
  EXPECT_EQ(f.grid->GetCellLine(1, 1, 3), "");
  EXPECT_EQ(stores, 1);
  f.grid->SetCellText(1, 1, "\r\n\r\n測点\r\n");  // the same text: nothing stored
  EXPECT_EQ(stores, 1);
  for (int line : {-1, 4, 5}) f.grid->SetCellLine(1, 1, line, "x");
  EXPECT_EQ(f.grid->GetCellText(1, 1), "\r\n\r\n測点\r\n");
  EXPECT_EQ(stores, 1);
}

TEST(ExtGrid2, MissingLinesEditAsEmptyAndAnEditStoresExactlyTheLines) {
  GridForm f;
  f.grid->SetCellText(2, 1, "a");
  f.Show();
  f.GoTo(2, 1, 2);
  ASSERT_TRUE(f.Editor()->isVisible());
  EXPECT_EQ(f.Editor()->Text(), "");
  rig::Type("xy");
  EXPECT_EQ(f.grid->GetCellText(2, 1), "a\r\n\r\nxy");
  // A cell of more lines than the cell now has keeps only its first ones;
  // the line entered is selected, so typing replaces it.
  f.grid->SetCellText(3, 1, "1\r\n2\r\n3\r\n4");
  f.GoTo(3, 1, 1);
  EXPECT_EQ(f.Editor()->Text(), "2");
  rig::Type("b");
  EXPECT_EQ(f.grid->GetCellText(3, 1), "1\r\nb\r\n3");
}

TEST(ExtGrid2, EnteringALineAgain) {
  for (const bool same : {true, false}) {
    GridForm f;
    f.grid->SetSameCRLInCtrl(same);
    f.grid->setFixedHeight(120);  // two data rows in view
    f.Show();
    f.GoTo(1, 1, 1);
    // The editor placed again on its line: scrolled out of view and back.
    f.grid->SetTopRow(3);
    f.grid->SetTopRow(1);
    QApplication::processEvents();
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "in 1,1,1") > 0, !same) << "SameCRLInCtrl " << same;
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "out 1,1,1"), 0);
    // After a leave the next entry is announced whatever SameCRLInCtrl says.
    f.log.clear();
    rig::Key(Qt::Key_Down);
    rig::Key(Qt::Key_Up);
    EXPECT_EQ(f.log, (std::vector<std::string>{"out 1,1,1", "in 1,1,2", "out 1,1,2", "in 1,1,1"}));
  }
}

TEST(ExtGrid2, AMessageBoxFromOnCRLInLeavesTheLineWithoutOnExit) {
  GridForm f;
  f.Show();
  f.GoTo(1, 1, 0);
  bool shown = false;
  std::vector<std::string> afterBox;
  f.grid->OnCRLIn = [&](QWidget*, int c, int r, int l) {
    f.log.push_back("in " + GridForm::Place(c, r, l));
    if (shown) return;
    shown = true;
    rig::MessageBoxAnswer answer("OK");
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Warning, "確認", "入力してください", rtl::desktop::mbOK);
    EXPECT_TRUE(answer.Answered());
    afterBox = f.log;
  };
  rig::Key(Qt::Key_Down);
  ASSERT_TRUE(shown);
  // The box left the line (the form may have taken the focus back already).
  afterBox.resize(3);
  EXPECT_EQ(afterBox, (std::vector<std::string>{"out 1,1,0", "in 1,1,1", "out 1,1,1"}));
  // Back in the form the editor shows on the line again.
  QApplication::setActiveWindow(&f.form);
  QApplication::processEvents();
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 1,1,0", "in 1,1,1", "out 1,1,1", "in 1,1,1"}));
  EXPECT_TRUE(f.Editor()->isVisible());
  EXPECT_TRUE(f.Editor()->hasFocus());
}

TEST(ExtGrid2, EditorKeys) {
  const auto returnMove = [](TExtGrid2& g) { g.SetReturnMove(true); };
  const auto returnRight = [](TExtGrid2& g) { g.SetReturnRight(true); };
  struct Case {
    const char* name;
    int col, row, line;
    std::function<void(TExtGrid2&)> set;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string where;              // col,row,line afterwards
    std::vector<std::string> log;   // when the editor stays where it was
  } cases[] = {
      {"Down on the last line of the last row", 2, 3, 2, nullptr, Qt::Key_Down, Qt::NoModifier, "2,3,2", {}},
      {"Up on line 0 of the first data row", 2, 1, 0, nullptr, Qt::Key_Up, Qt::NoModifier, "2,1,0", {}},
      {"Down to the next line", 2, 1, 0, nullptr, Qt::Key_Down, Qt::NoModifier, "2,1,1", {}},
      {"Down from the last line", 2, 1, 2, nullptr, Qt::Key_Down, Qt::NoModifier, "2,2,0", {}},
      {"Up from line 0", 2, 2, 0, nullptr, Qt::Key_Up, Qt::NoModifier, "2,1,2", {}},
      {"Ctrl+Up keeps the line", 2, 2, 1, nullptr, Qt::Key_Up, Qt::ControlModifier, "2,1,1", {}},
      {"Ctrl+Down keeps the line", 2, 2, 1, nullptr, Qt::Key_Down, Qt::ControlModifier, "2,3,1", {}},
      {"Ctrl+Right", 2, 2, 1, nullptr, Qt::Key_Right, Qt::ControlModifier, "3,2,1", {}},
      {"Ctrl+Left at the first data column", 1, 2, 1, nullptr, Qt::Key_Left, Qt::ControlModifier, "1,2,1",
       {"out 1,2,1"}},
      {"Enter with ReturnMove to the next line", 2, 2, 0, returnMove, Qt::Key_Return, Qt::NoModifier, "2,2,1", {}},
      {"Enter with ReturnMove from the last line", 2, 2, 2, returnMove, Qt::Key_Return, Qt::NoModifier, "3,2,0", {}},
      {"Enter with ReturnMove from the last cell", 4, 3, 2, returnMove, Qt::Key_Return, Qt::NoModifier, "1,3,0", {}},
      {"Enter with ReturnRight", 2, 2, 1, returnRight, Qt::Key_Return, Qt::NoModifier, "3,2,1", {}},
      {"Enter without either", 2, 2, 1, nullptr, Qt::Key_Return, Qt::NoModifier, "2,2,1", {"out 2,2,1"}},
  };
  for (const Case& c : cases) {
    GridForm f;
    if (c.set) c.set(*f.grid);
    f.grid->SetCellText(c.col, c.row, "abc\r\ndef\r\nghi");
    f.Show();
    f.GoTo(c.col, c.row, c.line);
    const std::string before = f.Where();
    rig::Key(c.key, c.modifiers);
    EXPECT_EQ(f.Where(), c.where) << c.name;
    EXPECT_TRUE(f.Editor()->hasFocus()) << c.name;
    EXPECT_EQ(f.grid->GetCellText(c.col, c.row), "abc\r\ndef\r\nghi") << c.name;
    // A move leaves the line and enters the new one.
    const std::vector<std::string> moved{"out " + before, "in " + c.where};
    EXPECT_EQ(f.log, c.where == before ? c.log : moved) << c.name;
  }
}

// With the editor always shown, Left and Home at the start of the text,
// Right and End at its end, and each of them when the whole text is
// selected, leave the cell for the grid's move; elsewhere they move the
// caret.
TEST(ExtGrid2, ArrowsAtTheEdgeOfTheTextLeaveTheCell) {
  constexpr int kWhole = -1;  // the whole text selected, as on entering
  struct Case {
    int col;
    int caret;  // or kWhole
    Qt::Key key;
    std::string where;
  } cases[] = {
      {2, kWhole, Qt::Key_Right, "3,1,1"}, {2, kWhole, Qt::Key_Left, "1,1,1"},
      {2, kWhole, Qt::Key_End, "4,1,1"},   {2, kWhole, Qt::Key_Home, "1,1,1"},
      {2, 3, Qt::Key_Right, "3,1,1"},      {2, 1, Qt::Key_Right, "2,1,1"},
      {2, 0, Qt::Key_Left, "1,1,1"},       {2, 2, Qt::Key_Left, "2,1,1"},
      {2, 3, Qt::Key_End, "4,1,1"},        {2, 1, Qt::Key_End, "2,1,1"},
      {3, 0, Qt::Key_Home, "1,1,1"},       {3, 2, Qt::Key_Home, "3,1,1"},
      {4, 3, Qt::Key_Right, "4,1,1"},  // the last column: nowhere to go
  };
  for (const Case& c : cases) {
    GridForm f;
    for (int col = 1; col < 5; ++col) f.grid->SetCellText(col, 1, "x\r\nabc\r\ny");
    f.Show();
    f.GoTo(c.col, 1, 1);
    if (c.caret != kWhole) f.Editor()->setCursorPosition(c.caret);
    const std::string before = f.Where();
    rig::Key(c.key);
    const std::string name = "column " + std::to_string(c.col) + " caret " + std::to_string(c.caret) + " key " +
                             QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(f.Where(), c.where) << name;
    EXPECT_TRUE(f.Editor()->hasFocus()) << name;
    const std::vector<std::string> moved{"out " + before, "in " + c.where};
    EXPECT_EQ(f.log, c.where == before ? std::vector<std::string>() : moved) << name;
  }
  // Filling a row from the keyboard: each new cell is entered with its text selected.
  GridForm f;
  f.grid->SetCellText(1, 1, "abc");
  f.Show();
  f.GoTo(1, 1, 0);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_End}) rig::Key(key);
  EXPECT_EQ(f.Where(), "4,1,0");
}

// Every entry selects the whole line: OnCRLIn sees the editor on the new
// line with its text selected.
TEST(ExtGrid2, SetCurLineEntersTheNewLineSelected) {
  GridForm f;
  f.grid->SetCellText(1, 1, "abc\r\ndef\r\nghi");
  f.Show();
  f.GoTo(1, 1, 0);
  std::vector<std::string> seen;
  f.grid->OnCRLIn = [&](QWidget*, int, int, int line) {
    seen.push_back(std::to_string(line) + " " + f.Editor()->Text() + " " +
                   f.Editor()->selectedText().toStdString());
  };
  f.grid->SetCurLine(2);
  f.grid->SetCurLine(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"2 ghi ghi", "1 def def"}));
  EXPECT_EQ(f.Editor()->selectedText(), "def");
}

// A click into another cell and the page keys leave the line before they
// enter the new one.
TEST(ExtGrid2, MovesOfTheMouseAndThePageKeysLeaveTheLine) {
  struct Case {
    const char* name;
    int row;
    std::function<void(GridForm&)> move;
    std::string where;
  } cases[] = {
      {"click", 1, [](GridForm& f) { QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.CellPoint(3, 2, 3)); },
       "3,2,0"},
      {"Page Down", 1, [](GridForm&) { rig::Key(Qt::Key_PageDown); }, "1,3,1"},
      {"Page Up", 3, [](GridForm&) { rig::Key(Qt::Key_PageUp); }, "1,1,1"},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.Show();
    f.GoTo(1, c.row, 1);
    const std::string before = f.Where();
    c.move(f);
    QApplication::processEvents();
    EXPECT_EQ(f.Where(), c.where) << c.name;
    EXPECT_EQ(f.log, (std::vector<std::string>{"out " + before, "in " + c.where})) << c.name;
  }
}

TEST(ExtGrid2, ShiftEnterTogglesTheSelectionAndTypesNothing) {
  GridForm f;
  f.grid->SetCellText(1, 1, "abc");
  f.Show();
  f.GoTo(1, 1, 0);
  ASSERT_EQ(f.Editor()->selectedText(), "abc");  // entering selects the line
  rig::Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_FALSE(f.Editor()->hasSelectedText());
  rig::Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(f.Editor()->selectedText(), "abc");
  rig::Type("x");  // the next character is typed as usual
  EXPECT_EQ(f.grid->GetCellText(1, 1), "x\r\n\r\n");
  EXPECT_EQ(f.Where(), "1,1,0");
}

TEST(ExtGrid2, EnterAndEscapeEvents) {
  GridForm f;
  std::vector<std::string> events;
  f.grid->OnReturn = [&](QWidget* sender) {
    EXPECT_EQ(sender, f.grid);
    events.push_back("return");
  };
  f.grid->OnEscape = [&](QWidget*) { events.push_back("escape"); };
  f.grid->OnEditKeyDown = [&](QWidget* sender, uint16_t& key, TShiftState) {
    EXPECT_EQ(sender, f.grid);
    if (key == VK_F5) events.push_back("F5");
  };
  f.grid->SetReturnMove(true);  // OnReturn takes the place of the move
  f.Show();
  f.GoTo(1, 1, 0);
  for (Qt::Key key : {Qt::Key_F5, Qt::Key_Return, Qt::Key_Escape}) rig::Key(key);
  EXPECT_EQ(events, (std::vector<std::string>{"F5", "return", "escape"}));
  EXPECT_EQ(f.Where(), "1,1,0");
  EXPECT_TRUE(f.form.isVisible());
  EXPECT_EQ(f.log, std::vector<std::string>{"out 1,1,0"});
}

TEST(ExtGrid2, ColMaxRefusesColumnsBeyond) {
  struct Case {
    const char* name;
    std::function<void(GridForm&)> tryColumn3;
  } cases[] = {
      {"mouse", [](GridForm& f) { QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.CellPoint(3, 1, 5)); }},
      {"keys", [](GridForm&) { rig::Key(Qt::Key_Right, Qt::ControlModifier); }},
      {"MoveColRow", [](GridForm& f) { f.grid->MoveColRow(3, 1, true, true); }},
      {"ClickCell", [](GridForm& f) { f.grid->ClickCell(3, 1); }},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetColMax(2);
    f.Show();
    f.GoTo(2, 1, 0);
    c.tryColumn3(f);
    QApplication::processEvents();
    EXPECT_EQ(f.grid->Col(), 2) << c.name;
  }
  GridForm f;
  f.grid->SetColMax(9);
  EXPECT_EQ(f.grid->ColMax(), 4);  // at most ColCount - FixedCols
  f.grid->SetColMax(-7);
  EXPECT_EQ(f.grid->ColMax(), -1);
}

TEST(ExtGrid2, TheMousePicksTheLineUnderThePointer) {
  struct Case {
    int y;     // pixels below the cell's top
    int line;  // picked
  } cases[] = {{3, 0}, {kRow + 3, 1}, {2 * kRow + 3, 2}, {3 * kRow + 3, 1}};  // below every line: kept
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetSameCRLInCtrl(true);
    f.Show();
    f.GoTo(2, 2, 1);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.CellPoint(2, 2, c.y));
    EXPECT_EQ(f.grid->CurLine(), c.line) << c.y;
    EXPECT_TRUE(f.Editor()->isVisible());
    EXPECT_EQ(f.Editor()->geometry().top() - f.CellPoint(2, 2, 0).y(), c.line * kRow) << c.y;
    // Another line is left before the new one is entered, once the button is released.
    const std::vector<std::string> moved{"out 2,2,1", "in 2,2," + std::to_string(c.line)};
    EXPECT_EQ(f.log, c.line == 1 ? std::vector<std::string>() : moved) << c.y;
  }
  // A click into another cell puts the editor on its line there.
  GridForm f;
  f.Show();
  f.GoTo(1, 1, 0);
  f.grid->ClickCell(3, 2);
  QApplication::processEvents();
  EXPECT_EQ(f.Where(), "3,2,0");
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 1,1,0", "in 3,2,0"}));
}

TEST(ExtGrid2, MoveCursorsOverTheFixedCells) {
  struct Case {
    const char* name;
    TGridOption option;
    bool rowBand;   // the mouse over the fixed column, else over the fixed row
    QPoint hotSpot;  // of the cursor shown; none: the arrow
  } cases[] = {
      {"rows may move", goRowMoving, true, {4, 14}},
      {"columns may move", goColMoving, false, {15, 4}},
      {"rows may move, over the fixed row", goRowMoving, false, {}},
      {"columns may move, over the fixed column", goColMoving, true, {}},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetOptions(f.grid->Options() + c.option);
    f.Show();
    QHeaderView* band = c.rowBand ? f.grid->verticalHeader() : f.grid->horizontalHeader();
    // Into the middle of the band's first section.
    const QPoint at = c.rowBand ? QPoint(20, 20) : QPoint(30, 10);
    QMouseEvent move(QEvent::MouseMove, at, band->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(band->viewport(), &move);
    const QCursor shown = band->cursor();
    if (c.hotSpot.isNull()) {
      EXPECT_EQ(shown.shape(), Qt::ArrowCursor) << c.name;
    } else {
      EXPECT_EQ(shown.shape(), Qt::BitmapCursor) << c.name;
      EXPECT_EQ(shown.hotSpot(), c.hotSpot) << c.name;
    }
  }
}
