/*
 * Converts the optional number to and from text: formatting through the host's formatter, and
 * parsing with optional rounding to a pattern's decimals.
 */
#include "prf/src/Draw/Data/DblNul.h"

#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

std::string TDblNul::FormatValue(std::string_view format) const {
  if (!hasValue_) return {};
  std::string pattern(format);
  if (!pattern.empty() && pattern.back() == 'F') pattern.back() = 'n';
  return rtl::Format(pattern, {value_});
}

void TDblNul::Parse(std::string_view text) {
  // Blankness is judged after trimming the left side only.
  if (rtl::TrimLeft(text).empty()) {
    value_ = 0;
    hasValue_ = false;
    return;
  }
  SetValue(TKstring::StrToFloatEx(text));
}

void TDblNul::ParseRounded(std::string_view pattern, std::string_view text) {
  Parse(text);
  const size_t dot = pattern.find('.');
  if (!hasValue_ || dot == std::string_view::npos) return;
  // For "%.3f" the text after the dot is "3f", from which the 3 decimals are read. Absent numbers
  // skip rounding, since hasValue_ is checked first.
  SetValue(RoundToDigits(TKstring::StrToIntEx(pattern.substr(dot + 1)), value_));
}
