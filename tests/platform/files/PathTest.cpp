/*
 * Checks how Windows paths map onto real files and how the path helpers split Windows paths.
 * ToLinuxPath must take each existing component's spelling from disk whatever its letter case and
 * keep components that do not exist as written. It must also follow a remembered mapping to a
 * renamed file and resolve relative and drive-letter paths. The helpers must never treat a
 * double-byte character whose trail byte is 0x5C as a separator. The fixture builds a small
 * mixed-case tree, and dir_.Win() and dir_.Linux() name the same temporary folder in the two
 * forms.
 */
#include "platform/files/Path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

class PathTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Names on disk are in mixed case so that the lookups below must find them from other
    // spellings; the Japanese folders give the trail-byte cases real names to match.
    dir_.MakeDir("Yek/Prf3/Usr");
    dir_.Write("Yek/Prf3/Usr/LQN21001.INI");
    dir_.MakeDir(Utf8(u8"表示/ソフト"));
  }
  TempFolder dir_;
};

TEST_F(PathTest, MatchesExistingComponentsWithoutRegardToCase) {
  struct Case {
    std::string win, linux;
  } cases[] = {
      {"Yek\\Prf3\\Usr\\LQN21001.ini", "Yek/Prf3/Usr/LQN21001.INI"},
      {"YEK\\prf3\\USR\\lqn21001.ini", "Yek/Prf3/Usr/LQN21001.INI"},
      {"yek\\Prf3\\Sys\\New\\A.tin", "Yek/Prf3/Sys/New/A.tin"},
      {"YEK\\\\Prf3\\Usr\\", "Yek/Prf3/Usr/"},
      {"yek/prf3/usr", "Yek/Prf3/Usr"},
      {"表示\\ソフト\\表.ini", Utf8(u8"表示/ソフト/表.ini")},
      // "ソ" and "表" end in byte 0x5C: no separator follows them.
      {"表示\\ソ", Utf8(u8"表示/ソ")},
      {"表示\\ソ\\", Utf8(u8"表示/ソ/")},
      {"表示\\表", Utf8(u8"表示/表")},
  };
  // Existing components take their disk spelling (yek becomes Yek), missing ones keep theirs (Sys,
  // New, A.tin), a doubled backslash collapses, a trailing one stays as a slash, and forward
  // slashes are accepted as well.
  for (const auto& c : cases)
    EXPECT_EQ(rtl::ToLinuxPath(dir_.Win() + c.win), dir_.Linux(c.linux)) << c.win;
}

TEST_F(PathTest, AFileWhoseNameEndsInATrailByte0x5CExists) {
  dir_.Write(Utf8(u8"d/fソ"));
  // The last byte of this name is 0x5C, yet it must be looked up as a file name and not as a
  // folder ending in a separator.
  EXPECT_TRUE(rtl::FileExists(dir_.Win() + "d\\fソ"));
}

// A mapping that was remembered follows the file when it is replaced by one
// named in another letter case.
TEST_F(PathTest, AMappingFollowsTheFileItNames) {
  const std::string win = dir_.Win() + "YEK\\prf3\\usr\\lqn21001.ini";
  EXPECT_EQ(rtl::ToLinuxPath(win), dir_.Linux("Yek/Prf3/Usr/LQN21001.INI"));
  // The file is replaced by one spelled in lower case; the same Windows path must now map to the
  // new name, so a remembered mapping is checked against the disk again.
  std::filesystem::remove(dir_.Linux("Yek/Prf3/Usr/LQN21001.INI"));
  dir_.Write("Yek/Prf3/Usr/lqn21001.ini");
  EXPECT_EQ(rtl::ToLinuxPath(win), dir_.Linux("Yek/Prf3/Usr/lqn21001.ini"));
  std::filesystem::remove(dir_.Linux("Yek/Prf3/Usr/lqn21001.ini"));
  // With no file left, the test expects the last name found, lqn21001.ini, and not the original
  // spelling.
  EXPECT_EQ(rtl::ToLinuxPath(win), dir_.Linux("Yek/Prf3/Usr/lqn21001.ini"));
}

TEST_F(PathTest, PrefersTheExactNameWhenSeveralMatch) {
  dir_.MakeDir("YEK");
  // Both YEK and Yek exist, so each spelling must pick the folder named exactly as given; x exists
  // in neither and is kept as written.
  EXPECT_EQ(rtl::ToLinuxPath(dir_.Win() + "YEK\\x"), dir_.Linux("YEK/x"));
  EXPECT_EQ(rtl::ToLinuxPath(dir_.Win() + "Yek\\x"), dir_.Linux("Yek/x"));
}

TEST_F(PathTest, RelativePathsResolveAgainstTheCurrentFolder) {
  // getcwd with a null buffer allocates the result, hence the free after the old folder is
  // restored. Relative input gives a relative result, and ".\\yek" keeps its "./".
  char* old = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir_.Linux().c_str()), 0);
  EXPECT_EQ(rtl::ToLinuxPath("yek\\PRF3\\usr\\x.ini"), "Yek/Prf3/Usr/x.ini");
  EXPECT_EQ(rtl::ToLinuxPath(".\\yek"), "./Yek");
  ASSERT_EQ(chdir(old), 0);
  free(old);
}

TEST_F(PathTest, DriveLettersMapBelowTheDriveRoot) {
  dir_.MakeDir("c/Data");
  // Drive letters map to folders under LQN_DRIVE_ROOT: the existing "c" folder is matched whatever
  // its case, and a missing drive is spelled in upper case ("D").
  setenv("LQN_DRIVE_ROOT", dir_.Linux().c_str(), 1);
  EXPECT_EQ(rtl::ToLinuxPath("C:\\DATA\\a.ini"), dir_.Linux("c/Data/a.ini"));
  EXPECT_EQ(rtl::ToLinuxPath("d:\\x"), dir_.Linux("D/x"));
  EXPECT_EQ(rtl::ToLinuxPath("\\\\?\\C:\\data"), dir_.Linux("c/Data"));
  // ".." stops at the drive folder.
  EXPECT_EQ(rtl::ToLinuxPath("C:\\..\\.."), dir_.Linux("c"));
  EXPECT_EQ(rtl::ToLinuxPath("C:..\\..\\data\\x"), dir_.Linux("c/Data/x"));
  // The "." is dropped, the first ".." leaves data, and the other two stop at the drive folder,
  // giving c/x.
  EXPECT_EQ(rtl::ToLinuxPath("C:\\data\\.\\..\\..\\..\\x"), dir_.Linux("c/x"));
  unsetenv("LQN_DRIVE_ROOT");
  setenv("LQN_HOST_ROOT", dir_.Linux().c_str(), 1);
  // With only LQN_HOST_ROOT set, the test expects DriveRoot to be that folder.
  EXPECT_EQ(rtl::DriveRoot(), dir_.Linux());
  unsetenv("LQN_HOST_ROOT");
}

TEST(PathParts, ChangeFileExtReplacesTheExtensionOfTheFileName) {
  struct Case {
    std::string path, ext, changed;
  } cases[] = {
      {"a\\wall.Kz1", "", "a\\wall"},
      {"a\\p1.PWX", ".png", "a\\p1.png"},
      {"a.b\\name", "", "a.b\\name"},
      {"a\\b.c表", "", "a\\b"},  // "表" ends in byte 0x5C
      {"x.tar.gz", ".zip", "x.tar.zip"},
      {"C:.ini", "", "C:"},
  };
  // Only the file name's last dot counts: "a.b\\name" keeps its dotted folder, "x.tar.gz" loses
  // only ".gz", the 0x5C byte of "表" does not end the extension ".c表", and "C:" is a drive, not a
  // name.
  for (const auto& c : cases) EXPECT_EQ(rtl::ChangeFileExt(c.path, c.ext), c.changed) << c.path;
}

TEST(PathParts, SplitAtSeparatorsButNotAtTrailBytes) {
  struct Case {
    std::string path, folder, name;
  } cases[] = {
      {"a\\b\\c.ini", "a\\b\\", "c.ini"},
      {"C:x.ini", "C:", "x.ini"},
      {"a\\表", "a\\", "表"},          // "表" ends in byte 0x5C
      {"ソ\\x", "ソ\\", "x"},
      {"name", "", "name"},
      {"a/b", "a/", "b"},
  };
  // The folder part keeps its separator; "C:" counts as a folder, and "/" splits like "\\".
  for (const auto& c : cases) {
    EXPECT_EQ(rtl::ExtractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(rtl::ExtractFileName(c.path), c.name) << c.path;
  }
  // A backslash is added after "表" because its trail byte is no separator; an existing one is not
  // doubled, and empty input becomes "\\".
  EXPECT_EQ(rtl::IncludeTrailingBackslash("a\\表"), "a\\表\\");
  EXPECT_EQ(rtl::IncludeTrailingBackslash("a\\"), "a\\");
  EXPECT_EQ(rtl::IncludeTrailingBackslash(""), "\\");
}

TEST(PathRoundTrip, LinuxPathsSurviveTheWindowsForm) {
  std::string linux = Utf8(u8"/tmp/表示/ソ.ini");
  // Converting to the Windows form and back must give the original Linux path unchanged.
  EXPECT_EQ(rtl::FromLinuxPath(linux), "\\tmp\\表示\\ソ.ini");
  EXPECT_EQ(rtl::ToLinuxPath(rtl::FromLinuxPath(linux)), linux);
}

}  // namespace
