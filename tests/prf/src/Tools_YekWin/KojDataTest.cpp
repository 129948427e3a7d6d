/*
 * Tests reading the project header. This covers finding the application root above the host
 * folder, loading one project data file against the item definitions and defaults, and building
 * the header record from the project the registry names. The fixture lays out a temporary tree
 * whose host folder sits two levels below the application root, and it points the host root and
 * registry variables into that tree. Each test then writes the project file and registry values it
 * needs.
 */
#include "prf/src/Tools_YekWin/KojData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/HostProject.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Joins lines with CR LF endings, the line layout the project files are written in.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A host folder two levels below the application root, with the project
// files of one project and the registry values that name it.
class ProjectFiles : public ::testing::Test {
protected:
  TempFolder dir;
  fs::path root = dir.path() / "App";
  fs::path host = root / "Bin" / "Host";

  void SetUp() override {
    // The host folder gets its own KOJ/Def holding only BACKUP.KOJ, so the root search has to pass
    // it by and reach the folder that holds KOJSET.SET.
    fs::create_directories(host / "KOJ" / "Def");
    fs::create_directories(root / "KOJ" / "Def");
    fs::create_directories(dir.path() / "Data");
    ::setenv("LQN_HOST_ROOT", host.c_str(), 1);
    ::setenv("LQN_REGISTRY", (dir / "registry.txt").c_str(), 1);
    // Item definitions, each a tag followed by four lines; (KINGAKU) has 2 where the text items
    // have 1.
    Write(root / "KOJ/Def/KOJSET.SET",
          Lines({"[HEAD_BLOCK]", "[DATA_BLOCK]", "header", "(BANGO)", "工事番号", "1", "番号", "20", "",
                 "(KOU1)", "工事名１", "1", "", "60", "", "(UKEOI)", "請負者名", "1", "", "60", "",
                 "(KINGAKU)", "請負金額", "2", "", "12", ""}));
    // Defaults, laid out like the data block of a project file: the value is the fourth line after
    // the tag.
    Write(host / "KOJ/Def/BACKUP.KOJ",
          Lines({"[DATA_BLOCK]", "(UKEOI)", "a", "b", "c", "既定建設"}));
  }
  void TearDown() override {
    ::unsetenv("LQN_HOST_ROOT");
    ::unsetenv("LQN_REGISTRY");
  }

  static void Write(const fs::path& path, const std::string& bytes) {
    TempFolder::WriteFile(path, bytes);
  }
  // Gives the data folder in the Windows form the registry stores, with a trailing backslash.
  std::string DataDir() const { return rtl::FromLinuxPath((dir.path() / "Data").string()) + "\\"; }
  void NameProject(const std::string& dataFile) {
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", DataDir());
    registry.WriteString("DataFile", dataFile);
  }
  void WriteProject(const std::string& name, std::initializer_list<const char*> kouki) {
    std::string text = Lines({"[HEAD_BLOCK]", "(SEKFLG)", "1", "(KOKI)"});
    for (const char* v : kouki) text += std::string(v) + "\r\n";
    // (NOTDEFINED) has no entry in the definitions, so its value is read past and ignored.
    text += Lines({"[DATA_BLOCK]", "(BANGO)", "x", "y", "z", "R8-0001", "(NOTDEFINED)", "x", "y", "z",
                   "ignored", "(KOU1)", "x", "y", "z", "国道改良工事", "(KINGAKU)", "x", "y", "z", "1000"});
    Write(dir.path() / "Data" / name, text);
  }
};

TEST_F(ProjectFiles, ApplicationRootIsTheNearestAncestorWithTheItemDefinitions) {
  EXPECT_EQ(FindApplicationRoot(), rtl::FromLinuxPath(root.string()) + "\\");
  fs::remove(root / "KOJ/Def/KOJSET.SET");
  // Without KOJSET.SET no ancestor qualifies, and the search returns an empty string.
  EXPECT_EQ(FindApplicationRoot(), "");
}

TEST_F(ProjectFiles, ProjectDataFileGivesTaggedTextsAndPeriod) {
  WriteProject("K001.KOJ", {"20", "4", "1", "21", "3", "31"});
  TQDVKojDat project;
  project.Load(DataDir() + "K001.KOJ");
  // DataFileName keeps only the file name of the path given to Load.
  EXPECT_EQ(project.DataFileName(), "K001.KOJ");
  EXPECT_EQ(project.GetValue("(BANGO)"), "R8-0001");
  EXPECT_EQ(project.GetValue("(KOU1)"), "国道改良工事");
  EXPECT_EQ(project.GetValue("(UKEOI)"), "既定建設");  // the default of BACKUP.KOJ
  EXPECT_EQ(project.GetValue("(KINGAKU)"), "");        // not a text item
  EXPECT_EQ(project.GetValue("(NOTDEFINED)"), "");
  EXPECT_EQ(project.Kouki(), (std::array<int32_t, 6>{20, 4, 1, 21, 3, 31}));
}

TEST_F(ProjectFiles, WithoutApplicationRootNothingIsRead) {
  fs::remove(root / "KOJ/Def/KOJSET.SET");
  WriteProject("K001.KOJ", {"20", "4", "1", "21", "3", "31"});
  TQDVKojDat project;
  project.Load(DataDir() + "K001.KOJ");
  // Without an application root there are no definitions, so Load keeps no items and leaves the
  // period at -1.
  EXPECT_TRUE(project.Items().empty());
  EXPECT_EQ(project.Kouki()[0], -1);
}

TEST_F(ProjectFiles, HeaderSingletonReadsTheRegisteredProject) {
  WriteProject("K001.KOJ", {"20", "4", "1", "21", "3", "31"});
  NameProject("K001.KOJ");
  TKojData data;
  EXPECT_FALSE(data.NoProjectData);
  EXPECT_EQ(data.Texts[kfKojiBangou], "R8-0001");
  EXPECT_EQ(data.Texts[kfUkeoiName], "既定建設");
  // Loading the header creates the data file's subfolder, named by the file name without its
  // extension.
  EXPECT_EQ(data.DataSubFolder, DataDir() + "K001\\");
  EXPECT_EQ(data.DataFolder, DataDir());
  EXPECT_TRUE(fs::is_directory(dir.path() / "Data" / "K001"));
  EXPECT_TRUE(data.PeriodValid);
  EXPECT_DOUBLE_EQ(data.StartDate, rtl::EncodeDate(2008, 4, 1));
  EXPECT_DOUBLE_EQ(data.EndDate, rtl::EncodeDate(2009, 3, 31));
  // Period texts are right-aligned to two characters, so 4 becomes " 4".
  EXPECT_EQ(data.PeriodTexts, (std::array<std::string, 6>{"20", " 4", " 1", "21", " 3", "31"}));
}

TEST_F(ProjectFiles, ImpossibleOrReversedPeriodsAreInvalid) {
  // The first period has the impossible day 30 of month 2, and the second starts in a later year
  // than it ends; both leave PeriodValid false.
  for (auto kouki : {std::initializer_list<const char*>{"20", "2", "30", "21", "3", "31"},
                     std::initializer_list<const char*>{"21", "4", "1", "20", "3", "31"}}) {
    WriteProject("K001.KOJ", kouki);
    NameProject("K001.KOJ");
    TKojData data;
    EXPECT_FALSE(data.PeriodValid);
  }
  // The registry still names K001.KOJ from the loop, so this rewritten file is read again, and its
  // invalid period sets StartDate to today.
  WriteProject("K001.KOJ", {"20", "2", "30", "21", "3", "31"});
  TKojData data;
  EXPECT_DOUBLE_EQ(data.StartDate, rtl::Today());
}

TEST_F(ProjectFiles, DataFileWithoutExtensionHasNoSubFolder) {
  // Neither name has an extension to strip, so no subfolder is derived and no project data is
  // read.
  for (const char* name : {"K001", ".KOJ"}) {
    NameProject(name);
    TKojData data;
    EXPECT_EQ(data.DataSubFolder, "") << name;
    EXPECT_TRUE(data.NoProjectData);
    EXPECT_EQ(data.PeriodTexts[0], "");
  }
}

TEST_F(ProjectFiles, MissingRegistryKeyLeavesTheHeaderEmpty) {
  // No registry key is written in this test, so the folder and period fields stay empty.
  TKojData data;
  EXPECT_TRUE(data.NoProjectData);
  EXPECT_EQ(data.DataDir, "");
  EXPECT_FALSE(data.PeriodValid);
}

}  // namespace

namespace {

// The sample project's header, read back from its CP932 project files.
TEST_F(HostProject, SampleProjectHeaderReadsBackExactly) {
  TKojData data;
  const std::pair<TKojField, const char*> expected[] = {
      {kfKojiBangou, "R8-0123-01"},
      {kfKojiName1, "国道１２３号 東山地区改良工事"},
      {kfKojiName2, "（第２工区）"},
      {kfSekouPoint, "東山県西川市北町地内"},
      {kfUkeoiName, "株式会社 見本建設"},
      {kfKantoku, "山田 太郎"},
      {kfShutyou, "西川出張所"},
      {kfShunin, "佐藤 次郎"},
      {kfGenbadairi, "鈴木 一郎"},
      {kfRosenName, "国道１２３号"},
      {kfJimusyo, "東山河川国道事務所"},
  };
  // KojFieldTag names the field in a failure message.
  for (auto [field, text] : expected) EXPECT_EQ(data.Texts[field], text) << KojFieldTag(field);
  EXPECT_TRUE(data.PeriodValid);
  EXPECT_DOUBLE_EQ(data.StartDate, rtl::EncodeDate(2026, 4, 1));
  EXPECT_DOUBLE_EQ(data.EndDate, rtl::EncodeDate(2027, 3, 31));
  EXPECT_EQ(data.DataSubFolder, DataFolder());
}

}  // namespace
