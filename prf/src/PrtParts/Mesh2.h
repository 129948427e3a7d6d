// Millimetre graph paper behind the plot area of the horizontal control
// chart. With a colour it is a grid in millimetre steps, heavier every 5 and
// 10 millimetres, centred on the chart's centre line; without a colour only
// vertical lines at every half point column, solid at the column borders and
// dashed through the column centres.
#pragma once

#include <cstdint>

class TExtCanvas;
class TExtStringList;

class TMesh2 {
public:
  // MF ("MF", 0 when missing or not a number): lines every 1 mm (0), 5 mm (1)
  // or 10 mm (2); MW ("MW") only when the key is there.
  void LoadSettings(const TExtStringList& list);
  void SetTop(double y);
  void SetBottom(double y);
  double Top() const { return top_; }
  double Bottom() const { return bottom_; }
  double CenterY() const { return centerY_; }

  // The paper in the rectangle on the canvas, in form units.
  void Draw(TExtCanvas& canvas) const;

  // Cuts length down to a whole multiple of 10^k, adding half of that when
  // the remainder is at least half; true when the half was added.
  static bool SnapHalfUnits(double& length, int32_t k);

  double Left = 0, Right = 0;  // form units
  double PointStep = 20;       // millimetres per point column
  double StartOffset = 0;      // millimetres skipped before the first vertical line
  int32_t MF = 0;              // step choice
  int32_t MW = 1;              // base line width, reference pixels
  int32_t Color = 0;           // kNoColor: the half-column lines only

private:
  void DrawHalfColumns(TExtCanvas& canvas, double width) const;
  void DrawGrid(TExtCanvas& canvas, double width, double height) const;
  // The step in millimetres: from MF, coarsened on a screen so that lines
  // stay at least three line widths apart.
  int32_t Step(const TExtCanvas& canvas) const;

  double top_ = 0, bottom_ = 0, centerY_ = 0;
};
