/*
 * Draws a unit-label frame by passing its rectangle to the unit drawer that the frame's callback
 * creates; each announcement replaces the previous drawer.
 */
#include "prf/src/Draw/DrawUnitFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/PrfFrmOrigin.h"

TDrawUnitFrame::TDrawUnitFrame(TUnitFrameAttribute* frame) : frame_(frame) {
  if (frame_) frame_->AddOnCreateUnit([this](TUnitAttribute& unit) { unit_ = std::make_unique<TDrawUnit>(&unit); });
}

void TDrawUnitFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  // The missing-object check comes before Visible, so it throws even for a hidden frame.
  if (!page.Plugin || !frame_) throw rtl::Exception(kNoUnitDrawObject);
  const TFrameBoxKeys& keys = frame_->Keys;
  if (!keys.Visible || !unit_) return;
  unit_->Draw(page.Plugin, DblBox(keys.Left, keys.Top, keys.Width, keys.Height), frameData);
}
