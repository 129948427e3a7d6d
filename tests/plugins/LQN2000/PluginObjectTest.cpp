// LQN2000's plug-in object in this process: what a host cannot watch
// through the library's one export.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SealService.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

namespace fs = std::filesystem;

class PluginObject : public PluginObjectHost {};

// A seal service that counts the deletions of its temporary folder.
class TCountingSeals : public TSealService {
public:
  explicit TCountingSeals(int& cleared) : cleared_(cleared) {}
  void ClearSealTempFolder() override { ++cleared_; }

private:
  int& cleared_;
};

TEST_F(PluginObject, FreeingTheObjectDeletesTheTemporarySealFolderEvenWithoutASheetPrinted) {
  int cleared = 0;
  SetSealService(std::make_unique<TCountingSeals>(cleared));
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  EXPECT_EQ(cleared, 0);
  plugin.reset();
  EXPECT_EQ(cleared, 1);
  SetSealService(nullptr);
}

// A seal service whose folder cannot be named: the host folder's name does
// not convert (no memory left to load the conversion).
class TUnnamedSealFolder : public TSealService {
public:
  void ClearSealTempFolder() override { throw rtl::EConvertError("iconv cannot convert from UTF-8 to CP932"); }
};

// The object goes as the library unloads, where no exception may leave it:
// a deletion that cannot work is skipped.
TEST_F(PluginObject, FreeingTheObjectSkipsASealFolderThatCannotBeNamed) {
  SetSealService(std::make_unique<TUnnamedSealFolder>());
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  EXPECT_NO_THROW(plugin.reset());
  SetSealService(nullptr);
}

TEST_F(PluginObject, WithoutDialogsTheSettingsOperationsSayThereAreNoSettings) {
  auto plugin = MakePlugin();
  EXPECT_FALSE(plugin->ShowCommonSettings());
  EXPECT_FALSE(plugin->ShowDetailSettings());
  const auto& shown = rtl::desktop::MessageService::Instance().Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].kind, rtl::desktop::MsgKind::Information);
  EXPECT_EQ(shown[0].text, "「出来形管理図表」には、共通設定項目はありません。");
  EXPECT_EQ(shown[1].text, "「出来形管理図表」には、詳細設定項目はありません。");
}

TEST_F(PluginObject, ThePerDataSectionsGiveNothingAndTakeNothingBeforeTheDataIsOpen) {
  auto plugin = MakePlugin();
  const std::string settings = "[LQN2000]\r\nDHTitle=1\r\n[LQN2000_GrpSetting]\r\nNinOn=True\r\n";
  const std::string path = WriteDataSet(R"({"items": [], "points": []})", settings);
  EXPECT_EQ(plugin->ReadDataSection("").Count(), 0);
  plugin->WriteDataSection("_GrpSetting", rtl::TStringList{"Nin=1.5"});
  EXPECT_EQ(host_.Read("Sets/set.INI"), settings);

  Open(*plugin, path);
  EXPECT_EQ(plugin->ReadDataSection("").ReadInteger("DHTitle", 0), 1);
  plugin->WriteDataSection("_GrpSetting", rtl::TStringList{"Nin=1.5"});
  const TExtStringList free = plugin->ReadDataSection("_GrpSetting");
  EXPECT_EQ(free.GetValue("NinOn"), "True");
  EXPECT_EQ(free.GetValue("Nin"), "1.5");
}

TEST_F(PluginObject, PagesDrawTheirOverlayOnTheirOwnPrintingOrigin) {
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  // Pages 1 and 2 start 2 lines lower; pages 4 to 8 also further left.
  const std::pair<int32_t, TPrintAdjust> cases[] = {{1, {1, 0, 1}}, {3, {1, 0, -1}}, {4, {1, -3, 1}},
                                                   {7, {1, -4, 1}}, {8, {1, -3, 3}}};
  for (const auto& [page, adjust] : cases) {
    const TFrmOrigin& form = plugin->Pages(page);
    EXPECT_DOUBLE_EQ(form.Adjust.X, adjust.X) << page;
    EXPECT_DOUBLE_EQ(form.Adjust.Y, adjust.Y) << page;
  }
}

}  // namespace
