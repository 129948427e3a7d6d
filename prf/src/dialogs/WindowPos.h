// The stored position of a dialog's window, kept by the dialog's
// TExtRegistry under "<application>\<form name>\WinPos". The dialogs are
// of fixed size, so only their position is stored and restored: that of
// the client area, written and read alike (the frame is the window
// system's and may not be known yet when the dialog shows).
#pragma once

#include <string>

class QWidget;
class TExtRegistry;

// Moves the form to its stored position the first time the registry object
// is asked, else centres it on its screen's work area; either way the
// window is kept on the work area of the screen it lands on.
void RestoreWindowPos(TExtRegistry& registry, QWidget& form, const std::string& name);
// Stores the form's position.
void SaveWindowPos(TExtRegistry& registry, const QWidget& form, const std::string& name);
