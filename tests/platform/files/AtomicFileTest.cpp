#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const TempFolder& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, ReplacesTheFileWhole) {
  TempFolder dir;
  rtl::WriteFileAtomic(dir / "a.ini", "first");
  rtl::WriteFileAtomic(dir / "a.ini", "second");
  EXPECT_EQ(rtl::ReadWholeFile(dir / "a.ini", rtl::kSettingsFileBound), "second");
  EXPECT_EQ(rtl::ReadWholeFile(dir / "none.ini", rtl::kSettingsFileBound), std::nullopt);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"a.ini"});
  EXPECT_THROW(rtl::WriteFileAtomic(dir / "no/a.ini", "x"), rtl::EInOutError);
}

// A file up to the bound of its kind is read whole; one larger is refused by
// its size, named with the bound, before a byte is read: a sparse file of
// 1 TiB costs nothing.
TEST(AtomicFile, AFileAboveTheBoundOfItsKindIsRefusedUnread) {
  TempFolder dir;
  constexpr rtl::FileBound kMiB{"a test file", int64_t{1} << 20};
  const std::pair<const char*, std::uintmax_t> sizes[] = {
      {"exact", std::uintmax_t{1} << 20}, {"above", (std::uintmax_t{1} << 20) + 1}, {"huge", std::uintmax_t{1} << 40}};
  for (const auto& [name, size] : sizes) {
    std::ofstream(dir / name) << "x";
    fs::resize_file(dir / name, size);
  }
  EXPECT_EQ(rtl::ReadWholeFile(dir / "exact", kMiB)->size(), std::size_t{1} << 20);
  const struct {
    std::string name;
    const rtl::FileBound& bound;
    std::string message;
  } cases[] = {
      {"above", kMiB, ": the file holds 1048577 bytes, more than the 1048576 bytes (1 MiB) a test file may hold"},
      {"huge", rtl::kSketchFileBound,
       ": the file holds 1099511627776 bytes, more than the 67108864 bytes (64 MiB) a sketch file may hold"},
  };
  for (const auto& c : cases) {
    try {
      rtl::ReadWholeFile(dir / c.name, c.bound);
      ADD_FAILURE() << c.name;
    } catch (const rtl::EInOutError& e) {
      EXPECT_EQ(e.MessageUtf8(), (dir / c.name) + c.message);
    }
  }
}

// Writers killed before their rename leave "<name>.XXXXXX" files; the next
// write removes those and nothing else.
// A write that fails is recorded while a record lives, also one its writer
// caught and went on without; nothing is recorded outside one.
TEST(AtomicFile, AFailedWriteIsRecordedWhileARecordLives) {
  TempFolder dir;
  const std::string lost = dir / "missing/a.ini";
  EXPECT_THROW(rtl::WriteFileAtomic(lost, "x"), rtl::EInOutError);
  {
    const rtl::FailedWrites failed;
    rtl::WriteFileAtomic(dir / "kept.ini", "x");
    try {
      rtl::WriteFileAtomic(lost, "x");
    } catch (const rtl::EInOutError&) {
    }
    EXPECT_EQ(failed.Messages(),
              std::vector<std::string>{"cannot create a temporary file for " + lost + ": No such file or directory"});
  }
  const rtl::FailedWrites later;
  EXPECT_TRUE(later.Messages().empty());
}

TEST(AtomicFile, TheNextWriteRemovesTheTemporaryFilesOfDeadWriters) {
  TempFolder dir;
  const std::vector<std::string> stale{"a.ini.Ab12Cd", "a.ini.zzzzzz", "a.ini.000000"};
  const std::vector<std::string> others{"a.ini.Ab12C",  "a.ini.Ab12Cde", "a.ini.lock",   "a.ini.Ab-2Cd",
                                        "b.ini.Ab12Cd", "xa.ini.Ab12Cd", "a.ini.Xy12Zw", "a.ini.Li12nk",
                                        "a.ini.Fo1der", "a.ini"};
  for (const std::string& name : stale) dir.Write(name, "partial");
  for (const char* name : {"a.ini.Ab12C", "a.ini.Ab12Cde", "a.ini.lock", "a.ini.Ab-2Cd", "b.ini.Ab12Cd",
                                  "xa.ini.Ab12Cd", "a.ini.Xy12Zw"})
    dir.Write(name, "kept");
  fs::create_symlink(dir / "a.ini.Ab12Cde", dir / "a.ini.Li12nk");
  dir.MakeDir("a.ini.Fo1der");
  // A writer still at work holds its temporary file locked.
  int live = ::open((dir / "a.ini.Xy12Zw").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  rtl::WriteFileAtomic(dir / "a.ini", "new");
  ::close(live);

  std::vector<std::string> expected = others;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
  EXPECT_EQ(dir.Read("a.ini"), "new");
  EXPECT_EQ(dir.Read("a.ini.Xy12Zw"), "kept");
}

// A copy replaces its target whole: a reader that opened the old file keeps
// reading the old bytes, never a truncated or half-written one.
TEST(AtomicFile, ACopyReplacesItsTargetWhole) {
  TempFolder dir;
  dir.Write("src.ini", "new contents");
  dir.Write("dst.ini", "old contents");
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "src.ini").c_str(), past, 0), 0);
  const int reader = ::open((dir / "dst.ini").c_str(), O_RDONLY);
  ASSERT_TRUE(rtl::CopyFile(rtl::FromLinuxPath(dir / "src.ini"), rtl::FromLinuxPath(dir / "dst.ini"), false));
  char old[32] = {};
  EXPECT_EQ(::read(reader, old, sizeof old), 12);
  EXPECT_STREQ(old, "old contents");
  ::close(reader);
  EXPECT_EQ(dir.Read("dst.ini"), "new contents");
  EXPECT_EQ(fs::last_write_time(dir / "dst.ini"), fs::last_write_time(dir / "src.ini"));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"dst.ini", "src.ini"}));
}

TEST(AtomicFile, ACopyIsMadeOnlyOfARegularFile) {
  TempFolder dir;
  dir.Write("dst.ini", "kept");
  dir.MakeDir("folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const std::string& src : {std::string("/dev/zero"), dir / "pipe", dir / "folder", dir / "none"})
    EXPECT_FALSE(rtl::CopyFileAtomic(src, dir / "dst.ini", false)) << src;
  dir.Write("src.ini", "new");
  EXPECT_FALSE(rtl::CopyFileAtomic(dir / "src.ini", dir / "dst.ini", true));
  EXPECT_EQ(dir.Read("dst.ini"), "kept");
  EXPECT_TRUE(rtl::CopyFileAtomic(dir / "src.ini", dir / "new.ini", true));
  EXPECT_EQ(dir.Read("new.ini"), "new");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"dst.ini", "folder", "new.ini", "pipe", "src.ini"}));
}

// The readers of outside files refuse what is not a regular file before a
// byte of it is read, and never wait on it: a pipe without a writer, a
// device that reads without end or reads nothing, a folder. Each read runs
// in a child process, which a pipe would otherwise hold forever; the alarm
// only ends such a child.
TEST(AtomicFile, WhatIsNotARegularFileIsRefusedUnread) {
  TempFolder dir;
  dir.MakeDir("folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir / "link");
  const std::string refused[] = {dir / "pipe", "/dev/zero", "/dev/null", dir / "link", dir / "folder"};
  const std::function<void(const std::string&)> readers[] = {
      [](const std::string& path) { rtl::ReadWholeFile(path, rtl::kSettingsFileBound); },
      [](const std::string& path) { rtl::OpenRegularStream(path); },
  };
  for (const std::string& path : refused)
    for (size_t r = 0; r < std::size(readers); ++r) {
      const pid_t child = ::fork();
      if (child == 0) {
        ::alarm(60);
        try {
          readers[r](path);
        } catch (const rtl::EInOutError& e) {
          ::_exit(e.Message == rtl::Utf8ToCp932("cannot read " + path + ": not a regular file") ? 0 : 2);
        }
        ::_exit(1);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << path << " reader " << r << " status " << status;
    }
  dir.Write("a.ini", "text");
  EXPECT_EQ(rtl::ReadWholeFile(dir / "a.ini", rtl::kSettingsFileBound), "text");
  std::ifstream in = rtl::OpenRegularStream(dir / "a.ini");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "text");
  EXPECT_FALSE(rtl::OpenRegularStream(dir / "none.ini"));
  EXPECT_EQ(rtl::OpenRegularFile(dir / "none.ini"), -1);
}

// A copy written from bytes at hand takes the permissions and last-write
// time of the file it copies, which must be a regular file.
TEST(AtomicFile, ACopyFromBytesIsDatedLikeItsFile) {
  TempFolder dir;
  dir.Write("src.json", "{}");
  dir.Write("dst.json", "old");
  ASSERT_EQ(::chmod((dir / "src.json").c_str(), 0640), 0);
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "src.json").c_str(), past, 0), 0);
  ASSERT_TRUE(rtl::WriteCopyAtomic("{ }", dir / "src.json", dir / "dst.json"));
  EXPECT_EQ(dir.Read("dst.json"), "{ }");
  EXPECT_EQ(fs::last_write_time(dir / "dst.json"), fs::last_write_time(dir / "src.json"));
  EXPECT_EQ(fs::status(dir / "dst.json").permissions(), fs::status(dir / "src.json").permissions());
  for (const std::string& src : {std::string("/dev/zero"), dir.path().string(), dir / "none"})
    EXPECT_FALSE(rtl::WriteCopyAtomic("x", src, dir / "dst.json")) << src;
  EXPECT_EQ(dir.Read("dst.json"), "{ }");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"dst.json", "src.json"}));
}

}  // namespace
