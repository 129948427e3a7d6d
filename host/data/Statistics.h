// Statistics of a list of values.
#pragma once

#include <optional>
#include <vector>

namespace host {

double Sum(const std::vector<double>& values);
// Empty list: no value.
std::optional<double> Mean(const std::vector<double>& values);
// The most frequent value (values compared exactly; round them first); the
// smallest of equally frequent ones.
std::optional<double> Mode(const std::vector<double>& values);
// Divisor n (population) or n - 1 (sample); no value when the divisor is 0.
std::optional<double> StdDev(const std::vector<double>& values, bool sample);
// The smallest step of 1, 2, 2.5 or 5 times a power of ten that splits the
// extent into at most `divisions` parts; `minimum` when the extent is 0.
double NiceStep(double extent, int divisions, double minimum);

}  // namespace host
