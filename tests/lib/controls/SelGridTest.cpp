// The selection column driven headless as a person would: marks kept as the
// first byte of column 0, the keys, clicks and the button under the three
// selection modes, and the grid's handlers taken and given back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/controls/InplaceEdit.h"
#include "lib/controls/SelGrid.h"
#include "lib/controls/SpeedButton.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
using Mode = TSelectionMode;

// A form with a grid of a fixed (marker) column, two data columns, a fixed
// row and one data row per character of marks ('0'-'3' a mark, '-' none),
// each row named "r<n>" after its mark; the selection column serves it
// with its button.
struct SelForm {
  TForm form;
  TStringGrid* grid = new TStringGrid(&form);
  TSpeedButton* button = new TSpeedButton(&form);
  std::unique_ptr<TSelGrid> sel = std::make_unique<TSelGrid>();

  explicit SelForm(const std::string& marks, Mode mode = Mode::smUnLimited,
                   const std::function<void(TSelGrid&)>& set = nullptr) {
    form.resize(400, 320);
    grid->setGeometry(10, 10, 300, 260);
    button->setGeometry(10, 280, 80, 24);
    button->setText(ToQString("全選択"));
    grid->SetColCount(3);
    grid->SetRowCount(static_cast<int>(marks.size()) + 1);
    SetMarks(marks);
    sel->SetStringGrid(grid);
    sel->SetSpeedButton(button);
    if (set) set(*sel);
    sel->SetSelectionMode(mode);
    sel->Loaded();
  }

  void SetMarks(const std::string& marks) {
    for (int r = 1; r <= static_cast<int>(marks.size()); ++r) {
      const char m = marks[r - 1];
      grid->SetCells(0, r, (m == '-' ? std::string() : std::string(1, static_cast<char>(m - '0'))) + "r" +
                               std::to_string(r));
    }
  }

  std::string Marks() const {
    std::string marks;
    for (int r = 1; r < grid->RowCount(); ++r) {
      const uint8_t m = sel->GetRowMark(r);
      marks += m == 255 ? '-' : static_cast<char>('0' + m);
    }
    return marks;
  }

  void Show() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();
    QApplication::processEvents();
  }

  // A point inside a cell, in the viewport's pixels.
  QPoint CellPoint(int c, int r) const {
    const rtl::gfx::Rect box = grid->CellRect(c, r);
    const QPoint origin = grid->viewport()->geometry().topLeft() - grid->contentsRect().topLeft();
    return QPoint(box.left + 5, box.top + 5) - origin;
  }
};

}  // namespace

TEST(SelGrid, MarksAreTheFirstByteOfColumnZero) {
  using namespace std::string_literals;
  const struct {
    std::string cell;
    uint8_t markBefore;
    uint8_t write;
    std::string after;
  } cases[] = {
      {"\x02名前", 2, 4, "名前"},          // a value above 3 leaves the name
      {"名前", 255, 1, "\x01名前"},        // a bare name gets the mark in front
      {"\x02名前", 2, 0, "\0名前"s},       // mark 0 is a NUL byte, the rest kept
      {"\0名前"s, 0, 3, "\x03名前"},
      {"", 255, 2, "\x02"},
      {"\x04x", 255, 1, "\x01\x04x"},      // 4 and above are text
      {"\x03", 3, 9, ""},
      {"名前", 255, 7, "名前"},
  };
  SelForm f("1");
  for (const auto& c : cases) {
    f.grid->SetCells(0, 1, c.cell);
    EXPECT_EQ(f.sel->GetRowMark(1), c.markBefore) << c.after;
    f.sel->SetRowMark(1, c.write);
    EXPECT_EQ(f.grid->Cells(0, 1), c.after);
  }
}

// Marks after a key over a range of rows (the grid's selection), or after
// LimitedRows is set anew.
TEST(SelGrid, KeysAndLimits) {
  const auto limit = [](int n) { return [n](TSelGrid& s) { s.SetLimitedRows(n); }; };
  const auto keepDisabled = [](TSelGrid& s) { s.IgnoreDisabled = false; };
  struct Case {
    const char* name;
    Mode mode;
    std::function<void(TSelGrid&)> set;
    std::string marks;
    int top, bottom;        // the selected rows
    const char16_t* typed;  // nullptr: LimitedRows set to newLimit instead
    int newLimit;
    std::string after;
  } cases[] = {
      {"LimitedRows 2 over five selected rows", Mode::smLimited, limit(5), "22222", 1, 1, nullptr, 2, "22111"},
      {"LimitedRows -1", Mode::smLimited, limit(5), "22322", 1, 1, nullptr, -1, "11311"},
      {"a range toggled within the limit", Mode::smLimited, limit(3), "221111", 3, 6, u" ", 0, "222111"},
      {"a range toggled with a limit below 0", Mode::smLimited, limit(-1), "1111", 1, 4, u" ", 0, "1111"},
      {"a range of selected rows under the limit", Mode::smLimited, limit(3), "2211", 1, 2, u" ", 0, "1111"},
      {"Space toggles the range", Mode::smUnLimited, nullptr, "1211", 1, 3, u" ", 0, "2121"},
      {"_ toggles the range", Mode::smUnLimited, nullptr, "1211", 2, 2, u"_", 0, "1111"},
      {"A with something selected", Mode::smUnLimited, nullptr, "1203", 1, 1, u"A", 0, "1103"},
      {"a with nothing selected", Mode::smUnLimited, nullptr, "1103", 1, 1, u"a", 0, "2203"},
      {"A in limited mode with something selected", Mode::smLimited, limit(3), "1203", 1, 1, u"A", 0, "1103"},
      {"A in limited mode with nothing selected", Mode::smLimited, limit(3), "1113", 1, 1, u"A", 0, "1113"},
      // Single mode selects the current row as it loads.
      {"A in single mode", Mode::smSingle, nullptr, "1211", 2, 2, u"A", 0, "2111"},
      {"Space in single mode", Mode::smSingle, nullptr, "0211", 3, 3, u" ", 0, "1121"},
      {"Space in single mode keeping disabled rows", Mode::smSingle, keepDisabled, "0211", 3, 3, u" ", 0, "0121"},
  };
  for (const Case& c : cases) {
    SelForm f(c.marks, c.mode, c.set);
    if (!c.typed) {
      f.sel->SetLimitedRows(c.newLimit);
      EXPECT_EQ(f.Marks(), c.after) << c.name;
      continue;
    }
    f.Show();
    f.grid->SetSelection({1, c.top, 1, c.bottom});
    rig::Type(QString::fromUtf16(c.typed));
    EXPECT_EQ(f.Marks(), c.after) << c.name;
  }
}

TEST(SelGrid, AFormHandlerClearingTheSpaceDoesNotStopTheToggle) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  grid->SetRowCount(3);
  grid->SetCells(0, 1, "\x01" "a");
  grid->SetCells(0, 2, "\x01" "b");
  std::vector<std::string> seen;
  Events(grid).OnKeyPress = [&](QWidget*, std::string& key) {
    seen.push_back(key);
    key.clear();
  };
  TSelGrid sel;
  sel.SetStringGrid(grid);
  sel.Loaded();
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->setFocus();
  grid->SetSelection({1, 2, 1, 2});
  rig::Key(Qt::Key_Space);
  EXPECT_EQ(seen, std::vector<std::string>{" "});
  EXPECT_EQ(sel.GetRowMark(1), 1);
  EXPECT_EQ(sel.GetRowMark(2), 2);
}

TEST(SelGrid, SingleModeClickSelectsExactlyThatRow) {
  SelForm f("12110", Mode::smSingle);
  f.Show();
  EXPECT_FALSE(f.button->isVisible());
  for (const auto& [row, after] : std::vector<std::pair<int, std::string>>{{3, "11211"}, {1, "21111"}, {5, "11112"}}) {
    rig::Click(f.grid->viewport(), f.CellPoint(1, row));
    EXPECT_EQ(f.Marks(), after) << row;
  }
}

// A release toggles the range and leaves one row selected: the row under
// the mouse, or after a drag past the last row that last row.
TEST(SelGrid, ReleaseTogglesTheRangeAndCollapsesIt) {
  struct Case {
    const char* name;
    int from, to;      // rows pressed and released on; 0: below the rows
    std::string after;
    int row;           // the one row selected afterwards
  } cases[] = {
      {"a click", 2, 2, "1111", 2},
      {"a drag down", 1, 3, "2121", 3},
      {"a drag past the last row", 2, 0, "1122", 4},
  };
  for (const Case& c : cases) {
    SelForm f("1211");
    f.Show();
    QWidget* viewport = f.grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, f.CellPoint(1, c.from));
    const int to = c.to ? c.to : 4;
    for (int r = c.from; r <= to; ++r) QTest::mouseMove(viewport, f.CellPoint(1, r));
    const QPoint release = c.to ? f.CellPoint(1, c.to) : f.CellPoint(1, 4) + QPoint(0, 40);
    if (!c.to) QTest::mouseMove(viewport, release);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
    EXPECT_EQ(f.Marks(), c.after) << c.name;
    EXPECT_EQ(f.grid->Selection(), (TGridRect{0, c.row, 2, c.row})) << c.name;
  }
}

TEST(SelGrid, ButtonStatesPerMode) {
  const struct {
    Mode mode;
    std::string marks;
    const char* caption;  // the caption before
    bool visible, enabled;
    const char* shown;    // the caption afterwards
    bool selectAllGlyph;
  } cases[] = {
      {Mode::smUnLimited, "1113", "全解除", true, true, "全選択", true},
      {Mode::smUnLimited, "1213", "全選択", true, true, "全解除", false},
      {Mode::smLimited, "1111", "全選択", true, false, "全解除", false},
      {Mode::smLimited, "1211", "全選択", true, true, "全解除", false},
      {Mode::smSingle, "1111", "全選択", false, false, "全解除", false},
      {Mode::smUnLimited, "1111", "印刷", true, true, "印刷", true},  // a caption of the form's own stays
  };
  for (const auto& c : cases) {
    SelForm f(c.marks, c.mode, [&](TSelGrid& s) {
      s.SpeedButton()->setText(ToQString(c.caption));
      s.SetLimitedRows(3);
    });
    f.Show();
    const std::string where = c.marks + " " + c.caption;
    EXPECT_EQ(f.button->isVisible(), c.visible) << where;
    EXPECT_EQ(f.button->isEnabled(), c.enabled) << where;
    EXPECT_EQ(ToCp932(f.button->text()), c.shown) << where;
    // The select-all glyph has its boxes marked green, the other empty.
    const QImage glyph = f.button->icon().pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(glyph.isNull()) << where;
    EXPECT_EQ(glyph.pixelColor(3, 3) == QColor(0, 128, 0), c.selectAllGlyph) << where;
  }
  // The button acts as "A", then its own handler runs.
  SelForm f("1211");
  std::vector<std::string> clicks;
  f.sel->SetSpeedButton(nullptr);
  Events(f.button).OnClick = [&](QWidget*) { clicks.push_back(f.Marks()); };
  f.sel->SetSpeedButton(f.button);
  f.Show();
  f.button->click();
  EXPECT_EQ(clicks, std::vector<std::string>{"1111"});
  EXPECT_EQ(ToCp932(f.button->text()), "全選択");
}

// The grid's own handlers, fixed columns, drawing and row selection, as a
// second component takes and gives back the first one's handlers.
TEST(SelGrid, AttachAndDetachGiveTheGridItsOwn) {
  const struct {
    int fixedCols;
    bool defaultDrawing, rowSelect;
  } cases[] = {{1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    grid->SetColCount(4);
    grid->SetFixedCols(c.fixedCols);
    grid->SetDefaultDrawing(c.defaultDrawing);
    grid->SetOptions(c.rowSelect ? grid->Options() + goRowSelect : grid->Options() - goRowSelect);
    std::vector<std::string> log;
    TControlEvents& events = Events(grid);
    grid->OnDrawCell = [&](QWidget*, int, int, const rtl::gfx::Rect&, TGridDrawState) { log.push_back("draw"); };
    grid->OnSelectCell = [&](QWidget*, int, int, bool&) { log.push_back("select"); };
    events.OnClick = [&](QWidget*) { log.push_back("click"); };
    events.OnKeyDown = [&](QWidget*, uint16_t&, TShiftState) { log.push_back("down"); };
    events.OnKeyUp = [&](QWidget*, uint16_t&, TShiftState) { log.push_back("up"); };
    events.OnKeyPress = [&](QWidget*, std::string&) { log.push_back("press"); };
    events.OnMouseDown = [&](QWidget*, TMouseButton, TShiftState, int, int) { log.push_back("mousedown"); };
    events.OnMouseUp = [&](QWidget*, TMouseButton, TShiftState, int, int) { log.push_back("mouseup"); };
    const auto fireAll = [&] {
      log.clear();
      bool can = true;
      uint16_t key = 0;
      std::string ch = "x";
      grid->OnDrawCell(grid, 2, 1, {}, {});
      grid->OnSelectCell(grid, 2, 1, can);
      events.OnClick(grid);
      events.OnKeyDown(grid, key, 0);
      events.OnKeyUp(grid, key, 0);
      events.OnKeyPress(grid, ch);
      events.OnMouseDown(grid, TMouseButton::mbLeft, 0, 0, 0);
      events.OnMouseUp(grid, TMouseButton::mbLeft, 0, 0, 0);
      return log;
    };
    const std::vector<std::string> own = fireAll();
    {
      TSelGrid first;
      first.SetStringGrid(grid);
      EXPECT_EQ(grid->FixedCols(), 0);
      EXPECT_FALSE(grid->DefaultDrawing());
      EXPECT_TRUE(grid->Options().Contains(goRowSelect));
      TSelGrid second;
      second.SetStringGrid(grid);
      // The chain reaches the grid's own handlers through both.
      EXPECT_EQ(fireAll(), own);
      second.SetStringGrid(nullptr);
      EXPECT_EQ(grid->FixedCols(), 0);
    }
    EXPECT_EQ(fireAll(), own);
    EXPECT_EQ(grid->FixedCols(), c.fixedCols);
    EXPECT_EQ(grid->DefaultDrawing(), c.defaultDrawing);
    EXPECT_EQ(grid->Options().Contains(goRowSelect), c.rowSelect);
  }
}

// With the data cells editable, a Space typed into the grid's editor goes
// through the component's key rule (and the form's handler it chains to)
// before the editor takes it.
TEST(SelGrid, ASpaceTypedIntoTheEditorReachesTheKeyRuleFirst) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  grid->setGeometry(0, 0, 300, 200);
  grid->SetRowCount(3);
  grid->SetCells(0, 1, "\x01" "a");
  grid->SetCells(1, 1, "ab");
  std::vector<std::string> seen;
  Events(grid).OnKeyPress = [&](QWidget* sender, std::string& key) {
    seen.push_back(key + "|" + grid->Cells(1, 1) + (sender == grid ? "" : "?"));
  };
  TSelGrid sel;
  sel.SetStringGrid(grid);
  sel.SetAllowEdit(true);
  sel.Loaded();
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(grid->InplaceEditor() && grid->InplaceEditor()->hasFocus());
  grid->InplaceEditor()->setCursorPosition(2);
  rig::Key(Qt::Key_Space);
  EXPECT_EQ(seen, std::vector<std::string>{" |ab"});
  EXPECT_EQ(grid->Cells(1, 1), "ab ");
  EXPECT_EQ(sel.GetRowMark(1), 1);  // not a marker cell: no toggle
}

// A click on a marker cell while the cells are edited (SelectInEditing on):
// editing stops, the row's data cell takes the press and the release
// toggles the row; the next key press brings editing back.
TEST(SelGrid, AMarkerClickWhileEditingTogglesTheRow) {
  SelForm f("111", Mode::smUnLimited, [](TSelGrid& s) {
    s.SetSelectInEditing(true);
    s.SetAllowEdit(true);
  });
  f.Show();
  QWidget* viewport = f.grid->viewport();
  ASSERT_TRUE(f.grid->Options().Contains(goEditing));
  QTest::mousePress(viewport, Qt::LeftButton, {}, f.CellPoint(0, 3));
  QApplication::processEvents();  // the press posted on the row's first data cell
  EXPECT_FALSE(f.sel->AllowEdit());
  EXPECT_EQ(f.grid->Row(), 3);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.CellPoint(0, 3));
  EXPECT_EQ(f.Marks(), "112");
  rig::Type("b");
  EXPECT_TRUE(f.sel->AllowEdit());
  EXPECT_TRUE(f.grid->Options().Contains(goEditing));
  EXPECT_EQ(f.Marks(), "112");
}

// A changed mark repaints the row's data cells at once, and a toggle of
// several rows tells OnChange once, after the last row, even when the
// handler itself sets marks.
TEST(SelGrid, ChangesRepaintAtOnceAndNotifyOnce) {
  SelForm f("1111");
  std::vector<std::string> drawn;
  f.sel->SetStringGrid(nullptr);
  f.grid->OnDrawCell = [&](QWidget*, int c, int r, const rtl::gfx::Rect&, TGridDrawState) {
    drawn.push_back(std::to_string(c) + "," + std::to_string(r));
  };
  f.sel->SetStringGrid(f.grid);
  std::vector<std::string> changes;
  f.sel->OnChange = [&](QObject* sender) {
    changes.push_back(f.Marks() + (sender == f.sel.get() ? "" : "?"));
    f.sel->SetRowMark(4, 3);
  };
  f.Show();
  QApplication::processEvents();
  drawn.clear();
  f.sel->SetRowMarkRedraw(2, 2);
  for (const char* cell : {"1,2", "2,2"}) EXPECT_NE(std::find(drawn.begin(), drawn.end(), cell), drawn.end()) << cell;
  changes.clear();
  f.grid->SetSelection({1, 1, 1, 3});
  rig::Key(Qt::Key_Space);
  EXPECT_EQ(changes, std::vector<std::string>{"2123"});
  EXPECT_EQ(f.Marks(), "2123");
}
