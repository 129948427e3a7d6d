/*
 * Draws the borders of one cell of a divided grid on the plug-in's canvas, and passes merges of
 * cell ranges on to that grid, so later calls get the merged rectangle for a cell. The pen is set
 * on each call from the arguments, and the brush uses no colour, so a closed box leaves the inside
 * of the cell as it was.
 */
#include "prf/src/Draw/DrawObject/PrfDrawOneData.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnFontCL.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr uint8_t kClearBrush = 1;

}  // namespace

void TPrfDrawOneData::Connect(int32_t col1, int32_t row1, int32_t col2, int32_t row2) {
  grid_.Connect(col1, row1, col2, row2);
}

void TPrfDrawOneData::RemoveConnects() { grid_.RemoveConnects(); }

// Each set bit draws on its own, so Rect together with Left draws the left edge twice.
void TPrfDrawOneData::DrawCell(int32_t col, int32_t row, int32_t penWidth, int32_t color, int32_t dashMask,
                               uint8_t penMode, uint8_t edges) {
  const TDblBox cell = grid_.CellRect(col, row);
  const double left = cell.X, top = cell.Y, right = cell.X + cell.Width, bottom = cell.Y + cell.Height;
  TExtCanvas& canvas = plugin_.DrawCanvas();
  canvas.SetPen(PrintColor(plugin_, color), penWidth, dashMask, penMode);
  canvas.SetBrush(kNoColor, kClearBrush);
  if (edges & CellEdge::Rect) canvas.Rectangle(left, top, right, bottom);
  if (edges & CellEdge::Left) canvas.Line(left, top, left, bottom);
  if (edges & CellEdge::Top) canvas.Line(left, top, right, top);
  if (edges & CellEdge::Right) canvas.Line(right, top, right, bottom);
  if (edges & CellEdge::Bottom) canvas.Line(left, bottom, right, bottom);
  if (edges & CellEdge::Slash) canvas.Line(right, top, left, bottom);
  if (edges & CellEdge::BackSlash) canvas.Line(left, top, right, bottom);
}
