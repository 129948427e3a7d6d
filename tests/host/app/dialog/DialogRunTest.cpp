// The host's dialog run, the function behind --dialog, driven in-process
// by a script through the real plug-ins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <string>

#include "host/app/DialogRun.h"
#include "tests/support/HostCommand.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using DialogRun = HostCommandTest;

TEST_F(DialogRun, TheScriptDrivesTheWindowThePluginShows) {
  struct Case {
    const char* plugin;
    const char* dialog;
    const char8_t* text;  // of the message box, or the dialog's title
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "common", u8"共通設定"},
      {LQN2100_LIBRARY, "detail", u8"詳細設定"},
      {LQN2000_LIBRARY, "common", u8"共通設定"},
      {LQN2000_LIBRARY, "detail", u8"「出来形管理図表」には、詳細設定項目はありません。"},
  };
  for (const Case& c : cases) {
    host::HostOptions options;
    options.plugin = c.plugin;
    options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json";
    options.hostFolder = dir_ / "host";
    options.dialog = c.dialog;
    std::string text;
    bool changed = true;
    {
#if defined(__SANITIZE_ADDRESS__)
      // The plug-in's process-wide caches go with the library at its unload.
      __lsan::ScopedDisabler caches;
#endif
      changed = host::RunPluginDialog(options, [&](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
          text = box->text().toStdString();
          rig::Click(box->button(QMessageBox::Ok));
          return;
        }
        text = window->windowTitle().toStdString();
        auto* cancel = window->findChild<QAbstractButton*>("bbtCancel");
        ASSERT_NE(cancel, nullptr);
        rig::Click(cancel);
      });
    }
    EXPECT_FALSE(changed) << c.plugin << " " << c.dialog;
    EXPECT_EQ(text, Utf8(c.text)) << c.plugin << " " << c.dialog;
  }
}

}  // namespace
