// The frames of one kind in a page layout, with the announcements of a new
// frame and of the emptied list.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/EventList.h"

template <class TFrame>
class TFrameList {
public:
  int Count() const { return static_cast<int>(frames_.size()); }
  // Index checks throw EAssertionFailed.
  TFrame& Item(int i) const {
    rtl::Assert(i >= 0 && i < Count(), "List index out of bounds (" + std::to_string(i) + ")");
    return *frames_[i];
  }

  void AddOnCreate(TAttributeCreateEvent<TFrame> handler) { onCreate_.Add(std::move(handler)); }
  void AddOnClear(TClearEvent handler) { onClear_.Add(std::move(handler)); }

  // Frees the frames and announces it.
  void Clear() {
    frames_.clear();
    onClear_.Announce();
  }
  // Appends a new frame and announces it.
  TFrame& Add() {
    frames_.push_back(std::make_unique<TFrame>());
    TFrame& frame = *frames_.back();
    onCreate_.Announce(frame);
    return frame;
  }

private:
  std::vector<std::unique_ptr<TFrame>> frames_;
  TEventList<TFrame&> onCreate_;
  TEventList<> onClear_;
};
