/*
 * Tests loading and drawing of data-driven pages and of the cover sheet. Load builds the plug-in
 * object with one page of a chosen class and writes that page's user file on paper 4. It then
 * opens a data set of five items and thirty points with its per-data settings and loads the
 * settings, so each test starts from a page already cut into sheets. The CoverSheet fixture
 * instead prints a cover page and checks the recorded drawing: texts, faces, colours and
 * positions.
 */
#include "prf/src/PrfFrmOrigin.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "tests/prf/src/FramePlugin.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/support/SheetFixture.h"

namespace {

using TNamePairs = std::vector<std::pair<std::string, std::string>>;

class PrfFrmOrigin : public FrameHost {
protected:
  // The plug-in object with page 1 of the given class, its page file the
  // given text, connected to the host and loaded on a data set of five items
  // and thirty survey points whose per-data settings file is dataSettings.
  template <typename TPage>
  TPage& Load(const std::string& pageFile, const std::string& dataSettings = "") {
    // This also destroys the earlier plug-in's pages, so a page reference from an earlier Load
    // dangles after this call.
    plugin_.reset();
    WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n" + pageFile);
    plugin_ = std::make_unique<TTestPlugin>("LQN2100");
    auto& page = static_cast<TPage&>(*plugin_->AddForm(MakeFormPage<TPage>));
    plugin_->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    const std::string data = WriteDataSet("set.json", 5, 30);
    WriteSetFile("set.INI", dataSettings);
    plugin_->OpenData(data);
    plugin_->SaveDataSettings();
    plugin_->LoadSettings();
    return page;
  }

  std::unique_ptr<TTestPlugin> plugin_;
};

constexpr const char* kDataTable = "[DataFrame Attribute 0 0]\r\nVisible=True\r\n";
// The fonts of the cover sheet's two captions.
constexpr const char* kCaptionFonts =
    "[Font Attribute]\r\n"
    "工種名=$'工種名','7','20','12','0','ＭＳ 明朝','$000000','11'\r\n"
    "種別名=$'種別名','7','20','12','0','ＭＳ 明朝','$000000','11'\r\n";

TEST_F(PrfFrmOrigin, LoadCutsTheOpenDataIntoSheetsByTheLayoutOfAnyLayer) {
  struct Case {
    const char* name;
    std::string page, data;
    int32_t sheets;
  };
  // Sheets are ceil(5 / SKmk.Count) times ceil(30 / Skt.Count): 3 and 20 give 2 × 2 = 4, 5 and 30
  // give 1, and 1 and 30 give 5.
  const Case cases[] = {
      // Items 1-3 and 4-5, each over points 1-20 and 21-30.
      {"ThreeColumnsOfTwentyRows", std::string("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=20\r\n") + kDataTable,
       "", 4},
      {"EverythingOnOneSheet", std::string("[Page Attribute 0]\r\nSKmk.Count=5\r\nSkt.Count=30\r\n") + kDataTable, "",
       1},
      // The per-data settings file holds the layout under the page's name.
      {"LayoutOfTheDataSettings", kDataTable, "[LQN21001 Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=30\r\n", 5},
  };
  for (const Case& c : cases) {
    TPrfFrmOrigin& page = Load<TPrfFrmOrigin>(c.page, c.data);
    EXPECT_EQ(page.SheetCount(), c.sheets) << c.name;
    // Loading keeps the page registered as page 1 of the plug-in.
    EXPECT_EQ(plugin_->FindPage(1), &page);
  }
}

TEST_F(PrfFrmOrigin, LoadWritesNoneOfItsThreeSettingsFiles) {
  const std::string page = std::string("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=10\r\n") + kDataTable +
                           "[Toukei Attribute]\r\nVisible=True\r\n合計=1\r\n合計・Data=$差\r\n";
  Load<TPrfFrmOrigin>(page, "[LQN21001 Prf Attribute]\r\nPriorityItemPage=1\r\n");
  // The snapshots are taken after the first load, so only the second LoadSettings is compared.
  const std::string before[] = {ReadUsr("LQN21000.ini"), ReadUsr("LQN21001.ini"), ReadSetFile("set.INI")};
  plugin_->LoadSettings();
  EXPECT_EQ(ReadUsr("LQN21000.ini"), before[0]);
  EXPECT_EQ(ReadUsr("LQN21001.ini"), before[1]);
  EXPECT_EQ(ReadSetFile("set.INI"), before[2]);
}

TEST_F(PrfFrmOrigin, APageWithoutLayoutFailsToLoad) {
  try {
    // This page has a visible data table but no [Page Attribute] section. Loading must throw with
    // the message checked below, and FAIL catches a load that returns normally.
    Load<TPrfFrmOrigin>(kDataTable);
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "描画オブジェクトがありません。");
  }
}

TEST_F(PrfFrmOrigin, DrawingASheetRemembersItAndDrawsTheOverlay) {
  host_.Write("Yek/Prf3/Frm/LQN21001.DAT", "[Form 4]\r\nBOX  S(1,1) E(9,9)\r\n[Form 4_1]\r\nLINE S(1,1) E(2,2)\r\n");
  TPrfFrmOrigin& page = Load<TPrfFrmOrigin>(std::string("[Page Attribute 0]\r\nSKmk.Count=1\r\n") + kDataTable);
  // Sheet 3 becomes current, and only the plain [Form 4] section is drawn, not the suffixed [Form
  // 4_1].
  page.DrawSheet(3);
  EXPECT_EQ(page.CurrentSheet, 3);
  EXPECT_EQ(plugin_->Overlays, (std::vector<std::vector<std::string>>{{"BOX  S(1,1) E(9,9)"}}));
}

TEST_F(PrfFrmOrigin, CoverSheetReadsTheRelatedDataSetsOfTheProject) {
  const THyoushiForm& cover = Load<THyoushiForm>(std::string("[Page Attribute 0]\r\n") + kCaptionFonts);
  // These pairs come from the host project's related data sets, not from the opened set. With no
  // SKmkTableFrame section there is no item table.
  EXPECT_EQ(cover.NamePairs, (TNamePairs{{"道路土工", "盛土工"}, {"舗装工", "下層路盤工"}, {"舗装工", "表層工"}}));
  EXPECT_FALSE(cover.HasItemTable);
}

TEST_F(PrfFrmOrigin, CoverSheetHasOneSheetPerFivePairsUnlessItHasAnItemTable) {
  THyoushiForm& cover = Load<THyoushiForm>(std::string("[Page Attribute 0]\r\n") + kCaptionFonts);
  // The sheet count is the pairs divided by five, rounded up, with a minimum of one: 0 and 5 give
  // 1, 6 gives 2, 11 gives 3.
  const std::pair<int, int32_t> cases[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}};
  for (const auto& [pairs, sheets] : cases) {
    cover.NamePairs.assign(static_cast<size_t>(pairs), {"工種", "種別"});
    EXPECT_EQ(cover.SheetCount(), sheets) << pairs;
  }
  cover.DrawSheet(1);
  // Without an item table, drawing a sheet leaves CurrentSheet at 0.
  EXPECT_EQ(cover.CurrentSheet, 0);

  // With an item table the sheets are those cut for the items, one item a sheet.
  THyoushiForm& table = Load<THyoushiForm>(
      std::string("[Page Attribute 0]\r\nSKmk.Count=1\r\n[SKmkTableFrame Attribute 0 0]\r\nVisible=True\r\n") +
      kCaptionFonts);
  // The earlier cover reference now dangles. Here SKmk.Count=1 over five items gives five sheets,
  // and a drawn sheet is remembered as current.
  EXPECT_TRUE(table.HasItemTable);
  EXPECT_EQ(table.SheetCount(), 5);
  table.DrawSheet(1);
  EXPECT_EQ(table.CurrentSheet, 1);
}

// The cover sheet printed: its layout of sheet 0, then its share of the
// name pairs, at 300 dpi (a column 30 pixels, a line 50 pixels, the form one
// line up by the print adjustment "100 0 0").
class CoverSheet : public SheetFixture {
protected:
  // Pixels per form line at 300 dpi, six lines to the inch.
  static constexpr double kLine = 50;

  // The cover page with the caption fonts of the given sizes and colour.
  THyoushiForm& LoadCover(int workTypeSize = 12, int categorySize = 12, const std::string& color = "$000000") {
    // In each Font Attribute entry, the fourth field is the point size, the sixth the face and the
    // seventh the colour.
    const std::string fonts = "[Font Attribute]\r\n"
                              "工種名=$'工種名','7','20','" + std::to_string(workTypeSize) +
                              "','0','ＭＳ ゴシック','" + color + "','11'\r\n"
                              "種別名=$'種別名','7','20','" + std::to_string(categorySize) +
                              "','0','ＭＳ 明朝','" + color + "','11'\r\n";
    return LoadPage<THyoushiForm>("[Page Attribute 0]\r\n" + fonts, kDataSet);
  }
  // The bottom of a run's character cell, in form lines (near enough for
  // any face).
  static double BottomLine(const rtl::gfx::TextRun& run) { return (run.origin.y + 0.2 * run.font.em) / kLine + 1; }

  const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})";
};

TEST_F(CoverSheet, EachSheetListsItsFivePairsCategoryUnderWorkType) {
  THyoushiForm& cover = LoadCover();
  cover.NamePairs.clear();
  for (int i = 1; i <= 7; ++i) cover.NamePairs.emplace_back("工種" + std::to_string(i), "種別" + std::to_string(i));
  // Seven pairs make two sheets, and sheet 1 holds pairs 6 and 7.
  ASSERT_EQ(SheetCount(), 2);
  const std::vector<rtl::gfx::Record> texts = DrawSheet(1).Of(rtl::gfx::RecordKind::Text);
  ASSERT_EQ(texts.size(), 4u);
  // The category at y 29 + 5 i, its work type one line of 12 points above.
  const std::pair<std::string, double> expected[] = {{"種別6", 29}, {"工種6", 28}, {"種別7", 34}, {"工種7", 33}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].run.text, expected[i].first);
    EXPECT_NEAR(BottomLine(texts[i].run), expected[i].second, 0.1) << expected[i].first;
    // Column 66 at 30 pixels a column is 1980 pixels.
    EXPECT_NEAR(texts[i].run.origin.x, 66 * 30, 1) << expected[i].first;
  }
  // Both captions are 12 points, so each work type sits one line (50 pixels) above its category,
  // and the next pair sits five lines lower.
  EXPECT_DOUBLE_EQ(texts[0].run.origin.y - texts[1].run.origin.y, kLine);
  EXPECT_DOUBLE_EQ(texts[2].run.origin.y - texts[0].run.origin.y, 5 * kLine);
  EXPECT_EQ(texts[0].run.font.face, "ＭＳ 明朝");
  EXPECT_EQ(texts[1].run.font.face, "ＭＳ ゴシック");
  EXPECT_EQ(cover.CurrentSheet, 0);
  // Sheet 2 lies past the two sheets and draws no text.
  EXPECT_TRUE(DrawSheet(2).Texts().empty());
}

TEST_F(CoverSheet, AWorkTypeStandsOnTheCategoryLineWhenNoCategoryIsDrawn) {
  struct Case {
    const char* name;
    std::string category;
    int categorySize;
  };
  const Case cases[] = {{"empty category", "", 12}, {"category caption of size 0", "種別", 0}};
  for (const Case& c : cases) {
    THyoushiForm& cover = LoadCover(12, c.categorySize);
    cover.NamePairs = {{"工種", c.category}};
    const std::vector<rtl::gfx::Record> texts = DrawSheet(0).Of(rtl::gfx::RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].run.text, "工種") << c.name;
    EXPECT_NEAR(BottomLine(texts[0].run), 29, 0.1) << c.name;
  }
}

TEST_F(CoverSheet, NamesPrintInTheirFontsColourUnlessThePlugInPrintsInBlackAndWhite) {
  for (const auto& [monochrome, color] : {std::pair{false, 0x0000FFu}, std::pair{true, 0u}}) {
    // MT=True in the plug-in settings turns the font colour 0x0000FF into 0.
    PluginSettings = "[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\n[Common Setting]\r\nKF=1\r\n" +
                     std::string(monochrome ? "MT=True\r\n" : "");
    THyoushiForm& cover = LoadCover(12, 12, "$0000FF");
    cover.NamePairs = {{"工種", "種別"}};
    for (const rtl::gfx::Record& text : DrawSheet(0).Of(rtl::gfx::RecordKind::Text))
      EXPECT_EQ(text.run.color, color) << monochrome;
  }
}

TEST_F(CoverSheet, TheNamesComeAfterTheLayoutAndItsOverlay) {
  Overlay = "[Form 4]\r\nBOX  S(1,1) E(9,9)\r\n";
  THyoushiForm& cover = LoadCover();
  cover.NamePairs = {{"工種", "種別"}};
  std::vector<rtl::gfx::RecordKind> kinds;
  for (const rtl::gfx::Record& record : DrawSheet(0).Records) kinds.push_back(record.kind);
  using K = rtl::gfx::RecordKind;
  // The overlay box gives the four polylines, all drawn before the two name texts.
  EXPECT_EQ(kinds, (std::vector<K>{K::Polyline, K::Polyline, K::Polyline, K::Polyline, K::Text, K::Text}));
}

TEST_F(CoverSheet, TheCaptionFontsAreReadAtEveryLoad) {
  THyoushiForm& cover = LoadCover();
  EXPECT_EQ(cover.CategoryCaption.Size, 12);
  const std::string page = ReadUsr("LQN21001.ini");
  // Shrinks the category caption to 9 points in the user page file, and LoadSettings alone picks
  // up the change.
  WriteUsr("LQN21001.ini", ReplaceAll(page, "'種別名','7','20','12'", "'種別名','7','20','9'"));
  Plugin().LoadSettings();
  EXPECT_EQ(cover.CategoryCaption.Size, 9);

  // A page file without a Font Attribute section makes LoadSettings throw with the message checked
  // below.
  WriteUsr("LQN21001.ini", "[Form Information]\r\n" + FormInformation + "[Page Attribute 0]\r\n");
  try {
    Plugin().LoadSettings();
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

}  // namespace
