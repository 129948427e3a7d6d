// The drawer of a histogram frame: each time its frame loads, the histogram
// it announces gets a new histogram drawer, which draws in the frame
// rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/Graph/DrawHorizonHistogram.h"

class TDrawHistogramFrame : public TDrawFrame {
public:
  // Subscribes to the frame's histogram announcement.
  explicit TDrawHistogramFrame(THistogramFrameAttribute* frame);

  // "グラフ描画オブジェクトがありません。" without a frame attribute; nothing
  // when the frame is hidden.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  THistogramFrameAttribute* Frame() const { return frame_; }
  // The histogram last announced; nullptr before the frame loads.
  THorizonHistogramAttribute* Histogram() const { return drawer_ ? drawer_->Attribute() : nullptr; }
  // The histogram's drawer; nullptr before the frame loads.
  TDrawHorizonHistogram* HistogramDrawer() const { return drawer_.get(); }

private:
  // Replaces (and frees) the drawer of an earlier announcement.
  void CreateHistogram(THorizonHistogramAttribute& histogram) {
    drawer_ = std::make_unique<TDrawHorizonHistogram>(&histogram);
  }

  THistogramFrameAttribute* frame_;
  std::unique_ptr<TDrawHorizonHistogram> drawer_;
};
