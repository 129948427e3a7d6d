/*
 * Stores the range and the length, then maps values linearly, and only after a valid Init.
 */
#include "prf/src/PrtParts/GetGraphZahyo.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Errors.h"

void TGetGraphZahyo::Init(int digits, double minimum, double maximum, double length) {
  // A minimum above the maximum by more than CompareDigits allows leaves the scale invalid.
  valid_ = CompareDigits(std::max(digits, 0), minimum, maximum) <= 0;
  minimum_ = minimum;
  maximum_ = maximum;
  range_ = std::fabs(maximum - minimum);
  length_ = length;
}

double TGetGraphZahyo::Map(double x) const {
  if (!valid_) throw rtl::Exception(kScaleNotInitialised);
  return (x - minimum_) / range_ * length_ + Origin;
}

bool TGetGraphZahyo::InRange(double x) const {
  const double at = Map(x);
  return Map(minimum_) <= at && at <= Map(maximum_);
}
