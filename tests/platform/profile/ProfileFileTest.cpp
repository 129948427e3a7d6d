/*
 * Checks reading and updating profile files on disk. UpdateProfile hands a TProfileText to a
 * callback and stores its edits; ReadProfile returns a result whose Value answers lookups. The
 * tests cover creating a file with CRLF lines and failing in a missing folder. They also cover
 * seeing writes by this process and by other writers at once, reusing the parse of an unchanged
 * old file, and a forked writer killed in the middle of an update.
 */
#include "platform/profile/ProfileFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"

namespace {

using rtl::ReadProfile;
using rtl::TProfileText;
using rtl::UpdateProfile;

// The profile functions take paths in the form rtl::FromLinuxPath makes from the folder's Linux
// path.
std::string WinPath(const TempFolder& dir, std::string_view name) { return rtl::FromLinuxPath(dir / name); }

void Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
  UpdateProfile(file, [&](TProfileText& t) { t.SetValue(section, key, value); });
}

TEST(ProfileFile, FirstWriteCreatesTheFileWithCrLf) {
  TempFolder dir;
  std::string file = WinPath(dir, "New.ini");
  // A missing file reads as holding no values, without raising.
  EXPECT_EQ(ReadProfile(file)->Value("S", "k"), std::nullopt);
  UpdateProfile(file, [](TProfileText& t) { t.DeleteKey("S", "k"); });
  EXPECT_FALSE(std::filesystem::exists(dir / "New.ini"));  // nothing to write

  Write(file, "S", "k", "\x82\xA0 ");
  // The value's bytes, trailing space included, are written exactly as given.
  EXPECT_EQ(dir.Read("New.ini"), "[S]\r\nk=\x82\xA0 \r\n");
}

TEST(ProfileFile, MissingFolderFailsAndCreatesNothing) {
  TempFolder dir;
  EXPECT_THROW(Write(WinPath(dir, "No/Such.ini"), "S", "k", "v"), rtl::EInOutError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProfileFile, ReadersSeeEveryWriteAtOnce) {
  TempFolder dir;
  std::string file = WinPath(dir, "Shared.ini");
  for (int i = 0; i < 20; ++i) {
    Write(file, "S", "n", std::to_string(i));
    EXPECT_EQ(ReadProfile(file)->Value("S", "n"), std::to_string(i));
  }
}

TEST(ProfileFile, ChangesByOtherWritersAreSeen) {
  TempFolder dir;
  std::string file = WinPath(dir, "Other.ini");
  dir.Write("Other.ini", "[S]\nn=1\n");
  EXPECT_EQ(ReadProfile(file)->Value("S", "n"), "1");
  // Same size, rewritten in place within the same clock tick.
  dir.Write("Other.ini", "[S]\nn=2\n");
  EXPECT_EQ(ReadProfile(file)->Value("S", "n"), "2");
  std::filesystem::remove(dir / "Other.ini");
  EXPECT_EQ(ReadProfile(file)->Value("S", "n"), std::nullopt);
}

TEST(ProfileFile, AnUnchangedOldFileIsParsedOnce) {
  TempFolder dir;
  std::string file = WinPath(dir, "Old.ini");
  dir.Write("Old.ini", "[S]\r\nn=1\r\n");
  struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  // With both times set an hour back, the second read must return the same handle as the first,
  // compared by value.
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "Old.ini").c_str(), hourAgo, 0), 0);
  auto first = ReadProfile(file);
  EXPECT_EQ(ReadProfile(file), first);
}

// A writer killed at any moment leaves the old or the new file, never a part.
TEST(ProfileFile, KilledWriterNeverLeavesAPartialFile) {
  TempFolder dir;
  std::string file = WinPath(dir, "Crash.ini");
  Write(file, "S", "n", "0");
  int interrupted = 0;
  for (int round = 0; round < 5; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes until it is killed, and each update sets three values from the same i.
      for (int i = 1;; ++i)
        UpdateProfile(file, [i](TProfileText& t) {
          t.SetValue("S", "n", std::to_string(i));
          t.SetValue("S", "pad", std::string(i % 97, 'x'));
          t.SetValue("T", "n", std::to_string(i));
        });
    }
    // KillWriter is given a check that the child's writes have started to reach the file.
    ASSERT_TRUE(KillWriter(child, round, [&] { return TProfileText(dir.Read("Crash.ini")).Value("S", "n") != "0"; }));

    std::string bytes = dir.Read("Crash.ini");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    TProfileText text(bytes);
    auto n = text.Value("S", "n");
    ASSERT_TRUE(n.has_value());
    if (*n == "0") continue;
    ++interrupted;
    // S.n, T.n and the pad length all come from one i, so a file that mixed two updates would fail
    // here.
    EXPECT_EQ(text.Value("T", "n"), n);
    EXPECT_EQ(text.Value("S", "pad"), std::string(std::stoi(*n) % 97, 'x'));
  }
  EXPECT_GT(interrupted, 0);
}

}  // namespace
