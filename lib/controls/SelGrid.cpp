// The selection column's marks, modes, button and the grid events it
// takes over. Its drawing is in SelGridPaint.cpp.
#include "lib/controls/SelGrid.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegion>
#include <algorithm>

#include "lib/controls/SpeedButton.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Text.h"

using namespace rtl::ui;

namespace {

constexpr uint8_t kNoMark = 255;
constexpr const char* kSelectAll = "全選択";
constexpr const char* kReleaseAll = "全解除";

// The client pixels of a grid to its viewport's: the viewport starts where
// the fixed cells end.
QPoint ViewportOrigin(const TStringGrid& grid) {
  return grid.viewport()->geometry().topLeft() - grid.contentsRect().topLeft();
}

}  // namespace

TSelGrid::TSelGrid(QObject* owner) : QObject(owner) {}

TSelGrid::~TSelGrid() {
  DetachButton();
  DetachGrid();
}

// --- Grid and button ---------------------------------------------------------

void TSelGrid::SetStringGrid(TStringGrid* Value) {
  if (Value == grid_) return;
  DetachGrid();
  if (Value) AttachGrid(Value);
}

void TSelGrid::AttachGrid(TStringGrid* grid) {
  grid_ = grid;
  TControlEvents& events = Events(grid);
  saved_ = {grid->OnDrawCell, grid->OnSelectCell, events.OnClick,   events.OnKeyDown,
            events.OnKeyUp,   events.OnKeyPress,   events.OnMouseDown, events.OnMouseUp};
  grid->OnDrawCell = [this](QWidget* s, int c, int r, const rtl::gfx::Rect& rect, TGridDrawState state) {
    DrawCell(s, c, r, rect, state);
  };
  grid->OnSelectCell = [this](QWidget* s, int c, int r, bool& can) { GridSelectCell(s, c, r, can); };
  events.OnClick = [this](QWidget* s) { GridClick(s); };
  events.OnKeyDown = [this](QWidget* s, uint16_t& key, TShiftState shift) { GridKeyDown(s, key, shift); };
  events.OnKeyUp = [this](QWidget* s, uint16_t& key, TShiftState shift) { GridKeyUp(s, key, shift); };
  events.OnKeyPress = [this](QWidget* s, std::string& key) { GridKeyPress(false, s, key); };
  events.OnMouseDown = [this](QWidget* s, TMouseButton b, TShiftState shift, int x, int y) {
    GridMouseDown(s, b, shift, x, y);
  };
  events.OnMouseUp = [this](QWidget* s, TMouseButton b, TShiftState shift, int x, int y) {
    GridMouseUp(s, b, shift, x, y);
  };
  markerCols_ = grid->FixedCols();
  rememberedCol_ = grid->Col();
  formerDefaultDrawing_ = grid->DefaultDrawing();
  formerRowSelect_ = grid->Options().Contains(goRowSelect);
  // The editor closes while the fixed columns change (Qt's view of the
  // cells starts again).
  grid->SetEditorMode(false);
  grid->SetFixedCols(0);
  grid->SetOptions(grid->Options() + goRowSelect);
  grid->SetDefaultDrawing(false);
  RepaintGrid();
}

void TSelGrid::DetachGrid() {
  if (!grid_) return;
  TStringGrid* grid = grid_;
  grid_ = nullptr;
  TControlEvents& events = Events(grid);
  grid->OnDrawCell = saved_.OnDrawCell;
  grid->OnSelectCell = saved_.OnSelectCell;
  events.OnClick = saved_.OnClick;
  events.OnKeyDown = saved_.OnKeyDown;
  events.OnKeyUp = saved_.OnKeyUp;
  events.OnKeyPress = saved_.OnKeyPress;
  events.OnMouseDown = saved_.OnMouseDown;
  events.OnMouseUp = saved_.OnMouseUp;
  saved_ = {};
  grid->SetEditorMode(false);
  grid->SetFixedCols(std::min(markerCols_, grid->ColCount() - 1));
  grid->SetDefaultDrawing(formerDefaultDrawing_);
  grid->SetOptions(formerRowSelect_ ? grid->Options() + goRowSelect : grid->Options() - goRowSelect);
}

void TSelGrid::SetSpeedButton(TSpeedButton* Value) {
  if (Value == button_) return;
  DetachButton();
  if (!Value) return;
  button_ = Value;
  TControlEvents& events = Events(Value);
  savedButtonClick_ = events.OnClick;
  events.OnClick = [this](QWidget* s) { ButtonClick(s); };
  Changed();
}

void TSelGrid::DetachButton() {
  if (!button_) return;
  Events(button_).OnClick = savedButtonClick_;
  savedButtonClick_ = {};
  button_ = nullptr;
}

void TSelGrid::Loaded() {
  keyHeld_ = false;
  SetSelectionMode(selectionMode_);
}

void TSelGrid::RepaintGrid() {
  if (!grid_) return;
  grid_->viewport()->update();
  for (int r = 0; r < grid_->FixedRows(); ++r) grid_->InvalidateRow(r);
}

// --- Properties --------------------------------------------------------------

void TSelGrid::SetMarkerType(TMarkerType Value) {
  markerType_ = Value;
  RepaintGrid();
}

void TSelGrid::SetAutoNumber(bool Value) {
  autoNumber_ = Value;
  RepaintGrid();
}

void TSelGrid::SetLineSpacing(int Value) {
  lineSpacing_ = Value;
  RepaintGrid();
}

void TSelGrid::SetSelectInEditing(bool Value) {
  selectInEditing_ = Value;
  RepaintGrid();
}

void TSelGrid::SetLimitedRows(int Value) {
  limitedRows_ = Value;
  CheckSelection();
}

void TSelGrid::SetSelectionMode(TSelectionMode Value) {
  selectionMode_ = Value;
  if (grid_) {
    const TGridOptions options = grid_->Options();
    grid_->SetOptions(Value == TSelectionMode::smSingle ? options - goRangeSelect : options + goRangeSelect);
  }
  SetAllowEdit(allowEdit_);
  UpdateButton(CheckSelection() == 0);
}

void TSelGrid::SetAllowEdit(bool Value) {
  allowEdit_ = Value;
  if (!grid_) return;
  if (Value) {
    grid_->SetOptions(grid_->Options() - goRowSelect);
    grid_->SetCol(std::max(rememberedCol_, markerCols_));
    grid_->SetOptions(grid_->Options() + goEditing + goAlwaysShowEditor);
  } else {
    rememberedCol_ = grid_->Col();
    grid_->SetOptions(grid_->Options() - goEditing - goAlwaysShowEditor + goRowSelect);
  }
}

bool TSelGrid::Editing() const { return grid_ && grid_->Options().Contains(goEditing); }

bool TSelGrid::EditingLook() const { return Editing() && !selectInEditing_; }

// --- Marks -------------------------------------------------------------------

uint8_t TSelGrid::GetRowMark(int ARow) const {
  if (!grid_) return kNoMark;
  const std::string& cell = grid_->Cells(0, ARow);
  const auto first = cell.empty() ? kNoMark : static_cast<uint8_t>(cell[0]);
  return first < 4 ? first : kNoMark;
}

void TSelGrid::SetRowMark(int ARow, uint8_t Mark) {
  if (!grid_) return;
  std::string cell = grid_->Cells(0, ARow);
  const bool marked = GetRowMark(ARow) != kNoMark;
  if (Mark <= 3) {
    if (marked)
      cell[0] = static_cast<char>(Mark);
    else
      cell.insert(cell.begin(), static_cast<char>(Mark));
  } else if (marked) {
    cell.erase(0, 1);
  }
  grid_->SetCells(0, ARow, cell);
  Changed();
}

void TSelGrid::SetRowMarkRedraw(int ARow, uint8_t Mark) {
  if (GetRowMark(ARow) == Mark) return;
  SetRowMark(ARow, Mark);
  RedrawRow(ARow);
}

// The row's data cells painted now, as the classic grid drew a row outside a
// paint: Qt repaints the cells' areas of the viewport at once.
void TSelGrid::RedrawRow(int ARow) {
  if (!grid_ || !grid_->isVisible() || ARow < grid_->FixedRows()) return;
  QRegion area;
  for (int c = markerCols_; c < grid_->ColCount(); ++c) {
    const rtl::gfx::Rect r = grid_->CellRect(c, ARow);
    if (r.IsEmpty()) continue;
    // The cell, its lines and the outline pixel it shares with the cell before.
    area += QRect(r.left - 1, r.top, r.Width() + 1 + grid_->GridLineWidth(), r.Height() + grid_->GridLineWidth());
  }
  if (!area.isEmpty()) grid_->viewport()->repaint(area.translated(-ViewportOrigin(*grid_)));
}

bool TSelGrid::AnySelected() const {
  if (!grid_) return false;
  for (int r = grid_->FixedRows(); r < grid_->RowCount(); ++r)
    if (GetRowMark(r) == 2) return true;
  return false;
}

template <typename TWork>
void TSelGrid::Locked(TWork work) {
  BeginUpdate();
  try {
    work();
  } catch (...) {
    --lock_;
    throw;
  }
  EndUpdate();
}

// The walk up stops at the first data row, so a LimitedRows below 0 ends
// with nothing selected.
int TSelGrid::CheckSelection() {
  if (selectionMode_ == TSelectionMode::smSingle) {
    SelectCurrentOnly();
    return 1;
  }
  if (!grid_) return 0;
  int count = 0;
  for (int r = grid_->FixedRows(); r < grid_->RowCount(); ++r)
    if (GetRowMark(r) == 2) ++count;
  if (selectionMode_ == TSelectionMode::smLimited && count > limitedRows_) {
    Locked([&] {
      for (int r = grid_->RowCount() - 1; r >= grid_->FixedRows() && count > limitedRows_; --r)
        if (GetRowMark(r) == 2) {
          SetRowMarkRedraw(r, 1);
          --count;
        }
    });
  }
  return count;
}

void TSelGrid::EndUpdate() {
  lock_ = std::max(0, lock_ - 1);
  Changed();
}

void TSelGrid::Changed() {
  if (lock_ > 0 || !grid_) return;
  UpdateNothingSelected();
  if (const TNotifyEvent handler = OnChange) {
    ++lock_;
    try {
      handler(this);
    } catch (...) {
      --lock_;
      throw;
    }
    --lock_;
  }
  UpdateNothingSelected();
}

void TSelGrid::UpdateNothingSelected() {
  const bool nothing = !AnySelected();
  if (nothing == nothingSelected_) return;
  nothingSelected_ = nothing;
  UpdateButton(nothing);
}

void TSelGrid::ToggleRange() {
  if (!grid_) return;
  const TGridRect range = grid_->Selection();
  Locked([&] {
    for (int r = range.Top; r <= range.Bottom; ++r) {
      const uint8_t mark = GetRowMark(r);
      if (mark == 1 || mark == 2) SetRowMarkRedraw(r, mark == 1 ? 2 : 1);
    }
  });
}

// d is how many more rows the toggle would select. Rows from the range's
// bottom that the toggle would select are marked selected beforehand, so
// the toggle leaves them unselected, until the count fits; the walk never
// leaves the range.
void TSelGrid::ToggleRangeLimited() {
  if (!grid_) return;
  Locked([&] {
    const int count = CheckSelection();
    const TGridRect range = grid_->Selection();
    int d = 0;
    for (int r = range.Top; r <= range.Bottom; ++r) {
      const uint8_t mark = GetRowMark(r);
      d += mark == 1 ? 1 : mark == 2 ? -1 : 0;
    }
    for (int r = range.Bottom; r >= range.Top && count + d > limitedRows_; --r)
      if (GetRowMark(r) == 1) {
        SetRowMark(r, 2);
        --d;
      }
    ToggleRange();
  });
}

void TSelGrid::ToggleAll() {
  if (!grid_) return;
  const uint8_t from = AnySelected() ? 2 : 1;
  Locked([&] {
    for (int r = grid_->FixedRows(); r < grid_->RowCount(); ++r)
      if (GetRowMark(r) == from) SetRowMarkRedraw(r, from == 1 ? 2 : 1);
  });
}

void TSelGrid::SelectCurrentOnly() {
  if (!grid_) return;
  Locked([&] {
    for (int r = grid_->FixedRows(); r < grid_->RowCount(); ++r)
      if (IgnoreDisabled || GetRowMark(r) != 0) SetRowMarkRedraw(r, r == grid_->Row() ? 2 : 1);
  });
}

void TSelGrid::UpdateButton(bool NothingSelected) {
  if (!button_) return;
  button_->setVisible(selectionMode_ != TSelectionMode::smSingle);
  const bool enabled = selectionMode_ == TSelectionMode::smUnLimited ||
                       (selectionMode_ == TSelectionMode::smLimited && !NothingSelected);
  button_->setEnabled(enabled);
  const bool selectAll = NothingSelected && enabled;
  button_->SetGlyph(selectAll ? "SELECTALL" : "RELEASEALL", 2);
  const std::string caption = ToCp932(button_->text());
  if (caption == kSelectAll || caption == kReleaseAll) button_->setText(ToQString(selectAll ? kSelectAll : kReleaseAll));
}

// --- The grid's events -------------------------------------------------------

// The character acts as it was typed, whatever the form's handler made of
// it. On Qt the current column of a row-select grid follows the cell a
// person clicks, so there the whole row counts as current, marker column
// included.
void TSelGrid::GridKeyPress(bool fromSelf, QWidget* Sender, std::string& Key) {
  lastKey_ = Key;
  if (const auto handler = saved_.OnKeyPress) handler(Sender, Key);
  if (grid_) {
    const bool markerCurrent = grid_->Col() < markerCols_ || grid_->Options().Contains(goRowSelect);
    if (fromSelf || (markerCurrent && (selectInEditing_ || !Editing()))) ActOnKey(lastKey_);
  }
  if (editSuspended_) {
    editSuspended_ = false;
    SetAllowEdit(true);
  }
}

void TSelGrid::ActOnKey(const std::string& Key) {
  if (Key == " " || Key == "_") {
    switch (selectionMode_) {
      case TSelectionMode::smLimited:
        ToggleRangeLimited();
        break;
      case TSelectionMode::smSingle:
        SelectCurrentOnly();
        break;
      case TSelectionMode::smUnLimited:
        ToggleRange();
        break;
    }
  } else if (Key == "A" || Key == "a") {
    if (selectionMode_ == TSelectionMode::smUnLimited ||
        (selectionMode_ == TSelectionMode::smLimited && AnySelected())) {
      ToggleAll();
      if (Editing()) {
        // The editor takes the cell's new text.
        const TGridOptions options = grid_->Options();
        grid_->SetOptions(options - goEditing);
        grid_->SetOptions(options);
      }
    }
  }
}

void TSelGrid::PressKey(const char* Key) {
  std::string key = Key;
  GridKeyPress(true, grid_, key);
}

void TSelGrid::GridKeyDown(QWidget* Sender, uint16_t& Key, TShiftState Shift) {
  keyHeld_ = true;
  if (const auto handler = saved_.OnKeyDown) handler(Sender, Key, Shift);
}

void TSelGrid::GridKeyUp(QWidget* Sender, uint16_t& Key, TShiftState Shift) {
  keyHeld_ = false;
  if (const auto handler = saved_.OnKeyUp) handler(Sender, Key, Shift);
}

void TSelGrid::GridClick(QWidget* Sender) {
  if (const auto handler = saved_.OnClick) handler(Sender);
  if (selectionMode_ == TSelectionMode::smSingle) PressKey(" ");
}

void TSelGrid::GridMouseDown(QWidget* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (const auto handler = saved_.OnMouseDown) handler(Sender, Button, Shift, X, Y);
  if (!grid_ || Button != TMouseButton::mbLeft || selectionMode_ != TSelectionMode::smSingle || Editing()) return;
  if (grid_->MouseCoord(X, Y).Y >= grid_->FixedRows()) PressKey(" ");
}

// After the toggle the selection becomes one row: the row released on, or,
// released outside the rows, the last row when the range was dragged down
// to it, else the first data row. On Qt the press row is the range's
// anchor and the current row its dragged end.
void TSelGrid::GridMouseUp(QWidget* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (const auto handler = saved_.OnMouseUp) handler(Sender, Button, Shift, X, Y);
  if (!grid_ || Button != TMouseButton::mbLeft || selectionMode_ == TSelectionMode::smSingle) return;
  const int row = grid_->MouseCoord(X, Y).Y;
  if (row >= 0 && row < grid_->FixedRows()) return;
  if (!Editing()) PressKey(" ");
  if (!grid_) return;
  const TGridRect range = grid_->Selection();
  const int last = grid_->RowCount() - 1;
  const int target = row >= 0                                              ? row
                     : range.Bottom == last && grid_->Row() == range.Bottom ? last
                                                                            : grid_->FixedRows();
  grid_->SetSelection({grid_->Col(), target, grid_->Col(), target});
}

void TSelGrid::GridSelectCell(QWidget* Sender, int ACol, int ARow, bool& CanSelect) {
  if (const auto handler = saved_.OnSelectCell) handler(Sender, ACol, ARow, CanSelect);
  if (!Editing() || ACol >= markerCols_) return;
  CanSelect = false;
  if (keyHeld_ || !selectInEditing_ || !grid_->isVisible()) return;
  // A click on a marker cell while editing: the grid selects rows until the
  // next key press, and the click goes to the row's first data cell.
  editSuspended_ = true;
  SetAllowEdit(false);
  PostPressOnRow(ARow);
}

void TSelGrid::PostPressOnRow(int ARow) {
  const rtl::gfx::Rect cell = grid_->CellRect(markerCols_, ARow);
  if (cell.IsEmpty()) return;
  QWidget* viewport = grid_->viewport();
  const QPointF at = QPointF(cell.left + 10, cell.top + 1) - QPointF(ViewportOrigin(*grid_));
  QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

void TSelGrid::ButtonClick(QWidget* Sender) {
  PressKey("A");
  if (const rtl::ui::TNotifyEvent handler = savedButtonClick_) handler(Sender);
}
