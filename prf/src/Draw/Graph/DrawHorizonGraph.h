// The drawer of the horizontal control chart of a graph frame: it splits the
// frame from top to bottom into the value rows, the chart area and the notes
// strip, and draws one chart for all items of the sheet or one chart per
// item, stacked.
#pragma once

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Draw/Graph/DrawHorizonGrid.h"
#include "prf/src/Draw/Graph/DrawHorizonKiji.h"
#include "prf/src/PrtParts/NewHorzGrp.h"

class TDataListItem;
class THorizonGraphAttribute;
class TPrfFrmOrigin;

class TDrawHorizonGraph {
public:
  // The chart attribute belongs to the layout model; the value rows and the
  // notes strip are drawn with its grid and notes attributes.
  explicit TDrawHorizonGraph(const THorizonGraphAttribute* attribute);

  // Draws the frame rectangle (left, top, width, height) for the sheet;
  // "グラフ描画オブジェクトがありません。" without page or attribute, nothing
  // when the chart is not Visible. The value rows take Grid.Height lines at
  // the top, the notes strip Kiji.Height lines at the bottom (both of the
  // chart attribute's own grid and notes attributes), each drawn when its
  // height is above 0.
  void Draw(TPrfFrmOrigin* page, const TDblBox& rect, bool singleChart, const TDataListItem& sheet);

  const THorizonGraphAttribute* Attribute() const { return attribute_; }

private:
  // The chart area: one chart, or one per item column of the sheet, each
  // with a list of that column's item (empty beyond the sheet's items).
  void DrawCharts(TPrfFrmOrigin& page, const TDblBox& area, bool singleChart, const TDataListItem& sheet);

  const THorizonGraphAttribute* attribute_;
  THorzGrp chart_;
  TDrawHorizonGrid grid_;
  TDrawHorizonKiji kiji_;
};
