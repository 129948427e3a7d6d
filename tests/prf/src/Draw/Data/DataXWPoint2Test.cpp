/*
 * Checks that TDataXWPoint2, set up with integer weights and a width, gives each column its
 * weight's share of the width and refuses an index outside the weights with an rtl::Exception.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/Data/DataXWPoint2.h"

namespace {

TDataXWPoint2 Split(std::initializer_list<int32_t> weights, double width) {
  TIntegerList list;
  for (int32_t w : weights) list.Add(w);
  TDataXWPoint2 split;
  split.Setup(list, width);
  return split;
}

TEST(DataXWPoint2, SharesTheWidthByWeight) {
  // 16 over weights summing to 8 is 2 per weight: 2, 4 and 10.
  const TDataXWPoint2 split = Split({1, 2, 5}, 16);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(0), 2);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(1), 4);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(2), 10);
}

TEST(DataXWPoint2, WeightsOfZeroGiveColumnsOfNoWidth) {
  // All-zero weights give zero widths rather than a failure.
  const TDataXWPoint2 split = Split({0, 0}, 16);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(0), 0);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(1), 0);
}

TEST(DataXWPoint2, AnIndexOutsideTheWeightsIsRefused) {
  const TDataXWPoint2 split = Split({3}, 5);
  EXPECT_DOUBLE_EQ(split.ColumnWidth(0), 5);
  for (int i : {-1, 1}) {
    try {
      split.ColumnWidth(i);
      ADD_FAILURE() << i;
    } catch (const rtl::Exception& e) {
      EXPECT_STREQ(e.what(), "列数が正しくありません。");
    }
  }
}

}  // namespace
