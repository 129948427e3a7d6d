// The drawer of a histogram frame: it keeps the histogram that its frame
// announces each time it loads, the chart its histogram drawer draws in the
// frame rectangle.
#pragma once

#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawHistogramFrame : public TDrawFrame {
public:
  // Subscribes to the frame's histogram announcement.
  explicit TDrawHistogramFrame(THistogramFrameAttribute* frame);

  // "グラフ描画オブジェクトがありません。" without a frame attribute.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  THistogramFrameAttribute* Frame() const { return frame_; }
  // The histogram last announced; nullptr before the frame loads.
  THorizonHistogramAttribute* Histogram() const { return histogram_; }

private:
  void CreateHistogram(THorizonHistogramAttribute& histogram) { histogram_ = &histogram; }

  THistogramFrameAttribute* frame_;
  THorizonHistogramAttribute* histogram_ = nullptr;
};
