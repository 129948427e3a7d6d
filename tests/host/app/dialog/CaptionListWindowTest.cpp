// LQN2000's caption list on its font tab in a real window (a private Xvfb
// display with openbox) through the host and the real plug-in: the list
// that opens over a cell covers the whole cell, so that none of the cell's
// old text shows beside it, and Alt+Down opens it where it stands.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "host/app/DialogRun.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Form.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "tests/support/HostCommand.h"
#include "tests/support/UiRig.h"

namespace {

using CaptionList = HostCommandTest;

// The current cell of the grid in the coordinates of the grid's window.
QRect CurrentCell(TStringGrid* grid) {
  const rtl::gfx::Rect cell = grid->CellRect(grid->Col(), grid->Row());
  const QPoint topLeft = grid->mapTo(grid->window(), grid->contentsRect().topLeft() + QPoint(cell.left, cell.top));
  return {topLeft, QSize(cell.Width(), cell.Height())};
}

TEST_F(CaptionList, TheListCoversItsCellAndAltDownOpensIt) {
  const host::DialogOutcome outcome =
      RunSampleDialog(dir_ / "host", LQN2000_LIBRARY, "detail", "earthwork.json", [&](QWidget* window) {
        auto* tabs = window->findChild<QTabWidget*>("PageControl");
        auto* grid = window->findChild<TStringGrid*>("grdTtlSet");
        auto* list = window->findChild<QComboBox*>("cbxGrid");
        ASSERT_TRUE(tabs && grid && list);
        tabs->setCurrentWidget(window->findChild<QWidget*>("tbsFont"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }));
        // A click on the size of the first caption opens the list over it.
        const rtl::gfx::Rect size = grid->CellRect(1, 1);
        rig::Click(grid->viewport(), grid->viewport()->mapFrom(grid, grid->contentsRect().topLeft() +
                                                                         QPoint((size.left + size.right) / 2,
                                                                                (size.top + size.bottom) / 2)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->hasFocus(); })) << "the list opens";
        QApplication::processEvents();
        const QRect cell = CurrentCell(grid);
        const QRect over(list->mapTo(window, QPoint()), list->size());
        EXPECT_GE(cell.height(), 20) << "a cell of the grid's rows";
        EXPECT_TRUE(over.contains(cell)) << "the list " << over.top() << "-" << over.bottom() << " over the cell "
                                         << cell.top() << "-" << cell.bottom();
        // On screen: every row of the cell's pixels is the list's, none the grid's.
        const QImage shown = window->grab().toImage();
        const QImage drawn = list->grab().toImage();
        const int x = cell.center().x();
        int same = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
          same += shown.pixel(x, y) == drawn.pixel(x - over.left(), y - over.top()) ? 1 : 0;
        EXPECT_EQ(same, cell.height());
        rig::Grab(window, "lqn2000-caption-list-over-its-cell");

        const int row = grid->Row();
        rig::Key(Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); })) << "Alt+Down opens the list";
        EXPECT_EQ(grid->Row(), row);
        rig::Grab(list->view()->window(), "lqn2000-caption-list-opened");
        rig::Key(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }));
        EXPECT_EQ(grid->Row(), row);
        auto* form = dynamic_cast<rtl::ui::TForm*>(window);
        ASSERT_NE(form, nullptr);
        form->SetModalResult(2);
      });
  EXPECT_EQ(outcome.result, 2);
}

}  // namespace
