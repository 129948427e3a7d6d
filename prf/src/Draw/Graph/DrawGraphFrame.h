// The drawer of a graph frame: it keeps the horizontal and the vertical chart
// that its frame announces each time it loads, the charts its chart drawers
// draw in the frame rectangle.
#pragma once

#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawGraphFrame : public TDrawFrame {
public:
  // Subscribes to the frame's horizontal-graph and vertical-graph announcements.
  explicit TDrawGraphFrame(TGraphFrameAttribute* frame);

  // "グラフ描画オブジェクトがありません。" without a frame attribute.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TGraphFrameAttribute* Frame() const { return frame_; }
  // The charts last announced; nullptr before the frame loads.
  THorizonGraphAttribute* HorizonGraph() const { return horizonGraph_; }
  TVerticalGraphAttribute* VerticalGraph() const { return verticalGraph_; }

private:
  void CreateHorizonGraph(THorizonGraphAttribute& graph) { horizonGraph_ = &graph; }
  void CreateVerticalGraph(TVerticalGraphAttribute& graph) { verticalGraph_ = &graph; }

  TGraphFrameAttribute* frame_;
  THorizonGraphAttribute* horizonGraph_ = nullptr;
  TVerticalGraphAttribute* verticalGraph_ = nullptr;
};
