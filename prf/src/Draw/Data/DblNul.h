// A number that may be absent: a survey point without a measured value, a
// statistic that does not exist.
#pragma once

#include <string>
#include <string_view>

class TDblNul {
public:
  // The value when present, else 0.
  double GetValue() const { return hasValue_ ? value_ : 0; }
  bool HasValue() const { return hasValue_; }
  void SetValue(double x) {
    value_ = x;
    hasValue_ = true;
  }
  // Sets the present flag only.
  void SetHasValue(bool flag) { hasValue_ = flag; }

  // Empty when absent; otherwise the value in the format (one of the host's
  // display formats), whose last character "F" stands for "n": the number
  // with thousands separators. A malformed format raises EConvertError.
  std::string FormatValue(std::string_view format) const;
  // Blank text (after trimming on the left): 0 and absent; otherwise the
  // first number in the text.
  void Parse(std::string_view text);
  // As Parse, rounded to the decimals after the first "." of the pattern
  // (3 for "%.3f"); a pattern without "." leaves the number as it is.
  void ParseRounded(std::string_view pattern, std::string_view text);

private:
  bool hasValue_ = false;
  double value_ = 0;
};
