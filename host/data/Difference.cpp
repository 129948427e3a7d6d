#include "host/data/Difference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/data/ValueText.h"

namespace host {
namespace {

using Int128 = __int128;

// The powers of ten a double holds exactly, to the most decimals rounded in binary.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Units × 10^-Scale.
struct Decimal {
  Int128 Units = 0;
  int Scale = 0;
};

// The shortest decimal text of a finite double, as digits and a scale.
Decimal DecimalOf(double value) {
  char text[48];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  std::string_view s(text, static_cast<size_t>(written.ptr - text));  // "-d.ddde+XX"
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  const size_t e = s.find('e');
  Decimal d;
  int digits = 0;
  for (char c : s.substr(0, e)) {
    if (c == '.') continue;
    d.Units = d.Units * 10 + (c - '0');
    ++digits;
  }
  std::string_view exponent = s.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  int power = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  d.Scale = digits - 1 - power;
  if (negative) d.Units = -d.Units;
  return d;
}

std::optional<Int128> Times(Int128 a, Int128 b) {
  Int128 product;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}

std::optional<Int128> PowerOfTen(int n) {
  Int128 p = 1;
  for (int i = 0; i < n; ++i)
    if (__builtin_mul_overflow(p, 10, &p)) return std::nullopt;
  return p;
}

// The number at a finer scale; nothing when its units overflow.
std::optional<Decimal> Rescaled(Decimal d, int scale) {
  const std::optional<Int128> factor = PowerOfTen(scale - d.Scale);
  const std::optional<Int128> units = factor ? Times(d.Units, *factor) : std::nullopt;
  if (!units) return std::nullopt;
  return Decimal{*units, scale};
}

// factor × (a − b), exactly.
std::optional<Decimal> ExactDifference(double a, double b, double factor) {
  const Decimal x = DecimalOf(a), y = DecimalOf(b), f = DecimalOf(factor);
  const int scale = std::max(x.Scale, y.Scale);
  const std::optional<Decimal> xs = Rescaled(x, scale), ys = Rescaled(y, scale);
  Int128 difference;
  if (!xs || !ys || __builtin_sub_overflow(xs->Units, ys->Units, &difference)) return std::nullopt;
  const std::optional<Int128> units = Times(difference, f.Units);
  if (!units) return std::nullopt;
  return Decimal{*units, scale + f.Scale};
}

// The quotient a / b rounded half away from zero; b > 0.
Int128 RoundedQuotient(Int128 a, Int128 b) {
  Int128 quotient = a / b, remainder = a % b;
  if (remainder < 0) remainder = -remainder;
  if (remainder >= b - remainder) quotient += a < 0 ? -1 : 1;
  return quotient;
}

// The number rounded to the decimals, half away from zero.
Decimal Rounded(Decimal d, int decimals) {
  if (d.Scale <= decimals) return d;
  const std::optional<Int128> divisor = PowerOfTen(d.Scale - decimals);
  // A divisor beyond 128 bits is more than twice any units: the number rounds to 0.
  if (!divisor) return Decimal{0, decimals};
  return Decimal{RoundedQuotient(d.Units, *divisor), decimals};
}

double ToDouble(Decimal d) {
  std::string digits;
  Int128 rest = d.Units < 0 ? -d.Units : d.Units;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest > 0);
  const std::string text = (d.Units < 0 ? "-" : "") + digits + "e" + std::to_string(-d.Scale);
  return std::strtod(text.c_str(), nullptr);
}

// The rounded difference computed in binary, where that is sure to round as
// the exact difference does: away from a half unit by far more than binary
// arithmetic can be off, and small enough for whole units to be held
// exactly. Nothing otherwise. The division by the power of ten rounds
// correctly, so the result is the double nearest to the rounded number, as
// the exact way gives it.
std::optional<double> PlainlyRounded(double minuend, double subtrahend, double factor, int decimals) {
  if (decimals < 0 || decimals > 15) return std::nullopt;
  const double scale = kPowersOfTen[decimals];
  const double scaled = (minuend - subtrahend) * factor * scale;
  if (!(std::fabs(scaled) < 0x1p52)) return std::nullopt;
  const double margin = 1e-9 * ((std::fabs(minuend) + std::fabs(subtrahend)) * std::fabs(factor) * scale + 1);
  if (std::fabs(std::fabs(scaled - std::floor(scaled)) - 0.5) <= margin) return std::nullopt;
  const double units = std::round(scaled);
  return units == 0 ? 0.0 : units / scale;
}

// The mean rounded to the decimals, exactly; nothing when a number does not
// fit the 128-bit units.
std::optional<double> ExactMean(const std::vector<double>& values, int decimals) {
  if (decimals < 0) return std::nullopt;
  std::vector<Decimal> numbers;
  int scale = 0;
  for (double v : values) {
    if (!std::isfinite(v)) return std::nullopt;
    numbers.push_back(DecimalOf(v));
    scale = std::max(scale, numbers.back().Scale);
  }
  Int128 sum = 0;
  for (const Decimal& d : numbers) {
    const std::optional<Decimal> rescaled = Rescaled(d, scale);
    if (!rescaled || __builtin_add_overflow(sum, rescaled->Units, &sum)) return std::nullopt;
  }
  // mean × 10^decimals = sum × 10^(decimals − scale) / n.
  const Int128 n = static_cast<Int128>(values.size());
  const std::optional<Int128> up = PowerOfTen(std::max(decimals - scale, 0));
  const std::optional<Int128> down = PowerOfTen(std::max(scale - decimals, 0));
  const std::optional<Int128> numerator = up ? Times(sum, *up) : std::nullopt;
  const std::optional<Int128> denominator = down ? Times(n, *down) : std::nullopt;
  if (!numerator || !denominator) return std::nullopt;
  return ToDouble(Decimal{RoundedQuotient(*numerator, *denominator), decimals});
}

// The rounded mean computed in binary, where that is sure to round as the
// exact mean does: the binary sum and quotient are off from the mean of the
// decimal texts by far less than their distance from a half unit. Nothing
// otherwise.
std::optional<double> PlainMean(const std::vector<double>& values, int decimals) {
  if (decimals < 0 || decimals > 15) return std::nullopt;
  const double scale = kPowersOfTen[decimals], n = static_cast<double>(values.size());
  double sum = 0, magnitude = 0;
  for (double v : values) {
    sum += v;
    magnitude += std::fabs(v);
  }
  const double scaled = sum / n * scale;
  if (!(std::fabs(scaled) < 0x1p52)) return std::nullopt;
  const double margin = 4 * (n + 2) * 0x1p-52 * (magnitude / n * scale);
  if (std::fabs(std::fabs(scaled - std::floor(scaled)) - 0.5) <= margin) return std::nullopt;
  const double units = std::round(scaled);
  return units == 0 ? 0.0 : units / scale;
}

}  // namespace

double RoundedMean(const std::vector<double>& values, int decimals) {
  if (const std::optional<double> plain = PlainMean(values, decimals)) return *plain;
  if (const std::optional<double> exact = ExactMean(values, decimals)) return *exact;
  double sum = 0;
  for (double v : values) sum += v;
  return RoundTo(sum / static_cast<double>(values.size()), decimals);
}

double RoundedDifference(double minuend, double subtrahend, double factor, int decimals) {
  const bool finite = std::isfinite(minuend) && std::isfinite(subtrahend) && std::isfinite(factor);
  if (finite)
    if (const std::optional<double> plain = PlainlyRounded(minuend, subtrahend, factor, decimals)) return *plain;
  const std::optional<Decimal> exact = finite ? ExactDifference(minuend, subtrahend, factor) : std::nullopt;
  if (!exact) return RoundTo((minuend - subtrahend) * factor, decimals);
  return ToDouble(Rounded(*exact, decimals));
}

}  // namespace host
