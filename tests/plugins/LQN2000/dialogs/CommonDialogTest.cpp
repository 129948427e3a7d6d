// LQN2000's common-settings dialog run by its plug-in object on the shipped
// settings: the band panel's enabling after a show and the Tab order of
// the tab of survey points and value colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Form.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/dialogs/ComDialog.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/UiRig.h"

namespace {

class CommonDialog : public PluginObjectHost {
protected:
  // The plug-in object with its common dialog on a data set of two items
  // and three points, the shipped plug-in settings with each of the
  // replacements made.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::string settings = host_.Read(Sys("LQN20000.ini"));
    for (const auto& [from, to] : replacements) {
      const size_t at = settings.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) settings.replace(at, from.size(), to);
    }
    WriteUsr("LQN20000.ini", settings);
    auto plugin = std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), [] {
      return std::make_unique<TComDialog>(TPrfFrame::FixedLayout, ReadGrpLineFreeLines);
    });
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    Open(*plugin, WriteDataSet(R"({"items": [)" + Item("i1") + ", " + Item("i2") +
                               R"(], "points": [{"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})"));
    return plugin;
  }
  static TComDialog& Dialog(TPrfDll& plugin) { return dynamic_cast<TComDialog&>(*plugin.CommonDialog); }
  static void Show(TPrfDll& plugin, std::vector<rig::Step> steps) {
    TComDialog& dialog = Dialog(plugin);
    steps.push_back([&] { rig::Click(dialog.bbtCancel); });
    rig::RunModal([&] { plugin.ShowCommonSettings(); }, std::move(steps));
  }

private:
  static std::string Item(const std::string& id) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "symbol": "S", "differenceUnit": "mm",)" +
           R"( "conditions": [{"tolerances": [[-50, 50], [-40, 40]]}]})";
  }
};

// The band panel on, monochrome off; free line 1 on, lines 2 and 3 off;
// the control reference value's band and free line 1's band unchecked.
// After every show, and after monochrome is turned on and off again, a
// free line that is off has its box disabled and a colour box is enabled
// only beside a checked and enabled box.
TEST_F(CommonDialog, TheBandPanelKeepsItsRulesAfterEveryShow) {
  auto plugin = OpenPlugin({{"KKJOpt=False", "KKJOpt=True\r\nMM=1"},
                            {"DnFlg 0=False", "DnFlg 0=True"},
                            {"MCKijFlg=True", "MCKijFlg=False"},
                            {"MCOpt1Flg=True", "MCOpt1Flg=False"}});
  TComDialog& dialog = Dialog(*plugin);
  const auto enabled = [&] {
    const TFrmSetMeshGrp& p = *dialog.FrmSetMeshGrp;
    std::vector<bool> states;
    for (const QWidget* control : std::vector<const QWidget*>{p.chkKik, p.ccbKikColor, p.chkkij, p.ccbKijColor,
                                                              p.chkOpt1, p.ccbOpt1Color, p.chkOpt2, p.ccbOpt2Color,
                                                              p.chkOpt3, p.ccbOpt3Color})
      states.push_back(control->isEnabled());
    return states;
  };
  const std::vector<bool> expected{true, true, true, false, true, false, false, false, false, false};
  for (int show = 1; show <= 2; ++show)
    Show(*plugin, {[&] {
      dialog.pageSetPrint->setCurrentWidget(dialog.tabSetGraph);
      EXPECT_TRUE(dialog.FrmSetMeshGrp->isVisible());
      EXPECT_EQ(enabled(), expected) << "show " << show;
      rig::Grab(dialog.Form(), "lqn2000-common-bands-" + std::to_string(show));
      rig::Click(dialog.chkMonoTone);
      EXPECT_EQ(enabled(), std::vector<bool>(expected.size(), false)) << "monochrome, show " << show;
      rig::Click(dialog.chkMonoTone);
      EXPECT_EQ(enabled(), expected) << "colour again, show " << show;
    }});
}

// Tab from the points grid goes through its two buttons to the grid of
// value colours, Shift+Tab from there back.
TEST_F(CommonDialog, TabGoesFromThePointsGridToTheValueColourGrid) {
  auto plugin = OpenPlugin({});
  TComDialog& dialog = Dialog(*plugin);
  const auto focusName = [] { return QApplication::focusWidget()->objectName().toStdString(); };
  Show(*plugin, {[&] {
                   dialog.pageSetPrint->setCurrentWidget(dialog.tabSetData);
                   rig::Click(dialog.grdSktSel->viewport(), {40, 30});
                 },
                 [&] {
                   ASSERT_EQ(focusName(), "grdSktSel");
                   rig::Grab(dialog.Form(), "lqn2000-common-points-and-value-colours");
                   std::vector<std::string> reached;
                   for (int press = 0; press < 3; ++press) {
                     rig::Key(Qt::Key_Tab);
                     reached.push_back(focusName());
                   }
                   rig::Key(Qt::Key_Backtab, Qt::ShiftModifier);
                   reached.push_back(focusName());
                   EXPECT_EQ(reached, (std::vector<std::string>{"bbtSktSelect", "bbtSktAll", "grdDatColor", "bbtSktAll"}));
                 }});
}

}  // namespace
