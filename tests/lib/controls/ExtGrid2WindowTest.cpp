// The extended grid in a real window (a private Xvfb display with openbox):
// another application's window taking the focus leaves the editor's cell
// line, as any other control taking it does, and coming back enters it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "platform/ui/Form.h"
#include "tests/support/OtherApplication.h"

namespace {

using namespace rtl::ui;

std::string Place(int c, int r, int l) { return std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(l); }

TEST(ExtGrid2Window, AnotherApplicationTakingTheFocusLeavesTheLine) {
  std::vector<std::string> log;
  TForm form;
  form.setGeometry(100, 100, 460, 250);
  auto* grid = new TExtGrid2(&form);
  grid->setGeometry(10, 10, 440, 200);
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->OnSetCellAtr = [](QWidget*, int, int, TExtGrid2::TCellAtr& atr) { atr.Lines = 2; };
  grid->OnCRLIn = [&](QWidget*, int c, int r, int l) { log.push_back("in " + Place(c, r, l)); };
  grid->OnCRLOut = [&](QWidget*, int c, int r, int l) { log.push_back("out " + Place(c, r, l)); };
  form.SetActiveControl(grid);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->MoveColRow(1, 1, true, true);
  grid->SetCurLine(1);
  const auto editing = [&] { return grid->InplaceEditor() && grid->InplaceEditor()->hasFocus(); };
  ASSERT_TRUE(QTest::qWaitFor(editing));
  log.clear();
  {
    OtherApplication other(LQN_OTHER_APPLICATION);
    ASSERT_TRUE(other.Started());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 30000))
        << "the other application took no focus";
    QApplication::processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"out 1,1,1"});
    EXPECT_FALSE(grid->InplaceEditor()->isVisible());
  }
  // Back in the form the editor shows on the line again.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(QTest::qWaitFor(editing));
  EXPECT_EQ(log, (std::vector<std::string>{"out 1,1,1", "in 1,1,1"}));
}

}  // namespace
