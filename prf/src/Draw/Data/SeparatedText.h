// The separated cell of a data-table column: a value of several lines (such
// as a positive and a negative difference) laid out in the halves or the
// slices of its cell, each part on the side its sign gives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"

struct TSeparateOptions {
  bool AdjustZero = false;     // parts that are all 0 become one
  bool PlusMinusZero = false;  // that one part gets "±"
  bool Rows = false;           // each part in its own slice of the height
  bool Swapped = false;        // left and right exchanged
  int32_t ZeroAlign = 0;       // a part 0 goes left (0) or right (2); else centred
};

struct TSeparatedPart {
  std::string Text;  // re-justified inside its own length
  TDblBox Box;
  int32_t Align = -1;  // the alignment word to draw with; -1 the font's own
};

// The parts of value (split at its line breaks) in the cell row.
std::vector<TSeparatedPart> SeparateValue(const std::string& value, const TDblBox& row,
                                          const TSeparateOptions& options);
