/*
 * Checks that a version stamped into this test program with LQN_FILE_VERSION is read back from its
 * own executable, and that files without one give an empty result: plain text, a bare ELF magic, a
 * missing file and /bin/sh.
 */
#include "platform/files/FileVersion.h"

#include <gtest/gtest.h>

#include "platform/files/Path.h"
#include "tests/support/TempFolder.h"

LQN_FILE_VERSION(3, 8, 1, 25);

namespace {

TEST(FileVersion, ReadsTheVersionOfTheRunningProgram) {
  auto version = rtl::ReadFileVersion(rtl::FromLinuxPath("/proc/self/exe"));
  ASSERT_TRUE(version);
  EXPECT_EQ(*version, (std::array<uint16_t, 4>{3, 8, 1, 25}));
}

TEST(FileVersion, FilesWithoutVersionGiveNothing) {
  TempFolder dir;
  dir.Write("text.txt", "not an ELF file");
  dir.Write("short", "\x7F" "ELF");
  for (auto name : {"text.txt", "short", "missing"}) EXPECT_FALSE(rtl::ReadFileVersion(dir.Win() + name)) << name;
  EXPECT_FALSE(rtl::ReadFileVersion(rtl::FromLinuxPath("/bin/sh")));
}

}  // namespace
