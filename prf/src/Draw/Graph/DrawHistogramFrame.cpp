#include "prf/src/Draw/Graph/DrawHistogramFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"

TDrawHistogramFrame::TDrawHistogramFrame(THistogramFrameAttribute* frame) : frame_(frame) {
  if (frame_)
    frame_->AddOnCreateHistogram([this](THorizonHistogramAttribute& histogram) { CreateHistogram(histogram); });
}

void TDrawHistogramFrame::Draw(TPrfFrmOrigin&, const TDataListItem&) {
  if (!frame_) throw rtl::Exception(kNoGraphDrawObject);
}
