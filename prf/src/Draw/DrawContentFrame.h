// Frame drawers whose frame announces a content attribute each time it
// loads, and the rectangle of a frame.
#pragma once

#include <memory>

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Draw/DrawFrame.h"

// A frame drawer with a drawer of the content that its frame announces each
// time it loads; a later announcement replaces the content drawer. Subscribe
// is the frame's member that takes the announcement's handler; the content
// drawer is made on a pointer to the announced content.
template <class TFrame, class TContentDrawer, auto Subscribe>
class TContentFrameDrawer : public TDrawFrame {
public:
  // Subscribes to the frame's announcement; frame may be nullptr.
  explicit TContentFrameDrawer(TFrame* frame) : frame_(frame) {
    if (frame_) (frame_->*Subscribe)([this](auto& content) { content_ = std::make_unique<TContentDrawer>(&content); });
  }

  TFrame* Frame() const { return frame_; }
  // nullptr before the frame first loads.
  TContentDrawer* Content() const { return content_.get(); }

private:
  TFrame* frame_;
  std::unique_ptr<TContentDrawer> content_;
};

// The rectangle of a frame's keys, any struct with Left, Top, Width and Height.
template <class Keys>
TDblBox FrameBox(const Keys& keys) {
  return DblBox(keys.Left, keys.Top, keys.Width, keys.Height);
}
