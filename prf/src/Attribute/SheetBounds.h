// Bounds of the counts that layout settings give for one sheet.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/rtl/Errors.h"

// Rows, columns and blank lines of one sheet ("Skt.Count", "SKmk.Count",
// "NewLineCount"): a division finer than a thousandth of the longest paper
// (0.42 mm on A3) holds no legible figure, so a larger count could draw
// nothing more; it is held to this many, which keeps a wrong value from
// growing the sheets and their cells without end.
constexpr int kMaxSheetDivisions = 1000;

inline int BoundedBySheet(int count) { return std::min(count, kMaxSheetDivisions); }

// A count of cells, rows or columns of a frame or an object, each of which
// is laid out and kept: more than kMaxSheetDivisions is a settings error
// naming the key, as no legible cell could be drawn.
inline void CheckCellCount(std::string_view key, int count) {
  if (count > kMaxSheetDivisions)
    throw rtl::ESettingsError(std::string(key) + "は" + std::to_string(kMaxSheetDivisions) + "以下で設定して下さい。");
}

// The grid of a frame: ColCount columns by RowCount rows.
inline void CheckFrameGrid(int colCount, int rowCount) {
  CheckCellCount("ColCount", colCount);
  CheckCellCount("RowCount", rowCount);
}
