// Points, sizes and rectangles in user units.
#pragma once

// A point in user units; the defaulted equality compares X and Y exactly, with no tolerance.
struct TDblPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TDblPoint&, const TDblPoint&) = default;
};

// Edges in user units; nothing here keeps Left <= Right or Top <= Bottom.
struct TDblRect {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  friend bool operator==(const TDblRect&, const TDblRect&) = default;
};

inline TDblPoint DblPoint(double x, double y) { return {x, y}; }
inline TDblRect DblRect(double left, double top, double right, double bottom) {
  return {left, top, right, bottom};
}
