/*
 * Lays the date parts out left to right, a hidden part getting width 0 at the current x.
 */
#include "prf/src/Attribute/UNDateXWPoint.h"

namespace {

constexpr double kShares[TDateXWPoint::kPartCount] = {40, 50, 25, 30, 25, 30, 25};
// The DateFlg bit that keeps each part.
constexpr int kPartBits[TDateXWPoint::kPartCount] = {4, 4, 4, 2, 2, 1, 1};

}  // namespace

void TDateXWPoint::SetLayout(int dateFlg, bool withEra, double width, double left) {
  const double divisor = withEra ? 225 : 185;
  double x = left;
  for (int i = 0; i < kPartCount; ++i) {
    const bool shown = (dateFlg & kPartBits[i]) != 0 && (i > 0 || withEra);
    left_[i] = x;
    // E.g. width 225 with era: the year gets 225 * 50 / 225 = 50.
    width_[i] = shown ? width * kShares[i] / divisor : 0;
    x += width_[i];
  }
}
