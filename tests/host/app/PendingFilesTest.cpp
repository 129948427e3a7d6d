/*
 * Tests host::PendingFiles. Each Add returns a path to write in place of the target, and the files
 * wait in a hidden folder beside it. Commit moves them onto their targets, and destroying the
 * object without Commit removes them. Add refuses a target it could not write before anything is
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/app/PendingFiles.h"
#include "platform/files/LockedFolders.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Counts only the direct entries of the folder, so a hidden folder left behind raises the count.
size_t Entries(const TempFolder& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
}

// Whatever the names of the targets: one may be named like the mark of
// the hidden folder they wait in.
TEST(PendingFiles, TargetsAppearOnlyOnCommit) {
  TempFolder dir;
  dir.Write("b.png", "old");
  const std::string named = dir / rtl::kLockedFolderMark;
  {
    host::PendingFiles files;
    TempFolder::WriteFile(files.Add(dir / "a.pdf"), "new a");
    TempFolder::WriteFile(files.Add(dir / "b.png"), "new b");
    TempFolder::WriteFile(files.Add(named), "new c");
    EXPECT_FALSE(fs::exists(dir / "a.pdf"));
    EXPECT_EQ(dir.Read("b.png"), "old");
    files.Commit();
  }
  EXPECT_EQ(dir.Read("a.pdf"), "new a");
  EXPECT_EQ(dir.Read("b.png"), "new b");
  EXPECT_EQ(TempFolder::ReadFile(named), "new c");
  // The three targets and nothing else means the hidden folder is gone after the commit.
  EXPECT_EQ(Entries(dir), 3u);
}

TEST(PendingFiles, UncommittedFilesAreRemoved) {
  TempFolder dir;
  {
    host::PendingFiles files;
    TempFolder::WriteFile(files.Add(dir / "a.pdf"), "partial");
  }
  EXPECT_EQ(Entries(dir), 0u);
}

TEST(PendingFiles, AnUnwritableTargetIsRefusedAtOnce) {
  TempFolder dir;
  dir.MakeDir("folder");
  dir.Write("file");
  host::PendingFiles files;
  EXPECT_THROW(files.Add(dir / "folder"), rtl::EInOutError);
  EXPECT_THROW(files.Add(dir / "file/x.pdf"), rtl::EInOutError);
  EXPECT_THROW(files.Add(dir / "none/x.pdf"), rtl::EInOutError);
  // The failed adds leave only the two entries made by the test, with no hidden folder.
  EXPECT_EQ(Entries(dir), 2u);
}

}  // namespace
