/*
 * Runs a table of angle texts through AngleToText and AngleToSignedText and checks the degree,
 * minute and second parts and the combined display text each returns. The input is a count of
 * seconds for types 1, 4 and 5 and of minutes for type 2; any other type leaves every part empty
 * and hands the input back as the combined text.
 */
#include <gtest/gtest.h>

#include "prf/src/Tools_YekWin/AngleText.h"

namespace {

struct TAngleCase {
  const char* Name;
  bool Signed;
  std::string Input;
  int32_t Type;
  TAngleText Expected;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TAngleCase& c, std::ostream* os) { *os << c.Name; }


class AngleTexts : public ::testing::TestWithParam<TAngleCase> {};

TEST_P(AngleTexts, SplitAndCombine) {
  const TAngleCase& c = GetParam();
  // Worked through: 3725 seconds is 3600 + 2*60 + 5, giving 1, 02 and 05. The unsigned form
  // reduces by whole turns (1296030 = 360*3600 + 30) and pads a shorter result to the input's
  // width, seven characters here. The signed form keeps +360 and puts a + before positive degrees.
  const TAngleText got = c.Signed ? AngleToSignedText(c.Input, c.Type) : AngleToText(c.Input, c.Type);
  EXPECT_EQ(got.Degrees, c.Expected.Degrees);
  EXPECT_EQ(got.Minutes, c.Expected.Minutes);
  EXPECT_EQ(got.Seconds, c.Expected.Seconds);
  EXPECT_EQ(got.Combined, c.Expected.Combined);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleTexts,
    ::testing::Values(
        TAngleCase{"Plain", false, "3725", 1, {"1", "02", "05", "1ﾟ02'05\""}},
        TAngleCase{"DegreeMarkIsByteDF", false, "3600", 4, {"1", "00", "00", "1\xDF" "00'00\""}},
        TAngleCase{"Negative", false, "-3725", 5, {"-1", "02", "05", "-1ﾟ02'05\""}},
        TAngleCase{"LeadingZeroPartsLeftOut", false, "30", 1, {"", "", "30", "30\""}},
        TAngleCase{"ReducedToOneTurn", false, "1296030", 1, {"", "", "30", "    30\""}},
        TAngleCase{"RightAlignedToInput", false, "00012", 1, {"", "", "12", "  12\""}},
        TAngleCase{"MinutesType", false, "90", 2, {"1", "30", "", "1ﾟ30'"}},
        TAngleCase{"MinutesTypeReduced", false, "21630", 2, {"", "30", "", "  30'"}},
        TAngleCase{"ZeroMinutes", false, "0", 2, {"", "0", "", "0'"}},
        TAngleCase{"ZeroSeconds", false, "0", 1, {"", "", "0", "0\""}},
        TAngleCase{"Empty", false, "", 1, {"", "", "", ""}},
        TAngleCase{"OtherType", false, "3725", 3, {"", "", "", "3725"}},
        TAngleCase{"SignedSecondsOnly", true, "-30", 1, {"", "", "-30", "-30\""}},
        TAngleCase{"SignedNotReduced", true, "1296030", 1, {"+360", "00", "30", "+360ﾟ00'30\""}},
        TAngleCase{"SignedMinutesBelowSixty", true, "-6022", 4, {"-1", "40", "22", "-1ﾟ40'22\""}},
        TAngleCase{"SignedMinutesType", true, "90", 2, {"+1", "30", "", "+1ﾟ30'"}},
        TAngleCase{"SignedDegrees", true, "-3725", 5, {"-1", "02", "05", "-1ﾟ02'05\""}},
        TAngleCase{"SignedZero", true, "0", 5, {"", "", "0", "0\""}},
        TAngleCase{"SignedZeroMinutes", true, "0", 2, {"", "0", "", "0'"}},
        TAngleCase{"SignedOtherType", true, "12", 0, {"", "", "", "12"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
