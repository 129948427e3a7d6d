// The drawer of a graph frame's vertical control chart: it draws the chart
// beside the data table in the frame rectangle for every sheet, when its
// attribute shows it.
#pragma once

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Attribute/Graph/VerticalGraphAttribute.h"
#include "prf/src/PrtParts/NewVerticalGraph.h"

class TDataListItem;
class TPrfFrmOrigin;

class TDrawVerticalGraph {
public:
  explicit TDrawVerticalGraph(TVerticalGraphAttribute* graph) : graph_(graph) {}
  TDrawVerticalGraph(const TDrawVerticalGraph&) = delete;
  TDrawVerticalGraph& operator=(const TDrawVerticalGraph&) = delete;

  // "グラフ描画オブジェクトがありません。" without a page or an attribute;
  // nothing when the chart is not Visible; else the chart of the sheet's
  // rows in the rectangle.
  void Draw(TPrfFrmOrigin* page, const TDblBox& rect, const TDataListItem& frameData);

  TVerticalGraphAttribute* Attribute() const { return graph_; }
  const TNewVerticalGraph& Chart() const { return chart_; }

private:
  TVerticalGraphAttribute* graph_;
  TNewVerticalGraph chart_;
};
