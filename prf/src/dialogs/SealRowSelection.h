// The selection column of the seal forms' name grid, in single mode: each
// data row carries a mark (0 disabled, 1 unselected, 2 selected), the row a
// person moves to or clicks is the one selected, and the fixed column shows
// the row numbers. The forms reach the grid's selection only through this
// class.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Events.h"

class TStringGrid;

class TSealRowSelection {
public:
  explicit TSealRowSelection(TStringGrid& grid);

  // The mark of a data row (from 1); 255 for a row without one.
  uint8_t GetRowMark(int row) const;
  // Sets the mark of a data row and reports the change.
  void SetRowMark(int row, uint8_t mark);
  // The grid's rows changed: every data row is numbered and unmarked.
  void Reset();

  // The marks changed.
  rtl::ui::TNotifyEvent OnChange;

private:
  // The grid's current row is selected, every other row unselected.
  void SelectCurrentOnly();
  void Changed();

  TStringGrid& grid_;
  std::vector<uint8_t> marks_;  // index = data row - 1
};
