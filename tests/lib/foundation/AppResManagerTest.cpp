/*
 * Tests how TAppResManager and its helpers read the host's menu data and its resource tree. Each
 * test points LQN_HOST_ROOT at a fresh temporary folder and writes only the files it needs. From
 * these files the code works out the edition, which picks sub-sections of the tree. LoadFor has to
 * succeed before its sections and strings can be read.
 */
#include "lib/foundation/AppResManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/foundation/ExtStringList.h"
#include "platform/desktop/Application.h"
#include "platform/files/Path.h"
#include "tests/support/TempFolder.h"

namespace {

// A host folder with the suite's menu and resource folders.
class ResourceTree : public ::testing::Test {
protected:
  TempFolder dir;
  // The same folder as a Windows-style path with a trailing backslash, the form the code under
  // test takes and returns.
  std::string base = rtl::FromLinuxPath(dir.path().string()) + "\\";

  // The variable is removed in TearDown so that no later test sees a root that has already been
  // deleted.
  void SetUp() override { ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("LQN_HOST_ROOT"); }

  void WriteMenuData(const std::string& text) { dir.WriteFile(dir.path() / "Menu/Dat/VarlomenuW.Dat", text); }
  void WriteTree(std::initializer_list<const char*> lines) {
    TExtStringList tree;
    for (const char* line : lines) tree.Add(line);
    std::filesystem::create_directories(dir.path() / "Menu/Res/Dat");
    // The folders are created first, then the lines are written as the binary tree file
    // lqnhost.tin.
    tree.WriteBinFile(base + "Menu\\Res\\Dat\\lqnhost.tin", true);
  }
};

TEST_F(ResourceTree, EditionFromTheMenuDataFile) {
  struct Case {
    const char* text;
    int edition;
  };
  // Edition 1 is expected only where the second line, leading blanks aside, begins with Pelloquin.
  // Pelloquin on the first line, or after another word, gives 0.
  for (Case c : {Case{"Pelloquin\r\nmenu\r\n", 0}, Case{"head\r\n  Pelloquin suite\r\n Morvane\r\n", 1},
                 Case{"head\r\nMorvane Pelloquin\r\n", 0}, Case{"head\r\nnothing\r\n", 0}}) {
    WriteMenuData(c.text);
    EXPECT_EQ(QDVEdition(""), c.edition) << c.text;
    EXPECT_EQ(QDVEdition(base + "Menu\\Dat\\"), c.edition) << c.text;
  }
  // A folder with no menu data file gives edition 0.
  EXPECT_EQ(QDVEdition(base + "Elsewhere\\"), 0);
}

TEST_F(ResourceTree, SectionsResolveByEdition) {
  WriteMenuData("head\r\nPelloquin\r\n");
  // The indented sections [QZ] and [ZJ] are sub-sections of [Images], picked by the edition.
  WriteTree({"[Images]", "DLLIcon=lqn.ico", " [QZ]", "Title=基本版", " [ZJ]", "Title=上位版"});
  TAppResManager manager;
  EXPECT_TRUE(manager.MenuFilePresent);
  EXPECT_EQ(manager.Edition, 1);
  ASSERT_TRUE(manager.LoadFor("lqnhost"));
  EXPECT_EQ(manager.ExePath, base + "lqnhost.exe");
  EXPECT_EQ(manager.ResolveSection("Images", "DLLIcon"), "Images");
  // Title exists in the sub-section of edition 1, so it resolves to Images\ZJ. DLLIcon exists only
  // at the top level and stays in Images.
  EXPECT_EQ(manager.ResolveSection("Images", "Title"), "Images\\ZJ");
  EXPECT_EQ(manager.ReadString("Images", "Title", ""), "上位版");
  // A failed LoadFor leaves no tree behind, so reads fall back to their default.
  EXPECT_FALSE(manager.LoadFor("other.exe"));
  EXPECT_EQ(manager.ReadString("Images", "DLLIcon", "none"), "none");
}

TEST_F(ResourceTree, WithoutMenuDataTheBackgroundPictureTellsTheEdition) {
  // With no menu data, the edition is 1 while the picture named by BG is missing under
  // Menu/Res/Img, and 0 once back.dat exists.
  WriteTree({"[Images]", " [QZ]", "BG=back"});
  TAppResManager manager;
  ASSERT_TRUE(manager.LoadFor("lqnhost"));
  EXPECT_EQ(manager.Edition, 1);
  dir.WriteFile(dir.path() / "Menu/Res/Img/back.dat", "x");
  ASSERT_TRUE(manager.LoadFor("lqnhost"));
  EXPECT_EQ(manager.Edition, 0);
}

TEST_F(ResourceTree, IconOnlyWhenTreeAndFileExist) {
  // The icon is cleared first. It must stay empty until the tree names DLLIcon and the file is
  // present under Menu/Res/Ico.
  rtl::desktop::Application::Instance().SetIcon("");
  LoadDllIcon("");
  EXPECT_EQ(rtl::desktop::Application::Instance().Icon(), "");
  WriteTree({"[Images]", "DLLIcon=lqn.ico"});
  // The tree is loaded into the manager returned by GetAppResManager before LoadDllIcon is called.
  TAppResManager& manager = GetAppResManager();
  manager.LoadFor("lqnhost");
  LoadDllIcon("lqnhost");
  EXPECT_EQ(rtl::desktop::Application::Instance().Icon(), "");
  dir.WriteFile(dir.path() / "Menu/Res/Ico/lqn.ico", "icon");
  LoadDllIcon("lqnhost");
  EXPECT_EQ(rtl::desktop::Application::Instance().Icon(), (dir.path() / "Menu/Res/Ico/lqn.ico").string());
}

}  // namespace
