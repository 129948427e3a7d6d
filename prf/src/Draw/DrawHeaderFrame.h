// The drawer of a header frame: it keeps a drawer for the header content
// that its frame announces each time it loads, and draws it for the item and
// survey point of the sheet's first cell.
#pragma once

#include <memory>

#include "prf/src/Attribute/HeaderFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"
#include "prf/src/Draw/DrawHeader.h"

class TDrawHeaderFrame : public TDrawFrame {
public:
  // Subscribes to the frame's header-created announcement.
  explicit TDrawHeaderFrame(THeaderFrameAttribute* frame);

  // "表題描画オブジェクトがありません。" without a frame attribute; nothing
  // when the frame is not Visible.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;

  THeaderFrameAttribute* Frame() const { return frame_; }
  // nullptr before the frame first loads.
  const TDrawHeader* Header() const { return header_.get(); }

private:
  // Replaces the drawer of an earlier announcement.
  void CreateHeader(const THeaderAttribute& header) { header_ = std::make_unique<TDrawHeader>(&header); }

  THeaderFrameAttribute* frame_;
  std::unique_ptr<TDrawHeader> header_;
};
