#include "prf/src/Draw/DrawDataHanreiFrame.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/HanreiParts.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

TDrawDataHanreiFrame::TDrawDataHanreiFrame(TDataHanreiFrameAttribute* frame) : frame_(frame) {
  if (!frame_) return;
  frame_->AddOnCreateDataHanrei(
      [this](TDataHanreiAttribute& legend) { dataHanrei_ = std::make_unique<TDrawDataHanrei>(&legend); });
  frame_->AddOnCreateVerticalDataHanrei([this](TVerticalDataHanreiAttribute& legend) {
    verticalDataHanrei_ = std::make_unique<TDrawVerticalDataHanrei>(&legend);
  });
}

void TDrawDataHanreiFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!page.Plugin || !frame_) throw rtl::Exception(kNoHanreiDrawObject);
  const THanreiFrameKeys& keys = frame_->Keys;
  if (!keys.Visible) return;
  const TDblBox box = DblBox(keys.Left, keys.Top, keys.Width, keys.Height);
  if (dataHanrei_) dataHanrei_->Draw(page.Plugin, box, keys.ColCount, keys.RowCount, frameData.DataList.ItemNumbers());
  if (verticalDataHanrei_) verticalDataHanrei_->Draw(page.Plugin, box, keys.RowCount, frameData);
}
