/*
 * Draws an item table in which each item of the sheet fills one cell of an equal-width column
 * grid, in the order a TCellWalk gives. The item's name and symbol go in parts of the cell chosen
 * by Layout and IsCommonFont. Rows either divide the box evenly or take one text line of the
 * taller font and sit at the box's bottom. With IsSKmkColor, a box in the item's colour is drawn
 * behind the texts, spanning their estimated widths, and the fonts pass through FontOnFill for
 * that colour.
 */
#include "prf/src/Draw/Ryakuzu/DrawSKmkTable.h"

#include <algorithm>
#include <array>
#include <optional>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/drawing/UnFontCL.h"
#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SKmkTable/SKmkTableAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Draw/Ryakuzu/DrawListTable.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The parts of a cell that hold the name and the symbol.
constexpr int32_t kNamePart = 1, kSymbolPart = 3;
// The gap between the parts, per unit of the two parts' mean weight.
constexpr double kGapPerWeight = 0.07;
// The width of a half-width character per point of the font, in columns.
constexpr double kColumnsPerPoint = 0.07;
constexpr uint8_t kSolidBrush = 0;

struct TSpan {
  double Left, Right;
};

// The span that a text of the font takes in a part's text area; none for an
// alignment that places no text.
std::optional<TSpan> TextSpan(const TDataXWPoint& cell, int32_t part, const std::string& text, const TFontCL& font) {
  const double left = cell.TextLeft(part), width = cell.TextWidth(part), right = left + width;
  // The width is estimated from the byte count rather than measured: 4 bytes at size 10 give 4 x
  // 10 x 0.07 = 2.8.
  const double w = static_cast<double>(text.size()) * font.Size * kColumnsPerPoint;
  double from = 0;
  switch (font.Align) {
    case 0: case 32: case 48: from = left; break;
    case 1: case 33: case 49: from = left + (width - w) / 2; break;
    case 2: case 34: case 50: from = right - w; break;
    case 4: case 36: case 52: return TSpan{left, right};
    default: return std::nullopt;
  }
  // Clamping keeps the span inside the part. For example, a part from 0 to 10 holding a centred
  // width of 14 starts at -2 and ends at 12, which clamp to 0 and 10.
  return TSpan{std::clamp(from, left, right), std::clamp(from + w, left, right)};
}

// The height of a text line of the font, in lines.
double LineHeight(const TFontCL& font) { return font.Size / 12.0; }

}  // namespace

void TDrawSKmkTable::Draw(TPrfFrmOrigin& page, const TDblBox& box, const TIntegerList& items, int32_t rows,
                          int32_t columns) const {
  if (!skmkTable_ || !page.Plugin) throw rtl::Exception(kNoSKmkTableDrawObject);
  const TSKmkTableKeys& keys = skmkTable_->Keys;
  if (!keys.Visible) return;
  TPrfOrigin& plugin = *page.Plugin;

  const int32_t rowSlots = std::max(rows, 1);
  double rowHeight = box.Height / rowSlots, top = box.Y;
  if (keys.RowPartition != rpEven) {
    rowHeight = std::max(LineHeight(skmkTable_->SKmkFont), LineHeight(skmkTable_->KigoFont));
    if (rows * rowHeight > box.Height) rowHeight = box.Height / rowSlots;
    // Non-even rows are as tall as the taller font's line, or fall back to even rows when they
    // would overflow, and they sit at the box's bottom. For example, box Y 0, Height 10, 4 rows
    // and fonts of size 12 and 9 give rows of height 1 starting at 6.
    top = box.Y + box.Height - rowSlots * rowHeight;
  }

  TDataXWPoint columnSplitter = ColumnSplitter(box, columns);
  TDataXWPoint cell;
  // Weights 3 and 1, for example, give a gap of 2 x 0.07 = 0.14.
  const double gap = (keys.SKmkRation + keys.KigoRation) / 2 * kGapPerWeight;
  double outerGap = gap;
  // A single column with no underline uses the whole width, with no margins and no outer gaps.
  if (columns == 1 && !keys.DrawUnderLine) columnSplitter.Margin = cell.Margin = outerGap = 0;
  const double width = columnSplitter.TextWidth(0);
  if (keys.Layout == 0 && !keys.IsCommonFont) {
    // The name sits at part 1 and the symbol at part 3, matching kNamePart and kSymbolPart.
    const std::array<double, 5> parts{outerGap, keys.SKmkRation, gap, keys.KigoRation, outerGap};
    cell.Setup(parts, width);
  } else if (keys.Layout == 0 || keys.Layout == 1) {
    const std::array<double, 3> parts{outerGap, 1, outerGap};
    cell.Setup(parts, width);
  }

  const int64_t itemCount = items.Count();
  double firstTop = top;
  // With fewer items than rows, the first column starts lower so that its items end at the bottom;
  // 5 rows and 2 items shift it down 3 rows. Later columns start at top again.
  if (keys.StartPosition == spLower && itemCount < rows) firstTop += (rows - itemCount) * rowHeight;
  TCellWalk walk(keys.Direction, rows, columns, rowHeight, firstTop, top);
  const int64_t cells = int64_t{std::max(rows, 0)} * std::max(columns, 0);
  // Every cell is walked, so the underlines also cover the cells after the last item.
  for (int64_t j = 0; j < cells; ++j) {
    if (j < itemCount) {
      cell.Left = columnSplitter.TextLeft(walk.Column());
      DrawItem(plugin, cell, walk.Y(), rowHeight, items.GetItem(static_cast<int>(j)));
    }
    if (keys.DrawUnderLine) DrawUnderLine(*plugin.DrawCanvas, columnSplitter, walk.Column(), walk.Y() + rowHeight, 1);
    walk.Advance();
  }
}

void TDrawSKmkTable::DrawItem(TPrfOrigin& plugin, const TDataXWPoint& cell, double y, double rowHeight,
                              int32_t item) const {
  const TSKmkTableKeys& keys = skmkTable_->Keys;
  TKmkDatCls& kmk = plugin.Items(item);
  std::string name = kmk.GetName(), symbol = kmk.GetKigo();
  if (keys.IsKigoKakko && !symbol.empty()) symbol = "(" + symbol + ")";
  // With a common font the name carries the symbol, which is printed once.
  if (keys.IsCommonFont) {
    // For example, "A" and "(x)" become "A (x)"; an empty side adds no space.
    name += (!name.empty() && !symbol.empty() ? " " : "") + symbol;
    symbol.clear();
  }
  // The box is drawn first so that the texts lie over it.
  if (keys.IsSKmkColor) DrawItemColorBox(plugin, cell, y, rowHeight, item, name, symbol);
  const int32_t fill = keys.IsSKmkColor ? plugin.ItemColor(item) : kNoColor;
  const TFontCL nameFont = FontOnFill(plugin, skmkTable_->SKmkFont, fill);
  const TFontCL symbolFont = FontOnFill(plugin, skmkTable_->KigoFont, fill);
  const auto part = [&](int32_t i) { return DblBox(cell.ColumnLeft(i), y, cell.ColumnWidth(i), rowHeight); };
  if (keys.Layout == 0) {
    if (keys.SKmkVisible) DrawMultiLineText(plugin, part(kNamePart), name, nameFont);
    if (keys.KigoVisible && !keys.IsCommonFont) DrawMultiLineText(plugin, part(kSymbolPart), symbol, symbolFont);
  } else if (keys.Layout == 1) {
    DrawTwoTexts(plugin, part(kNamePart), name, symbol, nameFont, symbolFont);
  }
}

void TDrawSKmkTable::DrawItemColorBox(TPrfOrigin& plugin, const TDataXWPoint& cell, double y, double rowHeight,
                                      int32_t item, const std::string& name, const std::string& symbol) const {
  const TFontCL& nameFont = skmkTable_->SKmkFont;
  const TFontCL& symbolFont = skmkTable_->KigoFont;
  // Each font's text line placed in the row as its alignment places it.
  const auto textTop = [&](const TFontCL& font) { return BoxTextY(font.Align, rowHeight - LineHeight(font), y); };
  const double top = std::min(textTop(nameFont), textTop(symbolFont));
  const double bottom =
      std::max(textTop(nameFont) + LineHeight(nameFont), textTop(symbolFont) + LineHeight(symbolFont));

  std::optional<TSpan> span;
  const auto count = [&](int32_t part, const std::string& text, const TFontCL& font) {
    if (text.empty()) return;
    const std::optional<TSpan> own = TextSpan(cell, part, text, font);
    if (!own) return;
    span = span ? TSpan{std::min(span->Left, own->Left), std::max(span->Right, own->Right)} : *own;
  };
  count(kNamePart, name, nameFont);
  count(kSymbolPart, symbol, symbolFont);
  // No box is drawn when there is no span, or when CompareDigits puts Right below Left.
  if (!span || CompareDigits(10, span->Right, span->Left) < 0) return;
  TPenRec pen = InitPenRec();
  pen.Color = kNoColor;
  const TBrushRec brush{plugin.ItemColor(item), kSolidBrush};
  DrawRectRec(*plugin.DrawCanvas, DblBox(span->Left, top, span->Right - span->Left, bottom - top), pen, brush);
}
