/*
 * Loads the SKmk, SktLeft and SktRight blocks from the three layers and checks their own keys, the
 * block-wide SKmkGrid keys, their numbered column sections and their fonts. On each load a block
 * clears its columns, then creates one TColumnAttribute per column section found and announces it
 * through the registered callbacks before loading its keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Attribute/Data/SktLeftAttribute.h"
#include "prf/src/Attribute/Data/SktRightAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Lists the KmkIndexName of each kept column, in column order.
std::vector<std::string> KmkNames(const TSKmkGridAttribute& block) {
  std::vector<std::string> names;
  for (int i = 0; i < block.ColumnCount(); ++i) names.push_back(block.Column(i).Keys.KmkIndexName);
  return names;
}

// Column 0 comes from the page. No layer has column 1, so the plug-in's column 2 is never reached.
TEST(SKmkAttribute, ColumnsStopAtTheFirstMissingNumber) {
  TAttributeLayers layers("", "[Column Attribute SKmk 2]\nKmkIndexName=$差\n",
                          "[SKmk Attribute]\nVisible=True\n[Column Attribute SKmk 0]\nKmkIndexName=$実測値\n");
  TSKmkAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(block.Keys.Visible);
  EXPECT_EQ(KmkNames(block), std::vector<std::string>{"実測値"});
}

// Column 1 is hidden and dropped from the list, but numbering goes on, so column 2 is still
// loaded.
TEST(SktLeftAttribute, HiddenColumnsKeepTheNumbering) {
  TAttributeLayers layers("", "",
                          "[SktLeft Attribute]\nName=$測点\n[Column Attribute SktLeft 0]\nKmkIndexName=$測点名\n"
                          "[Column Attribute SktLeft 1]\nVisible=False\nKmkIndexName=$連番\n"
                          "[Column Attribute SktLeft 2]\nKmkIndexName=$設計値\n");
  TSktLeftAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(block.Keys.Name, "測点");
  EXPECT_EQ(KmkNames(block), (std::vector<std::string>{"測点名", "設計値"}));
}

// Once Skt Attribute exists, the Skt-named sections are read: column 0 from the page and column 1
// from the data layer's LQN21003 section. The SktLeft column section is not used.
TEST(SktLeftAttribute, FallsBackToTheSurveyPointSection) {
  TAttributeLayers layers("[LQN21003 Column Attribute Skt 1]\nKmkIndexName=$連番\n", "",
                          "[Skt Attribute]\nRWidth=3\n[Column Attribute Skt 0]\nKmkIndexName=$測点名\n"
                          "[Column Attribute SktLeft 0]\nKmkIndexName=$設計値\n");
  TSktLeftAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(block.Keys.RWidth, 3);
  EXPECT_EQ(KmkNames(block), (std::vector<std::string>{"測点名", "連番"}));
}

// LoadRight with index 1 reads SktRight Attribute 1 and its "1 N" column sections, so the "0 0"
// column is not taken. RHeight keeps its start value 1.
TEST(SktRightAttribute, ReadsItsNumberedSections) {
  TAttributeLayers layers("", "",
                          "[SktRight Attribute 1]\nVisible=True\nIsConnect=True\nYokoLineWidth=2\n"
                          "[Column Attribute SktRight 1 0]\nKmkIndexName=$測点毎の備考\n"
                          "[Column Attribute SktRight 0 0]\nKmkIndexName=$測点名\n");
  TSktRightAttribute block;
  block.LoadRight(layers.A(), layers.B(), 1, layers.C());
  EXPECT_TRUE(block.Keys.Visible);
  EXPECT_TRUE(block.Keys.IsConnect);
  EXPECT_EQ(block.Keys.YokoLineWidth, 2);
  EXPECT_EQ(block.Keys.RHeight, 1);
  EXPECT_EQ(KmkNames(block), std::vector<std::string>{"測点毎の備考"});
}

// Clear fires once per load, and each create fires before that column's keys are read, hence the
// empty KmkIndexName. A second load repeats the sequence without keeping the old columns, and an
// index past the end throws.
TEST(SKmkGridAttribute, ColumnsAreAnnouncedAfterTheClearAndBeforeTheyLoad) {
  TAttributeLayers layers("", "",
                          "[Column Attribute SKmk 0]\nKmkIndexName=$差\n[Column Attribute SKmk 1]\nRWidth=4\n");
  TSKmkAttribute block;
  std::vector<std::string> events;
  block.AddOnClearColumns([&] { events.push_back("clear"); });
  block.AddOnCreateColumn([&](TColumnAttribute& column) {
    EXPECT_EQ(column.Keys.KmkIndexName, "");
    events.push_back("create");
  });
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(events, (std::vector<std::string>{"clear", "create", "create", "clear", "create", "create"}));
  ASSERT_EQ(block.ColumnCount(), 2);
  EXPECT_EQ(block.Column(1).Keys.RWidth, 4);
  EXPECT_THROW(block.Column(2), rtl::EAssertionFailed);
}

// Grid keys cascade over plug-in and page. EntireRatio holds two space-separated numbers, and the
// comma in 1,000 is a thousands separator, giving 1000. KZPLUSZERO from the plug-in still ends as
// kzNone, while lowercase kzminuszero gives kzMinusZero.
TEST(SKmkGridAttribute, BlockWideKeys) {
  TAttributeLayers layers("", "[SKmkGrid Attribute]\nIsSKmkTitle=True\nIsDrawKikakuInTitle=True\nKikakuUpZeroFugo=KZPLUSZERO\n",
                          "[SKmkGrid Attribute]\nKikDirection=1\nEntireRatio=1,000  2.5\nKikakuDownZeroFugo=kzminuszero\n");
  TSKmkAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  const TSKmkGridKeys& k = block.GridKeys;
  EXPECT_TRUE(k.IsSKmkTitle);
  EXPECT_EQ(k.KikDirection, 1);
  EXPECT_EQ(k.SKmkTitleHeightRatio, 1.0);
  EXPECT_EQ(k.KikakuHeightRatio, 1.0);
  EXPECT_EQ(k.EntireTitleRatio, 1000);
  EXPECT_EQ(k.EntireDataRatio, 2.5);
  EXPECT_EQ(k.KikakuUpZeroFugo, kzNone);
  EXPECT_EQ(k.KikakuDownZeroFugo, kzMinusZero);
}

// A height ratio is read only when its part is drawn, and a value of zero or less becomes 1. With
// nothing drawn, EntireRatio=4 leaves the data ratio at 0.
TEST(SKmkGridAttribute, HeightRatiosAreReadOnlyForDrawnParts) {
  struct Case {
    const char* grid;
    double title, kikaku, entireData;
  } cases[] = {
      {"SKmkTitleHeightRatio=2\nKikakuHeightRatio=3\nEntireRatio=4\n", 0, 0, 0},
      {"IsSKmkTitle=True\nSKmkTitleHeightRatio=2\nIsDrawKikaku=True\nKikakuHeightRatio=3\n", 2, 3, 0},
      {"IsSKmkTitle=True\nSKmkTitleHeightRatio=-1\nIsDrawKikaku=True\nKikakuHeightRatio=0\n", 1, 1, 0},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", std::string("[SKmkGrid Attribute]\n") + c.grid);
    TSktLeftAttribute block;
    block.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(block.GridKeys.SKmkTitleHeightRatio, c.title) << c.grid;
    EXPECT_EQ(block.GridKeys.KikakuHeightRatio, c.kikaku) << c.grid;
    EXPECT_EQ(block.GridKeys.EntireDataRatio, c.entireData) << c.grid;
  }
}

// With IsDrawData, the ratio is DataTitleHeightRatio when given, otherwise column 0's
// RTitleHeight, otherwise 0 when there are no columns. Without IsDrawData it stays 0.
TEST(SKmkGridAttribute, DataTitleRatioComesFromTheFirstColumnWhenThereIsOne) {
  struct Case {
    const char* page;
    double ratio;
  } cases[] = {
      {"[SKmkGrid Attribute]\nIsDrawData=True\n[Column Attribute SKmk 0]\nRTitleHeight=1.5\n", 1.5},
      {"[SKmkGrid Attribute]\nIsDrawData=True\nDataTitleHeightRatio=2\n[Column Attribute SKmk 0]\nRTitleHeight=1.5\n",
       2},
      {"[SKmkGrid Attribute]\nIsDrawData=True\n", 0},
      {"[SKmkGrid Attribute]\nDataTitleHeightRatio=2\n[Column Attribute SKmk 0]\nRTitleHeight=1.5\n", 0},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", c.page);
    TSKmkAttribute block;
    block.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(block.GridKeys.DataTitleHeightRatio, c.ratio) << c.page;
  }
}

// SKmkGrid is consulted first, then the plug-in, then the page, and the first that says anything
// fixes the mode. In the first case the plug-in's IsSKmkDividingKigo gives stNormal and the page's
// ST2STEPS is never applied. IsAbs gives stTogether, and an empty value gives stNormal.
TEST(SKmkAttribute, SymbolModeIsFixedByTheFirstLayerThatSaysAnything) {
  struct Case {
    const char* grid;
    const char* plugin;
    const char* page;
    TSKmkKigoMode mode;
  } cases[] = {
      {"", "IsSKmkDividingKigo=True\n", "SKmkKigoMode=ST2STEPS\n", stNormal},
      {"", "", "SKmkKigoMode=st2steps\n", st2Steps},
      {"", "", "IsAbs=True\n", stTogether},
      {"", "", "SKmkKigoMode=\n", stNormal},
      {"SKmkKigoMode=ST2LINES\n", "IsSKmkDividingKigo=True\n", "", st2Lines},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", std::string("[SKmk Attribute]\n") + c.plugin,
                            std::string("[SKmk Attribute]\n") + c.page + "[SKmkGrid Attribute]\n" + c.grid);
    TSKmkAttribute block;
    block.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(block.GridKeys.SKmkKigoMode, c.mode) << c.plugin << c.page;
  }
}

// IsKara sets IsKaraOnlyOne unless IsKaraOnlyOne is given in the same layer, as the second load
// shows. STUPDOWN reads as stNotDivide, and IsKikakuFormat and IsUnitKakko keep their true start
// values.
TEST(SKmkAttribute, ItemKeys) {
  TAttributeLayers layers("", "[SKmk Attribute]\nIsKara=True\nKikakuMode=STUPDOWN\n",
                          "[SKmk Attribute]\nIsKaraUpDown=False\nCalcKikakuMode=ckPercent\nKikakuNullMode=NMLINE\n");
  TSKmkAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  const TSKmkKeys& k = block.Keys;
  EXPECT_TRUE(k.IsKaraOnlyOne);
  EXPECT_FALSE(k.IsKaraUpDown);
  EXPECT_EQ(k.KikakuMode, stNotDivide);
  EXPECT_EQ(k.CalcKikakuMode, ckPercent);
  EXPECT_EQ(k.KikakuNullMode, nmLine);
  EXPECT_TRUE(k.IsKikakuFormat);
  EXPECT_TRUE(k.IsUnitKakko);

  TAttributeLayers both("", "", "[SKmk Attribute]\nIsKara=True\nIsKaraOnlyOne=False\n");
  block.LoadAttribute(both.A(), both.B(), both.C());
  EXPECT_FALSE(block.Keys.IsKaraOnlyOne);
}

// Each unknown token throws with its key and value. ST2LINES is accepted in SKmkGrid but not in
// the SKmk section.
TEST(SKmkAttribute, UnknownTokensNameTheirKey) {
  struct Case {
    const char* section;
    const char* line;
    const char* message;
  } cases[] = {
      {"SKmkGrid", "KikakuUpZeroFugo=KZ", "未知のタイプです。KikakuUpZeroFugo = KZ"},
      {"SKmkGrid", "KikakuDownZeroFugo=KZ", "未知のタイプです。KikakuDownZeroFugo = KZ"},
      {"SKmkGrid", "SKmkKigoMode=ST3", "未知のタイプです。SKmkKigoMode = ST3"},
      {"SKmk", "SKmkKigoMode=ST2LINES", "未知のタイプです。SKmkKigoMode = ST2LINES"},
      {"SKmk", "KikakuMode=STSIDE", "未知のタイプです。KikakuMode = STSIDE"},
      {"SKmk", "CalcKikakuMode=CKRATIO", "未知のタイプです。CalcKikakuMode = CKRATIO"},
      {"SKmk", "KikakuNullMode=NMSTRING", "未知のタイプです。KikakuNullMode = NMSTRING"},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", std::string("[") + c.section + " Attribute]\n" + c.line + "\n");
    TSKmkAttribute block;
    try {
      block.LoadAttribute(layers.A(), layers.B(), layers.C());
      ADD_FAILURE() << "no exception for " << c.line;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

// A grid font is filled only when the page's Font Attribute section holds its entry. The others
// stay at size 0 with an empty name.
TEST(SKmkGridAttribute, FontsStayEmptyUntilThePageNamesThem) {
  TAttributeLayers layers("", "", "[Font Attribute]\n記号=$'記号','7','20','9','0','F','$0','0'\n");
  TSKmkAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(block.GridFonts.Kigo.Size, 9);
  EXPECT_EQ(block.GridFonts.Kigo.Name, "F");
  EXPECT_EQ(block.GridFonts.SKmk.Size, 0);
  EXPECT_EQ(block.GridFonts.Kikaku[2].Size, 0);
  EXPECT_EQ(block.GridFonts.Kikaku[2].Name, "");
}

}  // namespace
