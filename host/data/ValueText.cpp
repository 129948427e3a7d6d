#include "host/data/ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/Format.h"

namespace host {
namespace {

double Clean13(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.12e", value);
  return std::strtod(buffer, nullptr);
}

bool HasThousands(std::string_view format) { return !format.empty() && format.back() == 'F'; }

// The digits of format from at on, at most limit; at moves past them. -1
// when there are none or more than limit.
int DigitsAt(std::string_view format, size_t& at, int limit) {
  const size_t start = at;
  int number = 0;
  for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
    number = number * 10 + (format[at] - '0');
    if (number > limit) return -1;
  }
  return at == start ? -1 : number;
}

std::string Fixed(double value, int decimals, bool thousands) {
  double v = RoundTo(value, decimals);
  if (v == 0) v = 0;  // no "-0"
  return rtl::Format(thousands ? "%.*n" : "%.*f", {decimals, v});
}

}  // namespace

double RoundTo(double value, int decimals) {
  if (!std::isfinite(value) || decimals > 15) return value;
  double scale = std::pow(10.0, decimals);
  // Far from a half, cleaning cannot move the value across one: the plain
  // product rounds the same way.
  const double scaled = value * scale;
  const double fraction = std::fabs(scaled - std::floor(scaled));
  if (std::fabs(scaled) < 0x1p52 && std::fabs(fraction - 0.5) > 1e-9 * (std::fabs(scaled) + 1))
    return std::round(scaled) / scale;
  return std::round(Clean13(Clean13(value) * scale)) / scale;
}

int DecimalsOf(std::string_view format) {
  size_t dot = format.find('.');
  if (dot == std::string_view::npos) return 2;
  int decimals = 0;
  for (size_t i = dot + 1; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
    decimals = std::min(decimals * 10 + (format[i] - '0'), 99);
  }
  return decimals;
}

bool IsNumberFormat(std::string_view format) {
  size_t at = 1;
  if (format.empty() || format[0] != '%') return false;
  if (at < format.size() && format[at] >= '1' && format[at] <= '9' && DigitsAt(format, at, kMaxFormatWidth) < 0)
    return false;
  if (at < format.size() && format[at] == '.' && DigitsAt(format, ++at, kMaxFormatDecimals) < 0) return false;
  return at + 1 == format.size() && (format[at] == 'f' || format[at] == 'F');
}

std::string FormatNumber(std::string_view format, double value) {
  std::string f(format);
  if (!f.empty() && f.back() == 'F') f.back() = 'n';
  double v = RoundTo(value, DecimalsOf(format));
  if (v == 0) v = 0;
  return rtl::Format(f, {v});
}

std::string RawText(double value, int decimals) {
  double v = RoundTo(value, decimals);
  return rtl::FloatToStr(v == 0 ? 0 : v);
}

bool IsAngle(int valueType) {
  return valueType == 1 || valueType == 2 || valueType == 4 || valueType == 5;
}

std::string AngleText(double value, int valueType) {
  long long whole = std::llround(value);
  bool negative = whole < 0;
  unsigned long long rest = negative ? -static_cast<unsigned long long>(whole) : whole;
  static const char* const kMarks[] = {"ﾟ", "'", "\""};
  unsigned long long parts[3];
  int count;
  if (valueType == 2) {
    parts[0] = rest / 60;
    parts[1] = rest % 60;
    count = 2;
  } else {
    parts[0] = rest / 3600;
    parts[1] = rest / 60 % 60;
    parts[2] = rest % 60;
    count = 3;
  }
  int first = 0;
  while (first < count - 1 && parts[first] == 0) ++first;
  std::string text = negative ? "-" : "";
  for (int i = first; i < count; ++i) {
    std::string digits = std::to_string(parts[i]);
    if (i > first && digits.size() < 2) digits = "0" + digits;
    text += digits + kMarks[i];
  }
  return text;
}

std::string ValueDisplay(const Item& item, double value) {
  if (IsAngle(item.ValueType)) return AngleText(value, item.ValueType);
  std::string text = FormatNumber(item.ValueFormat, value);
  return item.ValueType == 3 ? "1:" + text : text;
}

std::string DifferenceDisplay(const Item& item, double value, int extraDecimals) {
  if (IsAngle(item.ValueType)) return AngleText(value, item.ValueType);
  if (extraDecimals == 0) return FormatNumber(item.DifferenceFormat, value);
  return Fixed(value, DecimalsOf(item.DifferenceFormat) + extraDecimals, HasThousands(item.DifferenceFormat));
}

std::string ValueDisplayWith(const Item& item, double value, int decimals) {
  if (IsAngle(item.ValueType)) return AngleText(value, item.ValueType);
  std::string text = Fixed(value, decimals, HasThousands(item.ValueFormat));
  return item.ValueType == 3 ? "1:" + text : text;
}

std::string DifferenceDisplayWith(const Item& item, double value, int decimals) {
  if (IsAngle(item.ValueType)) return AngleText(value, item.ValueType);
  return Fixed(value, decimals, HasThousands(item.DifferenceFormat));
}

}  // namespace host
