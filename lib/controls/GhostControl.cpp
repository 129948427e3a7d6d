#include "lib/controls/GhostControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/ExtGrid3.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Text.h"

using namespace rtl::ui;

namespace {

// The edit a text control reads and writes: an edit, or a combo box's edit
// part (none for a drop-down list).
QLineEdit* EditOf(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
  if (auto* box = qobject_cast<QComboBox*>(control)) return box->lineEdit();
  return nullptr;
}

// An entry of the list is value, or its first entry is -1: every value.
bool Matches(const rtl::TStringList& list, int value) {
  if (TKstring::StrToIntEx(list[0]) == -1) return true;
  return std::any_of(list.begin(), list.end(),
                     [value](const std::string& entry) { return TKstring::StrToIntEx(entry) == value; });
}

template <typename THandler, typename... TArgs>
void Fire(const THandler& handler, TArgs&&... args) {
  if (const THandler copy = handler) copy(std::forward<TArgs>(args)...);
}

}  // namespace

TGhostControl::TGhostControl(QObject* owner) : QObject(owner) {}

void TGhostControl::SetStringGrid(TStringGrid* Value) {
  if (grid_) {
    grid_->removeEventFilter(this);
    grid_->viewport()->removeEventFilter(this);
    for (QScrollBar* bar : {grid_->horizontalScrollBar(), grid_->verticalScrollBar()}) bar->disconnect(this);
  }
  grid_ = Value;
  following_ = false;
  if (!grid_) return;
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  for (QScrollBar* bar : {grid_->horizontalScrollBar(), grid_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { RunHandler([this] { Follow(); }); });
}

// The event's type first: the grid, going, still sends its viewport events.
bool TGhostControl::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && grid_ &&
      (watched == grid_ || watched == grid_->viewport()))
    RunHandler([this] { Follow(); });
  return QObject::eventFilter(watched, event);
}

void TGhostControl::SetWinControl(QWidget* Value) {
  winControl_ = Value;
  textControl_ = Value;
  HideControl();
  Fire(OnHidden, this);
}

bool TGhostControl::IsHaunted(int ACol, int ARow) const {
  if (hauntCols_.Count() == 0 || hauntRows_.Count() == 0) return false;
  return Matches(hauntRows_, ARow) && Matches(hauntCols_, ACol);
}

void TGhostControl::ShowAt(int ACol, int ARow, int ALine) {
  if (!IsHaunted(ACol, ARow)) {
    Hide();
    return;
  }
  col_ = ACol;
  row_ = ARow;
  line_ = std::min(ALine, NumLines - 1);
  following_ = true;
  ShowControl(col_, row_, line_);
}

void TGhostControl::Hide() {
  HideControl();
  Fire(OnHidden, this);
}

// The overlay gives up the focus before it hides: hidden with it, Qt would
// pass the focus on along the tab chain (to the grid, whose line entry
// shows the overlay again over the cell it is leaving), where the classic
// control simply lost it. The focus goes where the grid or the form put it
// next.
void TGhostControl::HideControl() {
  following_ = false;
  if (!winControl_) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == winControl_ || winControl_->isAncestorOf(focus))) focus->clearFocus();
  winControl_->hide();
}

void TGhostControl::StoreText() { WriteCell(col_, row_, line_, GetControlText()); }

// The control over the cell line, 17 pixels a line.
void TGhostControl::ShowControl(int ACol, int ARow, int ALine, bool takeFocus) {
  if (ACol < 0 || ARow < 0 || ALine < 0 || !Enabled || NumLines <= 0 || !grid_ || !winControl_) return;
  const std::optional<QRect> area = CellArea(ACol, ARow, ALine);
  if (!area) return;
  QWidget* placed = winControl_;
  Place(*area);
  placed->show();
  SetControlText(ReadCell(ACol, ARow, ALine));
  placed->raise();

  QWidget* target = takeFocus ? FocusTarget() : nullptr;
  if (takeFocus) Fire(OnGCSetFC, this, target);
  if (target) {
    try {
      if (placed->isVisible() && target->isEnabled() && target->focusPolicy() != Qt::NoFocus &&
          target->isVisible() && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
    } catch (...) {
      // The focus stays where it went.
    }
    QMetaObject::invokeMethod(
        target,
        [target] {
          if (QLineEdit* edit = EditOf(target)) edit->selectAll();
        },
        Qt::QueuedConnection);
  }
  Fire(OnEmerged, this);
}

std::optional<QRect> TGhostControl::CellArea(int ACol, int ARow, int ALine) const {
  const TStringGrid& grid = *grid_;
  const auto inView = [](int i, int fixed, int first, int count) {
    return i < fixed || (i >= first && i < first + count);
  };
  if (!inView(ACol, grid.FixedCols(), grid.LeftCol(), grid.VisibleColCount()) ||
      !inView(ARow, grid.FixedRows(), grid.TopRow(), grid.VisibleRowCount()))
    return std::nullopt;
  const rtl::gfx::Rect cell = grid.CellRect(ACol, ARow);
  QWidget* parent = winControl_->parentWidget();
  if (cell.IsEmpty() || !parent || parent->window() != grid.window()) return std::nullopt;
  // The cell rectangle counts from the inside of the grid's frame, the view
  // from below and right of the fixed cells.
  const QWidget* view = grid.viewport();
  const QPoint viewed(QPoint(cell.left, cell.top) - (view->pos() - grid.contentsRect().topLeft()));
  const QPoint at = parent->mapFrom(grid.window(), view->mapTo(grid.window(), viewed));
  return QRect(at + QPoint(0, 17 * ALine), QSize(cell.Width(), winControl_->height()));
}

void TGhostControl::Place(const QRect& area) {
  winControl_->setGeometry(area);
  QWidget* handed = winControl_;
  Fire(OnGCGetWC, this, handed);
  textControl_ = handed;
}

void TGhostControl::Follow() {
  if (!following_ || !winControl_ || !grid_) return;
  const std::optional<QRect> area = CellArea(col_, row_, line_);
  if (!area) {
    if (winControl_->isHidden()) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == winControl_ || winControl_->isAncestorOf(focus))) grid_->setFocus(Qt::OtherFocusReason);
    if (winControl_) winControl_->hide();
    return;
  }
  if (!winControl_->isHidden()) {
    Place(*area);
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  ShowControl(col_, row_, line_, focus && (focus == grid_ || grid_->isAncestorOf(focus)));
}

// A container that takes no focus itself hands it to its first child.
QWidget* TGhostControl::FocusTarget() const {
  if (focusControl_) return focusControl_;
  if (!winControl_) return nullptr;
  if (winControl_->focusPolicy() != Qt::NoFocus) return winControl_;
  for (QObject* child : winControl_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow()) return widget;
  }
  return winControl_;
}

QWidget* TGhostControl::TextControl() const {
  if (focusControl_) return focusControl_;
  return textControl_ ? textControl_.data() : winControl_.data();
}

QWidget* TGhostControl::KeyTarget() const { return focusControl_ ? focusControl_.data() : winControl_.data(); }

bool TGhostControl::MultiLine() const {
  return dynamic_cast<TExtGrid2*>(grid_.data()) || dynamic_cast<TExtGrid3*>(grid_.data());
}

std::string TGhostControl::ReadCell(int ACol, int ARow, int ALine) const {
  if (auto* grid = dynamic_cast<TExtGrid2*>(grid_.data()); grid && NumLines != 1)
    return grid->GetCellLine(ACol, ARow, ALine);
  if (auto* grid = dynamic_cast<TExtGrid3*>(grid_.data()); grid && NumLines != 1)
    return grid->GetCellLine(ACol, ARow, ALine);
  return grid_->Cells(ACol, ARow);
}

// Nothing is written before the overlay showed on a cell of the grid.
void TGhostControl::WriteCell(int ACol, int ARow, int ALine, const std::string& Text) {
  if (!grid_ || ACol < 0 || ARow < 0 || ACol >= grid_->ColCount() || ARow >= grid_->RowCount()) return;
  auto* grid2 = dynamic_cast<TExtGrid2*>(grid_.data());
  auto* grid3 = dynamic_cast<TExtGrid3*>(grid_.data());
  if (NumLines != 1 && grid2) {
    grid2->SetCellLine(ACol, ARow, ALine, Text);
  } else if (NumLines != 1 && grid3) {
    grid3->SetCellLine(ACol, ARow, ALine, Text);
  } else if (grid3) {
    grid3->BeginUpdate();
    grid3->SetCellText(ACol, ARow, Text);
    grid3->EndUpdate();
  } else if (grid2) {
    grid2->SetCellText(ACol, ARow, Text);
  } else {
    grid_->SetCells(ACol, ARow, Text);
  }
}

// A combo box's edit part gives its text, read without touching its
// selection (the caret stays where typing left it); a drop-down list gives
// nothing.
std::string TGhostControl::GetControlText() {
  if (OnGCGetText) {
    std::string text;
    Fire(OnGCGetText, this, text);
    return text;
  }
  QWidget* control = TextControl();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return ToCp932(edit->text());
  QLineEdit* part = EditOf(control);
  return part ? ToCp932(part->text()) : std::string();
}

void TGhostControl::SetControlText(const std::string& Text) {
  if (OnGCSetText) {
    Fire(OnGCSetText, this, Text);
    return;
  }
  QWidget* control = TextControl();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(ToQString(Text));
  } else if (QLineEdit* part = EditOf(control)) {
    part->selectAll();
    part->insert(ToQString(Text));
  }
}

// The form shows the overlay again from the grid's events.
void TGhostControl::MoveTo(int ACol, int ARow) {
  HideControl();
  col_ = ACol;
  row_ = ARow;
  if (auto* grid = dynamic_cast<TMultiLineGrid*>(grid_.data()); grid && MultiLine()) {
    grid->SetCurLine(line_);
    grid->MoveColRow(ACol, ARow, false, true);
    if (!grid->hasFocus()) grid->setFocus(Qt::OtherFocusReason);
  } else {
    line_ = 0;
    SetGridCell(ACol, ARow);
  }
  Fire(OnHidden, this);
}

void TGhostControl::ReShow() {
  if (auto* grid = dynamic_cast<TMultiLineGrid*>(grid_.data()); grid && MultiLine()) {
    grid->SetCurLine(line_);
    ShowControl(col_, row_, line_);
  } else {
    SetGridCell(col_, row_);
  }
}

// The grid's column, then its row, each set when it differs: a column or
// row set to what it is already does not scroll the grid.
void TGhostControl::SetGridCell(int ACol, int ARow) {
  if (ACol != grid_->Col()) grid_->SetCol(ACol);
  if (ARow != grid_->Row()) grid_->SetRow(ARow);
}

void TGhostControl::Store() { WriteCell(col_, row_, line_, rtl::Trim(GetControlText())); }

bool TGhostControl::ListDropped() const {
  auto* box = qobject_cast<QComboBox*>(KeyTarget());
  return box && box->view()->isVisible();
}

// Enter acts under any shift state; the other keys neither under Shift or
// Alt alone nor while the key target's list is dropped down (Qt then gives
// the keys to the list anyway).
void TGhostControl::HandleKey(uint16_t& Key, TShiftState Shift) {
  if (!grid_) return;
  TStringGrid& grid = *grid_;
  if (Key == VK_RETURN) {
    if (!MoveByEnter) return;
    Key = 0;
    if (NumLines != line_ + 1) {
      Store();
      ++line_;
      ReShow();
      return;
    }
    line_ = 0;
    if (col_ < grid.ColCount() - 1)
      MoveTo(col_ + 1, row_);
    else
      MoveTo(grid.FixedCols(), row_ < grid.RowCount() - 1 ? row_ + 1 : row_);
    return;
  }
  if (Shift == ssShift || Shift == ssAlt || ListDropped()) return;
  switch (Key) {
    case VK_UP:
      if (!MoveByUp) return;
      Key = 0;
      if (line_ > 0) {
        Store();
        --line_;
        ReShow();
      } else if (row_ > grid.FixedRows()) {
        line_ = NumLines - 1;
        MoveTo(col_, row_ - 1);
      }
      break;
    case VK_DOWN:
      if (!MoveByDown) return;
      Key = 0;
      if (line_ < NumLines - 1) {
        Store();
        ++line_;
        ReShow();
      } else if (row_ < grid.RowCount() - 1) {
        line_ = 0;
        MoveTo(col_, row_ + 1);
      }
      break;
    case VK_NEXT:
      if (grid.Row() >= grid.RowCount() - 1) return;
      Key = 0;
      PageDown();
      break;
    case VK_PRIOR:
      if (grid.Row() <= grid.FixedRows()) return;
      Key = 0;
      PageUp();
      break;
    case VK_LEFT:
      if (!MoveByLeft || grid.Col() <= grid.FixedCols()) return;
      if (Shift == ssCtrl || !CaretCanMove(TDirection::Left)) {
        Key = 0;
        MoveTo(col_ - 1, row_);
      }
      break;
    case VK_RIGHT:
      if (!MoveByRight || grid.Col() >= grid.ColCount() - 1) return;
      if (Shift == ssCtrl || !CaretCanMove(TDirection::Right)) {
        Key = 0;
        MoveTo(col_ + 1, row_);
      }
      break;
    default:
      break;
  }
}

// The overlay goes with the page it moves to, not with the scrolling.
void TGhostControl::PageDown() {
  following_ = false;
  TStringGrid& grid = *grid_;
  const int v = grid.VisibleRowCount(), rows = grid.RowCount();
  int target = row_ + 1;
  if (v > 1) {
    if (rows - 1 < 2 * v + grid.TopRow() - 2) {
      grid.SetTopRow(rows - v);
      target = std::min(rows - 1, row_ + v - 1);
    } else {
      grid.SetTopRow(grid.TopRow() + v - 1);
      target = row_ + v - 1;
    }
  }
  MoveTo(col_, target);
}

void TGhostControl::PageUp() {
  following_ = false;
  TStringGrid& grid = *grid_;
  const int v = grid.VisibleRowCount();
  int target = row_ - 1;
  if (v > 1) {
    if (grid.TopRow() < v) {
      grid.SetTopRow(grid.FixedRows());
      target = std::max(grid.FixedRows(), row_ - v + 1);
    } else {
      grid.SetTopRow(grid.TopRow() - v + 1);
      target = row_ - v + 1;
    }
  }
  MoveTo(col_, target);
}

// Part of the text selected: the selection collapses towards the key and
// the caret may move; all of it selected: it may not; nothing selected: it
// may unless it stands at that end already.
bool TGhostControl::CaretCanMove(TDirection Direction) const {
  QLineEdit* edit = EditOf(KeyTarget());
  if (!edit) return false;
  if (edit->hasSelectedText()) {
    if (edit->selectedText().size() == edit->text().size()) return false;
    edit->setCursorPosition(Direction == TDirection::Right ? edit->selectionEnd() : edit->selectionStart());
    return true;
  }
  return Direction == TDirection::Right ? edit->cursorPosition() < edit->text().size() : edit->cursorPosition() > 0;
}
