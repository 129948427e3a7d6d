// LQN2000's two settings dialogs walked through from the host as a person
// uses them: each reached through the host's dialog run and the real
// plug-in on a host folder the host made from the sample project, each
// result checked in the folder's files (golden listings of the changed
// keys) and in the host's next print.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"
#include "tests/support/WalkThrough.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

QString Q(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

template <class T = QWidget>
T* Named(QWidget* root, const char* name) {
  T* widget = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The button of a window with the caption.
QPushButton* ButtonOf(QWidget* window, const QString& caption) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == caption && button->isVisible()) return button;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

// The visible one-line edits of a seal window, in the order they were made.
std::vector<QLineEdit*> Edits(QWidget* window) {
  std::vector<QLineEdit*> edits;
  for (QLineEdit* edit : window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (edit->isVisible()) edits.push_back(edit);
  return edits;
}

// Clicks the edit and types the text into it.
void TypeInto(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  rig::Click(edit);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClicks(edit, text);
  EXPECT_EQ(edit->text(), text);
}

// Clicks the tab with the caption on the tab row that shows it.
void ClickTab(QTabWidget* tabs, const QString& caption) {
  ASSERT_NE(tabs, nullptr);
  for (QTabBar* row : tabs->findChildren<QTabBar*>())
    for (int k = 0; row->isVisible() && k < row->count(); ++k)
      if (row->tabText(k) == caption) {
        rig::Click(row, row->tabRect(k).center());
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), caption);
        return;
      }
  ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The cell of a grid's data part that shows the text; invalid when none does.
QModelIndex CellShowing(QTableView* grid, const QString& text) {
  const QAbstractItemModel* model = grid->model();
  for (int row = 0; row < model->rowCount(); ++row)
    for (int column = 0; column < model->columnCount(); ++column)
      if (model->index(row, column).data().toString() == text) return model->index(row, column);
  ADD_FAILURE() << "no cell shows " << text.toStdString();
  return {};
}

void ClickCell(QTableView* grid, const QModelIndex& cell) {
  grid->scrollTo(cell);
  rig::Click(grid->viewport(), grid->visualRect(cell).center());
}

// Opens the combo box's list and walks to the item with the arrow keys,
// then takes it with Enter, as a person chooses from a list.
void ChooseInList(QComboBox* box, const QString& item) {
  ASSERT_NE(box, nullptr);
  const int index = box->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  box->showPopup();
  QAbstractItemView* view = box->view();
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 5000)) << "the list does not open";
  for (int step = 0; step < box->count() && view->currentIndex().row() != index; ++step)
    QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(box->currentIndex(), index) << item.toStdString();
}

// Fails the test for a message box nobody answers within three seconds and
// closes it, so that a step that opens one unexpectedly does not wait for ever.
class StrayBoxes {
public:
  StrayBoxes() {
    poll_.setInterval(200);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) {
        seen_ = nullptr;
        return;
      }
      if (box != seen_) {
        seen_ = box;
        clock_.start();
        return;
      }
      if (clock_.elapsed() < 3000) return;
      ADD_FAILURE() << "a message box nobody answered: " << box->text().toStdString();
      seen_ = nullptr;
      box->reject();
    });
    poll_.start();
  }

private:
  QTimer poll_;
  QPointer<QMessageBox> seen_;
  QElapsedTimer clock_;
};

// Pixels in the seal's red in the top right corner of a sheet's picture,
// where the header draws the seal column.
int RedPixelsOfSealColumn(const std::string& png) {
  const QImage image(QString::fromStdString(png));
  EXPECT_FALSE(image.isNull()) << png;
  int count = 0;
  for (int y = 0; y < image.height() / 7; ++y)
    for (int x = image.width() * 3 / 4; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      count += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90 ? 1 : 0;
    }
  return count;
}

// The height of the first word of a PDF page that holds the text, in points
// (pdftotext's word boxes); 0 when none does.
double WordHeight(const std::string& pdf, int page, const std::string& text) {
  const std::string boxes = Command("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                    " '" + pdf + "' -");
  const std::regex word(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it)
    if ((*it)[3].str().find(text) != std::string::npos) return std::stod((*it)[2]) - std::stod((*it)[1]);
  return 0;
}

class Lqn2000Walk : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    walk::MakeHostFolder(LQN_HOST_PROGRAM, {LQN2100_LIBRARY, LQN2000_LIBRARY}, DataSet(), host_);
  }

  static std::string DataSet() { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"; }
  static fs::path Golden(const std::string& name) { return fs::path(LQN_GOLDEN_DIR) / (name + ".txt"); }

  // Shows the dialog through the host's dialog run with the real plug-in
  // and runs the steps inside it (rig::RunModal: each step bounded, the
  // window ended and the test failed when it outlives the steps). Whether
  // a file of the host folder changed.
  bool Dialog(const char* which, std::vector<rig::Step> steps) {
    host::HostOptions options;
    options.plugin = LQN2000_LIBRARY;
    options.dataSet = DataSet();
    options.hostFolder = host_.string();
    options.dialog = which;
    bool changed = false;
    StrayBoxes strays;
#if defined(__SANITIZE_ADDRESS__)
    // The plug-in's process-wide caches go with the library at its unload.
    __lsan::ScopedDisabler caches;
#endif
    rig::RunModal([&] { changed = host::RunPluginDialog(options, nullptr).filesChanged; }, std::move(steps));
    return changed;
  }

  // The active modal window, with the title.
  static QWidget* Window(const char8_t* title) {
    QWidget* window = rig::ActiveModal();
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_EQ(window->windowTitle(), Q(title));
    }
    return window;
  }

  // The dialog run once more with nothing changed, then OK: every file keeps
  // its bytes, and the host sees no file changed.
  void OkAgainKeepsTheBytes(const char* which, const char8_t* title) {
    const walk::Snapshot before = walk::Take(host_);
    EXPECT_FALSE(Dialog(which, {[title] { rig::Click(Named<QPushButton>(Window(title), "bbtOk")); }})) << which;
    EXPECT_EQ(walk::Changes(before, walk::Take(host_), host_), "") << which << ": OK without a change";
  }

  // The dialog's "初期設定", its question answered Yes and its closing note
  // read; the dialog's result.
  bool Restore(const char* which, const char8_t* title, const char8_t* question, const char8_t* note) {
    std::string said;
    const bool changed = Dialog(which, {[&] {
                                          QWidget* window = Window(title);
                                          rig::MessageBoxAnswer yes(Q(u8"はい"));
                                          rig::Click(Named<QPushButton>(window, "bbtDefault"));
                                          EXPECT_TRUE(yes.Answered());
                                          EXPECT_EQ(yes.Text(), Utf8(question));
                                        },
                                        [&] {
                                          auto* box = qobject_cast<QMessageBox*>(rig::ActiveModal());
                                          ASSERT_NE(box, nullptr) << "no note after the restore";
                                          said = box->text().toStdString();
                                          rig::Click(box->button(QMessageBox::Ok));
                                        }});
    EXPECT_EQ(said, Utf8(note)) << which;
    return changed;
  }

  // Prints the host folder with LQN2000 into a PDF and into PNG pictures,
  // with the options.
  void Print(const fs::path& folder, const std::string& name, const std::vector<std::string>& options = {}) {
    std::vector<std::string> pdf{"--output", dir_ / (name + ".pdf")}, png{"--png", dir_ / name, "--dpi", "60"};
    for (auto* args : {&pdf, &png}) {
      args->insert(args->end(), options.begin(), options.end());
      const walk::PrintOutcome printed = walk::Print(LQN_HOST_PROGRAM, folder, *args, LQN2000_LIBRARY, DataSet());
      EXPECT_EQ(printed.status, 0) << printed.err;
    }
  }
  std::string Pdf(const std::string& name) const { return dir_ / (name + ".pdf"); }

  // Keeps the print's pictures among the screenshots to be looked at.
  void KeepPictures(const std::string& name) const {
    const fs::path shots(LQN_SCREENSHOT_DIR);
    fs::create_directories(shots);
    for (const auto& entry : fs::directory_iterator(dir_ / name))
      fs::copy_file(entry.path(), shots / ("lqn2000-walk-" + name + "-" + entry.path().filename().string()),
                    fs::copy_options::overwrite_existing);
  }

  fs::path host_ = dir_ / "host";
};

TEST_F(Lqn2000Walk, EachDialogKeepsItsChangeOnlyAfterOkAndRestoresTheShippedSettings) {
  const walk::Snapshot made = walk::Take(host_);
  // The summary table (page 4) lists the items, prints the construction
  // name in its caption's size and carries the seal column.
  const std::vector<std::string> summary{"--pages", "4"};
  const std::string sheet = "LQN2000-p4-s1.png";
  Print(host_, "made", summary);
  ASSERT_NE(Command("pdftotext '" + Pdf("made") + "' -").find(Utf8(u8"法勾配")), std::string::npos);
  const double nameHeight = WordHeight(Pdf("made"), 1, Utf8(u8"国道１２３号"));
  EXPECT_GT(nameHeight, 0);
  EXPECT_EQ(RedPixelsOfSealColumn(dir_ / ("made/" + sheet)), 0);

  // 共通設定: 法勾配 no longer printed.
  EXPECT_TRUE(Dialog("common", {[] {
    QWidget* window = Window(u8"共通設定");
    ClickTab(Named<QTabWidget>(window, "pageSetPrint"), Q(u8" 印刷項目 ／ マーク設定 "));
    auto* grid = Named<QTableView>(window, "grdKmkSel");
    const QModelIndex item = CellShowing(grid, Q(u8"法勾配"));
    ASSERT_TRUE(item.isValid());
    ClickCell(grid, item);
    rig::Click(Named<QPushButton>(window, "bbtKmkSelect"));
    rig::Grab(window, "lqn2000-walk-common-item-deselected");
    rig::Click(Named<QPushButton>(window, "bbtOk"));
  }}));
  const walk::Snapshot common = walk::Take(host_);
  walk::ExpectGolden(walk::Changes(made, common, host_), Golden("common-ok"));
  OkAgainKeepsTheBytes("common", u8"共通設定");

  // 詳細設定: a caption from 11 to 14 points, the seal 測定 in the first seal column.
  EXPECT_TRUE(Dialog("detail", {[] {
                                  QWidget* window = Window(u8"詳細設定");
                                  auto* tabs = Named<QTabWidget>(window, "PageControl");
                                  ClickTab(tabs, Q(u8"フォント設定"));
                                  ChooseInList(Named<QComboBox>(window, "cbxYosiki"), Q(u8"測定結果総括表"));
                                  auto* grid = Named<QTableView>(window, "grdTtlSet");
                                  const QModelIndex name = CellShowing(grid, Q(u8"工事名１"));
                                  ASSERT_TRUE(name.isValid());
                                  const QModelIndex size = grid->model()->index(name.row(), 1);
                                  EXPECT_EQ(size.data().toString(), QStringLiteral("11"));
                                  grid->scrollTo(size);
                                  rig::Click(grid->viewport(), grid->visualRect(size).center());
                                  auto* list = Named<QComboBox>(window, "cbxGrid");
                                  ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }))
                                      << "a click opens the cell's list";
                                  ChooseInList(list, QStringLiteral("14"));
                                  ClickCell(grid, name);  // leaves the list
                                  EXPECT_FALSE(list->isVisible());
                                  EXPECT_EQ(size.data().toString(), QStringLiteral("14"));
                                  rig::Grab(window, "lqn2000-walk-detail-caption-size");
                                },
                                [] {
                                  QWidget* window = Window(u8"詳細設定");
                                  ClickTab(Named<QTabWidget>(window, "PageControl"), Q(u8"印鑑欄①"));
                                  auto* seals = Named<QWidget>(window, "FrmSetInk");
                                  auto* on = Named<QCheckBox>(seals, "chkEInkan");
                                  ASSERT_TRUE(on->isVisible()) << "the seal column offers electronic seals";
                                  rig::Click(on);
                                  ASSERT_TRUE(on->isChecked());
                                  QWidget* first = Named<QWidget>(seals, "imgEInk1");
                                  ASSERT_TRUE(first->isVisible() && first->isEnabled());
                                  rig::RunModal([&] { rig::Click(first); },
                                                {[] {
                                                  QWidget* chooser = Window(u8"簡易電子認証");
                                                  auto* names = chooser->findChild<QTableView*>();
                                                  ASSERT_NE(names, nullptr);
                                                  const QModelIndex seal = CellShowing(names, Q(u8"測定"));
                                                  ASSERT_TRUE(seal.isValid());
                                                  ClickCell(names, seal);
                                                  ASSERT_EQ(Edits(chooser).size(), 1u) << "the PIN";
                                                  TypeInto(Edits(chooser)[0], QStringLiteral("1"));
                                                  rig::Grab(chooser, "lqn2000-walk-seal-chooser");
                                                  rig::Click(ButtonOf(chooser, QStringLiteral("OK")));
                                                }});
                                  rig::Grab(window, "lqn2000-walk-detail-seal-column");
                                  rig::Click(Named<QPushButton>(window, "bbtOk"));
                                }}));
  const walk::Snapshot detail = walk::Take(host_);
  walk::ExpectGolden(walk::Changes(common, detail, host_), Golden("detail-ok"));
  OkAgainKeepsTheBytes("detail", u8"詳細設定");

  // The next print: no 法勾配, the larger construction name, the seal.
  Print(host_, "changed", summary);
  EXPECT_EQ(Command("pdftotext '" + Pdf("changed") + "' -").find(Utf8(u8"法勾配")), std::string::npos);
  EXPECT_GT(WordHeight(Pdf("changed"), 1, Utf8(u8"国道１２３号")), nameHeight * 1.2) << "11 to 14 points";
  EXPECT_GT(RedPixelsOfSealColumn(dir_ / ("changed/" + sheet)), 50) << "the seal";
  KeepPictures("changed");

  // Cancel after a change: nothing written, result False.
  const walk::Snapshot kept = walk::Take(host_);
  EXPECT_FALSE(Dialog("common", {[] {
    QWidget* window = Window(u8"共通設定");
    auto* grid = Named<QTableView>(window, "grdKmkSel");
    ClickCell(grid, CellShowing(grid, Q(u8"幅")));
    rig::Click(Named<QPushButton>(window, "bbtKmkSelect"));
    rig::Click(Named<QPushButton>(window, "bbtCancel"));
  }}));
  EXPECT_FALSE(Dialog("detail", {[] {
    QWidget* window = Window(u8"詳細設定");
    ClickTab(Named<QTabWidget>(window, "PageControl"), Q(u8"印鑑欄①"));
    rig::Click(Named<QCheckBox>(Named<QWidget>(window, "FrmSetInk"), "chkEInkan"));
    rig::Click(Named<QPushButton>(window, "bbtCancel"));
  }}));
  EXPECT_EQ(walk::Changes(kept, walk::Take(host_), host_), "") << "Cancel writes nothing";
  EXPECT_EQ(walk::Take(host_), kept);

  // 初期設定 in both dialogs.
  EXPECT_TRUE(Restore("common", u8"共通設定", u8"この共通設定全体を、初期状態に戻します。",
                      u8"共通設定のプロパティを、システムの初期状態に戻しました。"));
  EXPECT_TRUE(Restore("detail", u8"詳細設定", u8"この詳細設定全体を、初期状態に戻します。",
                      u8"詳細設定のプロパティを、システムの初期状態に戻しました。"));
  walk::ExpectGolden(walk::Changes(made, walk::Take(host_), host_), Golden("restored"));

  // The next print is a fresh host folder's, page by page.
  const fs::path fresh = dir_ / "fresh";
  walk::MakeHostFolder(LQN_HOST_PROGRAM, {LQN2100_LIBRARY, LQN2000_LIBRARY}, DataSet(), fresh);
  Print(host_, "restored");
  Print(fresh, "fresh-print");
  const walk::Snapshot restoredPages = walk::Take(dir_ / "restored"), freshPages = walk::Take(dir_ / "fresh-print");
  ASSERT_EQ(restoredPages.size(), freshPages.size());
  for (const auto& [page, bytes] : freshPages) EXPECT_TRUE(restoredPages.at(page) == bytes) << page;
  KeepPictures("restored");
}

// The seal register reached from the seal-column page: a seal given a new
// PIN there, then the dialog cancelled, reports a change (the seal file is
// new) and leaves every settings file as it was.
TEST_F(Lqn2000Walk, CancelAfterAPinChangeInTheRegisterReportsAChange) {
  const walk::Snapshot before = walk::Take(host_);
  EXPECT_TRUE(Dialog("detail", {[] {
    QWidget* window = Window(u8"詳細設定");
    ClickTab(Named<QTabWidget>(window, "PageControl"), Q(u8"印鑑欄①"));
    rig::RunModal([&] { rig::Click(Named<QPushButton>(window, "btnEInkan")); },
                  {[] {
                    QWidget* seals = Window(u8"印鑑管理");
                    auto* names = seals->findChild<QTableView*>();
                    ASSERT_NE(names, nullptr);
                    ClickCell(names, CellShowing(names, Q(u8"確認")));
                    ASSERT_EQ(Edits(seals).size(), 1u) << "the PIN";
                    TypeInto(Edits(seals)[0], QStringLiteral("96"));
                    QTest::keyClick(Edits(seals)[0], Qt::Key_Return);
                    QPushButton* change = ButtonOf(seals, Q(u8"暗証番号変更"));
                    ASSERT_TRUE(change && change->isEnabled()) << "the PIN opens the change";
                    rig::RunModal([&] { rig::Click(change); },
                                  {[] {
                                    QWidget* pins = Window(u8"暗証番号変更");
                                    ASSERT_EQ(Edits(pins).size(), 2u) << "the new PIN twice";
                                    for (QLineEdit* edit : Edits(pins)) TypeInto(edit, QStringLiteral("97"));
                                    rig::Click(ButtonOf(pins, QStringLiteral("OK")));
                                  }});
                    rig::Click(ButtonOf(seals, Q(u8"閉じる")));
                  }});
    rig::Click(Named<QPushButton>(window, "bbtCancel"));
  }}));
  EXPECT_EQ(walk::Changes(before, walk::Take(host_), host_), "EInkan/KAKUNIN.INB changed 8352 -> 8352 bytes\n");
}

}  // namespace
