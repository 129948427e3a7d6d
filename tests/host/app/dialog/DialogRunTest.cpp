// The host's dialog run, the function behind --dialog, driven in-process
// by a script through the real plug-ins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTranslator>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Font.h"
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
  };
  for (const Case& c : cases) {
    host::HostOptions options;
    options.plugin = c.plugin;
    options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json";
    options.hostFolder = dir_ / "host";
    options.dialog = c.dialog;
    std::string text;
    host::DialogOutcome outcome{-1, true};
    {
#if defined(__SANITIZE_ADDRESS__)
      // The plug-in's process-wide caches go with the library at its unload.
      __lsan::ScopedDisabler caches;
#endif
      outcome = host::RunPluginDialog(options, [&](QWidget* window) {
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
    EXPECT_EQ(outcome.result, 2) << c.plugin << " " << c.dialog;
    EXPECT_FALSE(outcome.filesChanged) << c.plugin << " " << c.dialog;
    EXPECT_EQ(text, Utf8(c.text)) << c.plugin << " " << c.dialog;
  }
}

// A seal choice whose code its seal file no longer holds (the seal's PIN
// was changed in the register after it was chosen) leaves both dialogs
// open, so that the seal can be chosen again.
TEST_F(DialogRun, ASealWhosePinChangedSinceItWasChosenLeavesTheDialogsOpen) {
  host::HostOptions options;
  options.plugin = LQN2100_LIBRARY;
  options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json";
  options.hostFolder = dir_ / "host";
  const auto titleOf = [&](const char* dialog) {
    options.dialog = dialog;
    std::string title;
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler caches;
#endif
    host::RunPluginDialog(options, [&](QWidget* window) {
      title = window->windowTitle().toStdString();
      if (auto* box = qobject_cast<QMessageBox*>(window)) {
        title += ": " + box->text().toStdString();
        rig::Click(box->button(QMessageBox::Ok));
        return;
      }
      rig::Click(window->findChild<QAbstractButton*>("bbtCancel"));
    });
    return title;
  };
  ASSERT_EQ(titleOf("common"), Utf8(u8"共通設定"));
  const std::filesystem::path settings = dir_ / "host/Data/K001/earthwork.INI";
  std::string ini = TempFolder::ReadFile(settings);
  const std::string chosen = "PassCode=" + TKstring::EncodeInt5(58132134);
  ASSERT_NE(ini.find(chosen), std::string::npos);
  ini.replace(ini.find(chosen), chosen.size(), "PassCode=" + TKstring::EncodeInt5(1234));
  std::ofstream(settings, std::ios::binary) << ini;
  EXPECT_EQ(titleOf("common"), Utf8(u8"共通設定"));
  EXPECT_EQ(titleOf("detail"), Utf8(u8"詳細設定"));
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = TempFolder::ReadFile(entry.path().string());
  return files;
}

// LQN2000's detail dialog through the real plug-in: Cancel leaves every file
// as it was, OK keeps the edit, and the next print takes it.
TEST_F(DialogRun, TheDetailDialogOfLQN2000KeepsAnEditOnlyAfterOk) {
  host::HostOptions options;
  options.plugin = LQN2000_LIBRARY;
  options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json";
  options.hostFolder = dir_ / "host";
  options.dialog = "detail";
  const auto run = [&](const char* button, int items) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler caches;
#endif
    return host::RunPluginDialog(options, [&](QWidget* window) {
      auto* tabs = window->findChild<QTabWidget*>("PageControl");
      auto* items_ = window->findChild<QSlider*>("tbrKmkWid");
      ASSERT_TRUE(tabs && items_);
      tabs->setCurrentWidget(window->findChild<QWidget*>("tbsIchiran"));
      items_->setValue(items);
      rig::Click(window->findChild<QPushButton*>(button));
    });
  };
  EXPECT_TRUE(run("bbtOk", 5).filesChanged);
  const auto before = Files(dir_ / "host");
  const host::DialogOutcome cancelled = run("bbtCancel", 3);
  EXPECT_EQ(cancelled.result, 2);
  EXPECT_FALSE(cancelled.filesChanged);
  EXPECT_EQ(Files(dir_ / "host"), before);
  const host::DialogOutcome edited = run("bbtOk", 3);
  EXPECT_EQ(edited.result, 1);
  EXPECT_TRUE(edited.filesChanged);
  const std::string page = TempFolder::ReadFile((dir_ / "host/Yek/Prf3/Usr/LQN20005.ini"));
  EXPECT_NE(page.find("KmkWid=3\r\n"), std::string::npos);

  const HostOutcome printed =
      RunHostProgram(LQN_HOST_PROGRAM,
                     {"--host-folder", (dir_ / "host"), "--png", (dir_ / "png"), "--pages", "5",
                      LQN2000_LIBRARY, options.dataSet},
                     (dir_ / "print.txt"));
  EXPECT_EQ(printed.status, 0) << printed.err;
  const std::filesystem::path shots = std::filesystem::path(LQN_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "png"))
    std::filesystem::copy_file(entry.path(), shots / ("lqn2000-list-three-items-" + entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);

  const HostOutcome shot =
      RunHostProgram(LQN_HOST_PROGRAM,
                     {"--dialog", "detail", "--host-folder", (dir_ / "host"), "--screenshot",
                      (shots / "lqnhost-lqn2000-detail.png").string(), LQN2000_LIBRARY, options.dataSet},
                     (dir_ / "shot.txt"));
  EXPECT_EQ(shot.status, 0) << shot.err;
}

// The application the host makes for the dialogs shows Qt's own texts in
// Japanese and in the dialogs' font: the colour dialog and an edit's
// context menu.
TEST(DialogApplication, QtsOwnTextsAreJapaneseInTheFormsFont) {
  const QFont before = QApplication::font();
  ASSERT_TRUE(host::PrepareDialogApplication(*qApp)) << "Qt's Japanese translation (qt6-translations-l10n)";
  const QString family = rtl::ui::FormFont().family();

  QColorDialog colours;
  colours.setOption(QColorDialog::DontUseNativeDialog);
  const QString basic = QCoreApplication::translate("QColorDialog", "&Basic colors");
  EXPECT_NE(basic, QStringLiteral("&Basic colors"));
  bool basicShown = false;
  for (QLabel* label : colours.findChildren<QLabel*>()) basicShown = basicShown || label->text() == basic;
  EXPECT_TRUE(basicShown) << basic.toStdString();
  EXPECT_EQ(colours.windowTitle(), QCoreApplication::translate("QColorDialog", "Select Color"));
  EXPECT_NE(colours.windowTitle(), QStringLiteral("Select Color"));
  EXPECT_EQ(colours.font().family(), family);

  QLineEdit edit;
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  std::vector<std::string> texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts.push_back(action->text().toStdString());
  ASSERT_FALSE(texts.empty());
  for (const std::string& text : texts)
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        << text;
  EXPECT_EQ(menu->font().family(), family);

  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(translator);
  QApplication::setFont(before);
}

}  // namespace
