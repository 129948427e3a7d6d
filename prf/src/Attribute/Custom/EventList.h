// Announcement lists: the subscribers of one kind of announcement, called in
// the order they subscribed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"

template <class... Args>
class TEventList {
public:
  // A subscriber: the method of a subscribing object, bound to it.
  using THandler = std::function<void(Args...)>;

  void Add(THandler handler) { handlers_.push_back(std::move(handler)); }
  int Count() const { return static_cast<int>(handlers_.size()); }
  const THandler& GetItem(int index) const {
    rtl::Assert(index >= 0 && index < Count(), "List index out of bounds (" + std::to_string(index) + ")");
    return handlers_[index];
  }

  // Calls every subscriber that was there when the announcement began; a
  // subscriber may subscribe others meanwhile.
  void Announce(Args... args) const {
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      THandler handler = handlers_[i];
      handler(args...);
    }
  }

private:
  std::vector<THandler> handlers_;
};

// The announcement of a new child attribute (or of a child that read its settings).
template <class TChild>
using TAttributeCreateEvent = typename TEventList<TChild&>::THandler;
// The announcement that a list of children was emptied.
using TClearEvent = TEventList<>::THandler;
