// The string grid driven headless as a person would: fixed rows that stay,
// OnSelectCell's veto, OnClick only after a person's move, cell bytes kept
// whole, the in-place editor's keys, characters and byte limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/InplaceEdit.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

// A grid whose editor takes at most 5 bytes.
class LimitedGrid : public TStringGrid {
public:
  using TStringGrid::TStringGrid;

protected:
  // The in-place editor takes at most this many bytes; EditLimitCountsBytes checks that two
  // double-byte characters (4 bytes) leave room for one more byte only.
  int GetEditLimit() override { return 5; }
};

// A form with a grid (5 columns of 40 pixels, 2 fixed rows, 1 fixed column,
// 42 rows of 20 pixels: 40 that scroll), an edit after it and OK, the
// default button. The grid's events go to the log.
struct GridForm {
  TForm form;
  LimitedGrid* grid = new LimitedGrid(&form);
  TEdit* after = new TEdit(&form);
  QPushButton* ok = new QPushButton("OK", &form);
  std::vector<std::string> log;
  struct Drawn {
    int col, row;
    gfx::Rect rect;
  };
  // Filled by OnDrawCell with each cell the grid asks to be drawn; Paint clears it first, so it
  // holds the cells of one paint only.
  std::vector<Drawn> drawn;
  // The one cell OnSelectCell refuses; {-1, -1} matches no cell, so by default every move is
  // allowed.
  std::pair<int, int> refused{-1, -1};

  GridForm() {
    form.resize(320, 260);
    grid->setGeometry(10, 10, 300, 200);
    after->setGeometry(10, 220, 100, 24);
    ok->setGeometry(200, 220, 100, 26);
    ok->setDefault(true);
    // OK closes the dialog with result 1; as the default button, it is what
    // EnterAndEscapeInTheEditor checks Enter in the editor does not reach.
    SetModalResult(ok, 1);
    grid->SetColCount(5);
    grid->SetRowCount(42);
    grid->SetFixedRows(2);
    grid->SetDefaultColWidth(40);
    grid->SetDefaultRowHeight(20);
    // Records column, row and rectangle of each cell drawn; the rectangle is in client pixels, so
    // FixedRowsStayWhileFortyRowsScroll can look for row 1 at top 21.
    grid->OnDrawCell = [this](QWidget*, int c, int r, const gfx::Rect& rect, TGridDrawState) {
      drawn.push_back({c, r, rect});
    };
    // Every cell asked for is logged before the decision, so a refused move still leaves its
    // "select c,r" entry; only the cell in refused is vetoed.
    grid->OnSelectCell = [this](QWidget* sender, int c, int r, bool& can) {
      EXPECT_EQ(sender, grid);
      log.push_back("select " + std::to_string(c) + "," + std::to_string(r));
      can = std::make_pair(c, r) != refused;
    };
    // Keys and characters are logged as the grid's own events report them, so the editor tests can
    // see what passes through the grid while its in-place editor has the focus.
    TControlEvents& events = Events(grid);
    events.OnClick = [this](QWidget*) { log.push_back("click"); };
    events.OnKeyDown = [this](QWidget* sender, uint16_t& key, TShiftState) {
      EXPECT_EQ(sender, grid);
      log.push_back("key " + std::to_string(key));
    };
    events.OnKeyPress = [this](QWidget* sender, std::string& key) {
      EXPECT_EQ(sender, grid);
      log.push_back("char " + key);
    };
    // Makes the grid the control that gets the focus when the form is shown.
    form.SetActiveControl(grid);
  }

  void Show() {
    form.show();
    // The form is made active and waited for, since a widget only has the focus inside the active
    // window; processEvents then lets the focus events run before a test acts.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();
    QApplication::processEvents();
  }

  // Paints the grid as it stands and returns what OnDrawCell was asked for.
  std::vector<Drawn> Paint() {
    drawn.clear();
    // grab renders the grid into a pixmap, which runs its painting and so OnDrawCell for each cell
    // in view.
    grid->grab();
    return drawn;
  }

  // The centre of a cell in the viewport's pixels, where a person clicks.
  QPoint CellCentre(int c, int r) const {
    // CellRect is in the grid's client pixels; the viewport's offset inside the client area is
    // taken off to give a point in the viewport. Unscrolled, cell (3, 4) spans x 123-163 and y
    // 84-104, so its client centre is (143, 94).
    const gfx::Rect box = grid->CellRect(c, r);
    const QRect viewport = grid->viewport()->geometry();
    return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2) -
           QPoint(viewport.left() - grid->contentsRect().left(), viewport.top() - grid->contentsRect().top());
  }

  // True if the entry appears anywhere in the log, in whatever order.
  bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

}  // namespace

// A topRow of -1 means the case sets no exact TopRow; it must then only have moved past row 2.
TEST(StringGrid, FixedRowsStayWhileFortyRowsScroll) {
  struct Case {
    const char* name;
    std::function<void(GridForm&)> scroll;
    int topRow;
  };
  const Case cases[] = {
      {"TopRow from code", [](GridForm& f) { f.grid->SetTopRow(30); }, 30},
      {"three pages down", [](GridForm&) { for (int i = 0; i < 3; ++i) rig::Key(Qt::Key_PageDown); }, -1},
      {"scroll bar to its end", [](GridForm& f) { f.grid->verticalScrollBar()->setValue(1000); }, -1},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.Show();
    c.scroll(f);
    const int top = f.grid->TopRow();
    if (c.topRow >= 0) {
      EXPECT_EQ(top, c.topRow) << c.name;
    }
    // Row 2 is the first row that scrolls, so a TopRow above it shows that each way of scrolling
    // moved the rows.
    EXPECT_GT(top, 2) << c.name;
    // Row 0 at the top, row 1 below it, then TopRow: each row 20 pixels and its line.
    const std::vector<GridForm::Drawn> drawn = f.Paint();
    // Each row is 20 pixels plus a 1-pixel line: row 0 at 0, row 1 at 21, and the first scrolling
    // row, TopRow, at 42 whatever its number.
    for (const auto& [row, y] : {std::pair{0, 0}, {1, 21}, {top, 42}}) {
      const bool seen = std::any_of(drawn.begin(), drawn.end(),
                                    [&](const GridForm::Drawn& d) { return d.row == row && d.rect.top == y; });
      EXPECT_TRUE(seen) << c.name << ": row " << row << " at " << y;
    }
    // Rows 2 to TopRow - 1 are scrolled out and must not be painted at all.
    EXPECT_FALSE(std::any_of(drawn.begin(), drawn.end(),
                             [&](const GridForm::Drawn& d) { return d.row >= 2 && d.row < top; }))
        << c.name << ": a row scrolled out was drawn";
    // A row scrolled out has an empty cell rectangle, while the fixed row 1 keeps its place at 21.
    EXPECT_TRUE(f.grid->CellRect(1, top - 1).IsEmpty()) << c.name;
    EXPECT_EQ(f.grid->CellRect(1, 1).top, 21) << c.name;
    // x 45 lies in column 1 (41-80); y 25 in fixed row 1 (21-40) and y 45 in the first scrolling
    // row, so MouseCoord must give TopRow there, not row 2.
    EXPECT_EQ(f.grid->MouseCoord(45, 25), (TGridCoord{1, 1})) << c.name;
    EXPECT_EQ(f.grid->MouseCoord(45, 45), (TGridCoord{1, top})) << c.name;
  }
}

// Whichever child widget of the grid a click lands on, OnMouseDown must report the grid's client
// pixels, and MouseCoord the cell under them.
TEST(StringGrid, MouseEventsComeInClientPixelsOverEveryPart) {
  // Column 0 spans 0-39, row 0 0-19 and row 1 21-40; scrolling cells start at (41, 42).
  struct Case {
    const char* part;
    QPoint at;  // client pixels
    TGridCoord cell;
  };
  // Worked from the widths: x 95 falls in column 2 (82-121), y 70 in row 3 (63-82), and (130, 50)
  // in column 3 (123-162), row 2 (42-61).
  const Case cases[] = {
      {"corner", {5, 25}, {0, 1}},
      {"fixed rows", {95, 5}, {2, 0}},
      {"fixed column", {5, 70}, {0, 3}},
      {"scrolling cells", {130, 50}, {3, 2}},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.Show();
    std::vector<std::string> mouse;
    Events(f.grid).OnMouseDown = [&](QWidget* sender, TMouseButton, TShiftState, int x, int y) {
      EXPECT_EQ(sender, f.grid);
      const TGridCoord cell = f.grid->MouseCoord(x, y);
      mouse.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(cell.X) + "," +
                      std::to_string(cell.Y));
    };
    // The part under the point, and the point in its pixels.
    QWidget* target = f.grid->childAt(c.at + f.grid->contentsRect().topLeft());
    ASSERT_NE(target, nullptr) << c.part;
    // Client pixels plus the contents rectangle's corner give the grid widget's pixels; mapFrom
    // then turns them into the child's own pixels, where QTest presses.
    const QPoint local = target->mapFrom(f.grid, c.at + f.grid->contentsRect().topLeft());
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
    const std::string expected = std::to_string(c.at.x()) + "," + std::to_string(c.at.y()) + " " +
                                 std::to_string(c.cell.X) + "," + std::to_string(c.cell.Y);
    // Exactly one entry: the press is reported once, with the coordinates it was aimed at.
    EXPECT_EQ(mouse, std::vector<std::string>{expected}) << c.part;
  }
}

// Each way of moving from (1, 3) to (2, 3) must ask OnSelectCell; a veto leaves the current cell
// and selection where they were, while an allowed move collapses the selection onto the new cell.
TEST(StringGrid, RefusedCellStopsKeysMouseAndMoveColRow) {
  struct Case {
    const char* name;
    std::function<void(GridForm&)> act;
  };
  const Case cases[] = {
      {"Right key", [](GridForm&) { rig::Key(Qt::Key_Right); }},
      {"click", [](GridForm& f) { rig::Click(f.grid->viewport(), f.CellCentre(2, 3)); }},
      {"MoveColRow", [](GridForm& f) { f.grid->MoveColRow(2, 3, true, true); }},
      {"Col from code", [](GridForm& f) { f.grid->SetCol(2); }},
  };
  for (const Case& c : cases) {
    for (bool refuse : {true, false}) {
      GridForm f;
      f.Show();
      // SetRow keeps column 1, the first scrolling column; the log is cleared after it so only the
      // action's selection is checked.
      f.grid->SetRow(3);
      ASSERT_EQ(f.grid->Col(), 1);
      f.refused = refuse ? std::make_pair(2, 3) : std::make_pair(-1, -1);
      f.log.clear();
      c.act(f);
      EXPECT_TRUE(f.Logged("select 2,3")) << c.name;
      EXPECT_EQ(f.grid->Col(), refuse ? 1 : 2) << c.name << (refuse ? " refused" : " allowed");
      EXPECT_EQ(f.grid->Row(), 3) << c.name;
      EXPECT_EQ(f.grid->Selection(), (TGridRect{f.grid->Col(), 3, f.grid->Col(), 3})) << c.name;
    }
  }
}

// The current cell starts at (1, 2), the first scrolling cell; OnClick must follow a key or mouse
// move to another cell only, never a move from code or a click on the current cell.
TEST(StringGrid, ClickFollowsAPersonsMoveOnly) {
  struct Case {
    const char* name;
    std::function<void(GridForm&)> act;
    bool clicked;
  };
  const Case cases[] = {
      {"Down key", [](GridForm&) { rig::Key(Qt::Key_Down); }, true},
      {"Tab with goTabs", [](GridForm& f) { f.grid->SetOptions(f.grid->Options() + goTabs); rig::Key(Qt::Key_Tab); },
       true},
      {"mouse on another cell", [](GridForm& f) { rig::Click(f.grid->viewport(), f.CellCentre(3, 4)); }, true},
      {"mouse on the current cell", [](GridForm& f) { rig::Click(f.grid->viewport(), f.CellCentre(1, 2)); }, false},
      {"Col from code", [](GridForm& f) { f.grid->SetCol(3); }, false},
      {"Row from code", [](GridForm& f) { f.grid->SetRow(5); }, false},
      {"MoveColRow from code", [](GridForm& f) { f.grid->MoveColRow(2, 6, true, true); }, false},
      {"Selection from code", [](GridForm& f) { f.grid->SetSelection({2, 3, 3, 4}); }, false},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.Show();
    f.log.clear();
    c.act(f);
    EXPECT_EQ(f.Logged("click"), c.clicked) << c.name;
  }
}

TEST(StringGrid, CellBytesStayWholeThroughEditingAndPainting) {
  // The literal is split after \x02 so the escape does not take the "a" as another hex digit; the
  // explicit length 8 keeps the embedded nulls, where construction from a plain C string would
  // stop at the first one.
  const std::string kept("\x02" "a\0b\r\nc\0", 8);
  GridForm f;
  f.grid->SetOptions(f.grid->Options() + goEditing + goAlwaysShowEditor);
  f.grid->SetCells(1, 2, kept);
  f.grid->SetCells(0, 0, kept);  // a fixed cell too
  f.Show();
  // The editor opens on the cell and passes over it again, the cell below
  // is edited, all is painted.
  ASSERT_TRUE(f.grid->EditorMode());
  // The editor opens on (1, 2); Down moves it to (1, 3), where xy is typed; Up passes back over
  // (1, 2) and Down leaves it again, so the kept cell goes through the editor twice unchanged.
  rig::Key(Qt::Key_Down);
  rig::Type("xy");
  rig::Key(Qt::Key_Up);
  rig::Key(Qt::Key_Down);
  f.Paint();
  EXPECT_EQ(f.grid->Cells(1, 2), kept);
  EXPECT_EQ(f.grid->Cells(0, 0), kept);
  EXPECT_EQ(f.grid->Cells(1, 3), "xy");
}

// Steps run one after another inside the dialog's modal loop; a case that expects the dialog to
// stay open closes it from a third step with 5, so the result tells which key closed it.
TEST(StringGrid, EnterAndEscapeInTheEditor) {
  struct Case {
    const char* name;
    bool swallowEscape;
    Qt::Key key;
    int result;  // the dialog's modal result; 0: it stays open
  };
  const Case cases[] = {
      {"Enter", false, Qt::Key_Return, 0},
      {"Enter on the keypad", false, Qt::Key_Enter, 0},
      {"Escape the grid uses", true, Qt::Key_Escape, 0},
      {"Escape the grid leaves alone goes on to the dialog", false, Qt::Key_Escape, 2},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetOptions(f.grid->Options() + goEditing + goAlwaysShowEditor);
    TControlEvents& events = Events(f.grid);
    events.OnKeyDown = [&](QWidget*, uint16_t& key, TShiftState) {
      // Setting the key to 0 in OnKeyDown is how the grid keeps Escape from going on to the
      // dialog.
      if (key == VK_ESCAPE && c.swallowEscape) key = 0;
    };
    int result = -1;
    std::vector<rig::Step> steps = {
        [&] {
          f.grid->setFocus();
          rig::Type("ab");
        },
        [&] { rig::Key(c.key); },
    };
    if (c.result == 0) steps.push_back([&] {
      EXPECT_EQ(f.form.ModalResult(), 0) << c.name;
      EXPECT_TRUE(f.form.isVisible()) << c.name;
      f.form.SetModalResult(5);
    });
    rig::RunModal([&] { result = f.form.ShowModal(); }, steps);
    EXPECT_EQ(result, c.result ? c.result : 5) << c.name;
    // Neither key takes the typed text back out of the cell.
    EXPECT_EQ(f.grid->Cells(1, 2), "ab") << c.name << ": the text stays";
  }
}

// Without goTabs, Tab and Shift+Tab leave the grid for the next control in the focus chain,
// wrapping round to OK when going back; with goTabs, Tab moves to column 2 and the editor stays
// open.
TEST(StringGrid, TabLeavesTheGridAndItsEditorHides) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    bool tabs;  // goTabs: Tab moves between cells instead
    int col;    // the current column after the key
    bool inside;
  };
  const Case cases[] = {
      {Qt::NoModifier, false, 1, false},
      {Qt::ShiftModifier, false, 1, false},
      {Qt::NoModifier, true, 2, true},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetOptions(f.grid->Options() + goEditing + goAlwaysShowEditor + (c.tabs ? TGridOptions{goTabs} : TGridOptions{}));
    f.Show();
    ASSERT_TRUE(f.grid->InplaceEditor()->hasFocus());
    f.log.clear();
    rig::Key(Qt::Key_Tab, c.modifiers);
    QWidget* focus = QApplication::focusWidget();
    // The in-place editor is a child of the grid, so focus on it counts as inside.
    EXPECT_EQ(focus == f.grid || f.grid->isAncestorOf(focus), c.inside) << c.modifiers.toInt();
    EXPECT_EQ(f.grid->EditorMode(), c.inside);
    EXPECT_EQ(f.grid->Col(), c.col);
    // OnKeyDown sees Tab, key code 9, whether or not the key then leaves the grid.
    EXPECT_TRUE(f.Logged("key 9"));
    if (!c.inside) {
      EXPECT_EQ(focus, c.modifiers ? static_cast<QWidget*>(f.ok) : static_cast<QWidget*>(f.after));
    }
  }
}

// Characters typed in the editor reach the grid's OnKeyDown and OnKeyPress first, one key after
// the other; clearing the character in OnKeyPress keeps it out of the cell.
TEST(StringGrid, GridSeesTheEditorsCharactersFirst) {
  for (bool swallow : {false, true}) {
    GridForm f;
    f.grid->SetOptions(f.grid->Options() + goEditing + goAlwaysShowEditor);
    Events(f.grid).OnKeyPress = [&](QWidget* sender, std::string& key) {
      EXPECT_EQ(sender, f.grid);
      f.log.push_back("char " + key);
      if (swallow && key == " ") key.clear();
    };
    f.Show();
    ASSERT_TRUE(f.grid->InplaceEditor() && f.grid->InplaceEditor()->hasFocus());
    f.log.clear();
    rig::Type("a b");
    // The key codes are those of the upper-case letters: 65 for a, 66 for b, and 32 for the space.
    EXPECT_EQ(f.log, (std::vector<std::string>{"key 65", "char a", "key 32", "char  ", "key 66", "char b"}));
    EXPECT_EQ(f.grid->Cells(1, 2), swallow ? "ab" : "a b");
  }
}

// The limit of 5 counts bytes of the stored text and never cuts a double-byte character: "abcdあ"
// has one byte left for a two-byte character, so it stops at "abcd", while "aあい" fills exactly 5.
TEST(StringGrid, EditLimitCountsBytes) {
  struct Case {
    const char8_t* typed;
    std::string kept;   // CP932
  };
  const Case cases[] = {
      {u8"あいう", "あい"},
      {u8"abcdef", "abcde"},
      {u8"aあいう", "aあい"},
      {u8"abcdあ", "abcd"},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.grid->SetOptions(f.grid->Options() + goEditing + goAlwaysShowEditor);
    f.Show();
    // The char8_t text is read as UTF-8 bytes to build the QString.
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(c.typed));
    rig::Type(typed);
    EXPECT_EQ(f.grid->Cells(1, 2), c.kept) << typed.toStdString();
  }
}
