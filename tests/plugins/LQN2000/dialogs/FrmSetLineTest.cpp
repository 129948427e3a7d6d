// LQN2000's free-line panel over the plug-in's shipped settings: its keys
// of [Grp Line], its two kind boxes, and the shipped section restored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "lib/controls/MovCheckBox.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2000/FrmSetLine.h"
#include "plugins/LQN2000/LQN20000.h"
#include "tests/support/PluginHost.h"
#include "tests/support/UiRig.h"

namespace {

// Fixture that copies the shipped LQN2000 settings into the host's path, opens the plug-in with
// the host callbacks set, and hosts panels in holder_ inside a 460 by 300 form.
class GrpLineTest : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    std::filesystem::copy(LQN2000_SETTINGS, host_.path(), std::filesystem::copy_options::recursive);
    ChoosePlugin("LQN2000");
    plugin_ = std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), TComOriginClass());
    plugin_->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    auto* layout = new QVBoxLayout(&form_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder_);
    form_.resize(460, 300);
  }

  // Reads [Grp Line] of the user settings file; an empty string stands for a missing key as well
  // as for an empty value.
  std::string Value(const std::string& key) const {
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\LQN20000.ini").ReadString("Grp Line", key, "");
  }
  // The shipped [Grp Line] with lines in place of its own.
  void WriteShippedSection(const std::string& lines) const {
    // The Sys file holds the shipped settings; erasing the section first means none of its earlier
    // keys remain beside the given lines.
    TExtIniFile shipped(host_.Win() + "Yek\\Prf3\\Sys\\LQN20000.ini");
    shipped.EraseSection("Grp Line");
    TExtStringList section;
    section.SetText(lines);
    shipped.WriteSectionValues("Grp Line", section);
  }

  std::unique_ptr<TPrfDll> plugin_;
  rtl::ui::TForm form_;
  QWidget* holder_ = new QWidget(&form_);
};

TEST_F(GrpLineTest, ShowsAndSavesTheIndexedKeysOfTheTwoKinds) {
  {
    // Values the panel does not offer: a percentage below its range, the mode as a word.
    TExtIniFile usr(host_.Win() + "Yek\\Prf3\\Usr\\LQN20000.ini");
    // Written before the panel exists, so its load sees these values.
    usr.WriteString("Grp Line", "UpData 2", "0");
    usr.WriteString("Grp Line", "CalMode", "False");
  }
  lqn2000::TFrmSetLine panel(holder_);
  panel.LoadSettings(*plugin_);
  form_.show();
  QApplication::setActiveWindow(&form_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  EXPECT_TRUE(panel.pnlTop->isVisible());
  EXPECT_TRUE(panel.chkKik->isVisible());
  EXPECT_FALSE(panel.chkSnk->isVisible());
  EXPECT_EQ(rtl::ui::ToCp932(panel.chkKik->text()), "規格値");
  EXPECT_EQ(rtl::ui::ToCp932(panel.chkKij->text()), "管理基準値");
  EXPECT_EQ(panel.udeDnLine[0]->Edit()->Text(), "80");
  EXPECT_EQ(panel.udeUpLine[1]->Edit()->Text(), "50");
  EXPECT_EQ(panel.udeUpLine[2]->Edit()->Text(), "1");  // 0, below the edit's range
  EXPECT_EQ(panel.rgrCalMode->ItemIndex(), 0);         // "False"
  // Either the first lower-line switch or its edit is disabled.
  EXPECT_FALSE(panel.chkDnLine[0]->isEnabled() && panel.udeDnLine[0]->Edit()->isEnabled());

  // These clicks turn KikOn off and the second lower line on, as the saved values below show.
  rig::Click(panel.chkKik);
  rig::Click(panel.chkDnLine[1]);
  rig::Grab(&form_, "free-line-panel-two-kinds");
  panel.SaveSettings();
  // Keys carry a space before their index; the empty expectations show that forms such as DnFlg1
  // and NiniKikaku0 are not written. CalMode is saved as the chosen index, 0 for the stored
  // "False", and UpData 2 as the raised value 1.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"KikOn", "False"},
                                                                                   {"KijOn", "True"},
                                                                                   {"DnFlg 1", "True"},
                                                                                   {"DnData 1", "50"},
                                                                                   {"UpData 2", "1"},
                                                                                   {"CalMode", "0"},
                                                                                   {"KKJVisible", "True"},
                                                                                   {"NiniKikaku0", ""},
                                                                                   {"DnFlg1", ""}})
    EXPECT_EQ(Value(key), value) << key;
}

// The shipped switch of the virtual line is kept; without one, it is off.
TEST_F(GrpLineTest, RestoreTakesTheShippedSectionAndSwitchesTheVirtualLineOffWithoutOne) {
  // One round with a shipped virtual-line switch and one without it.
  for (const char* shipped : {"KasouOn=True\r\n", ""}) {
    WriteShippedSection(std::string("KKJVisible=True\r\nDnFlg 0=True\r\nDnData 0=40\r\n") + shipped);
    // The user values differ from the shipped ones so that the restore can be seen in the file.
    WriteUsr("LQN20000.ini", "[Grp Line]\r\nDnFlg 0=False\r\nDnData 0=90\r\nKasouOn=True\r\nUpFlg 1=True\r\n");
    lqn2000::TFrmSetLine panel(holder_);
    // Without a loaded plug-in the restore writes nothing.
    panel.ResetToDefaults();
    EXPECT_EQ(Value("DnData 0"), "90") << "nothing before a load";
    panel.LoadSettings(*plugin_);
    // Shipped keys replace the user's; KasouOn becomes False when the shipped section lacks it,
    // and UpFlg 1, which is not shipped, keeps its user value.
    panel.ResetToDefaults();
    EXPECT_EQ(Value("DnFlg 0"), "True");
    EXPECT_EQ(Value("DnData 0"), "40");
    EXPECT_EQ(Value("KasouOn"), *shipped ? "True" : "False");
    EXPECT_EQ(Value("UpFlg 1"), "True");
  }
}

}  // namespace
