/*
 * Tests ResolveDrivePath and the folder routines, which map "X:\" paths onto folders below the
 * LQN_DRIVE_ROOT folder, with "C:" as a "C" folder. FolderRoutines places that root inside a
 * sandbox. Several tests compare the whole sandbox tree before and after a call to prove nothing
 * is made beside the root.
 */
#include "tools/UninstAdjust/UNFileCtrlLT.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Only a "<letter>:" path followed by a separator resolves. Forward slashes become backslashes,
// empty and "." components drop, and ".." pops one component but never goes past the root. A
// trailing separator is dropped except on the root itself. "..." and "表.." are ordinary names.
// Network, rootless, drive-relative, digit-drive paths and those with an embedded NUL give
// nullopt.
TEST(ResolveDrivePath, ResolvesDotsWithoutClimbingAboveTheDrive) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"C:\\Prog\\X", "C:\\Prog\\X"},
      {"c:/Prog//X/", "c:\\Prog\\X"},
      {"C:\\", "C:\\"},
      {"C:\\..\\..\\x", "C:\\x"},
      {"C:\\a\\.\\b\\..\\..\\..\\c", "C:\\c"},
      {"C:\\a\\..", "C:\\"},
      {"C:\\...\\x", "C:\\...\\x"},
      {"C:\\表\\..\\ソ\\x", "C:\\ソ\\x"},
      {"C:\\表..", "C:\\表.."},
      {"\\\\srv\\share\\X", std::nullopt},
      {"\\Prog\\X", std::nullopt},
      {"Prog\\X", std::nullopt},
      {"C:Prog", std::nullopt},
      {"C:", std::nullopt},
      {"1:\\x", std::nullopt},
      {std::string("C:\\a\0\\..", 8), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(uninst::ResolveDrivePath(c.in), c.out) << c.in;
}

// A drive root inside a sandbox: whatever lies beside it must stay as it was.
class FolderRoutines : public ::testing::Test {
protected:
  // The drives folder exists before the variable names it, and TearDown removes the variable so no
  // other test sees this root.
  void SetUp() override {
    sandbox_.MakeDir("drives");
    setenv("LQN_DRIVE_ROOT", Root().c_str(), 1);
  }
  void TearDown() override { unsetenv("LQN_DRIVE_ROOT"); }

  std::string Root() const { return sandbox_ / "drives"; }
  bool IsFolder(const std::string& relUtf8) const { return fs::is_directory(Root() + "/" + relUtf8); }
  // Every path in the sandbox, relative to it.
  std::set<std::string> SandboxTree() const {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(sandbox_.path()))
      paths.insert(fs::relative(entry.path(), sandbox_.path()).string());
    return paths;
  }

  TempFolder sandbox_;
};

TEST_F(FolderRoutines, CreatesADrivePathBelowTheDriveRoot) {
  EXPECT_TRUE(uninst::ForceDirectories("C:\\Prog\\X\\InsLocation"));
  EXPECT_TRUE(IsFolder("C/Prog/X/InsLocation"));
  EXPECT_TRUE(uninst::DirectoryExists("C:\\Prog\\X\\InsLocation"));
  EXPECT_TRUE(uninst::DirectoryExists("c:\\PROG\\x\\"));
  EXPECT_FALSE(uninst::DirectoryExists("C:\\Prog\\Y"));
}

// The existing lower-case c/prog is reused for "C:\PROG", so no second "C" folder appears.
TEST_F(FolderRoutines, MatchesExistingComponentsWithoutRegardToCase) {
  sandbox_.MakeDir("drives/c/prog");
  EXPECT_TRUE(uninst::ForceDirectories("C:\\PROG\\New\\"));
  EXPECT_TRUE(IsFolder("c/prog/New"));
  EXPECT_FALSE(fs::exists(Root() + "/C"));
}

TEST_F(FolderRoutines, MakesDoubleByteNames) {
  EXPECT_TRUE(uninst::ForceDirectories("C:\\表\\ソ\\X"));
  EXPECT_TRUE(IsFolder(Utf8(u8"C/表/ソ/X")));
}

// After the four expected folders are removed, the tree must equal the one from before. "a\.."
// resolves away before anything is made, so C/a never exists.
TEST_F(FolderRoutines, DotsNeverClimbAboveTheDrive) {
  const auto before = SandboxTree();
  EXPECT_TRUE(uninst::ForceDirectories("C:\\..\\..\\x"));
  EXPECT_TRUE(uninst::ForceDirectories("C:\\.\\a\\..\\..\\..\\..\\y\\z"));
  EXPECT_TRUE(IsFolder("C/x"));
  EXPECT_TRUE(IsFolder("C/y/z"));
  EXPECT_FALSE(IsFolder("C/a"));
  auto after = SandboxTree();
  for (const char* made : {"drives/C", "drives/C/x", "drives/C/y", "drives/C/y/z"}) after.erase(made);
  EXPECT_EQ(after, before);
}

// Each rejected path is neither made nor reported as existing.
TEST_F(FolderRoutines, PathsWithoutADriveCreateNothing) {
  const auto before = SandboxTree();
  for (const char* path : {"\\\\srv\\share\\X\\InsLocation", "\\Prog\\X", "Prog\\X", "C:Prog\\X"}) {
    EXPECT_FALSE(uninst::ForceDirectories(path)) << path;
    EXPECT_FALSE(uninst::DirectoryExists(path)) << path;
  }
  EXPECT_EQ(SandboxTree(), before);
}

// Short paths, bare drives and folders that already exist all return true without making anything.
TEST_F(FolderRoutines, ShortAndExistingPathsNeedNothing) {
  sandbox_.MakeDir("drives/C/Prog");
  for (const char* path : {"", "C:", "C:\\", "ab", "\\\\", "C:\\Prog", "C:\\Prog\\"})
    EXPECT_TRUE(uninst::ForceDirectories(path)) << path;
  EXPECT_TRUE(uninst::DirectoryExists("C:\\"));
}

// A file where a folder belongs makes ForceDirectories fail, and DirectoryExists does not count it
// as a folder.
TEST_F(FolderRoutines, AFileInTheWayFails) {
  sandbox_.Write("drives/C/Prog", "a file");
  EXPECT_FALSE(uninst::ForceDirectories("C:\\Prog\\X"));
  EXPECT_FALSE(uninst::DirectoryExists("C:\\Prog"));
}

}  // namespace
