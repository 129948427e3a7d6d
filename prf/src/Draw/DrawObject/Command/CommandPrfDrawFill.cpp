/*
 * Fills cells with a solid colour. The plain command takes the colour as a number. The item
 * variant looks up the item's colour and reruns the plain command by name, and the continuing
 * variant repeats the item command over cells. These commands call each other through RunCommand
 * by their registered names.
 */
#include <string>

#include "lib/drawing/UnDrawText.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/Draw/UNUnitConversion.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr uint8_t kSolidBrush = 0;

}  // namespace

void TCommandPrfDrawFillRect::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                      const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 3);
  const TDblBox cell = CellAt(grid, arguments);
  const int32_t color = StrictInt(arguments[2]);
  // A brush without colour would fill white over what the cell holds.
  if (color == kNoColor) return;
  // Pen and brush get the same colour, so the outline blends into the fill.
  TPenRec pen = InitPenRec();
  pen.Color = color;
  TBrushRec brush = InitBrushRec();
  brush.Color = color;
  brush.Style = kSolidBrush;
  DrawRectRec(*holder.Plugin.DrawCanvas, FillCellBox(cell), pen, brush);
  // The filled box and colour are also recorded on the plug-in after drawing.
  holder.Plugin.NoteFill(FillCellBox(cell), color);
}

void TCommandPrfDrawSKmkFillRect::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                          const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 3);
  const int32_t color = holder.Plugin.ItemColor(ItemAt(holder, LenientInt(arguments[2])));
  // The colour is passed back as decimal text, because commands take string arguments.
  RunCommand("塗り潰し", holder, grid, {arguments[0], arguments[1], std::to_string(color)});
}

void TCommandPrfDrawContinueSKmkFillRect::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                  const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 5);
  // An object with no survey points repeats nothing.
  if (holder.PointCount() == 0) return;
  // Each pass supplies a column, a row and an item, which become the three arguments of the item
  // fill command.
  Repeat(holder, grid, ReadRepeat(arguments, 0, false), [&](const TRepeatPass& at) {
    RunCommand("塗り潰し(測定項目)", holder, grid,
               {std::to_string(at.Col), std::to_string(at.Row), std::to_string(at.Item)});
  });
}
