#include "lib/foundation/SettingsNumbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

// A list as a settings file gives it: the value of "k" with where it stands.
TExtStringList ListOf(const std::string& value) {
  TExtStringList list;
  list.Add("k=" + value);
  list.Source = {"LQN21004.ini", "Page Attribute 0", ""};
  return list;
}

TEST(SettingsNumbers, EachKindTakesWhatItCanBeOnPaper) {
  struct Case {
    TNumberKind kind;
    double inside, outside;
  } cases[] = {
      {TNumberKind::Count, 1000, 1001},       {TNumberKind::Count, 0, -1},
      {TNumberKind::Size, 1700, 1e308},       {TNumberKind::Size, 0, -0.5},
      {TNumberKind::Length, -1700, -1701},    {TNumberKind::FontSize, -1000, 100000},
      {TNumberKind::Step, 0, 1e-300},         {TNumberKind::Step, 0.1, 2147483647},
      {TNumberKind::Offset, 1700, -1e308},    {TNumberKind::Decimals, 15, 2147483647},
      {TNumberKind::Scale, 0.01, 0},          {TNumberKind::Scale, 100, -2147483648.0},
      {TNumberKind::LineWidth, 300, 301},     {TNumberKind::Flags, 0xFFFF, 0x10000},
      {TNumberKind::Ratio, -1, 1e7},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(InRange(c.kind, c.inside)) << c.inside;
    EXPECT_FALSE(InRange(c.kind, c.outside)) << c.outside;
  }
  EXPECT_FALSE(InRange(TNumberKind::Length, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(InRange(TNumberKind::Size, std::numeric_limits<double>::infinity()));
}

// A value outside its kind is the default where there is one, else a
// settings error naming the file, the section and the key; missing and
// malformed values are the default as with every typed read.
TEST(SettingsNumbers, OutsideIsTheDefaultOrAnErrorThatSaysWhere) {
  struct Case {
    std::string value;
    int withDefault, without;
  } cases[] = {
      {"12", 12, 12},  {"1001", 3, -1}, {"-1", 3, -1}, {"2147483647", 3, -1},
      {"", 3, 0},      {"text", 3, 0},  {"2.5", 3, 0}, {"1E400", 3, 0},
  };
  for (const Case& c : cases) {
    const TExtStringList list = ListOf(c.value);
    EXPECT_EQ(ReadCount({list, "k"}, 3), c.withDefault) << c.value;
    if (c.without >= 0) {
      EXPECT_EQ(ReadCount({list, "k"}), c.without) << c.value;
      continue;
    }
    try {
      ReadCount({list, "k"});
      ADD_FAILURE() << c.value << ": no error";
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "設定値が範囲外です。LQN21004.ini [Page Attribute 0] k = " + c.value);
    }
  }
  EXPECT_EQ(ReadLength({ListOf("1e308"), "k"}, 5.5), 5.5);
  EXPECT_EQ(ReadWhole(TNumberKind::Length, {ListOf("2.5"), "k"}, 7), 7);
  EXPECT_THROW(ReadStep({ListOf("1e-300"), "k"}), rtl::ESettingsError);
}

// Every list read from a settings file knows where it stands: the sections
// of tree-ini files and of ini files.
TEST(SettingsNumbers, ListsReadFromFilesNameTheirPlace) {
  TempFolder dir;
  dir.Write("LQN20008.ini", "[Form 67]\r\nHist.GBottom=999999999999\r\n");
  const std::string file = rtl::FromLinuxPath(dir / "LQN20008.ini");
  const char* message = "設定値が範囲外です。LQN20008.ini [Form 67] Hist.GBottom = 999999999999";

  TPrfTreeIni tree(file);
  EXPECT_EQ(tree.FindSection("Form 67")->Source.Section, "Form 67");
  TExtStringList fromIni;
  TExtIniFile(file).ReadSectionValues("Form 67", fromIni);
  const TExtStringList* const lists[] = {tree.FindSection("Form 67"), &fromIni};
  for (const TExtStringList* list : lists) {
    try {
      ReadLength({*list, "Hist.GBottom"});
      ADD_FAILURE() << "no error";
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, message);
    }
  }
  try {
    ReadLength({TExtIniFile(file), "Form 67", "Hist.GBottom"});
    ADD_FAILURE() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, message);
  }
  tree.SetModified(false);
}

}  // namespace
