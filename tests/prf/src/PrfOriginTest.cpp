/*
 * Checks how the plug-in object is created, how it numbers and looks up its pages, how it writes
 * page visibility when unloaded and how it runs the settings migration script. Each test runs in a
 * temporary host folder. It chooses a plug-in code through the host, writes the shipped settings
 * files into the Sys folder and builds a TTestPlugin. It then checks the object's fields, the user
 * copies in the Usr folder and the messages recorded by the MessageService singleton. SetUp and
 * TearDown reset that singleton, so message counts never carry over from one test to the next.
 */
#include "prf/src/PrfOrigin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfFrmOrigin.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/support/PluginHost.h"

namespace {

// Shipped plug-in settings. The chosen object copies them byte for byte to the user copy of
// LQN21000.ini and takes DisplayName from the Name key.
constexpr const char* kPluginIni = "[Pref Information]\r\nName=出来形管理図表\r\n";

class PrfOrigin : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    rtl::desktop::MessageService::Instance().Reset();
    // Written before every test, so the shipped settings exist unless a test removes them.
    WriteSys("LQN21000.ini", kPluginIni);
  }
  void TearDown() override {
    rtl::desktop::MessageService::Instance().Reset();
    PluginHost::TearDown();
  }
  // A chosen plug-in object with the pages of the given shipped page files.
  std::unique_ptr<TTestPlugin> WithPages(std::initializer_list<std::string> pages) {
    ChoosePlugin("LQN2100");
    auto plugin = std::make_unique<TTestPlugin>("LQN2100");
    for (const std::string& text : pages) {
      // The file name comes from the count before AddForm, so the n-th text becomes page n's file.
      // It is written first, so the page added next reads it.
      WriteSys(FormPageName("LQN2100", plugin->PageCount() + 1) + ".ini", text);
      plugin->AddForm(MakeFormPage<TPrfFrmOrigin>);
    }
    return plugin;
  }
};

TEST_F(PrfOrigin, EmptyUnlessTheHostChoseExactlyThisPlugin) {
  // None of these three choices may make the object live: no choice at all, another code, and the
  // same code in lower case, which shows the code comparison is case sensitive.
  for (const char* chosen : {"", "LQN2000", "lqn2100"}) {
    // The empty entry skips ChoosePlugin, so nothing is chosen.
    if (*chosen) ChoosePlugin(chosen);
    const std::string before = SettingsSnapshot();
    {
      TTestPlugin plugin("LQN2100");
      EXPECT_TRUE(plugin.IsEmpty()) << chosen;
      EXPECT_EQ(plugin.Code, "");
      EXPECT_EQ(plugin.PluginIni, nullptr);
      EXPECT_EQ(plugin.DrawCanvas, nullptr);
      EXPECT_EQ(plugin.AddFormPage(MakeFormPage<TPrfFrmOrigin>), nullptr);
      EXPECT_EQ(plugin.AddForm(MakeFormPage<TPrfFrmOrigin>), nullptr);
      EXPECT_EQ(plugin.PageCount(), 0);
      EXPECT_EQ(plugin.GetPageIni(0), nullptr);
      // Even an empty object keeps its defaults, such as one measured series and a vertical
      // division of 13.
      EXPECT_EQ(plugin.MeasuredSeriesCount, 1);
      EXPECT_EQ(plugin.ItemScaleDefaults.HistSclHInt, "1");
      EXPECT_EQ(plugin.DataScaleDefaults.HistSclVDiv, 13);
    }
    // Compared after the object has been destroyed at the block end. Neither creating nor
    // destroying an empty object may change settings or leave a user copy.
    EXPECT_EQ(SettingsSnapshot(), before) << chosen;
    EXPECT_FALSE(UsrExists("LQN21000.ini"));
  }
}

TEST_F(PrfOrigin, ChosenObjectTakesTheUserCopyOfItsSettings) {
  ChoosePlugin("LQN2100");
  TTestPlugin plugin("LQN2100");
  EXPECT_EQ(plugin.Code, "LQN2100");
  EXPECT_EQ(plugin.DisplayName, "出来形管理図表");
  EXPECT_EQ(ReadUsr("LQN21000.ini"), kPluginIni);
  ASSERT_NE(plugin.PluginIni, nullptr);
  // Page 0 is the plug-in settings file itself, not a form page.
  EXPECT_EQ(plugin.GetPageIni(0), plugin.PluginIni.get());
  EXPECT_EQ(plugin.UsrFolder, host_.Win() + "Yek\\Prf3\\Usr\\");
  EXPECT_EQ(plugin.SysFolder, host_.Win() + "Yek\\Prf3\\Sys\\");
  EXPECT_EQ(plugin.FrmFolder, host_.Win() + "Yek\\Prf3\\Frm\\");
  EXPECT_EQ(plugin.HelpFolder, host_.Win() + "Yek\\Prf3\\Hlp\\");
  ASSERT_NE(plugin.DrawCanvas, nullptr);
  EXPECT_TRUE(plugin.DrawCanvas->PageOriginMode);
  EXPECT_EQ(plugin.CurrentPage, 1);
  EXPECT_EQ(plugin.KikakuPercent, 0);
  EXPECT_EQ(plugin.CommonDialog, nullptr);
  EXPECT_EQ(plugin.DataIni, nullptr);
  EXPECT_TRUE(plugin.HostIsNewEnough());
}

TEST_F(PrfOrigin, MissingShippedPluginSettingsCancelCreation) {
  ChoosePlugin("LQN2100");
  std::filesystem::remove(host_ / Sys("LQN21000.ini"));
  EXPECT_THROW(TTestPlugin("LQN2100"), rtl::ESilentCancel);
}

TEST_F(PrfOrigin, PagesAreNumberedFromOneAndCheckedAgainstTheHostsNumbers) {
  auto plugin = WithPages({"[Form Information]\r\nPaperSize=9\r\n", "[Form Information]\r\nPaperSize=12\r\n"});
  ASSERT_EQ(plugin->PageCount(), 2);
  EXPECT_EQ(plugin->GetPaperCode(1), 9);
  EXPECT_EQ(plugin->GetPaperCode(2), 12);
  EXPECT_EQ(plugin->GetPageIni(2), &plugin->Pages(2));
  EXPECT_EQ(&plugin->FormPage(0), &plugin->Pages(1));
  EXPECT_EQ(plugin->Pages(1).Plugin, plugin.get());
  // -1 lies below the range, 3 is one past the last of two pages and 256 is far out. The lookups
  // give null or 0, while Pages fails an assertion.
  for (int32_t n : {-1, 3, 256}) {
    EXPECT_EQ(plugin->GetPageIni(n), nullptr) << n;
    EXPECT_EQ(plugin->GetPaperCode(n), 0) << n;
    EXPECT_EQ(plugin->FindPage(n), nullptr) << n;
    EXPECT_THROW(plugin->Pages(n), rtl::EAssertionFailed) << n;
  }
  EXPECT_EQ(plugin->FormIndexes.Count(), 2);
  EXPECT_EQ(plugin->FormIndexes.GetItem(1), 1);
}

TEST_F(PrfOrigin, TenthPageAndLaterAreNamedWithOneHexadecimalDigit) {
  auto plugin = WithPages({"", "", "", "", "", "", "", "", "", "", ""});
  ASSERT_EQ(plugin->PageCount(), 11);
  // Pages 1 to 9 end in a decimal digit. Page 10 ends in A, so each page adds exactly one
  // hexadecimal digit to the code.
  EXPECT_EQ(rtl::ExtractFileName(plugin->Pages(9).FileName()), "LQN21009.ini");
  EXPECT_EQ(rtl::ExtractFileName(plugin->Pages(10).FileName()), "LQN2100A.ini");
  EXPECT_EQ(plugin->Pages(11).PageNumber, 11);
}

TEST_F(PrfOrigin, SmallHostOperations) {
  ChoosePlugin("LQN2100");
  TTestPlugin plugin("LQN2100");
  std::string text = "abc";
  plugin.ClearText(7, text);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(plugin.ReturnTrue());
  struct Target : TPrfForwardTarget {
    int32_t Forwarded() override { return 42; }
  } target;
  EXPECT_EQ(plugin.ForwardToObject(&target), 42);
  // A null target forwards nothing and gives 0.
  EXPECT_EQ(plugin.ForwardToObject(nullptr), 0);
}

TEST_F(PrfOrigin, CodeBeginningWithUNeedsAHostOfVersionThreeSevenOne) {
  WriteSys("U21000.ini", kPluginIni);
  ChoosePlugin("U2100");
  TTestPlugin plugin("U2100");
  ASSERT_FALSE(plugin.IsEmpty());
  // The test program carries no file version: version 0.
  EXPECT_FALSE(plugin.HostIsNewEnough());
}

TEST_F(PrfOrigin, UnloadingMarksPagesVisibleUnlessFormsAreSelected) {
  struct Case {
    const char* selection;
    const char* visible;
    const char* expected;
  } cases[] = {
      {"", "Visible=False\r\n", "True"},           {"", "", "True"},
      {"Selection=False\r\n", "Visible=False\r\n", "True"},
      {"Selection=True\r\n", "Visible=False\r\n", "False"},
      {"Selection=True\r\n", "", "True"},
  };
  for (const Case& c : cases) {
    // User copies are removed before each case, so the reads below see only this case's files.
    std::filesystem::remove_all(host_ / "Yek/Prf3/Usr");
    WriteSys("LQN21000.ini", std::string(kPluginIni) + "[Form Information]\r\n" + c.selection);
    // reset destroys the object at once; its unloading writes the user page files read next.
    WithPages({std::string("[Form Information]\r\n") + c.visible, "[Form Information]\r\n"}).reset();
    const std::string page1 = ReadUsr("LQN21001.ini");
    EXPECT_NE(page1.find(std::string("Visible=") + c.expected), std::string::npos) << c.selection << c.visible;
    EXPECT_NE(ReadUsr("LQN21002.ini").find("Visible=True"), std::string::npos);
  }
}

TEST_F(PrfOrigin, MigrationScriptRunsAtCreationAndAFaultIsToldOnce) {
  ChoosePlugin("LQN2100");
  // An older user copy whose name differs from the shipped one, together with a migration script
  // in the Def folder.
  WriteUsr("LQN21000.ini", "[Pref Information]\r\nName=旧名\r\n");
  host_.Write("Yek/Prf3/Def/LQN2100.ini",
              "[SameValueIni]\r\n0.Pref Information.Name=旧名\r\n[MoveKey]\r\n0.Pref Information.Name=x\r\n");
  {
    TTestPlugin plugin("LQN2100");
    EXPECT_EQ(plugin.PluginIni->ReadString("Pref Information", "Name", ""), "出来形管理図表");
  }
  // The script file is deleted after it runs, so the second object finds no script and shows no
  // further message.
  EXPECT_FALSE(std::filesystem::exists(host_ / "Yek/Prf3/Def/LQN2100.ini"));
  EXPECT_EQ(rtl::desktop::MessageService::Instance().Shown().size(), 1u);
  TTestPlugin again("LQN2100");
  EXPECT_EQ(rtl::desktop::MessageService::Instance().Shown().size(), 1u);
}

TEST_F(PrfOrigin, RelatedDataSetsAreReadWhenAPageShowsTheirTable) {
  for (bool table : {false, true}) {
    std::filesystem::remove_all(host_ / "Yek/Prf3/Usr");
    auto plugin = WithPages({"[Form Information]\r\n",
                             table ? "[KshTable Attribute]\r\nVisible=True\r\n" : "[KshTable Attribute]\r\n"});
    // Callbacks are set after the pages are loaded. Related data sets are counted only when a
    // page's KshTable section has Visible=True, which here gives the three entries of the host's
    // sample data.
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    EXPECT_EQ(plugin->HasKshTable(), table);
    EXPECT_EQ(plugin->RelatedDataSets.Count(), table ? 3 : 0);
    EXPECT_EQ(plugin->KshCount(), table ? 3 : 0);
    if (table) {
      EXPECT_EQ(plugin->KshEntry(2)->ShubetsuName, "表層工");
    }
  }
}

}  // namespace
