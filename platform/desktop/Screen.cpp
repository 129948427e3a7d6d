/*
 * Keeps the process-wide screen state and passes the hourglass cursor and beeps on to Qt when a Qt
 * screen exists.
 */
#include "platform/desktop/Screen.h"

#include "platform/desktop/QtDesktop.h"

namespace rtl::desktop {

Screen& Screen::Instance() {
  static Screen screen;
  return screen;
}

void Screen::SetCursor(int cursor) {
  cursor_ = cursor;
  ShowQtBusyCursor(cursor == crHourGlass);
}

void Screen::Beep() {
  ++beeps_;
  QtBeep();
}

void Screen::SetActiveForm(FormWindow* form) {
  activeForm_ = form;
  // The listener runs after the form is stored, so it sees the new active form.
  if (OnActiveFormChange) OnActiveFormChange();
}

}  // namespace rtl::desktop
