/*
 * Tests TFirstValueChange::Apply, which runs a migration script, Def/LQN2100.ini, against the user
 * files Usr/LQN2100<n>.ini. The shipped files Sys/LQN2100<n>.ini serve as reference. Each script
 * line names a file number, section and key, and its section header picks the action: shipped
 * value over a matching old value, matching or replacing part of a value, deleting, resetting to
 * the shipped value, or moving a key. Apply returns a text naming bad lines, or an empty one. It
 * deletes the script once run.
 */
#include "prf/src/FirstValueChange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "tests/support/TempFolder.h"

namespace {

class FirstValueChange : public ::testing::Test {
protected:
  // exe_ stands for the program folder; the script and the settings files sit under Yek/Prf3.
  void Script(const std::string& text) const { exe_.Write("Yek/Prf3/Def/LQN2100.ini", text); }
  bool ScriptExists() const { return std::filesystem::exists(exe_ / "Yek/Prf3/Def/LQN2100.ini"); }
  void Usr(const std::string& file, const std::string& text) const { exe_.Write("Yek/Prf3/Usr/LQN2100" + file + ".ini", text); }
  void Sys(const std::string& file, const std::string& text) const { exe_.Write("Yek/Prf3/Sys/LQN2100" + file + ".ini", text); }
  // Opens the file by its Windows-style path, the form Apply is given.
  TExtIniFile UsrIni(const std::string& file) const { return TExtIniFile(exe_.Win() + "Yek\\Prf3\\Usr\\LQN2100" + file + ".ini"); }
  std::string Apply() const { return TFirstValueChange::Apply(exe_.Win(), "LQN2100"); }

  TempFolder exe_;
};

// A user file lacking the key also ends with the shipped 67, while a value other than the script's
// old value (12) is kept.
TEST_F(FirstValueChange, SameValueTakesTheShippedValueOnlyWhereTheOldOneStands) {
  struct Case {
    const char* user;
    const char* expected;
  } cases[] = {
      {"[Form Information]\r\nPaperSize=9\r\n", "67"},
      {"[Form Information]\r\nVisible=True\r\n", "67"},
      {"[Form Information]\r\nPaperSize=12\r\n", "12"},
  };
  for (const Case& c : cases) {
    Sys("1", "[Form Information]\r\nPaperSize=67\r\n");
    Usr("1", c.user);
    Script("[SameValueIni]\r\n1.Form Information.PaperSize=9\r\n");
    EXPECT_EQ(Apply(), "");
    EXPECT_EQ(UsrIni("1").ReadString("Form Information", "PaperSize", ""), c.expected) << c.user;
  }
}

TEST_F(FirstValueChange, PartsValueMatchesInsideTheUserValue) {
  Sys("0", "[Common Setting]\r\nKC 1=$000000FF\r\n");
  Usr("0", "[Common Setting]\r\nKC 1=$00FF0000\r\nKC 2=$00AA0000\r\n");
  Script("[SamePartsValueIni]\r\n0.Common Setting.KC 1=$00FF\r\n0.Common Setting.KC 2=$00FF\r\n");
  Apply();
  // "$00FF" occurs inside KC 1's value, so the whole value becomes the shipped one. KC 2's value
  // does not contain it and stays.
  EXPECT_EQ(UsrIni("0").ReadString("Common Setting", "KC 1", ""), "$000000FF");
  EXPECT_EQ(UsrIni("0").ReadString("Common Setting", "KC 2", ""), "$00AA0000");
}

TEST_F(FirstValueChange, PartsReplaceReplacesEveryOccurrenceAlsoInsideWords) {
  Usr("2", "[Header Attribute]\r\nText1=工事 and 工事名\r\n");
  // The old and new texts are separated by CR LF, written either as #13#10 or as #$D#$A.
  Script("[SamePartsValueReplace]\r\n2.Header Attribute.Text1=工事#13#10件名\r\n"
         "2.Header Attribute.Text2=工事#$D#$A件名\r\n");
  EXPECT_EQ(Apply(), "");
  // Both occurrences are replaced, including the one inside 工事名.
  EXPECT_EQ(UsrIni("2").ReadString("Header Attribute", "Text1", ""), "件名 and 件名名");
  // A key the user file lacks is not made up from the instruction.
  EXPECT_FALSE(UsrIni("2").ValueExists("Header Attribute", "Text2"));
}

TEST_F(FirstValueChange, DeleteInitAndMoveActOnExistingKeysOnly) {
  Sys("1", "[Form Information]\r\nMagnify=0.9\r\nHorzOfs=5\r\n");
  Usr("1", "[Form Information]\r\nPaperSize=9\r\nMagnify=1\r\nVertOfs=2\r\nVisible=False\r\n");
  Script("[SameKeyDelete]\r\n1.Form Information.VertOfs=\r\n"
         "[SameKeyInit]\r\n1.Form Information.Magnify=\r\n1.Form Information.HorzOfs=\r\n"
         "[MoveKey]\r\n1.Form Information.Visible=0\r\n1.Form Information.Absent=0\r\n");
  EXPECT_EQ(Apply(), "");
  rtl::TStringList lines;
  UsrIni("1").ReadSectionValues("Form Information", lines);
  // VertOfs is deleted and Magnify takes the shipped 0.9. HorzOfs is not added, since the user
  // file lacks it. The move of the absent key does nothing.
  ASSERT_EQ(lines.Count(), 3);
  // Visible has moved to position 0.
  EXPECT_EQ(lines[0], "Visible=False");
  EXPECT_EQ(lines[1], "PaperSize=9");
  EXPECT_EQ(lines[2], "Magnify=0.9");
}

TEST_F(FirstValueChange, MissingTargetOrShippedFileSkipsTheLine) {
  Usr("1", "[Form Information]\r\nPaperSize=9\r\n");
  Script("[SameValueIni]\r\n1.Form Information.PaperSize=9\r\n3.Form Information.PaperSize=9\r\n");
  EXPECT_EQ(Apply(), "");
  // File 1 has no shipped file and file 3 has neither file, so both lines are skipped.
  EXPECT_EQ(UsrIni("1").ReadString("Form Information", "PaperSize", ""), "9");
  EXPECT_FALSE(std::filesystem::exists(exe_ / "Yek/Prf3/Usr/LQN21003.ini"));
}

TEST_F(FirstValueChange, ScriptRunsOnceAndIsDeleted) {
  Sys("1", "[Form Information]\r\nPaperSize=67\r\n");
  Usr("1", "[Form Information]\r\nPaperSize=9\r\n");
  Script("[SameValueIni]\r\n1.Form Information.PaperSize=9\r\n");
  // The script is made read-only, yet Apply still removes it.
  std::filesystem::permissions(exe_ / "Yek/Prf3/Def/LQN2100.ini", std::filesystem::perms::owner_read);
  Apply();
  EXPECT_FALSE(ScriptExists());
  UsrIni("1").WriteString("Form Information", "PaperSize", "9");
  // The second run finds no script, so the restored old value stays.
  EXPECT_EQ(Apply(), "");
  EXPECT_EQ(UsrIni("1").ReadString("Form Information", "PaperSize", ""), "9");
}

TEST_F(FirstValueChange, BadLinesAreReportedWhileTheOthersRunAndTheScriptGoes) {
  Sys("1", "[Form Information]\r\nPaperSize=67\r\n");
  Usr("1", "[Form Information]\r\nPaperSize=9\r\nVisible=True\r\n");
  Script("[SameValueIni]\r\nno instruction\r\n"
         "[SamePartsValueReplace]\r\n1.Form Information.Visible=True\r\n"
         "[MoveKey]\r\n1.Form Information.Visible=x\r\n1.Form Information.PaperSize=5\r\n"
         "1.Form Information.Visible=1\r\n"
         "[SameKeyInit]\r\n1.Form Information.PaperSize=\r\n");
  const std::string faults = Apply();
  // Faults reported: a line without a file.section.key form, a replacement with no separator, a
  // move to a non-number, and a move to position 5, beyond the section's two keys.
  EXPECT_NE(faults.find("no instruction"), std::string::npos);
  EXPECT_NE(faults.find("[SamePartsValueReplace] 1.Form Information.Visible=True"), std::string::npos);
  EXPECT_NE(faults.find("Visible=x"), std::string::npos);
  EXPECT_NE(faults.find("PaperSize=5"), std::string::npos);
  EXPECT_FALSE(ScriptExists());
  rtl::TStringList lines;
  UsrIni("1").ReadSectionValues("Form Information", lines);
  ASSERT_EQ(lines.Count(), 2);
  // The valid lines still run: SameKeyInit sets PaperSize to the shipped 67, and Visible moves to
  // position 1, where it already was.
  EXPECT_EQ(lines[0], "PaperSize=67");
  EXPECT_EQ(lines[1], "Visible=True");
}

TEST_F(FirstValueChange, NoScriptNothingHappens) {
  Usr("1", "[Form Information]\r\nPaperSize=9\r\n");
  EXPECT_EQ(Apply(), "");
  EXPECT_EQ(UsrIni("1").ReadString("Form Information", "PaperSize", ""), "9");
}

}  // namespace
