// The QApplication the controls and dialogs need. A plug-in never creates
// one: the host does when it shows a dialog. Where none exists (a batch
// print, a test without the Qt rig) a control or dialog of this layer is
// refused with the settings error instead of Qt's abort.
#pragma once

#include <functional>

class QWidget;

namespace rtl::ui {

// A QApplication exists in the process.
bool HasApplication();

// Throws ESettingsError with one CP932 sentence when there is no QApplication.
void RequireApplication();

// The parent for a control's QWidget base, checked first: use it in the base
// initialiser, before Qt would abort.
QWidget* CheckedParent(QWidget* parent);

// Runs an event handler as the classic application does: an exception it
// throws goes no further; its message is shown in an error box, and the
// silent cancel shows nothing.
void RunHandler(const std::function<void()>& handler);

}  // namespace rtl::ui
