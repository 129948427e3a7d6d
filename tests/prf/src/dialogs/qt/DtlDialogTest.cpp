// The detail-dialog base run by the plug-in object of the frame: the
// page-selection tab and the single-tab layout, the grid's rows, the OK
// check, the help button, the restore question, the caption and the window
// position.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/controls/StringGrid.h"
#include "platform/desktop/Application.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/DtlDialog.h"
#include "prf/src/dialogs/SelGrid.h"
#include "tests/prf/src/dialogs/qt/DetailDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// A derived dialog with one tab of its own.
class TOneTabDialog : public TDtlDialog {
public:
  // Own is created without a parent and handed to PageControl; the single-tab test then checks
  // where it ends up during the run and afterwards.
  TOneTabDialog() : Own(new QWidget) {
    new QLabel(rtl::ui::ToQString("独自の設定"), Own);
    PageControl->addTab(Own, rtl::ui::ToQString("独自"));
  }
  QWidget* Own;
};

// A derived dialog with a caption of its own.
class TCaptionDialog : public TDtlDialog {
public:
  // The caption set here must survive Execute, which otherwise sets "詳細設定".
  TCaptionDialog() { SetCaption("帳票の設定"); }
};

class DtlDialogTest : public DetailDialogHost {
protected:
  // Runs the detail dialog for the plug-in object through the steps.
  template <typename TDialog = TDtlDialog>
  int Run(TFramePlugin& plugin, std::vector<rig::Step> steps) {
    // Stays -1 if the modal run never reaches the assignment.
    int result = -1;
    rig::RunModal([&] { result = DialogOf<TDialog>(plugin).Execute(plugin); }, std::move(steps));
    return result;
  }
};

TEST_F(DtlDialogTest, SinglePageHidesThePageSelection) {
  auto plugin = MakeDetailPlugin({true});
  TDtlDialog& dialog = DialogOf(*plugin);
  Run(*plugin, {[&] {
    // With one page the page-selection tab stays in PageControl but is hidden, and its grid is not
    // visible either.
    EXPECT_FALSE(dialog.PageControl->isTabVisible(dialog.PageControl->indexOf(dialog.TabSheet0)));
    EXPECT_FALSE(dialog.grdFrmSel->isVisible());
    rig::Click(dialog.bbtCancel);
  }});
}

TEST_F(DtlDialogTest, SingleFurtherTabShowsOnTheFormWithoutTabs) {
  auto plugin = MakeDetailPlugin<TOneTabDialog>({true});
  TOneTabDialog& dialog = DialogOf<TOneTabDialog>(*plugin);
  Run<TOneTabDialog>(*plugin, {[&] {
    EXPECT_FALSE(dialog.PageControl->isVisible());
    EXPECT_EQ(dialog.Own->parentWidget(), &dialog);
    EXPECT_TRUE(dialog.Own->isVisible());
    // Own must fill the form down to the button panel, with no gap between its bottom edge and
    // pnlButton.
    EXPECT_EQ(dialog.Own->geometry().bottom() + 1, dialog.pnlButton->y());
    EXPECT_EQ(dialog.gbxSefFrm->title().toStdString(), reinterpret_cast<const char*>(u8" 印刷する様式の選択 "));
    rig::Grab(&dialog, "dtl-dialog-single-tab");
    rig::Click(dialog.bbtCancel);
  }});
  // After the run Own is back in PageControl, after TabSheet0 at index 0.
  EXPECT_EQ(dialog.PageControl->indexOf(dialog.Own), 1);
}

TEST_F(DtlDialogTest, FivePagesGetTallRowsAndSixKeepShortOnes) {
  // Rows are 24 high up to five pages and 16 from six; the row count is the page count plus one
  // heading row, for example 6 pages give 7 rows.
  for (const auto& [pages, height] : {std::pair{2, 24}, std::pair{5, 24}, std::pair{6, 16}}) {
    SCOPED_TRACE(std::to_string(pages) + " pages");
    auto plugin = MakeDetailPlugin(std::vector<bool>(pages, true));
    TDtlDialog& dialog = DialogOf(*plugin);
    Run(*plugin, {[&] {
      EXPECT_EQ(dialog.grdFrmSel->DefaultRowHeight(), height);
      EXPECT_EQ(dialog.grdFrmSel->RowCount(), pages + 1);
      rig::Click(dialog.bbtCancel);
    }});
  }
}

TEST_F(DtlDialogTest, PageGridShowsMarksNamesAndSelection) {
  auto plugin = MakeDetailPlugin({true, false, true, true, false});
  // Written before the run so that the check box can be seen to show the stored Selection.
  plugin->FormInfo.WriteBool("Selection", true);
  TDtlDialog& dialog = DialogOf(*plugin);
  Run(*plugin, {[&] {
    // Row 0 is the heading; rows 1 to 5 follow the marks {true, false, true, true, false} as ○ × ○
    // ○ ×.
    const std::vector<std::string> marks{"印刷", "○", "×", "○", "○", "×"};
    for (int row = 0; row <= 5; ++row) EXPECT_EQ(dialog.grdFrmSel->Cells(0, row), marks[row]);
    EXPECT_EQ(dialog.grdFrmSel->Cells(1, 0), "様　　式　　名");
    EXPECT_EQ(dialog.grdFrmSel->Cells(1, 2), "様式2");
    EXPECT_TRUE(dialog.chkSelection->isChecked());
    EXPECT_EQ(rtl::ui::ToCp932(dialog.bbtFrmAll->text()), kReleaseAllCaption);
    rig::Grab(&dialog, "dtl-dialog-page-selection");
    rig::Click(dialog.bbtCancel);
  }});
}

TEST_F(DtlDialogTest, OkWithEveryPageUnmarkedStaysOpenAndWritesNothing) {
  auto plugin = MakeDetailPlugin({false, false, false});
  TDtlDialog& dialog = DialogOf(*plugin);
  std::vector<std::string> before;
  // The common file LQN21000.ini and the three page files, read as text so any write at all would
  // show in the comparison.
  for (const char* name : {"LQN21000.ini", "LQN21001.ini", "LQN21002.ini", "LQN21003.ini"})
    before.push_back(ReadUsr(name));
  const int result = Run(*plugin, {[&] {
                                     rig::MessageBoxAnswer box(QStringLiteral("OK"));
                                     dialog.chkSelection->setChecked(true);
                                     rig::Click(dialog.bbtOk);
                                     EXPECT_TRUE(box.Answered());
                                     EXPECT_EQ(box.Text(), reinterpret_cast<const char*>(
                                                               u8"全様式が「印刷しない」に設定されています。"));
                                     // The information box takes the dialog's own title.
                                     EXPECT_EQ(box.Title(), dialog.windowTitle().toStdString());
                                     EXPECT_EQ(box.Icon(), QMessageBox::Information);
                                   },
                                   [&] {
                                     EXPECT_TRUE(dialog.isVisible());
                                     rig::Click(dialog.bbtCancel);
                                   }});
  // OK with every page unmarked leaves the dialog open, so only the later Cancel ends the run,
  // with 2.
  EXPECT_EQ(result, 2);
  std::vector<std::string> after;
  for (const char* name : {"LQN21000.ini", "LQN21001.ini", "LQN21002.ini", "LQN21003.ini"})
    after.push_back(ReadUsr(name));
  EXPECT_EQ(after, before);
  // Ticking the selection box wrote nothing either, because OK was refused.
  EXPECT_EQ(plugin->FormInfo.GetValue("Selection"), "");
}

TEST_F(DtlDialogTest, OkWritesEveryPageMarkAndTheSelection) {
  auto plugin = MakeDetailPlugin({false, true, false});
  TDtlDialog& dialog = DialogOf(*plugin);
  bool changed = false;
  rig::RunModal([&] { changed = plugin->ShowDetailSettings(); },
                {[&] {
                   // The dialog stands for the application while it runs.
                   EXPECT_EQ(rtl::desktop::Application::Instance().Handle, dialog.Handle);
                   dialog.grdFrmSel->setFocus();
                   // Space toggles the current row: page 1 goes from unmarked to marked and page 2
                   // from marked to unmarked, while page 3 stays unmarked, giving True, False,
                   // False below.
                   dialog.grdFrmSel->SetRow(1);
                   rig::Key(Qt::Key_Space);
                   dialog.grdFrmSel->SetRow(2);
                   rig::Key(Qt::Key_Space);
                   // With page 1 now marked, the all button still reads kReleaseAllCaption.
                   EXPECT_EQ(rtl::ui::ToCp932(dialog.bbtFrmAll->text()), kReleaseAllCaption);
                   dialog.chkSelection->setChecked(true);
                   rig::Click(dialog.bbtOk);
                 }});
  EXPECT_TRUE(changed);
  EXPECT_EQ(UsrIni("LQN21001.ini").ReadString("Form Information", "Visible", ""), "True");
  EXPECT_EQ(UsrIni("LQN21002.ini").ReadString("Form Information", "Visible", ""), "False");
  EXPECT_EQ(UsrIni("LQN21003.ini").ReadString("Form Information", "Visible", ""), "False");
  EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Form Information", "Selection", ""), "True");
}

// The help file and the edition of the suite menu file: the button shows
// only with the file in edition 0.
struct HelpCase {
  bool file;
  const char* menu;  // nullptr: no menu file
  bool shown;
};

TEST_F(DtlDialogTest, HelpShowsOnlyWithTheFileInEditionZero) {
  // Expected: no help file hides the button whatever the menu says; with the file it shows when
  // there is no menu file or its second line is "Morvane", and hides for "Pelloquin".
  const HelpCase cases[] = {{false, nullptr, false},
                            {true, nullptr, true},
                            {true, "menu\r\nMorvane\r\n", true},
                            {true, "menu\r\nPelloquin\r\n", false},
                            {false, "menu\r\nMorvane\r\n", false}};
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(std::string(c.file ? "help file" : "no help file") + ", menu " + (c.menu ? c.menu : "none"));
    // Both files are removed first, so no case inherits the previous case's files.
    std::filesystem::remove(host_.Linux("Yek/Prf3/Hlp/LQN2100.pdf"));
    std::filesystem::remove(host_.Linux("Menu/Dat/VarlomenuW.Dat"));
    if (c.file) host_.Write("Yek/Prf3/Hlp/LQN2100.pdf", "%PDF-1.4\n");
    if (c.menu) host_.Write("Menu/Dat/VarlomenuW.Dat", c.menu);
    auto plugin = MakeDetailPlugin({true, true});
    TDtlDialog& dialog = DialogOf(*plugin);
    Run(*plugin, {[&] {
      EXPECT_EQ(dialog.bbtHelp->isVisible(), c.shown);
      rig::Click(dialog.bbtCancel);
    }});
  }
}

TEST_F(DtlDialogTest, HelpOpensTheFileThroughTheShellWithoutWaiting) {
  // The opener notes what it was asked to open and waits until the test
  // lets it go: a click that waited for it would never see the release.
  const std::string folder = host_.Linux("opener");
  std::filesystem::create_directories(folder);
  const std::string opener = folder + "/open.sh";
  // The script writes its arguments to "asked", waits up to 100 × 0.05 s for "release", then
  // writes "released" or "timeout" to a temporary file and renames it, so "result" only appears
  // once it is complete.
  std::ofstream(opener) << "#!/bin/sh\n"
                           "printf '%s\\n' \"$@\" > '" << folder << "/asked'\n"
                           "i=0\n"
                           "while [ ! -e '" << folder << "/release' ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done\n"
                           "if [ -e '" << folder << "/release' ]; then echo released; else echo timeout; fi > '"
                        << folder << "/result.tmp'\n"
                           "mv '" << folder << "/result.tmp' '" << folder << "/result'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // Points the shell open at the script; it is unset after the run so later tests open files
  // normally.
  setenv("LQN_SHELL_OPENER", opener.c_str(), 1);
  host_.Write("Yek/Prf3/Hlp/LQN2100.pdf", "%PDF-1.4\n");
  auto plugin = MakeDetailPlugin({true, true});
  TDtlDialog& dialog = DialogOf(*plugin);
  Run(*plugin, {[&] {
    rig::Click(dialog.bbtHelp);
    // Written only after the click returns; had the click waited for the script, the script would
    // time out and "result" would read "timeout".
    std::ofstream(folder + "/release") << "go\n";
    // Waits up to 20 s, longer than the script's own 5 s limit, so a timeout is still recorded and
    // reported rather than cut short.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(folder + "/result"); }, 20000));
    rig::Click(dialog.bbtCancel);
  }});
  unsetenv("LQN_SHELL_OPENER");
  EXPECT_EQ(host_.Read("opener/result"), "released\n");
  EXPECT_EQ(host_.Read("opener/asked"), host_.Linux("Yek/Prf3/Hlp/LQN2100.pdf") + "\n");
}

TEST_F(DtlDialogTest, RestoreAsksFirst) {
  auto plugin = MakeDetailPlugin({true, true});
  TDtlDialog& dialog = DialogOf(*plugin);
  const int result = Run(*plugin, {[&] {
                                     // "いいえ" declines the restore, and the next step checks that
                                     // the dialog is still open.
                                     rig::MessageBoxAnswer box(QStringLiteral("いいえ"));
                                     rig::Click(dialog.bbtDefault);
                                     EXPECT_EQ(box.Text(), reinterpret_cast<const char*>(
                                                               u8"この詳細設定全体を、初期状態に戻します。"));
                                   },
                                   [&] {
                                     EXPECT_TRUE(dialog.isVisible());
                                     rig::MessageBoxAnswer box(QStringLiteral("はい"));
                                     rig::Click(dialog.bbtDefault);
                                     EXPECT_TRUE(box.Answered());
                                   }});
  // Accepting the restore ends the run with 4.
  EXPECT_EQ(result, 4);
}

TEST_F(DtlDialogTest, CaptionOfTheFormNameReadsDetailSettings) {
  auto plugin = MakeDetailPlugin({true, true});
  TDtlDialog& dialog = DialogOf(*plugin);
  // Before Execute the caption is still "DtlDialog"; the run renames the dialog "LQN2100" and
  // captions it "詳細設定".
  EXPECT_EQ(dialog.Caption(), "DtlDialog");
  Run(*plugin, {[&] {
    EXPECT_EQ(dialog.Name(), "LQN2100");
    EXPECT_EQ(dialog.Caption(), "詳細設定");
    rig::Click(dialog.bbtCancel);
  }});

  auto own = MakeDetailPlugin<TCaptionDialog>({true, true});
  Run<TCaptionDialog>(*own, {[&] {
    EXPECT_EQ(DialogOf<TCaptionDialog>(*own).Caption(), "帳票の設定");
    rig::Click(DialogOf<TCaptionDialog>(*own).bbtCancel);
  }});
}

TEST_F(DtlDialogTest, WindowPositionIsKeptUnderTheFormName) {
  {
    auto plugin = MakeDetailPlugin({true, true});
    TDtlDialog& dialog = DialogOf(*plugin);
    Run(*plugin, {[&] {
      dialog.setGeometry(QRect(QPoint(123, 45), dialog.size()));
      rig::Click(dialog.bbtCancel);
    }});
  }
  rtl::TRegistry registry;
  // The key uses the host executable name up to its first dot, so "host.exe" gives "host"; a name
  // without a dot is used whole, since find returns npos.
  ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Varlo\\" + rtl::HostExeName().substr(0, rtl::HostExeName().find('.')) +
                                       "\\LQN2100\\WinPos"));
  EXPECT_EQ(registry.ReadInteger("Left"), 123);
  EXPECT_EQ(registry.ReadInteger("Top"), 45);

  auto plugin = MakeDetailPlugin({true, true});
  TDtlDialog& dialog = DialogOf(*plugin);
  Run(*plugin, {[&] {
    // A new plug-in object and dialog read the stored 123, 45 back, so the position outlives the
    // dialog that saved it.
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(123, 45));
    rig::Click(dialog.bbtCancel);
  }});
}

}  // namespace
