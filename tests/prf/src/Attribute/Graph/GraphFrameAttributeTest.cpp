/*
 * Checks TGraphFrameAttribute and its chart children: THorizonGraphAttribute with its
 * THorizonGridAttribute, and TVerticalGraphAttribute. It shows which keys are read afresh from
 * each layer and which carry over. It also covers the creation callbacks that fire before each
 * chart loads, the chart sections shared by frames on a page, and the horizontal graph's defaults,
 * scale-title lines and callouts. The remaining checks are the grid's date and remark modes and
 * texts, the errors for unknown tokens, and a null layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// The third layer holds the section with only IsSingleGraph, so Visible and the rectangle from the
// second layer are dropped: Visible is false, and Left and Height are 0.
TEST(GraphFrameAttribute, VisibleAndTheRectangleAreReadAnewFromEachLayer) {
  TAttributeLayers layers("", "[GraphFrame Attribute 0 0]\nVisible=True\nLeft=1\nTop=2\nWidth=3\nHeight=4\n",
                          "[GraphFrame Attribute 0 0]\nIsSingleGraph=False\n");
  TGraphFrameAttribute frame;
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_FALSE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 0);
  EXPECT_EQ(frame.Keys.Height, 0);
  EXPECT_FALSE(frame.Keys.IsSingleGraph);
}

TEST(GraphFrameAttribute, AnnouncesItsChartsBeforeTheyLoad) {
  TAttributeLayers layers("", "",
                          "[GraphFrame Attribute 0 0]\nVisible=True\n[HorizonGraph Attribute]\nGrp.Visible=True\n"
                          "[VerticalGraph Attribute]\nVisible=True\n");
  TGraphFrameAttribute frame;
  std::vector<std::string> events;
  frame.AddOnCreateHorizonGraph(
      [&](THorizonGraphAttribute& graph) { events.push_back(graph.Grp.Visible ? "horizon loaded" : "horizon"); });
  frame.AddOnCreateVerticalGraph(
      [&](TVerticalGraphAttribute& graph) { events.push_back(graph.Keys.Visible ? "vertical loaded" : "vertical"); });
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  // Horizon is announced before vertical, and each callback sees its chart before it loads.
  EXPECT_EQ(events, (std::vector<std::string>{"horizon", "vertical"}));
  ASSERT_NE(frame.HorizonGraph(), nullptr);
  EXPECT_TRUE(frame.HorizonGraph()->Grp.Visible);
  EXPECT_TRUE(frame.VerticalGraph()->Keys.Visible);
  // A horizontal grid is created along with the horizontal chart.
  ASSERT_NE(frame.HorizonGrid(), nullptr);
}

TEST(GraphFrameAttribute, TwoFramesShareTheChartSections) {
  TAttributeLayers layers("", "[HorizonGraph Attribute]\nGrp.MemCnt=8\n",
                          "[GraphFrame Attribute 0 0]\nVisible=True\n[GraphFrame Attribute 0 1]\nVisible=True\n"
                          "[VerticalGraph Attribute]\nMemCnt=4\n");
  TPageAttribute page;
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.GraphFrames().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    // Grp.MemCnt 8 comes from the second layer and MemCnt 4 from the third, and both frames see
    // the same values.
    EXPECT_EQ(page.GraphFrames().Item(i).HorizonGraph()->Grp.MemCnt, 8);
    EXPECT_EQ(page.GraphFrames().Item(i).VerticalGraph()->Keys.MemCnt, 4);
  }
}

TEST(HorizonGraphAttribute, DefaultsAndCarriedKeys) {
  TAttributeLayers layers("",
                          "[HorizonGraph Attribute]\nGrp.MemCnt=9\nGrp.TitleParenthese=True\nGrp.OptMojiFlg=False\n",
                          "[HorizonGraph Attribute]\nGrp.MaxMjWid=2.5\nGrp.InputValueText=$値\n");
  THorizonGraphAttribute graph;
  graph.LoadAttribute(layers.A(), layers.B(), layers.C());
  // MemCnt and OptMojiFlg carry from the second layer, but TitleParenthese, set True there, ends
  // false. MaxLineFlg 2, TitleWidth 10 and ptVertical are defaults.
  EXPECT_EQ(graph.Grp.MemCnt, 9);
  EXPECT_FALSE(graph.Grp.OptMojiFlg);
  EXPECT_FALSE(graph.Grp.TitleParenthese);
  EXPECT_EQ(graph.Grp.MaxMjWid, 2.5);
  EXPECT_EQ(graph.Grp.InputValueText, "値");
  EXPECT_EQ(graph.Grp.MaxLineFlg, 2);
  EXPECT_EQ(graph.Grp.TitleWidth, 10);
  EXPECT_EQ(graph.Grp.ParentheseType, ptVertical);
  EXPECT_EQ(graph.HorizonGrid().Grid.SktTitle, "測点");
  EXPECT_EQ(graph.HorizonGrid().ValueTitle(2), "実測値");
}

TEST(HorizonGraphAttribute, ScaleTitleLines) {
  struct Case {
    const char* value;
    std::vector<std::string> lines;
  } cases[] = {
      {"$上#13#10下", {"上", "下"}},
      {"$上#$D#$A#13#10下#13#10", {"上", "下"}},
      {"$", {}},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "[HorizonGraph Attribute]\nGrp.ScaleTitle=$前\n",
                            std::string("[HorizonGraph Attribute]\nGrp.ScaleTitle=") + c.value + "\n");
    THorizonGraphAttribute graph;
    graph.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(graph.Grp.ScaleTitle, c.lines) << c.value;
  }
  TAttributeLayers kept("", "[HorizonGraph Attribute]\nGrp.ScaleTitle=$前\n",
                        "[HorizonGraph Attribute]\nGrp.MemCnt=1\n");
  THorizonGraphAttribute graph;
  graph.LoadAttribute(kept.A(), kept.B(), kept.C());
  // A page section without Grp.ScaleTitle keeps the plugin's single line, and an index past the
  // last line gives "".
  ASSERT_EQ(graph.ScaleTitleLineCount(), 1);
  EXPECT_EQ(graph.ScaleTitleLine(0), "前");
  EXPECT_EQ(graph.ScaleTitleLine(1), "");
}

TEST(HorizonGraphAttribute, CalloutsAndFreeLinesOfTheBase) {
  TAttributeLayers layers("", "",
                          "[Kikaku Attribute]\nKikaku0=True\n[Nini Attribute]\nNiniKikaku0=True\nDnFlg0=True\n"
                          "[Kikaku Fukidashi Attribute]\nVisible=True\nText1=$上限\n");
  THorizonGraphAttribute graph;
  graph.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(graph.NiniKikaku(0));
  EXPECT_TRUE(graph.NiniDnFlg(0));
  EXPECT_FALSE(graph.NiniUpFlg(0));
  EXPECT_TRUE(graph.KikakuFukidashiVisible());
  // Only the Text1 callout text is set, yet the count is 2. With no free-line callout section,
  // NiniFukidashiCount is 0, and NiniUpFlg, set nowhere, reads false.
  EXPECT_EQ(graph.KikakuFukidashiCount(), 2);
  EXPECT_EQ(graph.KikakuFukidashiText(1), "上限");
  EXPECT_EQ(graph.NiniFukidashiCount(), 0);
}

TEST(HorizonGridAttribute, DateAndRemarkModes) {
  struct Case {
    const char *plugin, *page;
    TSKmkSktMode date, biko;
  } cases[] = {
      {"", "Grid.DateFlg=1", smKoumoku, smSokuten},
      {"Grid.DateMode=smKoumoku", "Grid.DateMode=", smKoumoku, smSokuten},
      {"Grid.DateMode=SMKOUMOKU", "Grid.DateMode=xyz\nGrid.DateFlg=0", smKoumoku, smSokuten},
      {"Grid.DateFlg=1", "Grid.DateFlg=2", smKoumoku, smSokuten},
      {"Grid.BikoMode=SMKOUMOKU", "Grid.BikoMode=xyz", smSokuten, smKoumoku},
      {"Grid.BikoMode=SMKOUMOKU", "Grid.YearFlg=False", smSokuten, smSokuten},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", std::string("[HorizonGraph Attribute]\n") + c.plugin + "\n",
                            std::string("[HorizonGraph Attribute]\n") + c.page + "\n");
    THorizonGridAttribute grid;
    grid.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(grid.Grid.DateMode, c.date) << c.page;
    EXPECT_EQ(grid.Grid.BikoMode, c.biko) << c.page;
  }
}

TEST(HorizonGridAttribute, TextsAndSeparator) {
  TAttributeLayers layers("", "",
                          "[HorizonGraph Attribute]\nGrid.SaTitle=$差分\nGrid.DateSeparate=.\nGrid.BlankMoji=$-\n");
  THorizonGridAttribute grid;
  grid.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(grid.Grid.SktTitle, "測点");
  // ValueTitle(3) comes from SaTitle, ValueTitle(0) keeps its default, and DateSeparate is read
  // without a "$".
  EXPECT_EQ(grid.ValueTitle(3), "差分");
  EXPECT_EQ(grid.ValueTitle(0), "測点備考");
  EXPECT_EQ(grid.Grid.DateSeparate, ".");
  EXPECT_EQ(grid.Grid.BlankMoji, "-");
  EXPECT_EQ(grid.Grid.RMargin, 0.05);
}

TEST(GraphAttributes, UnknownTokensNameTheirKey) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"Grp.ParentheseType=PTDIAGONAL", "未知のタイプです。Grp.ParentheseType = PTDIAGONAL"},
      {"Grid.DrawPatternSet=xyz", "未知のタイプです。DrawPatternSet = xyz"},
      {"Grid.SaZeroPlusMinus=xyz", "未知のタイプです。SaZeroPlusMinus = xyz"},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", std::string("[HorizonGraph Attribute]\n") + c.line + "\n");
    THorizonGraphAttribute graph;
    try {
      graph.LoadAttribute(layers.A(), layers.B(), layers.C());
      ADD_FAILURE() << "no exception for " << c.line;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  // Known tokens load in any case: pthorizon, DPFORC00 and stAddZeroOnly.
  TAttributeLayers known("", "",
                         "[HorizonGraph Attribute]\nGrp.ParentheseType=pthorizon\nGrid.DrawPatternSet=DPFORC00\n"
                         "Grid.SaZeroPlusMinus=stAddZeroOnly\n");
  THorizonGraphAttribute graph;
  graph.LoadAttribute(known.A(), known.B(), known.C());
  EXPECT_EQ(graph.Grp.ParentheseType, ptHorizon);
  EXPECT_EQ(graph.HorizonGrid().Grid.DrawPatternSet, dpForC00);
  EXPECT_EQ(graph.HorizonGrid().Grid.SaZeroPlusMinus, stAddZeroOnly);
}

TEST(VerticalGraphAttribute, VisibleIsNotCarriedOtherKeysAre) {
  TAttributeLayers layers("", "[VerticalGraph Attribute]\nVisible=True\nSKmkTitle=$項目\nOverlapKik=False\n",
                          "[VerticalGraph Attribute]\nSKmkTitleWidthRate=0.5\n");
  TVerticalGraphAttribute graph;
  graph.LoadAttribute(layers.A(), layers.B(), layers.C());
  // Visible set in the second layer ends false, while SKmkTitle and OverlapKik carry over;
  // SKmkAreaHeight defaults to 10.
  EXPECT_FALSE(graph.Keys.Visible);
  EXPECT_EQ(graph.Keys.SKmkTitle, "項目");
  EXPECT_FALSE(graph.Keys.OverlapKik);
  EXPECT_EQ(graph.Keys.SKmkTitleWidthRate, 0.5);
  EXPECT_EQ(graph.Keys.SKmkAreaHeight, 10);
}

TEST(GraphFrameAttribute, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "");
  TGraphFrameAttribute frame;
  // A null third layer throws too.
  EXPECT_THROW(frame.LoadSection(layers.A(), layers.B(), " 0 0", nullptr), rtl::ESettingsError);
}

}  // namespace
