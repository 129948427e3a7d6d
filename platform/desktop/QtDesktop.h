// The person's side of the desktop services: what they show through Qt when
// the process has a QApplication with a screen. Without one each of these
// does nothing, and the services keep their headless rules.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/MessageBox.h"

namespace rtl::desktop {

// A QApplication exists and has a screen to show windows on.
bool HasQtScreen();

// Shows a modal QMessageBox and returns the classic result of the button
// pressed; nothing without a screen.
std::optional<int> ShowQtMessageBox(MsgKind kind, const std::string& caption, const std::string& text,
                                    unsigned buttons);

// The hourglass over every window of the application, or the normal cursor.
void ShowQtBusyCursor(bool busy);

// The desktop's audible signal.
void QtBeep();

}  // namespace rtl::desktop
