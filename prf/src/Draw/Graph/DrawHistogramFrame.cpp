/*
 * Subscribes to a histogram frame's announcement and keeps one drawer for the histogram announced
 * last. Draw passes the frame rectangle and sheet to that drawer.
 */
#include "prf/src/Draw/Graph/DrawHistogramFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"

TDrawHistogramFrame::TDrawHistogramFrame(THistogramFrameAttribute* frame) : frame_(frame) {
  if (frame_)
    frame_->AddOnCreateHistogram([this](THorizonHistogramAttribute& histogram) { CreateHistogram(histogram); });
}

void TDrawHistogramFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!frame_) throw rtl::Exception(kNoGraphDrawObject);
  // Before any announcement there is no drawer, so a visible frame still draws nothing.
  if (!frame_->Keys.Visible || !drawer_) return;
  const THistogramFrameKeys& k = frame_->Keys;
  drawer_->Draw(&page, DblBox(k.Left, k.Top, k.Width, k.Height), frameData);
}
