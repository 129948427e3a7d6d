// The application as the desktop sees it: its title and icon.
#pragma once

#include <string>

namespace rtl::desktop {

class Application {
public:
  static Application& Instance();

  // The icon file (a Linux path) shown for the application's windows.
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string linuxPath) { icon_ = std::move(linuxPath); }

private:
  std::string icon_;
};

}  // namespace rtl::desktop
