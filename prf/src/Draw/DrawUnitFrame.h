// The drawer of a unit-label frame: it draws the unit label its frame
// announces at every load in the frame rectangle.
#pragma once

#include <memory>

#include "prf/src/Attribute/UnitFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawUnit.h"

class TDrawUnitFrame : public TDrawFrame {
public:
  // Subscribes to the frame's unit-label announcement.
  explicit TDrawUnitFrame(TUnitFrameAttribute* frame);

  // "単位描画オブジェクトがありません。" without the page's plug-in object or
  // the frame attribute; nothing when the frame is not Visible or has
  // announced no unit label.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  TUnitFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame loads.
  const TDrawUnit* Unit() const { return unit_.get(); }

private:
  TUnitFrameAttribute* frame_;
  std::unique_ptr<TDrawUnit> unit_;
};
