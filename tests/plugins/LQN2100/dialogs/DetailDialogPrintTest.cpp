// What the detail dialog stores is what the host prints next: the host
// shows the dialog over a host folder, a seal-column title is typed and a
// seal chosen, and the tables printed after OK carry them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <filesystem>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "host/app/HostRun.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/files/Path.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/HostCommand.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/UiRig.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

class PrintAfterOk : public HostCommandTest {
protected:
  host::HostOptions Options() const {
    host::HostOptions options;
    options.plugin = LQN2100_LIBRARY;
    options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/pavement.json";
    options.hostFolder = dir_ / "host";
    return options;
  }
  // Page 2 (the summary table), sheet 1, as a picture.
  QImage PrintSummary(const std::string& folder) const {
    host::HostOptions options = Options();
    options.pngFolder = dir_ / folder;
    options.pages.Add(2, 2);
    options.sheets.Add(1, 1);
    EXPECT_EQ(host::RunHost(options, "lqnhost", stderr), 0);
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(options.pngFolder)) pictures.push_back(entry.path());
    EXPECT_EQ(pictures.size(), 1u);
    fs::create_directories(LQN_SCREENSHOT_DIR);
    const fs::path kept = fs::path(LQN_SCREENSHOT_DIR) / ("detail-print-" + folder + ".png");
    fs::copy_file(pictures.at(0), kept, fs::copy_options::overwrite_existing);
    return QImage(QString::fromStdString(kept.string()));
  }
  // The text of the cover with the orderer (page 11) as the host prints it
  // (UTF-8, without blanks and line breaks); with keep, the cover is kept
  // as a picture too.
  std::string PrintOrdererCover(const std::string& name, bool keep = false) const {
    host::HostOptions options = Options();
    options.pages.Add(11, 11);
    options.pdfFile = dir_ / (name + ".pdf");
    EXPECT_EQ(host::RunHost(options, "lqnhost", stderr), 0);
    if (keep) {
      options.pdfFile.clear();
      options.pngFolder = dir_ / name;
      options.dpi = 50;
      EXPECT_EQ(host::RunHost(options, "lqnhost", stderr), 0);
      fs::create_directories(LQN_SCREENSHOT_DIR);
      fs::copy_file(dir_ / (name + "/LQN2100-p11-s1.png"),
                    fs::path(LQN_SCREENSHOT_DIR) / ("detail-print-" + name + ".png"),
                    fs::copy_options::overwrite_existing);
    }
    return PdfPageText(dir_ / (name + ".pdf"), 1);
  }
};

TEST_F(PrintAfterOk, TheTablesPrintTheTitleTypedAndTheSealChosen) {
#if defined(__SANITIZE_ADDRESS__)
  // The plug-in's process-wide caches go with the library at its unload.
  __lsan::ScopedDisabler caches;
#endif
  const QImage before = PrintSummary("before");
  // The seal column offers electronic seals.
  TExtIniFile(rtl::FromLinuxPath(dir_ / "host") + "\\Yek\\Prf3\\Usr\\LQN21000.ini")
      .WriteString("Inkan Attribute", "EInkVisible", "True");

  host::HostOptions options = Options();
  options.dialog = "detail";
  const host::DialogOutcome outcome = host::RunPluginDialog(options, [](QWidget* dialog) {
    ASSERT_EQ(rig::ActiveModal(), dialog);  // typing goes to the active window
    KokudoDialogHost::ShowTab(*dialog, "tbsInkan");
    QWidget* panel = KokudoDialogHost::Find<QWidget>(*dialog, "FrmSetInk");
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
      if (box->text() == QStringLiteral("電子印鑑を印刷する")) KokudoDialogHost::Tick(box);
    const QList<QLineEdit*> titles = panel->findChildren<QLineEdit*>();
    ASSERT_EQ(titles.size(), 12);
    titles[9]->setFocus();  // column 3, first line
    titles[9]->selectAll();
    rig::Key(Qt::Key_Delete);
    rig::Type(QStringLiteral("検査"));
    TImage* column0 = nullptr;
    for (QWidget* child : panel->findChildren<QWidget*>())
      if (auto* picture = dynamic_cast<TImage*>(child); picture && (!column0 || picture->mapTo(panel, QPoint()).x() <
                                                                                    column0->mapTo(panel, QPoint()).x()))
        column0 = picture;
    ASSERT_NE(column0, nullptr);
    ChooseApproval(column0);
    rig::Grab(dialog, "detail-print-dialog");
    rig::Click(KokudoDialogHost::Find<QPushButton>(*dialog, "bbtOk"));
  });
  EXPECT_EQ(outcome.result, 1);
  EXPECT_TRUE(outcome.filesChanged);

  const QImage after = PrintSummary("after");
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after, before);
}

// The orderer typed on the third cover's tab takes the box of the
// project's office; emptied again, the office comes back.
TEST_F(PrintAfterOk, TheOrdererTypedTakesTheBoxOfTheOffice) {
#if defined(__SANITIZE_ADDRESS__)
  // The plug-in's process-wide caches go with the library at its unload.
  __lsan::ScopedDisabler caches;
#endif
  const std::string office = Utf8(u8"東山河川国道事務所"), typed = Utf8(u8"北川県土木部");
  const std::string fresh = PrintOrdererCover("orderer-fresh");
  EXPECT_NE(fresh.find(office), std::string::npos) << fresh;

  const struct {
    QString name;
    const char* picture;
    bool officeShown;
  } steps[] = {{QString::fromStdString(typed), "orderer-typed", false}, {QString(), "orderer-emptied", true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.picture);
    host::HostOptions options = Options();
    options.dialog = "detail";
    EXPECT_TRUE(host::RunPluginDialog(options, [&](QWidget* dialog) {
      KokudoDialogHost::ShowTab(*dialog, "tbsHyoushiMie");
      ASSERT_EQ(rig::ActiveModal(), dialog);  // typing goes to the active window
      auto* name = KokudoDialogHost::Find<QLineEdit>(*dialog, "edtName");
      name->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), name);
      name->selectAll();
      rig::Key(Qt::Key_Delete);
      if (!step.name.isEmpty()) rig::Type(step.name);
      rig::Grab(dialog, std::string("detail-print-dialog-") + step.picture);
      rig::Click(KokudoDialogHost::Find<QPushButton>(*dialog, "bbtOk"));
    }).filesChanged);
    const std::string printed = PrintOrdererCover(step.picture, !step.officeShown);
    EXPECT_EQ(printed.find(office) != std::string::npos, step.officeShown) << printed;
    EXPECT_EQ(printed.find(typed) != std::string::npos, !step.officeShown) << printed;
  }
}

}  // namespace
