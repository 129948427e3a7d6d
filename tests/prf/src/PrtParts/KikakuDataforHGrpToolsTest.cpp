/*
 * Tests TKikakuData, a list of TKikakuOneData records. Moving a record shifts the records between
 * its old and new places. Records are stored as copies, Exchange swaps two places, and reading
 * past the end throws an assertion failure.
 */
#include "prf/src/PrtParts/KikakuDataforHGrpTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"

namespace {

// Joins each record's Index in list order, so the tests can compare whole orders as one string;
// this reads clearly only while every Index is a single digit.
std::string Order(const TKikakuData& list) {
  std::string order;
  for (int32_t i = 0; i < list.Count(); ++i) order += std::to_string(list.GetRecord(i).Index);
  return order;
}

TEST(KikakuData, MovesShiftTheRecordsBetween) {
  struct Case {
    int32_t from, to;
    const char* order;
  };
  // Case {4, 1}: record 4 is taken out and put at place 1, so records 1, 2 and 3 shift one place
  // right, giving 0 4 1 2 3 5; {2, 2} changes nothing.
  const Case cases[] = {{4, 1, "041235"}, {1, 4, "023415"}, {2, 2, "012345"}, {0, 5, "123450"}};
  for (const Case& c : cases) {
    TKikakuData list;
    for (int32_t i = 0; i < 6; ++i) list.Add({i, std::to_string(i), double(i), 0});
    list.Move(c.from, c.to);
    EXPECT_EQ(Order(list), c.order) << c.from << "->" << c.to;
  }
}

TEST(KikakuData, RecordsAreCopies) {
  TKikakuData list;
  TKikakuOneData r{3, "-5", -5, 25};
  list.Add(r);
  list.Add({4, "5", 5, 15});
  r.Y = 0;
  EXPECT_EQ(list.GetRecord(0).Y, 25);
  list.Exchange(0, 1);
  EXPECT_EQ(Order(list), "43");
  list.SetRecord(1, r);
  EXPECT_EQ(list.GetRecord(1).Y, 0);
  EXPECT_THROW(list.GetRecord(2), rtl::EAssertionFailed);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
