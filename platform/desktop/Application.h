// The application as the desktop sees it: its main window, its state on the
// desktop and its icon.
#pragma once

#include <functional>
#include <string>

namespace rtl::desktop {

// Commands the desktop sends to the application's main window.
enum class WindowCommand { Close, QueryOpen, Restore };

class Application {
public:
  static Application& Instance();

  // The window that stands for the application; 0 before any is shown.
  int Handle = 0;
  // Set while a library's forms are shown from inside a host process.
  bool InsideLibrary = true;

  bool Minimized() const { return minimized_; }
  void Minimize() { minimized_ = true; }
  void Restore() { minimized_ = false; }
  // Brings the application's windows to the front.
  void BringToFront() { ++broughtToFront_; }
  int BroughtToFront() const { return broughtToFront_; }

  // A hook on the main window; returning true swallows the command.
  std::function<bool(WindowCommand)> MainWindowHook;
  // Delivers a command to the main window; false when the hook swallowed it.
  bool SendCommand(WindowCommand command);

  // The icon file (a Linux path) shown for the application's windows.
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string linuxPath) { icon_ = std::move(linuxPath); }

private:
  bool minimized_ = false;
  int broughtToFront_ = 0;
  std::string icon_;
};

}  // namespace rtl::desktop
