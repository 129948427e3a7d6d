#include "lib/foundation/FormUtils.h"

#include <string>

#include "platform/desktop/Cursor.h"

namespace {

int nextCursor = 256;
int busyCount = 0;

}  // namespace

int AddCursor(std::string_view resourceName) {
  int index = nextCursor++;
  rtl::desktop::Screen::Instance().AddCursor(index, std::string(resourceName));
  return index;
}

void BeginBusy() {
  ++busyCount;
  rtl::desktop::Screen::Instance().SetCursor(rtl::desktop::crHourGlass);
}

void EndBusy() {
  if (busyCount > 0 && --busyCount > 0) return;
  rtl::desktop::Screen::Instance().SetCursor(rtl::desktop::crDefault);
}
