/*
 * Checks the text helpers for tolerance and difference columns: fullwidth signs, ± texts, value
 * and range alignment, symmetry checks and sign prefixes by a type number. On kTestData in the
 * host it also checks title replacement and the text of one tolerance side. Widths are counted in
 * columns, where a fullwidth sign or ± takes two.
 */
#include "prf/src/PrtParts/YekDrawTools.h"

#include <gtest/gtest.h>

#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

struct TSignedCase {
  const char* Text;
  const char* Raw;
  // 1 and 3 put ± before a zero; 0 and 2 leave it bare.
  int32_t ZeroSign;
  const char* Expected;
};

class SignedDifference : public ::testing::TestWithParam<TSignedCase> {};

TEST_P(SignedDifference, CarriesAFullwidthSignAndIsRightAligned) {
  const TSignedCase& c = GetParam();
  EXPECT_EQ(FormatSignedDifference(c.Text, c.Raw, c.ZeroSign), c.Expected) << c.Text << " " << c.Raw;
}

// "    ＋5" is four blanks plus a two-column sign and one digit, which makes seven columns. A blank
// text gives nothing whatever the raw value, and a text longer than the width is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedDifference,
    ::testing::Values(TSignedCase{"5", "5", 0, "    ＋5"}, TSignedCase{"+5", "5", 0, "    ＋5"},
                      TSignedCase{" -12 ", "-12", 0, "   －12"}, TSignedCase{"0", "0", 1, "    ±0"},
                      TSignedCase{"0", "0", 3, "    ±0"}, TSignedCase{"0", "0", 2, "      0"},
                      TSignedCase{"0", "0", 0, "      0"}, TSignedCase{"", "5", 1, ""},
                      TSignedCase{"   ", "5", 1, ""}, TSignedCase{"1234567", "1234567", 0, "＋1234567"},
                      TSignedCase{"-5'00\"", "-300", 0, "－5'00\""}));

struct TTextCase {
  const char* Input;
  const char* Expected;
};

class PlusMinusText : public ::testing::TestWithParam<TTextCase> {};

// The sign goes as one character, whatever its width; a text without a sign
// keeps its first character, even a double-byte one.
TEST_P(PlusMinusText, ReplacesTheSignByPlusMinus) {
  EXPECT_EQ(FormatPlusMinusText(GetParam().Input, false), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlusMinusText,
                         ::testing::Values(TTextCase{"-5", "±5"}, TTextCase{" +2.5 ", "±2.5"},
                                           TTextCase{"－５", "±５"}, TTextCase{"＋3", "±3"},
                                           TTextCase{"5", "±5"}, TTextCase{"５分", "±５分"},
                                           TTextCase{"0", "±0"}, TTextCase{"-0.00", "±-0.00"}));

// Four blanks, a two-column ± and one digit make seven columns.
TEST(PlusMinusText, PadsToSevenCharacters) { EXPECT_EQ(FormatPlusMinusText("-5", true), "    ±5"); }

class ValueText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(ValueText, UsesAFullwidthMinusAndAlignsShortValues) {
  EXPECT_EQ(FormatValueText(GetParam().Input), GetParam().Expected);
}

// Values are right-aligned to eight columns: "   －1.5" is three blanks, a two-column minus and
// three characters. Only the first minus of "1:-1.5-" is replaced.
INSTANTIATE_TEST_SUITE_P(Cases, ValueText,
                         ::testing::Values(TTextCase{"-1.5", "   －1.5"}, TTextCase{" 12.500 ", "  12.500"},
                                           TTextCase{"12345678", "12345678"}, TTextCase{"-1234567", "－1234567"},
                                           TTextCase{"123456789", "123456789"}, TTextCase{"1:-1.5-", "1:－1.5-"},
                                           TTextCase{"  ", ""}));

TEST(RangeText, BothSidesTakeTheLongerWidth) {
  // Both sides are padded to the longer one, the lower side on the left and the upper side on the
  // right, so "5" becomes "  5" against "100".
  EXPECT_EQ(FormatRangeText("5", "100"), "  5 ～ 100");
  EXPECT_EQ(FormatRangeText("-100", "5"), "-100 ～ 5   ");
}

TEST(SymmetricKikaku, NeedsBothSidesOfOppositeValue) {
  EXPECT_TRUE(IsSymmetricKikaku("-5", "5"));
  EXPECT_TRUE(IsSymmetricKikaku("-0.1", "0.1"));
  EXPECT_FALSE(IsSymmetricKikaku("-5", "4"));
  EXPECT_FALSE(IsSymmetricKikaku("", "5"));
  EXPECT_FALSE(IsSymmetricKikaku("-5", ""));
  // Texts that are not numbers give false here; BothKikakuGiven only asks that both texts be
  // nonempty.
  EXPECT_FALSE(IsSymmetricKikaku("x", "y"));
  EXPECT_TRUE(BothKikakuGiven("a", "b"));
  EXPECT_FALSE(BothKikakuGiven("a", ""));
}

TEST(PrefixKikakuSign, ByType) {
  // Type 3 replaces an existing minus by ±; types 0 and 4 leave the text as it is.
  EXPECT_EQ(PrefixKikakuSign("-5", 3), "±5");
  EXPECT_EQ(PrefixKikakuSign("5", 2), "＋5");
  EXPECT_EQ(PrefixKikakuSign("5", 1), "－5");
  EXPECT_EQ(PrefixKikakuSign("5", 0), "5");
  EXPECT_EQ(PrefixKikakuSign("5", 4), "5");
}

using YekDrawToolsHost = ValueTextHost;

TEST_F(YekDrawToolsHost, TitlesReplaceTheFirstKindTheProbeNames) {
  OpenJson(kTestData);
  const std::string text = "社内規格値・管理基準値・規格値";
  // A probe holding 社内規格値 picks the third title even though it also contains 規格値, and only that
  // name is replaced in the text.
  EXPECT_EQ(ReplaceKikakuTitle(*data_, text, "社内規格値の欄"), "社内値Ｃ・管理基準値・規格値");
  EXPECT_EQ(ReplaceKikakuTitle(*data_, text, "管理基準値"), "社内規格値・管理値Ｂ・規格値");
  // 規格値 is replaced wherever it stands, inside 社内規格値 too; a probe naming no kind leaves the text
  // unchanged.
  EXPECT_EQ(ReplaceKikakuTitle(*data_, text, "規格値"), "社内規格値Ａ・管理基準値・規格値Ａ");
  EXPECT_EQ(ReplaceKikakuTitle(*data_, text, "差"), text);
}

TEST_F(YekDrawToolsHost, SideTextsOfAColumn) {
  OpenJson(kTestData);
  EXPECT_EQ(GetKikakuSideText(*prf_, 1, 1, 5, 1, YekSide::Lower), "    －5");
  EXPECT_EQ(GetKikakuSideText(*prf_, 1, 1, 5, 1, YekSide::Upper), "    ＋5");
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Upper), "");
  // 厚さ has no upper side, so that side is empty, and its lower 0 carries no sign; switching SekOvr
  // on puts the word on the lower side.
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Lower), "      0");
  prf_->SekOvr = true;
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Lower), "設計値以上");
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Upper), "");
  std::string lower, upper;
  // 法長 at point 3 falls under condition 1, whose first kind runs from -20 to +40.
  GetKikakuRawPair(*data_, 3, 3, 3, 1, lower, upper);
  EXPECT_EQ(lower, "-20");
  EXPECT_EQ(upper, "40");
}

TEST_F(YekDrawToolsHost, FreeTextFillsTheOnlyGivenSide) {
  OpenJson(kTestData);
  prf_->MojiItems = {2, 4};
  // The escaped break and the trailing CRLF of 厚さ's free text are dropped.
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Lower), "規定値以上");
  EXPECT_EQ(GetKikakuSideText(*prf_, 2, 1, 5, 1, YekSide::Upper), "");
  // Item 4 gives both sides: the free text is not used for one side.
  EXPECT_EQ(GetKikakuSideText(*prf_, 4, 1, 5, 1, YekSide::Upper), "    ＋5");
}

}  // namespace
