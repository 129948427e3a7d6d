/*
 * Draws a work-type table frame by handing its box, the related data number in its first cell, and
 * its KshCount, RowCount and ColCount to the content drawer.
 */
#include "prf/src/Draw/Ryakuzu/DrawKshTableFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawKshTableFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!page.Plugin || !Frame()) throw rtl::Exception(kNoKshTableDrawObject);
  const TKshTableFrameKeys& keys = Frame()->Keys;
  if (!keys.Visible) return;
  if (Content())
    Content()->Draw(page, FrameBox(keys), frameData.DataList.ItemAt(0, 0), keys.KshCount, keys.RowCount,
                    keys.ColCount);
}
