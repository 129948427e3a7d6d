/*
 * These tests cover host-folder lookup, ResolveUserIni's copy of settings templates into a user
 * folder, reading a program's version, and font listing. LQN_FILE_VERSION stamps this test program
 * so that GetFileVersion can read it back from /proc/self/exe. ResolveUserIniTest points
 * LQN_HOST_ROOT at a temp folder, so ExeFolder and AppFolder resolve there. Put sets each file's
 * write time relative to the single now_, so ages compare exactly.
 */
#include "lib/foundation/Tools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/files/FileSystem.h"
#include "platform/files/FileVersion.h"
#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

// GetFileVersion below must read back these same four numbers from the running executable.
LQN_FILE_VERSION(3, 7, 0, 12);

namespace {

// 86400 seconds of TFileTime, at 10000000 units per second.
constexpr rtl::TFileTime kDay = 86400LL * 10000000;
// Both folders end in a backslash because ResolveUserIni's result is that folder followed directly
// by the file name.
const char* const kSys = "Yek\\Prf3\\Sys\\";
const char* const kUsr = "Yek\\Prf3\\Usr\\";

class ResolveUserIniTest : public ::testing::Test {
protected:
  void SetUp() override { setenv("LQN_HOST_ROOT", dir_.Linux().c_str(), 1); }
  void TearDown() override { unsetenv("LQN_HOST_ROOT"); }

  // A file below the host folder with the given bytes and age (days from now).
  void Put(const std::string& rel, const std::string& bytes, int days) {
    dir_.Write(rel, bytes);
    ASSERT_TRUE(rtl::SetFileLastWriteTime(dir_.Win() + rel, now_ + days * kDay));
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(dir_.Linux(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempFolder dir_;
  rtl::TFileTime now_ = rtl::FileTimeNow();
};

TEST_F(ResolveUserIniTest, TheHostFolderIsTheExeFolder) {
  EXPECT_EQ(ExeFolder(), dir_.Win());
  EXPECT_EQ(AppFolder(), dir_.Win());
}

// With both A.tin and A.ini in Sys, the .tin is the file copied, and its user path is returned.
TEST_F(ResolveUserIniTest, AShippedTinWinsOverAnIni) {
  Put("Yek/Prf3/Sys/A.tin", "tin", 0);
  Put("Yek/Prf3/Sys/A.ini", "ini", 0);
  EXPECT_EQ(ResolveUserIni(ExeFolder(), kSys, kUsr, "A"), dir_.Win() + kUsr + "A.tin");
  EXPECT_EQ(Read("Yek/Prf3/Usr/A.tin"), "tin");
}

TEST_F(ResolveUserIniTest, TheUserCopyIsReplacedUnlessNewerAndNotEmpty) {
  struct Case {
    const char* what;
    bool userExists;
    std::string userBytes;
    int userDays;
    std::string expected;
  } cases[] = {
      {"missing", false, "", 0, "template"},
      {"older", true, "user", -1, "template"},
      {"same time", true, "user", 0, "template"},
      {"newer", true, "user", 1, "user"},
      {"newer but empty", true, "", 1, "template"},
  };
  // Each case gets its own folder and its own LQN_HOST_ROOT. The user copy survives only if it is
  // strictly newer than the template and not empty; an equal time still takes the template.
  for (const auto& c : cases) {
    TempFolder dir;
    setenv("LQN_HOST_ROOT", dir.Linux().c_str(), 1);
    dir.Write("Yek/Prf3/Sys/A.ini", "template");
    ASSERT_TRUE(rtl::SetFileLastWriteTime(dir.Win() + kSys + "A.ini", now_));
    if (c.userExists) {
      dir.Write("Yek/Prf3/Usr/A.ini", c.userBytes);
      ASSERT_TRUE(rtl::SetFileLastWriteTime(dir.Win() + kUsr + "A.ini", now_ + c.userDays * kDay));
    }
    EXPECT_EQ(ResolveUserIni(ExeFolder(), kSys, kUsr, "A"), dir.Win() + kUsr + "A.ini") << c.what;
    std::ifstream in(dir.Linux("Yek/Prf3/Usr/A.ini"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.expected) << c.what;
  }
}

TEST_F(ResolveUserIniTest, CreatesTheWholeUserFolderPath) {
  Put("Yek/Prf3/Sys/B.ini", "b", 0);
  // The missing Deep folder is created on the way to the copy.
  EXPECT_EQ(ResolveUserIni(ExeFolder(), kSys, "Yek\\Prf3\\Usr\\Deep\\", "B"),
            dir_.Win() + "Yek\\Prf3\\Usr\\Deep\\B.ini");
  EXPECT_EQ(Read("Yek/Prf3/Usr/Deep/B.ini"), "b");
}

TEST_F(ResolveUserIniTest, AReadOnlyTemplateGivesAWritableUserCopy) {
  Put("Yek/Prf3/Sys/R.ini", "new", 0);
  Put("Yek/Prf3/Usr/R.ini", "old", -1);
  // Both the template and the older user copy are read-only. The copy still overwrites the user
  // file and leaves it writable.
  for (auto rel : {"Yek\\Prf3\\Sys\\R.ini", "Yek\\Prf3\\Usr\\R.ini"})
    ASSERT_TRUE(rtl::FileSetAttr(dir_.Win() + rel, rtl::faReadOnly));
  ResolveUserIni(ExeFolder(), kSys, kUsr, "R");
  EXPECT_EQ(Read("Yek/Prf3/Usr/R.ini"), "new");
  EXPECT_EQ(rtl::FileGetAttr(dir_.Win() + kUsr + "R.ini") & rtl::faReadOnly, 0);
}

TEST_F(ResolveUserIniTest, WithoutTemplateTheOperationIsCancelled) {
  Put("Yek/Prf3/Usr/C.ini", "user", 0);
  // A user file with no template in Sys cancels with ESilentCancel instead of using the user file.
  EXPECT_THROW(ResolveUserIni(ExeFolder(), kSys, kUsr, "C"), rtl::ESilentCancel);
}

// A template that cannot be copied (a named pipe) still leaves an older user
// copy in use; without one the failure is reported.
TEST_F(ResolveUserIniTest, AFailedCopyFailsOnlyWithoutAUsableUserCopy) {
  dir_.MakeDir("Yek/Prf3/Sys");
  // A FIFO as template cannot be copied. D keeps its older user copy and returns its path, while
  // E, with no user copy, throws EInOutError.
  ASSERT_EQ(mkfifo(dir_.Linux("Yek/Prf3/Sys/D.ini").c_str(), 0600), 0);
  Put("Yek/Prf3/Usr/D.ini", "user", -1);
  EXPECT_EQ(ResolveUserIni(ExeFolder(), kSys, kUsr, "D"), dir_.Win() + kUsr + "D.ini");
  EXPECT_EQ(Read("Yek/Prf3/Usr/D.ini"), "user");
  ASSERT_EQ(mkfifo(dir_.Linux("Yek/Prf3/Sys/E.ini").c_str(), 0600), 0);
  EXPECT_THROW(ResolveUserIni(ExeFolder(), kSys, kUsr, "E"), rtl::EInOutError);
}

TEST(GetFileVersion, ReadsTheProgramsVersionOrZeros) {
  EXPECT_EQ(GetFileVersion(rtl::FromLinuxPath("/proc/self/exe")), (std::array<uint16_t, 4>{3, 7, 0, 12}));
  TempFolder dir;
  dir.Write("plain.txt", "x");
  // A file without a version gives four zeros.
  EXPECT_EQ(GetFileVersion(dir.Win() + "plain.txt"), (std::array<uint16_t, 4>{}));
}

std::vector<std::string> FontNames(int filter) {
  // The list starts with a leftover entry, so the tests can check that GetFontNames clears it
  // before filling. With filter 0 each name carries a leading '0' for fixed pitch and '1'
  // otherwise.
  rtl::TStringList list{"left over"};
  GetFontNames(list, filter);
  return {list.begin(), list.end()};
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(GetFontNames, OffersTheWindowsFacesWithTheirPitch) {
  auto all = FontNames(0);
  for (std::string face : {"ＭＳ 明朝", "@ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "@ＭＳ Ｐ明朝"}) {
    char pitch = rtl::gfx::TFontFace::Find(face).FixedPitch() ? '0' : '1';
    EXPECT_TRUE(Contains(all, pitch + face)) << face;
  }
  EXPECT_FALSE(Contains(all, "left over"));
}

TEST(GetFontNames, FilterSevenKeepsFixedPitchHorizontalDoubleByteFaces) {
  // Filter 7 returns bare names with no pitch prefix. It keeps exactly the fixed-pitch faces that
  // have no leading "@" and hold at least one two-byte character, found by stepping through the
  // name with CharLenAt. Filter 2 drops the "@" faces.
  auto all = FontNames(0), kept = FontNames(7);
  for (const std::string& name : kept) EXPECT_TRUE(Contains(all, "0" + name)) << name;
  for (const std::string& entry : all) {
    std::string name = entry.substr(1);
    bool doubleByte = false;
    for (size_t i = 0; i < name.size(); i += rtl::CharLenAt(name, i)) doubleByte |= rtl::CharLenAt(name, i) == 2;
    bool wanted = entry[0] == '0' && name[0] != '@' && doubleByte;
    EXPECT_EQ(Contains(kept, name), wanted) << name;
  }
  auto horizontal = FontNames(2);
  EXPECT_TRUE(Contains(horizontal, "ＭＳ 明朝"));
  EXPECT_FALSE(Contains(horizontal, "@ＭＳ 明朝"));
}

}  // namespace
