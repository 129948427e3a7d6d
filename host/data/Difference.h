// Differences and means of the decimal numbers a data set holds, computed
// exactly and rounded once.
#pragma once

#include <vector>

namespace host {

// factor × (minuend − subtrahend) rounded to the decimals, half away from
// zero. Each number is taken as the data set writes it: the shortest decimal
// text that reads back as the double ("12.5995", not 12.59949999...), so the
// result before rounding is exact and a half is always a half. Numbers too
// large or too fine to be held exactly are computed in binary.
double RoundedDifference(double minuend, double subtrahend, double factor, int decimals);

// The mean of the values rounded to the decimals, half away from zero, each
// value taken as the data set writes it, as for differences: the sum is
// exact and the mean is rounded once. Values too large or too fine to be
// held exactly are averaged in binary. The values must not be empty.
double RoundedMean(const std::vector<double>& values, int decimals);

}  // namespace host
