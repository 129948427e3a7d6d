/*
 * Checks for a GUI QApplication before dialogs and controls are built, and runs event handlers so
 * that their exceptions end in an error box instead of propagating.
 */
#include "platform/ui/Application.h"

#include <QApplication>

#include <new>

#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"

namespace rtl::ui {

// qobject_cast is null under a bare QCoreApplication too, so a console-only run also counts as
// having none.
bool HasApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void RequireApplication() {
  if (!HasApplication()) throw ESettingsError("画面がないため、ダイアログを表示できません。");
}

QWidget* CheckedParent(QWidget* parent) {
  RequireApplication();
  return parent;
}

void RunHandler(const std::function<void()>& handler) {
  using namespace rtl::desktop;
  try {
    handler();
  } catch (const ESilentCancel&) {
  } catch (const Exception& e) {
    ShowMessageBox(MsgKind::Error, "", e.Message, mbOK);
  } catch (const std::bad_alloc&) {
    NoMemory();  // the run's own end for it, not a box saying "std::bad_alloc"
  } catch (const std::exception& e) {
    ShowMessageBox(MsgKind::Error, "", e.what(), mbOK);
  }
}

}  // namespace rtl::ui
