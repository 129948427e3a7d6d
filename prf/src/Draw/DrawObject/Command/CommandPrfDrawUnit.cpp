#include <string>

#include "lib/drawing/UnDrawText.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr char kSekkeichiUnit[] = "$設計値単位$";
constexpr char kSaUnit[] = "$差単位$";
// Units are the item's, read at the first survey point.
constexpr int32_t kUnitPoint = 1;

// column, row, font, item: the unit of the item in the cell.
void DrawUnit(const char* unit, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
              const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 4);
  const TDblBox cell = CellAt(grid, arguments);
  const TFontCL font = CommandFont(holder, arguments[2]);
  const int32_t item = ItemAt(holder, LenientInt(arguments[3]));
  DrawValueTextInBox(holder.Plugin, cell, ExpandTemplate(holder, unit, item, kUnitPoint), font);
}

// The unit every item of the object gives; empty when they differ or when
// the object shows no item or no survey point.
std::string SharedUnit(const TCommandHoldPDObjectAttr& holder, const char* unit) {
  if (holder.ItemCount() < 1 || holder.PointCount() < 1) return {};
  const std::string first = ExpandTemplate(holder, unit, holder.ItemIndex(0), kUnitPoint);
  for (int32_t i = 1; i < holder.ItemCount(); ++i)
    if (ExpandTemplate(holder, unit, holder.ItemIndex(i), kUnitPoint) != first) return {};
  return first;
}

// column, row, font, caption: the caption right-aligned before the unit all
// items share; nothing when they share none.
void DrawUnitPage(const char* unit, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                  const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 4);
  const TDblBox cell = CellAt(grid, arguments);
  const TFontCL unitFont = CommandFont(holder, arguments[2]);
  TFontCL captionFont;
  InitFontCL(captionFont);
  captionFont.Align = (unitFont.Align & TextAlign::Vertical) | TextAlign::Right;
  const std::string text = SharedUnit(holder, unit);
  if (text.empty()) return;
  const std::string& caption = arguments[3];
  const double captionWidth = TextWidthCols(static_cast<double>(caption.size()), captionFont.Size);
  const double widths[] = {captionWidth, cell.Width - captionWidth};
  const double oneRow[] = {1};
  const TDivideToCell parts(cell, widths, oneRow);
  DrawMultiLineText(holder.Plugin, parts.CellRect(0, 0), caption, captionFont);
  DrawValueTextInBox(holder.Plugin, parts.CellRect(1, 0), text, unitFont);
}

// font, column, row, column step, row step, item step: the unit command cell
// after cell.
void RepeatUnit(std::string_view command, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 6);
  Repeat(holder, grid, ReadRepeat(arguments, 1, false), [&](const TRepeatPass& at) {
    RunCommand(command, holder, grid,
               {std::to_string(at.Col), std::to_string(at.Row), arguments[0], std::to_string(at.Item)});
  });
}

}  // namespace

void TCommandPrfDrawSekkeichiUnit::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                           const rtl::TStringList& arguments) {
  DrawUnit(kSekkeichiUnit, holder, grid, arguments);
}

void TCommandPrfDrawSaUnit::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                    const rtl::TStringList& arguments) {
  DrawUnit(kSaUnit, holder, grid, arguments);
}

void TCommandPrfDrawSekkeichiUnitPage::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                               const rtl::TStringList& arguments) {
  DrawUnitPage(kSekkeichiUnit, holder, grid, arguments);
}

void TCommandPrfDrawSaUnitPage::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                        const rtl::TStringList& arguments) {
  DrawUnitPage(kSaUnit, holder, grid, arguments);
}

void TCommandPrfDrawContinueSekkeichiUnit::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                   const rtl::TStringList& arguments) {
  RepeatUnit("データ描画(設計値単位)", holder, grid, arguments);
}

void TCommandPrfDrawContinueSaUnit::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                            const rtl::TStringList& arguments) {
  RepeatUnit("データ描画(差単位)", holder, grid, arguments);
}
