/*
 * Tests the plug-in page base class: the paper code and form section, the print adjustment, the
 * free texts, magnify and offsets, overlay sections, page names, and the cancel when the page file
 * is missing. The fixture selects LQN2100 and writes its shipped settings with an adjustment for
 * paper 3. PageWith then rebuilds the plug-in object with a fresh page 1 from the given text, so
 * each looped case starts from its own page file. Pages are TPlainPage, which draws nothing
 * itself, so only base-class behaviour shows.
 */
#include "prf/src/FrmOrigin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/support/PluginHost.h"

namespace {

// A page with the base behaviour alone.
class TPlainPage : public TNewFrmOrigin {
public:
  using TNewFrmOrigin::TNewFrmOrigin;
  void DrawSheet(int32_t) override {}
};

class FrmOrigin : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    ChoosePlugin("LQN2100");
    WriteSys("LQN21000.ini", "[Form Information]\r\nPaperAdjust 3=95 2 -3\r\n");
  }
  // Page 1 with the given [Form Information] lines.
  TNewFrmOrigin& PageWith(const std::string& formInformation) {
    // This also destroys the page it holds, so a page reference from an earlier call dangles after
    // the next call.
    plugin_.reset();
    // Removes any user copy left by an earlier case, so the page is read from the shipped text
    // written next.
    std::filesystem::remove(host_ / Usr("LQN21001.ini"));
    WriteSys("LQN21001.ini", "[Form Information]\r\n" + formInformation);
    plugin_ = std::make_unique<TTestPlugin>("LQN2100");
    return *plugin_->AddForm(MakeFormPage<TPlainPage>);
  }

  std::unique_ptr<TTestPlugin> plugin_;
};

TEST_F(FrmOrigin, PaperCodeIsTheFormPaperElseThePrintPaper) {
  // The paper is PaperOrgn when it is present and nonzero, otherwise PaperSize, otherwise 0. For
  // example, PaperOrgn=0 with PaperSize=9 gives 9 and the section "Form 9".
  struct Case {
    const char* lines;
    int32_t code;
  } cases[] = {
      {"PaperOrgn=0\r\nPaperSize=9\r\n", 9},
      {"PaperSize=9\r\n", 9},
      {"PaperOrgn=67\r\nPaperSize=4\r\n", 67},
      {"", 0},
  };
  for (const Case& c : cases) {
    TFrmOrigin& page = PageWith(c.lines);
    EXPECT_EQ(page.PaperCode(), c.code) << c.lines;
    EXPECT_EQ(page.FormSection(), "Form " + std::to_string(c.code));
  }
}

TEST_F(FrmOrigin, PrintAdjustOfThePrintPaperComesFromThePluginSettings) {
  // PaperOrgn=3 wins over PaperSize=67, so the plug-in's "PaperAdjust 3=95 2 -3" applies, and the
  // page settings are the two lines of [Form 3], including the empty-valued B=.
  TFrmOrigin& page = PageWith("PaperSize=67\r\nPaperOrgn=3\r\n[Form 3]\r\nA=1\r\nB=\r\n");
  page.LoadPageSettings();
  EXPECT_DOUBLE_EQ(page.Adjust.Ratio, 0.95);
  // 95 is a percentage. X turns 2 mm into columns at ten per inch (about 0.79). Y turns -3 mm into
  // lines at six per inch (about -0.71) and then moves one line up, giving about -1.71.
  EXPECT_DOUBLE_EQ(page.Adjust.X, 2 / 25.4 * 10);
  EXPECT_DOUBLE_EQ(page.Adjust.Y, -3 / 25.4 * 6 - 1);
  EXPECT_DOUBLE_EQ(page.DefaultAdjust.Ratio, 1);
  EXPECT_DOUBLE_EQ(page.DefaultAdjust.X, 0);
  EXPECT_DOUBLE_EQ(page.DefaultAdjust.Y, -1);
  ASSERT_EQ(page.PageSettings.Count(), 2);
  EXPECT_EQ(page.PageSettings[1], "B=");
}

TEST_F(FrmOrigin, MissingAdjustIsTheNeutralOne) {
  TFrmOrigin& page = PageWith("PaperSize=4\r\n");
  page.LoadPageSettings();
  EXPECT_DOUBLE_EQ(page.Adjust.Ratio, 1);
  EXPECT_DOUBLE_EQ(page.Adjust.X, 0);
  EXPECT_DOUBLE_EQ(page.Adjust.Y, -1);
}

TEST_F(FrmOrigin, FreeTextsComeFromTheDataThePluginAndThePageFileInThisOrder) {
  // Later sources override earlier ones. The plug-in's A beats the data's A, and the page file's B
  // beats the plug-in's B. The data's section named after the page supplies D. Without data, C and
  // D are empty.
  struct Case {
    bool dataOpen;
    std::vector<std::pair<const char*, const char*>> texts;
  } cases[] = {
      {true, {{"A", "plugin"}, {"B", "page"}, {"C", "data"}, {"D", "$data page"}}},
      {false, {{"A", "plugin"}, {"B", "page"}, {"C", ""}, {"D", ""}}},
  };
  for (const Case& c : cases) {
    TFrmOrigin& page = PageWith("PaperSize=9\r\n[FreeText Attribute]\r\nB=page\r\n");
    WriteUsr("LQN21000.ini", "[FreeText Attribute]\r\nA=plugin\r\nB=plugin\r\n");
    host_.Write("Sets/set.INI",
                "[LQN21000 FreeText Attribute]\r\nA=data\r\nC=data\r\n[LQN21001 FreeText Attribute]\r\nD=$data page\r\n");
    if (c.dataOpen) plugin_->DataIni = std::make_unique<TExtIniFile>(host_.Win() + "Sets\\set.INI");
    page.LoadPageSettings();
    for (const auto& [name, value] : c.texts)
      EXPECT_EQ(page.FreeText.Texts().GetValue(name), value) << name << (c.dataOpen ? " with data" : " without data");
  }
}

TEST(PrintAdjust, MissingOrMalformedNumbersCountAsZero) {
  // The 80 gives ratio 0.8. The malformed X and the missing Y both read as 0, and Y then gets the
  // one-line shift to -1.
  const TPrintAdjust adjust = ParsePrintAdjust("80 abc");
  EXPECT_DOUBLE_EQ(adjust.Ratio, 0.8);
  EXPECT_DOUBLE_EQ(adjust.X, 0);
  EXPECT_DOUBLE_EQ(adjust.Y, -1);
}

TEST_F(FrmOrigin, MagnifyAndOffsetsWithTheirDefaults) {
  TFrmOrigin& plain = PageWith("");
  EXPECT_DOUBLE_EQ(plain.Magnify(), 1);
  EXPECT_DOUBLE_EQ(plain.HorzOfs(), 0);
  EXPECT_DOUBLE_EQ(plain.VertOfs(), 0);
  TFrmOrigin& set = PageWith("Magnify=0.9\r\nHorzOfs=1.5\r\nVertOfs=-2\r\n");
  EXPECT_DOUBLE_EQ(set.Magnify(), 0.9);
  EXPECT_DOUBLE_EQ(set.HorzOfs(), 1.5);
  EXPECT_DOUBLE_EQ(set.VertOfs(), -2);
}

TEST_F(FrmOrigin, OverlaySectionsBySuffixInAnyLetterCase) {
  host_.Write("Yek/Prf3/Frm/LQN21001.DAT",
              "[form 9]\r\nLINE S(1,1) E(2,2)\r\n\r\nBOX  S(0,0) E(5,5)\r\n"
              "[FORM 9_back]\r\nLINE S(3,3) E(4,4)\r\n[Form 9_Empty]\r\n[Form 4]\r\nLINE S(9,9) E(9,9)\r\n");
  TFrmOrigin& page = PageWith("PaperSize=9\r\n");
  // Suffixes follow an underscore and match in any letter case. The blank line inside a section is
  // skipped, and an empty section records an empty overlay while an absent one records nothing.
  page.DrawOverlaySection("");
  page.DrawOverlaySection("Back");
  page.DrawOverlaySection("Empty");
  page.DrawOverlaySection("Absent");
  const std::vector<std::vector<std::string>> expected = {
      {"LINE S(1,1) E(2,2)", "BOX  S(0,0) E(5,5)"}, {"LINE S(3,3) E(4,4)"}, {}};
  EXPECT_EQ(plugin_->Overlays, expected);
}

TEST_F(FrmOrigin, PageNumberIsTheLastCharacterOfTheNameInHexadecimal) {
  struct Case {
    int32_t n;
    const char* name;
  } cases[] = {{0, "LQN21000"}, {1, "LQN21001"}, {9, "LQN21009"}, {10, "LQN2100A"}, {15, "LQN2100F"}};
  for (const Case& c : cases) {
    // The page number becomes a single hexadecimal digit after the plug-in code, so only 0 to 15
    // are accepted.
    EXPECT_EQ(FormPageName("LQN2100", c.n), c.name);
    WriteSys(std::string(c.name) + ".ini", "[Form Information]\r\n");
    EXPECT_EQ(TPlainPage(c.name).PageNumber, c.n);
  }
  EXPECT_THROW(FormPageName("LQN2100", 16), rtl::EAssertionFailed);
  EXPECT_THROW(FormPageName("LQN2100", -1), rtl::EAssertionFailed);
}

TEST_F(FrmOrigin, MissingShippedAndUserFileCancelsSilently) {
  // Neither a shipped nor a user LQN21007.ini exists, so the constructor throws instead of
  // building a page.
  EXPECT_THROW(TPlainPage("LQN21007"), rtl::ESilentCancel);
}

}  // namespace
