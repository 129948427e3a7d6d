/*
 * Draws millimetre graph paper centred on its rectangle. Draw converts the width and height to
 * millimetres, snaps them with SnapHalfUnits and takes a step from Step. It then draws horizontal
 * lines down from the top, and vertical lines in mirrored pairs outward from the centre. SetTop
 * and SetBottom keep centerY_ at the midpoint.
 */
#include "prf/src/Draw/Data/Mesh.h"

#include <cmath>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Draw/UNUnitConversion.h"

namespace {

constexpr double kMmPerCm = 10;
constexpr double kMmPerInch = 25.4;

// The pen weight of a line v millimetres from the start, less the screen's
// reduction m on the heavy lines.
int32_t Weight(int32_t v, int32_t m) {
  // E.g. v 20 with m 1 gives weight 2, v 15 gives 2 - m, and any other line keeps weight 1.
  if (v % 10 == 0) return 3 - m;
  if (v % 5 == 0) return 2 - m;
  return 1;
}

}  // namespace

void TMeshArea::LoadSettings(const TExtStringList& list) {
  MF = list.IntValue0("MF");
  if (list.FindName("MW") >= 0) MW = ReadLineWidth({list, "MW"}, 0);
}

void TMeshArea::SetTop(double y) {
  top_ = y;
  centerY_ = (top_ + bottom_) / 2;
}

void TMeshArea::SetBottom(double y) {
  bottom_ = y;
  centerY_ = (top_ + bottom_) / 2;
}

int32_t TMeshArea::Step(const TExtCanvas& canvas) const {
  int32_t step = MF == 1 ? 5 : MF == 2 ? 10 : 1;
  if (canvas.IsPrinting()) return step;
  const double pixelsPerMm = canvas.DeviceDpi * canvas.Zoom / kMmPerInch;
  while (step < 10 && 3 * MW > pixelsPerMm * step) step = step == 1 ? 5 : 10;
  return step;
}

int32_t TMesh::SnapHalfUnits(double& length, int32_t k) {
  length = RoundToDigits(k, length);
  const double unit = Power10(k);
  // The tiny addend keeps a quotient that falls just below a whole number from losing a half when
  // it is truncated.
  const auto halves = static_cast<int64_t>(std::trunc(length / unit / 0.5 + 0.00005));
  length = unit * 0.5 * static_cast<double>(halves);
  return static_cast<int32_t>(halves % 2 != 0);
}

void TMesh::Draw(TExtCanvas& canvas) const {
  double width = (Right - Left) / ColumnsPerCm * kMmPerCm;
  const int32_t odd = SnapHalfUnits(width, 1);
  const double half = width / 2;
  double height = (bottom_ - top_) / LinesPerCm * kMmPerCm;
  SnapHalfUnits(height, 1);

  const int32_t step = Step(canvas);
  // On screen the heavy lines lose step/5 of their weight: 1 at step 5 and 2 at step 10, so at
  // step 10 every tenth line draws at weight 1.
  const int32_t reduction = canvas.IsPrinting() ? 0 : step / 5;
  auto pen = [&](int32_t v) { canvas.SetPen(Color, Weight(v, reduction) * MW, kDashSolid, 4); };

  const double centerX = (Left + Right) / 2;
  // Each horizontal line spans the full snapped width around centerX, and lines stop once v passes
  // the snapped height.
  for (int32_t v = 0; v <= height; v += step) {
    pen(v);
    const double y = top_ + MmToLines(v);
    canvas.Line(centerX - MmToColumns(half), y, centerX + MmToColumns(half), y);
  }
  const double bottom = top_ + MmToLines(height);
  // At v 0 the two lines of the pair coincide on the centre line.
  for (int32_t v = 5 * odd; v <= half; v += step) {
    pen(v);
    canvas.Line(centerX - MmToColumns(v), top_, centerX - MmToColumns(v), bottom);
    canvas.Line(centerX + MmToColumns(v), top_, centerX + MmToColumns(v), bottom);
  }
}
