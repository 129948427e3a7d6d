// Where a form lies on the screen: the part of a form that window-placement
// code reads and sets.
#pragma once

#include <string>

namespace rtl {

// Stored as these numbers.
enum class TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

struct TFormGeometry {
  std::string Name;  // the form's component name, CP932
  // The client area's place and size.
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TWindowState WindowState = TWindowState::wsNormal;
  bool Sizeable = true;  // the user may resize the form
  // The work area of the screen the form is shown on (the screen without
  // panels and task bars), in pixels.
  int ScreenLeft = 0, ScreenTop = 0, ScreenWidth = 1024, ScreenHeight = 768;
};

}  // namespace rtl
