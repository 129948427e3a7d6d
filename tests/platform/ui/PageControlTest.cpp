// The page control with its tabs on several rows: every shown tab in view on
// rows as wide as the control, the row of the current tab next to the
// pages, a tab chosen on another row bringing that row down with the rows
// in their round order, and Left and Right going across the rows with the
// focus, which Tab takes on into the page and Shift+Tab back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::ui::TPageControl;

const std::vector<const char*> kCaptions = {"Print",  "Fonts and colours", "Tolerance 1", "Tolerance 2", "General",
                                            "Seals",  "Request",           "Cover",       "Summary",     "List",
                                            "Charts", "Free lines"};

// A form with a page control of the given width whose pages each hold an
// edit, and a button below it.
struct PageForm {
  rtl::ui::TForm form;
  TPageControl* tabs = new TPageControl(&form);

  explicit PageForm(int width, const std::vector<int>& hidden = {}, const std::vector<int>& disabled = {}) {
    tabs->SetMultiLine(true);
    for (size_t i = 0; i < kCaptions.size(); ++i) {
      auto* page = new QWidget;
      page->setObjectName(QString("page%1").arg(i));
      (new QLineEdit(page))->setObjectName(QString("edit%1").arg(i));
      tabs->addTab(page, kCaptions[i]);
    }
    for (int i : hidden) tabs->setTabVisible(i, false);
    for (int i : disabled) tabs->setTabEnabled(i, false);
    tabs->setGeometry(0, 0, width, 100 + tabs->ExtraRowsHeight(width));
    (new QPushButton("OK", &form))->setGeometry(0, tabs->height() + 8, 75, 25);
    form.resize(width, tabs->height() + 40);
  }

  // The rows that show, lowest (next to the pages) first.
  std::vector<QTabBar*> Rows() const {
    std::vector<QTabBar*> rows;
    for (QTabBar* row : tabs->findChildren<QTabBar*>())
      if (row->isVisible()) rows.push_back(row);
    std::ranges::sort(rows, [this](QTabBar* a, QTabBar* b) { return Top(a) > Top(b); });
    return rows;
  }

  int Top(QWidget* w) const { return w->mapTo(tabs, QPoint()).y(); }

  // Each row's page indexes, lowest row first.
  std::vector<std::vector<int>> Indexes() const {
    std::vector<std::vector<int>> rows;
    for (QTabBar* row : Rows()) {
      rows.emplace_back();
      for (int k = 0; k < row->count(); ++k) rows.back().push_back(row->tabData(k).toInt());
    }
    return rows;
  }

  // Runs the steps in the form, shown modally, and ends it.
  void Run(const std::function<void()>& steps) {
    rig::RunModal([&] { form.ShowModal(); }, {[&] {
                    steps();
                    form.SetModalResult(2);
                  }});
  }
};

TEST(PageControl, EveryShownTabStandsInViewOnRowsAsWideAsTheControl) {
  struct Case {
    int width;
    std::vector<int> hidden;
    size_t rows;
  };
  const Case cases[] = {{300, {}, 4}, {300, {1, 5, 6}, 3}, {460, {}, 2}, {2000, {}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PageForm f(c.width, c.hidden);
    f.Run([&] {
      const std::vector<QTabBar*> rows = f.Rows();
      ASSERT_EQ(rows.size(), c.rows);
      EXPECT_EQ(f.tabs->ExtraRowsHeight(c.width), static_cast<int>(c.rows - 1) * rows.front()->height());
      QWidget* page = f.tabs->currentWidget();
      const QRect pageArea(page->mapTo(f.tabs, QPoint()), page->size());
      std::vector<QRect> seen;
      std::vector<int> order;  // the indexes row by row from the pages up, each left to right
      for (QTabBar* row : rows) {
        EXPECT_EQ(row->width(), f.tabs->width()) << "the row spans the control";
        for (int k = 0; k < row->count(); ++k) {
          const int index = row->tabData(k).toInt();
          const QRect tab = row->tabRect(k).translated(row->mapTo(f.tabs, QPoint()));
          EXPECT_EQ(row->tabText(k), f.tabs->tabText(index));
          EXPECT_EQ(f.tabs->RowOf(index), row);
          EXPECT_TRUE(f.tabs->rect().contains(tab)) << kCaptions[static_cast<size_t>(index)];
          for (const QRect& other : seen) EXPECT_FALSE(tab.intersects(other)) << kCaptions[static_cast<size_t>(index)];
          EXPECT_FALSE(tab.intersects(pageArea)) << "the page lies under the rows";
          seen.push_back(tab);
          order.push_back(index);
        }
      }
      std::vector<int> shown;
      for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i)
        if (std::ranges::find(c.hidden, i) == c.hidden.end()) shown.push_back(i);
      EXPECT_EQ(order, shown);
      for (int i : c.hidden) EXPECT_EQ(f.tabs->RowOf(i), nullptr);
      rig::Grab(&f.form, "page-control-" + std::to_string(c.width) + "-" + std::to_string(c.hidden.size()));
    });
  }
}

TEST(PageControl, ATabChosenOnAnotherRowBringsItsRowNextToThePagesInTheRoundOrder) {
  struct Choice {
    size_t row;
    bool first;  // its first tab, else its last
  };
  const Choice choices[] = {{2, true}, {3, false}, {1, false}, {0, true}};
  PageForm f(300);
  f.Run([&] {
    const std::vector<std::vector<int>> rows = f.Indexes();
    ASSERT_EQ(rows.size(), 4u);
    for (const Choice& c : choices) {
      SCOPED_TRACE(c.row);
      const int index = c.first ? rows[c.row].front() : rows[c.row].back();
      QTabBar* row = f.tabs->RowOf(index);
      ASSERT_NE(row, nullptr);
      rig::Click(row, row->tabRect(c.first ? 0 : row->count() - 1).center());
      EXPECT_EQ(f.tabs->currentIndex(), index);
      std::vector<std::vector<int>> turned;
      for (size_t r = 0; r < rows.size(); ++r) turned.push_back(rows[(c.row + r) % rows.size()]);
      EXPECT_EQ(f.Indexes(), turned);
      EXPECT_EQ(f.tabs->focusProxy(), f.Rows().front()) << "the row next to the pages takes the focus";
      for (QTabBar* other : f.Rows())
        if (other != f.Rows().front()) {
          EXPECT_EQ(other->focusPolicy(), Qt::NoFocus);
        }
      if (c.row == 2) rig::Grab(&f.form, "page-control-third-row-chosen");
    }
    // A right click chooses nothing, as on any tab row.
    QTabBar* top = f.Rows().back();
    QTest::mouseClick(top, Qt::RightButton, {}, top->tabRect(0).center());
    EXPECT_EQ(f.tabs->currentIndex(), rows[0].front());
  });
}

TEST(PageControl, LeftAndRightGoAcrossTheRowsWithTheFocusAndTabGoesOnIntoThePage) {
  const std::vector<int> hidden{4}, disabled{7};
  PageForm f(300, hidden, disabled);
  std::vector<int> walk;
  for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i)
    if (i != 4 && i != 7) walk.push_back(i);
  const auto check = [&](int index) {
    EXPECT_EQ(f.tabs->currentIndex(), index);
    auto* row = qobject_cast<QTabBar*>(QApplication::focusWidget());
    ASSERT_NE(row, nullptr) << "the focus left the tab row";
    EXPECT_EQ(row, f.tabs->RowOf(index));
    EXPECT_EQ(row->tabData(row->currentIndex()).toInt(), index);
    EXPECT_EQ(row, f.Rows().front()) << "next to the pages";
  };
  f.Run([&] {
    f.tabs->setFocus(Qt::TabFocusReason);
    check(walk.front());
    for (size_t step = 1; step < walk.size(); ++step) {
      SCOPED_TRACE(step);
      rig::Key(Qt::Key_Right);
      check(walk[step]);
    }
    rig::Key(Qt::Key_Right);
    check(walk.back());
    // Tab into the page of the last row and Shift+Tab back to the row.
    rig::Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("edit%1").arg(walk.back()));
    rig::Key(Qt::Key_Backtab, Qt::ShiftModifier);
    check(walk.back());
    for (size_t step = walk.size() - 1; step-- > 0;) {
      SCOPED_TRACE(step);
      rig::Key(Qt::Key_Left);
      check(walk[step]);
    }
  });
}

// A tab shown, hidden, renamed or disabled while the control shows: the rows
// follow at once, before anything paints.
TEST(PageControl, TheRowsFollowAChangedTabAtOnce) {
  struct Case {
    const char* change;
    std::function<void(TPageControl&)> make;
    std::function<void(PageForm&)> check;
  };
  const auto tabOf = [](PageForm& f, int index) {
    QTabBar* row = f.tabs->RowOf(index);
    for (int k = 0; row && k < row->count(); ++k)
      if (row->tabData(k).toInt() == index) return std::make_pair(row, k);
    return std::make_pair(row, -1);
  };
  const Case cases[] = {
      {"hidden", [](TPageControl& t) { t.setTabVisible(9, false); },
       [](PageForm& f) {
         EXPECT_EQ(f.tabs->RowOf(9), nullptr);
         for (const std::vector<int>& row : f.Indexes()) EXPECT_EQ(std::ranges::find(row, 9), row.end());
       }},
      {"shown", [](TPageControl& t) { t.setTabVisible(4, true); },
       [&](PageForm& f) { EXPECT_GE(tabOf(f, 4).second, 0); }},
      {"renamed", [](TPageControl& t) { t.setTabText(2, "Tolerance one"); },
       [&](PageForm& f) {
         const auto [row, k] = tabOf(f, 2);
         ASSERT_GE(k, 0);
         EXPECT_EQ(row->tabText(k), QString("Tolerance one"));
       }},
      {"disabled", [](TPageControl& t) { t.setTabEnabled(7, false); },
       [&](PageForm& f) {
         const auto [row, k] = tabOf(f, 7);
         ASSERT_GE(k, 0);
         EXPECT_FALSE(row->isTabEnabled(k));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PageForm f(300, {4});
    f.Run([&] {
      c.make(*f.tabs);
      c.check(f);
    });
  }
}

}  // namespace
