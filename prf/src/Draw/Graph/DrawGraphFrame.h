// The drawer of a graph frame: it creates the drawer of the horizontal chart
// its frame announces each time it loads, keeps the vertical chart it
// announces, and draws the charts in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/Graph/DrawHorizonGraph.h"

class TDrawGraphFrame : public TDrawFrame {
public:
  // Subscribes to the frame's horizontal-graph and vertical-graph announcements.
  explicit TDrawGraphFrame(TGraphFrameAttribute* frame);

  // "グラフ描画オブジェクトがありません。" without a frame attribute; nothing
  // when the frame is not Visible; else the horizontal chart in the frame
  // rectangle.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TGraphFrameAttribute* Frame() const { return frame_; }
  // The drawer of the chart last announced; nullptr before the frame loads.
  TDrawHorizonGraph* HorizonGraph() const { return horizonGraph_.get(); }
  TVerticalGraphAttribute* VerticalGraph() const { return verticalGraph_; }

private:
  // A new drawer for the announced chart; the one it replaces is freed.
  void CreateHorizonGraph(THorizonGraphAttribute& graph);
  void CreateVerticalGraph(TVerticalGraphAttribute& graph) { verticalGraph_ = &graph; }

  TGraphFrameAttribute* frame_;
  std::unique_ptr<TDrawHorizonGraph> horizonGraph_;
  TVerticalGraphAttribute* verticalGraph_ = nullptr;
};
