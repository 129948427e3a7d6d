/*
 * Draws the value grid above a horizontal chart: a title column on the left, then one column per
 * point, with rows for point names, three values, dates, remarks, second and third measured
 * values, or one difference row per item. Draw stores the page, lists and geometry in members, and
 * LayoutRows turns the selected rows' ratios into vertical spans. Each row drawer reads those
 * spans and the column helpers, so they must run after this setup. Grid lines are drawn last, over
 * the cells.
 */
#include "prf/src/Draw/Graph/DrawHorizonGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/UnFontCL.h"
#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/Graph/HorizonGridAttribute.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

constexpr char kNoRowRatios[] = "グラフデータ枠の各行の比率が設定されていません";
constexpr char kTitleBreak[] = "#13#10";
// Text engine flags, each vertically centred: left, centred, spread.
constexpr int32_t kLeftMiddle = 32, kCentreMiddle = 33, kSpreadMiddle = 36;
// Vertical writing, spread down the box from its top.
constexpr int32_t kSpreadTop = 52;
// Pitches up to this many columns (24 half-width characters of the default
// size) wrap a point name into two lines.
constexpr double kWrapPitch = 24 * 10 / 2 / 7.2;
// The unit column takes the title column's right 4/9.
constexpr double kTitlePart = 5.0 / 9.0;
// A value cell is never wider than this when the column margin is wider.
constexpr double kWideCell = 8;

// Every row kind counted in the ratio total, whatever the draw order.
constexpr int32_t kRowKinds[] = {TDrawHorizonGrid::rowNames,     TDrawHorizonGrid::rowValues,
                                 TDrawHorizonGrid::rowDates,     TDrawHorizonGrid::rowRemarks,
                                 TDrawHorizonGrid::rowMeasured2, TDrawHorizonGrid::rowMeasured3,
                                 TDrawHorizonGrid::rowPerItem};

// Row kinds are used as bit masks against DrawItem; the index is the set bit's position, so a flag
// of 8 maps to slot 3 of spans_.
int32_t RowIndex(int32_t row) { return std::countr_zero(static_cast<uint32_t>(row)); }

// The value rows of one block: the three values and the second and third
// measured values share their lines when they follow each other.
bool ValueFamily(int32_t row) {
  // DrawGridLines uses this to draw a thin separator instead of the title-bottom width between two
  // adjacent rows of this group.
  return row == TDrawHorizonGrid::rowValues || row == TDrawHorizonGrid::rowMeasured2 ||
         row == TDrawHorizonGrid::rowMeasured3;
}

TDblBox Inset(const TDblBox& box, double dx, double dy) {
  // Shrinks the box by dx on the left and right and dy on the top and bottom.
  return {box.X + dx, box.Y + dy, box.Width - 2 * dx, box.Height - 2 * dy};
}

TFontCL Aligned(TFontCL font, int32_t align) {
  font.Align = align;
  return font;
}

}  // namespace

TExtCanvas& TDrawHorizonGrid::Canvas() const { return *prf_->DrawCanvas; }

void TDrawHorizonGrid::Draw(TFrmOrigin& page, const TDblBox& rect, int32_t pointsPerChart, int32_t itemCount,
                            const TIntegerList& points, const TIntegerList& items) {
  const THorizonGridKeys& g = attribute_->Grid;
  if (!g.Visible) return;
  rtl::Assert(page.Plugin != nullptr);
  prf_ = page.Plugin;
  items_ = &items;
  points_ = &points;
  left_ = rect.X;
  top_ = rect.Y;
  width_ = rect.Width;
  height_ = rect.Height;
  // Both counts are clamped to at least 1 so the pitch and the per-item step never divide by zero.
  pointsPerChart_ = std::max(pointsPerChart, 1);
  itemCount_ = std::max(itemCount, 1);
  titleWidth_ = TitleColumnWidth(pointsPerChart_, g.IsMeshWidth, g.TitleWidth, width_);
  plotLeft_ = left_ + titleWidth_;
  // With width 100, title column 20 and 8 points per chart, each point column is 10 wide.
  pitch_ = std::fabs(width_ - titleWidth_) / pointsPerChart_;
  signMode_ = g.SaZeroPlusMinus == stAddAll || g.SaZeroPlusMinus == stAddZeroOnly;
  // Throws when no selected row has a ratio, before anything is drawn.
  LayoutRows();
  firstPoint_ = lastPoint_ = 0;
  // Without data or points firstPoint_ stays 0, and ColumnPoint then yields no point, so the rows
  // draw only their titles.
  if (HasData() && points.Count() > 0) SetPointRange();

  TCanvasResetGuard reset(*prf_);
  const bool oneItem = items.Count() == 1;
  // Item 0 stands for no item; the value drawers skip values and units for it.
  const int32_t first = items.Count() > 0 ? items.GetItem(0) : 0;
  if (const auto& span = Span(rowNames)) DrawPointNameRow(*span);
  if (const auto& span = Span(rowValues)) {
    // The block splits into three equal sub-rows for kinds 1 to 3, and values are filled in only
    // when the sheet has exactly one item.
    const double third = (span->Bottom - span->Top) / 3;
    const char* fonts[] = {"設計値", "実測値", "差"};
    for (int32_t kind = 1; kind <= 3; ++kind) {
      const double top = span->Top + (kind - 1) * third;
      DrawValueRow(fonts[kind - 1], attribute_->ValueTitle(kind), kind, first, {top, top + third}, false, oneItem);
    }
  }
  if (const auto& span = Span(rowDates)) DrawDateRow(*span);
  if (const auto& span = Span(rowRemarks)) DrawRemarkRow(*span);
  if (const auto& span = Span(rowMeasured2))
    DrawValueRow("実測値２", g.Jis2Title, YekValueKind::Measured2, first, *span, false, oneItem);
  if (const auto& span = Span(rowMeasured3))
    DrawValueRow("実測値３", g.Jis3Title, YekValueKind::Measured3, first, *span, false, oneItem);
  if (const auto& span = Span(rowPerItem)) {
    // Each of itemCount_ sub-rows shows one item's differences; a slot beyond the item list gets
    // item 0, so it has no name and no values.
    const double step = (span->Bottom - span->Top) / itemCount_;
    for (int32_t i = 0; i < itemCount_; ++i) {
      const int32_t item = i < items.Count() ? items.GetItem(i) : 0;
      const std::string name = item > 0 ? prf_->Items(item).GetName() : std::string();
      const double top = span->Top + i * step;
      DrawValueRow("差", name, YekValueKind::Difference, item, {top, top + step}, true, item > 0);
    }
  }
  DrawGridLines();
}

// --- Layout ----------------------------------------------------------------------

bool TDrawHorizonGrid::Selected(TRow row) const { return (attribute_->Grid.DrawItem & row) != 0; }

// Ratios are relative weights; the values block counts three steps and the per-item block one step
// per item.
double TDrawHorizonGrid::RowRatio(TRow row) const {
  const THorizonGridKeys& g = attribute_->Grid;
  switch (row) {
    case rowNames: return g.SktHeightRatio;
    case rowValues: return 3 * g.SJSStepHeightRatio;
    case rowDates: return g.DateHeightRatio;
    case rowRemarks: return g.SktBikoHeightRatio;
    case rowPerItem: return itemCount_ * g.SJSStepHeightRatio;
    default: return g.SJSStepHeightRatio;
  }
}

std::vector<TDrawHorizonGrid::TRow> TDrawHorizonGrid::RowOrder() const {
  // Per-item mode ignores DrawOrder and shows only dates, names and the per-item block.
  if (Selected(rowPerItem)) return {rowDates, rowNames, rowPerItem};
  switch (attribute_->Grid.DrawOrder) {
    case 1: return {rowDates, rowNames, rowValues, rowMeasured2, rowMeasured3};
    case 2: return {rowRemarks, rowNames, rowValues, rowMeasured2, rowMeasured3};
    default: return {rowNames, rowValues, rowDates, rowMeasured2, rowMeasured3};
  }
}

void TDrawHorizonGrid::LayoutRows() {
  totalRatio_ = 0;
  for (const int32_t row : kRowKinds)
    if (Selected(static_cast<TRow>(row))) totalRatio_ += RowRatio(static_cast<TRow>(row));
  if (totalRatio_ == 0) throw rtl::Exception(kNoRowRatios);
  spans_.fill(std::nullopt);
  double y = top_;
  for (const TRow row : RowOrder()) {
    if (!Selected(row)) continue;
    // Each selected row gets a share of the grid height; with ratios 1 for names and 3 for values,
    // a height of 40 gives 10 and 30.
    const double h = height_ * RowRatio(row) / totalRatio_;
    spans_[RowIndex(row)] = TSpan{y, y + h};
    y += h;
  }
}

const std::optional<TDrawHorizonGrid::TSpan>& TDrawHorizonGrid::Span(TRow row) const { return spans_[RowIndex(row)]; }

bool TDrawHorizonGrid::HasData() const { return prf_->ItemCount() > 0 && prf_->PointCount() > 0; }

void TDrawHorizonGrid::SetPointRange() {
  firstPoint_ = points_->GetItem(0);
  // The last point is clamped to the number of points the data has.
  lastPoint_ = std::min(points_->GetItem(points_->Count() - 1), prf_->PointCount());
}

std::optional<int32_t> TDrawHorizonGrid::ColumnPoint(int32_t c) const {
  if (firstPoint_ < 1) return std::nullopt;
  // Column c shows the point c - 1 after the first listed point; with first point 5, column 3 is
  // point 7, and none when there are only 6 points.
  const int32_t point = firstPoint_ + c - 1;
  if (point > prf_->PointCount()) return std::nullopt;
  return point;
}

TDblBox TDrawHorizonGrid::Cell(int32_t c, const TSpan& span) const {
  // RMargin is a fraction of the pitch cut from both sides; with pitch 10 and RMargin 0.1, column
  // 2 starts 11 after plotLeft_ and is 8 wide.
  const double margin = pitch_ * attribute_->Grid.RMargin;
  return {plotLeft_ + (c - 1) * pitch_ + margin, span.Top, pitch_ - 2 * margin, span.Bottom - span.Top};
}

TFontCL TDrawHorizonGrid::FontOr(const std::string& key, const std::string& fallback) const {
  TFontCL font;
  // Falls back to the second key when the first has no font.
  attribute_->GetFont(attribute_->HasFont(key) ? key : fallback, font);
  return font;
}

// --- Point names -------------------------------------------------------------------

void TDrawHorizonGrid::DrawPointNameRow(const TSpan& span) {
  // The title cell is drawn even when there is no data.
  DrawPointTitleCell(span);
  if (!HasData()) return;
  const THorizonGridKeys& g = attribute_->Grid;
  const TFontCL nameFont = FontOr("測点名(グラフ)", "測点名");
  const TFontCL remarkFont = FontOr("測点毎の備考(グラフ)", "測点毎の備考");
  for (int32_t c = 1; c <= pointsPerChart_; ++c) {
    const std::optional<int32_t> point = ColumnPoint(c);
    if (!point) continue;
    const TDblBox cell = Cell(c, span);
    const std::string name = prf_->Points(*point).GetName();
    const std::string remark = g.BikoWithSkt ? prf_->Points(*point).GetRemark() : std::string();
    if (g.DrawPatternSet == dpForC00) {
      // The inset uses the cell width times RMargin as the vertical margin.
      const TDblBox box = Inset(cell, 0, cell.Width * g.RMargin);
      if (g.BikoWithSkt)
        DrawTwoRotatedTexts(*prf_, box, name, remark, nameFont, remarkFont);
      else
        DrawRotatedText(*prf_, box, name, nameFont);
    } else if (g.BikoWithSkt) {
      // The remark goes on a second line of the same cell, in the name font.
      DrawMultiLineTextFit(*prf_, cell, name + "\r\n" + remark, nameFont);
    } else if (pitch_ <= kWrapPitch) {
      std::string wrapped;
      WrapTwoLines(name, wrapped, cell.Height, cell.Width, nameFont.Size);
      const bool twoLines = TextLines(wrapped).size() > 1;
      // A name that wraps is left aligned; a single line keeps the font's low four alignment bits
      // OR'd with kLeftMiddle.
      const int32_t align = twoLines ? kLeftMiddle : (nameFont.Align & 0x0F) | kLeftMiddle;
      DrawMultiLineTextFit(*prf_, cell, wrapped, Aligned(nameFont, align));
    } else {
      // Wide columns draw the name at the vertical middle of the row with the font's own
      // alignment.
      const double values[4] = {cell.X, (span.Top + span.Bottom) / 2, cell.Width, double(nameFont.Align)};
      DrawTextAt(*prf_, values, nameFont, name);
    }
  }
}

void TDrawHorizonGrid::DrawPointTitleCell(const TSpan& span) {
  const THorizonGridKeys& g = attribute_->Grid;
  if (g.DrawPatternSet == dpForC00) {
    const double dy = (span.Bottom - span.Top) * 0.1;
    // This pattern writes the title vertically over the full grid height, in the middle 80% of the
    // title column.
    const TDblBox box{left_ + titleWidth_ * 0.1, top_ + dy, titleWidth_ * 0.8, height_ - 2 * dy};
    DrawVerticalText(*prf_, box, g.SktTitle, Aligned(TFontCL{}, kSpreadTop));
    return;
  }
  const TDblBox cell{left_, span.Top, titleWidth_, span.Bottom - span.Top};
  const TFontCL font = Aligned(TFontCL{}, kSpreadMiddle);
  const size_t split = g.SktTitle.find(kTitleBreak);
  // The split layout needs both IsSlash and the break marker in the title; otherwise the whole
  // title goes in the cell.
  if (!g.IsSlash || split == std::string::npos) {
    DrawMultiLineText(*prf_, cell, g.SktTitle, font);
    return;
  }
  Canvas().SetPen(0, 1, kDashSolid, 4);
  // The diagonal runs from the cell's top left to its bottom right; the text before the marker
  // goes in the upper right half and the rest in the lower left, each inset by 5%.
  Canvas().Line(cell.X, cell.Y, cell.X + cell.Width, cell.Y + cell.Height);
  const double w = cell.Width / 2, h = cell.Height / 2;
  const TDblBox upperRight = Inset({cell.X + w, cell.Y, w, h}, w * 0.05, h * 0.05);
  const TDblBox lowerLeft = Inset({cell.X, cell.Y + h, w, h}, w * 0.05, h * 0.05);
  DrawMultiLineText(*prf_, upperRight, g.SktTitle.substr(0, split), font);
  DrawMultiLineText(*prf_, lowerLeft, g.SktTitle.substr(split + std::string(kTitleBreak).size()), font);
}

// --- Values ------------------------------------------------------------------------

void TDrawHorizonGrid::DrawSpreadTitle(const std::string& title, const TSpan& span, double width) {
  TCanvasResetGuard reset(*prf_);
  // The title is spread over the middle 80% of the given width, centred on the row's vertical
  // middle.
  const double values[4] = {left_ + width * 0.1, (span.Top + span.Bottom) / 2, width * 0.8, double(kSpreadMiddle)};
  TDblPoint extent;
  Canvas().TextOut(values, title, extent);
}

std::string TDrawHorizonGrid::ValueText(int32_t item, int32_t point, int32_t kind) {
  const std::string text = prf_->GetValueText(item, point, kind);
  if (kind != YekValueKind::Difference) return FormatValueText(text);
  // Only differences get the sign formatting, which also uses the raw value and signMode_.
  return FormatSignedDifference(text, prf_->GetValueRaw(item, point, kind), signMode_ ? 1 : 0);
}

void TDrawHorizonGrid::DrawValueRow(const std::string& fontKey, const std::string& title, int32_t kind,
                                    int32_t item, const TSpan& span, bool perItem, bool withValues) {
  const THorizonGridKeys& g = attribute_->Grid;
  // With a unit column the title takes the left 5/9 and the unit is centred in the right 4/9.
  const double titlePart = g.SJSUnit ? titleWidth_ * kTitlePart : titleWidth_;
  if (perItem) {
    TFontCL font;
    attribute_->GetFont("測定項目名", font);
    DrawMultiLineText(*prf_, {left_, span.Top, titlePart, span.Bottom - span.Top}, title, font);
  } else if (g.DrawItem & (rowValues | rowMeasured2 | rowMeasured3)) {
    DrawSpreadTitle(title, span, titlePart);
  }
  if (g.SJSUnit && item > 0 && HasData()) {
    TFontCL font;
    attribute_->GetFont("単位", font);
    TKmkDatCls& data = prf_->Items(item);
    const std::string unit =
        kind == YekValueKind::Difference ? data.DifferenceUnit().GetText() : data.SekkeichiUnit().GetText();
    const double values[4] = {left_ + titlePart, (span.Top + span.Bottom) / 2, titleWidth_ - titlePart,
                              double(kCentreMiddle)};
    DrawValueTextAt(*prf_, values, font, unit);
  }
  if (!withValues || item < 1 || !HasData()) return;
  TFontCL rowFont;
  attribute_->GetFont(fontKey, rowFont);
  // When the margin of one side exceeds kWideCell, every cell in the row is set to exactly
  // kWideCell wide.
  const bool wide = pitch_ * g.RMargin > kWideCell;
  for (int32_t c = 1; c <= pointsPerChart_; ++c) {
    const std::optional<int32_t> point = ColumnPoint(c);
    if (!point) continue;
    TDblBox cell = Cell(c, span);
    if (wide) cell.Width = kWideCell;
    const std::string text = ValueText(item, *point, kind);
    // A point with empty text gets the blank-cell mark instead of text.
    if (text.empty()) {
      DrawBlankCell(cell);
      continue;
    }
    TFontCL font = rowFont;
    // Difference cells may switch font according to their text, starting from the row font.
    if (kind == YekValueKind::Difference) GetDiffFontCL(text, 1, attribute_->Fonts(), rowFont, font, ReadFontCL);
    DrawMultiLineText(*prf_, cell, text, font);
  }
}

void TDrawHorizonGrid::DrawBlankCell(const TDblBox& cell) {
  const THorizonGridKeys& g = attribute_->Grid;
  // Mode 1 draws a short dash across the middle half of the cell, mode 2 the BlankMoji text, and
  // any other mode leaves the cell empty.
  if (g.BlankMode == 1) {
    const double y = cell.Y + cell.Height / 2;
    Canvas().SetPen(0, 1, kDashSolid, 4);
    Canvas().Line(cell.X + cell.Width / 4, y, cell.X + cell.Width * 3 / 4, y);
  } else if (g.BlankMode == 2) {
    TFontCL font;
    attribute_->GetFont("手入力した値", font);
    DrawMultiLineText(*prf_, cell, g.BlankMoji, font);
  }
}

// --- Dates and remarks -----------------------------------------------------------

void TDrawHorizonGrid::DrawDateRow(const TSpan& span) {
  const THorizonGridKeys& g = attribute_->Grid;
  DrawSpreadTitle(g.DateTitle, span, titleWidth_);
  if (!HasData()) return;
  const TFontCL font = FontOr("日付&備考", "日付");
  // Bit 4 is added only with YearFlg; bits 2 and 1 are always set.
  const int32_t mask = (g.YearFlg ? 4 : 0) | 2 | 1;
  const int32_t style = prf_->DateStyle();
  const std::string& sep = g.DateSeparate;
  for (int32_t c = 1; c <= pointsPerChart_; ++c) {
    const std::optional<int32_t> point = ColumnPoint(c);
    if (!point) continue;
    std::string date;
    // Point mode takes each point's date; item mode needs exactly one item, and otherwise the
    // cells are drawn with an empty string.
    if (g.DateMode == smSokuten)
      date = prf_->GetPointDate(*point, mask, style, "", sep, sep, "");
    else if (items_->Count() == 1)
      date = prf_->GetItemPointDate(items_->GetItem(0), *point, mask, style, "", sep, sep, "");
    DrawMultiLineText(*prf_, Cell(c, span), date, font);
  }
}

TFontCL TDrawHorizonGrid::RemarkFont() const {
  const THorizonGridKeys& g = attribute_->Grid;
  // The first key the attribute has a font for wins; with none, a default font is returned.
  const char* keys[] = {"日付&備考", "備考", g.BikoMode == smSokuten ? "測点毎の備考" : "測定項目毎の備考"};
  TFontCL font;
  for (const char* key : keys) {
    if (!attribute_->HasFont(key)) continue;
    attribute_->GetFont(key, font);
    break;
  }
  return font;
}

void TDrawHorizonGrid::DrawRemarkRow(const TSpan& span) {
  const THorizonGridKeys& g = attribute_->Grid;
  DrawMultiLineText(*prf_, {left_, span.Top, titleWidth_, span.Bottom - span.Top}, g.BikoTitle,
                    Aligned(TFontCL{}, kSpreadMiddle));
  if (!HasData()) return;
  const TFontCL font = RemarkFont();
  for (int32_t c = 1; c <= pointsPerChart_; ++c) {
    const std::optional<int32_t> point = ColumnPoint(c);
    if (!point) continue;
    std::string remark;
    // Point mode takes the point's own remark; item mode takes the first item's remark for the
    // point, and with no items the cell gets an empty string.
    if (g.BikoMode == smSokuten)
      remark = prf_->Points(*point).GetRemark();
    else if (items_->Count() > 0)
      remark = prf_->GetItemPointRemark(items_->GetItem(0), *point);
    const TDblBox cell = Cell(c, span);
    std::string wrapped;
    // Remarks are wrapped to at most two lines to fit the cell.
    WrapTwoLines(remark, wrapped, cell.Height, cell.Width, font.Size);
    DrawMultiLineText(*prf_, cell, wrapped, font);
  }
}

// --- Lines ---------------------------------------------------------------------------

void TDrawHorizonGrid::DrawGridLines() {
  const THorizonGridKeys& g = attribute_->Grid;
  TExtCanvas& c = Canvas();
  const double right = left_ + width_;
  auto across = [&](double y, int32_t width) {
    c.SetPen(0, width, kDashSolid, 4);
    c.Line(left_, y, right, y);
  };
  // Only rows that got a span are lined, in their draw order, so the lines follow the layout of
  // LayoutRows.
  std::vector<TRow> drawn;
  for (const TRow row : RowOrder())
    if (Span(row)) drawn.push_back(row);
  for (size_t i = 0; i < drawn.size(); ++i) {
    const TRow row = drawn[i];
    const TSpan& span = *Span(row);
    // Sub-row separators are thin: 2 inside the values block and itemCount_ - 1 inside the
    // per-item block.
    const int32_t subRows = row == rowValues ? 3 : row == rowPerItem ? itemCount_ : 1;
    for (int32_t k = 1; k < subRows; ++k) across(span.Top + (span.Bottom - span.Top) * k / subRows, 1);
    const bool blockGoesOn = i + 1 < drawn.size() && ValueFamily(row) && ValueFamily(drawn[i + 1]);
    // A value-family row followed by another keeps a thin bottom line; every other row ends with
    // SktTitleBottomLineWidth.
    across(span.Bottom, blockGoesOn ? 1 : g.SktTitleBottomLineWidth);
  }
  if (g.SJSUnit) {
    // The unit divider at 5/9 of the title column is drawn only across the value and per-item
    // rows, matching where units are written.
    const double x = left_ + titleWidth_ * kTitlePart;
    c.SetPen(0, 1, kDashSolid, 4);
    for (const TRow row : drawn) {
      if (!ValueFamily(row) && row != rowPerItem) continue;
      c.Line(x, Span(row)->Top, x, Span(row)->Bottom);
    }
  }
  const double bottom = top_ + height_;
  if (g.SktTitleRightLineFlg) {
    c.SetPen(0, g.SktTitleRightLineWidth, kDashSolid, 4);
    c.Line(plotLeft_, top_, plotLeft_, bottom);
  }
  // Only the normal pattern draws vertical lines between point columns, pointsPerChart_ - 1 of
  // them.
  if (g.DrawPatternSet == dpNormal) {
    c.SetPen(0, 1, kDashSolid, 4);
    for (int32_t k = 1; k < pointsPerChart_; ++k) c.Line(plotLeft_ + k * pitch_, top_, plotLeft_ + k * pitch_, bottom);
  }
}
