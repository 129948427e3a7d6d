/*
 * Loads a "Toukei Attribute" section through TAttributeLayers into TToukeiAttribute and checks the
 * outcome: the parsed keys, which layer's section is read, the exceptions, the name-to-kind map,
 * and how SetToukeiItem turns the attribute into TToukeiInformation rows. Each test builds layers,
 * calls Load, and then reads Keys, RowNames or the filled information. SetToukeiItem needs an
 * attribute that Load has already filled.
 */
#include "prf/src/Attribute/Data/ToukeiAttribute.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/UnSetToukeiItem.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Copies a TStringList into a std::vector so EXPECT_EQ can compare it with a brace list and print
// both sides on failure.
std::vector<std::string> Lines(const rtl::TStringList& list) { return {list.begin(), list.end()}; }

// The statistics attribute of the page layer's "Toukei Attribute" lines.
TToukeiAttribute LoadToukei(const std::string& lines) {
  TAttributeLayers layers("", "", "[Toukei Attribute]\n" + lines);
  TToukeiAttribute toukei;
  // Load takes the first two layers, the section name, then the third layer; test Failures shows a
  // null second layer throws.
  toukei.Load(layers.A(), layers.B(), "Toukei Attribute", layers.C());
  return toukei;
}

// A "・Data" key alone makes a row, and a switch of 0 removes it. Rows follow the order of the
// lines, not the kind numbers: in the last case the row of kind 2 comes before the row of kind 0.
// A name with an empty "$" data value still gives a row.
TEST(ToukeiAttribute, RowNamesFollowTheDataKeysAndTheirSwitches) {
  struct Case {
    const char* lines;
    std::vector<std::string> rowNames;
  } cases[] = {
      {"合計・Data=$差\n", {"合計"}},
      {"合計=0\n合計・Data=$差\n", {}},
      {"合計=2\n合計・Data=$差\n", {"合計"}},
      {"最大値・Data=$差\n合計・Data=$差\nその他・Data=$\n", {"最大値", "合計", "その他"}},
  };
  for (const Case& c : cases) {
    TToukeiAttribute toukei = LoadToukei(c.lines);
    EXPECT_EQ(Lines(toukei.RowNames()), c.rowNames) << c.lines;
  }
}

// Statistics is indexed by kind. Index 0 has a Data key and no switch, so its switch is 1. An
// explicit 0 stays 0 despite a Data key. Index 2 keeps its 3 with no Data key. Index 3 has neither
// key and stays 0.
TEST(ToukeiAttribute, ASwitchWithADataKeyDefaultsToOneLikeItsRow) {
  TToukeiAttribute toukei = LoadToukei("Visible=True\n合計・Data=$差\n平均値=0\n平均値・Data=$差\n最大値=3\n");
  EXPECT_EQ(toukei.Keys.Statistics[0].Switch, 1);
  EXPECT_EQ(toukei.Keys.Statistics[1].Switch, 0);
  EXPECT_EQ(toukei.Keys.Statistics[2].Switch, 3);
  EXPECT_EQ(toukei.Keys.Statistics[3].Switch, 0);
}

// The lower-case CalMethod token is accepted, and a leading "$" is stripped from texts. In the
// data list, both separator tokens split entries and blank pieces are dropped: "$
// 差#13#10実測値#$D#$A#13#10 " gives two entries. The title key of index 9 is set, yet its Title stays
// empty.
TEST(ToukeiAttribute, ReadsSwitchesTitlesAndColumnLists) {
  TToukeiAttribute toukei = LoadToukei(
      "Visible=True\nIsHalfDraw=True\nIs絶対値=True\nCalMethod=cmsamatch\nTitleColumn=$測点名\n"
      "Is設計値強制表示=False\n平均値桁数=3\n平均値・タイトル=$平均\n"
      "平均値・Data=$ 差#13#10実測値#$D#$A#13#10 \n最大値(ページ毎)・タイトル=$無視\n");
  const TToukeiKeys& keys = toukei.Keys;
  EXPECT_TRUE(keys.Visible);
  EXPECT_TRUE(keys.IsHalfDraw);
  EXPECT_TRUE(keys.IsAbsolute);
  EXPECT_EQ(keys.CalMethod, cmSaMatch);
  EXPECT_EQ(keys.TitleColumn, "測点名");
  EXPECT_FALSE(keys.IsSekkeichiKyousei);
  EXPECT_EQ(keys.AverageDecimals, 3);
  EXPECT_EQ(keys.Statistics[1].Title, "平均");
  EXPECT_EQ(Lines(keys.Statistics[1].Data), (std::vector<std::string>{"差", "実測値"}));
  EXPECT_EQ(keys.Statistics[9].Title, "");
}

// The third layer holds the section, so neither the second layer's Visible nor the first layer's
// decimals leak in, and AverageDecimals keeps its default of 1.
TEST(ToukeiAttribute, OnlyTheFirstLayerHoldingTheSectionIsRead) {
  TAttributeLayers layers("[LQN21003 Toukei Attribute]\n平均値桁数=4\n", "[Toukei Attribute]\nVisible=True\n",
                          "[Toukei Attribute]\nIsHalfDraw=True\n");
  TToukeiAttribute toukei;
  toukei.Load(layers.A(), layers.B(), "Toukei Attribute", layers.C());
  EXPECT_FALSE(toukei.Keys.Visible);
  EXPECT_TRUE(toukei.Keys.IsHalfDraw);
  EXPECT_EQ(toukei.Keys.AverageDecimals, 1);

  // Only the first layer's prefixed section exists here, so it is read. IsHalfDraw, left true by
  // the previous load, goes back to false.
  TAttributeLayers perData("[LQN21003 Toukei Attribute]\n平均値桁数=4\n", "", "");
  toukei.Load(perData.A(), perData.B(), "Toukei Attribute", perData.C());
  EXPECT_FALSE(toukei.Keys.IsHalfDraw);
  EXPECT_EQ(toukei.Keys.AverageDecimals, 4);
}

// A layer holding only another section counts as no section, and every value from the earlier load
// survives.
TEST(ToukeiAttribute, NoLayerWithTheSectionKeepsTheEarlierValues) {
  TAttributeLayers first("", "", "[Toukei Attribute]\nVisible=True\n合計・Data=$差\n");
  TToukeiAttribute toukei;
  toukei.Load(first.A(), first.B(), "Toukei Attribute", first.C());
  TAttributeLayers none("", "", "[Soukatsu Attribute]\nIsHalfDraw=True\n");
  toukei.Load(none.A(), none.B(), "Toukei Attribute", none.C());
  EXPECT_TRUE(toukei.Keys.Visible);
  EXPECT_FALSE(toukei.Keys.IsHalfDraw);
  EXPECT_EQ(Lines(toukei.RowNames()), std::vector<std::string>{"合計"});
}

TEST(ToukeiAttribute, Failures) {
  try {
    // "CMSAMATCH" and "cmsamatch" both load elsewhere in this file, but the underscore form is
    // unknown; the message names the key and the raw value.
    LoadToukei("CalMethod=CM_SAMATCH\n");
    ADD_FAILURE() << "no exception for an unknown CalMethod";
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "未知のタイプです。CalMethod = CM_SAMATCH");
  }
  TAttributeLayers layers("", "", "");
  TToukeiAttribute toukei;
  try {
    toukei.Load(layers.A(), nullptr, "Toukei Attribute", layers.C());
    ADD_FAILURE() << "no exception for a missing layer";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

TEST(ToukeiKindOf, NamesTheirKinds) {
  for (int i = 0; i < kToukeiCount; ++i) {
    // Each name in kToukeiNames maps to its own index except index 12, which maps to kind 5; a
    // name not in the table maps to 14.
    const int expected = i == 12 ? 5 : i;
    EXPECT_EQ(ToukeiKindOf(kToukeiNames[i]), expected) << i;
  }
  EXPECT_EQ(ToukeiKindOf("その他"), 14);
}

TEST(SetToukeiItem, AddsARowPerNamedStatisticWithColumns) {
  TToukeiAttribute toukei = LoadToukei(
      "Visible=True\nIsHalfDraw=True\nCalMethod=CMSAMATCH\nTitleColumn=$測点名\n平均値桁数=2\n"
      "最大値(ページ毎)・Data=$差\n合計・タイトル=$計\n合計・Data=$差#13#10設計値\n"
      "データ数(ページ毎)・Data=$差\nその他・Data=$\nダミー・タイトル=$空\n");
  TToukeiInformation information;
  // RowCount is set by the caller, and SetToukeiItem leaves it as it is.
  information.RowCount = 7;
  SetToukeiItem(toukei, information);
  EXPECT_TRUE(information.IsHalfDraw);
  EXPECT_TRUE(information.IsSaMatch);
  EXPECT_EQ(information.AverageDecimals, 2);
  EXPECT_EQ(information.RowCount, 7);
  struct Row {
    int kind;
    std::vector<std::string> kmk;
    const char* title;
  } expected[] = {{9, {"差"}, ""}, {0, {"差", "設計値"}, "計"}, {14, {}, "空"}};
  ASSERT_EQ(information.Rows.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TToukei& row = information.Rows.Items(i);
    EXPECT_EQ(row.Kind, expected[i].kind) << i;
    EXPECT_EQ(Lines(row.KmkList), expected[i].kmk) << i;
    EXPECT_EQ(row.Title, expected[i].title) << i;
    EXPECT_EQ(row.DataText, "測点名") << i;
  }
}

// Switch 1 puts a row on every sheet kind, 2 on First only, and 3 on Last only. With no sheet
// kind, every row with a nonzero switch appears, plus the kind-14 placeholder. "データ数=0" keeps its
// row out in all four cases.
TEST(SetToukeiItem, ASheetKindTakesTheRowsItsSwitchesPutOnIt) {
  TToukeiAttribute toukei = LoadToukei(
      "Visible=True\n合計=1\n合計・Data=$差\n平均値=2\n平均値・Data=$差\n最大値=3\n最大値・Data=$差\n"
      "データ数=0\nデータ数・Data=$差\nデータ数(ページ毎)=3\nデータ数(ページ毎)・Data=\nその他・Data=$\n");
  struct Case {
    std::optional<TToukeiSheet> sheet;
    std::vector<int> kinds;
  } cases[] = {
      // Without a sheet kind every row, the placeholder of an unknown name too.
      {std::nullopt, {0, 1, 2, 5, 14}},
      {TToukeiSheet::First, {0, 1}},
      {TToukeiSheet::Middle, {0}},
      // The per-sheet count goes by its own switch, not by that of the count.
      {TToukeiSheet::Last, {0, 2, 5}},
  };
  for (const Case& c : cases) {
    TToukeiInformation information;
    SetToukeiItem(toukei, information, c.sheet);
    std::vector<int> kinds;
    for (int i = 0; i < information.Rows.Count(); ++i) kinds.push_back(information.Rows.Items(i).Kind);
    EXPECT_EQ(kinds, c.kinds);
  }
}

// With Visible false, SetToukeiItem leaves information untouched, IsHalfDraw included, even though
// rows and switches are set.
TEST(SetToukeiItem, AnInvisibleAttributeChangesNothing) {
  TToukeiAttribute toukei = LoadToukei("IsHalfDraw=True\n合計・Data=$差\n");
  TToukeiInformation information;
  SetToukeiItem(toukei, information);
  EXPECT_FALSE(information.IsHalfDraw);
  EXPECT_EQ(information.Rows.Count(), 0);
}

}  // namespace
