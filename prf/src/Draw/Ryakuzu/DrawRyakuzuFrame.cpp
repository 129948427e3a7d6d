/*
 * Links a sketch frame's content drawer to its data frame, and draws the content into the frame's
 * box for the sheet's row count and item numbers.
 */
#include "prf/src/Draw/Ryakuzu/DrawRyakuzuFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

void TDrawRyakuzuFrame::SetDataFrame(TDataFrameAttribute& dataFrame) {
  rtl::Assert(Content() != nullptr, "TDrawRyakuzuのインスタンスが生成されていません。");
  Content()->SetDataFrame(dataFrame);
}

void TDrawRyakuzuFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!page.Plugin || !Frame()) throw rtl::Exception(kNoRyakuzuDrawObject);
  if (!Frame()->Keys.Visible) return;
  // Without content, nothing is drawn and nothing is thrown.
  if (Content())
    Content()->Draw(page, FrameBox(Frame()->Keys), frameData.RowCount(), frameData.DataList.ItemNumbers());
}
