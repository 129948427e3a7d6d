/*
 * Tests TExtStringList, a name=value string list with typed reads and writes, lookups that may or
 * may not ignore case, and a packed binary file form. Typed reads parse the value text and fall
 * back to a default or a marker rather than throwing. Writes produce fixed text forms that the
 * reads accept back. The PackedFile fixture gives each test a fresh temporary path, and its tests
 * check IsReadableBinFile against good, missing and damaged images.
 */
#include "lib/foundation/ExtStringList.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ExtStringList, TypedReadsNeverThrowAndGiveTheirDefaults) {
  TExtStringList list;
  list.SetText("Visible=\r\nShown=true\r\nKC 3=abc\r\nKC 4=$FF\r\nW=-12\r\nR=2.5E1\r\nBad=1,5\r\nS=");
  // An empty value gives the default, so "Visible=" reads as true here.
  EXPECT_TRUE(list.ReadBool("Visible", true));
  EXPECT_FALSE(list.ReadBool("Shown", true));  // only the exact "True" is true
  EXPECT_FALSE(list.BoolValue("Shown"));

  // Text that does not parse gives kNoValue from IntValue, while IntValue0 turns it into 0 and
  // ReadInteger into the caller's default.
  EXPECT_EQ(list.IntValue("KC 3"), TExtStringList::kNoValue);
  EXPECT_EQ(list.IntValue("missing"), 0x1FFFFFFF);
  EXPECT_EQ(list.IntValue0("KC 3"), 0);
  EXPECT_EQ(list.ReadInteger("KC 3", 7), 7);
  // IndexedIntValue("KC", 4) looks up the name "KC 4" and reads $FF as hex, 255.
  EXPECT_EQ(list.IndexedIntValue("KC", 4), 255);
  EXPECT_EQ(list.ReadColor("W", 0), -12);

  EXPECT_DOUBLE_EQ(list.FloatValue("R"), 25.0);
  // A comma is not a decimal point here: "1,5" gives 0 from FloatValue and the default from
  // ReadFloat.
  EXPECT_DOUBLE_EQ(list.FloatValue("Bad"), 0.0);
  EXPECT_DOUBLE_EQ(list.ReadFloat("Bad", 1.5), 1.5);
  EXPECT_DOUBLE_EQ(list.IndexedFloatValue("KC", 3), 0.0);

  EXPECT_EQ(list.ReadString("S", "def"), "");  // present but empty
  EXPECT_EQ(list.ReadString("T", "def"), "def");
  EXPECT_EQ(list.IndexedStrValue("KC", 3), "abc");
}

TEST(ExtStringList, WritesUseFixedTextForms) {
  TExtStringList list;
  list.WriteBool("B", true);
  // WriteHex always writes eight digits after "$", so -1 becomes $FFFFFFFF and ReadColor reads it
  // back as -1. Indexed writes join the name and the index with a space, as in "TX 3".
  list.WriteHex("C", 0x00FF00);
  list.WriteHex("N", -1);
  list.WriteInteger("I", -42);
  list.WriteFloat("F", 0.25);
  list.WriteIndexedString("TX", 3, "表");
  list.WriteIndexedBool("V", 1, false);
  list.WriteIndexedInteger("KC", 12, 5);
  EXPECT_EQ(list.Text(),
            "B=True\r\nC=$0000FF00\r\nN=$FFFFFFFF\r\nI=-42\r\nF=0.25\r\nTX 3=表\r\n"
            "V 1=False\r\nKC 12=5\r\n");
  EXPECT_EQ(list.ReadColor("C", 0), 0x00FF00);
  EXPECT_EQ(list.ReadColor("N", 0), -1);
}

TEST(ExtStringList, EmptyValuesAreKeptOrDeletedByKeepEmpty) {
  TExtStringList list;
  list.SetValue("A", "1");
  // While KeepEmpty is on, setting an empty value keeps the line as "A="; with it off, an empty
  // value deletes the line, and the name "a" still matches without regard to case.
  list.SetValue("A", "");
  EXPECT_EQ(list.Text(), "A=\r\n");
  list.KeepEmpty = false;
  list.SetValue("A", "2");
  list.SetValue("a", "");
  EXPECT_EQ(list.Count(), 0);
}

TEST(ExtStringList, CaseSensitiveLookups) {
  TExtStringList list;
  list.SetText("Name=1\r\nname=2\r\nLine");
  // Lookups ignore case by default and return the first match; with CaseSensitive on, both name
  // matches and IndexOf on whole lines must be exact.
  EXPECT_EQ(list.GetValue("NAME"), "1");
  EXPECT_EQ(list.IndexOf("LINE"), 2);
  list.CaseSensitive = true;
  EXPECT_EQ(list.GetValue("name"), "2");
  EXPECT_EQ(list.FindName("NAME"), -1);
  EXPECT_EQ(list.IndexOf("LINE"), -1);
  EXPECT_EQ(list.IndexOf("Line"), 2);
}

class PackedFile : public ::testing::Test {
protected:
  TempFolder dir;
  std::string path = dir / "list.tin";
};

TEST_F(PackedFile, PlainAndRotatedImages) {
  TExtStringList list;
  list.Add("ab");
  list.Add("");
  list.WriteBinFile(path, false);
  // The image is one flag byte, then the count 2 as a little-endian 32-bit number, then each
  // string. A string is a 32-bit length that counts its trailing zero, then the bytes, then that
  // zero, so "ab" has length 3 and the empty string length 1.
  EXPECT_EQ(dir.Read("list.tin"),
            std::string("\x00\x02\x00\x00\x00\x03\x00\x00\x00\x61\x62\x00\x01\x00\x00\x00\x00", 17));
  list.WriteBinFile(path, true);
  // Rotation sets the flag byte to 1 and changes only the text bytes; the counts and the zero
  // terminators stay as they are.
  EXPECT_EQ(dir.Read("list.tin"),
            std::string("\x01\x02\x00\x00\x00\x03\x00\x00\x00\x58\x98\x00\x01\x00\x00\x00\x00", 17));
}

TEST_F(PackedFile, RoundTripsEveryByte) {
  TExtStringList list;
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  list.Add(all);
  list.Add("[表示]=ソ");
  for (bool rotate : {false, true}) {
    // Every byte from 1 to 255, and the double-byte text, must survive both forms. LoadFromBinFile
    // takes no rotate flag and reads either form.
    list.SaveToBinFile(path, rotate);
    TExtStringList back;
    // The stale line must not survive, so loading replaces the list.
    back.Add("stale");
    back.LoadFromBinFile(path);
    EXPECT_EQ(back.Text(), list.Text()) << rotate;
    EXPECT_TRUE(IsReadableBinFile(path));
  }
}

TEST_F(PackedFile, MissingFileLoadsEmptyAndEmptyNameWritesNothing) {
  TExtStringList list;
  list.Add("x");
  // A missing file empties the list instead of throwing.
  list.LoadFromBinFile(dir / "missing.tin");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(IsReadableBinFile(dir / "missing.tin"));
  list.Add("x");
  // An empty file name writes nothing and does not throw.
  EXPECT_NO_THROW(list.WriteBinFile("", false));
}

// Damaged files end in an error at their real end: no read past it and no
// allocation sized by a damaged count or length.
TEST_F(PackedFile, DamagedFilesAreReportedNotTrusted) {
  const std::string cases[] = {
      std::string("\x00\x02\x00", 3),                                   // header cut short
      std::string("\x00\xFF\xFF\xFF\x7F\x02\x00\x00\x00\x61\x00", 11),  // count past the records
      std::string("\x00\x01\x00\x00\x00\xF0\xFF\xFF\x7F\x61\x00", 11),  // length past the end
      std::string("\x00\x01\x00\x00\x00\x00\x00\x00\x80", 9),           // negative length
      std::string("\x00\xFF\xFF\xFF\xFF", 5),                           // negative count
  };
  for (const std::string& image : cases) {
    dir.Write("bad.tin", image);
    TExtStringList list;
    // Each image makes the load throw EInOutError and is reported as unreadable by
    // IsReadableBinFile.
    EXPECT_THROW(list.LoadFromBinFile(dir / "bad.tin"), rtl::EInOutError);
    EXPECT_FALSE(IsReadableBinFile(dir / "bad.tin"));
  }
}

TEST_F(PackedFile, StringEndsAtItsFirstZeroByte) {
  // The record claims 4 bytes: "a", 0, "b", 0. The string stops at the first zero, which gives
  // "a".
  dir.Write("z.tin", std::string("\x00\x01\x00\x00\x00\x04\x00\x00\x00\x61\x00\x62\x00", 13));
  TExtStringList list;
  list.LoadFromBinFile(dir / "z.tin");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], "a");
}

}  // namespace
