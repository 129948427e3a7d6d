/*
 * Checks the day-serial date conversions. EncodeDate is checked against known serials counted from
 * 1899-12-30 as zero, DecodeDate reads them back with a time of day added, and the checked and
 * throwing encoders refuse impossible dates.
 */
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"

namespace {

TEST(DateTime, KnownDayNumbers) {
  struct Case {
    int y, m, d;
    double serial;
  };
  for (Case c : {Case{1899, 12, 30, 0}, Case{1900, 1, 1, 2}, Case{2000, 2, 29, 36585},
                 Case{2008, 4, 1, 39539}, Case{2019, 5, 1, 43586}, Case{1, 1, 1, -693593}}) {
    EXPECT_DOUBLE_EQ(rtl::EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    int y, m, d;
    // With 0.75 added, year 1 decodes from -693592.25, so DecodeDate must floor the day, not
    // truncate it.
    rtl::DecodeDate(c.serial + 0.75, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
  }
}

TEST(DateTime, ImpossibleDatesAreRejected) {
  rtl::TDateTime date = 0;
  EXPECT_FALSE(rtl::TryEncodeDate(2009, 2, 29, date));
  EXPECT_TRUE(rtl::TryEncodeDate(2008, 2, 29, date));
  EXPECT_FALSE(rtl::TryEncodeDate(1900, 2, 29, date));
  EXPECT_FALSE(rtl::TryEncodeDate(2008, 13, 1, date));
  EXPECT_FALSE(rtl::TryEncodeDate(0, 1, 1, date));
  EXPECT_FALSE(rtl::TryEncodeDate(2008, 4, 0, date));
  EXPECT_THROW(rtl::EncodeDate(2008, 4, 31), rtl::EConvertError);
}

}  // namespace
