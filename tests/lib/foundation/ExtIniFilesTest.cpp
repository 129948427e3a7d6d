/*
 * Tests TExtIniFile, which reads and writes an ini file named by a Windows-form path, against real
 * files in a temporary folder. Each test either writes a file with TempFolder::Write or lets the
 * object create one, then calls the ini methods. It checks the returned values, or the exact bytes
 * read back with TempFolder::Read. The tests expect each write to reach the file at once, so two
 * objects on one file stay in step. Section and key names are matched without regard to letter
 * case.
 */
#include "lib/foundation/ExtIniFiles.h"

#include <gtest/gtest.h>

#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/TreeIni.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {


// Turns the temp folder's Linux path into the Windows form the ini classes are given; every test
// builds its file names through this.
std::string WinPath(const TempFolder& dir, std::string_view name) { return rtl::FromLinuxPath(dir / name); }

TEST(ExtIniFile, TwoObjectsOnOneFileSeeEachOthersWritesAtOnce) {
  TempFolder dir;
  TExtIniFile a(WinPath(dir, "LQN21000.ini"));
  TExtIniFile b(WinPath(dir, "LQN21000.ini"));
  a.WriteString("Common Setting", "KC 1", "$00FF");
  // The write through a and the read through b differ only in letter case, so the match must
  // ignore case, and b must see a's write without being reopened.
  EXPECT_EQ(b.ReadString("common setting", "kc 1", ""), "$00FF");
  b.WriteInteger("Common Setting", "KC 1", 7);
  EXPECT_EQ(a.ReadInteger("Common Setting", "KC 1", 0), 7);
  b.DeleteKey("Common Setting", "KC 1");
  EXPECT_FALSE(a.ValueExists("Common Setting", "KC 1"));
  EXPECT_TRUE(a.SectionExists("Common Setting"));
  // EraseSection is given the name in upper case and still removes the section that b sees.
  a.EraseSection("COMMON SETTING");
  EXPECT_FALSE(b.SectionExists("Common Setting"));
}

TEST(ExtIniFile, TypedReadsGiveTheirDefaults) {
  TempFolder dir;
  dir.Write("t.ini",
            "[S]\r\nHex=$1F\r\nC=0x10\r\nBad=12a\r\nZero=0\r\nTwo=2\r\nF= 2.5 \r\nFx=1.5x\r\n"
            "T=True\r\nEmpty=\r\n");
  TExtIniFile ini(WinPath(dir, "t.ini"));
  // A leading "$" and a "0x" prefix both read as hex, so $1F is 31 and 0x10 is 16, while "12a" has
  // trailing letters and gives the default.
  EXPECT_EQ(ini.ReadInteger("S", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("S", "C", 0), 16);
  EXPECT_EQ(ini.ReadInteger("S", "Bad", -1), -1);
  // ReadBool reads a number: 0 is false and any other value, here 2, is true; only a missing key
  // falls back to the default.
  EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
  // Spaces around " 2.5 " are tolerated, but trailing text ("1.5x") or an empty value gives the
  // default.
  EXPECT_DOUBLE_EQ(ini.ReadFloatVal("S", "F", 0), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloatVal("S", "Fx", 9), 9);
  EXPECT_DOUBLE_EQ(ini.ReadFloatVal("S", "Empty", 9), 9);
  // ReadBoolStr wants the word: "True" is true and a missing key gives the default, but a present
  // value that is not "True", such as 2, is false even with a default of true.
  EXPECT_TRUE(ini.ReadBoolStr("S", "T", false));
  EXPECT_TRUE(ini.ReadBoolStr("S", "Missing", true));
  EXPECT_FALSE(ini.ReadBoolStr("S", "Missing", false));
  EXPECT_FALSE(ini.ReadBoolStr("S", "Two", true));
  // A key that exists with an empty value returns "", not the default.
  EXPECT_EQ(ini.ReadString("S", "Empty", "def"), "");
  EXPECT_EQ(ini.ReadString("S", "Missing", "def"), "def");
}

TEST(ExtIniFile, TypedWritesUseFixedForms) {
  TempFolder dir;
  TExtIniFile ini(WinPath(dir, "w.ini"));
  ini.WriteBool("S", "B", true);
  ini.WriteBoolStr("S", "BS", false);
  ini.WriteFloatVal("S", "F", 0.25);
  ini.WriteInteger("S", "I", -3);
  // The file is created by the first write. WriteBool stores 1 and WriteBoolStr the word False,
  // and keys follow in write order with CRLF line ends.
  EXPECT_EQ(dir.Read("w.ini"), "[S]\r\nB=1\r\nBS=False\r\nF=0.25\r\nI=-3\r\n");
}

TEST(ExtIniFile, ReadSectionValuesKeepsEmptyValuesAndOtherLines) {
  TempFolder dir;
  dir.Write("v.ini", "[Form Information]\r\nA=1\r\nEmpty=\r\nB=2\r\n");
  TExtIniFile ini(WinPath(dir, "v.ini"));
  TExtStringList list;
  list.SetText("a=old\r\nZ=keep");
  // The list is merged, not replaced: "a=old" matches A without regard to case and takes the
  // file's line in its place, Z=keep stays, and keys new to the list are appended.
  ini.ReadSectionValues("form information", list);
  EXPECT_EQ(list.Text(), "A=1\r\nZ=keep\r\nEmpty=\r\nB=2\r\n");

  // With KeepEmpty off, the result holds only the section's non-empty entries; Empty= is dropped,
  // and so is Z=keep, which the file never held.
  ini.KeepEmpty = false;
  ini.ReadSectionValues("Form Information", list);
  EXPECT_EQ(list.Text(), "A=1\r\nB=2\r\n");
}

TEST(ExtIniFile, KeysAndSectionsAreListedInFileOrder) {
  TempFolder dir;
  dir.Write("k.ini", "[A]\r\nx=1\r\ny=\r\n  [B]\r\n");
  TExtIniFile ini(WinPath(dir, "k.ini"));
  rtl::TStringList list{"stale"};
  // ReadSection replaces the list's contents with key names, including y, whose value is empty;
  // the indented "  [B]" line still counts as a section header for ReadSections.
  ini.ReadSection("a", list);
  EXPECT_EQ(list.Text(), "x\r\ny\r\n");
  ini.ReadSections(list);
  EXPECT_EQ(list.Text(), "A\r\nB\r\n");
}

TEST(ExtIniFile, WriteSectionValuesWritesNamedLinesOnly) {
  TempFolder dir;
  dir.Write("s.ini", "[Title Text]\r\nKeep=1\r\nT1=old\r\n");
  TExtIniFile ini(WinPath(dir, "s.ini"));
  // Only name=value lines are written: "=x" has no name and "plain" has no "=". T3 keeps "a=b"
  // because the split is at the first "=", and T1 is replaced where it stands.
  ini.WriteSectionValues("Title Text", rtl::TStringList{"T1=new", "=x", "plain", "T2=", "T3=a=b"});
  EXPECT_EQ(dir.Read("s.ini"), "[Title Text]\r\nKeep=1\r\nT1=new\r\nT2=\r\nT3=a=b\r\n");
}

// Page settings files are tree-ini texts that are also written as ini files.
TEST(ExtIniFile, WritingATreeIniTextKeepsItsOtherLines) {
  TempFolder dir;
  const std::string original =
      "; page\r\n"
      "[Form Information]\r\n"
      "Visible=True\r\n"
      "\r\n"
      "[Page Attribute 0]\r\n"
      "  [Frame]\r\n"
      "  Left=10\r\n"
      "    [Font]\r\n"
      "    Name=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\n";
  dir.Write("LQN21001.ini", original);
  TExtIniFile ini(WinPath(dir, "LQN21001.ini"));
  ini.WriteBoolStr("Form Information", "Visible", false);
  // Frame exists only as an indented header, so the new key goes after its last line and before
  // the nested [Font], with the same two-space indent. The comment, the blank line and the
  // non-ASCII bytes come back unchanged.
  ini.WriteString("Frame", "Top", "5");
  EXPECT_EQ(dir.Read("LQN21001.ini"),
            "; page\r\n[Form Information]\r\nVisible=False\r\n\r\n[Page Attribute 0]\r\n"
            "  [Frame]\r\n  Left=10\r\n  Top=5\r\n    [Font]\r\n    Name=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\n");

  // Reading back through TTreeIni shows the indentation still nests Frame under Page Attribute 0,
  // and Font under Frame.
  TTreeIni tree(WinPath(dir, "LQN21001.ini"));
  EXPECT_EQ(tree.ReadString("Page Attribute 0\\Frame", "Top", ""), "5");
  EXPECT_EQ(tree.ReadString("Page Attribute 0\\Frame\\Font", "Name", ""), "\x82\x6C\x82\x72 \x96\xBE\x92\xA9");
}

TEST(ExtIniFile, WriteIntoAMissingFolderThrows) {
  TempFolder dir;
  TExtIniFile ini(WinPath(dir, "Missing/x.ini"));
  // The folder does not exist, so the write throws EInOutError and the later read still returns
  // its default.
  EXPECT_THROW(ini.WriteString("S", "k", "v"), rtl::EInOutError);
  EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
}

}  // namespace
