// The three-line grid as the overlay editor and the form placement use it:
// its lines, its update lock, its unselectable cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid3.h"
#include "platform/gfx/Fonts.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

// A fixed column and 3 data columns, a fixed row and 3 data rows of three
// lines; cell (2, 1) is not selectable.
struct Grid3Form {
  std::vector<std::string> log;
  TForm form;
  TExtGrid3* grid = new TExtGrid3(&form);

  Grid3Form() {
    form.resize(400, 260);
    grid->setGeometry(10, 10, 380, 240);
    gfx::Font font;
    font.face = gfx::kTestFixedFace;
    font.height = -12;
    grid->SetFont(font);
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(46);
    grid->OnSetCellAtr = [](QWidget*, int c, int r, TExtGrid3::TCellAtr& atr) {
      atr.Lines = 3;
      if (c == 2 && r == 1) atr.Selectable = false;
    };
    grid->OnCRLIn = [this](QWidget*, int c, int r, int l) { log.push_back("in " + Place(c, r, l)); };
    grid->OnCRLOut = [this](QWidget*, int c, int r, int l) { log.push_back("out " + Place(c, r, l)); };
    form.SetActiveControl(grid);
  }
  static std::string Place(int c, int r, int l) {
    return std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(l);
  }
  void Show() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
  }
};

}  // namespace

TEST(ExtGrid3, KeepsItsLines) {
  Grid3Form f;
  f.grid->SetCellLine(1, 2, 1, "副題");
  f.grid->SetCellLine(1, 2, 7, "x");
  EXPECT_EQ(f.grid->GetCellText(1, 2), "\r\n副題\r\n\r\n");
  EXPECT_EQ(f.grid->GetCellLine(1, 2, 1), "副題");
  EXPECT_EQ(f.grid->GetCellLine(1, 2, 3), "");
}

TEST(ExtGrid3, NoLineIsEnteredWhileUpdatesAreLocked) {
  Grid3Form f;
  f.Show();
  f.log.clear();
  f.grid->BeginUpdate();
  f.grid->BeginUpdate();
  f.grid->SetCurLine(2);
  f.grid->EndUpdate();
  f.grid->SetCurLine(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"out 1,1,0", "out 1,1,2"}));  // left, never entered
  f.grid->EndUpdate();
  f.grid->EndUpdate();  // never below 0
  EXPECT_EQ(f.grid->UpdateLock(), 0);
  f.grid->SetCurLine(0);
  EXPECT_EQ(f.log.back(), "in 1,1,0");
  EXPECT_EQ(f.grid->LineFromTop(), 0);
  EXPECT_EQ(f.grid->LineFromBottom(), 2);
}

TEST(ExtGrid3, AnUnselectableCellIsRefused) {
  struct Case {
    const char* name;
    std::function<void(Grid3Form&)> tryCell;
  } cases[] = {
      {"MoveColRow", [](Grid3Form& f) { f.grid->MoveColRow(2, 1, true, true); }},
      {"ClickCell", [](Grid3Form& f) { f.grid->ClickCell(2, 1); }},
      {"keys", [](Grid3Form&) { rig::Key(Qt::Key_Right, Qt::ControlModifier); }},
  };
  for (const Case& c : cases) {
    Grid3Form f;
    f.Show();
    c.tryCell(f);
    QApplication::processEvents();
    EXPECT_EQ(f.grid->Col(), 1) << c.name;
    EXPECT_EQ(f.grid->Row(), 1) << c.name;
  }
  // Its neighbours are selectable; a cell made fixed in style is not.
  Grid3Form f;
  f.grid->OnSetCellAtr = [](QWidget*, int c, int r, TExtGrid3::TCellAtr& atr) {
    if (c == 3 && r == 3) atr.FixedStyle = 1;
  };
  f.grid->MoveColRow(3, 2, true, true);
  EXPECT_EQ(f.grid->Col(), 3);
  f.grid->MoveColRow(3, 3, true, true);
  EXPECT_EQ(f.grid->Row(), 2);
}
