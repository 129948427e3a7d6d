// A component that sees the events of one widget before the widget does:
// the classic window-procedure hook, as a Qt event filter.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

class TCustomHookMessage : public QObject {
public:
  // The component belongs to owner (a QObject child of it).
  explicit TCustomHookMessage(QObject* owner = nullptr);
  // Unhooks the hooked widget.
  ~TCustomHookMessage() override;

  QWidget* HookedControl() const { return hooked_; }
  // Unhooks the widget hooked before and hooks Control (none when null).
  // A hooked widget that is destroyed is unhooked by that.
  void SetHookedControl(QWidget* Control);

protected:
  // Sees an event of the hooked widget first; Handled true keeps it from
  // the widget.
  virtual void HandleMessage(QEvent* Message, bool& Handled) = 0;
  // HandleMessage with Handled false, run as an event handler (an
  // exception ends in an error box); true when it handled the event.
  bool HookWndProc(QEvent* Message);

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QWidget> hooked_;
};
