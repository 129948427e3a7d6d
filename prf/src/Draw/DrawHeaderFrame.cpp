#include "prf/src/Draw/DrawHeaderFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawHeaderFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!Frame()) throw rtl::Exception(kNoHeaderDrawObject);
  if (!Frame()->Visible) return;
  if (Header()) Header()->Draw(page, frameData.DataList.ItemAt(0, 0), frameData.DataList.PointAt(0, 0));
}
