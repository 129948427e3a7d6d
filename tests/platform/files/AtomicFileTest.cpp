#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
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
  EXPECT_EQ(rtl::ReadWholeFile(dir / "a.ini"), "second");
  EXPECT_EQ(rtl::ReadWholeFile(dir / "none.ini"), std::nullopt);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"a.ini"});
  EXPECT_THROW(rtl::WriteFileAtomic(dir / "no/a.ini", "x"), rtl::EInOutError);
}

// Writers killed before their rename leave "<name>.XXXXXX" files; the next
// write removes those and nothing else.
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

}  // namespace
