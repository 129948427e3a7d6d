// The drawer of a data table frame or a summary data table frame: the left
// survey-point block, one item block per item of the sheet and the right
// survey-point blocks side by side, then the frame outline. A frame that gets
// no item draws as many empty item blocks as its share of the sheet has
// columns, so its blocks keep the widths they have with items.
#pragma once

#include <memory>
#include <vector>

#include "prf/src/Draw/Data/DrawSKmk.h"
#include "prf/src/Draw/Data/DrawSkt.h"
#include "prf/src/Draw/DrawFrame.h"

class TDataGridFrameAttribute;

class TDrawDataFrame : public TDrawFrame {
public:
  // Subscribes to the frame's block announcements.
  explicit TDrawDataFrame(TDataGridFrameAttribute& frame);

  // "横データ枠、測点、または測定項目描画オブジェクトがありません。" when the
  // left or the item block has not been announced.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TDataGridFrameAttribute& Frame() const { return frame_; }

private:
  TDataGridFrameAttribute& frame_;
  std::unique_ptr<TDrawSkt> left_;
  std::unique_ptr<TDrawSKmk> item_;
  std::vector<std::unique_ptr<TDrawSkt>> rights_;
};
