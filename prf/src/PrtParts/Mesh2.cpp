/*
 * Draws millimetre graph paper over a rectangle in form units. The rectangle's width and height
 * are turned into millimetres and snapped down to a multiple of 5 mm, and Draw then draws either
 * the half-column lines or the full grid, depending on whether a colour is set.
 */
#include "prf/src/PrtParts/Mesh2.h"

#include <cmath>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/SurfacePenGuard.h"
#include "prf/src/Draw/UNUnitConversion.h"

namespace {

constexpr double kMmPerCm = 10;

// A length in whole millimetres snapped down to 5 mm: rounded to 0.1 mm
// first, so that a length of whole centimetres in form units is not cut by
// its binary noise.
double SnappedMm(double formLength, double unitsPerCm) {
  double mm = RoundToDigits(1, formLength / unitsPerCm * kMmPerCm);
  TMesh2::SnapHalfUnits(mm, 1);
  return mm;
}

}  // namespace

// With k = 1 the unit is 10. A length of 23.7 gives whole 20 and remainder 3.7, which is under
// half a unit, so the result is 20 and false. A length of 27 gives 25 and true. Negative lengths
// truncate toward zero.
bool TMesh2::SnapHalfUnits(double& length, int32_t k) {
  const double unit = Power10(k);
  const double whole = std::trunc(length / unit) * unit;
  const bool half = CompareDigits(10, length - whole, unit / 2) >= 0;
  length = half ? whole + unit / 2 : whole;
  return half;
}

void TMesh2::Draw(TExtCanvas& canvas) const {
  TSurfacePenGuard guard(canvas);
  const double width = SnappedMm(Right - Left, ColumnsPerCm);
  if (Color == kNoColor)
    DrawHalfColumns(canvas, width);
  else
    DrawGrid(canvas, width, SnappedMm(bottom_ - top_, LinesPerCm));
}

// Odd steps fall on column centres and are dashed; even steps fall on column borders and are
// solid. With PointStep 20 and width 100, lines stand every 10 mm from 10 to 90. The guard keeps a
// step of 0 or less from looping without end.
void TMesh2::DrawHalfColumns(TExtCanvas& canvas, double width) const {
  if (PointStep <= 0) return;
  for (int32_t i = 1; i * PointStep / 2 < width; ++i) {
    canvas.SetPen(0, 1, i % 2 == 1 ? kDashDash : kDashSolid, 4);
    const double x = Left + MmToColumns(i * PointStep / 2);
    canvas.Line(x, top_, x, bottom_);
  }
}

void TMesh2::DrawGrid(TExtCanvas& canvas, double width, double height) const {
  const int32_t step = Step(canvas);
  auto pen = [&](int64_t mm) {
    const int32_t weight = mm % 10 == 0 ? 3 - step / 5 : mm % 5 == 0 ? 2 - step / 5 : 1;
    canvas.SetPen(Color, weight * MW, kDashSolid, 4);
  };
  const double half = height / 2;
  const double lineTop = centerY_ - MmToLines(half), lineBottom = centerY_ + MmToLines(half);
  // The lines start at the first multiple of step at or after the offset rounded up. For example,
  // StartOffset 3.5 and step 5 give first 4 and m = 5, which is drawn 1.5 mm from Left. Pens are
  // weighted by m, so the heavy lines keep to the paper's own 5 and 10 mm marks.
  const double first = std::trunc(StartOffset + 0.99);
  for (auto m = static_cast<int64_t>(std::ceil(first / step)) * step; m - StartOffset <= width; m += step) {
    pen(m);
    const double x = Left + MmToColumns(m - StartOffset);
    canvas.Line(x, lineTop, x, lineBottom);
  }
  const double right = Left + MmToColumns(width);
  for (int64_t s = 0; s <= half; s += step) {
    pen(s);
    canvas.Line(Left, centerY_ + MmToLines(s), right, centerY_ + MmToLines(s));
    canvas.Line(Left, centerY_ - MmToLines(s), right, centerY_ - MmToLines(s));
  }
}
