// Differences of the decimal numbers a data set holds, computed exactly.
#pragma once

namespace host {

// factor × (minuend − subtrahend) rounded to the decimals, half away from
// zero. Each number is taken as the data set writes it: the shortest decimal
// text that reads back as the double ("12.5995", not 12.59949999...), so the
// result before rounding is exact and a half is always a half. Numbers too
// large or too fine to be held exactly are computed in binary.
double RoundedDifference(double minuend, double subtrahend, double factor, int decimals);

}  // namespace host
