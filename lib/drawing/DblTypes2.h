// The box of the text-in-box routines.
#pragma once

// X, Y, Width, Height in user units.
struct TDblBox {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  friend bool operator==(const TDblBox&, const TDblBox&) = default;
};

inline TDblBox DblBox(double x, double y, double width, double height) { return {x, y, width, height}; }
