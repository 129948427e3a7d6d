// A seal choice read and written in a real settings file.
#include <gtest/gtest.h>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

class EInkan : public FrameHost {};

TEST_F(EInkan, AChoiceRoundTripsThroughASettingsFileForEveryKindOfCode) {
  auto plugin = MakePlugin();
  // The codes range from 0 up to 99999999, the largest eight-digit code.
  for (int32_t pin : {0, 1, 32, 96, 127, 99999999}) {
    SCOPED_TRACE(pin);
    TEInkan service;
    TEInkanInformation seal;
    // Loading comes first, because saving before any load throws.
    service.LoadSeal(*plugin, "system", seal, " 測定者", "1");
    const TEInkanInformation chosen{"確認", "EInkan\\表.INB", pin, " 測定者"};
    service.SaveSeal("system", "1", chosen, " 測定者");
    // The saved name is written with a leading $.
    EXPECT_NE(ReadUsr("LQN21001.ini").find("Name=$確認\r\n"), std::string::npos);

    TEInkanInformation read;
    TEInkan().LoadSeal(*plugin, "system", read, " 測定者", "1");
    EXPECT_EQ(read.Name, chosen.Name);
    EXPECT_EQ(read.FileName, chosen.FileName);
    EXPECT_EQ(read.PassCode, pin);
    EXPECT_EQ(read.Suffix, " 測定者");
  }
}

TEST_F(EInkan, APassCodeOnTheLastLineWithoutALineEndReadsWhole) {
  auto plugin = MakePlugin();
  for (int32_t pin : {1, 96, 99999999}) {
    // The PassCode line is the last line and has no CRLF, so the reader must take the encoded
    // value up to the end of the file.
    WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[EInkan Attribute 印鑑欄 0]\r\nName=$承認\r\n"
                             "FileName=EInkan\\SHONIN.INB\r\nPassCode=" + TKstring::EncodeInt5(pin));
    TEInkanInformation seal;
    TEInkan().LoadSeal(*plugin, "system", seal, " 印鑑欄 0", "1");
    EXPECT_EQ(seal.Name, "承認");
    EXPECT_EQ(seal.FileName, "EInkan\\SHONIN.INB");
    EXPECT_EQ(seal.PassCode, pin);
  }
}

TEST_F(EInkan, AMissingOrShortPassCodeIsTheCodeOfZero) {
  auto plugin = MakePlugin();
  // An empty value leaves out the PassCode line entirely, and the two bytes are too short to be a
  // code. Both must read as 0.
  for (const char* value : {"", "PassCode=\x80\x81\r\n"}) {
    WriteUsr("LQN21001.ini", std::string("[EInkan Attribute A]\r\nName=$a\r\n") + value);
    // Values are preset so the test shows that loading overwrites PassCode and FileName rather
    // than keeping them.
    TEInkanInformation seal{"x", "y", 7, "z"};
    TEInkan().LoadSeal(*plugin, "system", seal, "A", "1");
    EXPECT_EQ(seal.PassCode, 0);
    EXPECT_EQ(seal.FileName, "");
  }
}

// The sample project's earthwork data set chooses a sample seal for the
// first column of the tables' seal column in its own settings file, in the
// very bytes the dialog writes for that choice.
TEST_F(EInkan, TheSampleProjectsChoiceIsWhatTheDialogWrites) {
  auto plugin = MakePlugin();
  plugin->OpenData(DataFolder() + "earthwork.json");
  TEInkan service;
  TEInkanInformation seal;
  service.LoadSeal(*plugin, "ksh", seal, " 印鑑欄 0", "0");
  EXPECT_EQ(seal.Name, "承認");
  EXPECT_EQ(seal.FileName, "EInkan\\SHONIN.INB");
  EXPECT_EQ(seal.PassCode, 58132134);  // the PIN samples/README.md gives for 承認
  EXPECT_TRUE(ReadIniBool(*plugin, "ksh", "0", false, "EInkOn", "Inkan Attribute"));

  plugin->OpenData(DataFolder() + "pavement.json");
  WriteIniBool(*plugin, "ksh", "0", true, "EInkOn", "Inkan Attribute");
  service.SaveSeal("ksh", "0", seal, " 印鑑欄 0");
  // Saving the same choice into the second data set must produce a file byte-identical to the
  // sample's own.
  EXPECT_EQ(host_.Read("Data/K001/pavement.INI"), host_.Read("Data/K001/earthwork.INI"));
}

TEST_F(EInkan, SavingBeforeAnyLoadIsAnAssertionError) {
  // No LoadSeal has run on this object before SaveSeal.
  EXPECT_THROW(TEInkan().SaveSeal("system", "1", TEInkanInformation{}, " 測定者"), rtl::EAssertionFailed);
}

}  // namespace
