/*
 * Draws a seal column in its frame's rectangle. Each seal column the frame announces replaces the
 * held TDrawInkan, and Draw gives it the box built from the frame's Left, Top, Width and Height.
 */
#include "prf/src/Draw/DrawInkanFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/PrfFrmOrigin.h"

TDrawInkanFrame::TDrawInkanFrame(TInkanFrameAttribute* frame) : frame_(frame) {
  if (frame_)
    frame_->AddOnCreateInkan([this](TInkanAttribute& inkan) { inkan_ = std::make_unique<TDrawInkan>(&inkan); });
}

void TDrawInkanFrame::Draw(TPrfFrmOrigin& page, const TDataListItem&) {
  if (!page.Plugin || !frame_) throw rtl::Exception(kNoInkanDrawObject);
  const TFrameBoxKeys& keys = frame_->Keys;
  if (!keys.Visible || !inkan_) return;
  inkan_->Draw(page.Plugin, DblBox(keys.Left, keys.Top, keys.Width, keys.Height));
}
