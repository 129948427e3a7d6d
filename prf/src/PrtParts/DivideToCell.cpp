/*
 * Splits a rectangle into a grid of columns and rows through two TDataXWPoint dividers, with
 * merged ranges kept in insertion order. CellRect checks the cell, then returns the whole
 * rectangle of the first range that holds it.
 */
#include "prf/src/PrtParts/DivideToCell.h"

#include <algorithm>
#include <string>

#include "platform/rtl/Errors.h"

namespace {

const std::string kOutOfRange = "範囲外の列番号又は行番号を指定しています";

// The sum of the sizes of entries first to last; entries past the count have none.
double SizeOf(const TDataXWPoint& divider, int32_t first, int32_t last) {
  double size = 0;
  // The min with Count - 1 lets ranges run past the grid without reading past its entries.
  for (int32_t n = first; n <= std::min(last, divider.Count - 1); ++n) size += divider.ColumnWidth(n);
  return size;
}

}  // namespace

TDivideToCell::TDivideToCell(const TDblBox& rect, std::span<const double> colRatios, std::span<const double> rowRatios)
    : rowCount_(static_cast<int32_t>(rowRatios.size())), colCount_(static_cast<int32_t>(colRatios.size())) {
  // The row divider's Left takes the rectangle's Y.
  rows_.Left = rect.Y;
  rows_.Setup(rowRatios, rect.Height);
  cols_.Left = rect.X;
  cols_.Setup(colRatios, rect.Width);
}

void TDivideToCell::CheckRange(int32_t col, int32_t row) const {
  rtl::Assert(col >= 0 && col < colCount_ && row >= 0 && row < rowCount_, kOutOfRange);
}

TDblBox TDivideToCell::CellRect(int32_t col, int32_t row) const {
  CheckRange(col, row);
  // The first stored range that holds the cell wins.
  for (const TConnectCellsInfo& range : connects_)
    if (range.Holds(col, row))
      return {cols_.ColumnLeft(range.FirstCol), rows_.ColumnLeft(range.FirstRow),
              SizeOf(cols_, range.FirstCol, range.LastCol), SizeOf(rows_, range.FirstRow, range.LastRow)};
  return {cols_.ColumnLeft(col), rows_.ColumnLeft(row), cols_.ColumnWidth(col), rows_.ColumnWidth(row)};
}

void TDivideToCell::Connect(int32_t col1, int32_t row1, int32_t col2, int32_t row2) {
  // Only the lower bounds are checked.
  rtl::Assert(std::min(col1, col2) >= 0 && std::min(row1, row2) >= 0, kOutOfRange);
  connects_.push_back({std::min(col1, col2), std::max(col1, col2), std::min(row1, row2), std::max(row1, row2)});
}
