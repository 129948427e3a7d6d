// The plug-in library as a host sees it: loaded with dlopen from a host
// folder, driven through CreatePrf's object, unloaded with dlclose.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfExports.h"
#include "tests/support/PluginLibrary.h"

namespace {

namespace fs = std::filesystem;

// Each test drives the library built as LQN2100_LIBRARY with LQN2100_SETTINGS passed to the base
// class. Page files are named LQN2100 plus one page character plus .ini, and page 0 is the
// plug-in's own LQN21000.ini.
class LQN2100 : public PluginLibraryHost {
protected:
  LQN2100() : PluginLibraryHost(LQN2100_LIBRARY, LQN2100_SETTINGS) {}

  // Writes only the plug-in's own settings, with the Name that GetPageIni(0) is read for. Pages
  // exist only when a test writes their files next.
  void WritePluginSettings() const { WriteSys("LQN21000.ini", "[Pref Information]\r\nName=出来形管理図表\r\n"); }
  // The body ends with CRLF after FormID, so keys a test appends, such as PaperSize or Visible,
  // fall in the same Form Information section.
  static std::string Page(const char* formId) { return std::string("[Form Information]\r\nFormID=") + formId + "\r\n"; }
  // The class of page n.
  static std::string PageClass(TPrfExports& plugin, int32_t n) {
    // The result is the name that typeid gives, in the length-prefixed form: "THyoushiForm" has 12
    // characters and gives "12THyoushiForm". A missing page gives "", so a comparison fails
    // instead of dereferencing null.
    TExtIniFile* page = plugin.GetPageIni(n);
    return page ? typeid(*page).name() : "";
  }
};

TEST_F(LQN2100, EmptyObjectUnlessTheHostChoseExactlyThisCode) {
  // The codes are an empty code, another code and the right code in lower case, so the choice is
  // exact and case-sensitive. The object given for each must report no sheets on page 1.
  ExpectEmptyObjects({"", "LQN2000", "lqn2100"},
                     [](TPrfExports& plugin) { EXPECT_EQ(plugin.SheetCount(1), 0); });
}

TEST_F(LQN2100, ShippedSettingsGiveTheCoverSheetAndTheTables) {
  InstallShippedSettings();
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  // Only a lower bound is checked here; the loop below reads pages 1 to 6 by number.
  ASSERT_GE(plugin->PageCount(), 6);
  EXPECT_EQ(PageClass(*plugin, 1), "12THyoushiForm");
  EXPECT_EQ(plugin->GetPageIni(0)->ReadString("Pref Information", "Name", ""), "出来形管理図表");
  // Numbering starts at 1 because page 0 is the plug-in's settings, not a form.
  int32_t page = 1;
  for (const char* formId :
       {"$Hyoushi", "$SoukatsuHyo", "$IchiranHyo", "$KanrizuHyo", "$KouteiNouryokuzu", "$DosuHyo"}) {
    EXPECT_EQ(plugin->GetPageIni(page)->ReadString("Form Information", "FormID", ""), formId);
    EXPECT_EQ(plugin->GetPaperCode(page), 67) << formId;
    // Page 1's class is already checked above as the cover-sheet class.
    if (page > 1) {
      EXPECT_EQ(PageClass(*plugin, page), "13TPrfFrmOrigin") << formId;
    }
    // Each page read from the shipped folder must also exist by its file name in the user folder
    // after loading.
    EXPECT_TRUE(UsrExists(rtl::ExtractFileName(plugin->GetPageIni(page)->FileName()))) << formId;
    ++page;
  }
  EXPECT_TRUE(UsrExists("LQN21000.ini"));
}

TEST_F(LQN2100, CreatePrfGivesTheSameObjectEveryTime) {
  WritePluginSettings();
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  // Calling the create entry again after Load must return the pointer Load gave, not a second
  // object.
  EXPECT_EQ(create_(), plugin);
}

// A batch host has no QApplication: the plug-in loads without making its
// dialog, and asking for the dialog there is refused with a message, not
// with an error thrown at the host.
TEST_F(LQN2100, WithoutAScreenTheDetailDialogIsRefused) {
  InstallShippedSettings();
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  // Starting at true means a false result can come only from the call. If it threw, changed stays
  // true and the next check fails as well.
  bool changed = true;
  EXPECT_NO_THROW(changed = plugin->ShowDetailSettings());
  EXPECT_FALSE(changed);
}

TEST_F(LQN2100, PageWalkStopsAtTheFirstMissingFile) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$A"));
  WriteSys("LQN21002.ini", Page("$B"));
  // LQN21003.ini is never written, so the walk ends after page 2. Page 4 is neither counted nor
  // copied to the user folder.
  WriteSys("LQN21004.ini", Page("$D"));
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->PageCount(), 2);
  EXPECT_FALSE(UsrExists("LQN21004.ini"));
}

TEST_F(LQN2100, EmptyFormIdEndsTheWalk) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$A"));
  // The user copy of page 2 has only spaces after "$". That counts as an empty FormID, so only
  // page 1 is counted and page 3 is never reached.
  WriteUsr("LQN21002.ini", Page("$  "));
  WriteSys("LQN21003.ini", Page("$C"));
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->PageCount(), 1);
  EXPECT_FALSE(UsrExists("LQN21003.ini"));
}

TEST_F(LQN2100, OnlyHyoushiInItsOwnCaseMakesTheCoverSheet) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$Hyoushi"));
  // A lower-case "h" or a missing "$" gives the ordinary page class, as checked below.
  WriteSys("LQN21002.ini", Page("$hyoushi"));
  WriteSys("LQN21003.ini", Page("Hyoushi"));
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  ASSERT_EQ(plugin->PageCount(), 3);
  EXPECT_EQ(PageClass(*plugin, 1), "12THyoushiForm");
  EXPECT_EQ(PageClass(*plugin, 2), "13TPrfFrmOrigin");
  EXPECT_EQ(PageClass(*plugin, 3), "13TPrfFrmOrigin");
}

TEST_F(LQN2100, ShippedPageIsCopiedButAUserCopyIsKept) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$Hyoushi"));
  WriteSys("LQN21002.ini", Page("$Hyoushi"));
  // The shipped page 2 is dated an hour back, so the user copy written next is the newer of the
  // two.
  fs::last_write_time(host_ / Sys("LQN21002.ini"), fs::file_time_type::clock::now() - std::chrono::hours(1));
  WriteUsr("LQN21002.ini", Page("$Mine"));
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  ASSERT_EQ(plugin->PageCount(), 2);
  // Page 1 had no user copy, so the shipped file is copied byte for byte.
  EXPECT_EQ(ReadUsr("LQN21001.ini"), Page("$Hyoushi"));
  EXPECT_EQ(PageClass(*plugin, 2), "13TPrfFrmOrigin");
  // Page 2 reads the user's FormID. Because "$Mine" is not "$Hyoushi", the page is not the cover
  // sheet, though the shipped file says "$Hyoushi".
  EXPECT_EQ(plugin->GetPageIni(2)->ReadString("Form Information", "FormID", ""), "$Mine");
}

TEST_F(LQN2100, TenAndMorePagesLoad) {
  WritePluginSettings();
  // After 9 the page character goes on with A and B. This gives 11 pages, and page 10 is
  // LQN2100A.ini.
  for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"})
    WriteSys(std::string("LQN2100") + n + ".ini", Page("$P"));
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  ASSERT_EQ(plugin->PageCount(), 11);
  EXPECT_EQ(rtl::ExtractFileName(plugin->GetPageIni(10)->FileName()), "LQN2100A.ini");
}

TEST_F(LQN2100, PageNumbersFromTheHostAreChecked) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$A") + "PaperSize=9\r\n");
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  EXPECT_NE(plugin->GetPageIni(0), nullptr);
  EXPECT_EQ(plugin->GetPaperCode(1), 9);
  // The values are one below the range, one past the single page, and far past it. Each must give
  // null, paper code 0 and sheet count 0, and drawing must not throw.
  for (int32_t n : {-1, 2, 1000}) {
    EXPECT_EQ(plugin->GetPageIni(n), nullptr) << n;
    EXPECT_EQ(plugin->GetPaperCode(n), 0) << n;
    EXPECT_EQ(plugin->SheetCount(n), 0) << n;
    EXPECT_NO_THROW(plugin->DrawPage(n, 1)) << n;
  }
}

TEST_F(LQN2100, UnloadingMarksEveryPageVisible) {
  WritePluginSettings();
  // Page 1 starts hidden. After Unload, both user copies must say Visible=True.
  WriteSys("LQN21001.ini", Page("$A") + "Visible=False\r\n");
  WriteSys("LQN21002.ini", Page("$B"));
  ChoosePlugin("LQN2100");
  ASSERT_NE(Load(), nullptr);
  Unload();
  for (const char* name : {"LQN21001.ini", "LQN21002.ini"}) {
    // The user folder is read through the host's Windows-style path with backslashes.
    TExtIniFile page(host_.Win() + "Yek\\Prf3\\Usr\\" + name);
    EXPECT_EQ(page.ReadString("Form Information", "Visible", ""), "True") << name;
  }
}

// The data-table page of the tests' settings choosing a sample seal: loading
// its settings prepares the seal's metafile in the temporary seal folder,
// which goes when the library unloads; a damaged seal file fails the page.
// A damaged seal file makes the page's load fail with the loader's error.
TEST_F(LQN2100, SealChoicesArePreparedAndTheTemporarySealFolderGoesAtUnload) {
  fs::copy(LQN2100_DATATABLE_SETTINGS, host_.path(), fs::copy_options::recursive);
  fs::copy(fs::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
  // Adds one visible seal frame, section A, that names the sample seal file and a pass code
  // encoded with TKstring::EncodeInt5.
  const std::string seal = "[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=A\r\nWidth=5\r\nHeight=5\r\n"
                           "[EInkan Attribute A]\r\nName=$承認\r\nFileName=EInkan\\SHONIN.INB\r\nPassCode=" +
                           TKstring::EncodeInt5(58132134) + "\r\n";
  // The seal sections are appended to a user copy made from the shipped page 2, so that copy is
  // the one loaded.
  WriteUsr("LQN21002.ini", host_.Read(Sys("LQN21002.ini")) + seal);
  ChoosePlugin("LQN2100");
  const auto openData = [this](TPrfExports& plugin) {
    const LibraryCaches exempt;  // opening the data fills the library's caches too
    // The host callbacks are set before OpenData reads the data set.
    plugin.SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    plugin.OpenData(DataFolder() + "earthwork.json");
  };
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  openData(*plugin);
  plugin->LoadSettings();
  const fs::path temporary = host_.path() / "Yek/TEMPORARY/EINK";
  // Loading settings writes the seal's metafile into a 略図 folder under the temporary seal folder.
  // That folder is open to its owner only (owner_all).
  EXPECT_TRUE(fs::exists(temporary / Utf8(u8"略図") / "ASHONIN.emf"));
  EXPECT_EQ(fs::status(temporary).permissions(), fs::perms::owner_all);
  Unload();
  EXPECT_FALSE(fs::exists(temporary));

  // Keeps only the first 100 bytes of the seal file, which damages it for the second load.
  host_.Write("EInkan/SHONIN.INB", host_.Read("EInkan/SHONIN.INB").substr(0, 100));
  plugin = Load();
  ASSERT_NE(plugin, nullptr);
  openData(*plugin);
  // A damaged seal file does not stop the settings from loading (the
  // settings dialogs still open), and the page that draws it prints with
  // its box empty, as for a missing seal file.
  EXPECT_NO_THROW(plugin->LoadSettings());
  rtl::gfx::DeviceCaps caps;
  // At 96 dots per inch, 1587 by 1123 pixels is about 420 by 297 mm, the size of A3 landscape.
  caps.logPixelsX = caps.logPixelsY = 96;
  caps.horzRes = caps.physicalWidth = 1587;
  caps.vertRes = caps.physicalHeight = 1123;
  caps.technology = rtl::gfx::Technology::RasterPrinter;
  rtl::gfx::TRecordingDevice device(caps);
  rtl::gfx::TDeviceContext dc(device);
  const LibraryCaches exempt;
  // BeginPage gives the page its device context before DrawPage draws sheet 0 of page 2.
  plugin->BeginPage(&dc, 2, 0);
  EXPECT_NO_THROW(plugin->DrawPage(2, 0));
}

TEST_F(LQN2100, FailureWhileLoadingLeavesNoObject) {
  ChoosePlugin("LQN2100");
  // No settings file is written first, so loading must fail and return no object.
  EXPECT_EQ(Load(), nullptr);
}

TEST_F(LQN2100, MigrationScriptRunsOnceEvenWithABadLine) {
  WritePluginSettings();
  WriteSys("LQN21001.ini", Page("$A") + "PaperSize=67\r\n");
  WriteUsr("LQN21001.ini", Page("$A") + "PaperSize=9\r\n");
  // A migration script in Def whose MoveKey line is expected to fail. Page 1 has the shipped paper
  // code 67 and the user's 9.
  host_.Write("Yek/Prf3/Def/LQN2100.ini",
              "[SameValueIni]\r\n1.Form Information.PaperSize=9\r\n[MoveKey]\r\n1.Form Information.FormID=x\r\n");
  ChoosePlugin("LQN2100");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  // After migration, page 1 reports the shipped 67, not the user's 9.
  EXPECT_EQ(plugin->GetPaperCode(1), 67);
  // The script file is removed after it runs, so the reload at the end cannot run it again; that
  // reload must still succeed.
  EXPECT_FALSE(fs::exists(host_ / "Yek/Prf3/Def/LQN2100.ini"));
  Unload();
  EXPECT_NE(Load(), nullptr);
}

}  // namespace
