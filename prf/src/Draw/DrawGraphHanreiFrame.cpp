/*
 * Draws a frame's graph legend in the frame rectangle. Each legend the frame announces replaces
 * the held legend drawer, and Draw uses the latest one with the frame's column and row counts.
 */
#include "prf/src/Draw/DrawGraphHanreiFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/HanreiParts.h"
#include "prf/src/PrfFrmOrigin.h"

TDrawGraphHanreiFrame::TDrawGraphHanreiFrame(TGraphHanreiFrameAttribute* frame) : frame_(frame) {
  if (!frame_) return;
  frame_->AddOnCreateGraphHanrei(
      [this](TGraphHanreiAttribute& legend) { graphHanrei_ = std::make_unique<TDrawGraphHanrei>(&legend); });
}

void TDrawGraphHanreiFrame::Draw(TPrfFrmOrigin& page, const TDataListItem&) {
  if (!page.Plugin || !frame_) throw rtl::Exception(kNoHanreiDrawObject);
  const THanreiFrameKeys& keys = frame_->Keys;
  if (!keys.Visible || !graphHanrei_) return;
  graphHanrei_->Draw(page.Plugin, DblBox(keys.Left, keys.Top, keys.Width, keys.Height), keys.ColCount, keys.RowCount);
}
