// Names stay in their folders: which register lines and "FileName" values
// name a seal file, and which count as missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/files/Path.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/dialogs/SealFolders.h"
#include "prf/src/dialogs/SealRegister.h"
#include "tests/prf/src/dialogs/SealHost.h"

namespace {

namespace fs = std::filesystem;

// Fixture that puts three seals and a link in the seal folder, and one file outside it in the host
// folder and in Other. The link lies inside the seal folder but resolves to x.INB outside it, so a
// name check alone cannot tell it apart.
class SealFolders : public SealHost {
protected:
  void SetUp() override {
    SealHost::SetUp();
    for (const char8_t* name : {u8"EInkan/測定.INB", u8"EInkan/表.INB", u8"EInkan/a.INB", u8"x.INB", u8"Other/a.INB"})
      host_.Write(Utf8(name), "seal");
    fs::create_symlink(host_ / "x.INB", host_ / "EInkan/link.INB");
  }
};

TEST_F(SealFolders, OnlyNamesInsideTheSealFolderAreUsed) {
  // Names are appended to both folders directly, as in folder + "a.INB", so each folder string
  // ends in its separator.
  const std::string folder = Dat().SealFolder, host = Dat().HostFolder;
  const auto cp = [](const char8_t* s) { return rtl::Utf8ToCp932(Utf8(s)); };
  struct Case {
    const char* what;
    std::string value;
    bool line;         // a register line, else a "FileName"
    std::string used;  // the file it names; empty when it counts as missing
  };
  // A case with line true goes through SealFileOf as a register line. Any other case goes through
  // SealFileInRegister as a "FileName". In CP932 the second byte of 表 is 0x5C, the backslash, so a
  // check that splits on bytes would cut that name in two.
  const Case cases[] = {
      {"Japanese line", cp(u8"測定.INB"), true, folder + cp(u8"測定.INB")},
      {"line with trail byte 0x5C", cp(u8"表.INB"), true, folder + cp(u8"表.INB")},
      {"full path in the folder", folder + "a.INB", false, folder + "a.INB"},
      {"line leading up", "..\\x.INB", true, ""},
      {"line with a slash", "a/b.INB", true, ""},
      {"line with a drive", "C:x.INB", true, ""},
      {"line with a control character", "a\x01.INB", true, ""},
      {"line ..", "..", true, ""},
      {"path outside the folder", host + "Other\\a.INB", false, ""},
      {"link leading out, as a line", "link.INB", true, ""},
      {"link leading out, as a path", folder + "link.INB", false, ""},
      {"relative FileName", cp(u8"EInkan\\測定.INB"), false, host + cp(u8"EInkan\\測定.INB")},
      {"relative FileName leading out", "EInkan\\..\\..\\x.INB", false, ""},
  };
  // Relative names count below the host folder, whatever the current folder.
  const fs::path current = fs::current_path();
  // Other holds its own a.INB, so a name resolved against the current folder instead of the host
  // folder would find a real but wrong file.
  fs::current_path(host_ / "Other");
  for (const Case& c : cases)
    EXPECT_EQ(c.line ? SealFileOf(Dat(), c.value) : SealFileInRegister(c.value), c.used) << c.what;
  // EXPECT_EQ does not abort on failure, so the old current folder is always restored here.
  fs::current_path(current);
}

TEST_F(SealFolders, AnEntryThatCountsAsMissingHasNoAgeAndDeletesNoFile) {
  // Three entries of three lines each, with the file name as the middle line: an upward name, a
  // link that leads out, and a real seal.
  rtl::TStringList list{"a", "..\\x.INB", "100", "b", "link.INB", "100", "c", "a.INB", "100"};
  SaveRegister(Dat(), list);
  const std::vector<rtl::TFileTime> ages = RegisterFileAges(Dat());
  ASSERT_EQ(ages.size(), 3u);
  // An age of -1 marks an entry that counts as missing. Only the third entry names a real file, so
  // only its age is positive.
  EXPECT_EQ(ages[0], -1);
  EXPECT_EQ(ages[1], -1);
  EXPECT_GT(ages[2], 0);
  // Index 1 is deleted first so that index 0 still names the first entry. The later Count of 3,
  // from nine strings, matches each deletion dropping its entry's three lines.
  DeleteSeal(Dat(), list, 1);
  DeleteSeal(Dat(), list, 0);
  EXPECT_TRUE(fs::exists(host_ / "x.INB"));
  EXPECT_TRUE(fs::is_symlink(host_ / "EInkan/link.INB"));
  EXPECT_EQ(list.Count(), 3);
  // Deleting seals never removes the seal folder itself.
  EXPECT_TRUE(rtl::DirectoryExists(Dat().SealFolder));
}

TEST_F(SealFolders, PlainFileNamesAreCheckedByCharacters) {
  EXPECT_TRUE(IsPlainFileName(rtl::Utf8ToCp932(Utf8(u8"ソ表.INB"))));  // trail bytes 0x5C
  // The rejected names cover empty and dot names, both separators, a drive colon, CR and LF, and
  // the DEL character 0x7F.
  for (const char* name : {"", ".", "..", "a\\b", "a/b", "c:", "a\r", "a\n", "\x7F"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
