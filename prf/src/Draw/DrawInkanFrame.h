// The drawer of a seal-column frame: it draws the seal column its frame
// announces at every load in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/InkanFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawInkan.h"

class TDrawInkanFrame : public TDrawFrame {
public:
  // Subscribes to the frame's seal-column announcement.
  explicit TDrawInkanFrame(TInkanFrameAttribute* frame);

  // Draws from the page alone. "印鑑描画オブジェクトがありません。" without the
  // page's plug-in object or the frame attribute; nothing when the frame is
  // not Visible or has announced no seal column.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
  TShareCells CellsRead() const override { return TShareCells::None; }

  TInkanFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame loads.
  const TDrawInkan* Inkan() const { return inkan_.get(); }

private:
  TInkanFrameAttribute* frame_;
  std::unique_ptr<TDrawInkan> inkan_;
};
