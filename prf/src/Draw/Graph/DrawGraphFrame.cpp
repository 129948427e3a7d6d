/*
 * Wires a graph frame's announcements to chart drawers and draws them. The constructor subscribes
 * two callbacks, and each callback replaces the horizontal or vertical drawer when the frame
 * announces that chart. Draw then hands the same frame rectangle to whichever drawers exist,
 * horizontal first.
 */
#include "prf/src/Draw/Graph/DrawGraphFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"

TDrawGraphFrame::TDrawGraphFrame(TGraphFrameAttribute* frame) : frame_(frame) {
  if (!frame_) return;
  // The callbacks capture this, so every announcement the frame makes calls back into this drawer.
  frame_->AddOnCreateHorizonGraph([this](THorizonGraphAttribute& graph) { CreateHorizonGraph(graph); });
  frame_->AddOnCreateVerticalGraph([this](TVerticalGraphAttribute& graph) { CreateVerticalGraph(graph); });
}

void TDrawGraphFrame::CreateHorizonGraph(THorizonGraphAttribute& graph) {
  horizonGraph_ = std::make_unique<TDrawHorizonGraph>(&graph);
}

void TDrawGraphFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  // A missing frame attribute throws at draw time, not in the constructor, which only skips
  // subscribing.
  if (!frame_) throw rtl::Exception(kNoGraphDrawObject);
  const TGraphFrameKeys& keys = frame_->Keys;
  if (!keys.Visible) return;
  const TDblBox rect{keys.Left, keys.Top, keys.Width, keys.Height};
  // A chart whose announcement never came has no drawer and is skipped.
  if (horizonGraph_) horizonGraph_->Draw(&page, rect, keys.IsSingleGraph, frameData);
  if (verticalGraph_) verticalGraph_->Draw(&page, rect, frameData);
}
