/*
 * Checks how a tolerance text is chosen. KikakuPointRange and KikakuConditionIndex pick, per range
 * mode and side, the points and the condition whose tolerance is shown. The type functions
 * classify a tolerance from the stub's settings, and GetKikakuTexts fills the display and raw side
 * texts. The fixture opens kTestData, in which 法長 has condition 2 at points 1 and 2 and condition
 * 1 at points 3 and 4.
 */
#include "prf/src/PrtParts/UnGetKikakuValueType.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

class KikakuType : public ValueTextHost {
protected:
  void SetUp() override {
    ValueTextHost::SetUp();
    OpenJson(kTestData);
  }
};

struct TRange {
  int32_t FirstLower, LastLower, FirstUpper, LastUpper;
  bool operator==(const TRange&) const = default;
};

// Gathers the four out-parameters into one value, so that a whole range can be compared with the
// defaulted equality.
TRange PointRange(TYekData& data, int32_t mode, int32_t item) {
  TRange r{};
  KikakuPointRange(data, mode, item, 1, r.FirstLower, r.LastLower, r.FirstUpper, r.LastUpper);
  return r;
}

TEST_F(KikakuType, PointRangesByMode) {
  // All points run from 1 to 5, taking in point 5 though it has no design value.
  EXPECT_EQ(PointRange(*data_, KikakuRangeMode::AllPoints, 3), (TRange{1, 5, 1, 5}));
  // 法長: conditions 1 and 2 tie with two points each; condition 1 starts at point 3.
  EXPECT_EQ(PointRange(*data_, KikakuRangeMode::FrequentPoint, 3), (TRange{3, 3, 3, 3}));
  // The widest lower side, -40, is condition 2's from point 1; the widest upper side, +40, is
  // condition 1's from point 3.
  EXPECT_EQ(PointRange(*data_, KikakuRangeMode::WidestPoint, 3), (TRange{1, 1, 3, 3}));
}

TEST_F(KikakuType, SideStartsOfTheWidestAndTheMostFrequentTolerance) {
  struct Case {
    bool frequent;
    int32_t lower, upper;
  };
  // 法長 as above: the widest lower tolerance from point 1, the widest upper
  // one and the most frequent condition from point 3.
  for (const Case& c : {Case{false, 1, 3}, Case{true, 3, 3}}) {
    int32_t lower = 0, upper = 0;
    if (c.frequent)
      MostFrequentConditionPoint(*data_, 3, lower, upper);
    else
      KikakuSideRange(*data_, 3, 1, lower, upper);
    EXPECT_EQ(lower, c.lower) << c.frequent;
    EXPECT_EQ(upper, c.upper) << c.frequent;
  }
}

TEST_F(KikakuType, UnknownModesAreRefused) {
  try {
    // Mode 3 lies past the known modes; FAIL is reached only if no exception came.
    PointRange(*data_, 3, 1);
    FAIL();
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "未対応の許容範囲に表示する値の表示タイプです。");
  }
  std::string a, b, c, d;
  prf_->SekOvrItems = {1};
  // Range mode -1 is refused in the same way for an item marked for the design-over word.
  EXPECT_THROW(GetKikakuTexts(*prf_, 1, 1, -1, a, b, c, d), rtl::EAssertionFailed);
}

TEST_F(KikakuType, ConditionIndexByMode) {
  EXPECT_EQ(KikakuConditionIndex(*data_, 3, 1, YekSide::Lower, KikakuRangeMode::AllPoints), 2);
  EXPECT_EQ(KikakuConditionIndex(*data_, 3, 1, YekSide::Upper, KikakuRangeMode::FrequentPoint), 1);
  EXPECT_EQ(KikakuConditionIndex(*data_, 3, 1, YekSide::Lower, KikakuRangeMode::WidestPoint), 2);
  EXPECT_EQ(KikakuConditionIndex(*data_, 3, 1, YekSide::Upper, KikakuRangeMode::WidestPoint), 1);
}

TEST_F(KikakuType, DesignOverWordForAMarkedItemWithAZeroLowerSide) {
  EXPECT_EQ(GetKikakuValueType(*prf_, 2, 1, 0), KikakuValueType::Range);
  prf_->SekOvrItems = {2};
  // The type needs the item marked, a nonempty word and a lower side of 0, and the SekOvr switch
  // stays off throughout; 基準高, with -5, stays a range even though it is marked.
  EXPECT_EQ(GetKikakuValueType(*prf_, 2, 1, 0), KikakuValueType::SekOvr);
  EXPECT_EQ(GetPointKikakuValueType(*prf_, 2, 1, 1), KikakuValueType::SekOvr);
  prf_->SekOvrWord.clear();
  EXPECT_EQ(GetKikakuValueType(*prf_, 2, 1, 0), KikakuValueType::Range);
  prf_->SekOvrWord = "設計値以上";
  prf_->SekOvrItems = {1};
  EXPECT_EQ(GetKikakuValueType(*prf_, 1, 1, 0), KikakuValueType::Range);
}

TEST_F(KikakuType, FreeTextOfAMarkedItem) {
  prf_->MojiItems = {4};
  EXPECT_EQ(GetKikakuValueType(*prf_, 4, 1, 0), KikakuValueType::Moji);
  // The free text of kind 2 is empty, so that kind stays a range.
  EXPECT_EQ(GetKikakuValueType(*prf_, 4, 2, 0), KikakuValueType::Range);  // no free text of kind 2
  std::string lower, upper, lowerRaw = "x", upperRaw = "y";
  EXPECT_EQ(GetKikakuTexts(*prf_, 4, 1, 0, lower, upper, lowerRaw, upperRaw), KikakuValueType::Moji);
  EXPECT_EQ(lower, "±5分以内");
  EXPECT_EQ(upper, "");
  // A free text goes to the lower display text, clears the upper one and leaves both raw texts as
  // they were.
  EXPECT_EQ(lowerRaw, "x");
  EXPECT_EQ(upperRaw, "y");
}

TEST_F(KikakuType, PercentConditionsWhenTolerancesAreShownAsPercentages) {
  EXPECT_EQ(GetKikakuValueType(*prf_, 5, 1, 0), KikakuValueType::Range);
  prf_->KikakuPercent = true;
  // Only item 5 has a percent condition, so the switch leaves item 1 a range; the raw sides are
  // still filled for item 5.
  EXPECT_EQ(GetKikakuValueType(*prf_, 5, 1, 0), KikakuValueType::Condition);
  EXPECT_EQ(GetPointKikakuValueType(*prf_, 5, 1, 1), KikakuValueType::Condition);
  EXPECT_EQ(GetKikakuValueType(*prf_, 1, 1, 0), KikakuValueType::Range);
  std::string lower, upper, lowerRaw, upperRaw;
  EXPECT_EQ(GetKikakuTexts(*prf_, 5, 1, 0, lower, upper, lowerRaw, upperRaw), KikakuValueType::Condition);
  EXPECT_EQ(lowerRaw, "-2");
  EXPECT_EQ(upperRaw, "2");
}

TEST_F(KikakuType, RangeTextsFollowTheModeOfEachSide) {
  std::string lower, upper, lowerRaw, upperRaw;
  // Each side takes its own widest condition: -40 from condition 2 and +40 from condition 1. The
  // next call overwrites the same outputs.
  EXPECT_EQ(GetKikakuTexts(*prf_, 3, 1, KikakuRangeMode::WidestPoint, lower, upper, lowerRaw, upperRaw),
            KikakuValueType::Range);
  EXPECT_EQ(lowerRaw, "-40");
  EXPECT_EQ(upperRaw, "40");
  GetKikakuTexts(*prf_, 3, 1, KikakuRangeMode::FrequentPoint, lower, upper, lowerRaw, upperRaw);
  // Condition 1 is the most frequent, which gives -20 and +40.
  EXPECT_EQ(lower, "-20");
  EXPECT_EQ(upper, "40");
  prf_->SekOvrItems = {2};
  EXPECT_EQ(GetKikakuTexts(*prf_, 2, 1, 0, lower, upper, lowerRaw, upperRaw), KikakuValueType::SekOvr);
  EXPECT_EQ(lower, "設計値以上");
  EXPECT_EQ(upper, "");
}

}  // namespace
