// The free-line panel of LQN2100 over the shipped plug-in settings: which
// controls a person can use as the boxes are clicked, the values a missing
// key loads, and the section written back whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include <string>
#include <vector>

#include "lib/controls/MovCheckBox.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/FrmSetLine.h"
#include "tests/prf/src/dialogs/panels/PanelHost.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::ui::ToCp932;

constexpr const char* kPluginIni = "LQN21000.ini";

class FrmSetLineTest : public PanelHost {
protected:
  // The user's [Nini Attribute] holds lines.
  void WriteSection(const std::string& lines) const {
    WriteUsr(kPluginIni, "[Form Information]\r\nSelection=False\r\n[Nini Attribute]\r\n" + lines +
                             "[Inkan Attribute]\r\nInkOn=False\r\n");
  }
  // The lines of the user's [Nini Attribute], in file order.
  std::vector<std::string> SectionLines() const {
    TExtStringList lines;
    lines.KeepEmpty = true;
    TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + kPluginIni).ReadSectionValues("Nini Attribute", lines);
    return {lines.begin(), lines.end()};
  }
};

// The enabled state of the panel's controls, as one text: line boxes,
// edits (each "1" or "0"), display mode, sign, virtual line.
std::string Enabled(const TFrmSetLine& panel) {
  std::string state;
  for (int i = 0; i < 3; ++i) state += panel.chkDnLine[i]->isEnabled() ? "1" : "0";
  for (int i = 0; i < 3; ++i) state += panel.chkUpLine[i]->isEnabled() ? "1" : "0";
  state += " ";
  for (int i = 0; i < 3; ++i) state += panel.udeDnLine[i]->Edit()->isEnabled() ? "1" : "0";
  for (int i = 0; i < 3; ++i) state += panel.udeUpLine[i]->Edit()->isEnabled() ? "1" : "0";
  state += std::string(" ") + (panel.rgrCalMode->isEnabled() ? "1" : "0") + (panel.chkHugou->isEnabled() ? "1" : "0") +
           (panel.chkKasou->isEnabled() ? "1" : "0");
  return state;
}

TEST_F(FrmSetLineTest, ClicksEnableWhatTheKindsLinesAndDisplayModeAllow) {
  WriteSection("KKJVisible=True\r\nNiniKikaku0=True\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 300);
  TFrmSetLine panel(f.holder);
  panel.LoadSettings(*plugin);
  f.Show();
  EXPECT_EQ(Enabled(panel), "111111 000000 000");

  // Each step: what is clicked, then the enabled controls.
  const struct {
    const char* click;
    const char* enabled;
  } steps[] = {
      {"chkDnLine2", "111111 010000 111"}, {"calc", "111111 010000 101"},  // 計算値を表示: no sign
      {"percent", "111111 010000 111"},    {"chkUpLine3", "111111 010001 111"},
      {"chkKik", "000000 000000 000"},  // no kind: nothing of the lines
      {"chkSnk", "111111 010001 111"},     {"chkDnLine2", "111111 000001 111"},
      {"chkUpLine3", "111111 000000 000"},  // a kind, no line
  };
  for (const auto& step : steps) {
    const std::string name = step.click;
    QWidget* target = name == "calc"      ? static_cast<QWidget*>(panel.rgrCalMode->Button(1))
                      : name == "percent" ? static_cast<QWidget*>(panel.rgrCalMode->Button(0))
                                          : panel.findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(target, nullptr) << name;
    rig::Click(target);
    EXPECT_EQ(Enabled(panel), step.enabled) << "after " << name;
  }
}

TEST_F(FrmSetLineTest, DisabledControlsKeepAndSaveTheirValues) {
  WriteSection(
      "KKJVisible=True\r\nNiniKikaku0=False\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n"
      "DnFlg0=True\r\nDnData0=70\r\nUpFlg2=True\r\nUpData2=35\r\nCalMode=1\r\nHugouOn=True\r\nKasouOn=True\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 300);
  TFrmSetLine panel(f.holder);
  panel.LoadSettings(*plugin);
  f.Show();
  EXPECT_EQ(Enabled(panel), "000000 000000 000");
  EXPECT_TRUE(panel.chkDnLine[0]->isChecked());
  EXPECT_EQ(panel.udeDnLine[0]->Edit()->Text(), "70");
  panel.SaveSettings();
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"DnFlg0", "True"},
                                                                                   {"DnData0", "70"},
                                                                                   {"UpFlg2", "True"},
                                                                                   {"UpData2", "35"},
                                                                                   {"CalMode", "1"},
                                                                                   {"HugouOn", "True"},
                                                                                   {"KasouOn", "True"},
                                                                                   {"NiniKikaku0", "False"}})
    EXPECT_EQ(UsrValue(kPluginIni, "Nini Attribute", key), value) << key;
}

// What a missing key loads is what the charts read for it: a missing
// percentage the line's own (80, 50, 20 %), which OK stores; a missing kind
// switch is on; a mode written as a word or a number reads as the charts
// read it.
TEST_F(FrmSetLineTest, MissingKeysLoadTheirDefaults) {
  WriteSection("DnData0=60\r\nDnFlg1=True\r\nCalMode=True\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 300);
  TFrmSetLine panel(f.holder);
  panel.LoadSettings(*plugin);
  EXPECT_TRUE(panel.chkKik->isChecked());
  EXPECT_TRUE(panel.chkKij->isChecked());
  EXPECT_TRUE(panel.chkSnk->isChecked());
  EXPECT_EQ(panel.udeDnLine[0]->Edit()->Text(), "60");
  EXPECT_EQ(panel.udeDnLine[1]->Edit()->Text(), "50");
  EXPECT_EQ(panel.udeUpLine[2]->Edit()->Text(), "20");
  EXPECT_FALSE(panel.chkKasou->isChecked());
  EXPECT_EQ(panel.rgrCalMode->ItemIndex(), 1);
  EXPECT_FALSE(panel.pnlTop->isVisibleTo(&panel));
  panel.SaveSettings();
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Attribute", "DnData1"), "50");
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Attribute", "CalMode"), "1");
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Attribute", "NiniKikaku0"), "True");
}

TEST_F(FrmSetLineTest, SaveWritesTheWholeSectionBackInItsKeyOrder) {
  WriteSection("KKJVisible=True\r\nNote=$任意線の設定\r\nDnFlg0=True\r\nEmpty=\r\nNiniKikaku1=False\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 300);
  TFrmSetLine panel(f.holder);
  panel.LoadSettings(*plugin);
  f.Show();
  rig::Click(panel.chkUpLine[1]);
  panel.SaveSettings();
  const std::vector<std::string> expected{
      "KKJVisible=True",  "Note=$任意線の設定", "DnFlg0=True",  "Empty=",       "NiniKikaku1=False", "NiniKikaku0=True",
      "NiniKikaku2=True", "DnData0=80",         "DnData1=50",   "DnData2=20",   "UpData0=80",        "UpData1=50",
      "UpData2=20",       "DnFlg1=False",       "DnFlg2=False", "UpFlg0=False", "UpFlg1=True",       "UpFlg2=False",
      "CalMode=0",        "HugouOn=False",      "KasouOn=False"};
  EXPECT_EQ(SectionLines(), expected);
}

TEST_F(FrmSetLineTest, KindBoxesShowTheHostsTitles) {
  WriteSection("KKJVisible=True\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 300);
  TFrmSetLine panel(f.holder);
  panel.LoadSettings(*plugin);
  f.Show();
  EXPECT_EQ(ToCp932(panel.chkKik->text()), kHostTitles[0]);
  EXPECT_EQ(ToCp932(panel.chkKij->text()), kHostTitles[1]);
  EXPECT_EQ(ToCp932(panel.chkSnk->text()), kHostTitles[2]);
  rig::Click(panel.chkDnLine[0]);
  rig::Grab(&f.form, "free-line-panel-three-kinds");
}

}  // namespace
