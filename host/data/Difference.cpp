#include "host/data/Difference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "host/data/ValueText.h"

namespace host {
namespace {

using Int128 = __int128;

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

// The number rounded to the decimals, half away from zero.
Decimal Rounded(Decimal d, int decimals) {
  if (d.Scale <= decimals) return d;
  const std::optional<Int128> divisor = PowerOfTen(d.Scale - decimals);
  // A divisor beyond 128 bits is more than twice any units: the number rounds to 0.
  if (!divisor) return Decimal{0, decimals};
  Int128 quotient = d.Units / *divisor, remainder = d.Units % *divisor;
  if (remainder < 0) remainder = -remainder;
  if (remainder >= *divisor - remainder) quotient += d.Units < 0 ? -1 : 1;
  return Decimal{quotient, decimals};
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

}  // namespace

double RoundedDifference(double minuend, double subtrahend, double factor, int decimals) {
  const bool finite = std::isfinite(minuend) && std::isfinite(subtrahend) && std::isfinite(factor);
  const std::optional<Decimal> exact = finite ? ExactDifference(minuend, subtrahend, factor) : std::nullopt;
  if (!exact) return RoundTo((minuend - subtrahend) * factor, decimals);
  return ToDouble(Rounded(*exact, decimals));
}

}  // namespace host
