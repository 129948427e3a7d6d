// The number rules of the up-down edit: a value kept between a minimum and a
// maximum with a fixed number of decimals, stepped by a signed amount, and
// either clamped to the range or refused when it falls outside.
#pragma once

#include <functional>
#include <string>

class TUpDownValue {
public:
  static constexpr double kLimit = 100000;  // Min and Max stay within ±kLimit

  TUpDownValue();

  int Decimal() const { return decimal_; }
  double Max() const { return max_; }
  double Min() const { return min_; }
  double Step() const { return step_; }
  double Position() const { return position_; }
  int OverPosMode() const { return overPosMode_; }

  // 0 to 9; Max and Min are re-rounded through their texts, then UpdateRange.
  void SetDecimal(int decimal);
  // Within ±kLimit, then UpdateRange.
  void SetMax(double value);
  void SetMin(double value);
  // The absolute value, at least 10^-Decimal, negated when Max < Min.
  void SetStep(double value);
  // 0 clamps to the range, 1 refuses; other values are ignored.
  void SetOverPosMode(int mode);

  // Stores x when it lies in the range (compared at Decimal places);
  // otherwise fires OnInpPosOver(x) and clamps (mode 0) or keeps the
  // position (mode 1).
  void RangeCheck(double x);
  // Checks the position again and reapplies the step.
  void UpdateRange();

  // x cut toward zero to Decimal places, "%12.<Decimal>f", blanks trimmed.
  std::string FormatValue(double x) const;
  // The value of a typed text (thousands commas ignored); Min when blank.
  double TextValue(const std::string& text) const;
  // True when Min and Max give different texts: only then is there a value to choose.
  bool HasRange() const { return FormatValue(max_) != FormatValue(min_); }
  // Bytes of the longer of the texts of Min and Max.
  int TextLimit() const;

  std::function<void(double)> OnInpPosOver;

private:
  int decimal_ = 0;
  double max_ = 100;
  double min_ = 0;
  double step_ = 1;
  double position_ = 0;
  int overPosMode_ = 0;
};
