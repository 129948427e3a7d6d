#include "platform/desktop/Application.h"

namespace rtl::desktop {

Application& Application::Instance() {
  static Application application;
  return application;
}

}  // namespace rtl::desktop
