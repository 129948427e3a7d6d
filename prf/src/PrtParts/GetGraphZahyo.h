// A linear scale from values to coordinates: the range minimum to maximum
// maps onto a length starting at an origin.
#pragma once

// Raised when a value is mapped before a valid Init.
inline constexpr char kScaleNotInitialised[] = "スケールの初期化が行われていません。";

class TGetGraphZahyo {
public:
  // Valid unless minimum is greater than maximum by at least 10^-(digits+1)
  // (digits below 0 count as 0). Origin keeps its value: the caller sets it.
  void Init(int digits, double minimum, double maximum, double length);
  // (x - minimum) / range * length + Origin; kScaleNotInitialised before a valid Init.
  double Map(double x) const;
  // Map(minimum) <= Map(x) <= Map(maximum), compared exactly;
  // kScaleNotInitialised before a valid Init.
  bool InRange(double x) const;

  bool Valid() const { return valid_; }

  double Origin = 0;

private:
  bool valid_ = false;
  double minimum_ = 0, maximum_ = 0, range_ = 0, length_ = 0;
};
