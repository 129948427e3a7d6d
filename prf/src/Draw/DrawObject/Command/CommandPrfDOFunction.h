// What the drawing commands share: the argument-count check, the argument
// conventions of the command lines, the font and the text of a cell, the
// dash line of an empty cell and the loop of the repeating commands.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"
#include "platform/rtl/StringList.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"

// Bits of a font's alignment word (the flag word of TextOut) that the
// commands set and test.
namespace TextAlign {
constexpr int32_t Centre = 0x01;
constexpr int32_t Right = 0x02;
constexpr int32_t Distribute = 0x04;  // the characters spread over the width
constexpr int32_t Vertical = 0x30;    // the vertical placement
}  // namespace TextAlign

// The assertion "コマンドの引数が間違っています" unless there are exactly
// count arguments.
void CheckArgCount(const rtl::TStringList& arguments, int count);

// A lenient number: the first number in the text, 0 when it holds none.
int32_t LenientInt(const std::string& text);
// A strict number: a decimal integer or "$" and hexadecimal digits;
// EConvertError for anything else.
int32_t StrictInt(const std::string& text);
// The dash mask of "lsSolid", "lsDash", "lsDot", "lsDashDot",
// "lsDashDotDot" or "lsClear" (no line), compared exactly; any other text
// draws solid.
int32_t LineStyleOfName(std::string_view name);
// The edge (CellEdge) of "ltRect", "ltLeft", "ltTop", "ltRight", "ltBottom",
// "ltSlash" or "ltBackSlash", compared exactly; any other text is the box.
uint8_t EdgeOfName(std::string_view name);

// The cell of the column and the row in the first two arguments (lenient).
TDblBox CellAt(const TDivideToCell& grid, const rtl::TStringList& arguments);

// The item (survey-point) number at a position from 1 of the object's list;
// -1 past its end, the list index error for a position of 0 or less.
int32_t ItemAt(const TCommandHoldPDObjectAttr& holder, int64_t position);
int32_t PointAt(const TCommandHoldPDObjectAttr& holder, int64_t position);

// In the info mode the characters of a text are spread over its cell's
// width; its vertical placement stays.
void ApplyInfoAlign(const TCommandHoldPDObjectAttr& holder, TFontCL& font);
// The draw-object font of key, the defaults of InitFontCL when the object
// has no attribute; aligned for the info mode.
TFontCL CommandFont(const TCommandHoldPDObjectAttr& holder, const std::string& key);
// The template expanded for an item and a survey-point number.
std::string ExpandTemplate(const TCommandHoldPDObjectAttr& holder, const std::string& text, int32_t item,
                           int32_t point);
// Runs a command of the registry by its name.
void RunCommand(std::string_view name, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                std::initializer_list<std::string> arguments);

// The mark of an empty cell: a thin black line across the middle of the
// cell, a fifth of its width in from either side.
void DrawDashLine(TCommandHoldPDObjectAttr& holder, const TDblBox& cell);

// Where a repeating command starts and how far each pass steps. Commands
// that step through survey points also end past the object's last point.
struct TRepeat {
  int64_t Col = 0, Row = 0;
  int64_t ColStep = 0, RowStep = 0, ItemStep = 0;
  std::optional<int64_t> PointStep;
};
// The cell and the positions (from 1) of the item and the point of a pass.
struct TRepeatPass {
  int64_t Col = 0, Row = 0, Item = 1, Point = 1;
};
// The start column and row and the steps from the argument at first on:
// column, row, column step, row step, item step and, withPoints, point step.
TRepeat ReadRepeat(const rtl::TStringList& arguments, int first, bool withPoints);
// Runs pass for each cell until the column or the row leaves the grid on
// either side, or the item (point) position passes the object's list, and
// never more often than the grid has cells. Steps may be 0 or negative; when
// all are 0 the one cell is drawn once.
void Repeat(const TCommandHoldPDObjectAttr& holder, const TDivideToCell& grid, const TRepeat& repeat,
            const std::function<void(const TRepeatPass& pass)>& pass);
