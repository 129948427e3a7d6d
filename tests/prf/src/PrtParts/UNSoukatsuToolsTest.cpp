#include "prf/src/PrtParts/UNSoukatsuTools.h"

#include <gtest/gtest.h>

#include "platform/rtl/Format.h"
#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

class Conditions : public ValueTextHost {
protected:
  // One item with three conditions by design value (below 5, 5 to 10, from
  // 10) and one point per design value given.
  void OpenDesigns(const std::string& designs) {
    std::string points;
    int n = 0;
    for (char c : designs) {
      const std::string cell = c == '-' ? "{\"measured\": [1]}" : "{\"design\": " + std::string(1, c) + "}";
      if (n++) points += ",";
      points += "{\"name\": \"P" + rtl::IntToStr(n) + "\", \"values\": {\"a\": " + cell + "}}";
    }
    OpenJson(R"({"items": [{"id": "a", "name": "A", "conditions": [
      {"to": 5, "tolerances": [[-1, 1]]}, {"from": 5, "to": 8, "tolerances": [[-2, 2]]},
      {"from": 8, "tolerances": [[-3, 3]]}]}], "points": [)" + points + "]}");
  }
};

struct TFrequencyCase {
  const char* Designs;  // one design value per point, "-" for none
  int32_t Expected;
};

class MostFrequent : public Conditions, public ::testing::WithParamInterface<TFrequencyCase> {};

TEST_P(MostFrequent, CountsPointsWithDesignValuesAndPrefersTheLowerNumberOnATie) {
  OpenDesigns(GetParam().Designs);
  EXPECT_EQ(MostFrequentCondition(*data_, 1), GetParam().Expected) << GetParam().Designs;
}

INSTANTIATE_TEST_SUITE_P(Cases, MostFrequent,
                         ::testing::Values(TFrequencyCase{"6611", 1}, TFrequencyCase{"9966", 2},
                                           TFrequencyCase{"99966", 3}, TFrequencyCase{"6991", 3},
                                           TFrequencyCase{"66---1", 2}, TFrequencyCase{"----", 1},
                                           TFrequencyCase{"", 1}));

// Counted once per item, the answer follows another data set opened and
// points deleted.
TEST_F(Conditions, TheMostFrequentConditionFollowsTheOpenData) {
  OpenDesigns("6611");
  EXPECT_EQ(MostFrequentCondition(*data_, 1), 1);
  OpenDesigns("9966");
  EXPECT_EQ(MostFrequentCondition(*data_, 1), 2);
  data_->DeletePoint(4);
  data_->DeletePoint(3);
  EXPECT_EQ(MostFrequentCondition(*data_, 1), 3);
}

TEST_F(Conditions, FirstPointOfAConditionNeedsADesignValue) {
  OpenDesigns("9-16");
  EXPECT_EQ(FirstPointOfCondition(*data_, 1, 3), 1);
  EXPECT_EQ(FirstPointOfCondition(*data_, 1, 1), 3);
  EXPECT_EQ(FirstPointOfCondition(*data_, 1, 2), 4);
  OpenDesigns("99");
  EXPECT_EQ(FirstPointOfCondition(*data_, 1, 1), 3);  // none: the point count plus 1
}

TEST_F(Conditions, TheFixedLayoutFormOfTheFirstPointNeedsNoDesignValue) {
  struct TCase {
    const char* Designs;
    int32_t Condition, Expected;
  };
  const TCase cases[] = {{"9-16", 3, 1}, {"9-16", 1, 3}, {"9-16", 2, 4}, {"9-16", 0, 2}, {"99", 1, 3}};
  for (const TCase& c : cases) {
    OpenDesigns(c.Designs);
    EXPECT_EQ(FirstConditionPoint(*data_, 1, c.Condition), c.Expected) << c.Designs << " " << c.Condition;
  }
  // A condition for every design value holds at a point without one, too.
  OpenJson(R"({"items": [{"id": "a", "name": "A", "conditions": [{"tolerances": [[-1, 1]]}]}],
    "points": [{"name": "P1", "values": {"a": {"measured": [1]}}}, {"name": "P2", "values": {"a": {"design": 1}}}]})");
  EXPECT_EQ(FirstConditionPoint(*data_, 1, 1), 1);
  EXPECT_EQ(FirstPointOfCondition(*data_, 1, 1), 2);
}

TEST_F(Conditions, CountsDifferences) {
  OpenJson(kTestData);
  EXPECT_EQ(CountDifferenceValues(*data_, 1, 1, 5), 3);
  EXPECT_EQ(CountDifferenceValues(*data_, 1, 2, 3), 2);
  EXPECT_EQ(CountDifferenceValues(*data_, 1, 3, 2), 0);
  // The count over all points, kept, follows the points deleted.
  data_->DeletePoint(2);
  EXPECT_EQ(CountDifferenceValues(*data_, 1, 1, 4), 2);
}

TEST_F(Conditions, WidestTolerancesPerSide) {
  OpenJson(kTestData);
  // 法長: condition 2 (points 1, 2) has the widest lower side, condition 1
  // (points 3, 4) the widest upper side.
  int32_t conditions[2] = {-1, -1};
  KikakuConditionRange(*data_, 3, 1, conditions);
  EXPECT_EQ(conditions[0], 2);
  EXPECT_EQ(conditions[1], 1);
  EXPECT_EQ(FirstPointOfWidestKikaku(*data_, 3, 1, YekSide::Lower), 1);
  EXPECT_EQ(FirstPointOfWidestKikaku(*data_, 3, 1, YekSide::Upper), 3);
  // Kind 3: the upper sides are equal, so the first point has the widest.
  EXPECT_EQ(FirstPointOfWidestKikaku(*data_, 3, 3, YekSide::Upper), 1);
}

TEST_F(Conditions, ItemWithoutTolerancesFindsNoCondition) {
  OpenJson(R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1", "values": {"a": {"design": 1}}}]})");
  int32_t conditions[2] = {-1, -1};
  KikakuConditionRange(*data_, 1, 1, conditions);
  EXPECT_EQ(conditions[0], 0);
  EXPECT_EQ(conditions[1], 0);
  EXPECT_EQ(FirstPointOfWidestKikaku(*data_, 1, 1, YekSide::Upper), 1);
}

}  // namespace
