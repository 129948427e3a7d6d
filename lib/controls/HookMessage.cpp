/*
 * Hooks one widget at a time by installing this object as its event filter; only that widget's
 * events reach HookWndProc, which runs the subclass's HandleMessage and reports whether it took
 * the event.
 */
#include "lib/controls/HookMessage.h"

#include <QWidget>

#include "platform/ui/Application.h"

TCustomHookMessage::TCustomHookMessage(QObject* owner) : QObject(owner) {}

TCustomHookMessage::~TCustomHookMessage() { SetHookedControl(nullptr); }

void TCustomHookMessage::SetHookedControl(QWidget* Control) {
  // The old widget's filter is removed first, so a replaced widget is not filtered any more.
  if (hooked_) hooked_->removeEventFilter(this);
  hooked_ = Control;
  if (hooked_) hooked_->installEventFilter(this);
}

bool TCustomHookMessage::HookWndProc(QEvent* Message) {
  bool handled = false;
  rtl::ui::RunHandler([&] { HandleMessage(Message, handled); });
  return handled;
}

bool TCustomHookMessage::eventFilter(QObject* watched, QEvent* event) {
  // A destroyed widget leaves hooked_ null, so nothing is forwarded after that.
  return watched == hooked_ && hooked_ ? HookWndProc(event) : false;
}
