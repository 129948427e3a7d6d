// The keyboard's way through the settings and seal dialogs in a real window
// (a private Xvfb display with openbox), through the host and the real
// plug-ins, the focus read through Qt: Tab goes through every control of a
// tab, container by container as the tab lays them out, before it reaches
// the dialog's buttons; and a push button with the focus shows a mark of
// its own, so a focused OK (the default button either way) can be told
// from one without the focus. The detail dialogs show all their tabs on
// rows, which Right walks with the focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/app/DialogRun.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "tests/support/FocusMark.h"
#include "tests/support/HostCommand.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

// A control's name in messages: its object name, a nameless button's
// caption, or its parent's name and "/" for a nameless part of a control.
std::string NameOf(const QWidget* w) {
  if (!w) return "none";
  if (!w->objectName().isEmpty() || !w->parentWidget()) return w->objectName().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
    return button->text().toStdString();
  return NameOf(w->parentWidget()) + "/";
}

std::string Names(const std::vector<QWidget*>& widgets) {
  std::string names;
  for (const QWidget* w : widgets) names += (names.empty() ? "" : " ") + NameOf(w);
  return names;
}

// The controls inside area that Tab stops at, as Qt sees them: shown,
// enabled, taking the focus by Tab, and not handing it to another.
std::vector<QWidget*> TabStops(QWidget* area) {
  std::vector<QWidget*> stops;
  for (QWidget* w : area->findChildren<QWidget*>())
    if (w->window() == area->window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->focusProxy())
      stops.push_back(w);
  return stops;
}

// The controls that get the focus as Tab goes on from the focus until it
// reaches end (not listed), among them those that hand it on at once (a
// grid to its cell editor).
std::vector<QWidget*> TabUntil(const QWidget* end) {
  std::vector<QWidget*> walked;
  QObject watch;
  QObject::connect(qApp, &QApplication::focusChanged, &watch, [&](QWidget*, QWidget* now) {
    if (now && now != end) walked.push_back(now);
  });
  for (int step = 0; step < 300; ++step) {
    rig::Key(Qt::Key_Tab);
    if (QApplication::focusWidget() == end) return walked;
  }
  ADD_FAILURE() << "Tab never reaches " << NameOf(end);
  return walked;
}

// The ancestor of w (or w) that is a child of container.
const QWidget* ChildHolding(const QWidget* container, const QWidget* w) {
  while (w->parentWidget() != container) w = w->parentWidget();
  return w;
}

// The controls Tab takes against the layout: a control after another whose
// container, among the children of the two controls' nearest common
// container, lies wholly above the other's in the same column ("later
// after earlier").
std::vector<std::string> AgainstTheLayout(const std::vector<QWidget*>& walked) {
  std::vector<std::string> wrong;
  for (size_t i = 0; i < walked.size(); ++i)
    for (size_t j = i + 1; j < walked.size(); ++j) {
      if (walked[i] == walked[j] || walked[i]->isAncestorOf(walked[j]) || walked[j]->isAncestorOf(walked[i])) continue;
      const QWidget* common = walked[i]->parentWidget();
      while (!common->isAncestorOf(walked[j])) common = common->parentWidget();
      const QRect earlier = ChildHolding(common, walked[i])->geometry();
      const QRect later = ChildHolding(common, walked[j])->geometry();
      const bool column = later.left() <= earlier.right() && earlier.left() <= later.right();
      if (column && later.bottom() < earlier.top()) wrong.push_back(NameOf(walked[j]) + " after " + NameOf(walked[i]));
    }
  return wrong;
}

// Checks the way Tab takes from the tab row of a tab set's current page
// to OK: every control of the page, in the order of its layout, then
// only controls outside the tab set. Gives the page's controls in the
// order Tab takes them. Grabs the window at each control when a picture
// name is given.
void CheckTabWalk(QWidget* window, QTabWidget* tabs, const std::string& picture, std::string& taken) {
  QWidget* page = tabs->currentWidget();
  SCOPED_TRACE(NameOf(page));
  auto* ok = window->findChild<QPushButton*>("bbtOk");
  ASSERT_NE(ok, nullptr);
  tabs->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), tabs->focusProxy()) << "on the tab row";
  const std::vector<QWidget*> walked = TabUntil(ok);
  ASSERT_EQ(QApplication::focusWidget(), ok);
  const auto leaves = std::ranges::find_if(walked, [&](QWidget* w) { return !page->isAncestorOf(w); });
  const std::vector<QWidget*> onPage(walked.begin(), leaves);
  const std::vector<QWidget*> after(leaves, walked.end());
  taken = Names(onPage);
  for (QWidget* w : after) EXPECT_FALSE(tabs->isAncestorOf(w)) << NameOf(w) << " after leaving the page: " << Names(walked);
  std::vector<QWidget*> missed;
  for (QWidget* stop : TabStops(page))
    if (std::ranges::find(onPage, stop) == onPage.end()) missed.push_back(stop);
  EXPECT_TRUE(missed.empty()) << "not reached before OK: " << Names(missed) << "; Tab takes " << Names(walked);
  const std::vector<std::string> wrong = AgainstTheLayout(onPage);
  EXPECT_TRUE(wrong.empty()) << wrong.front() << " (" << wrong.size() << " in all); Tab takes " << Names(onPage);
  if (picture.empty()) return;
  tabs->setFocus(Qt::TabFocusReason);
  for (size_t n = 0; n <= onPage.size(); ++n) {
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", n);
    std::string name = NameOf(QApplication::focusWidget());
    std::ranges::replace(name, '/', '_');
    rig::Grab(window, picture + "-" + number + "-" + name);
    rig::Key(Qt::Key_Tab);
  }
}

// Ticks a box as a person does, on its mark.
void Tick(QWidget* window, const char* name) {
  auto* box = window->findChild<QCheckBox*>(name);
  ASSERT_NE(box, nullptr) << name;
  if (!box->isChecked()) rig::Click(box, QPoint(6, box->height() / 2));
  ASSERT_TRUE(box->isChecked()) << name;
}

// The first control of a window's focus chain that Tab stops at.
QWidget* FirstStop(QWidget* window) {
  const std::vector<QWidget*> stops = TabStops(window);
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    if (std::ranges::find(stops, w) != stops.end()) return w;
  ADD_FAILURE() << "no control takes the focus in " << window->windowTitle().toStdString();
  return window;
}

// Checks one round of Tab through a window without tabs, from its first
// control back to it: every control, in the order of the layout.
void CheckRound(QWidget* window) {
  QWidget* first = FirstStop(window);
  first->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> walked = TabUntil(first);
  walked.insert(walked.begin(), first);
  std::vector<QWidget*> missed;
  for (QWidget* stop : TabStops(window))
    if (std::ranges::find(walked, stop) == walked.end()) missed.push_back(stop);
  EXPECT_TRUE(missed.empty()) << "not reached: " << Names(missed) << "; Tab takes " << Names(walked);
  const std::vector<std::string> wrong = AgainstTheLayout(walked);
  EXPECT_TRUE(wrong.empty()) << wrong.front() << " (" << wrong.size() << " in all); Tab takes " << Names(walked);
}

QPushButton* ButtonLabelled(QWidget* window, const char8_t* label) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == QString::fromUtf8(Utf8(label))) return button;
  return nullptr;
}

struct DialogCase {
  const char* plugin;
  const char* dialog;
  const char* tabs;     // the tab set's name
  const char* picture;  // the prefix of the pictures
};

const DialogCase kDialogs[] = {
    {LQN2100_LIBRARY, "detail", "PageControl", "keys-lqn2100-detail"},
    {LQN2000_LIBRARY, "detail", "PageControl", "keys-lqn2000-detail"},
    {LQN2100_LIBRARY, "common", "pageSetPrint", "keys-lqn2100-common"},
    {LQN2000_LIBRARY, "common", "pageSetPrint", "keys-lqn2000-common"},
};

// The free-line tabs, walked with a kind, the first free line and the free
// value ticked, so that their options take the focus too, and the order
// Tab takes on them: the free lines row by row, their display options, the
// balloon switch beside them (LQN2000), then the free value.
struct FreeLineTab {
  std::vector<const char*> ticked;
  const char8_t* order;
};

const std::map<std::string, FreeLineTab> kFreeLineTabs = {
    {"tbsNini",
     {{"chkKik", "chkDnLine1", "chkNin"},
      u8"chkDnLine1 udeDnLine1/ chkUpLine1 chkDnLine2 chkUpLine2 chkDnLine3 chkUpLine3 ％を表示 chkHugou chkKasou "
      u8"chkNin edtNin edtNinMj"}},
    {"tbsSetLine",
     {{"chkKik", "chkDnLine1", "chkNin"},
      u8"chkKik chkKij chkDnLine1 udeDnLine1/ chkUpLine1 chkDnLine2 chkUpLine2 chkDnLine3 chkUpLine3 ％を表示 "
      u8"chkHugou chkKasou chkKKJO chkNin edtNin edtNinMj"}},
};

class KeyboardFocus : public HostCommandTest {
protected:
  host::DialogOutcome Run(const DialogCase& c, const host::DialogScript& script) {
    return RunSampleDialog(dir_ / "host", c.plugin, c.dialog, "pavement.json", script);
  }

  // Runs within each shown tab of the window's tab set, made current.
  static void ForEachTab(QWidget* window, const DialogCase& c, const std::function<void(QTabWidget*)>& within) {
    auto* tabs = window->findChild<QTabWidget*>(c.tabs);
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      within(tabs);
    }
  }

  static void Cancel(QWidget* window) {
    auto* cancel = window->findChild<QAbstractButton*>("bbtCancel");
    ASSERT_NE(cancel, nullptr);
    rig::Click(cancel);
  }
};

TEST_F(KeyboardFocus, TabGoesThroughEveryControlOfATabBeforeTheDialogsButtons) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.picture);
    int tabs = 0;
    const host::DialogOutcome outcome = Run(c, [&](QWidget* window) {
      ASSERT_EQ(rig::ActiveModal(), window);
      ForEachTab(window, c, [&](QTabWidget* set) {
        ++tabs;
        const std::string page = NameOf(set->currentWidget());
        const auto free = kFreeLineTabs.find(page);
        if (free != kFreeLineTabs.end())
          for (const char* box : free->second.ticked) Tick(window, box);
        std::string taken;
        CheckTabWalk(window, set, free != kFreeLineTabs.end() ? std::string(c.picture) + "-" + page : "", taken);
        if (free != kFreeLineTabs.end()) {
          EXPECT_EQ(taken, Utf8(free->second.order));
        }
      });
      Cancel(window);
    });
    EXPECT_EQ(outcome.result, 2);
    EXPECT_GT(tabs, 2);
  }
}

// The tabs of a tab set as a person sees them: each shown tab's index and
// its place in the window, on whichever tab row shows it.
std::map<int, QRect> TabsInView(QWidget* window, QTabWidget* tabs) {
  std::map<int, QRect> shown;
  for (QTabBar* row : tabs->findChildren<QTabBar*>()) {
    if (!row->isVisible()) continue;
    for (int k = 0; k < row->count(); ++k) {
      const int index = row->tabData(k).isValid() ? row->tabData(k).toInt() : k;
      shown[index] = row->tabRect(k).translated(row->mapTo(window, QPoint()));
    }
  }
  return shown;
}

// Checks that every shown tab of the tab set is in view at once, on tab
// rows inside the window, none over another.
void CheckEveryTabInView(QWidget* window, QTabWidget* tabs) {
  const std::map<int, QRect> inView = TabsInView(window, tabs);
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    const std::string caption = tabs->tabText(i).toStdString();
    const auto tab = inView.find(i);
    ASSERT_NE(tab, inView.end()) << caption << " is on no tab row";
    EXPECT_TRUE(window->rect().contains(tab->second)) << caption << " runs past the window";
    for (const auto& [other, place] : inView)
      if (other != i) {
        EXPECT_FALSE(place.intersects(tab->second)) << caption << " over " << tabs->tabText(other).toStdString();
      }
  }
}

// Checks that Right walks the tab row from the first shown tab to the last,
// the focus on the row that shows the current tab at every step.
void CheckRightWalk(QWidget* window, QTabWidget* tabs) {
  std::vector<int> walk;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabVisible(i)) walk.push_back(i);
  tabs->setCurrentIndex(walk.front());
  tabs->setFocus(Qt::TabFocusReason);
  for (size_t step = 0; step < walk.size(); ++step) {
    if (step > 0) rig::Key(Qt::Key_Right);
    // The page shows, and what its first paint does is done.
    window->repaint();
    QApplication::processEvents();
    const std::string caption = tabs->tabText(walk[step]).toStdString();
    ASSERT_EQ(tabs->currentIndex(), walk[step]) << caption;
    QWidget* focus = QApplication::focusWidget();
    auto* row = qobject_cast<QTabBar*>(focus);
    ASSERT_TRUE(row && tabs->isAncestorOf(row)) << "on " << caption << " the focus is on " << NameOf(focus);
    const QRect current = row->tabRect(row->currentIndex()).translated(row->mapTo(window, QPoint()));
    EXPECT_EQ(current, TabsInView(window, tabs).at(walk[step])) << "the focused row's current tab is " << caption;
  }
}

// The detail dialogs show every tab at once, and Right walks the tab row
// with the focus on it all the way: showing a page (the font page enters
// its grid when first shown) never takes the focus from the row.
TEST_F(KeyboardFocus, TheDetailDialogsShowEveryTabAndRightWalksThemOnTheTabRow) {
  EXPECT_TRUE(host::PrepareDialogApplication(*qApp)) << "Qt's Japanese translation (qt6-translations-l10n)";
  for (const DialogCase& c : {kDialogs[0], kDialogs[1]}) {
    SCOPED_TRACE(c.picture);
    const host::DialogOutcome outcome = Run(c, [&](QWidget* window) {
      auto* tabs = window->findChild<QTabWidget*>(c.tabs);
      if (rig::ActiveModal() == window && tabs) {
        CheckEveryTabInView(window, tabs);
        rig::Grab(window, std::string(c.picture) + "-tab-rows");
        CheckRightWalk(window, tabs);
        rig::Grab(window, std::string(c.picture) + "-tab-rows-last");
      }
      Cancel(window);
    });
    EXPECT_EQ(outcome.result, 2);
  }
}

// The pixels that differ between two pictures of one size.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> points;
  if (a.size() != b.size()) return {QPoint(-1, -1)};
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) points.emplace_back(x, y);
  return points;
}

// Grabs the button without the focus (on the tab row, or where the window
// puts it) and with it, and checks that the focus shows inside its face.
// A button that is the default either way (OK) keeps its frame: the focus
// shows inside only.
void CheckFocusMark(QPushButton* button, QWidget* elsewhere, const std::string& picture) {
  SCOPED_TRACE(NameOf(button));
  elsewhere->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(button->hasFocus());
  const bool wasDefault = button->isDefault();
  const QImage without = button->grab().toImage();
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button->hasFocus());
  const QImage with = button->grab().toImage();
  const QRect face = with.rect().adjusted(3, 3, -3, -3);
  const std::vector<QPoint> changed = Differences(without, with);
  EXPECT_TRUE(std::ranges::any_of(changed, [&](QPoint p) { return face.contains(p); }))
      << "the focus shows nowhere inside the face";
  if (wasDefault && button->isDefault()) {
    EXPECT_TRUE(std::ranges::all_of(changed, [&](QPoint p) { return face.contains(p); }))
        << "the default button's frame changed with the focus";
  }
  if (picture.empty()) return;
  rig::Grab(button, picture + "-focused");
  without.save(QString::fromStdString(std::string(LQN_SCREENSHOT_DIR) + "/" + picture + "-unfocused.png"));
}

TEST_F(KeyboardFocus, APushButtonWithTheFocusShowsAMarkOfItsOwn) {
  EXPECT_TRUE(host::PrepareDialogApplication(*qApp)) << "Qt's Japanese translation (qt6-translations-l10n)";
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.picture);
    std::set<QPushButton*> checked;
    Run(c, [&](QWidget* window) {
      ASSERT_EQ(rig::ActiveModal(), window);
      ForEachTab(window, c, [&](QTabWidget* tabs) {
        for (QPushButton* button : window->findChildren<QPushButton*>())
          if (button->isVisible() && button->isEnabled() && checked.insert(button).second)
            CheckFocusMark(button, tabs->focusProxy(),
                           button->objectName() == "bbtOk" ? std::string(c.picture) + "-ok" : "");
      });
      // OK reached by Tab as a person reaches it.
      auto* ok = window->findChild<QPushButton*>("bbtOk");
      ASSERT_NE(ok, nullptr);
      window->findChild<QTabWidget*>(c.tabs)->setFocus(Qt::TabFocusReason);
      const QImage without = ok->grab().toImage();
      TabUntil(ok);
      EXPECT_FALSE(Differences(without, ok->grab().toImage()).empty());
      rig::Grab(window, std::string(c.picture) + "-ok-reached-by-tab");
      Cancel(window);
    });
    EXPECT_GT(checked.size(), 4u);
  }
}

// The seal dialogs, reached as a person reaches them from LQN2100's seal
// column: the register (opened with PIN 1 of its first seal), its PIN
// change and new seal dialogs, and the chooser of a column's seal. In each
// Tab goes round every control, as the dialog lays them out, and each push
// button shows the focus.
TEST_F(KeyboardFocus, TheSealDialogsGoRoundTheirControlsAndShowTheFocusOnTheirButtons) {
  EXPECT_TRUE(host::PrepareDialogApplication(*qApp)) << "Qt's Japanese translation (qt6-translations-l10n)";
  std::vector<std::string> seen;
  // Checks the modal window that action opens, then ends it with the
  // button labelled end; within runs before the end.
  std::function<void(const std::function<void()>&, const char8_t*, const std::function<void(QWidget*)>&,
                     const char8_t*)>
      check = [&](const std::function<void()>& action, const char8_t* title,
                  const std::function<void(QWidget*)>& within, const char8_t* end) {
        rig::RunModal(action, {[&] {
                        QWidget* modal = rig::ActiveModal();
                        ASSERT_NE(modal, nullptr);
                        ASSERT_EQ(modal->windowTitle().toStdString(), Utf8(title));
                        SCOPED_TRACE(Utf8(title));
                        seen.push_back(Utf8(title));
                        QWidget* opened = QApplication::focusWidget();
                        CheckRound(modal);
                        for (QPushButton* button : modal->findChildren<QPushButton*>())
                          if (button->isVisible() && button->isEnabled()) {
                            std::vector<QWidget*> others = TabStops(modal);
                            std::erase(others, button);
                            ASSERT_FALSE(others.empty());
                            CheckFocusMark(button, others.front(), "");
                          }
                        if (opened) opened->setFocus(Qt::OtherFocusReason);
                        if (within) within(modal);
                        QPushButton* button = ButtonLabelled(rig::ActiveModal(), end);
                        ASSERT_NE(button, nullptr) << Utf8(end);
                        rig::Click(button);
                      }});
      };
  Run(kDialogs[0], [&](QWidget* window) {
    ASSERT_EQ(rig::ActiveModal(), window);
    QWidget* column = ShownSealColumn(window);
    ASSERT_NE(column, nullptr);
    QPushButton* registerButton = ButtonLabelled(column, u8"印鑑登録");
    ASSERT_NE(registerButton, nullptr);
    check([&] { rig::Click(registerButton); }, u8"印鑑管理",
          [&](QWidget* form) {
            // The PIN edit has the focus the register opens with.
            rig::Type(QStringLiteral("1"));
            rig::Key(Qt::Key_Return);
            check([&] { rig::Click(ButtonLabelled(form, u8"暗証番号変更")); }, u8"暗証番号変更", nullptr, u8"ｷｬﾝｾﾙ");
            check([&] { rig::Click(ButtonLabelled(form, u8"新 規 登 録")); }, u8"新規登録", nullptr, u8"ｷｬﾝｾﾙ");
          },
          u8"閉じる");
    // A column's picture chooses its seal once electronic seals print.
    QWidget* picture = ElectronicSealPicture(column);
    ASSERT_NE(picture, nullptr);
    check([&] { rig::Click(picture); }, u8"簡易電子認証", nullptr, u8"ｷｬﾝｾﾙ");
    Cancel(window);
  });
  EXPECT_EQ(seen.size(), 4u);
}

// The kinds of control whose focus Qt's own style shows faintly, and how
// far inside a control its mark may lie: a combo box's mark goes round its
// field, left of the arrow.
struct MarkedKind {
  const char* name;
  std::function<bool(QWidget*)> is;
  QMargins inset;
};
const MarkedKind kMarkedKinds[] = {
    {"slider", [](QWidget* w) { return qobject_cast<QSlider*>(w) != nullptr; }, {0, 0, 0, 0}},
    {"combo-box", [](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; }, {4, 2, 22, 2}},
    {"captionless-radio",
     [](QWidget* w) {
       const auto* radio = qobject_cast<QRadioButton*>(w);
       return radio && radio->text().isEmpty();
     },
     {0, 0, 0, 0}},
};

// Every slider, combo box and radio button captioned by a label of its own
// on every tab of both plug-ins' dialogs, run by the host with its style:
// with the focus it shows a dotted mark around it that it lacks without.
TEST_F(KeyboardFocus, EverySliderComboBoxAndCaptionlessRadioButtonShowsADottedMark) {
  EXPECT_TRUE(host::PrepareDialogApplication(*qApp)) << "Qt's Japanese translation (qt6-translations-l10n)";
  std::map<std::string, int> checked;
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.picture);
    Run(c, [&](QWidget* window) {
      ASSERT_EQ(rig::ActiveModal(), window);
      ForEachTab(window, c, [&](QTabWidget* tabs) {
        for (QWidget* control : tabs->currentWidget()->findChildren<QWidget*>()) {
          // Off the control first: an overlay that was open closes.
          tabs->focusProxy()->setFocus(Qt::TabFocusReason);
          if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)) continue;
          for (const MarkedKind& kind : kMarkedKinds) {
            if (!kind.is(control)) continue;
            SCOPED_TRACE(NameOf(control));
            const auto seen = [control] { return control->parentWidget()->grab(control->geometry()).toImage(); };
            const QImage without = seen();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus());
            const QImage with = seen();
            const FocusMark mark = MarkOf(without, with);
            const std::string box = BoxText(mark.box) + " of " + BoxText(with.rect());
            EXPECT_TRUE(mark.dotted) << "a dotted mark: " << box;
            EXPECT_TRUE(mark.box.contains(with.rect() - kind.inset)) << "around the control: " << box;
            if (++checked[kind.name] == 1) rig::Grab(window, std::string("focus-mark-") + c.picture + "-" + kind.name);
          }
        }
      });
      Cancel(window);
    });
  }
  for (const MarkedKind& kind : kMarkedKinds) EXPECT_GT(checked[kind.name], 0) << kind.name;
}

}  // namespace
