/*
 * Draws outline figures: an ellipse inscribed in a cell, or chosen edges of a cell. Both read the
 * pen from arguments 2 to 5 and set a brush with no colour and style kClearBrush. ReadOutlinePen
 * parses the arguments and SetOutlinePen applies them to the plug-in's canvas before any drawing.
 */
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnFontCL.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/Draw/DrawObject/PrfDrawOneData.h"
#include "prf/src/Draw/PenModeName.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr uint8_t kClearBrush = 1;

// The pen and brush of an outline: the pen width, the colour, the line
// style and the pen mode of the arguments 2 to 5.
struct TOutlinePen {
  int32_t Width;
  int32_t Color;
  int32_t DashMask;
  uint8_t Mode;
};

// Width is read leniently and colour strictly; the dash mask and the pen mode are looked up by
// name.
TOutlinePen ReadOutlinePen(const rtl::TStringList& arguments) {
  return {LenientInt(arguments[2]), StrictInt(arguments[3]), LineStyleOfName(arguments[4]),
          static_cast<uint8_t>(PenModeOfName(arguments[5]))};
}

void SetOutlinePen(TPrfOrigin& plugin, const TOutlinePen& pen) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  // The colour goes through PrintColor before it reaches the pen.
  canvas.SetPen(PrintColor(plugin, pen.Color), pen.Width, pen.DashMask, pen.Mode);
  canvas.SetBrush(kNoColor, kClearBrush);
}

}  // namespace

void TCommandPrfDrawEllipse::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                     const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 6);
  const TDblBox cell = CellAt(grid, arguments);
  SetOutlinePen(holder.Plugin, ReadOutlinePen(arguments));
  // Centre and radii come from the cell: X=10, Y=20, W=30, H=10 gives centre (25, 25) and radii 15
  // and 5.
  holder.Plugin.DrawCanvas->Ellipse(cell.X + cell.Width / 2, cell.Y + cell.Height / 2, cell.Width / 2, cell.Height / 2,
                                    0);
}

// The arguments are not counted: any number of edges may follow the pen.
void TCommandPrfDrawLine::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                  const rtl::TStringList& arguments) {
  constexpr int kPenArguments = 6;
  // Fewer than six arguments raise the list index error with the count.
  if (arguments.Count() < kPenArguments) RaiseListIndexError(arguments.Count());
  const int32_t col = StrictInt(arguments[0]), row = StrictInt(arguments[1]);
  // The range is checked before the pen is set, so a cell outside the grid fails without touching
  // the canvas.
  grid.CheckRange(col, row);
  const TOutlinePen pen = ReadOutlinePen(arguments);
  SetOutlinePen(holder.Plugin, pen);
  TPrfDrawOneData cells(holder.Plugin, grid);
  // Each argument from index 6 on names one edge and costs one DrawCell call; with exactly six
  // arguments only the pen is set.
  for (int i = kPenArguments; i < arguments.Count(); ++i)
    cells.DrawCell(col, row, pen.Width, pen.Color, pen.DashMask, pen.Mode, EdgeOfName(arguments[i]));
}
