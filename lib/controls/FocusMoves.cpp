/*
 * Moves the keyboard focus between a window's controls: NextDlgControl steps through tab order
 * from the event loop, FocusOrNext and MoveFocusTo choose between a named control and that step,
 * and CopyEnabledToChildren copies a widget's own enabled state down its whole child tree.
 */
#include "lib/controls/FocusMoves.h"

#include <QApplication>
#include <QTimer>

#include "platform/ui/Events.h"

void NextDlgControl(int direction) {
  if (direction != kMoveForward && direction != kMoveBackward) return;
  // A zero-delay timer runs the step once the current event returns, and the focus widget is
  // looked up at that moment rather than at the call.
  QTimer::singleShot(0, qApp, [direction] {
    QWidget* window = QApplication::activeWindow();
    QWidget* current = window ? window->focusWidget() : QApplication::focusWidget();
    if (current) rtl::ui::SelectNext(current, direction == kMoveForward);
  });
}

void FocusOrNext(QWidget* control, int direction) {
  if (control && control->isEnabled() && control->isVisible())
    control->setFocus(direction == kMoveBackward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  else
    NextDlgControl(direction);
}

void MoveFocusTo(QWidget* target, int direction, bool defaultMove) {
  if (target && target == QApplication::focusWidget()) return;
  if (target)
    FocusOrNext(target, direction);
  else if (defaultMove)
    NextDlgControl(direction);
}

void CopyEnabledToChildren(QWidget* control) {
  const bool enabled = !control->testAttribute(Qt::WA_ForceDisabled);
  for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Separate windows parented here keep their own state.
    if (child->isWindow()) continue;
    child->setEnabled(enabled);
    CopyEnabledToChildren(child);
  }
}
