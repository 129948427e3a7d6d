/*
 * The repeating commands. Each reads its start and steps with ReadRepeat and lets Repeat walk the
 * cells. Most hand each pass to another command by name, with its column, row and positions as
 * decimal text. The tested variants first expand a test template for the pass, then choose a text,
 * a dash line or nothing.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr char kDrawData[] = "データ描画(Fontあり)";

std::string Number(int64_t n) { return std::to_string(n); }

// "データ描画(Fontあり)" with a template and a font for the pass.
void DrawData(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const TRepeatPass& at, const std::string& text,
              const std::string& font) {
  RunCommand(kDrawData, holder, grid, {Number(at.Col), Number(at.Row), text, font, Number(at.Item), Number(at.Point)});
}

// A command of the arguments column, row, template, font, item, point, run
// cell after cell from the template and font at the first two arguments.
void RepeatWithTemplate(std::string_view command, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                        const rtl::TStringList& arguments) {
  // Eight arguments: the template and the font, then the six numbers ReadRepeat reads from index
  // 2.
  CheckArgCount(arguments, 8);
  Repeat(holder, grid, ReadRepeat(arguments, 2, true), [&](const TRepeatPass& at) {
    // The template and the font go on unexpanded, and the pass's positions go on as they are.
    RunCommand(command, holder, grid,
               {Number(at.Col), Number(at.Row), arguments[0], arguments[1], Number(at.Item), Number(at.Point)});
  });
}

// The passes of a command that tests a template: draw gets each pass whose
// item and point are both numbers, with the template expanded for them.
void RepeatTested(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments,
                  int firstRepeatArgument, const std::string& test,
                  const std::function<void(const TRepeatPass& at, const std::string& text)>& draw) {
  Repeat(holder, grid, ReadRepeat(arguments, firstRepeatArgument, true), [&](const TRepeatPass& at) {
    const int32_t item = ItemAt(holder, at.Item), point = PointAt(holder, at.Point);
    // A pass whose item or point lies past the end of the object's lists draws nothing, not even a
    // dash line.
    if (item != -1 && point != -1) draw(at, ExpandTemplate(holder, test, item, point));
  });
}

// Text of spaces only counts as blank here, while the "のみ" commands test for the empty string: a
// test of spaces draws the other text or the line in the "あり" commands, and nothing in the "のみ"
// ones.
bool IsBlank(const std::string& text) { return rtl::Trim(text).empty(); }

TDblBox CellOf(const TDivideToCell& grid, const TRepeatPass& at) {
  return grid.CellRect(static_cast<int32_t>(at.Col), static_cast<int32_t>(at.Row));
}

// The text between "(" and ")" in the cell: the brackets in the cell's
// width of one character of 10 points at the text's ends, or at the cell's
// ends when the text is spread over the cell.
void DrawInBrackets(TPrfOrigin& plugin, const TDblBox& cell, const std::string& text, const TFontCL& font) {
  TFontCL open, close;
  InitFontCL(open);
  InitFontCL(close);
  // The opening bracket is right-aligned and the closing one has no horizontal bits, so both sit
  // against the text; both keep the text's vertical placement.
  open.Align = (font.Align & TextAlign::Vertical) | TextAlign::Right;
  close.Align = font.Align & TextAlign::Vertical;

  const std::vector<std::string> lines = TextLines(text);
  size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  // With no lines the font's own size is used; otherwise ClampPtToLines gets the height each line
  // has in the cell and the font's size.
  const double size =
      lines.empty() ? font.Size : ClampPtToLines(cell.Height / static_cast<double>(lines.size()), font.Size);
  const double bracket = TextWidthCols(1, open.Size);
  // The text's part is capped so that both brackets still fit in the cell.
  const double width = std::min(TextWidthCols(static_cast<double>(longest), size), cell.Width - 2 * bracket);

  double widths[3];
  // Distribute wins over Right, and Right over Centre. For a cell 100 wide, a bracket of 5 and a
  // text of 30: right gives parts of 65, 30 and 5, centre gives 35, 30 and 35, and no bit gives 5,
  // 30 and 65.
  if (font.Align & TextAlign::Distribute)
    widths[0] = bracket, widths[1] = width, widths[2] = bracket;
  else if (font.Align & TextAlign::Right)
    widths[0] = cell.Width - width - bracket, widths[1] = width, widths[2] = bracket;
  else if (font.Align & TextAlign::Centre)
    widths[0] = (cell.Width - width) / 2, widths[1] = width, widths[2] = (cell.Width - width) / 2;
  else
    widths[0] = bracket, widths[1] = width, widths[2] = cell.Width - bracket - width;
  const double oneRow[] = {1};
  const TDivideToCell parts(cell, widths, oneRow);
  DrawMultiLineText(plugin, parts.CellRect(0, 0), "(", open);
  DrawMultiLineText(plugin, parts.CellRect(1, 0), text, font);
  DrawMultiLineText(plugin, parts.CellRect(2, 0), ")", close);
}

}  // namespace

void TCommandPrfDrawContinueDatas::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                           const rtl::TStringList& arguments) {
  RepeatWithTemplate(kDrawData, holder, grid, arguments);
}

void TCommandPrfDrawContinueDatasWithKakko::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                    const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 8);
  Repeat(holder, grid, ReadRepeat(arguments, 2, true), [&](const TRepeatPass& at) {
    TFontCL font;
    InitFontCL(font);
    // The font is read by key from the object's fonts with ReadFontCL, not from the draw-object
    // fonts that CommandFont uses, and it is read again on each pass.
    if (holder.Attribute) ReadFontCL(holder.Attribute->Fonts(), font, arguments[1]);
    ApplyInfoAlign(holder, font);
    // There is no -1 test here: a position past the end is expanded as -1, and only an empty
    // result leaves the cell undrawn.
    const std::string text = ExpandTemplate(holder, arguments[0], ItemAt(holder, at.Item), PointAt(holder, at.Point));
    if (!text.empty()) DrawInBrackets(holder.Plugin, CellOf(grid, at), text, font);
  });
}

void TCommandPrfDrawContinueData2StepsTurnWithFont::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                            const rtl::TStringList& arguments) {
  RepeatWithTemplate("データ描画2行(Fontあり/折り返し)", holder, grid, arguments);
}

void TCommandPrfDrawContinueNullDataWithMoji::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                      const rtl::TStringList& arguments) {
  // Ten arguments: template, font, other template and other font, then the repeat numbers from
  // index 4.
  CheckArgCount(arguments, 10);
  RepeatTested(holder, grid, arguments, 4, arguments[0], [&](const TRepeatPass& at, const std::string& text) {
    // The first template is the test. When its text is not blank, the called command expands it
    // again.
    if (IsBlank(text))
      DrawData(holder, grid, at, arguments[2], arguments[3]);
    else
      DrawData(holder, grid, at, arguments[0], arguments[1]);
  });
}

void TCommandPrfDrawContinueNullDataWithLine::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                      const rtl::TStringList& arguments) {
  // Eight arguments: the template and the font, then the repeat numbers from index 2.
  CheckArgCount(arguments, 8);
  RepeatTested(holder, grid, arguments, 2, arguments[0], [&](const TRepeatPass& at, const std::string& text) {
    if (IsBlank(text))
      DrawDashLine(holder, CellOf(grid, at));
    else
      DrawData(holder, grid, at, arguments[0], arguments[1]);
  });
}

void TCommandPrfDrawContinueNullDataOnlyMoji::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                      const rtl::TStringList& arguments) {
  // Nine arguments: test template, other template and other font, then the repeat numbers from
  // index 3. The test template itself is never drawn.
  CheckArgCount(arguments, 9);
  RepeatTested(holder, grid, arguments, 3, arguments[0], [&](const TRepeatPass& at, const std::string& text) {
    if (text.empty()) DrawData(holder, grid, at, arguments[1], arguments[2]);
  });
}

void TCommandPrfDrawContinueNullDataOnlyLine::Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                                                      const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 7);
  RepeatTested(holder, grid, arguments, 1, arguments[0], [&](const TRepeatPass& at, const std::string& text) {
    if (text.empty()) DrawDashLine(holder, CellOf(grid, at));
  });
}
