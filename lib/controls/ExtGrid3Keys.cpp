// The three-line grid's key walk (see ExtGrid3.h for its rules).
#include <QComboBox>
#include <QLineEdit>

#include "lib/controls/EventFiring.h"
#include "lib/controls/ExtGrid3.h"
#include "lib/controls/KeyMask.h"

using namespace rtl::ui;

namespace {

// What a line of InputKind 2 lets a person type besides Backspace.
constexpr std::string_view kNumberChars = "0123456789+-,. ";

// The edit that holds the text of a widget: the widget itself, a combo
// box's edit part, an edit inside it; null for a drop-down list.
QLineEdit* EditOf(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return widget ? widget->findChild<QLineEdit*>() : nullptr;
}

// Whether Left (dir -1) or Right (+1) leaves the text: the whole text is
// selected, or the caret stands at that edge with nothing selected. A
// control without an edit always lets them go.
bool AtEdge(QWidget* widget, int dir) {
  const QLineEdit* edit = EditOf(widget);
  if (!edit) return true;
  if (edit->hasSelectedText()) return edit->selectionLength() == edit->text().size();
  return edit->cursorPosition() == (dir < 0 ? 0 : edit->text().size());
}

void ToggleSelectAll(QWidget* widget) {
  QLineEdit* edit = EditOf(widget);
  if (!edit) return;
  if (edit->hasSelectedText() && edit->selectedText() == edit->text())
    edit->deselect();
  else
    edit->selectAll();
}

}  // namespace

QWidget* TExtGrid3::TextWidget() const {
  if (lineControl_) return lineControl_;
  return InplaceEditor();
}

// Runs the form's OnEditKeyDown first; a handler that sets Key to 0 takes the key, and nothing
// else here runs. Each key the grid uses goes through handled(), which zeroes Key so the editor
// never sees it and sets keyHandled_ so EditorKeyPress drops its character and EditorKeyUp
// swallows its release.
void TExtGrid3::EditKeyDown(uint16_t& Key, TShiftState Shift) {
  keyHandled_ = false;
  if (const TKeyEvent handler = OnEditKeyDown) handler(this, Key, Shift);
  if (Key == 0) return;
  const auto handled = [&] {
    Key = 0;
    keyHandled_ = true;
  };
  // Shift+Enter is tested before OnReturn, so it selects or deselects the whole text even when an
  // OnReturn handler is set.
  if (Key == VK_RETURN && (Shift & ssShift)) {
    ToggleSelectAll(TextWidget());
    handled();
    return;
  }
  if (Key == VK_RETURN && OnReturn) {
    handled();
    FireHandler(OnReturn, this);
    return;
  }
  // The cell line is left before OnEscape runs, so the handler sees the grid out of its line.
  if (Key == VK_ESCAPE && OnEscape) {
    handled();
    LeaveCellLine();
    FireHandler(OnEscape, this);
    return;
  }
  // move is the key taken as a direction. Tab with goTabs becomes Right, or Left with Shift. Enter
  // becomes Down with rdDown, or Right with rdRight. With rdRight it is forced, so it leaves the
  // cell even with the caret mid-text. Any other Enter stays VK_RETURN and walks by ReturnTarget.
  uint16_t move = Key;
  bool forced = false;
  if (Key == VK_TAB && Options().Contains(goTabs)) {
    move = Shift & ssShift ? VK_LEFT : VK_RIGHT;
    Shift &= ~ssShift;
  } else if (Key == VK_RETURN && returnDir_ == TReturnDir::rdDown) {
    move = VK_DOWN;
  } else if (Key == VK_RETURN && returnDir_ == TReturnDir::rdRight) {
    move = VK_RIGHT;
    forced = true;
    Shift &= ~ssCtrl;
  }
  const bool ctrl = Shift & ssCtrl;
  switch (move) {
    case VK_LEFT:
    case VK_RIGHT: {
      const int dir = move == VK_LEFT ? -1 : 1;
      // Key is left untouched here, so the editor moves the caret; only Ctrl, a forced Enter or a
      // caret already at the edge takes Left or Right out of the cell.
      if (!forced && !ctrl && !AtEdge(TextWidget(), dir)) return;  // the caret moves
      handled();
      MoveToCell(SidewaysTarget(dir), true);
      return;
    }
    case VK_UP:
    case VK_DOWN:
      handled();
      // Without Ctrl this tries the next line of the same cell first; with Ctrl it goes straight
      // to the neighbouring cell.
      MoveToCell(VerticalTarget(move == VK_UP ? -1 : 1, ctrl), false);
      return;
    case VK_RETURN:
      handled();
      MoveToCell(ReturnTarget(), false);
      return;
    case VK_PRIOR:
    case VK_NEXT:
      handled();
      MoveToCell(PageTarget(move == VK_PRIOR ? -1 : 1), false);
      return;
    // Keys that do not move pass on to the editor unchanged.
    default:
      return;
  }
}

// --- The editor's keys -----------------------------------------------------------

void TExtGrid3::EditorKeyDown(uint16_t& Key, TShiftState Shift) {
  // The grid's own walk comes first; the standard editor handling runs only for a key it did not
  // take.
  EditKeyDown(Key, Shift);
  if (Key) StandardEditorKeyDown(Key, Shift);
}

// The form's key-press handler sees the character before a number line
// filters it.
void TExtGrid3::EditorKeyPress(std::string& Key) {
  // keyHandled_ was set by EditKeyDown for this key's press, so its character is dropped as well.
  if (keyHandled_) {
    Key.clear();
    return;
  }
  StandardEditorKeyPress(Key);
  if (!Key.empty() && Key[0] != '\0' && inp_.InputKind[CurLine()] == 2) FilterKeyChar(Key, kNumberChars);
}

void TExtGrid3::EditorKeyUp(uint16_t& Key, TShiftState Shift) {
  if (keyHandled_) {
    // Key-up ends the key's cycle: the flag is cleared here so the next key starts fresh.
    keyHandled_ = false;
    Key = 0;
    return;
  }
  StandardEditorKeyUp(Key, Shift);
}

void TExtGrid3::KeyPress(std::string& Key) { TStringGrid::KeyPress(Key); }

// --- Walks -------------------------------------------------------------------------

bool TExtGrid3::Enterable(int ACol, int ARow) {
  // This loads the cell's attributes into mouse_ as a side effect. FirstLine, RememberedLine and
  // the walks read mouse_ afterwards, so they describe the cell last passed to Enterable or
  // GetCellAtr. A ColMax or RowMax of -1 sets no limit.
  GetCellAtr(ACol, ARow, mouse_);
  return mouse_.Selectable && (ColMax() == -1 || ACol <= ColMax()) && (RowMax() == -1 || ARow <= RowMax());
}

int TExtGrid3::FirstLine(int from, int step) const {
  // Steps from from by step and returns the first line whose LineKind is not 2, or -1. For
  // example, with 3 lines of kinds {0,2,0}, from 1 and step +1 gives 2.
  for (int i = from; i >= 0 && i < mouse_.Lines; i += step)
    if (mouse_.LineKind[i] != 2) return i;
  return -1;
}

int TExtGrid3::RememberedLine() const {
  const int last = mouse_.Lines - 1;
  const int wanted = std::clamp(mouse_.KeepFromBottom ? last - lineFromBottom_ : lineFromTop_, 0, last);
  for (int d = 0; d <= last; ++d)
    for (const int i : {wanted - d, wanted + d})
      if (i >= 0 && i <= last && mouse_.LineKind[i] != 2) return i;
  return -1;
}

std::optional<TExtGrid3::TTarget> TExtGrid3::VerticalTarget(int dir, bool ctrl) {
  int col = Col(), row = Row();
  if (!ctrl) {
    GetCellAtr(col, row, mouse_);
    if (const int line = FirstLine(CurLine() + dir, dir); line >= 0) return TTarget{col, row, line};
  }
  for (;;) {
    row += dir;
    // Past the top or bottom, the walk moves one column in the same direction. It wraps to the
    // other end of the rows only with moLoopVert. For example, Down from the last row of column 2
    // goes on at column 3, row FixedRows().
    if (row < FixedRows() || row >= RowCount()) {
      col += dir;
      if (!moveOptions_.Contains(moLoopVert) || col < FixedCols() || col >= ColCount()) return std::nullopt;
      row = dir < 0 ? RowCount() - 1 : FixedRows();
    }
    const auto inCell = [&](int c) -> std::optional<TTarget> {
      if (!Enterable(c, row)) return std::nullopt;
      const int line = FirstLine(dir < 0 ? mouse_.Lines - 1 : 0, dir);
      if (line < 0) return std::nullopt;
      return TTarget{c, row, line};
    };
    if (auto target = inCell(col)) return target;
    // The nearby-column search runs only when srchMoveVrt_ is set and this column's cell itself is
    // not selectable. It tries columns leftward nearest-first, then rightward, on the same row. A
    // selectable cell that failed on ColMax, RowMax or on having no line is simply passed over.
    if (!srchMoveVrt_ || mouse_.Selectable) continue;
    for (int c = col - 1; c >= FixedCols(); --c)
      if (auto target = inCell(c)) return target;
    for (int c = col + 1; c < ColCount(); ++c)
      if (auto target = inCell(c)) return target;
  }
}

std::optional<TExtGrid3::TTarget> TExtGrid3::SidewaysTarget(int dir) {
  int col = Col(), row = Row();
  for (;;) {
    col += dir;
    if (col < FixedCols() || col >= ColCount()) {
      row += dir;
      // Past the row's end, the walk moves one row in the same direction and wraps to the row's
      // far column only with moLoopHorz.
      if (!moveOptions_.Contains(moLoopHorz) || row < FixedRows() || row >= RowCount()) return std::nullopt;
      col = dir < 0 ? ColCount() - 1 : FixedCols();
    }
    int at = row;
    if (!Enterable(col, row)) {
      // With srchMoveHrz_, an unselectable cell is replaced by the nearest enterable cell above it
      // in the column, else below it. Each loop stops at its first hit, so mouse_ then holds that
      // cell for RememberedLine. The walk itself goes on from row, not from at.
      if (!srchMoveHrz_ || mouse_.Selectable) continue;
      at = -1;
      for (int r = row - 1; r >= FixedRows() && at < 0; --r)
        if (Enterable(col, r)) at = r;
      for (int r = row + 1; r < RowCount() && at < 0; ++r)
        if (Enterable(col, r)) at = r;
      if (at < 0) continue;
    }
    if (const int line = RememberedLine(); line >= 0) return TTarget{col, at, line};
  }
}

std::optional<TExtGrid3::TTarget> TExtGrid3::ReturnTarget() {
  int col = Col(), row = Row();
  GetCellAtr(col, row, mouse_);
  // Enter first goes down to the next line of the same cell.
  if (const int line = FirstLine(CurLine() + 1, 1); line >= 0) return TTarget{col, row, line};
  // The walk then goes right along the row. It moves to the next row only with moLoopRtn or
  // moLoopRtnS, and back from the last row to the first only with moLoopRtnS. The cells bound
  // stops a grid with no enterable cell after one lap.
  const bool nextRow = moveOptions_.Contains(moLoopRtn) || moveOptions_.Contains(moLoopRtnS);
  const int cells = (ColCount() - FixedCols()) * (RowCount() - FixedRows());
  for (int n = 0; n < cells; ++n) {
    if (++col >= ColCount()) {
      if (!nextRow) return std::nullopt;
      col = FixedCols();
      if (++row >= RowCount()) {
        if (!moveOptions_.Contains(moLoopRtnS)) return std::nullopt;
        row = FixedRows();
      }
    }
    if (!Enterable(col, row)) continue;
    if (const int line = FirstLine(0, 1); line >= 0) return TTarget{col, row, line};
  }
  return std::nullopt;
}

// The line is kept where the target cell has it and does not skip it.
std::optional<TExtGrid3::TTarget> TExtGrid3::PageTarget(int dir) {
  const int col = Col(), from = Row();
  // The target is one page away, at least one row, clamped to the grid. It is then scanned back
  // toward the current row, which is never returned. For example, at Row 5 with 10 visible rows
  // and RowCount 12, PageDown gives to = 11 and tries rows 11 down to 6.
  const int to = std::clamp(from + dir * std::max(1, VisibleRowCount()), FixedRows(), RowCount() - 1);
  for (int row = to; row != from; row -= dir) {
    if (!Enterable(col, row)) continue;
    const int kept = CurLine();
    if (kept < mouse_.Lines && mouse_.LineKind[kept] != 2) return TTarget{col, row, kept};
    // Otherwise, PageDown takes the first usable line from the top and PageUp the first from the
    // bottom.
    const int line = dir > 0 ? FirstLine(0, 1) : FirstLine(mouse_.Lines - 1, -1);
    if (line >= 0) return TTarget{col, row, line};
  }
  return std::nullopt;
}

void TExtGrid3::MoveToCell(const std::optional<TTarget>& target, bool sideways) {
  if (!target) {
    // Nothing to go to: the current cell and line are shown again.
    scrollTo(currentIndex());
    FollowLineControl();
    return;
  }
  // The old line and its line control are let go before the move, so the new cell starts from a
  // closed editor.
  LeaveCellLine();
  ReleaseLineControl();
  if (target->Col != Col() || target->Row != Row()) {
    TMoving moving(*this);
    MoveColRow(target->Col, target->Row, true, true);
  }
  // When Col and Row still differ from the target, the move did not happen.
  if (target->Col != Col() || target->Row != Row()) {
    PlaceEditor();  // refused by SelectCell: the line is entered again
    return;
  }
  PutCurLine(target->Line);
  // Only non-sideways moves call RememberLine, so a run of Left/Right moves leaves the remembered
  // position as the last other move set it.
  if (!sideways) RememberLine(CurLine(), inp_.Lines);
  if (!EditorMode()) ShowEditor();
  PlaceEditor();
}
