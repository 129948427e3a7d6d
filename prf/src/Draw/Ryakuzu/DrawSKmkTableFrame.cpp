/*
 * Draws an item table frame by handing its box, the item numbers of its share, and its RowCount
 * and ColCount to the content drawer, when there is one.
 */
#include "prf/src/Draw/Ryakuzu/DrawSKmkTableFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawSKmkTableFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!page.Plugin || !Frame()) throw rtl::Exception(kNoSKmkTableDrawObject);
  const TSKmkTableFrameKeys& keys = Frame()->Keys;
  if (!keys.Visible) return;
  if (Content())
    Content()->Draw(page, FrameBox(keys), frameData.DataList.ItemNumbers(), keys.RowCount, keys.ColCount);
}
