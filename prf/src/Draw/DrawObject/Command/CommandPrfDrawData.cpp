/*
 * Draws text commands into one grid cell. Each Execute checks its argument count and gets the cell
 * from CellAt. It builds a font either from an explicit size and alignment or from a named command
 * font. It then expands a text template for the item and survey point given by two arguments. The
 * two-step variants put two texts in one cell: either two templates with two fonts, or one
 * template wrapped to two lines and fitted to the cell.
 */
#include "lib/drawing/UnDrawText.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

// The template expanded for the item and the point positions of the
// arguments at itemArgument and the one after it.
std::string TextAt(const TCommandHoldPDObjectAttr& holder, const std::string& text, const rtl::TStringList& arguments,
                   int itemArgument) {
  // Both positions are read with LenientInt and mapped through the holder, so the caller must
  // supply itemArgument + 1. Each caller's count covers it: 7 arguments for itemArgument 3 reaches
  // index 6, and 8 for itemArgument 6 reaches index 7.
  const int32_t item = ItemAt(holder, LenientInt(arguments[itemArgument]));
  const int32_t point = PointAt(holder, LenientInt(arguments[itemArgument + 1]));
  return ExpandTemplate(holder, text, item, point);
}

}  // namespace

void TCommandPrfDrawDataWithoutFont::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                             const rtl::TStringList& arguments) {
  // Template at 2, item and point at 3 and 4, font size at 5 and alignment at 6.
  CheckArgCount(arguments, 7);
  const TDblBox cell = CellAt(grid, arguments);
  TFontCL font;
  // Defaults come first so that only size and alignment differ from an initialised font.
  InitFontCL(font);
  font.Size = LenientInt(arguments[5]);
  font.Align = LenientInt(arguments[6]);
  // Runs after the alignment is set, so it sees the argument's alignment rather than the default.
  ApplyInfoAlign(holder, font);
  DrawMultiLineText(holder.Plugin, cell, TextAt(holder, arguments[2], arguments, 3), font);
}

void TCommandPrfDrawDataWithFont::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                          const rtl::TStringList& arguments) {
  // Template at 2, font name at 3, item and point at 4 and 5.
  CheckArgCount(arguments, 6);
  const TDblBox cell = CellAt(grid, arguments);
  const TFontCL font = CommandFont(holder, arguments[3]);
  DrawMultiLineText(holder.Plugin, cell, TextAt(holder, arguments[2], arguments, 4), font);
}

void TCommandPrfDrawData2StepsWithFont::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                const rtl::TStringList& arguments) {
  // Both templates (2 and 3) are expanded for the same item and point at 6 and 7, each with its
  // own font (4 and 5).
  CheckArgCount(arguments, 8);
  const TDblBox cell = CellAt(grid, arguments);
  const TFontCL font1 = CommandFont(holder, arguments[4]);
  const TFontCL font2 = CommandFont(holder, arguments[5]);
  const std::string text1 = TextAt(holder, arguments[2], arguments, 6);
  const std::string text2 = TextAt(holder, arguments[3], arguments, 6);
  DrawTwoTexts(holder.Plugin, cell, text1, text2, font1, font2);
}

void TCommandPrfDrawData2StepsTurnWithFont::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                    const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 6);
  const TDblBox cell = CellAt(grid, arguments);
  const TFontCL font = CommandFont(holder, arguments[3]);
  std::string wrapped;
  // The wrap uses the cell's height and width and the font size, and writes its result into
  // wrapped before the fitted draw.
  WrapTwoLines(TextAt(holder, arguments[2], arguments, 4), wrapped, cell.Height, cell.Width, font.Size);
  DrawMultiLineTextFit(holder.Plugin, cell, wrapped, font);
}
