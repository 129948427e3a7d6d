// The drawer of a histogram frame's histogram: it draws the histogram of the
// differences in the frame rectangle for every sheet, when its attribute
// shows it.
#pragma once

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Attribute/Graph/HorizonHistogramAttribute.h"
#include "prf/src/PrtParts/NewHistgrm2.h"

class TDataListItem;
class TPrfFrmOrigin;

class TDrawHorizonHistogram {
public:
  explicit TDrawHorizonHistogram(THorizonHistogramAttribute* histogram) : histogram_(histogram) {}
  TDrawHorizonHistogram(const TDrawHorizonHistogram&) = delete;
  TDrawHorizonHistogram& operator=(const TDrawHorizonHistogram&) = delete;

  // "グラフ描画オブジェクトがありません。" without a page or an attribute.
  void Draw(TPrfFrmOrigin* page, const TDblBox& rect, const TDataListItem& frameData);

  THorizonHistogramAttribute* Attribute() const { return histogram_; }
  const THistgram& Chart() const { return chart_; }

private:
  THorizonHistogramAttribute* histogram_;
  THistgram chart_;
};
