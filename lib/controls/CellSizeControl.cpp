/*
 * Turns the entries of four change-notifying lists into grid_'s column widths, row heights and
 * fixed texts. Each list's OnChange reapplies its own part; setting a grid or calling Loaded
 * reapplies everything. Sizes are measured from "0" in the grid's font. Every Apply step does
 * nothing while no grid is set, and grid_ clears itself when the grid is destroyed.
 */
#include "lib/controls/CellSizeControl.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/rtl/Format.h"

namespace gfx = rtl::gfx;

namespace {

// Sizes are computed in 64 bits and clamped to 0 to INT_MAX, so large counts cannot overflow an
// int.
int Pixels(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX)); }

// The size of "0" in the grid's font.
gfx::Size Zero(TStringGrid& grid) {
  gfx::TDeviceContext& dc = *grid.Canvas();
  // Saving the device-context state keeps the selected font from staying on the grid's canvas.
  const int saved = dc.SaveDC();
  dc.SelectFont(grid.Font());
  const gfx::Size size = dc.GetTextExtent("0");
  dc.RestoreDC(saved);
  return size;
}

}  // namespace

TCellSizeControl::TCellSizeControl(QObject* owner) : QObject(owner) {
  eachColChars_.OnChange = [this] { ApplyColChars(); };
  eachRowLines_.OnChange = [this] { ApplyRowLines(); };
  fixedColStrings_.OnChange = [this] { ApplyFixedColStrings(); };
  fixedRowStrings_.OnChange = [this] { ApplyFixedRowStrings(); };
}

TCellSizeControl::~TCellSizeControl() {
  // OnChange is cleared before the lists are destroyed, so no callback reaches a half-destroyed
  // control.
  for (TNotifyStringList* list : {&eachColChars_, &eachRowLines_, &fixedColStrings_, &fixedRowStrings_})
    list->OnChange = nullptr;
}

void TCellSizeControl::SetStringGrid(TStringGrid* Value) {
  grid_ = Value;
  ApplyAll();
}

void TCellSizeControl::Loaded() { ApplyAll(); }

void TCellSizeControl::ApplyAll() {
  // The defaults go first, because an entry of 0 falls back to the grid's current default size.
  SetDefaultColChars(defaultColChars_);
  SetDefaultRowLines(defaultRowLines_);
  ApplyFixedColStrings();
  ApplyFixedRowStrings();
}

int TCellSizeControl::ColWidth(int chars, int fallback) {
  // A negative count is pixels: -30 gives 30.
  if (chars < 0) return Pixels(-int64_t{chars});
  if (chars == 0) return fallback;
  // With a "0" 7 pixels wide, 10 characters give 10 * 7 + 4 = 74.
  return Pixels(int64_t{chars} * Zero(*grid_).cx + 4);
}

int TCellSizeControl::RowHeight(int lines, int fallback) {
  if (lines < 0) return Pixels(-int64_t{lines});
  if (lines == 0) return fallback;
  // With a "0" 13 pixels high, 2 lines give 2 * (13 + 2) + 2 = 32.
  return Pixels(int64_t{lines} * (Zero(*grid_).cy + 2) + 2);
}

void TCellSizeControl::SetDefaultColChars(int Value) {
  defaultColChars_ = Value;
  if (!grid_) return;
  grid_->SetDefaultColWidth(ColWidth(Value, 64));
  ApplyColChars();
}

void TCellSizeControl::SetDefaultRowLines(int Value) {
  defaultRowLines_ = Value;
  if (!grid_) return;
  grid_->SetDefaultRowHeight(RowHeight(Value, 24));
  ApplyRowLines();
}

void TCellSizeControl::ApplyColChars() {
  if (!grid_) return;
  for (int c = 0; c < grid_->ColCount(); ++c) {
    // A missing entry counts as 0 and takes the default width; StrToInt throws on an entry that is
    // not an integer.
    const int chars = c < eachColChars_.Count() ? rtl::StrToInt(eachColChars_[c]) : 0;
    grid_->SetColWidths(c, ColWidth(chars, grid_->DefaultColWidth()));
  }
}

void TCellSizeControl::ApplyRowLines() {
  if (!grid_) return;
  for (int r = 0; r < grid_->RowCount(); ++r) {
    const int lines = r < eachRowLines_.Count() ? rtl::StrToInt(eachRowLines_[r]) : 0;
    grid_->SetRowHeights(r, RowHeight(lines, grid_->DefaultRowHeight()));
  }
}

// The first entry goes to the other list as well (whose change writes its
// cells), then the cells of the fixed row.
void TCellSizeControl::ApplyFixedColStrings() {
  if (!grid_) return;
  // Add or Put fires the other list's OnChange, whose apply finds the first entries equal and
  // writes nothing back, so the exchange stops after one round.
  if (fixedColStrings_.Count() > 0) {
    if (fixedRowStrings_.Count() == 0)
      fixedRowStrings_.Add(fixedColStrings_[0]);
    else if (fixedRowStrings_[0] != fixedColStrings_[0])
      fixedRowStrings_.Put(0, fixedColStrings_[0]);
  }
  // Only existing columns get a text; extra entries are ignored.
  for (int i = 0; i < grid_->ColCount() && i < fixedColStrings_.Count(); ++i) grid_->SetCells(i, 0, fixedColStrings_[i]);
}

void TCellSizeControl::ApplyFixedRowStrings() {
  if (!grid_) return;
  if (fixedRowStrings_.Count() > 0) {
    if (fixedColStrings_.Count() == 0)
      fixedColStrings_.Add(fixedRowStrings_[0]);
    else if (fixedColStrings_[0] != fixedRowStrings_[0])
      fixedColStrings_.Put(0, fixedRowStrings_[0]);
  }
  for (int i = 0; i < grid_->RowCount() && i < fixedRowStrings_.Count(); ++i) grid_->SetCells(0, i, fixedRowStrings_[i]);
}
