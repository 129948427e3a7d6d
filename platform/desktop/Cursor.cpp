/*
 * Gives the single process-wide Screen, created on first use.
 */
#include "platform/desktop/Cursor.h"

namespace rtl::desktop {

Screen& Screen::Instance() {
  static Screen screen;
  return screen;
}

}  // namespace rtl::desktop
