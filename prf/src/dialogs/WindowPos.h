// The stored position of a dialog's window, kept by the dialog's
// TExtRegistry under "<application>\<form name>\WinPos". The dialogs are
// of fixed size, so only their position is stored and restored.
#pragma once

#include <string>

class QWidget;
class TExtRegistry;

// Moves the form to its stored position the first time the registry object
// is asked, else centres it on its screen.
void RestoreWindowPos(TExtRegistry& registry, QWidget& form, const std::string& name);
// Stores the form's position.
void SaveWindowPos(TExtRegistry& registry, const QWidget& form, const std::string& name);
