/*
 * Loads one TColumnAttribute from the plug-in and page layers and checks its start values,
 * key-by-key overrides, spreading of line widths, empty-cell handling, enumeration errors and date
 * fonts.
 */
#include "prf/src/Attribute/Data/ColumnAttribute.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// A column loaded from "Column Attribute SKmk 0" of the plug-in and page layers.
struct LoadedColumn {
  // Both texts get the section header prepended. Load builds the section name from the suffix "
  // SKmk 0", leading space included.
  LoadedColumn(const std::string& plugin, const std::string& page)
      : layers("", "[Column Attribute SKmk 0]\n" + plugin, "[Column Attribute SKmk 0]\n" + page) {
    column.Load(layers.A(), layers.B(), " SKmk 0", layers.C());
  }
  TAttributeLayers layers;
  TColumnAttribute column;
};

// Only RWidth is set, so every other key shows its start value, such as ColumnCount 1 and
// RTitleHeight 1.0, and DataTitleHeight stays 0.
TEST(ColumnAttribute, StartValues) {
  LoadedColumn loaded("", "RWidth=2\n");
  const TColumnKeys& k = loaded.column.Keys;
  EXPECT_TRUE(k.Visible);
  EXPECT_EQ(k.RWidth, 2);
  EXPECT_TRUE(k.IsDrawTitle);
  EXPECT_EQ(k.ColumnCount, 1);
  EXPECT_EQ(k.DataOrder, 1);
  EXPECT_EQ(k.SaZeroPlusMinus, stNone);
  EXPECT_EQ(k.NullMode, nmNone);
  EXPECT_EQ(k.RTitleHeight, 1.0);
  EXPECT_TRUE(k.IsSKmkVisible);
  EXPECT_TRUE(k.IsKigoVisible);
  EXPECT_EQ(k.TitleYokoLineWidth, 1);
  EXPECT_EQ(k.TateLineWidth, 1);
  EXPECT_EQ(loaded.column.DataTitleHeight, 0);
}

// Name keeps #13#10 exactly as written, and the page's ColumnCount 2 beats the plug-in's 3.
TEST(ColumnAttribute, LaterLayersOverrideKeyByKey) {
  LoadedColumn loaded("KmkIndexName=$差\nName=$差#13#10&差単位\nColumnCount=3\n", "ColumnCount=2\nIsSeparateData=True\n");
  const TColumnKeys& k = loaded.column.Keys;
  EXPECT_EQ(k.KmkIndexName, "差");
  EXPECT_EQ(k.Name, "差#13#10&差単位");
  EXPECT_EQ(k.ColumnCount, 2);
  EXPECT_TRUE(k.IsSeparateData);
}

// A general width sets its detail widths in that layer, so TitleLineWidth=2 overrides the
// plug-in's TitleTateLineWidth 3. A detail key in the same layer still wins: YokoDataLineWidth
// stays 5 while YokoToukeiLineWidth follows YokoLineWidth to 0.
TEST(ColumnAttribute, AGeneralLineWidthSetsItsDetailWidthsInTheSameLayer) {
  LoadedColumn loaded("TitleTateLineWidth=3\nYokoToukeiLineWidth=4\n", "TitleLineWidth=2\nYokoLineWidth=0\nYokoDataLineWidth=5\n");
  const TColumnKeys& k = loaded.column.Keys;
  EXPECT_EQ(k.TitleLineWidth, 2);
  EXPECT_EQ(k.TitleTateLineWidth, 2);
  EXPECT_EQ(k.TitleYokoLineWidth, 2);
  EXPECT_EQ(k.YokoLineWidth, 0);
  EXPECT_EQ(k.YokoDataLineWidth, 5);
  EXPECT_EQ(k.YokoToukeiLineWidth, 0);
}

// NullMode wins over BlankMode. An empty NullMode falls back to BlankMode, where 1 gives nmLine, 2
// gives nmString and 7 gives nmNone. NullMoji wins over BlankMoji. The last case keeps the
// plug-in's NullMoji but not its NullMode.
TEST(ColumnAttribute, EmptyCellModeAndText) {
  struct Case {
    const char* plugin;
    const char* page;
    TNullMode mode;
    const char* text;
  } cases[] = {
      {"", "NullMode=nmline\n", nmLine, ""},
      {"", "BlankMode=2\nBlankMoji=$-\n", nmString, "-"},
      {"", "NullMode=\nBlankMode=1\n", nmLine, ""},
      {"", "BlankMode=7\n", nmNone, ""},
      {"", "NullMode=NMSTRING\nBlankMode=1\nBlankMoji=$-\nNullMoji=$＊\n", nmString, "＊"},
      {"NullMode=NMSTRING\nNullMoji=$なし\n", "RWidth=1\n", nmNone, "なし"},
  };
  for (const Case& c : cases) {
    LoadedColumn loaded(c.plugin, c.page);
    EXPECT_EQ(loaded.column.Keys.NullMode, c.mode) << c.page;
    EXPECT_EQ(loaded.column.Keys.NullMoji, c.text) << c.page;
  }
}

// Unknown tokens throw with the key named, and a known token still matches when written in
// lowercase.
TEST(ColumnAttribute, UnknownTokensNameTheirKey) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"SaZeroPlusMinus=STADD", "未知のタイプです。SaZeroPlusMinus = STADD"},
      {"NullMode=NMBLANK", "未知のタイプです。NullMode = NMBLANK"},
  };
  for (const Case& c : cases) {
    try {
      LoadedColumn loaded("", std::string(c.line) + "\n");
      ADD_FAILURE() << "no exception for " << c.line;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  LoadedColumn known("", "SaZeroPlusMinus=staddzeroonly\n");
  EXPECT_EQ(known.column.Keys.SaZeroPlusMinus, stAddZeroOnly);
}

// A column with either date KmkIndexName takes the general date entry's size 9 when that entry
// exists, and its own entry's size otherwise.
TEST(ColumnAttribute, DateColumnsShareTheDateFont) {
  const std::string fonts =
      "[Font Attribute]\n日付=$'日付','7','20','9','0','F','$0','0'\n"
      "測点毎の日付=$'日','7','20','11','0','F','$0','0'\n"
      "測定項目毎の日付=$'日','7','20','12','0','F','$0','0'\n";
  struct Case {
    const char* kmk;
    bool withDateEntry;
    int size;
  } cases[] = {{"測点毎の日付", true, 9}, {"測定項目毎の日付", true, 9}, {"測点毎の日付", false, 11}};
  for (const Case& c : cases) {
    std::string page = std::string("[Column Attribute SKmk 0]\nKmkIndexName=$") + c.kmk + "\n" + fonts;
    // Overwrites the start of the general entry's key so that it no longer matches.
    if (!c.withDateEntry) page.replace(page.find("日付=$'日付'"), 2, "x");
    TAttributeLayers layers("", "", page);
    TColumnAttribute column;
    column.Load(layers.A(), layers.B(), " SKmk 0", layers.C());
    EXPECT_EQ(column.Font.Size, c.size) << c.kmk << c.withDateEntry;
  }
}

// A null data layer throws ESettingsError.
TEST(ColumnAttribute, MissingLayer) {
  TAttributeLayers layers("", "", "");
  TColumnAttribute column;
  try {
    column.Load(nullptr, layers.B(), " SKmk 0", layers.C());
    ADD_FAILURE() << "no exception";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

}  // namespace
