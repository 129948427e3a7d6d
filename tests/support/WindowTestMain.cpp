// The main of the test programs that need a real window system: GoogleTest
// with a QApplication on Qt's X11 platform, on a private Xvfb display with
// openbox (TestDisplay). A display that cannot be started fails the
// program: the set-up installs both programs, so their absence is a fault.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "tests/support/TestDisplay.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests shows nothing and needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::unique_ptr<TestDisplay> display;
  try {
    display = std::make_unique<TestDisplay>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no window system for the tests: %s\n", e.what());
    return 1;
  }
  setenv("DISPLAY", display->Name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The application goes before the display it is connected to.
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
