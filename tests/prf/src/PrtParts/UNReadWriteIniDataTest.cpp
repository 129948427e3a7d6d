/*
 * Checks the settings readers and writers against two stores chosen by name. The "system" store
 * reads the chosen plugin's per-page ini files, and the "ksh" store reads the plugin's DataIni.
 * The fixture chooses plugin LQN2100, writes its page-0 file LQN21000.ini, and only then creates
 * the plugin. OpenDataIni points DataIni at K001.INI for the ksh tests.
 */
#include "prf/src/PrtParts/UNReadWriteIniData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Errors.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/support/PluginHost.h"

namespace {

class SettingsStores : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    ChoosePlugin("LQN2100");
    WriteSys("LQN21000.ini", "[Form Information]\r\nFormID=$Hyoushi\r\nPlain=Hyoushi\r\n"
                             "[Kikaku Attribute]\r\nA=CKPERCENT\r\nB=ckpercent\r\nC=CKFRACTION\r\n");
    plugin_ = std::make_unique<TTestPlugin>("LQN2100");
  }
  void TearDown() override {
    plugin_.reset();
    PluginHost::TearDown();
  }
  void OpenDataIni() { plugin_->DataIni = std::make_unique<TExtIniFile>(host_.Win() + "K001.INI"); }

  std::unique_ptr<TTestPlugin> plugin_;
};

TEST_F(SettingsStores, StringsLoseTheirFirstCharacter) {
  EXPECT_EQ(ReadIniString(*plugin_, "system", "0", "def", "FormID", "Form Information"), "Hyoushi");
  // Section names match in any case. The first character of a stored value is dropped whether or
  // not it is "$", so a value without the prefix loses a real letter.
  EXPECT_EQ(ReadIniString(*plugin_, "system", "0", "def", "Plain", "form information"), "youshi");
  EXPECT_EQ(ReadIniString(*plugin_, "system", "0", "def", "Missing", "Form Information"), "def");
  EXPECT_EQ(ReadIniString(*plugin_, "system", "0", "def", "FormID", "Missing"), "def");
}

TEST_F(SettingsStores, EnumerationsAreReadByNameInAnyCase) {
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"A", 1}, {"B", 1}, {"C", -1}, {"Missing", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ReadIniCalcKikakuMode(*plugin_, "system", "0", 0, c.key, "Kikaku Attribute"), c.expected) << c.key;
}

TEST_F(SettingsStores, KshStoreWritesIntoThePagesSectionOfThePerDataFile) {
  OpenDataIni();
  WriteIniString(*plugin_, "ksh", "2", "A B", "Title", "Title Text");
  // The section name joins the plugin name, the page digit and the section, as in "LQN21002 Title
  // Text". The value is stored with a "$" prefix that reading removes.
  EXPECT_EQ(TExtIniFile(host_.Win() + "K001.INI").ReadString("LQN21002 Title Text", "Title", ""), "$A B");
  EXPECT_EQ(ReadIniString(*plugin_, "ksh", "2", "", "Title", "Title Text"), "A B");
}

TEST_F(SettingsStores, TypedValuesRoundTripInBothStores) {
  OpenDataIni();
  // Page 3 needs a file of its own before the system store can read or write it.
  WriteUsr("LQN21003.ini", "[Form Information]\r\n");
  for (const char* store : {"system", "ksh"}) {
    WriteIniInteger(*plugin_, store, "3", -12, "Int", "Values");
    WriteIniFloat(*plugin_, store, "3", 0.25, "Real", "Values");
    WriteIniBool(*plugin_, store, "3", true, "Flag", "Values");
    WriteIniNullMode(*plugin_, store, "3", 2, "Null", "Values");
    EXPECT_EQ(ReadIniInteger(*plugin_, store, "3", 0, "Int", "Values"), -12) << store;
    EXPECT_DOUBLE_EQ(ReadIniFloat(*plugin_, store, "3", 0, "Real", "Values"), 0.25) << store;
    EXPECT_TRUE(ReadIniBool(*plugin_, store, "3", false, "Flag", "Values")) << store;
    EXPECT_EQ(ReadIniNullMode(*plugin_, store, "3", 0, "Null", "Values"), 2) << store;
  }
  TExtStringList lines;
  ReadIniSection(*plugin_, "system", "3", lines, "Values");
  // A null mode of 2 is stored by name and a bool as True.
  EXPECT_EQ(lines.Values("Null"), "nmString");
  EXPECT_EQ(lines.Values("Flag"), "True");
}

TEST_F(SettingsStores, PagesOutsideZeroToFifteenReadDefaultsAndWriteNothing) {
  OpenDataIni();
  const std::string before = SettingsSnapshot();
  for (const char* page : {"16", "-1"}) {
    EXPECT_TRUE(ReadIniBool(*plugin_, "system", page, true, "Flag", "Values"));
    EXPECT_EQ(ReadIniInteger(*plugin_, "ksh", page, 7, "Int", "Values"), 7);
    WriteIniBool(*plugin_, "system", page, false, "Flag", "Values");
    WriteIniBool(*plugin_, "ksh", page, false, "Flag", "Values");
  }
  EXPECT_EQ(SettingsSnapshot(), before);
  // K001.INI is never created because no write for these pages reaches the ksh store, while a page
  // that is not a number throws.
  EXPECT_FALSE(std::filesystem::exists(host_ / "K001.INI"));
  EXPECT_THROW(ReadIniBool(*plugin_, "system", "x", true, "Flag", "Values"), rtl::EConvertError);
}

TEST_F(SettingsStores, MissingSystemFileIsAnError) {
  try {
    ReadIniInteger(*plugin_, "system", "5", 0, "Int", "Values");
    FAIL();
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "ファイルが存在しない");
  }
  EXPECT_THROW(WriteIniInteger(*plugin_, "system", "5", 1, "Int", "Values"), rtl::ESettingsError);
}

TEST_F(SettingsStores, PageTenIsTheFileWithTheLetterA) {
  // Page 10 is named with the letter A, and the system store finds it in the user folder as well.
  WriteUsr("LQN2100A.ini", "[Form Information]\r\nFormID=$Ten\r\n");
  EXPECT_EQ(ReadIniString(*plugin_, "system", "10", "", "FormID", "Form Information"), "Ten");
}

TEST_F(SettingsStores, KshStoreBeforeAnyDataGivesDefaultsAndWritesNothing) {
  const std::string before = SettingsSnapshot();
  EXPECT_EQ(ReadIniInteger(*plugin_, "ksh", "1", 5, "Int", "Values"), 5);
  EXPECT_EQ(ReadIniString(*plugin_, "ksh", "1", "d", "Text", "Values"), "d");
  // Without a DataIni the ksh store returns defaults and drops writes without throwing.
  EXPECT_NO_THROW(WriteIniInteger(*plugin_, "ksh", "1", 1, "Int", "Values"));
  EXPECT_EQ(SettingsSnapshot(), before);
}

TEST_F(SettingsStores, OtherStoresHoldNothing) {
  TExtStringList lines;
  lines.Add("old=1");
  // Store names are matched by case, so "System" is an unknown store, and the list is still
  // cleared of its old entry.
  ReadIniSection(*plugin_, "System", "0", lines, "Form Information");
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(ReadIniInteger(*plugin_, "other", "0", 3, "Int", "Values"), 3);
}

}  // namespace
