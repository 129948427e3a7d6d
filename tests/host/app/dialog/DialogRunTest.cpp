// The host's dialog run, the function behind --dialog, driven in-process
// by a script through the real plug-ins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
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

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "host/app/PendingFiles.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Font.h"
#include "tests/host/app/dialog/SampleDialog.h"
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

// A print of the sample's earthwork data set with a plug-in from the host
// folder into PNG pictures (named <code>-p<page>-s<sheet>.png): the exit
// status, the standard error and the pictures' names.
struct PicturePrint {
  int status;
  std::string err;
  std::set<std::string> pictures;
};

PicturePrint PrintPictures(const TempFolder& dir, const char* plugin, const std::string& name,
                           const std::vector<std::string>& options = {}) {
  const std::filesystem::path folder = dir / name;
  std::vector<std::string> args = {"--host-folder", dir / "host", "--png", folder, "--dpi", "8"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {plugin, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"});
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir / (name + ".txt"));
  PicturePrint printed{r.status, r.err, {}};
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      printed.pictures.insert(entry.path().filename().string());
  return printed;
}

// The pictures of one page.
std::set<std::string> PicturesOfPage(const std::set<std::string>& pictures, int page) {
  std::set<std::string> of;
  for (const std::string& name : pictures)
    if (name.find("-p" + std::to_string(page) + "-s") != std::string::npos) of.insert(name);
  return of;
}

// Marks "×" the form named form on the detail dialog's page selection
// (印刷切替) as a person does, with a click on its row and one on "印刷切替";
// ticks or clears 次回の印刷でも、現在の選択を有効にする by keep; then OK.
host::DialogScript LeaveOutForm(const char8_t* form, bool keep) {
  return [=](QWidget* window) {
    auto* grid = window->findChild<QAbstractItemView*>("grdFrmSel");
    auto* toggle = window->findChild<QAbstractButton*>("bbtFrmSelect");
    auto* selection = window->findChild<QAbstractButton*>("chkSelection");
    ASSERT_TRUE(grid && toggle && selection);
    const QAbstractItemModel& model = *grid->model();
    QModelIndex row;
    for (int r = 0; r < model.rowCount() && !row.isValid(); ++r)
      for (int c = 0; c < model.columnCount(); ++c)
        if (model.index(r, c).data().toString() == QString::fromUtf8(Utf8(form))) row = model.index(r, c);
    ASSERT_TRUE(row.isValid()) << Utf8(form);
    grid->scrollTo(row);
    rig::Click(grid->viewport(), grid->visualRect(row).center());
    rig::Click(toggle);
    if (selection->isChecked() != keep) rig::Click(selection);
    rig::Click(window->findChild<QAbstractButton*>("bbtOk"));
  };
}

// Each plug-in with the page its 度数表 prints on in the sample project.
struct FrequencyTable {
  const char* plugin;
  const char* code;
  int page;
};
constexpr FrequencyTable kFrequencyTables[] = {{LQN2100_LIBRARY, "LQN2100", 6}, {LQN2000_LIBRARY, "LQN2000", 8}};

// Marks every form of the host folder's user page files left out, as no
// OK of the dialog can (it refuses to close so).
void LeaveOutEveryForm(const std::filesystem::path& host, const std::string& code) {
  for (const auto& entry : std::filesystem::directory_iterator(host / "Yek/Prf3/Usr")) {
    const std::string page = entry.path().stem().string();  // "<code><page as a hexadecimal digit>"
    if (page.size() != code.size() + 1 || page.rfind(code, 0) != 0 || page == code + "0") continue;
    std::string ini = TempFolder::ReadFile(entry.path());
    const size_t section = ini.find("[Form Information]");
    const size_t key = ini.find("\r\nVisible=", section);
    ASSERT_TRUE(section != std::string::npos && key < ini.find("\r\n[", section)) << page;
    ini.replace(key, ini.find("\r\n", key + 2) - key, "\r\nVisible=False");
    std::ofstream(entry.path(), std::ios::binary) << ini;
  }
}

// The form selection of the detail dialog reaches the print of both
// plug-ins. A form marked "×" with 次回の印刷でも、現在の選択を有効にする ticked
// is left out of the next print, which says so in one line; --pages naming
// its page prints it, as an explicit request. Without the tick the choice
// lasts only while the plug-in stays loaded, so the next print (a run of
// its own) has every form. With every form left out the job fails.
TEST_F(DialogRun, TheFormSelectionChoosesTheFormsThatPrint) {
  for (const FrequencyTable& c : kFrequencyTables) {
    SCOPED_TRACE(c.code);
    std::filesystem::remove_all(dir_ / "host");
    const auto detail = [&](bool keep) {
      return RunSampleDialog(dir_ / "host", c.plugin, "detail", "earthwork.json", LeaveOutForm(u8"度数表", keep));
    };
    const std::string prefix = std::string(c.code) + "-";

    EXPECT_EQ(detail(false).result, 1);
    const PicturePrint all = PrintPictures(dir_, c.plugin, prefix + "all");
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err.find("left out"), std::string::npos) << all.err;
    const std::set<std::string> histograms = PicturesOfPage(all.pictures, c.page);
    ASSERT_FALSE(histograms.empty());

    EXPECT_EQ(detail(true).result, 1);
    const PicturePrint kept = PrintPictures(dir_, c.plugin, prefix + "kept");
    ASSERT_EQ(kept.status, 0) << kept.err;
    std::set<std::string> others = all.pictures;
    for (const std::string& name : histograms) others.erase(name);
    EXPECT_EQ(kept.pictures, others);
    EXPECT_NE(kept.err.find("lqnhost: left out by the form selection: " + Utf8(u8"度数表") + " (page " +
                            std::to_string(c.page) + ")\n"),
              std::string::npos)
        << kept.err;

    const PicturePrint asked = PrintPictures(dir_, c.plugin, prefix + "asked", {"--pages", std::to_string(c.page)});
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(asked.pictures, histograms);
    EXPECT_EQ(asked.err.find("left out"), std::string::npos) << asked.err;

    LeaveOutEveryForm(dir_ / "host", c.code);
    const PicturePrint none = PrintPictures(dir_, c.plugin, prefix + "none");
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.pictures.empty());
    EXPECT_NE(none.err.find("lqnhost: the form selection leaves out every form"), std::string::npos) << none.err;
  }
}

// The PNG pictures of a print of the sample's earthwork data set with
// LQN2100 from the host folder, the pages given: bytes by file name.
std::map<std::string, std::string> PrintedPages(const TempFolder& dir, const std::string& name, const char* pages) {
  const std::filesystem::path folder = dir / name;
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM,
                                       {"--host-folder", dir / "host", "--png", folder, "--dpi", "40", "--pages", pages,
                                        LQN2100_LIBRARY, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
                                       dir / (name + ".txt"));
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> printed;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      printed[entry.path().filename().string()] = TempFolder::ReadFile(entry.path());
  return printed;
}

// LQN2100's tolerance value: an OK that touches nothing keeps the shipped
// settings without one, which the tables read as the tolerances of each
// item's first point. Chosen as a person does, 「全測点中で一番範囲の広い
// 許容範囲」 and then back 「全測点中の許容範囲の最多値」, the choice shown
// is stored and the summary table's next print takes it.
TEST_F(DialogRun, TheToleranceValueChosenBackIsStoredAndPrinted) {
  const auto choose = [&](std::vector<int> items) {
    return RunSampleDialog(dir_ / "host", LQN2100_LIBRARY, "detail", "earthwork.json", [=](QWidget* window) {
      auto* tabs = window->findChild<QTabWidget*>("PageControl");
      auto* group = window->findChild<QWidget*>("rgrKikakuValue");
      ASSERT_TRUE(tabs && group);
      tabs->setCurrentWidget(window->findChild<QWidget*>("tbsKikaku"));
      const QList<QAbstractButton*> buttons = group->findChildren<QAbstractButton*>();
      for (int item : items) rig::Click(buttons.at(item), QPoint(6, buttons.at(item)->height() / 2));
      rig::Click(window->findChild<QPushButton*>("bbtOk"));
    });
  };
  const auto value = [&] {
    return TExtIniFile(dir_.Win() + "host\\Yek\\Prf3\\Usr\\LQN21000.ini")
        .ReadString("Kikaku Attribute", "KikakuValue", "<none>");
  };
  EXPECT_EQ(choose({}).result, 1);
  EXPECT_EQ(value(), "<none>");
  const auto shipped = PrintedPages(dir_, "shipped", "2");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(choose({1, 0}).result, 1);
  EXPECT_EQ(value(), "kvMost");
  const auto chosen = PrintedPages(dir_, "chosen", "2");
  ASSERT_EQ(chosen.size(), shipped.size());
  EXPECT_TRUE(chosen != shipped) << "the summary prints the tolerances of the first point's condition still";
}

// The form selection a person makes in the detail dialog reaches the print
// of the same run, without 次回の印刷でも、現在の選択を有効にする: 度数表
// marked "×" is left out of the pictures, and the print says so; the next
// print, a run of its own, has every form again.
TEST_F(DialogRun, TheFormSelectionReachesThePrintOfTheDialogsRun) {
  for (const FrequencyTable& c : kFrequencyTables) {
    SCOPED_TRACE(c.code);
    std::filesystem::remove_all(dir_ / "host");
    const std::string prefix = std::string(c.code) + "-";
    const PicturePrint all = PrintPictures(dir_, c.plugin, prefix + "all", {"--sheets", "1"});
    ASSERT_EQ(all.status, 0) << all.err;
    std::set<std::string> others = all.pictures;
    for (const std::string& name : PicturesOfPage(all.pictures, c.page)) others.erase(name);
    ASSERT_LT(others.size(), all.pictures.size());

    host::HostOptions options;
    options.plugin = c.plugin;
    options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json";
    options.hostFolder = dir_ / "host";
    options.dialog = "detail";
    options.pngFolder = dir_ / (prefix + "dialog");
    options.dpi = 8;
    options.sheets.Add(1, 1);
    const std::string errFile = dir_ / (prefix + "dialog.txt");
    std::FILE* err = std::fopen(errFile.c_str(), "w");
    ASSERT_NE(err, nullptr);
    host::PendingFiles outputs;
    host::DialogOutcome outcome;
    {
#if defined(__SANITIZE_ADDRESS__)
      // The plug-in's process-wide caches go with the library at its unload.
      __lsan::ScopedDisabler caches;
#endif
      outcome = host::RunPluginDialog(options, LeaveOutForm(u8"度数表", false), {outputs, err, "lqnhost"});
    }
    std::fclose(err);
    EXPECT_EQ(outcome.result, 1);
    outputs.Commit();
    std::set<std::string> printed;
    for (const auto& entry : std::filesystem::directory_iterator(options.pngFolder))
      printed.insert(entry.path().filename().string());
    EXPECT_EQ(printed, others);
    EXPECT_NE(TempFolder::ReadFile(errFile).find("lqnhost: left out by the form selection: " + Utf8(u8"度数表") +
                                                 " (page " + std::to_string(c.page) + ")\n"),
              std::string::npos)
        << TempFolder::ReadFile(errFile);

    const PicturePrint next = PrintPictures(dir_, c.plugin, prefix + "next", {"--sheets", "1"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.pictures, all.pictures);
  }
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
