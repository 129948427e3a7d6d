// The drawer of a graph frame: it creates the drawers of the horizontal and
// the vertical chart its frame announces each time it loads, and draws the
// charts in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/Graph/DrawHorizonGraph.h"
#include "prf/src/Draw/Graph/DrawVerticalGraph.h"

class TDrawGraphFrame : public TDrawFrame {
public:
  // Subscribes to the frame's horizontal-graph and vertical-graph announcements.
  explicit TDrawGraphFrame(TGraphFrameAttribute* frame);

  // "グラフ描画オブジェクトがありません。" without a frame attribute; nothing
  // when the frame is not Visible; else the horizontal chart, then the
  // vertical chart, each in the frame rectangle.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TGraphFrameAttribute* Frame() const { return frame_; }
  // The drawers of the charts last announced; nullptr before the frame loads.
  TDrawHorizonGraph* HorizonGraph() const { return horizonGraph_.get(); }
  TDrawVerticalGraph* VerticalGraphDrawer() const { return verticalGraph_.get(); }
  TVerticalGraphAttribute* VerticalGraph() const { return verticalGraph_ ? verticalGraph_->Attribute() : nullptr; }

private:
  // A new drawer for the announced chart; the one it replaces is freed.
  void CreateHorizonGraph(THorizonGraphAttribute& graph);
  void CreateVerticalGraph(TVerticalGraphAttribute& graph) {
    verticalGraph_ = std::make_unique<TDrawVerticalGraph>(&graph);
  }

  TGraphFrameAttribute* frame_;
  std::unique_ptr<TDrawHorizonGraph> horizonGraph_;
  std::unique_ptr<TDrawVerticalGraph> verticalGraph_;
};
