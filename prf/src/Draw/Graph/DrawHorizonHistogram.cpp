/*
 * Checks for a page and an attribute, skips a hidden histogram, then sets the chart up for the
 * rectangle and draws the frame's data list.
 */
#include "prf/src/Draw/Graph/DrawHorizonHistogram.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawHorizonHistogram::Draw(TPrfFrmOrigin* page, const TDblBox& rect, const TDataListItem& frameData) {
  if (!page || !histogram_) throw rtl::Exception(kNoGraphDrawObject);
  if (!histogram_->Keys.Visible) return;
  chart_.Init(*page, *histogram_, rect);
  chart_.Draw(frameData.DataList);
}
