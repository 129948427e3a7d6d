// Every page of both plug-ins' settings dialogs, and the seal service's four
// dialogs, reached through the host's dialog run and the real plug-ins on
// the sample project, each grabbed to PNG as a person sees it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/app/DialogRun.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "tests/support/HostCommand.h"
#include "tests/support/InkLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

// The texts drawn on the widgets of a page that do not fit their widget, and
// the controls that run past the page, one line each: "<object> <class>:
// <text>".
std::vector<std::string> ClippedTexts(QWidget* page) {
  std::vector<std::string> clipped;
  const auto report = [&](QWidget* w, const QString& text) {
    clipped.push_back(w->objectName().toStdString() + " " + w->metaObject()->className() + ": " +
                      text.toStdString());
  };
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(page) || w->width() <= 0) continue;
    // Inside the page and clear of its foot, which a taller tab row of a
    // real window raises by a few pixels; a panel that fills the page is
    // its client.
    if (w->parentWidget() == page && w->geometry() != page->rect() &&
        !page->rect().adjusted(0, 0, 0, -6).contains(w->geometry()))
      report(w, "runs past the page's edge");
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || label->wordWrap()) continue;
      const QRect need = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, label->text());
      if (need.width() > label->contentsRect().width() + 1) report(w, label->text());
      // A caption that runs into the edit beside it.
      for (QObject* sibling : label->parentWidget()->children())
        if (auto* edit = qobject_cast<QLineEdit*>(sibling); edit && edit->isVisibleTo(page) &&
                                                            label->geometry().adjusted(0, 0, -1, 0).intersects(edit->geometry()))
          report(w, label->text() + " over " + edit->objectName());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      auto* button = static_cast<QAbstractButton*>(w);
      if (!button->text().isEmpty() &&
          (button->sizeHint().width() > button->width() + 1 || button->height() < metrics.height()))
        report(w, button->text());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      const QString text = button->text();
      if (!text.isEmpty() && metrics.horizontalAdvance(text) + 6 > button->width()) report(w, text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (!group->title().isEmpty() && metrics.horizontalAdvance(group->title()) + 12 > group->width())
        report(w, group->title());
    }
  }
  return clipped;
}

class DialogPages : public HostCommandTest {
protected:
  // Runs a dialog of a plug-in through the host's dialog run on the sample
  // project's data set; the script drives its window, which it must end.
  bool Run(const char* plugin, const char* dialog, const char* dataSet, const host::DialogScript& script) {
    return RunSampleDialog(dir_ / "host", plugin, dialog, dataSet, script).filesChanged;
  }

  // Makes every page of every tab set in the window current in turn (nested
  // tab sets inside their page) and grabs the window: "<prefix>-NN-<page>".
  void GrabEveryPage(QWidget* window, const std::string& prefix) {
    int n = 0;
    std::function<void(QTabWidget*)> visit = [&](QTabWidget* tabs) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        tabs->setCurrentIndex(i);
        QWidget* page = tabs->widget(i);
        char number[8];
        std::snprintf(number, sizeof number, "%02d", ++n);
        const std::string name = prefix + "-" + number + "-" + page->objectName().toStdString();
        rig::Grab(window, name);
        pages_.push_back(name + " " + tabs->tabText(i).toStdString());
        for (const std::string& text : ClippedTexts(page)) clipped_.push_back(name + ": " + text);
        for (QTabWidget* inner : page->findChildren<QTabWidget*>())
          if (inner->parentWidget() && inner->parentWidget()->window() == window && Enclosing(inner) == tabs)
            visit(inner);
      }
    };
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
      if (!Enclosing(tabs)) visit(tabs);
  }

  // The tab set a tab set lies inside, null for none.
  static QTabWidget* Enclosing(QWidget* tabs) {
    for (QWidget* up = tabs->parentWidget(); up; up = up->parentWidget())
      if (auto* outer = qobject_cast<QTabWidget*>(up)) return outer;
    return nullptr;
  }

  static QPushButton* ButtonLabelled(QWidget* window, const char8_t* label) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->text() == QString::fromUtf8(Utf8(label))) return button;
    ADD_FAILURE() << "no button " << Utf8(label) << " in " << window->windowTitle().toStdString();
    return nullptr;
  }

  // Grabs the window that opens modally from action, checks its title, then
  // runs within it and ends it with the button labelled end.
  void GrabModal(const std::function<void()>& action, const char8_t* title, const std::string& name,
                 const std::function<void(QWidget*)>& within, const char8_t* end) {
    rig::RunModal(action, {[&] {
                    QWidget* modal = rig::ActiveModal();
                    ASSERT_NE(modal, nullptr);
                    EXPECT_EQ(modal->windowTitle().toStdString(), Utf8(title));
                    rig::Grab(modal, name);
                    for (const std::string& text : ClippedTexts(modal)) clipped_.push_back(name + ": " + text);
                    if (within) within(modal);
                    if (QPushButton* button = ButtonLabelled(rig::ActiveModal(), end)) rig::Click(button);
                  }});
  }

  // Ends the dialog with Cancel.
  static void Cancel(QWidget* window) {
    auto* cancel = window->findChild<QAbstractButton*>("bbtCancel");
    ASSERT_NE(cancel, nullptr);
    rig::Click(cancel);
  }

  std::vector<std::string> pages_;    // the pages grabbed, with their captions
  std::vector<std::string> clipped_;  // texts that do not fit their widget
};

TEST_F(DialogPages, EveryPageOfBothPluginsDialogsIsDrawnWithItsTextsWhole) {
  struct Case {
    const char* plugin;
    const char* dialog;
    const char* dataSet;
    const char* prefix;
    const char8_t* title;
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "common", "earthwork.json", "pages-lqn2100-common", u8"共通設定"},
      {LQN2100_LIBRARY, "detail", "pavement.json", "pages-lqn2100-detail", u8"詳細設定"},
      {LQN2000_LIBRARY, "common", "earthwork.json", "pages-lqn2000-common", u8"共通設定"},
      {LQN2000_LIBRARY, "detail", "earthwork.json", "pages-lqn2000-detail", u8"詳細設定"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    const size_t before = pages_.size();
    std::string title;
    Run(c.plugin, c.dialog, c.dataSet, [&](QWidget* window) {
      ASSERT_EQ(qobject_cast<QMessageBox*>(window), nullptr);
      title = window->windowTitle().toStdString();
      GrabEveryPage(window, c.prefix);
      Cancel(window);
    });
    EXPECT_EQ(title, Utf8(c.title));
    EXPECT_GT(pages_.size(), before + 1) << "pages grabbed";
  }
  std::string all;
  for (const std::string& line : clipped_) all += line + "\n";
  EXPECT_TRUE(clipped_.empty()) << all;
}

// Ctrl+Tab walks every shown tab of each dialog and wraps to the first,
// Ctrl+Shift+Tab walks back, from whatever control has the focus (the
// font grid of LQN2000's detail dialog included).
TEST_F(DialogPages, CtrlTabWalksEveryTabAndWraps) {
  struct Case {
    const char* plugin;
    const char* dialog;
    const char* tabs;  // the page control's name
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "common", "pageSetPrint"},
      {LQN2100_LIBRARY, "detail", "PageControl"},
      {LQN2000_LIBRARY, "common", "pageSetPrint"},
      {LQN2000_LIBRARY, "detail", "PageControl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plugin) + " " + c.dialog);
    Run(c.plugin, c.dialog, "earthwork.json", [&](QWidget* window) {
      auto* tabs = window->findChild<QTabWidget*>(c.tabs);
      ASSERT_NE(tabs, nullptr);
      std::vector<int> shown;
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) shown.push_back(i);
      ASSERT_GT(shown.size(), 2u);
      tabs->setCurrentIndex(shown.front());
      ASSERT_EQ(rig::ActiveModal(), window);
      for (QWidget* w : tabs->currentWidget()->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
          w->setFocus();
          break;
        }
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      std::vector<int> forward{tabs->currentIndex()}, backward{tabs->currentIndex()};
      for (size_t step = 0; step < shown.size(); ++step) {
        rig::Key(Qt::Key_Tab, Qt::ControlModifier);
        forward.push_back(tabs->currentIndex());
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
      }
      for (size_t step = 0; step < shown.size(); ++step) {
        rig::Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        backward.push_back(tabs->currentIndex());
      }
      std::vector<int> expected = shown;
      expected.push_back(shown.front());
      EXPECT_EQ(forward, expected);
      std::reverse(expected.begin() + 1, expected.end() - 1);
      EXPECT_EQ(backward, expected);
      Cancel(window);
    });
  }
}

// What has the focus: "<object name> <class>".
std::string FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : "none";
}

// Each dialog opens with the focus on its first grid, the selection grid of
// its first page, which shows its selected row framed, never on the tab row.
TEST_F(DialogPages, EachDialogOpensWithTheFocusOnItsFirstGrid) {
  struct Case {
    const char* plugin;
    const char* dialog;
    const char* grid;
    const char* picture;
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "common", "grdKmkSel", "focus-open-lqn2100-common"},
      {LQN2100_LIBRARY, "detail", "grdFrmSel", "focus-open-lqn2100-detail"},
      {LQN2000_LIBRARY, "common", "grdKmkSel", "focus-open-lqn2000-common"},
      {LQN2000_LIBRARY, "detail", "grdFrmSel", "focus-open-lqn2000-detail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plugin) + " " + c.dialog);
    Run(c.plugin, c.dialog, "earthwork.json", [&](QWidget* window) {
      ASSERT_EQ(rig::ActiveModal(), window);
      EXPECT_EQ(FocusName(), std::string(c.grid) + " QTableView");
      rig::Grab(window, c.picture);
      Cancel(window);
    });
  }
}

// The labels of a page, UTF-8, with the number of times each shows.
std::map<std::string, int> LabelsOf(QWidget* page) {
  std::map<std::string, int> labels;
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->isVisibleTo(page)) ++labels[label->text().toStdString()];
  return labels;
}

// Notes read as the forms print: the inspection notes of both plug-ins
// with the blanks that break them into lines, there and only there, the
// others without blanks that padded them on a fixed-width label; the
// cover's year in the era it prints, and LQN2000's cover with all five
// titles of its stamp boxes.
TEST_F(DialogPages, NotesAndCaptionsReadAsTheFormsPrint) {
  struct Case {
    const char* plugin;
    const char* page;
    std::vector<const char8_t*> shown, absent;
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "tbsAll2",
       {u8"※この設定は測定結果総括表,測定結果    一覧表,管理図表に反映されます。",
        u8"※この設定は測定結果一覧表に反映さ    れます。"},
       {}},
      {LQN2000_LIBRARY, "tbsAll2",
       {u8"※この設定は測定結果総括表,測定結果    一覧表,管理図表に反映されます。",
        u8"※この設定は測定結果一覧表に反映さ    れます。"},
       {}},
      {LQN2100_LIBRARY, "tbsHyoushi2", {u8"令和"}, {u8"平成"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plugin) + " " + c.page);
    Run(c.plugin, "detail", "earthwork.json", [&](QWidget* window) {
      QWidget* page = window->findChild<QWidget*>(c.page);
      ASSERT_NE(page, nullptr);
      const auto labels = LabelsOf(page);
      for (const char8_t* text : c.shown) EXPECT_TRUE(labels.count(Utf8(text))) << Utf8(text);
      for (QLabel* note : page->findChildren<QLabel*>()) {
        const QStringList lines = note->text().split(QRegularExpression(" {2,}"));
        if (lines.size() < 2 || !note->wordWrap() || !note->isVisibleTo(page)) continue;
        SCOPED_TRACE(note->text().toStdString());
        const auto expected = InkLinesOf(note->font(), {lines.begin(), lines.end()});
        ASSERT_EQ(expected.size(), static_cast<size_t>(lines.size()));
        EXPECT_EQ(InkLines(note), expected) << "broken where its blanks stand";
      }
      for (const char8_t* text : c.absent) EXPECT_FALSE(labels.count(Utf8(text))) << Utf8(text);
      for (const auto& [text, count] : labels) {
        const bool asShown =
            std::any_of(c.shown.begin(), c.shown.end(), [&](const char8_t* shown) { return Utf8(shown) == text; });
        if (!asShown) {
          EXPECT_EQ(text.find("    "), std::string::npos) << text;
        }
      }
      Cancel(window);
    });
  }
  Run(LQN2000_LIBRARY, "detail", "earthwork.json", [&](QWidget* window) {
    QWidget* page = window->findChild<QWidget*>("tbsHyosi");
    ASSERT_NE(page, nullptr);
    const auto labels = LabelsOf(page);
    EXPECT_EQ(labels.count(Utf8(u8"主  任")), 1u);
    EXPECT_EQ(labels.count(Utf8(u8"現  場")), 1u);
    ASSERT_EQ(labels.count(Utf8(u8"監督員")), 1u);
    EXPECT_EQ(labels.at(Utf8(u8"監督員")), 3) << "five titles over the three boxes";
    Cancel(window);
  });
}

TEST_F(DialogPages, TheFourSealDialogsAreDrawnWithTheirTextsWhole) {
  Run(LQN2100_LIBRARY, "detail", "pavement.json", [&](QWidget* window) {
    QWidget* column = ShownSealColumn(window);
    ASSERT_NE(column, nullptr);
    QPushButton* registerButton = ButtonLabelled(column, u8"印鑑登録");
    ASSERT_NE(registerButton, nullptr);
    ASSERT_TRUE(registerButton->isVisible()) << "the shipped settings show the electronic seals";
    GrabModal([&] { rig::Click(registerButton); }, u8"印鑑管理", "pages-seal-register",
              [&](QWidget* form) {
                // The first seal of the sample register, 測定, opens with PIN 1
                // typed into the PIN edit, which has the focus.
                rig::Type(QStringLiteral("1"));
                rig::Key(Qt::Key_Return);
                rig::Grab(form, "pages-seal-register-opened");
                GrabModal([&] { rig::Click(ButtonLabelled(form, u8"暗証番号変更")); }, u8"暗証番号変更",
                          "pages-seal-pin-change", nullptr, u8"ｷｬﾝｾﾙ");
                GrabModal([&] { rig::Click(ButtonLabelled(form, u8"新 規 登 録")); }, u8"新規登録",
                          "pages-seal-add", nullptr, u8"ｷｬﾝｾﾙ");
              },
              u8"閉じる");
    // A column's picture chooses its seal once electronic seals print.
    QWidget* picture = ElectronicSealPicture(column);
    ASSERT_NE(picture, nullptr);
    GrabModal([&] { rig::Click(picture); }, u8"簡易電子認証", "pages-seal-chooser", nullptr, u8"ｷｬﾝｾﾙ");
    Cancel(window);
  });
  std::string all;
  for (const std::string& line : clipped_) all += line + "\n";
  EXPECT_TRUE(clipped_.empty()) << all;
}

// LQN2000's seal column reaches the seal register as LQN2100's does.
TEST_F(DialogPages, TheShippedSettingsOfLQN2000ShowTheElectronicSeals) {
  Run(LQN2000_LIBRARY, "detail", "earthwork.json", [&](QWidget* window) {
    auto* tabs = window->findChild<QTabWidget*>("PageControl");
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(window->findChild<QWidget*>("tbsSetInk"));
    QPushButton* registerButton = ButtonLabelled(tabs->currentWidget(), u8"印鑑登録");
    ASSERT_NE(registerButton, nullptr);
    EXPECT_TRUE(registerButton->isVisible());
    Cancel(window);
  });
}

}  // namespace
