/*
 * Checks host::DataEngine by building a TYekDll request from a Q with Make, passing it to Answer
 * and reading the texts, integers and values written back into the same struct, together with the
 * return code: 0 where the engine answers, 1 where it cannot. Most tests use SampleTest, whose
 * SetUp opens earthwork.json, so each starts from 5 items and 30 points. Other tests write a small
 * JSON data set to a temporary file through EngineWith, or hand over a DataSet made in memory.
 * Requests in one test share one engine, so deletions (codes 159 and 160) and kept answers carry
 * over to every later request in that test.
 */
#include "host/data/DataEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "host/data/DataSetLoader.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace {

// LQN_SAMPLE_DATA_DIR must be defined at compile time; the name is joined to it with a plain
// slash.
std::string Sample(const std::string& name) { return std::string(LQN_SAMPLE_DATA_DIR) + "/" + name; }

// The fields of one request; the rest stay 0 as after InitYekDll.
struct Q {
  // Tests name these members with C++20 designated initializers, which must follow declaration
  // order, so reordering the members breaks every Q{...} that names fields out of that order.
  int code = 0;
  int sub = 0;
  int subSub = 0;
  int item = 0;
  int first = 0;
  int last = 0;
  int valueKind = 0;
  int kikakuKind = 0;
  int condition = 0;
  int option = 0;
  int option2 = 0;
  int flag = 0;
};

// InitYekDll runs first so that every field Q lacks (Items, IntParam, ResultValue, Text0 and the
// rest) starts from its defaults; tests that need those fields set them on the returned struct
// before calling Answer.
TYekDll Make(const Q& q) {
  TYekDll r;
  InitYekDll(r);
  r.Code = q.code;
  r.SubCode = q.sub;
  r.SubSubCode = q.subSub;
  r.Item = q.item;
  r.FirstPoint = q.first;
  r.LastPoint = q.last;
  r.ValueKind = q.valueKind;
  r.KikakuKind = q.kikakuKind;
  r.Condition = q.condition;
  r.Option = q.option;
  r.Option2 = q.option2;
  r.DisplayFlag = q.flag;
  return r;
}

// Each test gets a fresh engine with the sample open, so no deletion or kept answer leaks from one
// test into another.
class SampleTest : public testing::Test {
protected:
  void SetUp() override { engine_.Open(Sample("earthwork.json")); }

  // Returns the answered request by value and keeps Answer's return code in result_, so a test can
  // check both.
  TYekDll Ask(const Q& q) {
    TYekDll r = Make(q);
    result_ = engine_.Answer(r);
    return r;
  }
  // Text0 is a char array; building the string stops at its first NUL.
  std::string Text(const Q& q) { return Ask(q).Text0; }

  host::DataEngine engine_;
  // Only Ask updates this; tests that call engine_.Answer directly leave the previous value here.
  int result_ = 0;
};

// Display (flag 1) and raw (flag 0) texts against what the sample file holds.
TEST_F(SampleTest, ValueTexts) {
  // kind goes to ValueKind and flag to DisplayFlag. For item 1 point 1 the cases show kind 1 as
  // 12.500 and kind 2 as 12.504, and kind 3 as their difference scaled to 4, since (12.504 −
  // 12.500) × 1000 = 4. Flag 1 uses the item's display form and flag 0 a plain number: 12.500
  // against 12.5, and -43" against -43 for item 5.
  struct Case {
    int item, point, kind, flag;
    const char* expected;
  } cases[] = {
      {1, 1, 1, 1, "12.500"},     {1, 1, 2, 1, "12.504"},  {1, 1, 3, 1, "4"},       {1, 1, 5, 1, "-32"},
      {1, 1, 7, 1, "0"},          {1, 1, 4, 0, "12.468"},  {1, 1, 1, 0, "12.5"},    {2, 1, 3, 1, "63"},
      {3, 1, 1, 1, "4.20"},       {3, 1, 3, 1, "-40"},     {4, 1, 1, 1, "1:1.80"},  {4, 1, 2, 1, "1:1.81"},
      {4, 1, 3, 1, "0.01"},       {4, 1, 1, 0, "1.8"},     {5, 1, 1, 1, "90ﾟ00'00\""},
      {5, 1, 2, 1, "89ﾟ59'17\""}, {5, 1, 3, 1, "-43\""},   {5, 1, 3, 0, "-43"},     {1, 13, 2, 1, ""},
      {1, 13, 3, 1, ""},          {5, 2, 1, 1, ""},        {1, 8, 6, 1, ""},        {1, 1, 8, 1, ""},
  };
  // The streamed item/point/kind tells which case failed, since all cases share one EXPECT line.
  for (const Case& c : cases) {
    EXPECT_EQ(Text({.code = 101, .item = c.item, .first = c.point, .valueKind = c.kind, .flag = c.flag}), c.expected)
        << c.item << "/" << c.point << "/" << c.kind;
  }
}

// Sub 0 of codes 6, 8 and 4 gives counts (5 items, 30 points, 3 related data sets); the other subs
// give the text of one item or point. Point 30 is named No.14+10, the last of the 30.
TEST_F(SampleTest, ItemPointAndDataSetFields) {
  struct Case {
    Q q;
    const char* expected;
  } texts[] = {
      {{.code = 6, .sub = 4, .item = 3}, "法長"},
      {{.code = 6, .sub = 5, .item = 1}, "▽"},
      {{.code = 6, .sub = 6, .item = 3}, "%.2f"},
      {{.code = 6, .sub = 7, .subSub = -1, .item = 1, .condition = -1}, "m"},
      {{.code = 6, .sub = 8, .item = 4}, "%.2f"},
      {{.code = 6, .sub = 9, .subSub = -1, .item = 1, .condition = -1}, "mm"},
      {{.code = 8, .sub = 1, .first = 2}, "No.0+10"},
      {{.code = 8, .sub = 1, .first = 30}, "No.14+10"},
      {{.code = 8, .sub = 2, .first = 17}, "横断管"},
      {{.code = 8, .sub = 6, .subSub = 106, .item = 2, .first = 10}, "暗渠部"},
      {{.code = 4, .sub = 1}, "道路土工"},
      {{.code = 4, .sub = 4}, "山田 太郎"},
      {{.code = 14, .sub = 12, .item = 3, .condition = 1, .option = 2}, "＜"},
      {{.code = 14, .sub = 12, .item = 3, .condition = 2, .option = 1}, "≦"},
  };
  for (const auto& c : texts) EXPECT_EQ(Text(c.q), c.expected) << c.q.code << "/" << c.q.sub;
  // Code 4 sub 1 fills two texts in one answer; Text1 is checked apart because Text only returns
  // Text0.
  EXPECT_STREQ(Ask({.code = 4, .sub = 1}).Text1, "盛土工");

  // Code 98 answers 0 in ResultInt; code 8 sub 6 with valueKind 2 answers 1 for point 1 and 0 for
  // point 13, the same point that gives empty kind 2 text in ValueTexts.
  struct IntCase {
    Q q;
    int expected;
  } ints[] = {
      {{.code = 6, .sub = 0}, 5},
      {{.code = 8, .sub = 0}, 30},
      {{.code = 4, .sub = 0}, 3},
      {{.code = 98}, 0},
      {{.code = 6, .sub = 11, .item = 3}, 2},
      {{.code = 6, .sub = 12, .subSub = 108, .item = 3, .condition = 2}, 1},
      {{.code = 6, .sub = 12, .subSub = 108, .item = 3, .condition = 1}, 0},
      {{.code = 6, .sub = 18, .item = 1}, 0},
      {{.code = 6, .sub = 19, .item = 4}, 3},
      {{.code = 6, .sub = 19, .item = 5}, 1},
      {{.code = 6, .sub = 22, .item = 4}, 2},
      {{.code = 14, .sub = 15, .item = 1}, 3},
      {{.code = 14, .sub = 16, .item = 4}, 2},
      {{.code = 8, .sub = 6, .subSub = 101, .item = 1, .first = 1, .valueKind = 2}, 1},
      {{.code = 8, .sub = 6, .subSub = 101, .item = 1, .first = 13, .valueKind = 2}, 0},
      {{.code = 8, .sub = 6, .subSub = 101, .item = 1, .first = 8, .valueKind = 7}, 0},
  };
  for (const auto& c : ints) EXPECT_EQ(Ask(c.q).ResultInt, c.expected) << c.q.code << "/" << c.q.sub;
  // This answer comes in ResultValue, not ResultInt.
  EXPECT_EQ(Ask({.code = 6, .sub = 10, .item = 1}).ResultValue, 1000);
  // The flag 1 form of the same code 8 sub 6 request gives ResultValue 12.504, the number
  // ValueTexts shows as the kind 2 text of item 1 point 1.
  EXPECT_EQ(Ask({.code = 8, .sub = 6, .subSub = 101, .item = 1, .first = 1, .valueKind = 2, .flag = 1}).ResultValue,
            12.504);
}

TEST_F(SampleTest, TolerancesPerKindSideAndCondition) {
  // 法長 (item 3): points 1-14 are 4.20 m (condition 1, -200 mm), points
  // 15-30 are 6.50 m (condition 2, -4 % of the design value).
  struct Case {
    // option chooses the side (1 gives the negative limit, 2 the positive), kikakuKind the kind of
    // limit. In these numbers kinds 2 and 3 are 0.8 and 0.7 of kind 1: item 1 gives 50 against 40,
    // and -50 against -35; item 3 at point 20 gives -260 × 0.8 = -208 and -260 × 0.7 = -182. The
    // -260 is the existing comment's -4 % of 6.50 m, in mm. Item 2 has no positive limit, and kind
    // 4 or side 3 give empty text.
    Q q;
    const char* expected;
  } cases[] = {
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-50"},
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 1, .option = 2, .flag = 1}, "50"},
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 2, .option = 2, .flag = 1}, "40"},
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 3, .option = 1, .flag = 0}, "-35"},
      {{.code = 129, .item = 2, .first = 1, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-100"},
      {{.code = 129, .item = 2, .first = 1, .last = 30, .kikakuKind = 1, .option = 2, .flag = 1}, ""},
      {{.code = 129, .item = 3, .first = 1, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-200"},
      {{.code = 129, .item = 3, .first = 15, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-260"},
      {{.code = 129, .item = 3, .first = 20, .last = 20, .kikakuKind = 2, .option = 1, .flag = 1}, "-208"},
      {{.code = 129, .item = 3, .first = 20, .last = 20, .kikakuKind = 3, .option = 1, .flag = 0}, "-182"},
      {{.code = 130, .item = 3, .first = 1, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-260"},
      {{.code = 130, .item = 3, .first = 1, .last = 14, .kikakuKind = 1, .option = 1, .flag = 1}, "-200"},
      {{.code = 130, .item = 1, .first = 3, .last = 30, .kikakuKind = 2, .option = 2, .flag = 1}, "40"},
      {{.code = 130, .item = 2, .first = 1, .last = 30, .kikakuKind = 1, .option = 2, .flag = 1}, ""},
      {{.code = 129, .item = 4, .first = 1, .last = 30, .kikakuKind = 1, .option = 1, .flag = 1}, "-0.10"},
      {{.code = 129, .item = 5, .first = 1, .last = 30, .kikakuKind = 1, .option = 2, .flag = 1}, "5'00\""},
      {{.code = 129, .item = 5, .first = 1, .last = 30, .kikakuKind = 1, .option = 2, .flag = 0}, "300"},
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 4, .option = 1, .flag = 1}, ""},
      {{.code = 129, .item = 1, .first = 1, .last = 30, .kikakuKind = 1, .option = 3, .flag = 1}, ""},
      {{.code = 136, .item = 3, .kikakuKind = 1, .condition = 2, .option = 1, .flag = 1}, "-4"},
      {{.code = 136, .item = 3, .kikakuKind = 2, .condition = 2, .option = 1, .flag = 1}, "-3.2"},
      {{.code = 136, .item = 3, .kikakuKind = 1, .condition = 1, .option = 1, .flag = 1}, "-200"},
      {{.code = 136, .item = 3, .kikakuKind = 1, .condition = 1, .option = 2, .flag = 1}, ""},
      {{.code = 136, .item = 3, .kikakuKind = 1, .condition = 3, .option = 1, .flag = 1}, ""},
      {{.code = 139, .item = 3, .condition = 1, .option = 2, .flag = 1}, "5.00"},
      {{.code = 139, .item = 3, .condition = 1, .option = 1, .flag = 1}, ""},
      {{.code = 139, .item = 3, .condition = 2, .option = 1, .flag = 1}, "5.00"},
  };
  // Side and range go into the message because many cases differ only there.
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.q), c.expected) << c.q.code << " item " << c.q.item << " kind " << c.q.kikakuKind << " side "
                                     << c.q.option << " points " << c.q.first << "-" << c.q.last;
  }
  // Code 134 gives the condition a point falls under: 1 for point 1 and 2 for point 15, matching
  // the split at points 14/15 described above.
  EXPECT_EQ(Ask({.code = 134, .item = 3, .first = 1}).ResultInt, 1);
  EXPECT_EQ(Ask({.code = 134, .item = 3, .first = 15}).ResultInt, 2);
  EXPECT_EQ(Ask({.code = 133, .item = 3, .first = 16, .last = 30}).ResultInt, 2);
  EXPECT_EQ(Ask({.code = 157, .item = 3, .first = 1, .last = 30, .kikakuKind = 1}).ResultInt, 15);
  EXPECT_EQ(Ask({.code = 157, .item = 3, .first = 1, .last = 20, .kikakuKind = 1}).ResultInt, 1);
}

// The caller brings the number in ResultValue and the engine only formats it in the item's way.
// For code 120, -12.4 gives -12 and -12.5 gives -13, so half rounds away from zero; -90 on the
// angle item 5 gives -1'30", the 90 shown in minutes and seconds. For code 187, IntParam gives the
// decimals: 1 gives 2.3 and 2 gives 2.35. NaN gives empty text.
TEST_F(SampleTest, NumberTextsInTheItemsFormats) {
  struct Case {
    int code, item, param, flag;
    double value;
    const char* expected;
  } cases[] = {
      {120, 1, 0, 1, -12.4, "-12"},  {120, 1, 0, 0, -12.5, "-13"}, {120, 5, 0, 1, -90, "-1'30\""},
      {121, 1, 0, 1, 12.3456, "12.346"}, {121, 4, 0, 1, 1.5, "1:1.50"}, {187, 1, 1, 1, 2.345, "2.3"},
      {187, 1, 2, 0, 2.345, "2.35"}, {120, 1, 0, 1, NAN, ""},
  };
  for (const Case& c : cases) {
    TYekDll r = Make({.code = c.code, .item = c.item, .flag = c.flag});
    r.IntParam = c.param;
    r.ResultValue = c.value;
    // The return code is not checked here; only Text0 is.
    engine_.Answer(r);
    EXPECT_STREQ(r.Text0, c.expected) << c.code << " " << c.value;
  }
}

TEST_F(SampleTest, Dates) {
  const int32_t lengths[4] = {0, 1, 1, 0};
  // Text0 carries the joining texts in with the request, so the lambda copies "//" before each
  // call; the answer replaces them. The mask in flag picks the parts: 7 joins three parts with the
  // two slashes, 1 keeps only the last part. Style 1 in option writes the first part in a longer
  // form than style 0.
  auto date = [&](int code, int item, int point, int mask, int style) {
    TYekDll r = Make({.code = code, .item = item, .first = point, .option = style, .flag = mask});
    r.Items = lengths;
    r.IntParam = 4;
    std::strcpy(r.Text0, "//");
    engine_.Answer(r);
    return std::string(r.Text0);
  };
  EXPECT_EQ(date(162, 0, 1, 7, 0), "8/5/11");
  EXPECT_EQ(date(162, 0, 30, 7, 1), "2026/5/13");
  EXPECT_EQ(date(162, 0, 1, 1, 0), "11");
  EXPECT_EQ(date(163, 5, 1, 7, 0), "8/5/14");  // the item's own date
  EXPECT_EQ(date(163, 1, 1, 7, 0), "8/5/11");  // the point's date
  // The sample has 30 points, so point 31 is outside and the text comes back empty.
  EXPECT_EQ(date(162, 0, 31, 7, 0), "");  // no such point
  EXPECT_EQ(date(163, 6, 1, 7, 0), "");   // no such item
}

TEST_F(SampleTest, ChartScaleCoversDifferencesAndShownTolerances) {
  const int32_t items[] = {1};
  // flag carries the number of divisions, and kikakuKind and option2 switch on each kind of limit
  // shown. The expectations give a step that covers the larger of the differences and the shown
  // limit: 50 mm over 5 divisions is 10, and 40 mm over 4 divisions is 10.
  auto scale = [&](int code, int kind1, int kind2, int divisions) {
    TYekDll r = Make({.code = code, .first = 1, .last = 30, .kikakuKind = kind1, .option2 = kind2, .flag = divisions});
    r.Items = items;
    r.IntParam = 0;
    engine_.Answer(r);
    return r.ResultValue;
  };
  // The differences of 基準高 stay within ±45 mm; its 規格値 is ±50 mm.
  EXPECT_DOUBLE_EQ(scale(240, 1, 0, 5), 10);
  EXPECT_DOUBLE_EQ(scale(240, 0, 1, 4), 10);  // 管理基準値 ±40 mm over four divisions
  EXPECT_DOUBLE_EQ(scale(241, 1, 0, 4), 20);
  EXPECT_DOUBLE_EQ(scale(110, 1, 1, 10), 5);
  // With no Items the request is refused with 1 and ResultValue stays 0.
  TYekDll r = Make({.code = 240, .first = 1, .last = 30, .flag = 5});
  r.IntParam = 0;  // no item array
  EXPECT_EQ(engine_.Answer(r), 1);
  EXPECT_EQ(r.ResultValue, 0);
}

// A range answer asked again is the one a fresh engine gives: the same
// request is not computed twice, another item list is another request, and
// a deletion or another data set is never answered from before.
TEST_F(SampleTest, RangeAnswersAskedAgainFollowTheData) {
  // Runs three range requests, each with one item and with two, giving six entries; entries 4 and
  // 5 are the code 240 scale for [2] and for [2, 3].
  const auto answers = [](host::DataEngine& engine) {
    const int32_t one[] = {2}, two[] = {2, 3};
    std::vector<std::string> texts;
    for (const Q& q : {Q{.code = 107, .item = 2, .first = 1, .last = 30, .valueKind = 3, .option = 1, .flag = 1},
                       Q{.code = 106, .item = 2, .first = 1, .last = 30, .valueKind = 3, .flag = 1},
                       Q{.code = 240, .first = 1, .last = 30, .kikakuKind = 1, .flag = 5}}) {
      for (const int32_t* items : {one, two}) {
        TYekDll r = Make(q);
        r.Items = items;
        // IntParam is 0 with one item and 1 with two, the index of the last entry given.
        r.IntParam = items == one ? 0 : 1;
        const int result = engine.Answer(r);
        texts.push_back(std::to_string(result) + " " + r.Text0 + " " + r.Text1 + " " + std::to_string(r.ResultInt) +
                        " " + std::to_string(r.ResultValue));
      }
    }
    return texts;
  };
  const std::vector<std::string> first = answers(engine_);
  // Asking again on the same engine must give what the first asking gave.
  EXPECT_EQ(answers(engine_), first);
  EXPECT_NE(first[4], first[5]);  // the scale of one item and of two

  // The same point deletion is made on this engine and on a fresh one, so both hold 29 points
  // before the answers are compared.
  TYekDll remove = Make({.code = 160, .first = 2});
  engine_.Answer(remove);
  host::DataEngine fresh;
  fresh.Open(Sample("earthwork.json"));
  fresh.Answer(remove);
  const std::vector<std::string> afterDeletion = answers(engine_);
  EXPECT_EQ(afterDeletion, answers(fresh));
  // Answers after the deletion differ from the first ones, so nothing kept from before the
  // deletion is given back.
  EXPECT_NE(afterDeletion, first);

  // Opening another data set on the same engine must answer as a new engine opened on that set,
  // not from answers kept for earthwork.json.
  engine_.Open(Sample("pavement.json"));
  host::DataEngine pavement;
  pavement.Open(Sample("pavement.json"));
  EXPECT_EQ(answers(engine_), answers(pavement));
}

// A kept answer gives back every answer field as computing it gives it, and
// a request that is not answered keeps the texts it brought, whatever was
// asked in between.
TEST_F(SampleTest, KeptAnswersGiveBackEveryField) {
  // Result code, both texts, ResultInt and both values go into one string, so any field that
  // differs between a kept and a computed answer fails the comparison.
  const auto fields = [](const TYekDll& r, int result) {
    return std::to_string(result) + " " + r.Text0 + " " + r.Text1 + " " + std::to_string(r.ResultInt) + " " +
           std::to_string(r.ResultValue) + " " + std::to_string(r.ResultValue2);
  };
  const Q queries[] = {
      {.code = 105, .item = 2, .first = 1, .last = 30, .valueKind = 3},
      {.code = 106, .item = 2, .first = 2, .last = 9, .valueKind = 2, .flag = 1},
      {.code = 106, .item = 2, .first = 1, .last = 30, .valueKind = 3, .condition = 9, .flag = 1},  // no point
  };
  for (const Q& q : queries) {
    TYekDll asked = Make(q);
    std::strcpy(asked.Text0, "brought");
    // A fresh engine per query gives the computed answer to compare with.
    host::DataEngine fresh;
    fresh.Open(Sample("earthwork.json"));
    TYekDll computed = asked;
    const std::string expected = fields(computed, fresh.Answer(computed));
    // Between the two rounds another code 107 request is answered, so the second round must come
    // from what the engine kept for this query, not from the last answer it gave.
    for (int time = 0; time < 2; ++time) {
      TYekDll again = asked;
      EXPECT_EQ(fields(again, engine_.Answer(again)), expected) << q.code << " " << time;
      TYekDll other = Make({.code = 107, .item = 1, .first = 1, .last = 30, .valueKind = 3, .option = 2, .flag = 1});
      engine_.Answer(other);
    }
  }
}

TEST_F(SampleTest, RelatedDataSetsAndSideFunctions) {
  // Code 4 sub 0 gives 3 related data sets, so indices 1 to 3 are answered; 0, 4 and -1 below are
  // outside and leave Texts[0] empty.
  TYekKshRequest k{};
  k.Code = 4;
  k.Index = 2;
  ASSERT_EQ(engine_.AnswerRelated(k), 0);
  EXPECT_STREQ(k.Texts[0], "pavement.json");
  EXPECT_STREQ(k.Texts[1], "舗装工");
  EXPECT_STREQ(k.Texts[2], "下層路盤工");
  EXPECT_STREQ(k.Texts[4], "");
  for (int index : {0, 4, -1}) {
    TYekKshRequest none{};
    none.Index = index;
    EXPECT_EQ(engine_.AnswerRelated(none), 1);
    EXPECT_STREQ(none.Texts[0], "");
  }

  const char* empty = "";
  // Text starts as a pointer to empty; on an answer the engine points it at its own text.
  TYekKmkTextRequest moji{0, 6, 109, 5, empty};
  engine_.AnswerKikakuMoji(moji);
  EXPECT_STREQ(moji.Text, "±5分以内");
  TYekKmkTextRequest outside{0, 6, 109, 9, empty};
  engine_.AnswerKikakuMoji(outside);
  // Pointer equality, not string equality: with no text for limit 9 the engine leaves the pointer
  // as it came.
  EXPECT_EQ(outside.Text, empty);
  TYekKikTitleRequest title{6, 113, empty};
  engine_.AnswerKikakuTitle(title);
  EXPECT_STREQ(title.Text, "管理基準値");
}

// Deleting item 1 answers 0 with ResultInt 0, and the count drops from 5 to 4 as the items after
// it move down one place.
TEST_F(SampleTest, DeletingRenumbersItemsAndPoints) {
  EXPECT_EQ(Ask({.code = 159, .item = 1}).ResultInt, 0);
  EXPECT_EQ(result_, 0);
  EXPECT_EQ(Ask({.code = 6, .sub = 0}).ResultInt, 4);
  EXPECT_EQ(Text({.code = 6, .sub = 4, .item = 1}), "幅");
  // Only 4 items remain, so item 5 no longer exists and the deletion is refused with 1.
  Ask({.code = 159, .item = 5});
  EXPECT_EQ(result_, 1);

  // Point 2 is read before point 1 is deleted; afterwards the same text is found at point 1.
  TYekDll before = Ask({.code = 101, .item = 1, .first = 2, .valueKind = 2, .flag = 1});
  Ask({.code = 160, .first = 1});
  EXPECT_EQ(Ask({.code = 8, .sub = 0}).ResultInt, 29);
  EXPECT_EQ(Text({.code = 8, .sub = 1, .first = 1}), "No.0+10");
  EXPECT_STREQ(Ask({.code = 101, .item = 1, .first = 1, .valueKind = 2, .flag = 1}).Text0, before.Text0);
  // With 29 points left, point 30 is past the end.
  EXPECT_EQ(Text({.code = 8, .sub = 1, .first = 30}), "");
}

// The open data is the data set its other holders share, until a deletion
// gives the engine a copy of its own.
TEST_F(SampleTest, TheOpenDataIsSharedUntilItIsChanged) {
  // Opening the same path hands the engine the very data set the loader gave here, as the pointer
  // comparison shows.
  std::shared_ptr<const host::DataSet> held = host::LoadSharedDataSet(Sample("earthwork.json"));
  engine_.Open(Sample("earthwork.json"));
  EXPECT_EQ(&engine_.Data(), held.get());
  Ask({.code = 159, .item = 1});
  Ask({.code = 160, .first = 1});
  // After the deletions the engine holds its own copy; the held set keeps its 5 items and 30
  // points.
  EXPECT_NE(&engine_.Data(), held.get());
  EXPECT_EQ(engine_.Data().Items.size(), 4u);
  EXPECT_EQ(held->Items.size(), 5u);
  EXPECT_EQ(held->Points.size(), 30u);
  // Reopening gives the engine the file's data again, with all 5 items.
  engine_.Open(Sample("earthwork.json"));
  EXPECT_EQ(engine_.Data().Items.size(), 5u);
}

// Requests the data cannot answer leave the answer empty and never crash.
TEST_F(SampleTest, UnknownCodesAndOutsideItemsOrPointsGiveEmptyAnswers) {
  // These codes are not answered and must leave Text0 empty and ResultInt 0; INT_MIN and INT_MAX
  // test the ends of the range.
  for (int code : {-1, 1, 3, 5, 7, 9, 99, 100, 102, 104, 112, 119, 200, 239, 242, 999, INT_MIN, INT_MAX}) {
    TYekDll r = Ask({.code = code, .item = 1, .first = 1, .last = 30, .valueKind = 3, .flag = 1});
    EXPECT_EQ(result_, 1) << code;
    EXPECT_STREQ(r.Text0, "") << code;
    EXPECT_EQ(r.ResultInt, 0) << code;
  }
  // Each row is code, sub and subSub; the items tried are 0, negative, 6 (one past the 5 items)
  // and both integer ends.
  const int itemCodes[][3] = {{6, 4, 0},   {6, 5, 0},   {6, 6, 0},   {6, 7, 0},   {6, 8, 0},   {6, 9, 0},
                              {6, 10, 0},  {6, 11, 0},  {6, 12, 108}, {6, 18, 0}, {6, 19, 0},  {6, 22, 0},
                              {14, 12, 0}, {14, 15, 0}, {14, 16, 0}, {8, 6, 101}, {8, 6, 106}, {101, 0, 0},
                              {103, 0, 0}, {105, 0, 0}, {106, 0, 0}, {107, 0, 0}, {108, 0, 0}, {109, 0, 0},
                              {114, 0, 0}, {118, 0, 0}, {120, 0, 0}, {121, 0, 0}, {122, 0, 0}, {129, 0, 0},
                              {130, 0, 0}, {133, 0, 0}, {134, 0, 0}, {136, 0, 0}, {139, 0, 0}, {155, 0, 0},
                              {156, 0, 0}, {157, 0, 0}, {159, 0, 0}, {163, 0, 0}, {187, 0, 0}};
  for (const auto& c : itemCodes) {
    for (int item : {0, -1, 6, INT_MAX, INT_MIN}) {
      TYekDll r = Ask({.code = c[0], .sub = c[1], .subSub = c[2], .item = item, .first = 1, .last = 30,
                       .valueKind = 3, .kikakuKind = 1, .condition = 1, .option = 2, .flag = 1});
      EXPECT_EQ(result_, 1) << c[0] << "/" << c[1] << " item " << item;
      EXPECT_STREQ(r.Text0, "");
      EXPECT_STREQ(r.Text1, "");
      EXPECT_EQ(r.ResultInt, 0);
    }
  }
  // Point 31 is one past the 30 points; 0 and negative numbers are below the first point.
  const int pointCodes[][3] = {{8, 1, 0}, {8, 2, 0}, {8, 6, 101}, {8, 6, 106}, {101, 0, 0},
                               {134, 0, 0}, {160, 0, 0}, {162, 0, 0}, {163, 0, 0}};
  for (const auto& c : pointCodes) {
    for (int point : {0, -3, 31, INT_MAX, INT_MIN}) {
      TYekDll r = Ask({.code = c[0], .sub = c[1], .subSub = c[2], .item = 1, .first = point, .valueKind = 2, .flag = 1});
      EXPECT_EQ(result_, 1) << c[0] << "/" << c[1] << " point " << point;
      EXPECT_STREQ(r.Text0, "");
    }
  }
  for (int code : {103, 105, 106, 107, 108, 109, 114, 118, 129, 130, 133, 155, 156, 157}) {
    // Only ranges lying wholly outside 1 to 30, or running backwards, must give empty text; the
    // range INT_MIN to INT_MAX only has to be answered without a crash.
    for (auto [first, last] : {std::pair{INT_MIN, INT_MAX}, {31, 40}, {20, 10}, {0, 0}, {INT_MAX, INT_MIN}}) {
      TYekDll r = Ask({.code = code, .item = 1, .first = first, .last = last, .valueKind = 3, .kikakuKind = 1,
                       .option = 1, .flag = 1});
      if (first > 30 || last < 1 || first > last) {
        EXPECT_STREQ(r.Text0, "") << code << " " << first << "-" << last;
      }
    }
  }
  // Decimals outside any sensible range go in through option, kikakuKind and IntParam; whatever
  // they are, each text must be non-empty, parse as a finite number and stay within 20 characters.
  for (int decimals : {-5, 16, 1000, INT_MAX, INT_MIN}) {
    TYekDll average = Ask({.code = 107, .item = 1, .first = 1, .last = 30, .valueKind = 3, .option = decimals, .flag = 1});
    TYekDll deviation = Ask({.code = 156, .item = 1, .first = 1, .last = 30, .valueKind = 3, .kikakuKind = decimals, .flag = 1});
    TYekDll extra = Make({.code = 187, .item = 1, .flag = 1});
    extra.IntParam = decimals;
    extra.ResultValue = 1.5;
    engine_.Answer(extra);
    for (const char* text : {average.Text0, deviation.Text0, extra.Text0}) {
      EXPECT_TRUE(std::isfinite(std::strtod(text, nullptr)) && *text && std::strlen(text) <= 20) << decimals << " " << text;
    }
  }
  // Codes 159 and 160 above named only outside items or points, so the counts must be unchanged.
  EXPECT_EQ(Ask({.code = 8, .sub = 0}).ResultInt, 30);  // nothing was deleted
  EXPECT_EQ(Ask({.code = 6, .sub = 0}).ResultInt, 5);
}

// Random requests over every code with fields in and around their ranges,
// deletions included: the sanitizers watch every answer.
TEST_F(SampleTest, RandomRequestsAreSafe) {
  const int codes[] = {0, 4, 6, 8, 14, 98, 101, 103, 105, 106, 107, 108, 109, 110, 111, 114, 118, 120,
                       121, 122, 129, 130, 133, 134, 136, 139, 155, 156, 157, 159, 160, 162, 163, 187, 240, 241};
  // The fixed seed makes every run draw the same requests, so a failure repeats.
  std::mt19937 random(20261214);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Half the draws fall in 0 to 8, a quarter in -2 to 35 and a quarter anywhere in int, so fields
  // meet their ranges, their edges and extreme values.
  auto field = [&]() {
    switch (pick(0, 3)) {
      case 0: return pick(-2, 35);
      case 1: return pick(INT_MIN, INT_MAX);
      default: return pick(0, 8);
    }
  };
  std::vector<int32_t> numbers(50);
  for (int i = 0; i < 20000; ++i) {
    int code = codes[pick(0, std::size(codes) - 1)];
    // Deletions go through only once in about 51 draws, so most requests still find items and
    // points.
    if ((code == 159 || code == 160) && pick(0, 50) != 0) continue;
    TYekDll r = Make({.code = code, .sub = field(), .subSub = pick(0, 1) ? 101 : field(), .item = field(),
                      .first = field(), .last = field(), .valueKind = field(), .kikakuKind = field(),
                      .condition = field(), .option = field(), .option2 = field(), .flag = field()});
    for (int32_t& n : numbers) n = field();
    // Three requests in four get an item list, with IntParam drawn from -1 up to the last index of
    // the 50 numbers.
    if (pick(0, 3) != 0) {
      r.Items = numbers.data();
      r.IntParam = pick(-1, static_cast<int>(numbers.size()) - 1);
    }
    r.ResultValue = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
    // A missing folder makes the folder request refuse with 1 instead of reading whatever Text0
    // held.
    if (code == 0 || code == 2) std::strcpy(r.Text0, "/nonexistent");
    engine_.Answer(r);
    // Text0 must be NUL-terminated within kYekTextSize, whatever was asked.
    EXPECT_LT(strnlen(r.Text0, kYekTextSize), static_cast<size_t>(kYekTextSize));
  }
}

TEST(DataEngine, AnswersNothingBeforeADataSetIsOpen) {
  host::DataEngine engine;
  // With nothing open every data request is refused with 1.
  for (int code : {4, 6, 8, 14, 98, 101, 129, 240}) {
    TYekDll r = Make({.code = code, .sub = 1, .item = 1, .first = 1, .last = 1});
    EXPECT_EQ(engine.Answer(r), 1);
  }
  // Code 4 sub 0 is still answered with 0, giving a count of 0.
  TYekDll count = Make({.code = 4, .sub = 0});
  EXPECT_EQ(engine.Answer(count), 0);
  EXPECT_EQ(count.ResultInt, 0);
  TYekDll date = Make({.code = 162, .first = 1, .flag = 7});
  std::strcpy(date.Text0, "/");  // the joining texts go out with the request
  EXPECT_EQ(engine.Answer(date), 1);
  EXPECT_STREQ(date.Text0, "");
  // With no data set open there are no related sets to answer from, so index 1 is refused.
  TYekKshRequest k{};
  k.Index = 1;
  EXPECT_EQ(engine.AnswerRelated(k), 1);
}

// Before a data set is open, the related data sets are those of the folder.
TEST(DataEngine, FolderRequestListsTheFoldersDataSets) {
  host::DataEngine engine;
  TYekDll folder = Make({.code = 0});
  std::strcpy(folder.Text0, LQN_SAMPLE_DATA_DIR);
  // Code 0 sets the folder, and the related data sets come from the folder's files: 3 here,
  // surface.json being the third.
  ASSERT_EQ(engine.Answer(folder), 0);
  TYekDll count = Make({.code = 4, .sub = 0});
  engine.Answer(count);
  EXPECT_EQ(count.ResultInt, 3);
  TYekKshRequest k{};
  k.Index = 3;
  ASSERT_EQ(engine.AnswerRelated(k), 0);
  EXPECT_STREQ(k.Texts[0], "surface.json");
  EXPECT_STREQ(k.Texts[2], "表層工");

  // The process id keeps the folder apart from other runs of the tests.
  std::string broken = (std::filesystem::path(testing::TempDir()) / ("folder-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(broken);
  std::ofstream(broken + "/bad.json") << "[1,";
  std::strcpy(folder.Text0, broken.c_str());
  try {
    engine.Answer(folder);
    ADD_FAILURE() << "no error";
  } catch (const rtl::EInOutError& e) {
    // rfind with position 0 checks that the message starts with the file path and the reason,
    // whatever follows them.
    EXPECT_EQ(e.MessageUtf8().rfind(broken + "/bad.json: not valid JSON", 0), 0u) << e.MessageUtf8();
  }
  std::filesystem::remove_all(broken);
}

TEST(DataEngine, OpensByFolderAndFileRequests) {
  host::DataEngine engine;
  TYekDll folder = Make({.code = 0});
  std::strcpy(folder.Text0, LQN_SAMPLE_DATA_DIR);
  EXPECT_EQ(engine.Answer(folder), 0);
  // Code 2 names a file relative to the folder set by code 0.
  TYekDll open = Make({.code = 2});
  std::strcpy(open.Text0, "pavement.json");
  EXPECT_EQ(engine.Answer(open), 0);
  EXPECT_EQ(engine.Data().Category, "下層路盤工");

  TYekDll missingFolder = Make({.code = 0});
  std::strcpy(missingFolder.Text0, "/no/such/folder");
  EXPECT_EQ(engine.Answer(missingFolder), 1);

  // A missing folder is refused with 1, but a missing file raises EInOutError with the full path.
  TYekDll missing = Make({.code = 2});
  std::strcpy(missing.Text0, "absent.json");
  try {
    engine.Answer(missing);
    ADD_FAILURE() << "no error";
  } catch (const rtl::EInOutError& e) {
    EXPECT_EQ(e.MessageUtf8(), std::string(LQN_SAMPLE_DATA_DIR) + "/absent.json: the file cannot be opened");
  }
  EXPECT_EQ(engine.Data().Category, "下層路盤工");  // the open data stays
}

// The engine with the data set written from json open.
host::DataEngine EngineWith(const std::string& json) {
  // The engine reads the file during Open, so the file is removed right after; returning the named
  // engine needs DataEngine to be movable or copyable.
  const std::string path = testing::TempDir() + "/set-" + std::to_string(::getpid()) + ".json";
  std::ofstream(path) << json;
  host::DataEngine engine;
  engine.Open(path);
  std::remove(path.c_str());
  return engine;
}

struct TextCase {
  Q q;
  const char* expected;
};

// The text each request is answered with.
void ExpectTexts(host::DataEngine& engine, std::initializer_list<TextCase> cases) {
  // Only Text0 is checked; the return code is ignored.
  for (const TextCase& c : cases) {
    TYekDll r = Make(c.q);
    engine.Answer(r);
    EXPECT_STREQ(r.Text0, c.expected) << c.q.code << " item " << c.q.item << " points " << c.q.first << "-"
                                      << c.q.last;
  }
}

// A data set made in memory and handed over is answered as one read from a
// file; a deletion changes the engine's copy, never the data set given.
TEST(DataEngine, AnswersFromADataSetItIsGiven) {
  // Two points, with item copied into both item places. Item 1 has differences of (12.504 − 12.5)
  // × 1000 = 4 and (12.59 − 12.6) × 1000 = -10, so their mean over points 1 and 2 is -3, the code
  // 107 case below.
  host::DataSet made;
  made.WorkType = "道路土工";
  host::Item item;
  item.Name = "基準高";
  item.DifferenceFactor = 1000;
  item.Cells.resize(2);
  item.Cells[0].Design = 12.5;
  item.Cells[0].Measured[0] = 12.504;
  item.Cells[1].Design = 12.6;
  item.Cells[1].Measured[0] = 12.59;
  made.Items = {item, item};
  made.Points.resize(2);
  made.Points[0].Name = "No.0";
  made.Points[1].Name = "No.1";
  auto given = std::make_shared<const host::DataSet>(made);
  host::DataEngine engine;
  engine.Open(given);
  // Opening a shared data set uses it as it is, without a copy.
  EXPECT_EQ(&engine.Data(), given.get());
  ExpectTexts(engine, {{{.code = 6, .sub = 4, .item = 2}, "基準高"},
                       {{.code = 8, .sub = 1, .first = 2}, "No.1"},
                       {{.code = 101, .item = 1, .first = 1, .valueKind = 3, .flag = 1}, "4"},
                       {{.code = 107, .item = 1, .first = 1, .last = 2, .valueKind = 3, .flag = 1}, "-3"}});
  TYekDll names = Make({.code = 4, .sub = 1});
  EXPECT_EQ(engine.Answer(names), 0);
  EXPECT_STREQ(names.Text0, "道路土工");

  // The deletion makes the engine copy the set, so given keeps both items.
  TYekDll remove = Make({.code = 159, .item = 1});
  EXPECT_EQ(engine.Answer(remove), 0);
  EXPECT_EQ(engine.Data().Items.size(), 1u);
  EXPECT_EQ(given->Items.size(), 2u);
}

// The longest text a data set may hold comes back whole; the loader refuses longer ones.
TEST(DataEngine, ATextOfTheWholeFieldComesBackWhole) {
  // In CP932 each 幅 takes two bytes, so the name is 1 + 127 × 2 = 255 bytes, all of Text0 but its
  // NUL. It goes into the JSON as UTF-8 and comes back in CP932, which is why it is compared with
  // the CP932 name.
  std::string name = "a";
  for (int i = 0; i < 127; ++i) name += "幅";
  host::DataEngine engine =
      EngineWith(R"({"items": [{"id": "w", "name": ")" + rtl::Cp932ToUtf8(name) + R"("}], "points": []})");
  TYekDll r = Make({.code = 6, .sub = 4, .item = 1});
  engine.Answer(r);
  EXPECT_EQ(std::strlen(r.Text0), 255u);
  EXPECT_EQ(name, r.Text0);
}

// Differences that fall on half a unit round alike whatever binary error the
// subtraction of the values would carry, and the statistics take them as
// they round.
TEST(DataEngine, HalfUnitDifferencesRoundAwayFromZeroAndStatisticsInheritThem) {
  // The differences are half units: (12.5995 − 12.6) × 1000 and (13.7995 − 13.8) × 1000 are -0.5
  // and round to -1, and (1.0005 − 1) × 1000 is 0.5 and rounds to 1. Over points 1 and 2 both
  // rounded differences are -1, so the mean (107) and both ends from code 106 are -1.
  host::DataEngine engine = EngineWith(R"({"items": [{"id": "h", "name": "h", "differenceFactor": 1000}],
    "points": [{"name": "1", "values": {"h": {"design": 12.6, "measured": [12.5995]}}},
               {"name": "2", "values": {"h": {"design": 13.8, "measured": [13.7995]}}},
               {"name": "3", "values": {"h": {"design": 1, "measured": [1.0005]}}}]})");
  ExpectTexts(engine, {
      {{.code = 101, .item = 1, .first = 1, .valueKind = 3, .flag = 0}, "-1"},
      {{.code = 101, .item = 1, .first = 2, .valueKind = 3, .flag = 0}, "-1"},
      {{.code = 101, .item = 1, .first = 3, .valueKind = 3, .flag = 0}, "1"},
      {{.code = 108, .item = 1, .first = 1, .last = 3, .valueKind = 3, .option = 1, .flag = 0}, "-1"},
      {{.code = 107, .item = 1, .first = 1, .last = 2, .valueKind = 3, .option = 1, .flag = 0}, "-1"},
      {{.code = 155, .item = 1, .first = 1, .last = 3, .valueKind = 3, .flag = 0}, "-1"},
  });
  TYekDll maxMin = Make({.code = 106, .item = 1, .first = 1, .last = 2, .valueKind = 3, .flag = 0});
  engine.Answer(maxMin);
  EXPECT_STREQ(maxMin.Text0, "-1");
  EXPECT_STREQ(maxMin.Text1, "-1");
}

// Averages are the mean of the values as the data set writes them, rounded
// once: an angle item of 13 points in minutes whose binary mean would round
// up in its seventh digit, and twenty values of one decimal whose mean is
// exactly half a unit of the second decimal (as measured values, and as the
// differences of the average line). An angle's display rounds the mean once
// to the whole minutes it shows.
TEST(DataEngine, AveragesAreTheDecimalMeanRoundedOnce) {
  // Item h is on all 20 points, m on the first 13 and a on the first 2. The 20 tenths sum to 0.1,
  // a mean of 0.005, which rounds to 0.01 at two decimals and to 0 at one. Item a's values
  // 0.9999998 and 0 have a mean of 0.4999999, written 0.5 at six decimals; rounded once to whole
  // minutes it gives 0', where rounding 0.5 again would give 1.
  const double minutes[] = {323817, 323621, 323745, 324056, 323657, 323688, 323813,
                            323520, 323688, 323913, 323690, 324219, 324031};
  const double tenths[] = {6.8,  40.4, 37.1, -28.2, -28.2, -2.8,  -32.6, 17.5, -35.2, -41.0,
                           45.2, 30.4, -35.3, 23.1, -27.3, 23.6, -45.7, 10.4, 26.4,  15.5};
  // Builds the points array as JSON text, so each point carries only the items it has a value for.
  std::string points;
  for (size_t p = 0; p < std::size(tenths); ++p) {
    nlohmann::json values = {{"h", {{"design", 0}, {"measured", {tenths[p]}}}}};
    if (p < std::size(minutes)) values["m"] = {{"design", 324000}, {"measured", {minutes[p]}}};
    if (p < 2) values["a"] = {{"design", 0}, {"measured", {p == 0 ? 0.9999998 : 0}}};
    points += (p ? "," : "") + nlohmann::json{{"name", std::to_string(p)}, {"values", values}}.dump();
  }
  host::DataEngine engine = EngineWith(R"({"items": [
    {"id": "m", "name": "m", "valueType": 2, "valueFormat": "%.0f", "differenceFormat": "%.0f"},
    {"id": "h", "name": "h", "valueFormat": "%.1f", "differenceFormat": "%.1f"},
    {"id": "a", "name": "a", "valueType": 2, "valueFormat": "%.0f"}],
    "points": [)" + points + "]}");
  ExpectTexts(engine, {
      {{.code = 107, .item = 1, .first = 1, .last = 13, .valueKind = 2, .option = 6, .flag = 0}, "323804.461538"},
      {{.code = 107, .item = 2, .first = 1, .last = 20, .valueKind = 2, .option = 2, .flag = 0}, "0.01"},
      {{.code = 107, .item = 2, .first = 1, .last = 20, .valueKind = 2, .option = 2, .flag = 1}, "0.01"},
      {{.code = 118, .item = 2, .first = 1, .last = 20, .valueKind = 1, .flag = 0}, "0.01"},
      {{.code = 107, .item = 2, .first = 1, .last = 20, .valueKind = 2, .option = 1, .flag = 0}, "0"},
      {{.code = 107, .item = 3, .first = 1, .last = 2, .valueKind = 2, .option = 6, .flag = 1}, "0'"},
      {{.code = 107, .item = 3, .first = 1, .last = 2, .valueKind = 2, .option = 6, .flag = 0}, "0.5"},
  });
}

// A difference is measured − design, or design − measured for an item that
// says so, in difference units; so is a percentage tolerance of the design.
TEST(DataEngine, DifferenceSignRuleAndPercentToleranceFollowTheItem) {
  // Item a allows -2.5 % and 1 % of its design 10, that is -0.25 and 0.1, shown times 1000 as -250
  // and 100. Item b's difference is 10 − 10.004, so it shows -4 where item a shows 4.
  host::DataEngine engine = EngineWith(R"({"items": [
    {"id": "a", "name": "a", "differenceFactor": 1000,
     "conditions": [{"percent": true, "tolerances": [[-2.5, 1]]}]},
    {"id": "b", "name": "b", "differenceFactor": 1000, "designMinusMeasured": true}],
    "points": [{"name": "p", "values": {"a": {"design": 10, "measured": [10.004]},
                                        "b": {"design": 10, "measured": [10.004]}}}]})");
  ExpectTexts(engine, {
      {{.code = 101, .item = 1, .first = 1, .valueKind = 3, .flag = 1}, "4"},
      {{.code = 101, .item = 2, .first = 1, .valueKind = 3, .flag = 1}, "-4"},
      {{.code = 129, .item = 1, .first = 1, .last = 1, .kikakuKind = 1, .option = 1, .flag = 1}, "-250"},
      {{.code = 129, .item = 1, .first = 1, .last = 1, .kikakuKind = 1, .option = 2, .flag = 0}, "100"},
  });
  // Code 6 sub 18 gives 1 for item b, which sets designMinusMeasured, where item 1 of the sample
  // gives 0.
  TYekDll flags = Make({.code = 6, .sub = 18, .item = 2});
  engine.Answer(flags);
  EXPECT_EQ(flags.ResultInt, 1);
}

}  // namespace
