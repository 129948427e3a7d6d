/*
 * Checks TDataHanreiAttribute and TGraphHanreiAttribute as LoadAttribute reads them from three
 * layers. It covers the defaults, key-by-key overriding between layers, how KikakuFugo yields one
 * symbol per tolerance kind, and how the graph legend gathers keys from prefixed, default and
 * plain sections.
 */
#include "prf/src/Attribute/DataHanrei/DataHanreiAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prf/src/Attribute/DataHanrei/GraphHanreiAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Three Kikaku keys; the symbol lists below still hold three entries although Kikaku2 is False.
const std::string kThreeKinds = "[Kikaku Attribute]\nKikaku0=True\nKikaku1=True\nKikaku2=False\n";

// Puts the plugin text in the second layer and the page text in the third, then returns a copy of
// the loaded Keys.
TDataHanreiKeys Load(const std::string& plugin, const std::string& page) {
  TAttributeLayers layers("", plugin, page);
  TDataHanreiAttribute legend;
  legend.LoadAttribute(layers.A(), layers.B(), layers.C());
  return legend.Keys;
}

TEST(DataHanreiAttribute, DefaultsWithoutAnySection) {
  const TDataHanreiKeys keys = Load("", "");
  EXPECT_FALSE(keys.Visible);
  EXPECT_TRUE(keys.IsDrawSKmkName);
  EXPECT_EQ(keys.TitleHeight, 0.5);
  EXPECT_EQ(keys.SKmkTitle, "管理項目");
  EXPECT_EQ(keys.UnitTitle, "測定\r\n単位");
  EXPECT_EQ(keys.FrameLineWidth, 1);
  EXPECT_EQ(keys.SktTaniWidth, 0.5);
  EXPECT_EQ(keys.SingleKikWidth, 1);
  EXPECT_TRUE(keys.KikakuFugo.empty());
}

// DrawPattern shows the third layer winning per key, while Visible and SKmkTitle survive from the
// second. Texts in this section keep their leading "$".
TEST(DataHanreiAttribute, LaterLayersOverrideKeyByKeyAndTextsStayAsStored) {
  const TDataHanreiKeys keys = Load("[DataHanrei Attribute]\nVisible=True\nSKmkTitle=$項目\nDrawPattern=3\nTitleHeight=0.4\n",
                                    "[DataHanrei Attribute]\nDrawPattern=5\nUnitTitle=単位\nFugoWithData=True\n");
  EXPECT_TRUE(keys.Visible);
  EXPECT_EQ(keys.SKmkTitle, "$項目");
  EXPECT_EQ(keys.UnitTitle, "単位");
  EXPECT_EQ(keys.DrawPattern, 5);
  EXPECT_EQ(keys.TitleHeight, 0.4);
  EXPECT_TRUE(keys.FugoWithData);
}

// Symbols may use single or double quotes, and a doubled quote inside stands for one quote. Extra
// symbols beyond the three kinds are dropped, and missing ones become "". A page section holding
// only other keys clears the plugin's symbols, but an empty page section leaves them in place.
TEST(DataHanreiAttribute, ToleranceSymbolsOnePerKind) {
  struct Case {
    std::string plugin, page;
    std::vector<std::string> symbols;
  } cases[] = {
      {"", "KikakuFugo=$'S','K','N'", {"S", "K", "N"}},
      {"", "KikakuFugo=$\"規\",'管'", {"規", "管", ""}},
      {"", "KikakuFugo=$'a''b','c','d','e'", {"a'b", "c", "d"}},
      {"KikakuFugo=$'S','K','N'", "Visible=True", {"", "", ""}},
      {"KikakuFugo=$'S','K','N'", "", {"S", "K", "N"}},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "[DataHanrei Attribute]\n" + c.plugin + "\n",
                            kThreeKinds + "[DataHanrei Attribute]\n" + c.page + "\n");
    TDataHanreiAttribute legend;
    legend.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(legend.Keys.KikakuFugo, c.symbols) << c.page;
    // An index past the last kind gives an empty symbol.
    EXPECT_EQ(legend.KikakuFugo(3), "");
  }
}

// Direction 0 from the plain section wins over 1 in the prefixed one. NiniLineVisible comes from a
// "GraphHanrei Attribute."-prefixed key in the Ksh Default section. DrawOrder, set nowhere, stays
// 0.
TEST(GraphHanreiAttribute, KeysCascadeFromEveryLayer) {
  TAttributeLayers layers("[LQN21003 GraphHanrei Attribute]\nDirection=1\n",
                          "[GraphHanrei Attribute]\nVisible=True\nKikakuLineVisible=True\nDirection=0\n",
                          "[Ksh Default Attribute]\nGraphHanrei Attribute.NiniLineVisible=True\n"
                          "[GraphHanrei Attribute]\nTitleUseLineFont=False\n");
  TGraphHanreiAttribute legend;
  legend.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(legend.Keys.Visible);
  EXPECT_TRUE(legend.Keys.KikakuLineVisible);
  EXPECT_TRUE(legend.Keys.NiniLineVisible);
  EXPECT_EQ(legend.Keys.Direction, 0);
  EXPECT_EQ(legend.Keys.DrawOrder, 0);
  EXPECT_FALSE(legend.Keys.TitleUseLineFont);
}

}  // namespace
