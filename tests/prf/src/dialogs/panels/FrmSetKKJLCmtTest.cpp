// The tolerance-kind panel (its events as boxes are clicked, its boxes
// through the binder) and the line-comment panel (its texts as stored and
// typed, the switch over them, the two sections written back).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <string>
#include <utility>
#include <vector>

#include "lib/controls/MovEdit.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/ConnectIniToForm.h"
#include "prf/src/dialogs/FrmSetKKJ.h"
#include "prf/src/dialogs/FrmSetLCmt.h"
#include "tests/prf/src/dialogs/panels/PanelHost.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::ui::ToCp932;

// All tests here write this plug-in settings file first and then read their results back from it.
constexpr const char* kPluginIni = "LQN21000.ini";

using PanelTest = PanelHost;

TEST_F(PanelTest, CheckingTwoKindsReportsTheirCountAndMask) {
  // Boxes 0, 1 and 2 stand for mask bits 1, 2 and 4. Checking boxes 0 and 2, for example, gives 1
  // | 4 = 5.
  const struct { int first, second, mask; } cases[] = {{0, 1, 3}, {0, 2, 5}, {1, 2, 6}};
  for (const auto& c : cases) {
    PanelForm f(460, 80);
    TFrmSetKKJ panel(f.holder);
    // Each click is expected to fire the count event before the mask event. The count handler adds
    // an entry with mask -1, and the mask handler then fills in that last entry.
    std::vector<std::pair<int, int>> events;  // (count, mask)
    panel.OnCheckCount = [&](QWidget*, int count) { events.push_back({count, -1}); };
    panel.OnCheckMask = [&](QWidget*, int mask) { events.back().second = mask; };
    f.Show();
    QCheckBox* boxes[3] = {panel.chkKikaku, panel.chkKijyun, panel.chkShanai};
    ClickBox(boxes[c.first]);
    ClickBox(boxes[c.second]);
    // The first click reports one box and its own bit; the second reports two boxes and both bits.
    // For boxes 1 and 2 this gives (1, 2) and then (2, 6).
    const std::vector<std::pair<int, int>> expected{{1, 1 << c.first}, {2, c.mask}};
    EXPECT_EQ(events, expected) << c.mask;
    EXPECT_EQ(panel.CheckedCount(), 2);
    EXPECT_EQ(panel.CheckedMask(), c.mask);
  }
}

TEST_F(PanelTest, KindBoxesAreBoundToTheToleranceKindsOfThePluginFile) {
  // Kikaku0 and Kikaku2 are on, so the loaded mask is 1 | 4 = 5. ValueKikaku has no box, and it
  // must still be in the file after the save.
  WriteUsr(kPluginIni,
           "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=False\r\nKikaku2=True\r\nValueKikaku=CKNUMBER\r\n");
  auto plugin = MakePlugin();
  PanelForm f(460, 80);
  TFrmSetKKJ panel(f.holder);
  int fired = 0;
  panel.OnCheckCount = [&](QWidget*, int) { ++fired; };
  TConnectIniToForm binder;
  panel.BindControls(binder);
  binder.Load(*plugin);
  EXPECT_EQ(panel.CheckedMask(), 5);
  // Loading through the binder sets the boxes without firing the panel's count event.
  EXPECT_EQ(fired, 0);
  f.Show();
  // The box title comes from the data set the host library has open, not from the settings file.
  EXPECT_EQ(ToCp932(panel.chkShanai->text()), kHostTitles[2]);
  ClickBox(panel.chkKijyun);
  binder.Save(*plugin);
  EXPECT_EQ(UsrValue(kPluginIni, "Kikaku Attribute", "Kikaku1"), "True");
  EXPECT_EQ(UsrValue(kPluginIni, "Kikaku Attribute", "ValueKikaku"), "CKNUMBER");
}

// A fresh plug-in is made after PanelHost has prepared the host folder, so each test connects to
// that folder's settings.
class LCmtTest : public PanelHost {
protected:
  void SetUp() override {
    PanelHost::SetUp();
    plugin_ = MakePlugin();
  }
  // Replaces the whole settings file with the two sections. Each argument must carry its own line
  // endings.
  void WriteSections(const std::string& kikaku, const std::string& nini) const {
    WriteUsr(kPluginIni, "[Kikaku Fukidashi Attribute]\r\n" + kikaku + "[Nini Fukidashi Attribute]\r\n" + nini);
  }
  std::unique_ptr<TFramePlugin> plugin_;
};

// A stored text and what its edit shows.
TEST_F(LCmtTest, EditsShowTheStoredTextsWithoutTheirFirstCharacter) {
  const struct {
    const char* line;  // "" for no key
    const char* shown;
  } cases[] = {
      {"Text1=$", ""}, {"Text1=$上限値", "上限値"}, {"Text1=abc", "bc"},
      {"", ""},        {"Text1=天端", "天端"},  // a double-byte first character is never split
  };
  for (const auto& c : cases) {
    // The same line goes into both sections. Edit 1 shows Text1 of the first section and edit 7
    // shows Text1 of the second, so the panel has six edits per section.
    WriteSections("Visible=True\r\n" + std::string(c.line) + "\r\n", std::string(c.line) + "\r\n");
    PanelForm f(460, 260);
    TFrmSetLCmt panel(f.holder);
    panel.LoadSettings(*plugin_);
    EXPECT_EQ(panel.edtLCmt[1]->Text(), c.shown) << c.line;
    EXPECT_EQ(panel.edtLCmt[7]->Text(), c.shown) << c.line;
  }
}

TEST_F(LCmtTest, SwitchedOffTheEditsKeepAndSaveTheirTexts) {
  std::string kikaku = "Visible=True\r\n", nini = "Visible=False\r\nOther=kept\r\n";
  for (int n = 0; n < 6; ++n) {
    kikaku += "Text" + std::to_string(n) + "=$規" + std::to_string(n) + "\r\n";
    nini += "Text" + std::to_string(n) + "=$任" + std::to_string(n) + "\r\n";
  }
  WriteSections(kikaku, nini);
  PanelForm f(460, 260);
  TFrmSetLCmt panel(f.holder);
  panel.LoadSettings(*plugin_);
  f.Show();
  // Visible=True in the first section enables the edits when the panel loads.
  for (TMovEdit* edit : panel.edtLCmt) EXPECT_TRUE(edit->isEnabled());
  ClickBox(panel.chkLCmt);
  for (TMovEdit* edit : panel.edtLCmt) EXPECT_FALSE(edit->isEnabled());
  // After the click every edit is disabled, yet the save still writes each one's text back
  // unchanged.
  panel.SaveSettings();
  for (int n = 0; n < 6; ++n) {
    const std::string key = "Text" + std::to_string(n);
    EXPECT_EQ(UsrValue(kPluginIni, "Kikaku Fukidashi Attribute", key), "$規" + std::to_string(n));
    EXPECT_EQ(UsrValue(kPluginIni, "Nini Fukidashi Attribute", key), "$任" + std::to_string(n));
  }
  EXPECT_EQ(UsrValue(kPluginIni, "Kikaku Fukidashi Attribute", "Visible"), "False");
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Fukidashi Attribute", "Visible"), "False");
  // A key the panel has no control for survives the save.
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Fukidashi Attribute", "Other"), "kept");
}

// The free lines' switch is never read: after a save it follows the kinds'.
TEST_F(LCmtTest, BothSectionsTakeTheOneSwitch) {
  for (bool on : {false, true}) {
    // With on false, the first section has no Visible key and the second says True, and the box
    // loads unchecked. With on true the values are reversed and the box loads checked. The box
    // follows the first section both times.
    WriteSections(on ? "Visible=True\r\n" : "", on ? "Visible=False\r\n" : "Visible=True\r\n");
    PanelForm f(460, 260);
    TFrmSetLCmt panel(f.holder);
    panel.LoadSettings(*plugin_);
    EXPECT_EQ(panel.chkLCmt->isChecked(), on);
    panel.SaveSettings();
    const std::string kikaku = UsrValue(kPluginIni, "Kikaku Fukidashi Attribute", "Visible");
    EXPECT_EQ(kikaku, on ? "True" : "False");
    EXPECT_EQ(UsrValue(kPluginIni, "Nini Fukidashi Attribute", "Visible"), kikaku);
  }
}

TEST_F(LCmtTest, ACommentTypedThroughTheInputMethodIsStoredInCp932) {
  WriteSections("Visible=True\r\n", "");
  PanelForm f(460, 260);
  TFrmSetLCmt panel(f.holder);
  panel.LoadSettings(*plugin_);
  f.Show();
  rig::Click(panel.edtLCmt[8]);
  rig::Type(QStringLiteral("天端"));
  // In CP932 the two kanji take 2 bytes each. With a 16-byte limit, 4 + 12 letters fit, so the
  // save stores "$" plus 天端ABCDEFGHIJKL in Text2 of the second section, which edit 8 shows.
  rig::Type("ABCDEFGHIJKLMNOP");  // 4 + 16 bytes: the edit holds 16
  panel.SaveSettings();
  EXPECT_EQ(UsrValue(kPluginIni, "Nini Fukidashi Attribute", "Text2"), "$天端ABCDEFGHIJKL");
  EXPECT_NE(ReadUsr(kPluginIni).find("Text2=$\x93\x56\x92\x5B"), std::string::npos);  // 天端 in CP932
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(ToCp932(panel.lblLCmt[n]->text()), kHostTitles[n / 2] + std::string(n % 2 ? "上限" : "下限")) << n;
  // The last label belongs to the free lines and has a fixed text, not a host title.
  EXPECT_EQ(ToCp932(panel.lblLCmt[11]->text()), "任意線３上限");
  rig::Grab(&f.form, "line-comment-panel");
}

}  // namespace
