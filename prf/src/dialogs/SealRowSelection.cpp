/*
 * Keeps one mark per data row beside a string grid and selects a single row on click or Space.
 * Each reported change repaints the grid and runs OnChange as a guarded handler; Reset resizes the
 * marks without reporting.
 */
#include "prf/src/dialogs/SealRowSelection.h"

#include "lib/controls/StringGrid.h"
#include "platform/ui/Application.h"

namespace {

constexpr uint8_t kNoMark = 255;
constexpr uint8_t kUnselected = 1;
constexpr uint8_t kSelected = 2;

}  // namespace

TSealRowSelection::TSealRowSelection(TStringGrid& grid) : grid_(grid) {
  rtl::ui::TControlEvents& events = rtl::ui::Events(&grid);
  events.OnClick = [this](QWidget*) { SelectCurrentOnly(); };
  events.OnKeyPress = [this](QWidget*, std::string& key) {
    if (key == " ") SelectCurrentOnly();
  };
}

uint8_t TSealRowSelection::GetRowMark(int row) const {
  // Row 1 is marks_[0]; rows before 1 or past the marks give 255.
  return row >= 1 && row <= static_cast<int>(marks_.size()) ? marks_[row - 1] : kNoMark;
}

void TSealRowSelection::SetRowMark(int row, uint8_t mark) {
  if (row < 1 || row > static_cast<int>(marks_.size())) return;
  marks_[row - 1] = mark;
  Changed();
}

void TSealRowSelection::Reset() {
  const int rows = grid_.RowCount() - grid_.FixedRows();
  // A grid of 4 rows with 1 fixed gets 3 marks of 1 and the texts 1 to 3 in column 0 of rows 1 to
  // 3.
  marks_.assign(rows > 0 ? static_cast<size_t>(rows) : 0, kUnselected);
  for (int row = 1; row <= rows; ++row) grid_.SetCells(0, row, std::to_string(row));
}

void TSealRowSelection::SelectCurrentOnly() {
  const int current = grid_.Row();
  // Disabled marks (0) also become 1 or 2 here.
  for (size_t i = 0; i < marks_.size(); ++i) marks_[i] = static_cast<int>(i) + 1 == current ? kSelected : kUnselected;
  Changed();
}

// The event is run as a handler: an error it raises is said here and goes
// no further into the grid's event handling.
void TSealRowSelection::Changed() {
  grid_.viewport()->update();
  if (OnChange) rtl::ui::RunHandler([this] { OnChange(&grid_); });
}
