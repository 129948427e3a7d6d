/*
 * Splits a box into equal columns, underlines one column's text width, and moves a cell cursor
 * through a grid, either down the columns or along the rows.
 */
#include "prf/src/Draw/Ryakuzu/DrawListTable.h"

#include <algorithm>
#include <vector>

#include "lib/drawing/ExtCanvas.h"

namespace {

constexpr uint8_t kCopy = 4, kClearBrush = 1;

}  // namespace

TDataXWPoint ColumnSplitter(const TDblBox& box, int32_t columns) {
  TDataXWPoint splitter;
  splitter.Setup(std::vector<double>(static_cast<size_t>(std::max(columns, 0)), 1.0), box.Width);
  splitter.Left = box.X;
  return splitter;
}

void DrawUnderLine(TExtCanvas& canvas, const TDataXWPoint& columns, int32_t c, double y, int32_t width) {
  canvas.SetPen(0, width, kDashSolid, kCopy);
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.Line(columns.TextLeft(c), y, columns.TextLeft(c) + columns.TextWidth(c), y);
}

void TCellWalk::Advance() {
  ++passed_;
  if (direction_ == 0) {
    y_ += rowHeight_;
    // After rows cells the walk starts the next column at the restart height. For example, with 3
    // rows the fourth cell is column 1 at the restart.
    if (passed_ >= rows_) {
      ++column_;
      y_ = restart_;
      passed_ = 0;
    }
  } else if (direction_ == 1) {
    ++column_;
    if (passed_ >= columns_) {
      column_ = 0;
      y_ += rowHeight_;
      passed_ = 0;
    }
  }
}
