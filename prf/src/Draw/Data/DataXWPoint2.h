// The split of a block's width among its columns by their integer weights.
#pragma once

#include <cstdint>

#include "lib/foundation/IntegerList.h"

class TDataXWPoint2 {
public:
  // Keeps a copy of the weights; a sum of 0 counts as 100, so that columns
  // of weight 0 get no width.
  void Setup(const TIntegerList& weights, double width);
  // width × weight i / the sum; "列数が正しくありません。" outside the weights.
  double ColumnWidth(int32_t i) const;
  int32_t Count() const { return count_; }

private:
  TIntegerList weights_;
  int32_t count_ = 0;
  double scale_ = 0;  // width per 100 of weight
};
