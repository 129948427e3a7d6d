/*
 * Helpers the drawing commands share: name tables for line styles and edges, conversion of 1-based
 * list positions, a cell's fonts and templates, running another command by name through the
 * command registry, and the repeating loop. Commands check their argument count first, so the
 * indexing helpers assume the count is right.
 */
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "prf/src/Attribute/Custom/UNGetFontForDrawObject.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/PrfDrawOneData.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/DivideToCell.h"

namespace {

constexpr char kWrongArgCount[] = "コマンドの引数が間違っています";
constexpr int32_t kClearBrush = 1;

struct TNamedValue {
  std::string_view Name;
  int32_t Value;
};

constexpr TNamedValue kLineStyles[] = {
    {"lsSolid", kDashSolid},           {"lsDash", kDashDash}, {"lsDot", kDashDot}, {"lsDashDot", kDashDashDot},
    {"lsDashDotDot", kDashDashDotDot}, {"lsClear", kDashNone}};
constexpr TNamedValue kEdges[] = {
    {"ltRect", CellEdge::Rect},          {"ltLeft", CellEdge::Left},     {"ltTop", CellEdge::Top},
    {"ltRight", CellEdge::Right},        {"ltBottom", CellEdge::Bottom}, {"ltSlash", CellEdge::Slash},
    {"ltBackSlash", CellEdge::BackSlash}};

// A linear scan with exact comparison; a name with other case or spaces, and the empty name, get
// otherwise.
template <size_t N>
int32_t ValueOfName(const TNamedValue (&table)[N], std::string_view name, int32_t otherwise) {
  for (const TNamedValue& entry : table)
    if (entry.Name == name) return entry.Value;
  return otherwise;
}

// The index (from 0) of a position from 1; the list index error for a
// position of 0 or less.
int32_t IndexOfPosition(int64_t position) {
  if (position < 1) RaiseListIndexError(position - 1);
  // The clamp keeps the narrowing from wrapping past INT32_MAX; position 1 gives 0, position 5
  // gives 4.
  return static_cast<int32_t>(std::min<int64_t>(position - 1, INT32_MAX));
}

}  // namespace

void CheckArgCount(const rtl::TStringList& arguments, int count) {
  rtl::Assert(arguments.Count() == count, kWrongArgCount);
}

int32_t LenientInt(const std::string& text) { return TKstring::StrToIntEx(text); }

int32_t StrictInt(const std::string& text) { return rtl::StrToInt(text); }

int32_t LineStyleOfName(std::string_view name) { return ValueOfName(kLineStyles, name, kDashSolid); }

uint8_t EdgeOfName(std::string_view name) { return static_cast<uint8_t>(ValueOfName(kEdges, name, CellEdge::Rect)); }

TDblBox CellAt(const TDivideToCell& grid, const rtl::TStringList& arguments) {
  return grid.CellRect(LenientInt(arguments[0]), LenientInt(arguments[1]));
}

int32_t ItemAt(const TCommandHoldPDObjectAttr& holder, int64_t position) {
  return holder.ItemIndex(IndexOfPosition(position));
}

int32_t PointAt(const TCommandHoldPDObjectAttr& holder, int64_t position) {
  return holder.PointIndex(IndexOfPosition(position));
}

void ApplyInfoAlign(const TCommandHoldPDObjectAttr& holder, TFontCL& font) {
  // Only the vertical bits survive and the horizontal ones become Distribute: an Align of 0x12
  // becomes 0x14.
  if (holder.Plugin.IsKmkInfo()) font.Align = (font.Align & TextAlign::Vertical) | TextAlign::Distribute;
}

TFontCL CommandFont(const TCommandHoldPDObjectAttr& holder, const std::string& key) {
  TFontCL font;
  InitFontCL(font);
  if (holder.Attribute) GetFontForDrawObject(holder.Attribute->Fonts(), holder.Attribute->DrawObjectFonts(), key, font);
  // The info-mode alignment comes after the lookup, so it overrides the alignment the attribute
  // stores.
  ApplyInfoAlign(holder, font);
  return font;
}

std::string ExpandTemplate(const TCommandHoldPDObjectAttr& holder, const std::string& text, int32_t item,
                           int32_t point) {
  return GetChildrenPrfDrawObjectList().Expand(text, holder.Plugin, item, point);
}

void RunCommand(std::string_view name, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
                std::initializer_list<std::string> arguments) {
  // The arguments go through the registry as a string list, as on a command line, so the called
  // command checks its own count and parses the numbers again.
  rtl::TStringList list;
  for (const std::string& argument : arguments) list.Add(argument);
  GetCommandPrfDrawObjectList().Run(name, holder, grid, list);
}

void DrawDashLine(TCommandHoldPDObjectAttr& holder, const TDblBox& cell) {
  TExtCanvas& canvas = *holder.Plugin.DrawCanvas;
  const TPenRec pen = InitPenRec();
  canvas.SetPenRec(pen);
  canvas.SetBrush(kNoColor, kClearBrush);
  // For a cell at X 0 that is 50 wide and 20 high, the inset is 10 and the line runs from x 10 to
  // x 40 at y 10.
  const double y = cell.Y + cell.Height / 2, inset = cell.Width / 5;
  canvas.Line(cell.X + inset, y, cell.X + cell.Width - inset, y);
}

TRepeat ReadRepeat(const rtl::TStringList& arguments, int first, bool withPoints) {
  TRepeat repeat;
  repeat.Col = LenientInt(arguments[first]);
  repeat.Row = LenientInt(arguments[first + 1]);
  repeat.ColStep = LenientInt(arguments[first + 2]);
  repeat.RowStep = LenientInt(arguments[first + 3]);
  repeat.ItemStep = LenientInt(arguments[first + 4]);
  // Without points, PointStep stays empty, and Repeat then skips the point bound.
  if (withPoints) repeat.PointStep = LenientInt(arguments[first + 5]);
  return repeat;
}

void Repeat(const TCommandHoldPDObjectAttr& holder, const TDivideToCell& grid, const TRepeat& repeat,
            const std::function<void(const TRepeatPass& pass)>& pass) {
  // When every step is 0 the loop returns after the first pass instead of drawing the same cell
  // once per grid cell.
  const bool standing =
      repeat.ColStep == 0 && repeat.RowStep == 0 && repeat.ItemStep == 0 && repeat.PointStep.value_or(0) == 0;
  TRepeatPass at{repeat.Col, repeat.Row, 1, 1};
  const auto inBounds = [&] {
    // Column and row are 0-based and end before the counts; item and point are 1-based and may
    // equal the counts. Only their upper end is tested.
    return at.Col >= 0 && at.Col < grid.ColCount() && at.Row >= 0 && at.Row < grid.RowCount() &&
           at.Item <= holder.ItemCount() && (!repeat.PointStep || at.Point <= holder.PointCount());
  };
  // The 64-bit product cannot overflow. The cap ends loops the bounds never would: on a 3 × 2 grid
  // with column and row steps 0, item step -1 and no point step, the loop stops after 6 passes.
  const int64_t cells = int64_t{grid.ColCount()} * grid.RowCount();
  for (int64_t passes = 0; passes < cells && inBounds(); ++passes) {
    pass(at);
    if (standing) return;
    at.Col += repeat.ColStep;
    at.Row += repeat.RowStep;
    at.Item += repeat.ItemStep;
    at.Point += repeat.PointStep.value_or(0);
  }
}
