#include "prf/src/Draw/DrawEInkanFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/PrfFrmOrigin.h"

TDrawEInkanFrame::TDrawEInkanFrame(TEInkanFrameAttribute* frame) : frame_(frame) {
  if (frame_)
    frame_->AddOnCreateEInkan([this](TEInkanAttribute& einkan) { einkan_ = std::make_unique<TDrawEInkan>(&einkan); });
}

void TDrawEInkanFrame::Draw(TPrfFrmOrigin& page, const TDataListItem&) {
  if (!page.Plugin || !frame_) throw rtl::Exception(kNoEInkanDrawObject);
  const TFrameBoxKeys& keys = frame_->Keys;
  if (!keys.Visible || !einkan_) return;
  einkan_->Draw(page.Plugin, DblBox(keys.Left, keys.Top, keys.Width, keys.Height));
}
