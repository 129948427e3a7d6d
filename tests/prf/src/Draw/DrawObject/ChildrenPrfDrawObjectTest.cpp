/*
 * Tests how TChildrenPrfDrawObjectList turns keyword templates into text. SplitTemplate cuts a
 * template into literal and "$"-field tokens, Find maps each keyword to its provider, and Expand
 * replaces each field with its provider's value for a given item and survey-point number. The
 * KeywordTemplates fixture loads one page with free-text attributes and a data set of two items
 * and three points, and each test expands templates against it. Passing -1 for the item or point
 * makes fields that need one expand to nothing, and failures arrive as rtl::Exception messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"
#include "tests/support/ScriptedSheetFixture.h"

namespace {

// Item 1 (基準高, mm) has the differences -12, 0 and +5 at its three points,
// a symmetric 規格値, a 管理基準値 of -10 and +20 and a one-sided 社内規格値;
// item 2 (幅) has percentage tolerances.
const std::string kDataSet = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工", "measurer": "山田 太郎",
  "items": [
    {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm",
     "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"tolerances": [[-10, 10], [-10, 20], [null, 15]]}]},
    {"id": "b", "name": "幅", "symbol": "W", "unit": "m", "differenceUnit": "mm",
     "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"percent": true, "tolerances": [[-4, 4], [-4, 6], [null, 2]]}]}
  ],
  "points": [
    {"name": "No.1", "remark": "盛土",
     "values": {"a": {"design": 10, "measured": [9.988, 10.001, null]}, "b": {"design": 5, "measured": [5.01]}}},
    {"name": "No.2", "values": {"a": {"design": 10, "measured": [10.0]}}},
    {"name": "No.3", "values": {"a": {"design": 10, "measured": [10.005]}}}
  ]})");

// A template expanded for an item and a survey-point number.
struct TExpansion {
  // Template text; fields are written between "$" signs.
  const char* Text;
  int32_t Item, Point;
  // The whole expansion, compared exactly with the result.
  const char* Expected;
};

class KeywordTemplates : public ScriptedSheetFixture {
protected:
  void SetUp() override {
    ScriptedSheetFixture::SetUp();
    // Besides the counts, the page sets the free text 備考 and a variant keyed 備考.K2.S5, which
    // FreeTextsOfTheCurrentPage reads back for item 2 and point 5; entries are CRLF-separated.
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=3\r\n"
             "[FreeText Attribute]\r\n備考=自由文\r\n備考.K2.S5=測点毎の自由文\r\n",
             kDataSet);
  }

  std::string Expand(const std::string& text, int32_t item, int32_t point) {
    // Every expansion goes through the shared provider list with the fixture's plugin, so plugin
    // settings changed in a test apply to the next call.
    return GetChildrenPrfDrawObjectList().Expand(text, Plugin(), item, point);
  }
  void ExpectExpansions(const std::vector<TExpansion>& cases) {
    for (const TExpansion& c : cases)
      EXPECT_EQ(Expand(c.Text, c.Item, c.Point), c.Expected) << c.Text << " " << c.Item << " " << c.Point;
  }
  // Returns the exception's message, or an empty string when the expansion succeeds; item and
  // point are fixed at 1, so any error comes from the template text alone.
  std::string ExpandError(const std::string& text) {
    try {
      Expand(text, 1, 1);
    } catch (const rtl::Exception& e) {
      return e.Message;
    }
    return {};
  }
};

// A "$" opens a field token that keeps its leading "$" while the closing "$" is dropped; "$$"
// gives a lone "$", and the unclosed "$" in "ab$cd" stands as its own token between two literals.
TEST(SplitTemplate, CutsLiteralsAndFields) {
  using Tokens = std::vector<std::string>;
  const struct {
    const char* Text;
    Tokens Expected;
  } cases[] = {
      {"", {}},
      {"測点", {"測点"}},
      {"測点 $測点名$", {"測点 ", "$測点名"}},
      {"$差$$差単位$mm", {"$差", "$差単位", "mm"}},
      {"$$", {"$"}},
      {"ab$cd", {"ab", "$", "cd"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TChildrenPrfDrawObjectList::SplitTemplate(c.Text), c.Expected) << c.Text;
}

TEST(SplitTemplate, KeepsALongTemplateWhole) {
  // 600 characters on each side show that long literals are returned whole, not cut short.
  const std::string literal(600, 'x');
  EXPECT_EQ(TChildrenPrfDrawObjectList::SplitTemplate(literal + "$差$" + literal),
            (std::vector<std::string>{literal, "$差", literal}));
}

TEST_F(KeywordTemplates, LiteralTextStaysAsItIs) {
  EXPECT_EQ(Expand("", 1, 1), "");
  EXPECT_EQ(Expand("測点 No.", 1, 1), "測点 No.");
  EXPECT_EQ(Expand("測点 $測点名$ ($記号$)", 1, 1), "測点 No.1 (▽)");
}

// Each of these texts yields a field token whose name matches no keyword exactly, including a name
// with a trailing space, and all give the same message.
TEST_F(KeywordTemplates, AFieldWithoutProviderIsAnError) {
  for (const char* text : {"$$", "mm$差", "$未知の名前$", "$差 $"})
    EXPECT_EQ(ExpandError(text), "描画オブジェクトがありません。") << text;
}

TEST_F(KeywordTemplates, NamesAndUnits) {
  // The last case passes -1 for both, so the item, unit, point and remark fields all expand to
  // nothing.
  ExpectExpansions({{"$工種名$/$種別名$/$測定者名$", -1, -1, "道路土工/盛土工/山田 太郎"},
                    {"$測定項目名$ $記号$", 2, -1, "幅 W"},
                    {"$設計値単位$ $差単位$", 1, -1, "m mm"},
                    {"$測点名$ $測点毎の備考$", -1, 1, "No.1 盛土"},
                    {"[$測定項目名$$設計値単位$$測点名$$測点毎の備考$]", -1, -1, "[]"}});
}

TEST_F(KeywordTemplates, ValuesAndDifferences) {
  // Differences are (measured - design) * 1000 formatted with %.0f: 9.988 - 10 gives -12, shown as
  // "－12" with a full-width sign, and 10.001 gives "＋1". The missing third value gives an empty
  // field, and a zero gives "0", or "±0" in the (±) form. The プラス, マイナス and ゼロ forms appear only
  // when the sign matches.
  ExpectExpansions({{"$設計値$ $実測値$ $実測値２$", 1, 1, "10.000 9.988 10.001"},
                    {"[$実測値３$]", 1, 1, "[]"},
                    {"$差$", 1, 1, "－12"},
                    {"$差２$", 1, 1, "＋1"},
                    {"[$差３$]", 1, 1, "[]"},
                    {"$差$ $差(±)$", 1, 2, "0 ±0"},
                    {"$差２(±)$ $差３(±)$", 1, 1, "＋1 "},
                    {"[$差プラス$][$差マイナス$][$差ゼロ（±）$]", 1, 1, "[][－12][]"},
                    {"[$差プラス$][$差マイナス$][$差ゼロ（±）$]", 1, 3, "[＋5][][]"},
                    {"[$差プラス$][$差マイナス$][$差ゼロ（±）$]", 1, 2, "[][][±0]"},
                    {"[$差２プラス$][$差２マイナス$][$差２ゼロ（±）$]", 1, 1, "[＋1][][]"},
                    {"[$差３プラス$][$差３マイナス$][$差３ゼロ（±）$]", 1, 1, "[][][]"},
                    {"[$設計値$$差$$差(±)$$差ゼロ（±）$]", 1, -1, "[]"},
                    {"[$設計値$$差$]", -1, 1, "[]"}});
}

// The third series has no value, so every one of its average forms is empty.
TEST_F(KeywordTemplates, AveragesOfTheDifferences) {
  // (-12 + 0 + 5) / 3 without decimals; the second series has one value.
  ExpectExpansions({{"$差.平均値$", 1, -1, "－2"},
                    {"[$差.平均値プラス$][$差.平均値マイナス$][$差.平均値ゼロ（±）$]", 1, -1, "[][－2][]"},
                    {"[$差２.平均値$][$差２.平均値プラス$][$差２.平均値マイナス$]", 1, -1, "[＋1][＋1][]"},
                    {"[$差２.平均値ゼロ（±）$]", 1, -1, "[]"},
                    {"[$差３.平均値$][$差３.平均値プラス$][$差３.平均値マイナス$][$差３.平均値ゼロ（±）$]", 1, -1,
                     "[][][][]"},
                    {"[$差.平均値$]", -1, 1, "[]"}});
}

TEST_F(KeywordTemplates, TolerancesOfTheItemAndOfAPoint) {
  // [-10, 10] is symmetric and shows as ±10 in every layout. For [-10, 20], the space form lists
  // the lower bound first, while the line-break form puts the upper bound first and joins the two
  // with "#$D#$A". The one-sided [null, 15] shows only its upper bound. The 測点毎 form needs a point
  // and the other forms need an item.
  ExpectExpansions({{"$規格値(スペース)$|$規格値(改行)$|$規格値(改行.測点毎)$", 1, 1, "±10|±10|±10"},
                    {"$管理基準値(スペース)$", 1, -1, "－10 ＋20"},
                    {"$管理基準値(改行)$", 1, -1, "＋20#$D#$A－10"},
                    {"$管理基準値(改行.測点毎)$", 1, 2, "＋20#$D#$A－10"},
                    {"$社内規格値(スペース)$|$社内規格値(改行)$", 1, -1, "＋15|＋15"},
                    {"[$規格値(スペース)$$規格値(改行)$]", -1, 1, "[]"},
                    {"[$規格値(改行.測点毎)$]", 1, -1, "[]"}});
}

TEST_F(KeywordTemplates, PercentageTolerancesCarryThePercentSign) {
  // With percent on, every tolerance shown here carries "%" except the symmetric line-break form,
  // which stays "±4".
  Plugin().SetKikakuPercent(true);
  ExpectExpansions({{"$規格値(スペース)$|$規格値(改行)$", 2, -1, "±4%|±4"},
                    {"$管理基準値(スペース)$", 2, -1, "－4 ＋6%"},
                    {"$管理基準値(改行)$", 2, -1, "＋6%#$D#$A－4%"},
                    {"$管理基準値(改行.測点毎)$", 2, 1, "＋6%#$D#$A－4%"},
                    {"$社内規格値(スペース)$|$社内規格値(改行)$", 2, -1, "＋2%|＋2%"}});
}

TEST_F(KeywordTemplates, ProjectFieldsAndTitles) {
  // These project values are not in the data set; they come from the fixture's own project data.
  ExpectExpansions({{"$工事番号$|$工事名１$|$工事名２$", -1, -1, "R8-0123-01|国道１２３号 東山地区改良工事|（第２工区）"},
                    {"$施工箇所$|$請負者名$|$現場代理人$", -1, -1, "東山県西川市北町地内|株式会社 見本建設|鈴木 一郎"},
                    {"$路線河川名$|$事務所名$", -1, -1, "国道１２３号|東山河川国道事務所"}});
  // The titles come from the host data library, which this host does not bind.
  EXPECT_EQ(Expand("[$規格値タイトル$$管理基準値タイトル$$社内規格値タイトル$]", 1, 1), "[]");
}

TEST_F(KeywordTemplates, FreeTextsOfTheCurrentPage) {
  ExpectExpansions({{"$FreeText.備考$", -1, -1, "自由文"},
                    {"$連続.FreeText.備考$", 2, 5, "測点毎の自由文"},
                    {"[$連続.FreeText.備考$][$FreeText.未定$]", 1, 5, "[][]"}});
}

TEST_F(KeywordTemplates, PageNumberIsTheSheetTheCurrentPageDraws) {
  // The page number is the drawn sheet plus one, so sheet 1 gives "2"; with CurrentPage moved to 2
  // the field expands to nothing.
  Plugin().CurrentPage = 1;
  Page().CurrentSheet = 1;
  EXPECT_EQ(Expand("$ページ番号$", -1, -1), "2");
  Plugin().CurrentPage = 2;
  EXPECT_EQ(Expand("[$ページ番号$]", -1, -1), "[]");
}

TEST_F(KeywordTemplates, InfoModeShowsEachFieldsNameAndNumbers) {
  // In info mode each field is written as *name(item-point)*, with -1 printed as it stands, hence
  // "2--1".
  Plugin().FormInfo.WriteBool("IsKmkInfo", true);
  ExpectExpansions({{"$測点名$", 2, -1, "*測点名(2--1)*"},
                    {"測点 $差$ $FreeText.備考$", -1, 7, "測点 *差(-1-7)* *FreeText.備考(-1-7)*"}});
}

TEST_F(KeywordTemplates, InfoModeReadsNoHostValue) {
  const std::string settings = PluginSettings;
  for (const bool info : {false, true}) {
    // The settings are restored on each pass, so only the info pass carries IsKmkInfo=True,
    // inserted right after the section header.
    PluginSettings = info ? ReplaceFirst(settings, "[Form Information]\r\n", "[Form Information]\r\nIsKmkInfo=True\r\n")
                          : settings;
    LoadPage(ObjectPage({"Width=10", "Height=2"}, {"データ描画(Fontあり),,0,,0,,$測点名$,,F,,1,,1"}), kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_EQ(sheet.Texts(), std::vector<std::string>{info ? "*測点名(1-1)*" : "No.1"});
    // The host is asked for point data only outside info mode.
    EXPECT_EQ(sheet.RequestsOf(YekCode::Point).empty(), info);
  }
}

TEST_F(KeywordTemplates, EachKeywordHasAProviderOfItsOwn) {
  const char* keywords[] = {
      "工種名", "種別名", "測定者名", "設計値", "実測値", "実測値２", "実測値３", "差", "差２", "差３", "差(±)",
      "差２(±)", "差３(±)", "測定項目名", "記号", "測点名", "設計値単位", "差単位", "差.平均値", "差２.平均値",
      "差３.平均値", "差.平均値プラス", "差.平均値マイナス", "差.平均値ゼロ（±）", "差２.平均値プラス",
      "差２.平均値マイナス", "差２.平均値ゼロ（±）", "差３.平均値プラス", "差３.平均値マイナス",
      "差３.平均値ゼロ（±）", "規格値(スペース)", "管理基準値(スペース)", "社内規格値(スペース)",
      "規格値(改行.測点毎)", "管理基準値(改行.測点毎)", "社内規格値(改行.測点毎)", "規格値(改行)",
      "管理基準値(改行)", "社内規格値(改行)", "工事番号", "工事名１", "工事名２", "施工箇所", "請負者名",
      "現場代理人", "路線河川名", "事務所名", "FreeText.x", "連続.FreeText.x", "ページ番号", "測点毎の備考",
      "差プラス", "差マイナス", "差ゼロ（±）", "差２プラス", "差２マイナス", "差２ゼロ（±）", "差３プラス",
      "差３マイナス", "差３ゼロ（±）", "規格値タイトル", "管理基準値タイトル", "社内規格値タイトル"};
  // Collecting the providers' addresses in a set shows that no two keywords share a provider, and
  // comparing Count with the keyword count shows the list holds no other providers.
  std::set<const TChildrenPrfDrawObject*> providers;
  for (const char* keyword : keywords) {
    const TChildrenPrfDrawObject* provider = GetChildrenPrfDrawObjectList().Find(keyword);
    EXPECT_NE(provider, nullptr) << keyword;
    providers.insert(provider);
  }
  EXPECT_EQ(providers.size(), std::size(keywords));
  EXPECT_EQ(GetChildrenPrfDrawObjectList().Count(), static_cast<int>(std::size(keywords)));
  // Half-width digits and full-width brackets name nothing.
  for (const char* other : {"差2", "差（±）", "差ゼロ(±)", "規格値（スペース）", "freetext.x"})
    EXPECT_EQ(GetChildrenPrfDrawObjectList().Find(other), nullptr) << other;
}

}  // namespace
