/*
 * Checks for a page and an attribute, skips a hidden chart, then sizes the chart by the sheet's
 * row count in the rectangle and draws the sheet.
 */
#include "prf/src/Draw/Graph/DrawVerticalGraph.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawVerticalGraph::Draw(TPrfFrmOrigin* page, const TDblBox& rect, const TDataListItem& frameData) {
  if (!page || !graph_) throw rtl::Exception(kNoGraphDrawObject);
  if (!graph_->Keys.Visible) return;
  chart_.Init(page, *graph_, frameData.RowCount(), rect);
  chart_.Draw(frameData);
}
