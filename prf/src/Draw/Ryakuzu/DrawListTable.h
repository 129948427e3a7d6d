// What the work-type and the item tables share: the columns of the frame,
// the line under a cell and the walk from cell to cell.
#pragma once

#include <cstdint>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/DblTypes2.h"

class TExtCanvas;

// Columns of equal width over the box, from its left; none for a count of 0
// or less.
TDataXWPoint ColumnSplitter(const TDblBox& box, int32_t columns);

// The line at y under the text width of column c: black, solid, width pixels.
void DrawUnderLine(TExtCanvas& canvas, const TDataXWPoint& columns, int32_t c, double y, int32_t width);

// The column and the top of the cell being drawn. Direction 0 goes down each
// column and then to the top (the restart) of the next one; direction 1
// along each row and then to the start of the next row; any other direction
// stays on the first cell.
class TCellWalk {
public:
  TCellWalk(int32_t direction, int32_t rows, int32_t columns, double rowHeight, double top, double restart)
      : direction_(direction), rows_(rows), columns_(columns), rowHeight_(rowHeight), restart_(restart), y_(top) {}

  int32_t Column() const { return column_; }
  double Y() const { return y_; }
  // Moves on from the cell just drawn.
  void Advance();

private:
  int32_t direction_, rows_, columns_;
  double rowHeight_, restart_;
  int32_t column_ = 0;
  double y_;
  int32_t passed_ = 0;  // cells drawn in the current column or row
};
