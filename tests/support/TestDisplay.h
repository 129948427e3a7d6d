// A private X display for the tests that need a real window system (frames,
// window positions, a window manager's own sizes): Xvfb on a display number
// it picks itself among the free ones (-displayfd), so that other programs
// may run their own X servers at the same time, with openbox managing its
// windows.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/TempFolder.h"

class TestDisplay {
public:
  // Starts Xvfb, then openbox on it, and waits until both are ready.
  // Throws std::runtime_error with the reason (and what the program said)
  // when either cannot be started.
  TestDisplay();
  // Ends openbox, then Xvfb.
  ~TestDisplay();
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  // The display's name for DISPLAY: ":<number>".
  const std::string& Name() const { return name_; }

private:
  void Stop();

  TempFolder folder_;  // the programs' home and their logs
  pid_t server_ = -1, manager_ = -1;
  std::string name_;
};
