/*
 * Formats item values and differences as text. Angle types go through AngleText; others go through
 * the item's format string or a fixed decimal count. Formats are split into directives as the
 * platform's Format reads them, and DecimalsOf takes the precision from the first one. Each value
 * is rounded with RoundTo before it is formatted, so the printed digits follow the half-away
 * rounding. A final 'F' in a format means thousands separators and is printed as the 'n' type.
 */
#include "host/data/ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rtl/Format.h"

namespace host {
namespace {

// Cuts the value to 13 significant digits, dropping the binary noise past them.
double Clean13(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.12e", value);
  return std::strtod(buffer, nullptr);
}

bool HasThousands(std::string_view format) { return !format.empty() && format.back() == 'F'; }

// A directive of a format: what lies between its "%" and its type.
struct Directive {
  bool index = false, star = false;  // an argument index "n:", a "*"
  int width = 0;
  int precision = -1;  // -1 without one; capped at 99999
  char type = 0;       // 0 when the format ends inside it
  size_t end = 0;      // just past it
};

// The digits of format from at on, capped at 99999; at moves past them.
// -1 when there are none.
int DigitsAt(std::string_view format, size_t& at) {
  const size_t start = at;
  int number = 0;
  for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at)
    number = std::min(number * 10 + (format[at] - '0'), 99999);
  return at == start ? -1 : number;
}

// The directive whose "%" is at at, read as the platform's Format reads it.
Directive DirectiveAt(std::string_view format, size_t at) {
  Directive d;
  ++at;
  const auto number = [&](int& value) {
    if (at < format.size() && format[at] == '*') {
      d.star = true;
      ++at;
    } else if (const int n = DigitsAt(format, at); n >= 0) {
      value = n;
    }
  };
  // The first number is an argument index when ':' follows, else the width. A '-' is skipped only
  // when no number came first, e.g. "%3:-5.2f" gives an index, width 5 and precision 2.
  int n = -1;
  number(n);
  if (at < format.size() && format[at] == ':') {
    d.index = true;
    ++at;
    n = -1;
  }
  if (n < 0 && at < format.size() && format[at] == '-') ++at;
  if (n < 0) number(n);
  d.width = std::max(n, 0);
  if (at < format.size() && format[at] == '.') {
    ++at;
    // A '.' with no digits after it means precision 0, as in "%.f".
    d.precision = 0;
    number(d.precision);
  }
  if (at < format.size()) d.type = format[at++];
  d.end = at;
  return d;
}

// The directives of format ("%%" is none).
std::vector<Directive> DirectivesOf(std::string_view format) {
  std::vector<Directive> directives;
  for (size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at)) {
    // "%%" is a literal percent; skipping both characters keeps its second '%' from starting a
    // directive.
    if (at + 1 < format.size() && format[at + 1] == '%') {
      at += 2;
      continue;
    }
    directives.push_back(DirectiveAt(format, at));
    at = directives.back().end;
  }
  return directives;
}

std::string Fixed(double value, int decimals, bool thousands) {
  double v = RoundTo(value, decimals);
  // -0.0 compares equal to 0, so this stores +0 and no "-0.00" is printed.
  if (v == 0) v = 0;  // no "-0"
  return rtl::Format(thousands ? "%.*n" : "%.*f", {decimals, v});
}

}  // namespace

double RoundTo(double value, int decimals) {
  // Negative decimals scale by a fraction and round to tens, hundreds and so on.
  if (!std::isfinite(value) || decimals > 15) return value;
  double scale = std::pow(10.0, decimals);
  // Far from a half, cleaning cannot move the value across one: the plain
  // product rounds the same way.
  const double scaled = value * scale;
  const double fraction = std::fabs(scaled - std::floor(scaled));
  if (std::fabs(scaled) < 0x1p52 && std::fabs(fraction - 0.5) > 1e-9 * (std::fabs(scaled) + 1))
    return std::round(scaled) / scale;
  // Near a half, the value and its product are cut to 13 digits first, e.g. 1.005 × 100, which is
  // 100.49999... in binary, becomes 100.5 and rounds to 101, giving 1.01.
  return std::round(Clean13(Clean13(value) * scale)) / scale;
}

int DecimalsOf(std::string_view format) {
  const std::vector<Directive> directives = DirectivesOf(format);
  // No directive or no precision gives 2 decimals.
  if (directives.empty() || directives[0].precision < 0) return 2;
  return std::min(directives[0].precision, 99);
}

bool IsNumberFormat(std::string_view format) {
  const std::vector<Directive> directives = DirectivesOf(format);
  if (directives.size() != 1) return false;
  const Directive& d = directives[0];
  // Only one plain directive within the width and digit limits counts; an index, '*' or a second
  // directive refuses the format.
  if (d.index || d.star || d.width > kMaxFormatWidth || d.precision > kMaxFormatDigits) return false;
  // A final "F" is the thousands separators' "n" to the host, whatever
  // stands before it.
  const bool endsInF = format.back() == 'F';
  switch (d.type) {
    case 'f': return !endsInF;
    // As a type, 'F' must end the format: "%.2F" counts, "%.2F m" does not.
    case 'F': return d.end == format.size();
    case 'e':
    case 'E':
    case 'g':
    // A precision of 0, as in "%.0e", is refused; no precision (-1) is accepted.
    case 'G': return !endsInF && d.precision != 0;
    default: return false;
  }
}

std::string FormatNumber(std::string_view format, double value) {
  std::string f(format);
  if (!f.empty() && f.back() == 'F') f.back() = 'n';
  // Rounding to the format's own decimals first means Format prints the already rounded value.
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
  // The value is rounded to whole units of the last mark: seconds, or minutes for type 2.
  long long whole = std::llround(value);
  bool negative = whole < 0;
  // Negating in unsigned arithmetic avoids overflow for the most negative long long.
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
  // Without extra decimals the difference format prints the value; otherwise Fixed uses its
  // decimals plus the extra ones and keeps its thousands choice, e.g. "%.2f" with 1 extra prints 3
  // decimals.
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
