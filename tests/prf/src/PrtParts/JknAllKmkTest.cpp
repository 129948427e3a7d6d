#include "prf/src/PrtParts/JknAllKmk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

class JknAllKmk : public ValueTextHost {
protected:
  // The texts of kind v of condition j of item i (from 0).
  TMaxMin& Kind(int i, int j, int v) { return list_.GetKmk(i).GetJkn(j).Kinds[static_cast<size_t>(v)]; }

  // The bound texts and the condition texts of the conditions of item i.
  std::vector<std::array<std::string, 2>> Bounds(int i) {
    std::vector<std::array<std::string, 2>> texts;
    for (int j = 0; j < list_.GetKmk(i).Count(); ++j) texts.push_back(list_.GetKmk(i).GetJkn(j).Bounds);
    return texts;
  }
  std::vector<std::array<std::string, 2>> Conditions(int i) {
    std::vector<std::array<std::string, 2>> texts;
    for (int j = 0; j < list_.GetKmk(i).Count(); ++j) texts.push_back(list_.GetKmk(i).GetJkn(j).Conditions);
    return texts;
  }

  TJknAllKmk list_;
};

// Items of test data sets with the given conditions, in JSON.
std::string ItemsJson(const std::vector<std::string>& conditionLists) {
  std::string items;
  for (size_t i = 0; i < conditionLists.size(); ++i)
    items += std::string(i ? "," : "") + R"({"id": "i)" + std::to_string(i) +
             R"(", "name": "A", "valueFormat": "%.1f", "differenceFormat": "%.0f", "conditions": [)" +
             conditionLists[i] + "]}";
  return R"({"items": [)" + items + R"(], "points": [{"name": "No.1"}]})";
}

std::string ManyConditions(int n) {
  std::string conditions;
  for (int c = 0; c < n; ++c)
    conditions += std::string(c ? "," : "") + R"({"from": )" + std::to_string(c) + R"(, "tolerances": [[-1, 1]]})";
  return conditions;
}

// The host's answers, but 25 conditions for item 1 (the data holds 20, as
// many as a data set may hold).
int32_t TwentyFiveConditions(TYekDll* request) {
  const int32_t result = host::HostData(request);
  if (request->Code == YekCode::Item && request->SubCode == YekItemSub::ConditionCount && request->Item == 1)
    request->ResultInt = 25;
  return result;
}

TEST_F(JknAllKmk, ConditionsBeyondTheCapAreNotBuilt) {
  TYekData::SetHostFunctions(host::HostVersion, TwentyFiveConditions, host::HostKshData);
  OpenJson(ItemsJson({ManyConditions(20), ManyConditions(3)}));
  const TJknBuildOptions perCondition{.Flags = JknFlags::PerCondition};
  struct Case {
    int32_t cap;
    int built;
  };
  for (const Case& c : {Case{TJknAllKmk::kDefaultConditionCap, 18}, Case{TJknAllKmk::kDataTableConditionCap, 20}}) {
    list_.ConditionCap = c.cap;
    list_.Build(*prf_, 1, perCondition);
    EXPECT_EQ(list_.Count(), 2);
    EXPECT_EQ(list_.GetKmk(0).Count(), c.built);
    EXPECT_EQ(list_.GetKmk(1).Count(), 3);
    EXPECT_EQ(list_.MaxConditionCount(), c.built);
  }
}

// The items asked about the tolerances of a condition (code 136), in order.
std::vector<int32_t>& ConditionKikakuItems() {
  static std::vector<int32_t> items;
  return items;
}

int32_t LoggingConditionKikaku(TYekDll* request) {
  if (request->Code == YekCode::ConditionKikaku) ConditionKikakuItems().push_back(request->Item);
  return host::HostData(request);
}

// A build asks the host only for the condition counts; an item's texts are
// asked for when the item is first read, once, so a sheet costs the items it
// prints and not the whole data set.
TEST_F(JknAllKmk, AnItemsTextsAreMadeWhenItIsFirstRead) {
  TYekData::SetHostFunctions(host::HostVersion, LoggingConditionKikaku, host::HostKshData);
  OpenJson(ItemsJson({ManyConditions(1), ManyConditions(4), ManyConditions(2)}));
  ConditionKikakuItems().clear();
  list_.Build(*prf_, 1, {.Flags = JknFlags::PerCondition});
  EXPECT_EQ(list_.Count(), 3);
  EXPECT_EQ(list_.MaxConditionCount(), 4);
  EXPECT_TRUE(ConditionKikakuItems().empty());
  EXPECT_EQ(list_.GetKmk(1).Count(), 4);
  EXPECT_EQ(Kind(1, 3, 1).Sides[1], "＋1");
  const std::vector<int32_t> second = ConditionKikakuItems();
  ASSERT_FALSE(second.empty());
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](int32_t item) { return item == 2; }));
  list_.GetKmk(1);
  EXPECT_EQ(ConditionKikakuItems().size(), second.size());
}

TEST_F(JknAllKmk, TheLibraryHasOneListWhoseCapStartsAt18) {
  EXPECT_EQ(&GetJknAllKmk(), &GetJknAllKmk());
  EXPECT_EQ(TJknAllKmk().ConditionCap, 18);
}

TEST_F(JknAllKmk, ADataSetWithoutItemsLeavesTheListEmpty) {
  OpenJson(R"({"items": [], "points": []})");
  list_.GetKmk(3);
  list_.Build(*prf_, 3, {.Flags = JknFlags::PerCondition});
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.MaxConditionCount(), 1);
  EXPECT_FALSE(list_.HasPercentKikaku());
}

TEST_F(JknAllKmk, PerConditionSidesAreSignedAndSymmetricOnesCombined) {
  // Condition 1: -5 / +5; 2: 0 / 0; 3: 0 only; 4: -2 / +3.
  OpenJson(ItemsJson({R"({"to": 1, "tolerances": [[-5, 5]]}, {"from": 1, "to": 10, "tolerances": [[0, 0]]},
                         {"from": 10, "tolerances": [[0, null]]}, {"from": 20, "tolerances": [[-2, 3]]})"}));
  struct Case {
    const char* name;
    TJknBuildOptions options;
    std::vector<std::vector<std::string>> entries;  // lower, upper, combined per condition
  };
  const Case cases[] = {
      {"no zero signs",
       {.Flags = JknFlags::PerCondition},
       {{"－5", "＋5", "±5"}, {"  0", "  0", "0"}, {"  0", "   ", ""}, {"－2", "＋3", ""}}},
      {"zero signs",
       {.Flags = JknFlags::PerCondition, .LowerZeroSign = 1, .UpperZeroSign = 2, .SymmetricZeroSign = 3},
       {{"－5", "＋5", "±5"}, {"－0", "＋0", "±0"}, {"－0", "   ", ""}, {"－2", "＋3", ""}}},
  };
  for (const Case& c : cases) {
    list_.Build(*prf_, 1, c.options);
    ASSERT_EQ(list_.GetKmk(0).Count(), 4) << c.name;
    for (int j = 0; j < 4; ++j) {
      const TMaxMin& kind = Kind(0, j, 1);
      EXPECT_EQ((std::vector<std::string>{kind.Sides[0], kind.Sides[1], kind.Combined}), c.entries[j])
          << c.name << " " << j;
      EXPECT_EQ(kind.Mark, "") << c.name;
      EXPECT_EQ(kind.Prefix, "") << c.name;
    }
    EXPECT_EQ(list_.GetKmk(0).GetJkn(0).Kinds.size(), 2u);
  }
}

TEST_F(JknAllKmk, BoundTextsAreRightAlignedWithTheirUnitAndConditionTextsLeftAligned) {
  OpenJson(Utf8(u8R"({"items": [
    {"id": "a", "name": "A", "valueFormat": "%.1f", "differenceFormat": "%.0f", "conditions": [
      {"from": 1, "to": 10, "lowerText": "<", "tolerances": [[-1, 1]]},
      {"from": 10, "lowerText": "以上", "tolerances": [[-2, 2]]}]},
    {"id": "b", "name": "B", "unit": "m", "valueFormat": "%.1f", "differenceFormat": "%.0f", "conditions": [
      {"to": 5, "tolerances": [[-1, 1]]}, {"from": -5, "to": 5, "tolerances": [[-1, 1]]}]}],
    "points": [{"name": "No.1"}]})"));
  list_.Build(*prf_, 1, {.Flags = JknFlags::PerCondition});
  using TPairs = std::vector<std::array<std::string, 2>>;
  EXPECT_EQ(Bounds(0), (TPairs{{" 1.0", "10.0"}, {"10.0", "    "}}));
  EXPECT_EQ(Conditions(0), (TPairs{{"< ", "  "}, {"以上", "  "}}));
  // The unit follows each given bound; a minus sign is fullwidth.
  EXPECT_EQ(Bounds(1), (TPairs{{"      ", "5.0m"}, {"－5.0m", "5.0m"}}));
  // Side texts of a kind share one width over the conditions and both sides.
  EXPECT_EQ(Kind(0, 0, 1).Sides[0], "－1");
  EXPECT_EQ(Kind(0, 1, 1).Sides[1], "＋2");
}

TEST_F(JknAllKmk, TheDesignOverWordAndTheFreeTextStandForBothSides) {
  // Items 2 (a lower tolerance of 0 only) and 4 (a free text).
  OpenJson(kTestData);
  prf_->SekOvr = true;
  prf_->MojiItems = {4};
  list_.Build(*prf_, 2, {.Flags = JknFlags::PerCondition | JknFlags::Percent, .PlusMinus = 1});
  EXPECT_EQ(Kind(1, 0, 1).Combined, "設計値以上");
  EXPECT_EQ(Kind(1, 0, 2).Combined, "設計値以上");
  EXPECT_EQ(Kind(3, 0, 1).Combined, "±5分以内");
  // Kind 2 has no free text: its symmetric form.
  EXPECT_EQ(Kind(3, 0, 2).Combined, "±4");
  // The percentage condition of item 5, marked.
  EXPECT_EQ(Kind(4, 0, 1).Mark, "％");
  EXPECT_EQ(Kind(4, 0, 1).Combined, "±2");
  EXPECT_TRUE(list_.HasPercentKikaku());
}

TEST_F(JknAllKmk, TheDataTablesBuildPerConditionWithPercentagesAndTheirZeroSigns) {
  // Item 1 symmetric, item 2 one-sided with a lower tolerance of 0, item 5 a
  // percentage condition.
  OpenJson(kTestData);
  const TJknBuildOptions options = TJknBuildOptions::ForDataTable(kzPlusZero, kzMinusZero);
  EXPECT_EQ(options.Flags, 3);
  EXPECT_EQ(options.PlusMinus, 1);
  EXPECT_EQ(options.LowerZeroSign, kzMinusZero);
  EXPECT_EQ(options.UpperZeroSign, kzPlusZero);
  EXPECT_EQ(options.SymmetricZeroSign, 3);
  list_.ConditionCap = TJknAllKmk::kDataTableConditionCap;
  list_.Build(*prf_, 3, options);
  struct Case {
    int item, kind;
    std::string lower, upper, mark, combined;
  };
  const Case cases[] = {
      {0, 1, "－5", "＋5", "", "±5"},      {0, 3, "－3", "＋3", "", "±3"},
      {1, 1, "－0", "   ", "", ""},        {4, 1, "－2", "＋2", "％", "±2"},
      {4, 2, "－1", "＋1", "％", "±1"},
  };
  for (const Case& c : cases) {
    const TMaxMin& kind = Kind(c.item, 0, c.kind);
    EXPECT_EQ(kind.Sides[0], c.lower) << c.item << " " << c.kind;
    EXPECT_EQ(kind.Sides[1], c.upper) << c.item << " " << c.kind;
    EXPECT_EQ(kind.Mark, c.mark) << c.item << " " << c.kind;
    EXPECT_EQ(kind.Combined, c.combined) << c.item << " " << c.kind;
  }
  EXPECT_TRUE(list_.HasPercentKikaku());
  EXPECT_EQ(list_.MaxConditionCount(), 2);
}

TEST_F(JknAllKmk, PerItemTheToleranceOfTheItemAndItsForms) {
  OpenJson(kTestData);
  prf_->SekOvr = true;
  prf_->SekOvrItems = {2};
  struct Case {
    const char* name;
    TJknBuildOptions options;
    int item, kind;
    std::string lower, upper, mark, combined;
  };
  const Case cases[] = {
      {"symmetric, no plus-minus", {}, 0, 1, "－5", "＋5", "", ""},
      {"symmetric, plus-minus", {.PlusMinus = 1}, 0, 1, "－5", "＋5", "", "±5"},
      // The widest condition of 法長 over all its points: condition 2.
      {"two conditions", {.PlusMinus = 1}, 2, 1, "－40", "＋30", "", ""},
      {"first point of the most frequent condition", {.Flags = JknFlags::FirstPoint}, 2, 1, "－20", "＋40", "", ""},
      {"design-over word", {}, 1, 1, "", "", "", "設計値以上"},
      {"percentage", {.Flags = JknFlags::Percent, .PlusMinus = 1}, 4, 1, "－2", "＋2", "％", "±2"},
      {"widest percentage", {.Flags = JknFlags::Percent | JknFlags::WidestPoint}, 4, 2, "－1", "＋1", "％", ""},
  };
  for (const Case& c : cases) {
    list_.Build(*prf_, 3, c.options);
    EXPECT_EQ(list_.GetKmk(c.item).Count(), 1) << c.name;
    const TMaxMin& kind = Kind(c.item, 0, c.kind);
    EXPECT_EQ(kind.Sides[0], c.lower) << c.name;
    EXPECT_EQ(kind.Sides[1], c.upper) << c.name;
    EXPECT_EQ(kind.Mark, c.mark) << c.name;
    EXPECT_EQ(kind.Combined, c.combined) << c.name;
    EXPECT_EQ(list_.MaxConditionCount(), 1) << c.name;
  }
  // The percent switch is the plug-in's again after the build.
  EXPECT_FALSE(prf_->KikakuPercent);
}

}  // namespace
