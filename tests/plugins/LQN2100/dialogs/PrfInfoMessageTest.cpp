// The notice about the tolerance columns from inside the loaded plug-in, in
// a process with a screen: a modeless window shown once per library load
// after a sheet is drawn, which stores its box and its place when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Form.h"
#include "prf/src/PrfExports.h"
#include "tests/support/PluginLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

// Each test loads LQN2100 with the notice switched on in its settings, so that drawing a sheet
// opens it; SetUp must have run before LoadAndDraw.
class PrfInfoNoticeWindow : public PluginLibraryHost {
protected:
  PrfInfoNoticeWindow() : PluginLibraryHost(LQN2100_LIBRARY, LQN2100_SETTINGS) {}

  void SetUp() override {
    PluginLibraryHost::SetUp();
    InstallShippedSettings();
    std::filesystem::copy(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
    const std::string shipped = host_.Read(Sys("LQN21000.ini"));
    const std::string off = "IsPrfInfoMessage=False";
    std::string settings = shipped;
    // The shipped file must hold exactly "IsPrfInfoMessage=False"; if it does not, find returns
    // npos, replace throws std::out_of_range and SetUp fails.
    settings.replace(settings.find(off), off.size(), "IsPrfInfoMessage=True");
    WriteSys("LQN21000.ini", settings);
    ChoosePlugin("LQN2100");
  }

  // Loads the plug-in with the sample data open and records a sheet twice.
  void LoadAndDraw() {
    TPrfExports* plugin = Load();
    ASSERT_NE(plugin, nullptr);
    {
      // Only the callbacks and the opening of the data set run while the LibraryCaches guard
      // lives; it ends at the closing brace, before LoadSettings and the drawing.
      const LibraryCaches exempt;
      plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
      plugin->OpenData(DataFolder() + "earthwork.json");
    }
    plugin->LoadSettings();
    // Two draws in one load let the tests check that the second draw opens no further notice.
    for (int time = 0; time < 2; ++time) plugin->DrawPageInto(1, 0, "", host_.Win() + "sheet.PWX");
  }

  // The notice's windows that show.
  static std::vector<rtl::ui::TForm*> Notices() {
    std::vector<rtl::ui::TForm*> shown;
    // Only visible top-level windows named frmPrfInfoMessage count, so a closed notice that still
    // exists but is hidden is left out.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == QStringLiteral("frmPrfInfoMessage") && window->isVisible())
        shown.push_back(dynamic_cast<rtl::ui::TForm*>(window));
    return shown;
  }

  std::string NotShowAgain() const {
    // The empty default tells "never written" apart from "True" and "False".
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\LQN21000.ini").ReadString("Form Information", "NotShowMessageFlg", "");
  }
  static std::string WinPosKey() {
    // The key uses the host executable's name up to its first dot, so "host.exe" gives
    // "...\host\WinPos\frmPrfInfoMessage"; a name without a dot is used whole.
    const std::string app = rtl::HostExeName();
    return "Software\\Varlo\\" + app.substr(0, app.find('.')) + "\\WinPos\\frmPrfInfoMessage";
  }
};

TEST_F(PrfInfoNoticeWindow, ShownOnceModelessAndOpensWhereItWasClosed) {
  LoadAndDraw();
  std::vector<rtl::ui::TForm*> notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  rtl::ui::TForm* notice = notices[0];
  EXPECT_EQ(notice->Caption(), "許容範囲欄について");
  EXPECT_FALSE(notice->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_GE(notice->width(), 515);
  EXPECT_GE(notice->height(), 193);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
  rig::Grab(notice, "notice-tolerance-columns");

  // An unusual position, so the Left and Top read back from the registry can only have come from
  // this move.
  notice->setGeometry(QRect(QPoint(123, 45), notice->size()));
  notice->findChild<QCheckBox*>()->setChecked(true);
  // Closing through the button is what stores the ticked box in the user file and the position in
  // the registry.
  rig::Click(notice->findChild<QPushButton*>());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(NotShowAgain(), "True");
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(WinPosKey()));
  EXPECT_EQ(reg.ReadInteger("Left"), 123);
  EXPECT_EQ(reg.ReadInteger("Top"), 45);
  EXPECT_EQ(reg.ReadInteger("WindowState"), 0);
  Unload();

  LoadAndDraw();
  EXPECT_TRUE(Notices().empty()) << "shown although the box was ticked";
  Unload();

  // Clearing the flag in the user file makes the third load show the notice again, at the stored
  // position.
  TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\LQN21000.ini").WriteString("Form Information", "NotShowMessageFlg", "False");
  LoadAndDraw();
  notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->geometry().topLeft(), QPoint(123, 45));
  // Closing with the box left unticked writes "False" back.
  rig::Click(notices[0]->findChild<QPushButton*>());
  EXPECT_EQ(NotShowAgain(), "False");
}

// A notice left open goes with the library, without answering for the box.
TEST_F(PrfInfoNoticeWindow, LeftOpenItGoesWithTheLibrary) {
  LoadAndDraw();
  ASSERT_EQ(Notices().size(), 1u);
  // Unloading with the notice still open removes it and writes no flag.
  Unload();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(NotShowAgain(), "");
}

}  // namespace
