/*
 * The value rules hold the decimals, minimum, maximum, step and position. Each change of Min, Max
 * or Decimal ends in UpdateRange, which checks the position again and reapplies the step with its
 * sign.
 */
#include "lib/controls/UpDownValue.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

TUpDownValue::TUpDownValue() = default;

void TUpDownValue::SetDecimal(int decimal) {
  decimal_ = std::clamp(decimal, 0, 9);
  // Rounding through the text cuts toward zero: a max of 12.345 at 1 decimal becomes 12.3.
  max_ = rtl::StrToFloat(FormatValue(max_));
  min_ = rtl::StrToFloat(FormatValue(min_));
  UpdateRange();
}

void TUpDownValue::SetMax(double value) {
  max_ = std::clamp(value, -kLimit, kLimit);
  UpdateRange();
}

void TUpDownValue::SetMin(double value) {
  min_ = std::clamp(value, -kLimit, kLimit);
  UpdateRange();
}

void TUpDownValue::SetStep(double value) {
  // The step is never below one unit of the last decimal: 0.01 at 2 decimals.
  step_ = std::max(std::fabs(value), Power10(-decimal_));
  if (max_ < min_) step_ = -step_;
}

void TUpDownValue::SetOverPosMode(int mode) {
  if (mode == 0 || mode == 1) overPosMode_ = mode;
}

void TUpDownValue::RangeCheck(double x) {
  // A reversed range is allowed; the comparisons use the ordered bounds.
  const double lower = std::min(min_, max_), upper = std::max(min_, max_);
  const bool above = CompareDigits(decimal_, x, upper) > 0;
  const bool below = CompareDigits(decimal_, x, lower) < 0;
  if (!above && !below) {
    position_ = x;
    return;
  }
  if (overPosMode_ == 0) position_ = above ? upper : lower;
  // The notice fires whether the value was clamped or refused.
  if (OnInpPosOver) OnInpPosOver(x);
}

void TUpDownValue::UpdateRange() {
  RangeCheck(position_);
  SetStep(step_);
}

std::string TUpDownValue::FormatValue(double x) const {
  return rtl::Trim(rtl::Format("%12.*f", {decimal_, TruncToDigits(decimal_, x)}));
}

double TUpDownValue::TextValue(const std::string& text) const {
  const std::string trimmed = rtl::Trim(text);
  // Only surrounding blanks are trimmed before the empty test.
  return trimmed.empty() ? min_ : TKstring::StrToFloatEx(trimmed);
}

int TUpDownValue::TextLimit() const {
  // For example, a Min of -5.5 and a Max of 100.0 give "-5.5" and "100.0", so the limit is 5.
  return static_cast<int>(std::max(FormatValue(max_).size(), FormatValue(min_).size()));
}
