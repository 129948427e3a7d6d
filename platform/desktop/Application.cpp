/*
 * Keeps the single application object and routes desktop commands through the main window's hook.
 */
#include "platform/desktop/Application.h"

namespace rtl::desktop {

Application& Application::Instance() {
  static Application application;
  return application;
}

bool Application::SendCommand(WindowCommand command) {
  // A swallowed command is neither acted on nor reported as delivered.
  if (MainWindowHook && MainWindowHook(command)) return false;
  if (command == WindowCommand::Restore) Restore();
  return true;
}

}  // namespace rtl::desktop
