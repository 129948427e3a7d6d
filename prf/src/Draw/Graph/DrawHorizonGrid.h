// The value rows above a horizontal control chart: one column per survey
// point of the sheet, aligned with the chart's point columns, and rows for
// the point names, the design, measured and difference values, the second
// and third measured values, the dates, the remarks, or one difference row
// per item, each with its title in the title column at the left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"

class TExtCanvas;
class TFrmOrigin;
class THorizonGridAttribute;
class TIntegerList;
class TPrfOrigin;

class TDrawHorizonGrid {
public:
  // Row kinds, the bits of Grid.DrawItem.
  enum TRow : int32_t {
    rowNames = 1,
    rowValues = 2,
    rowDates = 4,
    rowRemarks = 8,
    rowMeasured2 = 16,
    rowMeasured3 = 32,
    rowPerItem = 64,
  };

  // The grid attribute belongs to the chart attribute.
  explicit TDrawHorizonGrid(const THorizonGridAttribute* attribute) : attribute_(attribute) {}

  // Draws the rows in the rectangle (left, top, width, height) for the
  // sheet's points and the chart's items; nothing when the rows are not
  // Visible. "グラフデータ枠の各行の比率が設定されていません" when the
  // selected rows' ratios add up to 0.
  void Draw(TFrmOrigin& page, const TDblBox& rect, int32_t pointsPerChart, int32_t itemCount,
            const TIntegerList& points, const TIntegerList& items);

private:
  struct TSpan {
    double Top = 0, Bottom = 0;
  };

  // Stacks the selected rows that the order places from the top, each its
  // share of the height. A selected row the order leaves out keeps its
  // share of the total ratio but gets no span, so nothing of it is drawn.
  void LayoutRows();
  // The rows from the top in the order of the settings.
  std::vector<TRow> RowOrder() const;
  double RowRatio(TRow row) const;
  bool Selected(TRow row) const;
  const std::optional<TSpan>& Span(TRow row) const;
  void SetPointRange();

  void DrawPointNameRow(const TSpan& span);
  void DrawPointTitleCell(const TSpan& span);
  // A value kind of one item over the row: its title, its unit and, when
  // withValues, the item's values at the points.
  void DrawValueRow(const std::string& fontKey, const std::string& title, int32_t kind, int32_t item,
                    const TSpan& span, bool perItem, bool withValues);
  void DrawBlankCell(const TDblBox& cell);
  void DrawDateRow(const TSpan& span);
  void DrawRemarkRow(const TSpan& span);
  TFontCL RemarkFont() const;
  void DrawGridLines();

  // The point of column c (from 1); none for a column past the data's points.
  std::optional<int32_t> ColumnPoint(int32_t c) const;
  // The cell of column c over the span, inside the column's margins.
  TDblBox Cell(int32_t c, const TSpan& span) const;
  // The font of key, or of fallback when the page has no font of key.
  TFontCL FontOr(const std::string& key, const std::string& fallback) const;
  // A title spread over the title column (or its title part) inset 10 % each side.
  void DrawSpreadTitle(const std::string& title, const TSpan& span, double width);
  // The item's value text at the point, as the row prints it.
  std::string ValueText(int32_t item, int32_t point, int32_t kind);
  bool HasData() const;
  TExtCanvas& Canvas() const;

  const THorizonGridAttribute* attribute_;
  TPrfOrigin* prf_ = nullptr;
  const TIntegerList* items_ = nullptr;
  const TIntegerList* points_ = nullptr;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  double titleWidth_ = 0, plotLeft_ = 0, pitch_ = 0;
  int32_t pointsPerChart_ = 1, itemCount_ = 1;
  bool signMode_ = false;
  double totalRatio_ = 0;
  std::array<std::optional<TSpan>, 7> spans_;  // by the bit number of the row kind
  int32_t firstPoint_ = 0, lastPoint_ = 0;
};
