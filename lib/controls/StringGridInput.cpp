// The string grid's current cell, selection, scrolling, keys, mouse, focus
// and in-place editor.
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "lib/controls/GridParts.h"
#include "lib/controls/InplaceEdit.h"
#include "lib/controls/StringGrid.h"
#include "platform/desktop/Screen.h"
#include "platform/ui/Text.h"

using grid_detail::TPendingEvent;
using namespace rtl::ui;

namespace {

// Only Shift, Ctrl and Alt carry over; any other bits of the shift state have no Qt modifier here
// and are dropped.
Qt::KeyboardModifiers Modifiers(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  return m;
}

// Every button other than right or middle maps to mbLeft, including Qt::NoButton on a move event.
TMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return TMouseButton::mbRight;
  if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

// One level of input handling, counted for as long as it lives.
class TInputDepth {
public:
  // The destructor undoes the increment even when the handler throws, so the depth always returns
  // to its earlier value. Copying is deleted so the count can't be lowered twice.
  explicit TInputDepth(int& depth) : depth_(depth) { ++depth_; }
  ~TInputDepth() { --depth_; }
  TInputDepth(const TInputDepth&) = delete;
  TInputDepth& operator=(const TInputDepth&) = delete;

private:
  int& depth_;
};

// Only the first byte is looked at. An empty key counts as 0, so it is not printable. Control
// bytes below 0x20 and 0x7F are rejected, and bytes from 0x80 up pass.
bool Printable(const std::string& key) {
  const auto c = static_cast<unsigned char>(key.empty() ? 0 : key[0]);
  return c >= 0x20 && c != 0x7F;
}

}  // namespace

// While handler runs, personInput_ stays above zero; currentChanged checks it so that Click fires
// only for moves that a person's mouse or key input causes. Nested calls stack the count.
void TStringGrid::PersonInput(const std::function<void()>& handler) {
  const TInputDepth depth(personInput_);
  handler();
}

// Key input is also person input, so both keyInput_ and personInput_ are raised for the handler's
// duration.
void TStringGrid::KeyInput(const std::function<void()>& handler) {
  const TInputDepth depth(keyInput_);
  PersonInput(handler);
}

// --- Current cell, selection and scrolling ----------------------------------

int TStringGrid::Col() const {
  // The model holds only scrolling cells, so grid coordinates add the fixed count: with fixedCols_
  // 1 and model column 2, Col is 3. With no current index, the first scrolling column is reported.
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() + fixedCols_ : fixedCols_;
}

int TStringGrid::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + fixedRows_ : fixedRows_;
}

// Keeps the row, resets the anchor to the new cell and scrolls it into view.
void TStringGrid::SetCol(int Value) { MoveColRow(Value, Row(), true, true); }

void TStringGrid::SetRow(int Value) { MoveColRow(Col(), Value, true, true); }

void TStringGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
  // Fixed cells and cells outside the grid are ignored silently.
  if (ACol < fixedCols_ || ARow < fixedRows_ || ACol >= ColCount() || ARow >= RowCount()) return;
  // SelectCell is asked only when the cell really changes, and a refusal leaves everything as it
  // was. Moving to the same cell still runs MoveCurrent, which resets the selection and scrolls.
  if ((ACol != Col() || ARow != Row()) && !SelectCell(ACol, ARow)) return;
  MoveCurrent(ACol, ARow, MoveAnchor, Show);
}

void TStringGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
  // A range keeps its anchor only with contiguous selection and when the anchor is not being
  // moved; otherwise the new cell is its own anchor.
  const bool range = selectionMode() == ContiguousSelection && !MoveAnchor;
  // The anchor is the corner of the selection across from the current cell.
  const TGridRect sel = Selection();
  // If the current column is the selection's left edge, the anchor is the right edge. Example:
  // selection columns 2..5 with the current cell at 2 gives anchor 5, and moving to 3 selects
  // 3..5.
  const int anchorCol = range ? (Col() == sel.Left ? sel.Right : sel.Left) : ACol;
  const int anchorRow = range ? (Row() == sel.Top ? sel.Bottom : sel.Top) : ARow;
  const QModelIndex index = IndexOf(ACol, ARow);
  // NoUpdate sets the current cell without touching the selection. ClearAndSelect below then
  // replaces the whole selection with the anchor-to-target box.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  const QItemSelection cells(IndexOf(std::min(anchorCol, ACol), std::min(anchorRow, ARow)),
                             IndexOf(std::max(anchorCol, ACol), std::max(anchorRow, ARow)));
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  // With goRowSelect, each selected row is widened to its full width.
  if (options_.Contains(goRowSelect)) flags |= QItemSelectionModel::Rows;
  selectionModel()->select(cells, flags);
  if (Show) scrollTo(index);
}

TGridRect TStringGrid::Selection() const {
  // The result starts from the current cell, so it always contains it. Each selection range then
  // widens it, and several ranges merge into one bounding box.
  TGridRect r{Col(), Row(), Col(), Row()};
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    r.Left = std::min(r.Left, range.left() + fixedCols_);
    r.Right = std::max(r.Right, range.right() + fixedCols_);
    r.Top = std::min(r.Top, range.top() + fixedRows_);
    r.Bottom = std::max(r.Bottom, range.bottom() + fixedRows_);
  }
  // Row selection always spans every scrolling column.
  if (options_.Contains(goRowSelect)) {
    r.Left = fixedCols_;
    r.Right = ColCount() - 1;
  }
  return r;
}

// Reversed corners are put in order and clamped into the scrolling cells, and the current cell
// becomes the bottom-right corner. Example: fixed 1 and {5,4,2,1} gives left 2, right 5, top 1,
// bottom 4, with the current cell at (5,4). Without contiguous selection, only that corner is
// selected.
void TStringGrid::SetSelection(const TGridRect& Value) {
  const auto clampCol = [this](int c) { return std::clamp(c, fixedCols_, ColCount() - 1); };
  const auto clampRow = [this](int r) { return std::clamp(r, fixedRows_, RowCount() - 1); };
  const int left = clampCol(std::min(Value.Left, Value.Right)), right = clampCol(std::max(Value.Left, Value.Right));
  const int top = clampRow(std::min(Value.Top, Value.Bottom)), bottom = clampRow(std::max(Value.Top, Value.Bottom));
  const bool range = selectionMode() == ContiguousSelection;
  selectionModel()->setCurrentIndex(IndexOf(right, bottom), QItemSelectionModel::NoUpdate);
  const QItemSelection cells(range ? IndexOf(left, top) : IndexOf(right, bottom), IndexOf(right, bottom));
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  if (options_.Contains(goRowSelect)) flags |= QItemSelectionModel::Rows;
  selectionModel()->select(cells, flags);
}

int TStringGrid::TopRow() const {
  // rowAt(0) is the model row at the viewport's top edge; -1, meaning no row there, maps to the
  // first scrolling row.
  const int r = rowAt(0);
  return r < 0 ? fixedRows_ : r + fixedRows_;
}

int TStringGrid::LeftCol() const {
  const int c = columnAt(0);
  return c < 0 ? fixedCols_ : c + fixedCols_;
}

void TStringGrid::SetTopRow(int Value) {
  // Geometry is updated first so the scroll bar's range matches the current row count before its
  // value is set. The value is given in rows with the fixed rows removed.
  updateGeometries();
  verticalScrollBar()->setValue(std::clamp(Value, fixedRows_, RowCount() - 1) - fixedRows_);
}

void TStringGrid::SetLeftCol(int Value) {
  updateGeometries();
  horizontalScrollBar()->setValue(std::clamp(Value, fixedCols_, ColCount() - 1) - fixedCols_);
}

int TStringGrid::VisibleRowCount() const {
  // Counts only rows that fit completely from TopRow down. Example: a 50-pixel viewport with rows
  // of 20 plus a 1-pixel line leaves 29, then 8, then -13, and the loop breaks before counting the
  // third row, giving 2.
  int room = viewport()->height(), n = 0;
  for (int r = TopRow(); r < RowCount(); ++r, ++n) {
    room -= rowHeights_[r] + HorzLine(r);
    if (room < 0) break;
  }
  return n;
}

int TStringGrid::VisibleColCount() const {
  int room = viewport()->width(), n = 0;
  for (int c = LeftCol(); c < ColCount(); ++c, ++n) {
    room -= colWidths_[c] + VertLine(c);
    if (room < 0) break;
  }
  return n;
}

// Keys move the current cell only where SelectCell lets them.
QModelIndex TStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  // Qt computes the target. A target that is invalid or equal to the current cell passes through
  // without asking SelectCell.
  const QModelIndex current = currentIndex();
  const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
  if (target.isValid() && target != current && !SelectCell(target.column() + fixedCols_, target.row() + fixedRows_))
    return current;
  return target;
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);  // closes the editor on the old cell
  if (current == previous) return;
  // The old and new cells are repainted so their focus and selection look follows the move.
  if (previous.isValid()) InvalidateCell(previous.column() + fixedCols_, previous.row() + fixedRows_);
  if (current.isValid()) InvalidateCell(current.column() + fixedCols_, current.row() + fixedRows_);
  // Click fires only while person input is being routed, never for moves made from code.
  if (personInput_ > 0) Click();
  // The editor reopens on the new cell when editing is wanted and the focus is in the grid.
  if (EditorWanted() && FocusInside()) ShowEditor();
}

// --- The in-place editor -----------------------------------------------------

bool TStringGrid::EditorWanted() const {
  // editorMode_ keeps the wish to edit even while the editor is closed, for example while the
  // focus is elsewhere.
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) &&
         (editorMode_ || options_.Contains(goAlwaysShowEditor));
}

// A null widget is not owned. The grid itself and every descendant, the editor included, are.
bool TStringGrid::OwnsWidget(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

bool TStringGrid::FocusInside() const { return OwnsWidget(QApplication::focusWidget()); }

// Qt shows the editor and then gives it the focus; EditorOpened follows.
bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!options_.Contains(goEditing) || options_.Contains(goRowSelect)) return false;
  // opening_ marks the outermost call. A nested edit during QTableView::edit neither clears the
  // flag nor calls EditorOpened, so EditorOpened runs once, after the outermost opening.
  const bool outer = !opening_;
  opening_ = true;
  const bool opened = QTableView::edit(index, trigger, event);
  if (outer) opening_ = false;
  if (!opened) return false;
  // editorMode_ is set only when Qt really entered the editing state.
  if (state() == EditingState) editorMode_ = true;
  if (outer) EditorOpened();
  return true;
}

// True only when the editor exists, the view is editing and the editor is visible.
bool TStringGrid::EditorMode() const { return editor_ && state() == EditingState && editor_->isVisible(); }

void TStringGrid::SetEditorMode(bool Value) { Value ? ShowEditor() : HideEditor(); }

void TStringGrid::ShowEditor() {
  if (!options_.Contains(goEditing) || options_.Contains(goRowSelect)) return;
  // The wish is recorded even without focus, so DoEnter or a later cell change can open the editor
  // then.
  editorMode_ = true;
  if (!FocusInside() || !currentIndex().isValid()) return;
  // An editor that is already open is refreshed in place. Otherwise the one-argument edit goes
  // through the virtual edit above, so opening_ and EditorOpened apply.
  if (EditorMode())
    InvalidateEditor();
  else
    QTableView::edit(currentIndex());
}

void TStringGrid::HideEditor() {
  // The wish is cleared first, so currentChanged and DoEnter don't reopen the editor unless
  // goAlwaysShowEditor asks for it.
  editorMode_ = false;
  if (editor_ && state() == EditingState) closeEditor(editor_, QAbstractItemDelegate::NoHint);
}

void TStringGrid::InvalidateEditor() {
  if (!EditorMode()) return;
  editor_->UpdateContents();
  updateEditorGeometries();
}

// The editor's text is stored into the current cell.
void TStringGrid::EditorEdited() { SetEditText(Col(), Row(), editor_->Text()); }

// --- Focus -------------------------------------------------------------------

// Entering and leaving count moves between controls of one window: the
// focus going to another window (a message box) and back changes nothing.
void TStringGrid::FollowFocus(QWidget* old, QWidget* now) {
  const auto inside = [this](QWidget* w) { return OwnsWidget(w); };
  // Entering from anywhere, another window included, counts once until an exit or a hide resets
  // entered_.
  if (inside(now) && !entered_) {
    entered_ = true;
    DoEnter();
  } else if (entered_ && inside(old) && now && !inside(now) && now->window() == window()) {
    entered_ = false;
    DoExit();
  }
}

void TStringGrid::DoEnter() {
  // After DoExit has cleared editorMode_, only goAlwaysShowEditor reopens the editor here.
  if (EditorWanted()) ShowEditor();
  InvalidateSelection();
}

// Leaving ends editing; with goAlwaysShowEditor the editor shows again on entering.
void TStringGrid::DoExit() {
  HideEditor();
  InvalidateSelection();
}

// The selection changes its colours, and its rows their focus rectangle,
// with the focus.
void TStringGrid::InvalidateSelection() {
  InvalidateCell(Col(), Row());
  const TGridRect selection = Selection();
  for (int row = selection.Top; row <= selection.Bottom; ++row) InvalidateRow(row);
}

// The grid hands the focus on to its editor while the editor shows.
void TStringGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The original focus reason is passed on to the editor.
  if (EditorMode() && !editor_->hasFocus()) editor_->setFocus(event->reason());
}

void TStringGrid::hideEvent(QHideEvent* event) {
  QTableView::hideEvent(event);
  // Hiding resets entered_ without calling DoExit, so the next focus after showing counts as
  // entering again.
  entered_ = false;
}

// --- Keys --------------------------------------------------------------------

void TStringGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
  // The OnKeyDown handler runs first and may change Key by reference. A key it changes to one
  // outside the cases below is not handled further.
  if (const TKeyEvent handler = Events(this).OnKeyDown) handler(this, Key, Shift);
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      // These keys are marked used inside Navigate, so they don't reach the dialog even when the
      // cursor cannot move.
      if (NavigatesByKeys()) Navigate(Key, Shift);
      break;
    case VK_TAB:
      if (options_.Contains(goTabs)) {
        if (NavigatesByKeys()) Navigate(Key, Shift);
      } else {
        // Tab leaves the grid along the window's focus chain.
        keyUsed_ = true;
        SelectNext(this, !(Shift & ssShift));
      }
      break;
    case VK_F2:
      // F2 stays unused, and so goes on, when editing is off or rows are selected.
      if (options_.Contains(goEditing) && !options_.Contains(goRowSelect)) {
        keyUsed_ = true;
        ShowEditor();
      }
      break;
    default:
      break;
  }
}

QAbstractItemView::CursorAction TStringGrid::CursorActionOf(uint16_t key, TShiftState shift) {
  switch (key) {
    case VK_UP: return QAbstractItemView::MoveUp;
    case VK_DOWN: return QAbstractItemView::MoveDown;
    case VK_LEFT: return QAbstractItemView::MoveLeft;
    case VK_RIGHT: return QAbstractItemView::MoveRight;
    case VK_PRIOR: return QAbstractItemView::MovePageUp;
    case VK_NEXT: return QAbstractItemView::MovePageDown;
    case VK_HOME: return QAbstractItemView::MoveHome;
    case VK_END: return QAbstractItemView::MoveEnd;
    // Every other key, in practice Tab, steps to the next cell, or to the previous one with Shift.
    default: return shift & ssShift ? QAbstractItemView::MovePrevious : QAbstractItemView::MoveNext;
  }
}

// Qt's cursor moves for the navigation keys; Shift stretches a range
// selection from its anchor (Shift+Tab only moves back).
void TStringGrid::Navigate(uint16_t key, TShiftState shift) {
  keyUsed_ = true;
  // moveCursor asks SelectCell, so a refused move returns the current cell and nothing changes.
  const QModelIndex target = moveCursor(CursorActionOf(key, shift), Modifiers(shift));
  if (!target.isValid() || target == currentIndex()) return;
  // The anchor moves with the cell for Tab and for unshifted keys; Shift with any other key keeps
  // it.
  MoveCurrent(target.column() + fixedCols_, target.row() + fixedRows_, key == VK_TAB || !(shift & ssShift), true);
}

void TStringGrid::KeyPress(std::string& Key) {
  // The handler may change or empty the key; an empty key or one starting with NUL stops here.
  if (const TKeyPressEvent handler = Events(this).OnKeyPress) handler(this, Key);
  if (Key.empty() || Key[0] == '\0') return;
  if (!options_.Contains(goEditing) || options_.Contains(goRowSelect)) return;
  if (Key == "\r") {
    // Enter toggles the editor, unless it always shows.
    keyUsed_ = true;
    if (!options_.Contains(goAlwaysShowEditor)) EditorMode() ? HideEditor() : ShowEditor();
  } else if (Printable(Key) && !EditorMode()) {
    // Typing starts editing: the character replaces the cell's text.
    keyUsed_ = true;
    ShowEditor();
    // ShowEditor opens nothing without focus or a current cell, and then the character is not
    // inserted even though it counts as used.
    if (EditorMode()) {
      // Selecting all first makes the inserted character replace the cell's text.
      editor_->selectAll();
      editor_->insert(ToQString(Key));
    }
  }
}

void TStringGrid::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (const TKeyEvent handler = Events(this).OnKeyUp) handler(this, Key, Shift);
}

bool TStringGrid::RouteKey(QKeyEvent* event) {
  // keyUsed_ collects whether any step below consumed the key; it decides the event's acceptance
  // at the end.
  keyUsed_ = false;
  uint16_t key = VirtualKey(*event);
  const TShiftState shift = ShiftState(event->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    // Releases only raise OnKeyUp.
    if (key) KeyUp(key, shift);
    return true;
  }
  KeyInput([&] {
    if (key) KeyDown(key, shift);
    // A key without a virtual key code counts as used, so it isn't passed on to the dialog.
    if (key == 0) keyUsed_ = true;
    // Tab gets no KeyPress. Neither does any key after KeyDown moved the focus out of the grid,
    // such as Tab leaving it.
    if (key == VK_TAB || !hasFocus()) return;
    const QString text = event->text();
    for (qsizetype i = 0; i < text.size();) {
      // The text is walked one character at a time, a surrogate pair counting as one.
      const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      std::optional<std::string> character = ExactCp932(text.mid(i, length));
      i += length;
      // A character ExactCp932 can't convert beeps and is swallowed.
      if (!character) {
        rtl::desktop::Screen::Instance().Beep();
        keyUsed_ = true;
        continue;
      }
      KeyPress(*character);
      // A character the handler emptied counts as used.
      if (character->empty() || (*character)[0] == '\0') keyUsed_ = true;
    }
  });
  // A key the grid leaves alone goes on to the dialog (Enter to its
  // default button, Escape to its cancel).
  event->setAccepted(keyUsed_);
  return true;
}

bool TStringGrid::RouteInputMethod(QInputMethodEvent* event) {
  // A person starts typing through the input method: editing starts and
  // the editor takes the input.
  if (!EditorMode() && (!event->commitString().isEmpty() || !event->preeditString().isEmpty())) ShowEditor();
  // Returning false leaves the event to the caller when no editor shows.
  if (!EditorMode()) return false;
  // The event is forwarded only if the editor has the focus, but it is consumed either way.
  if (editor_->hasFocus()) QCoreApplication::sendEvent(editor_, event);
  return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  // Keys of the grid go through RouteKey; what arrives here comes from the
  // editor and goes on to the dialog.
  event->ignore();
}

// --- Mouse -------------------------------------------------------------------

bool TStringGrid::RouteMouse(QWidget* source, QPoint origin, QMouseEvent* event) {
  // The position is moved from the source widget's pixels into client pixels by the source's
  // origin.
  const QPoint at = event->position().toPoint() + origin;
  TPendingEvent pending{source, event};
  // The outer pending event is saved and restored, so a handler that routes another mouse event
  // inside this one does not lose it.
  TPendingEvent* outer = pending_;
  pending_ = &pending;
  const TShiftState shift = ShiftState(event->modifiers(), event->buttons());
  const TMouseButton button = ButtonOf(event->button());
  PersonInput([&] {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        MouseDown(button, shift, at.x(), at.y());
        break;
      // A left double-click raises DblClick before MouseDown, which carries ssDouble.
      case QEvent::MouseButtonDblClick:
        if (button == TMouseButton::mbLeft) DblClick();
        MouseDown(button, shift | ssDouble, at.x(), at.y());
        break;
      case QEvent::MouseMove:
        MouseMove(shift, at.x(), at.y());
        break;
      default:
        // Releases, and any other event type, go to MouseUp.
        MouseUp(button, shift, at.x(), at.y());
    }
  });
  pending_ = outer;
  return true;
}


void TStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Only a call routed through RouteMouse has a Qt event to pass on; a direct call just raises
  // OnMouseDown.
  if (pending_) {
    QMouseEvent* event = pending_->event;
    if (pending_->source == viewport()) {
      // The cell under the mouse becomes current only where SelectCell lets it.
      const QModelIndex hit = indexAt(event->position().toPoint());
      // A miss or the current cell goes to Qt without asking SelectCell. A refused cell gets no Qt
      // handling, so neither the current cell nor the selection changes.
      if (!hit.isValid() || hit == currentIndex() || SelectCell(hit.column() + fixedCols_, hit.row() + fixedRows_))
        event->type() == QEvent::MouseButtonDblClick ? QTableView::mouseDoubleClickEvent(event)
                                                      : QTableView::mousePressEvent(event);
    } else if (pending_->source != corner_) {
      // Other sources are children of a fixed band, which handles the event itself; the corner
      // gets nothing.
      static_cast<grid_detail::TFixedBand*>(pending_->source->parentWidget())->QtMouse(event);
    }
  }
  if (const TMouseEvent handler = Events(this).OnMouseDown) handler(this, Button, Shift, X, Y);
}

void TStringGrid::MouseMove(TShiftState Shift, int X, int Y) {
  if (pending_) {
    QMouseEvent* event = pending_->event;
    if (pending_->source == viewport()) {
      const QModelIndex hit = indexAt(event->position().toPoint());
      const bool dragging = event->buttons() & Qt::LeftButton;
      // Only a left-button drag onto another cell asks SelectCell; a refused cell drops the move,
      // so the selection doesn't stretch onto it.
      if (!dragging || !hit.isValid() || hit == currentIndex() ||
          SelectCell(hit.column() + fixedCols_, hit.row() + fixedRows_))
        QTableView::mouseMoveEvent(event);
    } else if (pending_->source != corner_) {
      static_cast<grid_detail::TFixedBand*>(pending_->source->parentWidget())->QtMouse(event);
    }
  }
  if (const TMouseMoveEvent handler = Events(this).OnMouseMove) handler(this, Shift, X, Y);
}

void TStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (pending_) {
    QMouseEvent* event = pending_->event;
    // Releases are always passed on, so Qt can end a press or drag it started.
    if (pending_->source == viewport())
      QTableView::mouseReleaseEvent(event);
    else if (pending_->source != corner_)
      static_cast<grid_detail::TFixedBand*>(pending_->source->parentWidget())->QtMouse(event);
  }
  if (const TMouseEvent handler = Events(this).OnMouseUp) handler(this, Button, Shift, X, Y);
}
