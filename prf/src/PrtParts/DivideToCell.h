// The grid of cells of a scripted draw object: its rectangle cut into columns
// and rows by two lists of ratios, with rectangular ranges of cells merged
// into one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/DblTypes2.h"

// Ratios of one direction as the settings give them.
using TArrayOfRatio = std::vector<double>;

// One merged range: the columns and the rows from the smaller to the larger
// of the two corner numbers.
struct TConnectCellsInfo {
  int32_t FirstCol = 0, LastCol = 0;
  int32_t FirstRow = 0, LastRow = 0;

  bool Holds(int32_t col, int32_t row) const {
    return col >= FirstCol && col <= LastCol && row >= FirstRow && row <= LastRow;
  }
};

class TDivideToCell {
public:
  // The rectangle's width is shared by the column ratios from its X
  // rightwards and its height by the row ratios from its Y downwards; a sum
  // of 0 counts as 100, so ratios that are all 0 give cells of size 0.
  TDivideToCell(const TDblBox& rect, std::span<const double> colRatios, std::span<const double> rowRatios);

  int32_t ColCount() const { return colCount_; }
  int32_t RowCount() const { return rowCount_; }

  // The cell's rectangle, or that of the whole range when the cell lies in a
  // merged range (the oldest such range decides). Columns and rows past the
  // counts add no size, and a range that starts past them starts at the
  // grid's left or top edge.
  TDblBox CellRect(int32_t col, int32_t row) const;
  // The assertion "範囲外の列番号又は行番号を指定しています" for a cell
  // outside the grid.
  void CheckRange(int32_t col, int32_t row) const;

  // Merges the range between two corner cells, which may lie past the counts
  // but not before the first column or row (the range assertion).
  void Connect(int32_t col1, int32_t row1, int32_t col2, int32_t row2);
  void RemoveConnects() { connects_.clear(); }

private:
  std::vector<TConnectCellsInfo> connects_;
  int32_t rowCount_;
  int32_t colCount_;
  TDataXWPoint rows_;
  TDataXWPoint cols_;
};
