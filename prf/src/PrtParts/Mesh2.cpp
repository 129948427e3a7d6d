#include "prf/src/PrtParts/Mesh2.h"

#include <cmath>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/SurfacePenGuard.h"
#include "lib/foundation/ExtStringList.h"
#include "prf/src/Draw/Data/Mesh.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kColumnsPerMm = ColumnsPerCm / 10;
constexpr double kLinesPerMm = LinesPerCm / 10;

// A length in form units as whole millimetres snapped down to 5 mm: the
// length in millimetres rounded to 0.1 mm first, so that a width of whole
// centimetres in form units is not cut by its binary noise.
double SnappedMm(double formLength, double unitsPerMm) {
  double mm = RoundToDigits(1, formLength / unitsPerMm);
  TMesh2::SnapHalfUnits(mm, 1);
  return mm;
}

}  // namespace

void TMesh2::LoadSettings(const TExtStringList& list) {
  MF = list.IntValue0("MF");
  if (list.FindName("MW") >= 0) MW = list.IntValue0("MW");
}

void TMesh2::SetTop(double y) {
  top_ = y;
  centerY_ = (top_ + bottom_) / 2;
}

void TMesh2::SetBottom(double y) {
  bottom_ = y;
  centerY_ = (top_ + bottom_) / 2;
}

bool TMesh2::SnapHalfUnits(double& length, int32_t k) {
  const double unit = Power10(k);
  const double whole = std::trunc(length / unit) * unit;
  const bool half = CompareDigits(10, length - whole, unit / 2) >= 0;
  length = half ? whole + unit / 2 : whole;
  return half;
}

void TMesh2::Draw(TExtCanvas& canvas) const {
  TSurfacePenGuard guard(canvas);
  const double width = SnappedMm(Right - Left, kColumnsPerMm);
  if (Color == kNoColor)
    DrawHalfColumns(canvas, width);
  else
    DrawGrid(canvas, width, SnappedMm(bottom_ - top_, kLinesPerMm));
}

void TMesh2::DrawHalfColumns(TExtCanvas& canvas, double width) const {
  if (PointStep <= 0) return;
  for (int32_t i = 1; i * PointStep / 2 < width; ++i) {
    canvas.SetPen(0, 1, i % 2 == 1 ? kDashDash : kDashSolid, 4);
    const double x = Left + i * PointStep / 2 * kColumnsPerMm;
    canvas.Line(x, top_, x, bottom_);
  }
}

int32_t TMesh2::Step(const TExtCanvas& canvas) const {
  int32_t step = MF == 1 ? 5 : MF == 2 ? 10 : 1;
  if (canvas.IsPrinting()) return step;
  const double pixelsPerMm = canvas.DeviceDpi / kMmPerInch * canvas.Zoom;
  while (step < 10 && 3 * MW > pixelsPerMm * step) step = step == 1 ? 5 : 10;
  return step;
}

void TMesh2::DrawGrid(TExtCanvas& canvas, double width, double height) const {
  const int32_t step = Step(canvas);
  auto pen = [&](int64_t mm) {
    const int32_t weight = mm % 10 == 0 ? 3 - step / 5 : mm % 5 == 0 ? 2 - step / 5 : 1;
    canvas.SetPen(Color, weight * MW, kDashSolid, 4);
  };
  const double half = height / 2;
  const double lineTop = centerY_ - half * kLinesPerMm, lineBottom = centerY_ + half * kLinesPerMm;
  const double first = std::trunc(StartOffset + 0.99);
  for (auto m = static_cast<int64_t>(std::ceil(first / step)) * step; m - StartOffset <= width; m += step) {
    pen(m);
    const double x = Left + (m - StartOffset) * kColumnsPerMm;
    canvas.Line(x, lineTop, x, lineBottom);
  }
  const double right = Left + width * kColumnsPerMm;
  for (int64_t s = 0; s <= half; s += step) {
    pen(s);
    canvas.Line(Left, centerY_ + s * kLinesPerMm, right, centerY_ + s * kLinesPerMm);
    canvas.Line(Left, centerY_ - s * kLinesPerMm, right, centerY_ - s * kLinesPerMm);
  }
}
