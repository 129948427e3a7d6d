// The fixed-layout plug-in library as a host sees it: loaded with dlopen
// from a host folder with its shipped settings, driven through CreatePrf's
// object, unloaded with dlclose.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StringList.h"
#include "prf/src/PrfExports.h"
#include "tests/support/PluginLibrary.h"

namespace {

namespace fs = std::filesystem;

class LQN2000 : public PluginLibraryHost {
protected:
  LQN2000() : PluginLibraryHost(LQN2000_LIBRARY, LQN2000_SETTINGS) {}

  // The chosen plug-in with its shipped settings.
  TPrfExports* LoadChosen() {
    // The shipped settings must be in the host folder before Load; without a shipped page template
    // Load returns no object, as the missing-template test shows.
    InstallShippedSettings();
    ChoosePlugin("LQN2000");
    return Load();
  }
  // Connects the plug-in to the sample's earthwork data set as a host does.
  void Open(TPrfExports& plugin) const {
    const LibraryCaches exempt;
    // Callbacks are set before OpenData so the plug-in can query the host while it opens; the
    // data-set settings are then saved and loaded again.
    plugin.SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    plugin.OpenData(DataFolder() + "earthwork.json");
    plugin.SaveDataSettings();
    plugin.LoadSettings();
  }
  static std::vector<int32_t> SheetCounts(TPrfExports& plugin) {
    std::vector<int32_t> counts;
    // Pages 0 to 9 inclusive, ten counts, so the list also covers page 9, beyond the eight pages.
    for (int32_t n = 0; n <= 9; ++n) counts.push_back(plugin.SheetCount(n));
    return counts;
  }
};

TEST_F(LQN2000, TheChosenObjectHasItsEightPagesOnTheirPapers) {
  TPrfExports* plugin = LoadChosen();
  ASSERT_NE(plugin, nullptr);
  ASSERT_EQ(plugin->PageCount(), 8);
  // Page 0's settings carry the form's name; pages 1 to 8 each have their own LQN2000n.ini, with
  // paper code 4 for pages 1 and 2 and 67 for pages 3 to 8.
  EXPECT_EQ(plugin->GetPageIni(0)->ReadString("Pref Information", "Name", ""), "出来形管理図表");
  for (int32_t n = 1; n <= 8; ++n) {
    EXPECT_EQ(rtl::ExtractFileName(plugin->GetPageIni(n)->FileName()), "LQN2000" + std::to_string(n) + ".ini");
    EXPECT_EQ(plugin->GetPaperCode(n), n <= 2 ? 4 : 67) << n;
  }
  EXPECT_EQ(plugin->GetPageIni(9), nullptr);
}

TEST_F(LQN2000, AnotherChoiceGivesAnEmptyObjectThatTouchesNoSettingsFile) {
  // An empty name, another plug-in and a lower-case spelling all give the empty object, so the
  // choice matches "LQN2000" exactly.
  ExpectEmptyObjects({"", "LQN2100", "lqn2000"}, [](TPrfExports& plugin) {
    EXPECT_EQ(plugin.SheetCount(0), 1);
    EXPECT_EQ(plugin.SheetCount(9), 1);
  });
}

TEST_F(LQN2000, CreatePrfGivesTheSameObjectEveryTime) {
  TPrfExports* plugin = LoadChosen();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(create_(), plugin);
}

TEST_F(LQN2000, SheetCountsGoByThePageNumberAndStayWhenTheSettingsLoadAgain) {
  TPrfExports* plugin = LoadChosen();
  ASSERT_NE(plugin, nullptr);
  Open(*plugin);
  const std::vector<int32_t> counts = SheetCounts(*plugin);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[9], 1);
  plugin->LoadSettings();
  EXPECT_EQ(SheetCounts(*plugin), counts);
}

TEST_F(LQN2000, APageTheObjectLacksRaisesTheIndexError) {
  ChoosePlugin("LQN2100");
  TPrfExports* empty = Load();
  ASSERT_NE(empty, nullptr);
  // On the empty object, pages 1, 2 and 8 raise the list index error, while pages 0 and 9 gave a
  // count of 1 in the test above.
  for (int32_t n : {1, 2, 8}) {
    try {
      empty->SheetCount(n);
      ADD_FAILURE() << "no error for page " << n;
    } catch (const rtl::Exception& e) {
      EXPECT_NE(e.Message.find("List index out of bounds"), std::string::npos) << e.Message;
    }
  }
  // The empty object's library is unloaded before the chosen one is loaded.
  Unload();

  TPrfExports* plugin = LoadChosen();
  ASSERT_NE(plugin, nullptr);
  Open(*plugin);
  EXPECT_THROW(plugin->DrawPage(9, 0), rtl::Exception);
}

TEST_F(LQN2000, AMissingShippedPageTemplateLeavesNoObject) {
  InstallShippedSettings();
  ChoosePlugin("LQN2000");
  fs::remove(host_ / Sys("LQN20005.ini"));
  EXPECT_EQ(Load(), nullptr);
  Unload();
  // A user copy does not stand in for the shipped template.
  WriteUsr("LQN20005.ini", "[Form Information]\r\nPaperSize=67\r\n");
  // With the shipped page 5 template removed, a user copy of it still leaves Load without an
  // object.
  EXPECT_EQ(Load(), nullptr);
}

// The texts of a page drawing file, in the order they were recorded.
std::string RecordedTexts(const std::string& file) {
  rtl::TStringList lines;
  lines.SetText(file);
  std::string texts;
  // A record is a line starting with 'T' whose line two below starts with '$'; the bound i + 2 <
  // Count keeps that line in range. For example, "T…", "…", "$abc" adds "abc".
  for (int i = 0; i + 2 < lines.Count(); ++i)
    if (!lines[i].empty() && lines[i][0] == 'T' && lines[i + 2].starts_with("$")) texts += lines[i + 2].substr(1);
  return texts;
}

TEST_F(LQN2000, ASheetRecordedIntoAFileIsTheSheetThatIsPrinted) {
  TPrfExports* plugin = LoadChosen();
  ASSERT_NE(plugin, nullptr);
  Open(*plugin);
  for (int32_t page : {1, 4}) {
    rtl::gfx::TRecordingDevice printer(rtl::gfx::PrinterCaps(rtl::gfx::Paper::A3, true, 300));
    rtl::gfx::TDeviceContext dc(printer);
    // BeginPage, DrawPage and EndPage run in this order, and only the Text records are joined into
    // printed.
    plugin->BeginPage(&dc, page, 0);
    plugin->DrawPage(page, 0);
    plugin->EndPage();
    std::string printed;
    for (const rtl::gfx::Record& record : printer.Records())
      if (record.kind == rtl::gfx::RecordKind::Text) printed += record.run.text;

    // The same page is then recorded into a file, and its texts must come out in the printed
    // order.
    plugin->DrawPageInto(page, 0, "", host_.Win() + "sheet.PWX");
    // Checked so that two empty results cannot pass as equal.
    EXPECT_FALSE(printed.empty()) << page;
    EXPECT_EQ(RecordedTexts(host_.Read("sheet.PWX")), printed) << page;
  }
}

// Seals chosen in the plug-in settings file, the measurer's and a seal
// column's, reach the working seal service: loading the settings prepares
// their metafiles in the temporary seal folder, which goes at unload.
TEST_F(LQN2000, ChosenSealsArePreparedAndTheTemporarySealFolderGoesAtUnload) {
  InstallShippedSettings();
  fs::copy(fs::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
  // One encoded pass code is used for both seal entries.
  const std::string code = TKstring::EncodeInt5(58132134);
  WriteUsr("LQN20000.ini", host_.Read(Sys("LQN20000.ini")) +
                               "[EInkan_SokInk]\r\nE 1_Name=$承認\r\nE 1_FileName=EInkan\\SHONIN.INB\r\nE 1_PassCode=" +
                               code + "\r\n[EInkan_Def]\r\nE 3_Name=$承認\r\nE 3_FileName=EInkan\\SHONIN.INB\r\n"
                               "E 3_PassCode=" + code + "\r\n");
  ChoosePlugin("LQN2000");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  Open(*plugin);
  const fs::path sketches = host_.path() / "Yek/TEMPORARY/EINK" / Utf8(u8"略図");
  // Each prepared file is named by the section's suffix, the entry number and the seal file's base
  // name, so E 1 in EInkan_SokInk gives SokInk1SHONIN.emf and E 3 in EInkan_Def gives
  // Def3SHONIN.emf; no entry 0 exists, so no file is made for it.
  EXPECT_TRUE(fs::exists(sketches / "SokInk1SHONIN.emf"));
  EXPECT_TRUE(fs::exists(sketches / "Def3SHONIN.emf"));
  EXPECT_FALSE(fs::exists(sketches / "SokInk0SHONIN.emf"));
  Unload();
  // The whole temporary seal folder is gone after Unload, not just the prepared files.
  EXPECT_FALSE(fs::exists(host_.path() / "Yek/TEMPORARY/EINK"));
}

}  // namespace
