// Tab through a form built as the settings dialogs are built: tab pages
// added after the buttons, a panel filled once the rest is made, a group's
// switch laid on its edge, a layout that places its widgets out of the
// order they were made in, an edit with arrows handing its focus to its
// edit. Tab goes through each container in its place, the tab row before
// its page and the buttons last, at every show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

template <class T>
T* Make(QWidget* parent, const char* name, QRect geometry = {}) {
  auto* w = new T(parent);
  w->setObjectName(name);
  if (geometry.isValid()) w->setGeometry(geometry);
  return w;
}

struct PanelForm {
  rtl::ui::TForm form;
  QTabWidget* tabs = Make<QTabWidget>(&form, "tabs", {8, 8, 300, 200});
  QWidget* first = new QWidget;
  QWidget* second = new QWidget;

  PanelForm() {
    form.resize(320, 260);
    // The first page: a panel at its top, filled only once the buttons are
    // made; an edit below it, then an edit with arrows whose focus goes to
    // its edit.
    QWidget* panel = Make<QWidget>(first, "panel", {0, 0, 280, 40});
    Make<QLineEdit>(first, "below", {0, 60, 100, 20});
    auto* arrows = Make<QFrame>(first, "arrows", {0, 90, 100, 20});
    arrows->setFocusProxy(Make<QLineEdit>(arrows, "arrowsEdit", {0, 0, 80, 20}));
    Make<QPushButton>(arrows, "arrowsButton", {80, 0, 20, 20})->setFocusPolicy(Qt::NoFocus);
    // The second page: a group's switch on its edge, made after the group,
    // and a box whose layout places its second edit first.
    auto* group = Make<QGroupBox>(second, "group", {0, 10, 280, 50});
    Make<QCheckBox>(second, "switch", {10, 2, 100, 18});
    Make<QLineEdit>(group, "inGroup", {10, 20, 100, 20});
    QWidget* box = Make<QWidget>(second, "box", {0, 70, 280, 80});
    auto* column = new QVBoxLayout(box);
    column->addWidget(Make<QLineEdit>(box, "lower"));
    column->insertWidget(0, Make<QLineEdit>(box, "upper"));
    // The buttons, then the pages, then the panel's contents.
    Make<QPushButton>(&form, "ok", {150, 220, 75, 25});
    Make<QPushButton>(&form, "cancel", {235, 220, 75, 25});
    tabs->addTab(first, "1");
    tabs->addTab(second, "2");
    Make<QLineEdit>(panel, "inPanel", {0, 0, 100, 20});
  }

  // The focus after each Tab (or Shift+Tab) from the tab row until it is
  // back there.
  std::vector<std::string> Round(bool back = false) {
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> names;
    for (int step = 0; step < 20; ++step) {
      rig::Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      if (!focus || focus == tabs->tabBar()) break;
      names.insert(back ? names.begin() : names.end(), focus->objectName().toStdString());
    }
    return names;
  }
};

TEST(TabChain, TabGoesThroughEachContainerInItsPlaceWithTheButtonsLast) {
  const std::vector<std::string> firstPage{"inPanel", "below", "arrowsEdit", "ok", "cancel"};
  const std::vector<std::string> secondPage{"switch", "inGroup", "upper", "lower", "ok", "cancel"};
  PanelForm f;
  for (int show = 1; show <= 2; ++show) {
    SCOPED_TRACE(show);
    rig::RunModal([&] { f.form.ShowModal(); }, {[&] {
                    f.tabs->setCurrentIndex(0);
                    EXPECT_EQ(f.Round(), firstPage);
                    EXPECT_EQ(f.Round(true), firstPage) << "Shift+Tab";
                    f.tabs->setCurrentIndex(1);
                    EXPECT_EQ(f.Round(), secondPage);
                    EXPECT_EQ(f.Round(true), secondPage) << "Shift+Tab";
                    f.form.SetModalResult(2);
                  }});
  }
}

}  // namespace
