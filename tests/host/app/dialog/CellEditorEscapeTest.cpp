// Escape in an open cell editor of the detail dialogs' font grids, in a real
// window (a private Xvfb display with openbox) through the host and the real
// plug-ins: the first Escape closes the editor and puts the cell's text
// back, with the dialog still open; the next one cancels the dialog, as
// Escape does after closing an open list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <string>

#include "host/app/DialogRun.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Form.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "tests/support/HostCommand.h"
#include "tests/support/UiRig.h"

namespace {

using CellEditorEscape = HostCommandTest;

// The cell editor that has the focus: a list laid over the grid's current
// cell.
QComboBox* OpenCellEditor(TStringGrid* grid) {
  auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
  if (!list || !list->isVisible()) return nullptr;
  const rtl::gfx::Rect cell = grid->CellRect(grid->Col(), grid->Row());
  const QPoint centre = grid->contentsRect().topLeft() + QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  return list->rect().contains(list->mapFromGlobal(grid->mapToGlobal(centre))) ? list : nullptr;
}

// Another item of the list chosen as a person does from the keyboard: the
// list opened with F4, the next item (the one before, at the end), Enter.
void ChooseAnotherItem(QComboBox* list) {
  const int current = list->currentIndex();
  const bool last = current + 1 >= list->count();
  ASSERT_GT(list->count(), 1) << "a list of one item";
  rig::Key(Qt::Key_F4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); })) << "the list opens";
  rig::Key(last ? Qt::Key_Up : Qt::Key_Down);
  rig::Key(Qt::Key_Return);
  // Closed, with the keys going to the dialog's window again.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !list->view()->isVisible() && list->hasFocus() &&
           QGuiApplication::focusWindow() == list->window()->windowHandle();
  })) << "the list closes";
  ASSERT_EQ(list->currentIndex(), last ? current - 1 : current + 1);
}

TEST_F(CellEditorEscape, TheFirstEscapeClosesTheCellEditorAndTheNextCancelsTheDialog) {
  struct Case {
    const char* plugin;
    const char* tab;
    const char* grid;
    const char* picture;
  };
  const Case cases[] = {{LQN2100_LIBRARY, "tbsFontCL", "grdFCLSet", "escape-lqn2100-font-colour-line"},
                        {LQN2000_LIBRARY, "tbsFont", "grdTtlSet", "escape-lqn2000-font"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugin);
    const host::DialogOutcome outcome =
        RunSampleDialog(dir_ / "host", c.plugin, "detail", "earthwork.json", [&](QWidget* window) {
          auto* tabs = window->findChild<QTabWidget*>("PageControl");
          auto* grid = window->findChild<TStringGrid*>(c.grid);
          ASSERT_TRUE(tabs && grid);
          tabs->setCurrentWidget(window->findChild<QWidget*>(c.tab));
          ASSERT_TRUE(QTest::qWaitFor([&] { return OpenCellEditor(grid) != nullptr; })) << "a cell editor opens";
          QComboBox* list = OpenCellEditor(grid);
          const int col = grid->Col(), row = grid->Row();
          const std::string cell = grid->Cells(col, row);
          ChooseAnotherItem(list);
          // The dialog ends once the script returns; its modal result tells
          // what ends it.
          auto* form = dynamic_cast<rtl::ui::TForm*>(window);
          ASSERT_NE(form, nullptr);
          rig::Key(Qt::Key_Escape);
          QApplication::processEvents();
          ASSERT_EQ(form->ModalResult(), 0) << "the first Escape cancelled the dialog";
          EXPECT_FALSE(list->isVisible());
          EXPECT_EQ(grid->Col(), col);
          EXPECT_EQ(grid->Row(), row);
          EXPECT_EQ(grid->Cells(col, row), cell);
          QWidget* focus = QApplication::focusWidget();
          EXPECT_TRUE(focus == grid || grid->isAncestorOf(focus)) << "the grid has the focus";
          rig::Grab(window, c.picture);
          rig::Key(Qt::Key_Escape);
          EXPECT_EQ(form->ModalResult(), 2) << "the next Escape cancels the dialog";
        });
    EXPECT_EQ(outcome.result, 2);
    EXPECT_FALSE(outcome.filesChanged);
  }
}

}  // namespace
