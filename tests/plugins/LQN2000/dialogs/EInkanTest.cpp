// LQN2000's seal choices in its plug-in settings file, through its seal
// service and e-seal picker.
#include <gtest/gtest.h>

#include <filesystem>

#include <QVBoxLayout>

#include "lib/foundation/ExtString.h"
#include "platform/ui/Form.h"
#include "plugins/LQN2000/EInkan.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/Image.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/UiRig.h"

namespace {

// Fixture whose SetUp copies the sample EInkan folder under the host's path, so the seal files the
// tests name, such as EInkan\\SHONIN.INB, are present there, and registers TGraphicINB.
class LQN2000Seals : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    std::filesystem::copy(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
    TGraphicINB::Register();
  }
  // The lines of a section of the plug-in settings file.
  std::string Section(const std::string& name) const {
    const std::string file = ReadUsr("LQN20000.ini");
    const size_t start = file.find("[" + name + "]\r\n");
    if (start == std::string::npos) return {};
    // The section ends at the earlier of the next header or a blank line, and end + 2 keeps the
    // last line's CRLF. For "[A]\r\nx=1\r\n[B]", start is 0 and the next "\r\n[" is at 8, so the
    // result is "[A]\r\nx=1\r\n". If neither is found, end is npos and the rest of the file is
    // taken.
    const size_t end = std::min(file.find("\r\n[", start + 1), file.find("\r\n\r\n", start));
    return file.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
  }
};

TEST_F(LQN2000Seals, KeysCarryTheNumberInTwoPlacesAndClearWritesTheEmptyChoice) {
  auto plugin = MakePlugin();
  lqn2000::TEInkan service;
  TEInkanInformation seal;
  // Before any seal is saved the file holds none, so FileName is empty while Suffix is still built
  // from the name and the number.
  service.LoadSeal(*plugin, "SokInk", seal, 1);
  EXPECT_EQ(seal.Suffix, "SokInk1");
  EXPECT_EQ(seal.FileName, "");
  // The fields are Name, FileName, PassCode and Suffix, in that order.
  service.SaveSeal("SokInk", 1, {"承認", "EInkan\\SHONIN.INB", 58132134, "SokInk1"});
  service.SaveSeal("Def", 10, {"確認", "EInkan\\KAKUNIN.INB", 96, "Def10"});
  // Keys hold the number in two characters, " 1" for 1 and "10" for 10, and the name is written
  // with a leading $ that LoadSeal drops on reading.
  EXPECT_EQ(Section("EInkan_SokInk"), "[EInkan_SokInk]\r\nE 1_Name=$承認\r\nE 1_FileName=EInkan\\SHONIN.INB\r\n"
                                      "E 1_PassCode=" + TKstring::EncodeInt5(58132134) + "\r\n");
  EXPECT_NE(Section("EInkan_Def").find("\r\nE10_Name=$確認\r\n"), std::string::npos);

  TEInkanInformation read;
  // A fresh service reads the seal back, so the values come from the file and not from the object
  // that saved them.
  lqn2000::TEInkan().LoadSeal(*plugin, "SokInk", read, 1);
  EXPECT_EQ(read.Name, "承認");
  EXPECT_EQ(read.PassCode, 58132134);
  EXPECT_EQ(read.Suffix, "SokInk1");

  TImage image;
  image.resize(104, 64);
  // ClearSeal writes the empty choice with pass code 0 and draws into the image, which is no
  // longer blank afterwards.
  service.ClearSeal("SokInk", 1, image);
  EXPECT_EQ(Section("EInkan_SokInk"), "[EInkan_SokInk]\r\nE 1_Name=$\r\nE 1_FileName=\r\nE 1_PassCode=" +
                                          TKstring::EncodeInt5(0) + "\r\n");
  EXPECT_FALSE(image.Blank());
}

TEST_F(LQN2000Seals, ThePickerShowsItsChoiceAndClearsIt) {
  auto plugin = MakePlugin();
  lqn2000::TEInkan service;
  service.LoadSeal(*plugin, "SokInk", *std::make_unique<TEInkanInformation>(), 1);
  service.SaveSeal("SokInk", 1, {"承認", "EInkan\\SHONIN.INB", 58132134, ""});
  rtl::ui::TForm form;
  auto* owner = new QWidget(&form);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(owner);
  auto* picker = new lqn2000::TFrmSetEInk(owner);
  picker->EInkan = &service;
  picker->LoadSeal(*plugin, "SokInk", 1);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   // The picker is the 104 by 64 image plus 2 pixels on each side.
                   EXPECT_EQ(picker->size(), QSize(108, 68));
                   EXPECT_EQ(picker->imgEInk->geometry(), QRect(2, 2, 104, 64));
                   EXPECT_EQ(picker->Seal.Name, "承認");
                   rig::Grab(picker, "lqn2000-seal-picker");
                   picker->ClearSeal("SokInk", 1);
                   EXPECT_EQ(picker->Seal.Name, "");
                   EXPECT_EQ(picker->Seal.FileName, "");
                   rig::Key(Qt::Key_Escape);
                 }});
  // After the modal form closes, the file shows that the picker's clear reached the settings
  // through the service.
  TEInkanInformation stored;
  service.LoadSeal(*plugin, "SokInk", stored, 1);
  EXPECT_EQ(stored.FileName, "");
  EXPECT_EQ(stored.PassCode, 0);
}

}  // namespace
