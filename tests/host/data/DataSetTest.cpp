/*
 * Checks that host::OptionalNumber holds any double exactly, including signed zero, denormals,
 * infinity and NaN, and keeps "none" distinct from every number. It also checks that OptionalText
 * copies are independent.
 */
#include "host/data/DataSet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using host::OptionalNumber;
using host::OptionalText;

// Every number comes back as it was given, bit for bit; none stays none.
TEST(OptionalNumber, KeepsEveryNumberAndNone) {
  const double numbers[] = {0.0, -0.0, 12.504, -1e300, std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::quiet_NaN()};
  for (double number : numbers) {
    const OptionalNumber kept = number;
    ASSERT_TRUE(kept.has_value()) << number;
    // Bits are compared because == would treat -0.0 as equal to 0.0 and never match a NaN.
    EXPECT_EQ(std::bit_cast<uint64_t>(*kept), std::bit_cast<uint64_t>(number)) << number;
    const std::optional<double> back = kept;
    EXPECT_EQ(std::bit_cast<uint64_t>(back.value()), std::bit_cast<uint64_t>(number)) << number;
  }
  EXPECT_FALSE(OptionalNumber().has_value());
  EXPECT_FALSE(OptionalNumber(std::optional<double>()).has_value());
  EXPECT_FALSE(static_cast<std::optional<double>>(OptionalNumber(std::nullopt)).has_value());
  // None compares unequal even to zero.
  EXPECT_FALSE(OptionalNumber() == 0.0);
}

// A NaN with the bits that mark none is still a number.
TEST(OptionalNumber, ANaNGivenIsANumber) {
  const double signalling = std::bit_cast<double>(uint64_t{0x7ff4'0000'0000'0001});
  const OptionalNumber kept = signalling;
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(std::isnan(*kept));
}

TEST(OptionalText, CopiesAreTheirOwnAndEmptyIsEmpty) {
  OptionalText text = std::string("測点の備考");
  OptionalText copy = text;
  // Assigning to the original must leave the earlier copy's text unchanged.
  text = std::string();
  EXPECT_EQ(copy.View(), "測点の備考");
  EXPECT_EQ(text.View(), "");
  copy = text;
  EXPECT_EQ(copy.View(), "");
  EXPECT_EQ(OptionalText().View(), "");
}

}  // namespace
