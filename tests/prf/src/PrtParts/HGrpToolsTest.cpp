#include "prf/src/PrtParts/HGrpTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/prf/src/PrtParts/ChartHost.h"

namespace {

// One item per case of tolerance limits (kinds 1 to 3, lower and upper), with
// two decimals, all measured at one survey point.
const std::string kLimits = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工",
  "items": [
    {"id": "a", "name": "近い上限", "symbol": "a", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.2f", "conditions": [{"tolerances": [[null, 0.5], [null, 0.55], [null, null]]}]},
    {"id": "b", "name": "等しい限界", "symbol": "b", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.2f", "conditions": [{"tolerances": [[-3, 3], [-3, 3], [null, null]]}]},
    {"id": "c", "name": "零の限界", "symbol": "c", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.2f", "conditions": [{"tolerances": [[0, null], [null, 0], [null, null]]}]},
    {"id": "d", "name": "下端の限界", "symbol": "d", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
     "differenceFormat": "%.2f", "conditions": [{"tolerances": [[-9.4, -9.1], [-9.3, -9.0], [-9.2, null]]}]}
  ],
  "points": [
    {"name": "No.1", "values": {"a": {"design": 1.0, "measured": [1.0]}, "b": {"design": 1.0, "measured": [1.0]},
                                "c": {"design": 1.0, "measured": [1.0]}, "d": {"design": 1.0, "measured": [1.0]}}}
  ]
})");

class KikakuLabels : public ChartHost {};

TEST_F(KikakuLabels, LabelsKeepOffTheCentreAndApartInsideTheChart) {
  // Unit length 10 and full scale 10 from line 10 to 30: a value v stands at 20 - v.
  constexpr double kCentre = 20;
  struct Case {
    const char* name;
    int32_t item, kinds;
    TKikakuLabelPlaces places;  // lower and upper of kinds 1 to 3
  };
  const Case cases[] = {
      // Both within 0.7 above the centre: moved there, the higher one a step further.
      {"0.5 and 0.55", 1, 3, {kCentre, kCentre - 0.7, kCentre, kCentre - 1.4, kCentre, kCentre}},
      // Equal limits: the standard value's label outermost on both sides.
      {"±3 twice", 2, 3, {kCentre + 3.7, kCentre - 3.7, kCentre + 3, kCentre - 3, kCentre, kCentre}},
      {"limits of 0", 3, 7, {kCentre + 0.7, kCentre, kCentre, kCentre - 0.7, kCentre, kCentre}},
      // Five labels spread below the bottom - 0.5: clamped there and pushed up 0.7 apart.
      {"five near the bottom", 4, 7, {29.5, 27.4, 28.8, 26.7, 28.1, kCentre}},
      {"empty mask", 2, 0, {kCentre, kCentre, kCentre, kCentre, kCentre, kCentre}},
  };
  Load(kLimits, "");
  for (const Case& c : cases) {
    const TKikakuLabelPlaces places = ArrangeKikakuLabels(Plugin(), c.item, c.kinds, 10, 10, 30, 10, 1, 1, 0);
    for (size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], c.places[i], 1e-9) << c.name << " entry " << i;
  }
}

TEST_F(KikakuLabels, TheDisplayTypeChoosesTheToleranceRequest) {
  struct Case {
    int32_t type, code;
  };
  Load(kLimits, "");
  for (const Case& c : {Case{0, YekCode::Kikaku}, Case{1, YekCode::KikakuRange}, Case{2, YekCode::KikakuRange}}) {
    Recorded().clear();
    const TKikakuLabelPlaces places = ArrangeKikakuLabels(Plugin(), 2, 1, 10, 10, 30, 10, 1, 1, c.type);
    EXPECT_NEAR(places[1], 17, 1e-9) << c.type;  // alone: at its value
    bool asked = false;
    for (const TRecordedRequest& r : Recorded()) asked = asked || r.Request.Code == c.code;
    EXPECT_TRUE(asked) << c.type;
  }
}

TEST(KeepOffCentre, PlacesWithinTheSpacingMoveToItsEdgeOnTheirSide) {
  struct Case {
    double y;
    bool upper;
    double kept;
  };
  const Case cases[] = {
      {20.3, false, 20.7}, {20.7, true, 20.7},  {19.3, false, 19.3}, {19.9, false, 19.3},
      {20, false, 20.7},   {20, true, 19.3},    {25, true, 25},      {12, false, 12},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(KeepOffCentre(c.y, 20, c.upper), c.kept) << c.y << c.upper;
}

}  // namespace
