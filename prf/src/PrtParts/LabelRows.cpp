#include "prf/src/PrtParts/LabelRows.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"

void TLabelRows::Keep(double y, double height) {
  if (height > 0) rows_.push_back({y - height / 2, y + height / 2});
}

bool TLabelRows::Clear(double at, double height) const {
  return std::none_of(rows_.begin(), rows_.end(), [&](const TRows& rows) {
    return CompareDigits(10, at + height / 2, rows.Top) > 0 && CompareDigits(10, at - height / 2, rows.Bottom) < 0;
  });
}

TLabelRows::TCaption TLabelRows::CaptionPlace(double y, double height, double top, double bottom,
                                              double centre) const {
  for (const double scale : {1.0, 0.9, 0.8, 0.7, 0.6}) {
    const std::optional<double> at = FreePlace(y, height * scale, top, bottom, centre);
    if (at && std::fabs(*at - y) <= 2 * height * scale) return {*at, scale};
  }
  return {FreePlace(y, height, top, bottom, centre).value_or(y), 1};
}

std::optional<double> TLabelRows::FreePlace(double y, double height, double top, double bottom,
                                            double centre) const {
  double lowest = top + height / 2, highest = bottom - height / 2;  // in y, which grows downwards
  if (CompareDigits(10, y, centre) < 0) highest = std::min(highest, centre - height / 2);
  if (CompareDigits(10, y, centre) > 0) lowest = std::max(lowest, centre + height / 2);
  if (CompareDigits(10, lowest, highest) > 0) return std::nullopt;
  // The nearest free place is y kept inside its range or touches a label.
  std::vector<double> places{std::clamp(y, lowest, highest)};
  for (const TRows& rows : rows_) places.insert(places.end(), {rows.Top - height / 2, rows.Bottom + height / 2});
  std::optional<double> best;
  for (const double at : places) {
    if (CompareDigits(10, at, lowest) < 0 || CompareDigits(10, at, highest) > 0 || !Clear(at, height)) continue;
    if (!best || std::fabs(at - y) < std::fabs(*best - y)) best = at;
  }
  return best;
}
