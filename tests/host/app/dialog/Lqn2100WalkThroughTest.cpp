// LQN2100's settings dialogs walked through as a person uses them, from the
// host: one host folder made by the host program from the sample project,
// each dialog shown through the host's dialog run and the real plug-in, and
// after each step what changed in the files (against golden listings) and
// what the next print of the host program shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <map>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/StringGrid.h"
#include "platform/image/Bmp.h"
#include "platform/ui/Form.h"
#include "prf/src/dialogs/AddEInkan.h"
#include "prf/src/dialogs/CodeChange.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PngArea.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/SealNotes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"
#include "tests/support/WalkThrough.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

// A dialog still open this long after it showed is ended and fails the step.
constexpr int kStepLimitMs = 60000;

std::string DataSet(const char* name) { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + name + ".json"; }
const std::string kEarthwork = DataSet("earthwork");
const std::string kPavement = DataSet("pavement");

template <typename T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The button of a panel with that caption.
QPushButton* ButtonOf(QWidget* panel, const char8_t* caption) {
  for (QPushButton* button : panel->findChildren<QPushButton*>())
    if (button->text() == QString::fromUtf8(reinterpret_cast<const char*>(caption))) return button;
  ADD_FAILURE() << "no button " << Utf8(caption);
  return nullptr;
}

// A click on the mark of a check box: a box wider than its caption takes no
// click beyond it.
void Tick(QAbstractButton* box) { rig::Click(box, QPoint(6, box->height() / 2)); }

void ShowTab(QWidget* dialog, const char* sheet) {
  Child<QTabWidget>(dialog, "PageControl")->setCurrentWidget(Child<QWidget>(dialog, sheet));
}

// Ends every modal window still open, as a person closing them would.
void EndModals() {
  for (int guard = 0; guard < 10; ++guard) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* form = dynamic_cast<rtl::ui::TForm*>(modal)) {
      form->OnCloseQuery = nullptr;
      form->SetModalResult(2);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    QApplication::processEvents();
  }
}

// A small seal: a blue ring on white, 48 x 48 pixels, 24 bits.
std::string SealBmp() {
  rtl::image::Dib dib;
  dib.width = dib.height = 48;
  dib.rows.assign(dib.Stride() * 48, '\xFF');
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const int r2 = (x - 24) * (x - 24) + (y - 24) * (y - 24);
      if (r2 >= 17 * 17 && r2 <= 22 * 22) {
        char* pixel = &dib.rows[dib.Stride() * static_cast<size_t>(y) + 3 * static_cast<size_t>(x)];
        pixel[1] = pixel[2] = '\0';  // green and red off: blue
      }
    }
  return rtl::image::WriteBmp(dib);
}

// The blue of the new seal in the first box of a table's seal column (at
// the top right of the A3 sheet), at 50 pixels an inch.
int SealPixels(const fs::path& png) {
  return PixelsIn(png.string(), 11.3, 0.5, 12.7, 1.4, 50, [](int r, int g, int b) { return b > 150 && r < 90 && g < 90; });
}

// The tops, in pixels, of the frames of a table sheet: each row line that
// runs across most of the sheet's width with nothing drawn a little above
// it (inside a frame at least its borders cross the rows above a line).
std::vector<int> FrameTops(const fs::path& png) {
  const QImage image = QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
  const auto dark = [&](int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    return count;
  };
  std::vector<int> tops;
  int last = -10;
  for (int y = 3; y < image.height(); ++y) {
    if (dark(y) < image.width() * 3 / 5) continue;
    if (y - last > 2 && dark(y - 3) == 0) tops.push_back(y);
    last = y;
  }
  return tops;
}

// The settings files after both restores, by the rules of the restore:
// the user plug-in file holds the shipped sections but for the kept
// [Form Information] "Selection"; each user page file holds the shipped
// sections, and its own [Form Information] from before but for "Visible",
// which is the shipped one; the pavement data set's settings file keeps no
// section of the plug-in ("LQN2100…", in any case).
void ExpectRestored(const walk::Snapshot& before, const walk::Snapshot& after) {
  const std::string usr = "Yek/Prf3/Usr/", sys = "Yek/Prf3/Sys/";
  int pages = 0;
  for (const auto& [path, bytes] : after) {
    if (!path.starts_with(usr + "LQN2100")) continue;
    const std::string name = path.substr(usr.size());
    SCOPED_TRACE(name);
    ASSERT_TRUE(after.count(sys + name));
    walk::IniSections user = walk::ReadIni(bytes), shipped = walk::ReadIni(after.at(sys + name));
    const walk::IniSections was = walk::ReadIni(before.at(path));
    if (name == "LQN21000.ini") {
      EXPECT_EQ(user["Form Information"]["Selection"], was.at("Form Information").at("Selection"));
      user["Form Information"].erase("Selection");
      shipped["Form Information"].erase("Selection");
    } else {
      ++pages;
      std::map<std::string, std::string> form = was.count("Form Information") ? was.at("Form Information")
                                                                              : std::map<std::string, std::string>();
      const auto& shippedForm = shipped["Form Information"];
      form["Visible"] = shippedForm.count("Visible") ? shippedForm.at("Visible") : "True";
      EXPECT_EQ(user["Form Information"], form);
      user.erase("Form Information");
      shipped.erase("Form Information");
    }
    // A section without keys is as good as none.
    std::erase_if(user, [](const auto& section) { return section.second.empty(); });
    std::erase_if(shipped, [](const auto& section) { return section.second.empty(); });
    EXPECT_EQ(user, shipped);
  }
  EXPECT_EQ(pages, 11);
  for (const auto& [section, keys] : walk::ReadIni(after.at("Data/K001/pavement.INI"))) {
    std::string upper = section;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_FALSE(upper.starts_with("LQN2100")) << section;
  }
}

class Lqn2100WalkThrough : public HostCommandTest {
protected:
  fs::path Host() const { return dir_.path() / "host"; }
  static fs::path Golden(const std::string& name) { return fs::path(LQN_GOLDEN_DIR) / "lqn2100" / name; }

  // Shows a dialog of LQN2100 for the data set through the host's dialog
  // run with the script; whether a file of the host folder changed. The
  // window's title is checked, and a window the script leaves open past the
  // step's limit is ended.
  bool Run(const char* dialog, const std::string& dataSet, const std::function<void(QWidget*)>& script) {
    host::HostOptions options;
    options.plugin = LQN2100_LIBRARY;
    options.dataSet = dataSet;
    options.hostFolder = Host().string();
    options.dialog = dialog;
    const std::string title = Utf8(std::string(dialog) == "common" ? u8"共通設定" : u8"詳細設定");
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
      ADD_FAILURE() << "a window was still open at the step's limit";
      EndModals();
    });
    limit.start(kStepLimitMs);
#if defined(__SANITIZE_ADDRESS__)
    // The plug-in's process-wide caches go with the library at its unload.
    __lsan::ScopedDisabler caches;
#endif
    const bool changed = host::RunPluginDialog(options, [&](QWidget* window) {
      ASSERT_EQ(window->windowTitle().toStdString(), title);
      ASSERT_EQ(rig::ActiveModal(), window);
      script(window);
    }).filesChanged;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window is left open";
    return changed;
  }
  static void Press(QWidget* window, const char* button) { rig::Click(Child<QAbstractButton>(window, button)); }

  // Expects what changed since before to be the golden listing of the step.
  void ExpectStep(const walk::Snapshot& before, const std::string& golden) const {
    walk::ExpectGolden(walk::Changes(before, walk::Take(Host()), Host()), Golden(golden));
  }
  // Runs the dialog once more with OK only: the same bytes everywhere.
  void ExpectOkKeepsTheBytes(const char* dialog, const std::string& dataSet) {
    const walk::Snapshot before = walk::Take(Host());
    EXPECT_FALSE(Run(dialog, dataSet, [](QWidget* window) { Press(window, "bbtOk"); })) << "the host sees no change";
    EXPECT_EQ(walk::Changes(before, walk::Take(Host()), Host()), "") << dialog << " OK without changes";
  }

  // The host program's print of the data set into a PDF or, with dpi, PNG
  // pictures in a folder; the pages as "1-3" or empty for all.
  void Print(const std::string& dataSet, const std::string& pages, const fs::path& out, int dpi = 0) {
    std::vector<std::string> options;
    if (!pages.empty()) options = {"--pages", pages};
    if (dpi)
      options.insert(options.end(), {"--png", out.string(), "--dpi", std::to_string(dpi)});
    else
      options.insert(options.end(), {"--output", out.string()});
    const walk::PrintOutcome printed = walk::Print(LQN_HOST_PROGRAM, Host(), options, LQN2100_LIBRARY, dataSet);
    ASSERT_EQ(printed.status, 0) << printed.err;
  }
  // Keeps a printed picture among the screenshots, to be looked at.
  static void Keep(const fs::path& picture, const std::string& name) {
    fs::create_directories(LQN_SCREENSHOT_DIR);
    fs::copy_file(picture, fs::path(LQN_SCREENSHOT_DIR) / ("walk-lqn2100-" + name + ".png"),
                  fs::copy_options::overwrite_existing);
  }
};

// 共通設定 with the earthwork data set: 法勾配 (item 4) no longer printed,
// 基準高 (item 1) in magenta.
void EditCommon(QWidget* window) {
  auto* grid = Child<TStringGrid>(window, "grdKmkSel");
  grid->setFocus();
  for (int i = 0; i < 3; ++i) rig::Key(Qt::Key_Down);
  rig::Key(Qt::Key_Space);
  for (int i = 0; i < 3; ++i) rig::Key(Qt::Key_Up);
  // Each choice of a colour gives the focus back to the grid.
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
    Child<QWidget>(window, "ccbKmkColor")->setFocus();
    rig::Key(key);
  }
  EXPECT_EQ(grid->Cells(1, 5), "法勾配");
  EXPECT_EQ(grid->Cells(0, 5), "×");
  rig::Grab(window, "walk-lqn2100-common");
}

// The panel of the tables' seal column on "印鑑欄①".
QWidget* SealColumnPanel(QWidget* dialog) {
  ShowTab(dialog, "tbsInkan");
  return Child<QWidget>(dialog, "FrmSetInk");
}

// The pictures of the seal column's columns, left to right.
std::vector<TImage*> SealPictures(QWidget* panel) {
  std::vector<TImage*> pictures;
  for (QWidget* child : panel->findChildren<QWidget*>())
    if (auto* picture = dynamic_cast<TImage*>(child); picture && picture->isVisible()) pictures.push_back(picture);
  std::sort(pictures.begin(), pictures.end(),
            [&](QWidget* a, QWidget* b) { return a->mapTo(panel, QPoint()).x() < b->mapTo(panel, QPoint()).x(); });
  return pictures;
}

// "印鑑登録" of the seal column opened, steps run in the register dialog,
// and the dialog closed.
void InRegister(QWidget* dialog, const std::function<void(TfrmEInMain&)>& steps) {
  QPushButton* open = ButtonOf(SealColumnPanel(dialog), u8"印鑑登録");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->isVisible() && open->isEnabled());
  rig::RunModal([&] { rig::Click(open); },
                {[&] {
                   auto* form = dynamic_cast<TfrmEInMain*>(rig::ActiveModal());
                   ASSERT_NE(form, nullptr);
                   EXPECT_EQ(form->windowTitle().toStdString(), Utf8(u8"印鑑管理"));
                   steps(*form);
                 },
                 [] {
                   auto* form = dynamic_cast<TfrmEInMain*>(rig::ActiveModal());
                   ASSERT_NE(form, nullptr);
                   rig::Grab(form, "walk-lqn2100-register");
                   rig::Click(form->btnClose);
                 }});
  // The dialog is the active window again, as a window manager makes it.
  EXPECT_EQ(rig::ActiveModal(), dialog);
}

// In the register: "新 規 登 録", the scanned seal.bmp chosen, the name 検査
// typed through the input method, PIN 1234 twice, OK.
void AddSeal(TfrmEInMain& form) {
  rig::RunModal([&] { rig::Click(form.btnAdd); },
                {[] {
                   auto* add = dynamic_cast<TfrmAddEInkan*>(rig::ActiveModal());
                   ASSERT_NE(add, nullptr);
                   EXPECT_EQ(add->windowTitle().toStdString(), Utf8(u8"新規登録"));
                   const QList<QListWidgetItem*> items = add->FLB->findItems("seal.bmp", Qt::MatchExactly);
                   ASSERT_EQ(items.size(), 1);
                   rig::Click(add->FLB->viewport(), add->FLB->visualItemRect(items.front()).center());
                   ASSERT_TRUE(add->edtName->isEnabled());
                   EXPECT_EQ(add->edtFileName->Text(), "seal");
                   add->edtName->setFocus();
                   rig::Type(QStringLiteral("検査"));
                   add->edtSCode1->setFocus();
                   rig::Type(QStringLiteral("1234"));
                   add->edtSCode2->setFocus();
                   rig::Type(QStringLiteral("1234"));
                   rig::Grab(add, "walk-lqn2100-add-seal");
                   ASSERT_TRUE(add->btnOK->isEnabled());
                   rig::Click(add->btnOK);
                 }});
  EXPECT_EQ(rig::ActiveModal(), &form);
}

// The chooser opened from a seal picture: the last seal (the new one) with
// PIN 1234, OK.
void ChooseNewSeal(QWidget* picture) {
  rig::RunModal([&] { rig::Click(picture); },
                {[] {
                   auto* chooser = dynamic_cast<TfrmEInkanPrp*>(rig::ActiveModal());
                   ASSERT_NE(chooser, nullptr);
                   EXPECT_EQ(chooser->windowTitle().toStdString(), Utf8(u8"簡易電子認証"));
                   chooser->grdName->setFocus();
                   rig::Key(Qt::Key_End, Qt::ControlModifier);
                 },
                 [] {
                   auto* chooser = dynamic_cast<TfrmEInkanPrp*>(rig::ActiveModal());
                   ASSERT_NE(chooser, nullptr);
                   if (chooser->grdName->Cells(1, chooser->grdName->Row()) != "検査") {
                     ADD_FAILURE() << "the chooser is not on the new seal";
                     rig::Click(chooser->btnCancel);
                     return;
                   }
                   chooser->edtSCode->setFocus();
                   rig::Type(QStringLiteral("1234"));
                   rig::Key(Qt::Key_Return);
                   rig::Grab(chooser, "walk-lqn2100-chooser");
                   rig::Click(chooser->btnOK);
                 }});
  EXPECT_EQ(rig::ActiveModal(), picture->window());
}

// "詳細設定" with the pavement data set: the new seal registered and chosen
// for column 0 of the tables' seal column, two frames of the summary table,
// the second work type of the cover unmarked.
void EditDetail(QWidget* dialog) {
  InRegister(dialog, AddSeal);
  QWidget* panel = SealColumnPanel(dialog);
  for (QCheckBox* box : panel->findChildren<QCheckBox*>())
    if (box->text() == QStringLiteral("電子印鑑を印刷する") && !box->isChecked()) Tick(box);
  const std::vector<TImage*> pictures = SealPictures(panel);
  ASSERT_FALSE(pictures.empty());
  ChooseNewSeal(pictures.front());
  rig::Grab(dialog, "walk-lqn2100-seal-column");
  ShowTab(dialog, "tbsSoukatsuHyo");
  auto* frames = Child<QSlider>(dialog, "tbrSoukatsuFrameCount");
  frames->setFocus();
  rig::Key(Qt::Key_Home);
  rig::Key(Qt::Key_Right);
  EXPECT_EQ(frames->value(), 2);
  ShowTab(dialog, "tbsHyoushi");
  auto* types = dynamic_cast<TStringGrid*>(Child<QWidget>(dialog, "grdKshSel"));
  ASSERT_NE(types, nullptr);
  types->SetRow(2);
  rig::Click(Child<QPushButton>(dialog, "bbtKshSelect"));
  EXPECT_EQ(types->Cells(0, 2), "×");
  rig::Grab(dialog, "walk-lqn2100-cover");
}

// The restore of "初期設定": the question answered "はい"; the notice after
// the dialog has closed is answered by done.
void Restore(QWidget* window, std::unique_ptr<rig::MessageBoxAnswer>& done, std::string& question) {
  {
    rig::MessageBoxAnswer yes(QStringLiteral("はい"));
    rig::Click(Child<QAbstractButton>(window, "bbtDefault"));
    question = yes.Text();
  }
  done = std::make_unique<rig::MessageBoxAnswer>("OK");
}

TEST_F(Lqn2100WalkThrough, EverySettingsAndSealDialogFromTheHost) {
  walk::MakeHostFolder(LQN_HOST_PROGRAM, {LQN2100_LIBRARY, LQN2000_LIBRARY}, kEarthwork, Host());
  ASSERT_FALSE(HasFailure());
  // The picture a person has scanned of the new seal, beside the host program.
  TempFolder::WriteFile(Host() / "seal.bmp", SealBmp());
  const walk::Snapshot fresh = walk::Take(Host());
  Print(kEarthwork, "", dir_ / "fresh-earthwork", 50);
  Print(kPavement, "", dir_ / "fresh-pavement", 50);
  Keep(dir_.path() / "fresh-pavement/LQN2100-p2-s1.png", "fresh-p2");
  ASSERT_FALSE(HasFailure());

  // 1. 共通設定 with the earthwork data set.
  {
    const walk::Snapshot before = walk::Take(Host());
    EXPECT_TRUE(Run("common", kEarthwork, [](QWidget* window) {
      EditCommon(window);
      Press(window, "bbtOk");
    }));
    ExpectStep(before, "1-common-ok.txt");
    ExpectOkKeepsTheBytes("common", kEarthwork);
    Print(kEarthwork, "3", dir_ / "list.pdf");
    const std::string list = PdfPageText(dir_ / "list.pdf", 1);
    EXPECT_NE(list.find(Utf8(u8"測定結果一覧表")), std::string::npos) << list;
    EXPECT_NE(list.find(Utf8(u8"法長")), std::string::npos);
    EXPECT_EQ(list.find(Utf8(u8"法勾配")), std::string::npos);
    const auto magenta = [](int r, int g, int b) { return r > 200 && b > 200 && g < 160; };
    const fs::path chartBefore = dir_ / "fresh-earthwork/LQN2100-p4-s1.png";
    Print(kEarthwork, "4", dir_ / "chart", 50);
    const fs::path chart = dir_ / "chart/LQN2100-p4-s1.png";
    ASSERT_TRUE(fs::exists(chart));
    Keep(chart, "1-chart");
    EXPECT_EQ(PixelsIn(chartBefore, 0, 0, 100, 100, 50, magenta), 0);
    EXPECT_GT(PixelsIn(chart, 0, 0, 100, 100, 50, magenta), 20);
  }
  // 2. 詳細設定 with the pavement data set, which has no seal choice of its own.
  {
    const walk::Snapshot before = walk::Take(Host());
    EXPECT_TRUE(Run("detail", kPavement, [](QWidget* window) {
      EditDetail(window);
      Press(window, "bbtOk");
    }));
    ExpectStep(before, "2-detail-ok.txt");
    walk::ExpectGolden(TempFolder::ReadFile(Host() / "EInkan/EInkan.EIL"), Golden("EInkan.EIL"));
    walk::ExpectGolden(TempFolder::ReadFile(Host() / "EInkan/seal.INB"), Golden("seal.INB"));
    ExpectOkKeepsTheBytes("detail", kPavement);
    Print(kPavement, "", dir_ / "detail", 50);
    Print(kPavement, "1", dir_ / "cover.pdf");
    for (int page = 1; page <= 6; ++page)
      Keep(dir_ / ("detail/LQN2100-p" + std::to_string(page) + "-s1.png"), "2-p" + std::to_string(page));
    // The five tables carry the new seal in the first box of their seal column.
    for (int page = 2; page <= 6; ++page) {
      const std::string sheet = "LQN2100-p" + std::to_string(page) + "-s1.png";
      EXPECT_EQ(SealPixels(dir_.path() / "fresh-pavement" / sheet), 0) << sheet;
      EXPECT_GT(SealPixels(dir_.path() / "detail" / sheet), 20) << sheet;
    }
    // The summary table: of the four frames at tops 15, 28.5, 42 and 55.5
    // the two at 15 and 42 are left.
    const std::vector<int> was = FrameTops(dir_.path() / "fresh-pavement/LQN2100-p2-s1.png");
    const std::vector<int> now = FrameTops(dir_.path() / "detail/LQN2100-p2-s1.png");
    ASSERT_EQ(was.size(), 4u);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NEAR(now[0], was[0], 1);
    EXPECT_NEAR(now[1], was[2], 1);
    // The cover's work-type selection lives in the dialog for the life of
    // the library, in no settings file: the host's next print, a new load
    // of the library, lists all three pairs, and the dialog shown again
    // marks them all.
    const std::string cover = PdfPageText(dir_ / "cover.pdf", 1);
    for (const char8_t* category : {u8"盛土工", u8"下層路盤工", u8"表層工"})
      EXPECT_NE(cover.find(Utf8(category)), std::string::npos) << Utf8(category) << " " << cover;
    EXPECT_FALSE(Run("detail", kPavement, [](QWidget* window) {
      ShowTab(window, "tbsHyoushi");
      auto* types = dynamic_cast<TStringGrid*>(Child<QWidget>(window, "grdKshSel"));
      ASSERT_NE(types, nullptr);
      for (int row = 1; row <= 3; ++row) EXPECT_EQ(types->Cells(0, row), "○") << row;
      Press(window, "bbtCancel");
    }));
  }

  // 3. The same dialog: a date changed, then Cancel; a PIN changed in the
  // register, then Cancel.
  {
    const walk::Snapshot before = walk::Take(Host());
    EXPECT_FALSE(Run("detail", kPavement, [](QWidget* window) {
      ShowTab(window, "tbsKakunin");
      auto* month = Child<QLineEdit>(window, "edtMonth");
      month->setFocus();
      month->selectAll();
      rig::Type(QStringLiteral("12"));
      Press(window, "bbtCancel");
    }));
    EXPECT_EQ(walk::Changes(before, walk::Take(Host()), Host()), "") << "Cancel after a date";
    EXPECT_TRUE(Run("detail", kPavement, [](QWidget* window) {
      InRegister(window, [](TfrmEInMain& form) {
        form.grdName->setFocus();
        rig::Key(Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(form.grdName->Cells(1, form.grdName->Row()), "検査");
        form.edtSCode->setFocus();
        rig::Type(QStringLiteral("1234"));
        rig::Key(Qt::Key_Return);
        ASSERT_TRUE(form.btnCodeChange->isEnabled());
        rig::RunModal([&] { rig::Click(form.btnCodeChange); },
                      {[] {
                         auto* change = dynamic_cast<TfrmCodeChange*>(rig::ActiveModal());
                         ASSERT_NE(change, nullptr);
                         EXPECT_EQ(change->windowTitle().toStdString(), Utf8(u8"暗証番号変更"));
                         change->edtSCode1->setFocus();
                         rig::Type(QStringLiteral("5678"));
                         change->edtSCode2->setFocus();
                         rig::Type(QStringLiteral("5678"));
                         rig::Click(change->btnOK);
                       }});
        EXPECT_EQ(rig::ActiveModal(), &form);
      });
      Press(window, "bbtCancel");
    }));
    ExpectStep(before, "3-pin-change-cancel.txt");
    // The tables' seal no longer opens with the PIN it was chosen with: the
    // next print of a table leaves its box empty and names the seal file.
    const walk::PrintOutcome unsealed =
        walk::Print(LQN_HOST_PROGRAM, Host(), {"--output", dir_ / "unsealed.pdf", "--pages", "2"},
                    LQN2100_LIBRARY, kPavement);
    EXPECT_EQ(unsealed.status, 0) << unsealed.err;
    EXPECT_NE(unsealed.err.find(SealNote("EInkan/seal.INB", kSealLocked)), std::string::npos) << unsealed.err;
    EXPECT_TRUE(fs::exists(dir_ / "unsealed.pdf"));
  }

  // 4. "初期設定" of both dialogs: the common settings with the earthwork
  // data set, the detail settings with the pavement data set.
  {
    const walk::Snapshot before = walk::Take(Host());
    std::unique_ptr<rig::MessageBoxAnswer> done;
    std::string question;
    EXPECT_TRUE(Run("common", kEarthwork, [&](QWidget* window) { Restore(window, done, question); }));
    EXPECT_EQ(question, Utf8(u8"この共通設定全体を、初期状態に戻します。"));
    ASSERT_TRUE(done && done->Answered());
    EXPECT_EQ(done->Text(), Utf8(u8"共通設定のプロパティを、システムの初期状態に戻しました。"));
    EXPECT_EQ(done->Title(), Utf8(u8"共通設定"));
    done.reset();
    EXPECT_TRUE(Run("detail", kPavement, [&](QWidget* window) { Restore(window, done, question); }));
    EXPECT_EQ(question, Utf8(u8"この詳細設定全体を、初期状態に戻します。"));
    ASSERT_TRUE(done && done->Answered());
    EXPECT_EQ(done->Text(), Utf8(u8"詳細設定のプロパティを、システムの初期状態に戻しました。"));
    EXPECT_EQ(done->Title(), Utf8(u8"詳細設定"));
    ExpectStep(before, "4-restore.txt");
    ExpectRestored(before, walk::Take(Host()));
    // Every item and survey point of the earthwork data set is printed again.
    const walk::IniSections earthwork = walk::ReadIni(TempFolder::ReadFile(Host() / "Data/K001/earthwork.INI"));
    EXPECT_EQ(earthwork.at("Common Setting").at("KmkSel"), "11111");
    EXPECT_EQ(earthwork.at("Common Setting").at("SktSel0"), std::string(30, '1'));
    walk::ExpectGolden(walk::Changes(fresh, walk::Take(Host()), Host()), Golden("4-restore-from-fresh.txt"));
    // The next print is the print of the fresh host folder, page by page.
    for (const char* data : {"earthwork", "pavement"}) {
      SCOPED_TRACE(data);
      const fs::path was = dir_.path() / (std::string("fresh-") + data);
      const fs::path now = dir_.path() / (std::string("restored-") + data);
      Print(DataSet(data), "", now, 50);
      std::vector<std::string> pages;
      for (const auto& entry : fs::directory_iterator(now)) pages.push_back(entry.path().filename().string());
      std::sort(pages.begin(), pages.end());
      std::vector<std::string> freshPages;
      for (const auto& entry : fs::directory_iterator(was)) freshPages.push_back(entry.path().filename().string());
      std::sort(freshPages.begin(), freshPages.end());
      EXPECT_EQ(pages, freshPages);
      for (const std::string& page : pages) {
        if (!fs::exists(was / page)) continue;
        const bool same = QImage(QString::fromStdString((now / page).string())) ==
                          QImage(QString::fromStdString((was / page).string()));
        EXPECT_TRUE(same) << page;
        if (!same) {
          Keep(now / page, std::string("4-restored-") + data + "-" + page);
          Keep(was / page, std::string("4-fresh-") + data + "-" + page);
        }
      }
    }
    // The first OK after the restore writes the keys the dialogs own that
    // the restore left out; a second writes the same bytes.
    for (const auto& [dialog, data] : {std::pair{"common", kEarthwork}, std::pair{"detail", kPavement}}) {
      Run(dialog, data, [](QWidget* window) { Press(window, "bbtOk"); });
      ExpectOkKeepsTheBytes(dialog, data);
    }
  }
}

}  // namespace
