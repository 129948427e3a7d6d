/*
 * Tests the era table that converts Western dates to era dates and back, and the Tabvor library
 * that fills a project's header texts and period. The fixture points the host root and the
 * registry at a temporary folder through environment variables. It writes a settings file and a
 * project file there and records the data folder and project file in the registry. InstallLibrary
 * copies the built library into Common Files\Bin, where TKojData2 loads it when it is constructed.
 * The test without the library checks that the header stays empty and that era dates do not
 * convert.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/tabvor/EraTable.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/DateTime.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(EraTable, EveryBoundaryFallsOnTheEraFirstDay) {
  struct Case {
    int y, m, d;
    const char* era;
    int eraYear;
  };
  const Case cases[] = {
      {1868, 1, 1, "明治", 1},   {1912, 7, 29, "明治", 45}, {1912, 7, 30, "大正", 1},
      {1926, 12, 24, "大正", 15}, {1926, 12, 25, "昭和", 1}, {1989, 1, 7, "昭和", 64},
      {1989, 1, 8, "平成", 1},   {2019, 4, 30, "平成", 31}, {2019, 5, 1, "令和", 1},
      {2026, 4, 1, "令和", 8},
  };
  // Each pair is the last day of one era and the first day of the next, and each is checked in
  // both directions.
  for (const Case& c : cases) {
    auto era = ToEraDate(c.y, c.m, c.d);
    ASSERT_TRUE(era) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(era->Era, c.era) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(era->Year, c.eraYear) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(ToWesternYear(c.era, c.eraYear, c.m, c.d), c.y);
  }
  EXPECT_FALSE(ToEraDate(1867, 12, 31));
  // 2019 has no 29 February, so that date converts to nothing as well.
  EXPECT_FALSE(ToEraDate(2019, 2, 29));
}

TEST(EraTable, EraYearsOutsideTheirEraDoNotConvert) {
  // A month and day of 0 convert by era year alone, so year 8 gives 2026.
  EXPECT_EQ(ToWesternYear("令和", 8, 0, 0), 2026);
  EXPECT_FALSE(ToWesternYear("平成", 31, 5, 1));   // already 令和
  EXPECT_FALSE(ToWesternYear("平成", 1, 1, 7));    // still 昭和
  EXPECT_FALSE(ToWesternYear("令和", 0, 5, 1));
  EXPECT_FALSE(ToWesternYear("天保", 3, 1, 1));
}

// A host folder with the project files and our Tabvor.so in "Common Files\Bin".
class TabvorLibraryTest : public ::testing::Test {
protected:
  TempFolder dir;

  void SetUp() override {
    ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1);
    ::setenv("LQN_REGISTRY", (dir / "registry.txt").c_str(), 1);
    TempFolder::WriteFile(dir.path() / "KOJ/Def/KOJSET.SET",
                                        "[DATA_BLOCK]\r\nh\r\n(KOU1)\r\n\r\n1\r\n\r\n0\r\n\r\n"
                                        "(JIMU)\r\n\r\n1\r\n\r\n0\r\n\r\n");
    TempFolder::WriteFile(dir.path() / "Data/K001.KOJ",
                                        "[HEAD_BLOCK]\r\n(KOKI)\r\n38\r\n4\r\n1\r\n39\r\n3\r\n31\r\n"
                                        "[DATA_BLOCK]\r\n(KOU1)\r\na\r\nb\r\nc\r\n東山地区改良工事\r\n");
    rtl::TRegistry registry;
    // Opening with true creates the key in the registry file set above.
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", rtl::FromLinuxPath((dir.path() / "Data").string()) + "\\");
    registry.WriteString("DataFile", "K001.KOJ");
  }
  void TearDown() override {
    ::unsetenv("LQN_HOST_ROOT");
    ::unsetenv("LQN_REGISTRY");
  }
  void InstallLibrary() {
    fs::create_directories(dir.path() / "Common Files" / "Bin");
    fs::copy_file(TABVOR_LIBRARY, dir.path() / "Common Files" / "Bin" / "Tabvor.so");
  }
};

TEST_F(TabvorLibraryTest, WithoutTheLibraryTheHeaderStaysCleared) {
  // Without the library file the load reports 0, and TKojData2 keeps its defaults.
  EXPECT_EQ(LoadTabvorDll(""), 0);
  TKojData2 data;
  EXPECT_FALSE(data.NoProjectData);
  EXPECT_EQ(data.Texts[kfKojiName1], "");
  EXPECT_EQ(data.EraNames[0], "平成");
  EXPECT_FALSE(data.PeriodValid);
  int32_t year = 0;
  EXPECT_FALSE(data.WarekiToSeireki(TEraDate{"令和", 8, 4, 1}, year));
}

TEST_F(TabvorLibraryTest, HeaderAndEraPeriodComeFromTheLibrary) {
  InstallLibrary();
  TKojData2 data;  // loads the library from the application root
  EXPECT_EQ(LoadTabvorDll(""), 2);
  EXPECT_EQ(data.Texts[kfKojiName1], "東山地区改良工事");
  EXPECT_EQ(data.Texts[kfJimusyo], "");
  EXPECT_TRUE(data.PeriodValid);
  EXPECT_EQ(data.EraNames[0], "令和");
  EXPECT_EQ(data.EraNames[1], "令和");
  EXPECT_EQ(data.PeriodParts, (std::array<int32_t, 6>{8, 4, 1, 9, 3, 31}));
  EXPECT_EQ(data.PeriodTexts[0], " 8");
  EXPECT_DOUBLE_EQ(data.StartDate, rtl::EncodeDate(2026, 4, 1));
  EXPECT_DOUBLE_EQ(data.EndDate, rtl::EncodeDate(2027, 3, 31));

  int32_t year = 0;
  // With the library loaded, era dates convert: era year 20 gives 2008, while a date past the end
  // of its era gives nothing.
  EXPECT_TRUE(data.WarekiToSeireki(TEraDate{"平成", 20, 4, 1}, year));
  EXPECT_EQ(year, 2008);
  EXPECT_FALSE(data.WarekiToSeireki(TEraDate{"平成", 31, 5, 1}, year));
}

}  // namespace
