// The plug-ins' data queries, bound to our host data library the way a
// plug-in binds it ("Common Files/Bin/YekDll.so" below the host folder), on
// the sample project named by the registry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/data/HostFunctions.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/support/TempFolder.h"

namespace {

class PluginQueries : public testing::Test {
protected:
  void SetUp() override {
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
    std::filesystem::create_directories(host_.path() / "Common Files" / "Bin");
    std::filesystem::create_symlink(LQN_YEKDLL_PATH, host_.path() / "Common Files" / "Bin" / "YekDll.so");
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", rtl::FromLinuxPath(std::filesystem::path(LQN_SAMPLE_DATA_DIR).parent_path().string()) + "\\");
    registry.WriteString("DataFile", "K001.KOJ");
  }
  void TearDown() override {
    ResetYekHostFunctions();
    unsetenv("LQN_HOST_ROOT");
    unsetenv("LQN_REGISTRY");
  }

  TempFolder host_;
};

TEST_F(PluginQueries, AnswerFromTheSampleProject) {
  TYekData data;
  // Before a data set is open, the related data sets are those of the project's data folder.
  EXPECT_EQ(data.KanDataIdx().Count(), 3);
  THKanData entry;
  data.KanDataIdx().GetEntry(2, entry);
  EXPECT_EQ(entry.Texts[0], "pavement.json");
  EXPECT_EQ(entry.Texts[1], "舗装工");

  data.OpenDataFile("earthwork.json");
  EXPECT_EQ(data.GetKoushuName(), "道路土工");
  EXPECT_EQ(data.GetShubetsuName(), "盛土工");
  EXPECT_EQ(data.ItemCount(), 5);
  EXPECT_EQ(data.PointCount(), 30);
  EXPECT_EQ(data.Items(3).GetName(), "法長");
  EXPECT_EQ(data.Items(1).DifferenceUnit().GetText(), "mm");
  EXPECT_EQ(data.Items(3).Condition(2).GetFlags(), 1);
  EXPECT_EQ(data.Points(2).GetName(), "No.0+10");
  EXPECT_TRUE(data.Points(1).DataOf(1).ValueOf(YekValueKind::Measured).HasValue());
  EXPECT_EQ(data.Points(1).DataOf(1).ValueOf(YekValueKind::Measured).Value(), 12.504);
  EXPECT_FALSE(data.Points(13).DataOf(1).ValueOf(YekValueKind::Measured).HasValue());

  EXPECT_EQ(data.GetValueText(1, 1, YekValueKind::Difference), "4");
  EXPECT_EQ(data.GetValueText(5, 1, YekValueKind::Difference), "-43\"");
  EXPECT_EQ(data.GetKikakuText(3, 15, 30, YekKikakuKind::Standard, YekSide::Lower), "-260");
  EXPECT_EQ(data.GetKikakuRangeText(5, 1, 30, YekKikakuKind::Standard, YekSide::Upper), "5'00\"");
  EXPECT_EQ(data.GetConditionKikakuRaw(3, 2, YekKikakuKind::Control, YekSide::Lower), "-3.2");
  EXPECT_EQ(data.ConditionIndex(3, 20), 2);
  EXPECT_EQ(data.GetPointDate(1, 7, data.DateStyle(), "", "/", "/", ""), "8/5/11");
  EXPECT_EQ(data.GetItemPointDate(5, 1, 4, 1, "", "", "", ""), "2026");
  EXPECT_DOUBLE_EQ(data.GetChartScale({1}, 1, 30, 1, 0, 0, 5), 10);
  EXPECT_EQ(data.GetKikakuMoji(5, YekKikakuKind::Standard), "±5分以内");
  EXPECT_EQ(data.GetKikakuTitle(YekKikakuKind::InHouse), "社内規格値");

  std::string maximum, minimum;
  EXPECT_GT(data.GetMaxMinText(1, 1, 30, YekValueKind::Difference, 0, maximum, minimum), 0);
  EXPECT_LT(std::stod(minimum), std::stod(maximum));

  data.DeletePoint(1);
  EXPECT_EQ(data.PointCount(), 29);
  EXPECT_EQ(data.Points(1).GetName(), "No.0+10");
}

// The host program's way: its own functions handed to the plug-in.
TEST(HostFunctions, ServeThePluginQueries) {
  TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData);
  TYekData data(TYekDllExports::DataOnly);
  EXPECT_EQ(data.SetDataFolder(rtl::FromLinuxPath(LQN_SAMPLE_DATA_DIR)), 0);
  data.OpenDataFile("surface.json");
  EXPECT_EQ(data.GetShubetsuName(), "表層工");
  EXPECT_EQ(data.GetKikakuText(1, 1, 30, YekKikakuKind::Standard, YekSide::Lower), "-9");
  data.OpenDataFile("absent.json");  // reported on the standard error, not thrown
  EXPECT_EQ(data.GetShubetsuName(), "表層工");
  EXPECT_EQ(host::HostData(nullptr), 1);
  ResetYekHostFunctions();
}

// A data set on a path longer than a request's text field opens, and the
// free tolerance texts and titles, which the host points at, come back whole.
TEST_F(PluginQueries, LongPathsAndLongTextsCrossWhole) {
  std::string folder;
  for (int i = 0; i < 10; ++i) folder += Utf8(u8"出来形管理資料");  // 140 bytes in code page 932
  std::string moji, title;
  for (int i = 0; i < 100; ++i) moji += Utf8(u8"許容");
  for (int i = 0; i < 130; ++i) title += Utf8(u8"値");
  const std::string set = host_ / (folder + "/" + folder + "/set.json");
  TempFolder::WriteFile(set, R"({"kikakuTitles": [")" + title + R"(", "b", "c"], "items": [
      {"id": "a", "name": "a", "kikakuMoji": [")" + moji + R"(", "", ""]}], "points": []})");
  TYekData data;
  ASSERT_GT(rtl::FromLinuxPath(set).size(), static_cast<size_t>(kYekTextSize));
  EXPECT_TRUE(data.OpenDataFile(rtl::FromLinuxPath(set)));
  EXPECT_EQ(data.ItemCount(), 1);
  EXPECT_EQ(data.GetKikakuMoji(1, YekKikakuKind::Standard), rtl::Utf8ToCp932(moji));
  EXPECT_EQ(data.GetKikakuTitle(YekKikakuKind::Standard), rtl::Utf8ToCp932(title));
  EXPECT_EQ(data.SetDataFolder(rtl::FromLinuxPath(host_ / folder) + "\\"), 0);
}

}  // namespace
