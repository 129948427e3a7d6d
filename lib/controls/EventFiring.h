// Firing the event properties of a control from the control's own code,
// the way the ui layer fires them from Qt's events.
#pragma once

#include <functional>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Events.h"

// Runs a handler as the classic application does; nothing when it is empty.
template <typename THandler, typename... TArgs>
void FireHandler(const THandler& handler, TArgs&&... args) {
  if (!handler) return;
  const THandler copy = handler;  // the handler may replace itself
  rtl::ui::RunHandler([&] { copy(std::forward<TArgs>(args)...); });
}

// Fires an event property of control, with control as Sender.
inline void FireNotify(QWidget* control, rtl::ui::TNotifyEvent rtl::ui::TControlEvents::*which) {
  if (rtl::ui::TControlEvents* events = rtl::ui::FindEvents(control)) FireHandler(events->*which, control);
}
