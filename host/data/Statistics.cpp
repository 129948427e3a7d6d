/*
 * Plain double arithmetic over a list of values, plus a chooser of round axis steps. StdDev builds
 * on Mean, and the functions share no state.
 */
#include "host/data/Statistics.h"

#include <algorithm>
#include <cmath>

namespace host {

double Sum(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum;
}

std::optional<double> Mean(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  return Sum(values) / static_cast<double>(values.size());
}

std::optional<double> Mode(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  std::vector<double> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal values into runs; only a strictly longer run replaces best, so ties keep
  // the smallest, e.g. {3, 1, 3, 1} gives 1.
  double best = sorted[0];
  size_t bestCount = 0;
  for (size_t i = 0; i < sorted.size();) {
    size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    if (j - i > bestCount) {
      best = sorted[i];
      bestCount = j - i;
    }
    i = j;
  }
  return best;
}

std::optional<double> StdDev(const std::vector<double>& values, bool sample) {
  // The empty check keeps size() - 1 from wrapping below zero; a sample of one value gives divisor
  // 0 and no value.
  size_t divisor = sample ? values.size() - (values.empty() ? 0 : 1) : values.size();
  if (divisor == 0) return std::nullopt;
  // A divisor above 0 means the list is not empty, so Mean has a value here.
  double mean = *Mean(values);
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / static_cast<double>(divisor));
}

double NiceStep(double extent, int divisions, double minimum) {
  extent = std::fabs(extent);
  if (!(extent > 0) || !std::isfinite(extent)) return minimum;
  double raw = extent / std::max(1, divisions);
  // E.g. extent 37 in 5 divisions: raw 7.4, power 1; the factors 1, 2, 2.5 and 5 are below 7.4, so
  // 10 is taken.
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    double step = factor * power;
    // The 1e-12 slack lets a raw step that already is such a multiple, give or take rounding
    // error, be taken itself.
    if (step >= raw * (1 - 1e-12)) return std::max(step, minimum);
  }
  return std::max(10 * power, minimum);
}

}  // namespace host
