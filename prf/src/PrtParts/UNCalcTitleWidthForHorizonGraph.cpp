/*
 * Computes how much of the chart width is left for the title column once the point columns take
 * whole centimetres.
 */
#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"
#include "prf/src/Draw/Data/Mesh.h"

double TitleColumnWidth(int32_t points, bool graphPaper, double titleWidth, double width) {
  if (!graphPaper) return titleWidth;
  const double columns = std::max(points, 1);
  double cm = std::trunc(width / ColumnsPerCm / columns);
  // An exact fit would leave no title width at all, so one centimetre fewer per point is taken.
  if (CompareDigits(10, cm * ColumnsPerCm * columns, width) == 0) cm -= 1;
  cm = std::max(cm, 0.0);
  return width - cm * ColumnsPerCm * columns;
}
