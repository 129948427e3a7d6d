/*
 * Turns a block's column weights into widths. Setup sums the weights into a scale, and ColumnWidth
 * multiplies one weight by it.
 */
#include "prf/src/Draw/Data/DataXWPoint2.h"

#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Draw/Data/DataTableMessages.h"

namespace {

constexpr int kDigits = 10;

}  // namespace

void TDataXWPoint2::Setup(const TIntegerList& weights, double width) {
  weights_.Assign(weights);
  count_ = weights_.Count();
  double sum = 0;
  for (int i = 0; i < count_; ++i) sum += weights_.GetItem(i);
  // Example: weights 30 and 20 with width 100 give sum 50 and scale 200, so column 0 gets 30 / 100
  // × 200 = 60.
  if (CompareDigits(kDigits, sum, 0) == 0) sum = 100;
  scale_ = width / (sum / 100);
}

double TDataXWPoint2::ColumnWidth(int32_t i) const {
  if (i < 0 || i >= count_) throw rtl::Exception(kBadColumnIndex);
  return weights_.GetItem(i) / 100.0 * scale_;
}
