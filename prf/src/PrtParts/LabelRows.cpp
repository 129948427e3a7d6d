/*
 * Places labels along one axis among spans already kept. Keep records a label's span, and
 * optionally the line it names. Range bounds a centre by the area and by its side of a centre, and
 * Nearest picks the clear centre closest to the wish. CaptionPlace and Beside shrink the label in
 * steps from 1 to 0.6 until a place fits.
 */
#include "prf/src/PrtParts/LabelRows.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"

namespace {

// Places of lines closer than this are one place.
constexpr int kSamePlaceDigits = 6;

}  // namespace

// Only Scale and Zero labels keep full size; the others may shrink to 0.6.
double SmallestShare(TLabelRank rank) { return rank == TLabelRank::Scale || rank == TLabelRank::Zero ? 1 : 0.6; }

void TLabelRows::Keep(double y, double height) {
  // A height of zero or less keeps nothing, and the three-argument Keep then records no line
  // either.
  if (height > 0) rows_.push_back({y - height / 2, y + height / 2});
}

void TLabelRows::Keep(double at, double size, double line) {
  Keep(at, size);
  if (size > 0) lines_.push_back(line);
}

bool TLabelRows::Names(double line) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [line](double named) { return CompareDigits(kSamePlaceDigits, named, line) == 0; });
}

bool TLabelRows::Clear(double at, double height) const {
  return std::none_of(rows_.begin(), rows_.end(), [&](const TRows& rows) {
    // Spans that only touch a kept span count as clear; only an overlap, judged to 10 digits,
    // blocks.
    return CompareDigits(10, at + height / 2, rows.Top) > 0 && CompareDigits(10, at - height / 2, rows.Bottom) < 0;
  });
}

TLabelRows::TCaption TLabelRows::CaptionPlace(double y, double height, double top, double bottom,
                                              double centre) const {
  for (const double scale : {1.0, 0.9, 0.8, 0.7, 0.6}) {
    const std::optional<double> at = FreePlace(y, height * scale, top, bottom, centre);
    // A place counts only within twice the shrunk height of y.
    if (at && std::fabs(*at - y) <= 2 * height * scale) return {*at, scale};
  }
  // When no scale fits, full size at the nearest free place is returned, or y itself when there is
  // none, even if it is occupied.
  return {FreePlace(y, height, top, bottom, centre).value_or(y), 1};
}

std::optional<TLabelRows::TCaption> TLabelRows::CaptionBeside(double y, double height, double top, double bottom,
                                                             double centre) const {
  return Beside(y, y, height, top, bottom, centre, SmallestShare(TLabelRank::FreeLine));
}

std::optional<TLabelRows::TCaption> TLabelRows::Beside(double own, double at, double height, double top,
                                                      double bottom, double centre, double smallest) const {
  for (const double scale : {1.0, 0.9, 0.8, 0.7, 0.6}) {
    // Scales below smallest are not tried.
    if (CompareDigits(10, scale, smallest) < 0) break;
    const double shown = height * scale;
    const auto [lowest, highest] = Range(own, shown, top, bottom, centre);
    // Wished no further off its own place than keeps its line through its middle half.
    const double wish = std::clamp(at, own - shown / 4, own + shown / 4);
    // Keeping the centre within half the shown height of own keeps the label across its line:
    // shown 1 at own 10 allows centres 9.5 to 10.5.
    const std::optional<double> place =
        Nearest(wish, shown, std::max(lowest, own - shown / 2), std::min(highest, own + shown / 2));
    if (place) return TCaption{*place, scale};
  }
  return std::nullopt;
}

std::pair<double, double> TLabelRows::Range(double y, double height, double top, double bottom, double centre) {
  double lowest = top + height / 2, highest = bottom - height / 2;  // in y, which grows downwards
  // A label above the centre must end above it, and one below must start below it. Top 0, bottom
  // 20, centre 10, height 2 and y 4 give centres 1 to 9.
  if (CompareDigits(10, y, centre) < 0) highest = std::min(highest, centre - height / 2);
  if (CompareDigits(10, y, centre) > 0) lowest = std::max(lowest, centre + height / 2);
  return {lowest, highest};
}

std::optional<double> TLabelRows::FreePlace(double y, double height, double top, double bottom,
                                            double centre) const {
  const auto [lowest, highest] = Range(y, height, top, bottom, centre);
  return Nearest(y, height, lowest, highest);
}

std::optional<double> TLabelRows::PlaceNear(double at, double size, double low, double high, double reach) const {
  // The centre stays within reach of at and keeps the whole size between low and high.
  return Nearest(at, size, std::max(low + size / 2, at - reach), std::min(high - size / 2, at + reach));
}

std::optional<double> TLabelRows::Nearest(double y, double height, double lowest, double highest) const {
  // An empty range, judged to 10 digits, has no place.
  if (CompareDigits(10, lowest, highest) > 0) return std::nullopt;
  // The nearest free place is y kept inside its range or touches a label.
  std::vector<double> places{std::clamp(y, lowest, std::max(lowest, highest))};
  for (const TRows& rows : rows_) places.insert(places.end(), {rows.Top - height / 2, rows.Bottom + height / 2});
  std::optional<double> best;
  for (const double at : places) {
    if (CompareDigits(10, at, lowest) < 0 || CompareDigits(10, at, highest) > 0 || !Clear(at, height)) continue;
    // On equal distances the earlier candidate wins, the clamped wish first.
    if (!best || std::fabs(at - y) < std::fabs(*best - y)) best = at;
  }
  return best;
}
