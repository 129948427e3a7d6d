// The notes strip below a horizontal control chart: a title cell at the
// left, a legend of the tolerance kinds with a sample of each limit line and
// the free lines with their percentages, a legend of the printed items, and
// a free notes text filling the rest of the strip.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"

class TDataListItem;
class TExtCanvas;
class TFrmOrigin;
class THorizonKijiAttribute;
class TIntegerList;
class TPrfOrigin;
class TPrfValueSource;

// The legend text of free line n (1 to 3) of tolerance kind (1 to 3): its
// percentages, signed as the free-line settings say; false when the free
// lines are off for the kind or line n has neither side on.
bool NiniLegendText(TPrfValueSource& source, int32_t kind, int32_t n, std::string& text);

class TDrawHorizonKiji {
public:
  // The notes attribute belongs to the chart attribute.
  explicit TDrawHorizonKiji(const THorizonKijiAttribute* attribute) : attribute_(attribute) {}

  // Draws the strip (left, top, width, height) for the sheet;
  // "凡例描画オブジェクトがありません。" without page or attribute, nothing
  // when the strip is not Visible.
  void Draw(TFrmOrigin* page, const TDblBox& rect, const TDataListItem& sheet);

private:
  // Where the legends stand: x0 the content's left, o the running offset
  // from it, u the legend's row.
  struct TLegendPlace {
    double X0 = 0, O = 2, U = 0;
  };

  void DrawKikakuLegend(TLegendPlace& at, const TDblBox& rect);
  // The free lines of the kinds, each once: below the kind's title (one
  // kind a column), or in the column beside the stacked titles shifted by
  // shift; a full column continues in the next.
  void DrawNiniLegend(TLegendPlace& at, const std::vector<int32_t>& kinds, double& shift, const TDblBox& rect);
  void DrawOneItemLegend(TLegendPlace& at, int32_t item, const TDblBox& rect);
  // The legend's right end.
  double DrawItemsLegend(TLegendPlace& at, const TDblBox& rect);
  void DrawNotes(double from, const TDblBox& rect);
  void DrawTitleCell(const TDblBox& rect);

  // A text through the text engine at x, y in the width with the flags.
  void TextAt(double x, double y, double width, int32_t flags, const std::string& text);
  // A line sample from x1 to x2 at y in the pen of the font of key.
  void LineSample(const std::string& key, double x1, double x2, double y);
  void DrawItemMark(int32_t item, double x1, double y1, double x2, double y2);
  TExtCanvas& Canvas() const;

  const THorizonKijiAttribute* attribute_;
  TPrfOrigin* prf_ = nullptr;
  const TIntegerList* items_ = nullptr;
  std::array<int32_t, 3> kindOrder_{0, 1, 2};
  double titleWidth_ = 0;
};
