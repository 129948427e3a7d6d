// The drawer of an electronic-seal frame: it draws the seal its frame
// announces at every load in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/EInkanFrameAttribute.h"
#include "prf/src/Draw/DrawEInkan.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawEInkanFrame : public TDrawFrame {
public:
  // Subscribes to the frame's seal announcement.
  explicit TDrawEInkanFrame(TEInkanFrameAttribute* frame);

  // Draws from the page alone. "電子印鑑描画オブジェクトがありません。" without
  // the page's plug-in object or the frame attribute; nothing when the frame
  // is not Visible or has announced no seal.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
  TShareCells CellsRead() const override { return TShareCells::None; }

  TEInkanFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame loads.
  const TDrawEInkan* EInkan() const { return einkan_.get(); }

private:
  TEInkanFrameAttribute* frame_;
  std::unique_ptr<TDrawEInkan> einkan_;
};
