// The drawer of a graph legend frame: it draws the graph legend its frame
// announces at every load in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawGraphHanrei.h"

class TDrawGraphHanreiFrame : public TDrawFrame {
public:
  // Subscribes to the frame's graph-legend announcement.
  explicit TDrawGraphHanreiFrame(TGraphHanreiFrameAttribute* frame);

  // "凡例描画オブジェクトがありません。" without the page's plug-in object or
  // the frame attribute; nothing when the frame is not Visible or has
  // announced no legend.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
  TShareCells CellsRead() const override { return TShareCells::None; }

  TGraphHanreiFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame loads.
  const TDrawGraphHanrei* GraphHanrei() const { return graphHanrei_.get(); }

private:
  TGraphHanreiFrameAttribute* frame_;
  std::unique_ptr<TDrawGraphHanrei> graphHanrei_;
};
