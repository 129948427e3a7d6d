// Where a form lies on the screen: the part of a form that window-placement
// code reads and sets.
#pragma once

#include <string>

namespace rtl {

// Stored as these numbers.
enum class TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

struct TFormGeometry {
  std::string Name;  // the form's component name, CP932
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TWindowState WindowState = TWindowState::wsNormal;
  bool Sizeable = true;  // the user may resize the form
  // The screen the form is shown on, in pixels.
  int ScreenWidth = 1024, ScreenHeight = 768;
};

}  // namespace rtl
