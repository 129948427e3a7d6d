/*
 * Draws a header frame's content. The constructor hooks CreateHeader to the frame's header
 * announcement, and Draw, once the frame is Visible, passes the item and point of the frame data's
 * cell (0, 0).
 */
#include "prf/src/Draw/DrawHeaderFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Tools_YekWin/DataList.h"

TDrawHeaderFrame::TDrawHeaderFrame(THeaderFrameAttribute* frame) : frame_(frame) {
  if (frame_) frame_->AddOnCreateHeader([this](THeaderAttribute& header) { CreateHeader(header); });
}

void TDrawHeaderFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!frame_) throw rtl::Exception(kNoHeaderDrawObject);
  if (!frame_->Visible) return;
  if (header_)
    header_->Draw(page, frameData.DataList.ItemAt(0, 0), frameData.DataList.PointAt(0, 0));
}
