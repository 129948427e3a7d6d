#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"

namespace {

constexpr double kColumnsPerCm = 10 / 2.54;

}  // namespace

double TitleColumnWidth(int32_t points, bool graphPaper, double titleWidth, double width) {
  if (!graphPaper) return titleWidth;
  const double columns = std::max(points, 1);
  double cm = std::trunc(width / kColumnsPerCm / columns);
  if (CompareDigits(10, cm * kColumnsPerCm * columns, width) == 0) cm -= 1;
  cm = std::max(cm, 0.0);
  return width - cm * kColumnsPerCm * columns;
}
