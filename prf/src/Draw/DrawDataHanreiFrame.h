// The drawer of a data legend frame: it draws the horizontal and the
// vertical data legend its frame announces at every load, each when its own
// Visible is on.
#pragma once

#include <memory>

#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"
#include "prf/src/Draw/DrawDataHanrei.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawVerticalDataHanrei.h"

class TDrawDataHanreiFrame : public TDrawFrame {
public:
  // Subscribes to the frame's two legend announcements.
  explicit TDrawDataHanreiFrame(TDataHanreiFrameAttribute* frame);

  // The horizontal legend with the items of the frame's share of the sheet,
  // then the vertical legend with the share. "凡例描画オブジェクトがありません。"
  // without the page's plug-in object or the frame attribute; nothing when
  // the frame is not Visible.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TDataHanreiFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame loads.
  const TDrawDataHanrei* DataHanrei() const { return dataHanrei_.get(); }
  const TDrawVerticalDataHanrei* VerticalDataHanrei() const { return verticalDataHanrei_.get(); }

private:
  TDataHanreiFrameAttribute* frame_;
  std::unique_ptr<TDrawDataHanrei> dataHanrei_;
  std::unique_ptr<TDrawVerticalDataHanrei> verticalDataHanrei_;
};
