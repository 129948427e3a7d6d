/*
 * Checks TVerticalDataHanreiAttribute. Enum tokens are matched without regard to case and are not
 * carried from an earlier layer, and unknown ones throw an error naming the key. The draw pattern
 * drives several derived switches and the item title. Two tilde switches fall back on IsKara, a
 * two-number ratio is parsed, and other keys carry across layers.
 */
#include "prf/src/Attribute/DataHanrei/VerticalDataHanreiAttribute.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/rtl/Errors.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Wraps the plugin text in the second layer and the page text in the third, each under its own
// section header.
std::unique_ptr<TVerticalDataHanreiAttribute> Load(const std::string& plugin, const std::string& page) {
  TAttributeLayers layers("", "[VerticalDataHanrei Attribute]\n" + plugin + "\n",
                          "[VerticalDataHanrei Attribute]\n" + page + "\n");
  auto legend = std::make_unique<TVerticalDataHanreiAttribute>();
  legend->LoadAttribute(layers.A(), layers.B(), layers.C());
  return legend;
}

TEST(VerticalDataHanreiAttribute, DefaultsWithoutAnySection) {
  TAttributeLayers layers("", "", "");
  TVerticalDataHanreiAttribute legend;
  legend.LoadAttribute(layers.A(), layers.B(), layers.C());
  const TVerticalDataHanreiKeys& k = legend.Keys;
  EXPECT_FALSE(k.Visible);
  EXPECT_TRUE(k.IsKaraUpDown);
  EXPECT_TRUE(k.IsKaraOnlyOne);
  EXPECT_EQ(k.TitleWidth, 0.3);
  EXPECT_EQ(k.ValueWidth, 0.7);
  EXPECT_EQ(k.HanreiTitleHeight, 6);
  EXPECT_TRUE(k.IsSingleDataHanrei);
  EXPECT_EQ(k.IsDrawPattern, TVerticalDrawPattern::dpFrame);
  EXPECT_EQ(k.KikakuMode, TVerticalKikakuMode::stDivide);
  EXPECT_EQ(k.SKmkTitle, "測定項目");
  EXPECT_EQ(k.SKmkKigoRatio, (std::array<double, 2>{1, 1}));
}

// The page section lacks every token key, so each token returns to its default (dpFrame, ckNumber,
// stDivide, kzNone). The bool RightPlus is carried from the plugin layer.
TEST(VerticalDataHanreiAttribute, TokensAreReadAfreshInEveryLayer) {
  auto legend =
      Load("IsDrawPattern=DPPARENTHESIS\nCalcKikakuMode=CKPERCENT\nKikakuMode=STNOTDIVIDE\nKikakuUpZeroFugo=KZPLUSZERO\n"
           "RightPlus=True",
           "IsAbs=True");
  const TVerticalDataHanreiKeys& k = legend->Keys;
  EXPECT_EQ(k.IsDrawPattern, TVerticalDrawPattern::dpFrame);
  EXPECT_EQ(k.CalcKikakuMode, ckNumber);
  EXPECT_EQ(k.KikakuMode, TVerticalKikakuMode::stDivide);
  EXPECT_EQ(k.KikakuUpZeroFugo, kzNone);
  EXPECT_TRUE(k.RightPlus);
  EXPECT_TRUE(k.IsAbs);
  EXPECT_TRUE(legend->IsFrameLine());
}

TEST(VerticalDataHanreiAttribute, LowerCaseTokensAreAccepted) {
  // Token matching ignores case entirely: lower case and mixed case such as kzPlusMinusZero are
  // both read.
  const TVerticalDataHanreiKeys k =
      Load("", "IsDrawPattern=dpparenthesis\nCalcKikakuMode=ckpercent\nKikakuMode=stnotdivide\n"
               "KikakuUpZeroFugo=kzPlusMinusZero\nKikakuDownZeroFugo=kzminuszero")
          ->Keys;
  EXPECT_EQ(k.IsDrawPattern, TVerticalDrawPattern::dpParenthesis);
  EXPECT_EQ(k.CalcKikakuMode, ckPercent);
  EXPECT_EQ(k.KikakuMode, TVerticalKikakuMode::stNotDivide);
  EXPECT_EQ(k.KikakuUpZeroFugo, kzPlusMinusZero);
  EXPECT_EQ(k.KikakuDownZeroFugo, kzMinusZero);
}

// dpFrame turns on the frame line, unit column, symbol brackets and reversed kind order, with
// value brackets off; dpParenthesis flips all five. The plugin title "前" is never kept. Under
// dpParenthesis a missing title is "", while under dpFrame an empty one falls back to the default.
TEST(VerticalDataHanreiAttribute, ThePatternSetsTheSwitchesAndTheItemTitle) {
  struct Case {
    std::string page;
    bool frame;
    std::string title;
  } cases[] = {
      {"IsDrawPattern=DPFRAME", true, "測定項目"},
      {"IsDrawPattern=DPPARENTHESIS", false, ""},
      {"IsDrawPattern=DPPARENTHESIS\nSKmkTitle=$名称", false, "名称"},
      {"IsDrawPattern=DPFRAME\nSKmkTitle=$", true, "測定項目"},
  };
  for (const Case& c : cases) {
    auto legend = Load("SKmkTitle=$前", c.page);
    EXPECT_EQ(legend->IsFrameLine(), c.frame) << c.page;
    EXPECT_EQ(legend->IsUnitColumn(), c.frame);
    EXPECT_EQ(legend->IsKigoKakko(), c.frame);
    EXPECT_EQ(legend->IsValueKakko(), !c.frame);
    EXPECT_EQ(legend->IsKindOrderReversed(), c.frame);
    EXPECT_EQ(legend->Keys.SKmkTitle, c.title) << c.page;
  }
}

// Each tilde switch takes IsKara when it is unset anywhere and an explicit value when it is set.
// IsKara and the tilde switches carry from the plugin layer, and both default to true.
TEST(VerticalDataHanreiAttribute, TildeSwitchesFallBackOnIsKara) {
  struct Case {
    std::string plugin, page;
    bool upDown, onlyOne;
  } cases[] = {
      {"", "IsKara=False", false, false},
      {"", "IsKara=False\nIsKaraUpDown=True", true, false},
      {"", "IsKara=True\nIsKaraOnlyOne=False", true, false},
      {"IsKara=False", "IsAbs=True", false, false},
      {"IsKaraUpDown=False", "IsKaraOnlyOne=False", false, false},
      {"", "IsAbs=True", true, true},
  };
  for (const Case& c : cases) {
    const TVerticalDataHanreiKeys k = Load(c.plugin, c.page)->Keys;
    EXPECT_EQ(k.IsKaraUpDown, c.upDown) << c.plugin << " / " << c.page;
    EXPECT_EQ(k.IsKaraOnlyOne, c.onlyOne) << c.plugin << " / " << c.page;
  }
}

// The first two numbers are read and any third is ignored. "1,500" reads as 1500, and an
// unreadable "x" gives 0. An empty value or an absent key keeps the plugin's "4 5".
TEST(VerticalDataHanreiAttribute, ItemAndSymbolShares) {
  struct Case {
    std::string page;
    std::array<double, 2> ratio;
  } cases[] = {
      {"SKmkKigoRatio=2 1", {2, 1}},
      {"SKmkKigoRatio=  1,500   0.5  9", {1500, 0.5}},
      {"SKmkKigoRatio=x 3", {0, 3}},
      {"SKmkKigoRatio=", {4, 5}},
      {"IsAbs=True", {4, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(Load("SKmkKigoRatio=4 5", c.page)->Keys.SKmkKigoRatio, c.ratio) << c.page;
}

// HanreiTitleHeight 4 from the page beats 8, while Visible, the replacement text and ValueWidth
// carry over from the plugin layer.
TEST(VerticalDataHanreiAttribute, OtherKeysCarryAcrossLayers) {
  const TVerticalDataHanreiKeys k =
      Load("Visible=True\nReplaceSkmData=$代替\nIsReplaceSkmData=True\nHanreiTitleHeight=8\nValueWidth=0.6",
           "HanreiTitleHeight=4\nIsBrushSKmk=False\nSKmkBottomLineWidth=3")
          ->Keys;
  EXPECT_TRUE(k.Visible);
  EXPECT_EQ(k.ReplaceSkmData, "代替");
  EXPECT_TRUE(k.IsReplaceSkmData);
  EXPECT_EQ(k.HanreiTitleHeight, 4);
  EXPECT_EQ(k.ValueWidth, 0.6);
  EXPECT_FALSE(k.IsBrushSKmk);
  EXPECT_EQ(k.SKmkBottomLineWidth, 3);
}

// The message shows the raw value. IsDrawPattern is reported as "DrawPattern", and an empty
// KikakuMode is an error too.
TEST(VerticalDataHanreiAttribute, UnknownTokensNameTheirKey) {
  struct Case {
    std::string line, message;
  } cases[] = {
      {"IsDrawPattern=DPNONE", "未知のタイプです。DrawPattern = DPNONE"},
      {"CalcKikakuMode=CKRATIO", "未知のタイプです。CalcKikakuMode = CKRATIO"},
      {"KikakuMode=", "未知のタイプです。KikakuMode = "},
      {"KikakuMode=STUPDOWN", "未知のタイプです。KikakuMode = STUPDOWN"},
      {"KikakuUpZeroFugo=KZ", "未知のタイプです。KikakuUpZeroFugo = KZ"},
      {"KikakuDownZeroFugo=+0", "未知のタイプです。KikakuDownZeroFugo = +0"},
  };
  for (const Case& c : cases) {
    try {
      Load("", c.line);
      ADD_FAILURE() << "no exception for " << c.line;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

}  // namespace
