/*
 * These tests cover the folder, file and wildcard-search helpers against a real temporary folder.
 * Each call gets the Windows-style path from TempFolder::Win(), and the result is checked through
 * the Linux path with std::filesystem. The deletion tests show that read-only entries are removed,
 * that links are removed rather than followed, and that a missing target still counts as success.
 * The search tests share one fixed set of entries from FindTest::SetUp. They match those entries
 * through FindFirstEx/FindNextEx/FindCloseEx and through TFileList, with names matched regardless
 * of case.
 */
#include "lib/foundation/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "lib/foundation/FileList.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The tree holds a hidden file, a nested folder, a link to an outside folder, a link to an outside
// file and a dangling link. Outside/keep.txt surviving shows the links were removed and not
// followed.
TEST(DeleteFolderTree, DeletesEverythingButNeverFollowsLinks) {
  TempFolder dir;
  dir.Write("Tree/a.ini", "a");
  dir.Write("Tree/.hidden", "h");
  dir.Write("Tree/Sub/Deeper/b.ini", "b");
  dir.Write("Outside/keep.txt", "keep");
  fs::create_directory_symlink(dir.Linux("Outside"), dir.Linux("Tree/Sub/LinkToFolder"));
  fs::create_symlink(dir.Linux("Outside/keep.txt"), dir.Linux("Tree/LinkToFile"));
  fs::create_symlink(dir.Linux("nowhere"), dir.Linux("Tree/Dangling"));
  ASSERT_TRUE(rtl::FileSetAttr(dir.Win() + "Tree\\a.ini", rtl::faReadOnly));
  // A read-only file and a read-only folder are both inside the tree, so success means neither
  // attribute stops the deletion.
  ASSERT_TRUE(rtl::FileSetAttr(dir.Win() + "Tree\\Sub", rtl::faReadOnly));

  // "TREE" differs in case from "Tree" on disk, and the folder is still found and removed.
  EXPECT_TRUE(DeleteFolderTree(dir.Win() + "TREE"));
  EXPECT_FALSE(fs::exists(dir.Linux("Tree")));
  EXPECT_TRUE(fs::exists(dir.Linux("Outside/keep.txt")));
}

TEST(DeleteFolderTree, ALinkGivenAsTheFolderIsRemovedAlone) {
  TempFolder dir;
  dir.Write("Outside/keep.txt", "keep");
  fs::create_directory_symlink(dir.Linux("Outside"), dir.Linux("Link"));
  EXPECT_TRUE(DeleteFolderTree(dir.Win() + "Link"));
  // fs::exists on the bare path would follow the link, so symlink_status checks the link entry
  // itself.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.Linux("Link"))));
  EXPECT_TRUE(fs::exists(dir.Linux("Outside/keep.txt")));
}

TEST(DeleteFolderTree, AMissingFolderCountsAsDeleted) {
  TempFolder dir;
  EXPECT_TRUE(DeleteFolderTree(dir.Win() + "none"));
}

// The read-only attribute does not block ForceDeleteFile, and "R.INI" finds "r.ini". The second
// call, on a file that is already gone, still returns true.
TEST(ForceDeleteFile, DeletesReadOnlyFilesAndAcceptsMissingOnes) {
  TempFolder dir;
  dir.Write("r.ini", "x");
  ASSERT_TRUE(rtl::FileSetAttr(dir.Win() + "r.ini", rtl::faReadOnly));
  EXPECT_TRUE(ForceDeleteFile(dir.Win() + "R.INI"));
  EXPECT_FALSE(fs::exists(dir.Linux("r.ini")));
  EXPECT_TRUE(ForceDeleteFile(dir.Win() + "r.ini"));
}

TEST(SameFileContents, ComparesSizesTimesAndBytes) {
  TempFolder dir;
  dir.Write("a", "same bytes");
  dir.Write("b", "same bytes");
  dir.Write("c", "same bytez");
  dir.Write("d", "short");
  const rtl::TFileTime t = rtl::FileTimeNow();
  ASSERT_TRUE(rtl::SetFileLastWriteTime(dir.Win() + "a", t));
  // b's write time is 10000000 ticks before a's. So a and b match only while times are not
  // compared. c differs in its last byte, d differs in size, and a missing file never matches.
  ASSERT_TRUE(rtl::SetFileLastWriteTime(dir.Win() + "b", t - 10000000));
  struct Case {
    const char *a, *b;
    bool compareTime, same;
  } cases[] = {
      {"a", "b", false, true}, {"a", "b", true, false}, {"a", "a", true, true},
      {"a", "c", false, false}, {"a", "d", false, false}, {"a", "missing", false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SameFileContents(dir.Win() + c.a, dir.Win() + c.b, c.compareTime), c.same) << c.a << c.b;
}

// Every file holds the 2 bytes "12". The folder Sub2.ini also matches "*.ini" masks, so searches
// made with faAnyFile return folders too.
class FindTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (auto name : {"A.ini", "A1.ini", "A12.ini", "AB.INI", "A1.inx", "A1", "x.tin", "y.TIN"}) dir_.Write(name, "12");
    dir_.MakeDir("Sub1");
    dir_.MakeDir("Sub2.ini");
  }
  // Names are gathered until a result other than kNoError arrives. FindCloseEx runs even when
  // FindFirstEx finds nothing. A set makes the checks independent of the order of the results.
  std::set<std::string> FindEx(const std::string& mask, uint32_t attr = rtl::faAnyFile) {
    std::set<std::string> names;
    TSearchRecEx rec;
    for (int rc = FindFirstEx(dir_.Win() + mask, attr, rec); rc == rtl::kNoError; rc = FindNextEx(rec))
      names.insert(rec.Name);
    FindCloseEx(rec);
    return names;
  }
  TempFolder dir_;
};

TEST_F(FindTest, AQuestionMarkStandsForExactlyOneCharacter) {
  using Names = std::set<std::string>;
  // "a?.ini" skips A.ini and A12.ini, because without a "*" the "?" must match exactly one
  // character. Case is ignored, so AB.INI matches.
  EXPECT_EQ(FindEx("a?.ini"), (Names{"A1.ini", "AB.INI"}));
  EXPECT_EQ(FindEx("A1.in?"), (Names{"A1.ini", "A1.inx"}));
  EXPECT_EQ(FindEx("a??.ini"), (Names{"A12.ini"}));
  // "A?" matches only the name A1, because A1.ini and A1.inx have an extension that the mask
  // lacks.
  EXPECT_EQ(FindEx("A?"), (Names{"A1"}));
  EXPECT_EQ(FindEx("?.tin"), (Names{"x.tin", "y.TIN"}));
  EXPECT_EQ(FindEx("z?.ini"), Names{});
  // With a "*" beside it, a "?" may stand for no character.
  EXPECT_EQ(FindEx("A?*.ini"), (Names{"A.ini", "A1.ini", "A12.ini", "AB.INI"}));
}

TEST_F(FindTest, FileListTakesEveryMaskOrOnlyFolders) {
  TFileList list;
  // The masks are split at ";" with the spaces around them ignored. TotalSize is 12 because the
  // six matching files hold 2 bytes each and the folder Sub2.ini adds nothing.
  EXPECT_EQ(list.Find(dir_.Win() + "*.ini; *.tin", rtl::faAnyFile), 7);
  std::set<std::string> names(list.begin(), list.end());
  EXPECT_EQ(names, (std::set<std::string>{"A.ini", "A1.ini", "A12.ini", "AB.INI", "Sub2.ini", "x.tin", "y.TIN"}));
  EXPECT_EQ(list.TotalSize, 12u);
  EXPECT_EQ(list.Folder, dir_.Win());

  // Only the two folders come back, so faDirectory on its own leaves plain files out. The count of
  // 2 also shows that Find drops the list's earlier results.
  EXPECT_EQ(list.Find(dir_.Win() + "*.*", rtl::faDirectory), 2);
  names = std::set<std::string>(list.begin(), list.end());
  EXPECT_EQ(names, (std::set<std::string>{"Sub1", "Sub2.ini"}));
}

TEST(FileList, FindsBelowADriveLetter) {
  TempFolder dir;
  for (auto name : {"C/x/a.ini", "C/x/b.tin", "C/x/c.txt"}) dir.Write(name);
  // LQN_DRIVE_ROOT sends "C:\" to the subfolder C of the temp folder. c.txt matches neither mask.
  setenv("LQN_DRIVE_ROOT", dir.Linux().c_str(), 1);
  TFileList list;
  EXPECT_EQ(list.Find("C:\\x\\*.ini;*.tin", 63), 2);
  unsetenv("LQN_DRIVE_ROOT");
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), (std::set<std::string>{"a.ini", "b.tin"}));
}

TEST_F(FindTest, FileListKeepsAndRefetchesFindData) {
  TFileList list;
  // With attribute 0 the plain file is found. FindData keeps its size and upper-case ShortName,
  // and FullName joins Folder with the name.
  ASSERT_EQ(list.Find(dir_.Win() + "A1.ini", 0), 1);
  ASSERT_NE(list.FindData(0), nullptr);
  EXPECT_EQ(list.FindData(0)->Size(), 2u);
  EXPECT_EQ(list.FindData(0)->ShortName, "A1.INI");
  EXPECT_EQ(list.FullName(0), dir_.Win() + "A1.ini");

  TFileList copy;
  // Assign copies TotalSize and the stored find data, not only the names.
  copy.Assign(list);
  EXPECT_EQ(copy.TotalSize, 2u);
  ASSERT_NE(copy.FindData(0), nullptr);
  EXPECT_EQ(copy.FindData(0)->Size(), 2u);
}

TEST_F(FindTest, DeleteFilesDeletesWhatMatches) {
  ASSERT_TRUE(rtl::FileSetAttr(dir_.Win() + "x.tin", rtl::faReadOnly));
  // The read-only x.tin is deleted as well, and "*.tin" also takes y.TIN because case is ignored.
  EXPECT_TRUE(DeleteFiles(dir_.Win() + "*.tin", 0));
  EXPECT_FALSE(fs::exists(dir_.Linux("x.tin")));
  EXPECT_FALSE(fs::exists(dir_.Linux("y.TIN")));
  EXPECT_TRUE(fs::exists(dir_.Linux("A.ini")));
}

// The last pair is a lead byte followed by the byte of "a"; because it is a trail byte, it stays
// unchanged.
TEST(UpperCaseDBCS, LeavesTrailBytesAlone) {
  // "ア" is 0x83 0x41 and "ｱ" 0xB1: neither changes; "a" does.
  EXPECT_EQ(UpperCaseDBCS("aアｱz\x82\x61"), "AアｱZ\x82\x61");
}

}  // namespace
