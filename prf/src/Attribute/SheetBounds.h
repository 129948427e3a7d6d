// Bounds of the counts that layout settings give for one sheet.
#pragma once

#include <algorithm>

// Rows, columns and blank lines of one sheet ("Skt.Count", "SKmk.Count",
// "NewLineCount"): a division finer than a thousandth of the longest paper
// (0.42 mm on A3) holds no legible figure, so a larger count could draw
// nothing more; it is held to this many, which keeps a wrong value from
// growing the sheets and their cells without end.
constexpr int kMaxSheetDivisions = 1000;

inline int BoundedBySheet(int count) { return std::min(count, kMaxSheetDivisions); }
