/*
 * Tests the measurement-item table frame and its table settings. It covers the frame's keys across
 * layers with the suffix " 1 2", one table per frame when a page loads several, the enumerated
 * RowPartition and StartPosition keys, and the name and symbol fonts. kFonts supplies a page-level
 * Font Attribute section with one entry for item names and one for symbols. Errors are checked by
 * exception type and by message text, which names the key at fault.
 */
#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Each entry is a quoted, comma-separated list. Its fourth field is the size the tests compare (14
// for names, 8 for symbols) and its sixth is the face.
const std::string kFonts =
    "[Font Attribute]\n測定項目名=$'n','7','20','14','4','名前体','$000000FF','13'\n"
    "記号=$'k','7','20','8','0','記号体','$00FF0000','11'\n";

TEST(SKmkTableFrameAttribute, KeysCascadeAndTheItemCountIsKept) {
  TAttributeLayers layers("[LQN21003 SKmkTableFrame Attribute 1 2]\nSKmkCount=7\n",
                          "[SKmkTableFrame Attribute 1 2]\nVisible=True\nColCount=2\nRowCount=4\nSKmkCount=5\n",
                          "[SKmkTableFrame Attribute 1 2]\nRowCount=3\nLeft=1\n");
  TSKmkTableFrameAttribute frame;
  frame.Load(layers.A(), layers.B(), " 1 2", layers.C());
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.ColCount, 2);
  EXPECT_EQ(frame.Keys.RowCount, 3);
  // The plugin's SKmkCount=5 overrides the data layer's 7, and the page gives none. Unlike
  // KshCount, it is kept as given, not replaced by the 2×3 grid.
  EXPECT_EQ(frame.Keys.SKmkCount, 5);
  EXPECT_EQ(frame.Keys.Left, 1);
  // No layer gives Top, so it stays at zero.
  EXPECT_EQ(frame.Keys.Top, 0);
}

TEST(SKmkTableFrameAttribute, EachFrameOfAPageHasItsOwnTable) {
  TAttributeLayers layers("", "[SKmkTable Attribute]\nIsKigoKakko=True\n",
                          "[SKmkTableFrame Attribute 0 0]\nVisible=True\n[SKmkTableFrame Attribute 0 1]\nVisible=True\n"
                          "[SKmkTable Attribute]\nSKmkRation=0.6\n");
  TPageAttribute page;
  std::vector<const TSKmkTableAttribute*> announced;
  page.AddOnCreateSKmkTableFrame([&](TSKmkTableFrameAttribute& frame) {
    frame.AddOnCreateSKmkTable([&](TSKmkTableAttribute& table) { announced.push_back(&table); });
  });
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.SKmkTableFrames().Count(), 2);
  const TSKmkTableAttribute* first = page.SKmkTableFrames().Item(0).SKmkTable();
  const TSKmkTableAttribute* second = page.SKmkTableFrames().Item(1).SKmkTable();
  // Announcements come in frame order, one per frame, each with that frame's own table.
  EXPECT_EQ(announced, (std::vector<const TSKmkTableAttribute*>{first, second}));
  EXPECT_NE(first, second);
  for (const TSKmkTableAttribute* table : {first, second}) {
    EXPECT_TRUE(table->Keys.IsKigoKakko);
    EXPECT_EQ(table->Keys.SKmkRation, 0.6);
    // No layer gives KigoRation, so it keeps its default 0.3.
    EXPECT_EQ(table->Keys.KigoRation, 0.3);
  }
}

TEST(SKmkTableAttribute, RowPartitionAndStartPositionAreReadAfreshInEveryLayer) {
  struct Case {
    std::string plugin, page;
    TRowPartition partition;
    TStartPosition start;
  } cases[] = {
      {"RowPartition=RPUPPER\nStartPosition=SPLOWER", "Visible=True", rpEven, spUpper},
      {"RowPartition=RPUPPER\nStartPosition=SPLOWER", "", rpUpper, spLower},
      {"", "RowPartition=rplower\nStartPosition=splower", rpLower, spLower},
      {"RowPartition=RPLOWER", "RowPartition=", rpEven, spUpper},
  };
  // A layer whose section is present but lacks these keys resets them to rpEven and spUpper, as in
  // the first case. When the page has no section at all, the plugin's values survive. Tokens match
  // regardless of letter case, and an empty value also resets to the default.
  for (const Case& c : cases) {
    TAttributeLayers layers("", "[SKmkTable Attribute]\n" + c.plugin + "\n",
                            c.page.empty() ? "" : "[SKmkTable Attribute]\n" + c.page + "\n");
    TSKmkTableAttribute table;
    table.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(table.Keys.RowPartition, c.partition) << c.plugin << " / " << c.page;
    EXPECT_EQ(table.Keys.StartPosition, c.start) << c.plugin << " / " << c.page;
  }
}

TEST(SKmkTableAttribute, UnknownTokensNameTheirKey) {
  struct Case {
    std::string line, message;
  } cases[] = {
      {"RowPartition=RPMIDDLE", "未知のタイプです。RowPartition = RPMIDDLE"},
      {"StartPosition=SPMIDDLE", "未知のタイプです。StartPosition = SPMIDDLE"},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", "[SKmkTable Attribute]\n" + c.line + "\n");
    TSKmkTableAttribute table;
    try {
      table.LoadAttribute(layers.A(), layers.B(), layers.C());
      ADD_FAILURE() << "no exception for " << c.line;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

TEST(SKmkTableAttribute, NameAndSymbolFonts) {
  struct Case {
    std::string page;
    int nameSize, symbolSize;
    std::string symbolFace;
  } cases[] = {
      {kFonts + "[SKmkTable Attribute]\nVisible=True\n", 14, 8, "記号体"},
      {kFonts + "[SKmkTable Attribute]\nIsCommonFont=True\n", 14, 14, "名前体"},
      {"[SKmkTable Attribute]\nVisible=True\n", 10, 10, ""},
  };
  // With IsCommonFont, the symbol font takes the name font's size and face. Without page fonts,
  // both keep the reset size 10 and an empty face.
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", c.page);
    TSKmkTableAttribute table;
    table.LoadAttribute(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(table.SKmkFont.Size, c.nameSize) << c.page;
    EXPECT_EQ(table.KigoFont.Size, c.symbolSize) << c.page;
    EXPECT_EQ(table.KigoFont.Name, c.symbolFace) << c.page;
  }
}

TEST(SKmkTableAttribute, ACommonFontNeedsThePageFonts) {
  // With an empty page layer, a common font fails with this settings error. A page that has
  // sections but no fonts, as in the third case above, keeps the reset fonts instead.
  TAttributeLayers layers("", "[SKmkTable Attribute]\nIsCommonFont=True\n", "");
  TSKmkTableAttribute table;
  try {
    table.LoadAttribute(layers.A(), layers.B(), layers.C());
    ADD_FAILURE() << "no exception";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

TEST(SKmkTableAttribute, KeysCarryAcrossLayers) {
  TAttributeLayers layers("[LQN21000 SKmkTable Attribute]\nLayout=1\nSKmk.Visible=False\n",
                          "[SKmkTable Attribute]\nKigo.Visible=False\nDirection=1\n",
                          "[SKmkTable Attribute]\nIsSKmkColor=True\nKigoRation=0.5\nDrawUnderLine=False\n");
  TSKmkTableAttribute table;
  table.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(table.Keys.Layout, 1);
  EXPECT_EQ(table.Keys.Direction, 1);
  // "SKmk.Visible" and "Kigo.Visible" set SKmkVisible and KigoVisible. SKmkRation is given nowhere
  // and keeps 0.7.
  EXPECT_FALSE(table.Keys.SKmkVisible);
  EXPECT_FALSE(table.Keys.KigoVisible);
  EXPECT_TRUE(table.Keys.IsSKmkColor);
  EXPECT_EQ(table.Keys.KigoRation, 0.5);
  EXPECT_EQ(table.Keys.SKmkRation, 0.7);
  EXPECT_FALSE(table.Keys.DrawUnderLine);
}

}  // namespace
