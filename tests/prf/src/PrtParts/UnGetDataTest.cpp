/*
 * Checks GetKmkIndexValueEx, which turns a value name into display text for one item and point of
 * the open data set, read through the stub source; GetKmkIndexText and GetStatText are checked
 * too. The fixture opens kTestData before every test, and a test that sets a stub field or opens
 * other data sees the change on its next call. A name may be split by ・ or by the escaped break
 * #13#10 into pieces whose texts are joined, and the expected texts fix signs, padding, tolerance
 * sides and the room left to a tolerance.
 */
#include "prf/src/PrtParts/UnGetData.h"

#include <gtest/gtest.h>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

class ValueNames : public ValueTextHost {
protected:
  void SetUp() override {
    ValueTextHost::SetUp();
    OpenJson(kTestData);
  }
  // The defaults read item 1 (基準高) at point 1, with range mode 0, sign mode 0 and the two-line
  // form of a tolerance rather than the ± form.
  std::string Value(const char* name, int32_t item = 1, int32_t point = 1, int32_t rangeMode = 0,
                    int32_t signMode = 0, bool plusMinus = false) {
    return GetKmkIndexValueEx(*prf_, name, item, point, rangeMode, signMode, plusMinus);
  }
};

TEST_F(ValueNames, ProjectFields) {
  EXPECT_EQ(Value("工事番号"), "R8-0123-01");
  EXPECT_EQ(Value("工事名１"), "国道１２３号 東山地区改良工事");
  EXPECT_EQ(Value("工事名２"), "（第２工区）");
  EXPECT_EQ(Value("現場代理人"), "鈴木 一郎");
  EXPECT_EQ(GetKmkIndexText(*prf_, "請負者名"), "株式会社 見本建設");
}

TEST_F(ValueNames, DottedNamesJoinWithABlankOnlyAfterText) {
  EXPECT_EQ(Value("工事名１・工事名２"), "国道１２３号 東山地区改良工事 （第２工区）");
  // KmkIndexJoiner reports the joiner of the call just made, so it has to follow the Value call it
  // checks.
  EXPECT_EQ(KmkIndexJoiner(), " ");
  // An unknown piece adds no text and no blank, and empty pieces between two dots are skipped in
  // the same way.
  EXPECT_EQ(Value("未知・工事名２"), "（第２工区）");
  EXPECT_EQ(Value("工事名２・未知・・工事番号"), "（第２工区） R8-0123-01");
}

TEST_F(ValueNames, LineBreakNamesKeepTheEscapedBreak) {
  EXPECT_EQ(Value("工事番号#13#10工事名１"), "R8-0123-01#13#10国道１２３号 東山地区改良工事");
  EXPECT_EQ(KmkIndexJoiner(), "#13#10");
  // Unlike the blank, the break is kept when the piece before it is empty, but dropped when the
  // piece after it is empty.
  EXPECT_EQ(Value("未知#13#10工事名１"), "#13#10国道１２３号 東山地区改良工事");
  EXPECT_EQ(Value("工事番号#13#10未知"), "R8-0123-01");
}

TEST_F(ValueNames, EmptyNamesAreASettingsError) {
  for (const char* name : {"", "・", "#13#10", "#13#10#13#10"}) {
    try {
      Value(name);
      ADD_FAILURE() << name;
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "KmkIndexNameが正しく設定されていません。");
    }
  }
}

TEST_F(ValueNames, UnknownNamesGiveEmptyTexts) {
  EXPECT_EQ(Value("未知"), "");
  EXPECT_EQ(Value("測点"), "");
}

TEST_F(ValueNames, InfoModeNamesEachPiece) {
  prf_->KmkInfo = true;
  // In info mode every piece yields the whole name in a marker with item 2 and point 3, and the
  // two markers are still joined by the blank.
  EXPECT_EQ(Value("工事名１・工事名２", 2, 3), "*工事名１・工事名２(2-3)* *工事名１・工事名２(2-3)*");
}

TEST_F(ValueNames, DataTitles) {
  EXPECT_EQ(Value("工種名"), "道路土工");
  EXPECT_EQ(Value("種別名"), "盛土工");
  EXPECT_EQ(Value("測定者名"), "山田 太郎");
  EXPECT_EQ(Value("規格値タイトル"), "規格値Ａ");
  EXPECT_EQ(Value("管理基準値タイトル"), "管理値Ｂ");
  EXPECT_EQ(Value("社内規格値タイトル"), "社内値Ｃ");
}

TEST_F(ValueNames, ItemAndPointValues) {
  EXPECT_EQ(Value("測定項目名"), "基準高");
  EXPECT_EQ(Value("記号"), "▽");
  EXPECT_EQ(Value("測点名", 1, 2), "No.2");
  EXPECT_EQ(Value("測点毎の備考"), "盛土");
  EXPECT_EQ(Value("測定項目毎の備考"), "再測定");
  EXPECT_EQ(Value("設計値"), "10.000");
  EXPECT_EQ(Value("実測値"), "9.998");
  EXPECT_EQ(Value("実測値２"), "");
  // The difference is (9.998 - 10.000) x 1000 = -2, shown with a fullwidth minus; point 2 gives
  // (10.003 - 10.000) x 1000 = +3.
  EXPECT_EQ(Value("差"), "－2");
  EXPECT_EQ(Value("差", 1, 2), "＋3");
  EXPECT_EQ(Value("連番", 1, 4), "4");
  EXPECT_EQ(Value("(・測点名・)", 1, 2), "( No.2 )");
}

TEST_F(ValueNames, ZeroDifferenceSignBySignMode) {
  // Point 3 measures exactly its design value, so the difference is 0 and only the sign mode
  // decides whether ± comes with it; point 4 has no measured value and gives no text in any mode.
  EXPECT_EQ(Value("差", 1, 3, 0, 0), "0");
  EXPECT_EQ(Value("差", 1, 3, 0, 1), "±0");
  EXPECT_EQ(Value("差", 1, 3, 0, 2), "±0");
  EXPECT_EQ(Value("差", 1, 4, 0, 1), "");
}

TEST_F(ValueNames, DatesAndEra) {
  EXPECT_EQ(Value("測点毎の日付"), "8/5/11");
  EXPECT_EQ(Value("測定項目毎の日付", 1, 2), "8/5/12");
  EXPECT_EQ(Value("年(測点名)", 1, 3), "8");
  EXPECT_EQ(Value("月(測点名)", 1, 3), "5");
  EXPECT_EQ(Value("日(測定項目名)", 1, 3), "13");
  EXPECT_EQ(Value("元号"), "令和");
  // Period years are padded to two characters, while the year piece of a point date is not.
  EXPECT_EQ(Value("年(工期（開始）)"), " 8");
  EXPECT_EQ(Value("年(工期（終了）)"), " 9");
  EXPECT_EQ(Value("月(工期（開始）)"), " 4");
  EXPECT_EQ(Value("日(工期（終了）)"), "31");
}

TEST_F(ValueNames, WesternDatesGiveWesternPeriodYearsAndNoEra) {
  OpenJson(ReplaceFirst(kTestData, "\"dateStyle\": 0", "\"dateStyle\": 1"));
  EXPECT_EQ(Value("年(工期（開始）)"), "2026");
  EXPECT_EQ(Value("年(工期（終了）)"), "2027");
  EXPECT_EQ(Value("元号"), "");
  EXPECT_EQ(Value("測点毎の日付"), "2026/5/11");
}

TEST_F(ValueNames, SymmetricTolerance) {
  EXPECT_EQ(Value("規格値", 1, 1, 0, 0, true), "±5");
  // Without the ± form the upper side comes first, then CRLF, then the lower side.
  EXPECT_EQ(Value("規格値"), "＋5\r\n－5");
  EXPECT_EQ(Value("管理基準値", 1, 1, 0, 0, true), "±4");
  EXPECT_EQ(Value("社内規格値", 1, 1, 1, 0, true), "±3");
  EXPECT_EQ(Value("規格値", 1, 1, 2), "");  // no range
}

TEST_F(ValueNames, DesignOverWordAndFreeText) {
  // 厚さ has only a lower side of 0, which shows as plain 0 until the design-over word is switched
  // on; an empty word falls back to 0.
  EXPECT_EQ(Value("規格値", 2), "0");
  prf_->SekOvr = true;
  EXPECT_EQ(Value("規格値", 2), "設計値以上");
  prf_->SekOvrWord = "";
  EXPECT_EQ(Value("規格値", 2), "0");
  prf_->MojiItems = {4};
  // Item 4 has a free text only for the first kind, so 管理基準値 still shows its numbers.
  EXPECT_EQ(Value("規格値", 4), "±5分以内");
  EXPECT_EQ(Value("管理基準値", 4, 1, 0, 0, true), "±4");
}

TEST_F(ValueNames, TolerancesOfOneCondition) {
  // Point 3 has design 3.0 and falls under condition 1 (below 5); point 1 has 7.0 and falls under
  // condition 2.
  EXPECT_EQ(Value("規格値", 3, 3, 1), "＋40\r\n－20");
  EXPECT_EQ(Value("規格値", 3, 1, 1), "＋30\r\n－40");
  EXPECT_EQ(Value("規格値", 3, 1, 0), "＋30\r\n－40");  // the first point's
}

TEST_F(ValueNames, RoomToTheTolerance) {
  EXPECT_EQ(Value("規格値との差", 1, 1), "－3");  // -5 - (-2)
  EXPECT_EQ(Value("規格値との差", 1, 2), "＋2");  // 5 - 3
  EXPECT_EQ(Value("規格値との差", 1, 3, 0, 0, true), "±5");
  EXPECT_EQ(Value("規格値との差", 1, 3), "＋5\r\n－5");
  EXPECT_EQ(Value("規格値との差", 1, 4), "");  // no difference
  // 管理基準値 of 基準高 is ±4, so the room at a difference of -2 is -4 - (-2) = -2.
  EXPECT_EQ(Value("管理基準値との差", 1, 1), "－2");
  EXPECT_EQ(Value("規格値との差(絶対値)", 1, 1), "3");
  EXPECT_EQ(Value("規格値との差(絶対値)", 1, 2), "2");
  // The in-house tolerance is ±3 and the difference at point 2 is +3, so no room is left.
  EXPECT_EQ(Value("社内規格値との差(絶対値)", 1, 2), "0");
  EXPECT_EQ(Value("規格値との差(絶対値)", 1, 4), "");
}

TEST_F(ValueNames, RoomAtAZeroDifference) {
  OpenJson(R"({"items": [
    {"id": "a", "name": "A", "conditions": [{"tolerances": [[-5, 5]]}]},
    {"id": "b", "name": "B", "conditions": [{"tolerances": [[0, 5]]}]},
    {"id": "c", "name": "C", "conditions": [{"tolerances": [[0, 0]]}]}],
    "points": [{"name": "P1", "values": {"a": {"design": 1, "measured": [1]}, "b": {"design": 1, "measured": [1]},
                                         "c": {"design": 1, "measured": [1]}}}]})");
  struct TCase {
    int32_t Item, SignMode;
    bool PlusMinus;
    const char* Expected;
  };
  // 厚さ has sides 0 and +5, so the ± form is not used; its zero lower side takes ± only in sign
  // mode 1, unlike a zero difference in sign mode 2. Sides 0 and 0 show nothing in sign mode 1 but
  // ±0 in the ± form.
  const TCase cases[] = {
      {1, 0, true, "±5"},         {1, 0, false, "＋5\r\n－5"}, {1, 2, false, "＋5\r\n－5"},
      {2, 0, false, "＋5\r\n0"}, {2, 1, false, "＋5\r\n±0"}, {2, 2, false, "＋5\r\n0"},
      {2, 0, true, "＋5\r\n0"},  {3, 1, false, ""},           {3, 0, true, "±0"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Value("規格値との差", c.Item, 1, 0, c.SignMode, c.PlusMinus), c.Expected)
        << c.Item << " " << c.SignMode << " " << c.PlusMinus;
}

TEST_F(ValueNames, RoomWithOneSideUsesThatSide) {
  // 厚さ: lower 0 only; the difference +2 is measured from the lower side.
  EXPECT_EQ(Value("規格値との差", 2, 1), "－2");
  EXPECT_EQ(Value("規格値との差(絶対値)", 2, 1), "2");
}

TEST_F(ValueNames, Statistics) {
  // The differences of item 1 are -2, +3 and 0, point 4 having none: 1 is their sum and 0.3 their
  // mean at one decimal, right-aligned to the width. The bool drops the sign, and 規格値 gives no
  // statistic.
  EXPECT_EQ(GetStatText(*data_, "差", 1, 0, false, 7, 1, 0, 5), "    ＋1");
  EXPECT_EQ(GetStatText(*data_, "差", 1, 0, true, 7, 1, 0, 5), "      1");
  EXPECT_EQ(GetStatText(*data_, "差", 1, 0, false, 8, 1, 1, 5), "  ＋0.3");
  EXPECT_EQ(GetStatText(*data_, "設計値", 1, 0, false, 8, 1, 3, 5), "  10.000");
  EXPECT_EQ(GetStatText(*data_, "差", 1, 0, false, 6, 1, 0, 5), "");
  EXPECT_EQ(GetStatText(*data_, "規格値", 1, 0, false, 7, 1, 0, 5), "");
}

// The sample project: 擁壁天端角度 has a free tolerance text and angle values.
TEST_F(ValueNames, SampleProject) {
  OpenSample("earthwork.json");
  EXPECT_EQ(Value("工種名・種別名"), "道路土工 盛土工");
  EXPECT_EQ(Value("測定項目名", 5), "擁壁天端角度");
  EXPECT_EQ(Value("規格値", 1, 1, 0, 0, true), "±50");
  prf_->MojiItems = {5};
  EXPECT_EQ(Value("規格値", 5), "±5分以内");
  EXPECT_EQ(Value("差", 5), "－43\"");
}

}  // namespace
