#include "prf/src/Draw/Graph/DrawGraphFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"

TDrawGraphFrame::TDrawGraphFrame(TGraphFrameAttribute* frame) : frame_(frame) {
  if (!frame_) return;
  frame_->AddOnCreateHorizonGraph([this](THorizonGraphAttribute& graph) { CreateHorizonGraph(graph); });
  frame_->AddOnCreateVerticalGraph([this](TVerticalGraphAttribute& graph) { CreateVerticalGraph(graph); });
}

void TDrawGraphFrame::Draw(TPrfFrmOrigin&, const TDataListItem&) {
  if (!frame_) throw rtl::Exception(kNoGraphDrawObject);
}
