#include "platform/desktop/Screen.h"

namespace rtl::desktop {

Screen& Screen::Instance() {
  static Screen screen;
  return screen;
}

void Screen::SetActiveForm(FormWindow* form) {
  activeForm_ = form;
  if (OnActiveFormChange) OnActiveFormChange();
}

}  // namespace rtl::desktop
