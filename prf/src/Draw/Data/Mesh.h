// Millimetre graph paper under the vertical control chart beside a data
// table: laid out symmetrically about the vertical centre line of its
// rectangle in whole millimetres, every fifth and tenth line heavier; on
// screen the step is coarsened so that lines do not run together.
#pragma once

#include <cstdint>

class TExtCanvas;
class TExtStringList;

// Form units per centimetre across and down.
inline constexpr double ColumnsPerCm = 10 / 2.54;
inline constexpr double LinesPerCm = 6 / 2.54;

// What the graph papers of both control charts share: their rectangle with
// its centre line, their colour, and the step choice and line width of the
// common settings.
class TMeshArea {
public:
  // MF ("MF", 0 when missing or not a number): lines every 1 mm (0), 5 mm (1)
  // or 10 mm (2); MW ("MW", 0 when not a number) only when the key is there.
  void LoadSettings(const TExtStringList& list);
  void SetTop(double y);
  void SetBottom(double y);
  double Top() const { return top_; }
  double Bottom() const { return bottom_; }
  double CenterY() const { return centerY_; }

  double Left = 0, Right = 0;  // form units
  int32_t MF = 0;              // step choice
  int32_t MW = 1;              // base line width, reference pixels
  int32_t Color = 0;

protected:
  // The step in millimetres that MF chooses; on a screen coarsened, 1 to 5
  // to 10, until lines stand at least three line widths apart.
  int32_t Step(const TExtCanvas& canvas) const;

  double top_ = 0, bottom_ = 0, centerY_ = 0;
};

class TMesh : public TMeshArea {
public:
  // The paper in the rectangle on the canvas, in form units.
  void Draw(TExtCanvas& canvas) const;

  // Rounds length to k decimals and cuts it to a multiple of half of 10^k;
  // 1 when the number of halves is odd, else 0.
  static int32_t SnapHalfUnits(double& length, int32_t k);
};
