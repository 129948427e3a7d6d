// Millimetre graph paper behind the plot area of the horizontal control
// chart. With a colour it is a grid in millimetre steps, heavier every 5 and
// 10 millimetres, centred on the chart's centre line; without a colour only
// vertical lines at every half point column, solid at the column borders and
// dashed through the column centres.
#pragma once

#include <cstdint>

#include "prf/src/Draw/Data/Mesh.h"

class TMesh2 : public TMeshArea {
public:
  // The paper in the rectangle on the canvas, in form units.
  void Draw(TExtCanvas& canvas) const;

  // Cuts length down to a whole multiple of 10^k, adding half of that when
  // the remainder is at least half; true when the half was added.
  static bool SnapHalfUnits(double& length, int32_t k);

  double PointStep = 20;   // millimetres per point column
  double StartOffset = 0;  // millimetres skipped before the first vertical line

private:
  void DrawHalfColumns(TExtCanvas& canvas, double width) const;
  void DrawGrid(TExtCanvas& canvas, double width, double height) const;
};
