/*
 * Tests the Windows-style file layer over a Linux folder: paths arrive with backslashes from
 * dir_.Win(), names are matched without regard to case, and wildcard masks count characters, not
 * bytes. Before each test the fixture writes mixed-case files, a dot-file, a non-ASCII name and a
 * folder Sub into a fresh temp folder. FindAll drives FindFirst and FindNext until a code other
 * than kNoError, then calls FindClose even when FindFirst found nothing.
 */
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

// Collects into a set so that listing order does not matter.
std::set<std::string> FindAll(const std::string& pattern, uint32_t attr) {
  std::set<std::string> names;
  rtl::TSearchRec rec;
  for (int rc = rtl::FindFirst(pattern, attr, rec); rc == rtl::kNoError; rc = rtl::FindNext(rec))
    names.insert(rec.Name);
  rtl::FindClose(rec);
  return names;
}

class FileSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (auto name : {"A1.ini", "a22.INI", "A.ini", "b.tin", "noext", ".hidden"}) dir_.Write(name);
    dir_.Write(Utf8(u8"表1.ini"));
    dir_.MakeDir("Sub");
  }
  TempFolder dir_;
};

TEST_F(FileSystemTest, FindMatchesMasksByCharacters) {
  using Names = std::set<std::string>;
  // A ? stands for exactly one character, so a?.ini skips both A.ini and a22.INI, and 表?.INI
  // matches a multi-byte first character. With attribute 0 the dot-file and the folder are left
  // out, though noext still matches *.*; faDirectory with s* finds Sub regardless of case.
  struct Case {
    std::string mask;
    uint32_t attr;
    Names names;
  } cases[] = {
      {"a?.ini", 0, {"A1.ini"}},
      {"???.ini", 0, {"a22.INI"}},
      {"表?.INI", 0, {"表1.ini"}},
      {"?1.ini", 0, {"A1.ini", "表1.ini"}},
      {"*.ini", 0, {"A1.ini", "a22.INI", "A.ini", "表1.ini"}},
      {"*.*", 0, {"A1.ini", "a22.INI", "A.ini", "b.tin", "noext", "表1.ini"}},
      {"*", rtl::faAnyFile, {"A1.ini", "a22.INI", "A.ini", "b.tin", "noext", ".hidden", "表1.ini", "Sub"}},
      {"s*", rtl::faDirectory, {"Sub"}},
      {"x*", rtl::faAnyFile, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindAll(dir_.Win() + c.mask, c.attr), c.names) << c.mask;
}

TEST_F(FileSystemTest, FindReportsMissingFolders) {
  rtl::TSearchRec rec;
  // A missing folder in the path gives kPathNotFound, while a folder with no match gives
  // kFileNotFound.
  EXPECT_EQ(rtl::FindFirst(dir_.Win() + "none\\*.*", rtl::faAnyFile, rec), rtl::kPathNotFound);
  EXPECT_EQ(rtl::FindFirst(dir_.Win() + "*.xyz", rtl::faAnyFile, rec), rtl::kFileNotFound);
}

TEST_F(FileSystemTest, FindFillsTheEntry) {
  dir_.Write("data.bin", "12345");
  rtl::TSearchRec rec;
  // The mask is upper case and the name on disk lower case: Name keeps the disk's spelling, and
  // AlternateName here is DATA.BIN.
  ASSERT_EQ(rtl::FindFirst(dir_.Win() + "DATA.BIN", rtl::faAnyFile, rec), rtl::kNoError);
  EXPECT_EQ(rec.Name, "data.bin");
  EXPECT_EQ(rec.AlternateName, "DATA.BIN");
  EXPECT_EQ(rec.Status.Size, 5u);
  EXPECT_EQ(rec.Status.Attr & rtl::faDirectory, 0u);
  // An exact name matches one entry, so the next call reports no more files.
  EXPECT_EQ(rtl::FindNext(rec), rtl::kNoMoreFiles);
}

TEST_F(FileSystemTest, ReadOnlyFlagIsTheOwnerWriteBit) {
  // a.INI resolves to the fixture's A.ini.
  std::string file = dir_.Win() + "a.INI";
  EXPECT_EQ(rtl::FileGetAttr(file) & rtl::faReadOnly, 0);
  ASSERT_TRUE(rtl::FileSetAttr(file, rtl::faReadOnly));
  EXPECT_NE(rtl::FileGetAttr(file) & rtl::faReadOnly, 0);
  ASSERT_TRUE(rtl::FileSetAttr(file, 0));
  EXPECT_EQ(rtl::FileGetAttr(file) & rtl::faReadOnly, 0);
  // A missing file gives -1, which has every bit set, so a caller must check for it before testing
  // flags.
  EXPECT_EQ(rtl::FileGetAttr(dir_.Win() + "missing"), -1);
}

TEST_F(FileSystemTest, ExistenceTestsTellFilesFromFolders) {
  // Lookup ignores case, and each test accepts only its own kind of entry.
  EXPECT_TRUE(rtl::FileExists(dir_.Win() + "B.TIN"));
  EXPECT_FALSE(rtl::FileExists(dir_.Win() + "sub"));
  EXPECT_TRUE(rtl::DirectoryExists(dir_.Win() + "sub"));
  EXPECT_FALSE(rtl::DirectoryExists(dir_.Win() + "b.tin"));
}

TEST_F(FileSystemTest, ForceDirectoriesCreatesEveryLevel) {
  // Mixed case and a trailing backslash: SUB reaches the existing Sub, and x and y are created
  // under it.
  EXPECT_TRUE(rtl::ForceDirectories(dir_.Win() + "SUB\\x\\y\\"));
  EXPECT_TRUE(rtl::DirectoryExists(dir_.Win() + "Sub\\x\\y"));
  // Fails when a part of the path is a regular file.
  EXPECT_FALSE(rtl::ForceDirectories(dir_.Win() + "a1.ini\\x"));
}

TEST_F(FileSystemTest, APrivateFolderIsMadeOrSetTo0700) {
  namespace fs = std::filesystem;
  // A new folder gets exactly 0700, and an existing one with wider permissions is narrowed to
  // 0700.
  rtl::ForcePrivateDirectory(dir_.Win() + "New\\");
  EXPECT_EQ(fs::status(dir_ / "New").permissions(), fs::perms::owner_all);
  fs::permissions(dir_ / "Sub", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  rtl::ForcePrivateDirectory(dir_.Win() + "sub");
  EXPECT_EQ(fs::status(dir_ / "Sub").permissions(), fs::perms::owner_all);
}

TEST_F(FileSystemTest, APrivateFolderIsNeverALinkOrAFile) {
  namespace fs = std::filesystem;
  // Sub is opened up and reached through Link. Both the link and a regular file are refused with
  // an error naming the path, and Sub keeps its wide mode, so the link was not followed.
  fs::create_directory_symlink(dir_ / "Sub", dir_ / "Link");
  fs::permissions(dir_ / "Sub", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  for (const char* name : {"Link", "A1.ini"}) {
    try {
      rtl::ForcePrivateDirectory(dir_.Win() + name);
      ADD_FAILURE() << name << " taken";
    } catch (const rtl::EInOutError& e) {
      EXPECT_NE(e.Message.find(dir_ / name), std::string::npos) << e.Message;
    }
  }
  EXPECT_NE(fs::status(dir_ / "Sub").permissions(), fs::perms::owner_all);
}

TEST_F(FileSystemTest, CopyKeepsTheLastWriteTime) {
  std::string src = dir_.Win() + "b.tin", dst = dir_.Win() + "copy.tin";
  // Goes back 86400 × 10^7 ticks, a day at ten million ticks per second, so the copy's time cannot
  // be its own write time.
  rtl::TFileTime t = rtl::FileTimeNow() - 86400LL * 10000000;
  ASSERT_TRUE(rtl::SetFileLastWriteTime(src, t));
  ASSERT_TRUE(rtl::CopyFile(src, dst, true));
  // With the fail-if-exists flag set, a second copy onto the existing target fails.
  EXPECT_FALSE(rtl::CopyFile(src, dst, true));
  EXPECT_EQ(rtl::FileAge(dst), t);
  EXPECT_EQ(rtl::FileAge(dir_.Win() + "missing"), -1);
}

TEST(FileTimes, LocalDateTimeFollowsTheTimeZone) {
  // TZ is saved and put back afterwards so later tests keep the process's zone.
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  // 2000-01-01 00:00 UTC.
  const rtl::TFileTime t = 125911584000000000LL;
  struct Case {
    const char* tz;
    double dateTime;
  } cases[] = {{"UTC0", 36526.0}, {"JST-9", 36526.375}};
  for (const auto& c : cases) {
    setenv("TZ", c.tz, 1);
    tzset();
    EXPECT_DOUBLE_EQ(rtl::FileTimeToLocalDateTime(t), c.dateTime) << c.tz;
    // The reverse conversion must return the exact file time in each zone.
    EXPECT_EQ(rtl::LocalDateTimeToFileTime(c.dateTime), t) << c.tz;
  }
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // tzset runs again so the restored TZ takes effect.
  tzset();
}

}  // namespace
