// The common-settings dialog run by the plug-in object of the frame: the
// grids it fills from the data lists, the controls it loads from the
// settings, the keys it writes back, its selection keys, monochrome, the
// sketch options, the restore question, and the fixed-layout plug-in's
// value colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/MessageBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SelGrid.h"
#include "prf/src/dialogs/SetMarkDlg.h"
#include "tests/prf/src/dialogs/qt/CommonDialogHost.h"

namespace {

// u8 literals are char8_t in C++20, and the bytes are reinterpreted as char so they compare with
// std::string.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Column c of the rows first to last.
std::vector<std::string> Column(const TStringGrid* grid, int c, int first, int last) {
  // Both first and last are included, so rows 2 to 6 give five cells.
  std::vector<std::string> cells;
  for (int row = first; row <= last; ++row) cells.push_back(grid->Cells(c, row));
  return cells;
}

class ComDialogTest : public CommonDialogHost {};

TEST_F(ComDialogTest, TheWindowIsMadeWhenTheDialogFirstShows) {
  // The widget count taken before the plug-in exists shows that creating the dialog object adds no
  // widgets. The window is only created by the first show.
  const auto widgets = QApplication::allWidgets().size();
  auto plugin = MakeCommonPlugin("", WriteData(Items(2), 3));
  TComDialog& dialog = DialogOf(*plugin);
  EXPECT_EQ(dialog.Form(), nullptr);
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
  EXPECT_FALSE(Show(*plugin, {[&] {
    ASSERT_NE(dialog.Form(), nullptr);
    EXPECT_EQ(dialog.Form()->Caption(), "共通設定");
    // The dialog stands for the application while it runs.
    EXPECT_EQ(rtl::desktop::Application::Instance().Handle, dialog.Form()->Handle);
    rig::Click(dialog.bbtCancel);
  }}));
}

TEST_F(ComDialogTest, TheSurveyPointGridHasARowPerPoint) {
  struct Case {
    int points, rows, height;
    const char* first;
    const char* mark;
    bool enabled;
  };
  // No points gives a header plus one row that says there are none, and the grid and its buttons
  // are disabled. Nine points give ten rows of height 24; ten points give eleven rows, shrunk to
  // height 16.
  const Case cases[] = {{0, 2, 24, "（測点がありません）", "", false},
                        {9, 10, 24, "P1", "○", true},
                        {10, 11, 16, "P1", "○", true}};
  for (const Case& c : cases) {
    auto plugin = MakeCommonPlugin("", WriteData(Items(2), c.points));
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      EXPECT_EQ(dialog.grdSktSel->RowCount(), c.rows) << c.points;
      EXPECT_EQ(dialog.grdSktSel->RowHeights(1), c.height) << c.points;
      EXPECT_EQ(dialog.grdSktSel->Cells(1, 1), c.first) << c.points;
      EXPECT_EQ(dialog.grdSktSel->Cells(0, 1), c.mark) << c.points;
      EXPECT_EQ(dialog.grdSktSel->isEnabled(), c.enabled) << c.points;
      EXPECT_EQ(dialog.bbtSktSelect->isEnabled(), c.enabled) << c.points;
      EXPECT_EQ(dialog.bbtSktAll->isEnabled(), c.enabled) << c.points;
      rig::Click(dialog.bbtOk);
    }});
    // The selection list has one entry per point, so the placeholder row adds nothing and zero
    // points give zero entries.
    EXPECT_EQ(dialog.PointSelection.Count(), c.points) << "no entry for the row that says there are none";
  }
}

TEST_F(ComDialogTest, ItemRowsBeyondTheDataAreEmptyYetTheirKeysStay) {
  // Only three items exist, so KC 5 and MK 5 belong to a row with no data. Item rows start at grid
  // row 2, below the two fixed rows, which puts item 5 on row 6.
  auto plugin = MakeCommonPlugin("MM=1\r\nKC 1=$00FF00\r\nKC 5=$0000FF\r\nMK 5=20011012\r\n", WriteData(Items(3), 2));
  TComDialog& dialog = DialogOf(*plugin);
  EXPECT_TRUE(Show(*plugin, {[&] {
    TStringGrid* grid = dialog.grdKmkSel;
    EXPECT_EQ(Column(grid, 0, 2, 6), (std::vector<std::string>{"○", "○", "○", "", ""}));
    EXPECT_EQ(Column(grid, 1, 2, 6), (std::vector<std::string>{"I1", "I2", "I3", "", ""}));
    EXPECT_EQ(Column(grid, 2, 2, 4), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(Column(grid, 4, 2, 3), (std::vector<std::string>{"-50", "-50"}));
    EXPECT_EQ(Column(grid, 10, 2, 3), (std::vector<std::string>{"mm", "mm"}));
    EXPECT_EQ(grid->Cells(3, 6), "20011012") << "an unused row keeps its code";
    EXPECT_EQ(Column(dialog.grdSekOvr, 9, 2, 3), (std::vector<std::string>{"35", "35"}))
        << "the unit is no column of the text grid";
    // The colour goes to item 1 on row 2. The space on row 3 turns item 2's mark to ×, so the
    // saved selection reads "101" and KC 5 stays as loaded.
    grid->SetRow(2);
    dialog.ccbKmkColor->SetColor(0xFF0000);
    grid->SetRow(3);
    grid->setFocus();
    rig::Key(Qt::Key_Space);
    rig::Click(dialog.bbtOk);
  }}));
  const TExtStringList& settings = plugin->CommonSettings();
  EXPECT_EQ(settings.GetValue("KC 1"), "$00FF0000");
  EXPECT_EQ(settings.GetValue("KC 5"), "$0000FF");
  EXPECT_EQ(settings.GetValue("MK 5"), "20011012");
  EXPECT_EQ(ListLines(dialog.ItemSelection), (std::vector<std::string>{"○", "×", "○"}));
  EXPECT_EQ(SetIni().ReadString("Common Setting", "KmkSel", ""), "101");
}

TEST_F(ComDialogTest, ADataSetOfMoreItemsShowsItsFirstFortyAndKeepsTheOthersSelection) {
  // Forty-five items, all selected except the one at index 43, which the grid will not show.
  std::string selection(45, '1');
  selection[43] = '0';
  auto plugin = MakeCommonPlugin("", WriteData(Items(45), 1, "", "[Common Setting]\r\nKmkSel=" + selection + "\r\n"));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    // The grid stops at forty items: 40 data rows plus 2 fixed rows make 42, and I40 sits on row
    // 41.
    EXPECT_EQ(dialog.grdKmkSel->RowCount(), 42);
    EXPECT_EQ(dialog.grdKmkSel->Cells(1, 41), "I40");
    dialog.grdKmkSel->SetRow(2);
    dialog.grdKmkSel->setFocus();
    rig::Key(Qt::Key_Space);
    rig::Click(dialog.bbtOk);
  }});
  // The space turned off item 1. Positions 40 to 44 are beyond the grid and keep their loaded
  // values, including the 0 at index 43.
  selection[0] = '0';
  EXPECT_EQ(SetIni().ReadString("Common Setting", "KmkSel", ""), selection);
}

TEST_F(ComDialogTest, WithoutAGraphModeOnlyTheSketchIsSet) {
  auto plugin = MakeCommonPlugin("MM=0\r\nGW=2\r\nMK 1=20011012\r\n", WriteData(Items(2), 1));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    EXPECT_EQ(dialog.pageSetPrint->tabText(2).toStdString(), Utf8(u8"略図設定"));
    EXPECT_TRUE(dialog.gbxGraphSetting->isHidden());
    EXPECT_FALSE(dialog.bbtSetMark->isEnabled());
    // With graph mode off, the mark column of each data row reads 設定なし, even for item 1 which has
    // an MK 1 code. The row beyond the two items stays empty.
    EXPECT_EQ(Column(dialog.grdKmkSel, 3, 2, 4), (std::vector<std::string>{"設定なし", "設定なし", ""}));
    EXPECT_EQ(dialog.gbxRkzColor->y(), 80);
    EXPECT_EQ(dialog.gbxRkzKmkFill->geometry().bottom(), dialog.gbxRkzSize->geometry().bottom());
    dialog.rbtKmkPastel->setChecked(true);
    rig::Click(dialog.bbtOk);
  }});
  const TExtStringList& settings = plugin->CommonSettings();
  // The pastel radio saves as KF=2.
  EXPECT_EQ(settings.GetValue("KF"), "2");
  EXPECT_EQ(settings.GetValue("GW"), "2") << "the hidden radio group was not changed";
  EXPECT_EQ(settings.GetValue("MK 1"), "20011012");
}

TEST_F(ComDialogTest, AMissingMagnificationLoadsTheLargestStep) {
  // An empty setting, an out-of-range 99 and a non-number all load the slider at 5; only the valid
  // 2 loads as itself.
  const std::pair<const char*, int> cases[] = {{"", 5}, {"RW=2\r\n", 2}, {"RW=99\r\n", 5}, {"RW=x\r\n", 5}};
  for (const auto& [common, step] : cases) {
    auto plugin = MakeCommonPlugin(common, WriteData(Items(1), 1));
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      EXPECT_EQ(dialog.tbrRkzWide->value(), step) << common;
      EXPECT_FALSE(dialog.tbrRkzWide->isEnabled()) << "only with 拡大率を設定";
      rig::Click(dialog.bbtCancel);
    }});
  }
}

TEST_F(ComDialogTest, AnyKeyInAGridMarksTheSelectionChangedAndSpaceTurnsMarksOver) {
  struct Case {
    int row;
    Qt::Key key;
    std::vector<std::string> marks;
  };
  // A key that is not space leaves the marks alone, but it still marks the selection as changed. A
  // space on row 4, beyond the two items, changes no mark but sets the flag too.
  const Case cases[] = {{2, Qt::Key_A, {"○", "○", ""}},
                        {2, Qt::Key_Space, {"×", "○", ""}},
                        {4, Qt::Key_Space, {"○", "○", ""}}};
  for (const Case& c : cases) {
    auto plugin = MakeCommonPlugin("", WriteData(Items(2), 1));
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      dialog.grdKmkSel->setFocus();
      dialog.grdKmkSel->SetRow(c.row);
      rig::Key(c.key);
      EXPECT_EQ(Column(dialog.grdKmkSel, 0, 2, 4), c.marks) << c.row;
      EXPECT_TRUE(dialog.SelectionChanged);
      rig::Click(dialog.bbtCancel);
    }});
  }
}

// The colour a grid shows near the right edge of a cell, clear of its text.
QColor CellColour(TStringGrid* grid, int column, int row) {
  // The sample is taken 3 pixels in from the cell's right edge at mid-height. The grab includes
  // the frame, so cell coordinates are shifted by the contents rectangle.
  const rtl::gfx::Rect cell = grid->CellRect(column, row);
  const QImage image = grid->grab().toImage();
  return image.pixelColor(grid->contentsRect().topLeft() + QPoint(cell.right - 3, (cell.top + cell.bottom) / 2));
}

// An item coloured black, navy or blue shows its name and symbol in white
// on its cells, where black would not stand out (less than 3:1); a red item
// keeps them black. The page is grabbed to look at.
TEST_F(ComDialogTest, TheNameOfAnItemOnItsColourCanBeRead) {
  // KF=1 with KC 1 to 4 set to black, red, navy and blue, the order the checks below expect for
  // rows 2 to 5.
  auto plugin = MakeCommonPlugin("KF=1\r\nKC 1=$00000000\r\nKC 2=$000000FF\r\nKC 3=$00800000\r\nKC 4=$00FF0000\r\n",
                                 WriteData(Items(5), 2));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    TStringGrid* grid = dialog.grdKmkSel;
    grid->SetRow(6);  // rows 2 to 5 not highlighted
    rig::Grab(dialog.Form(), "com-dialog-item-colours");
    const QImage image = grid->grab().toImage();
    // The nearly white or nearly black pixels of a cell.
    const auto count = [&](int column, int row, bool white) {
      const rtl::gfx::Rect cell = grid->CellRect(column, row);
      int n = 0;
      for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
        for (int x = cell.left + 1; x < cell.right - 1; ++x) {
          const QColor p = image.pixelColor(grid->contentsRect().topLeft() + QPoint(x, y));
          // A pixel counts as white when its lightness is over 200, and as black when its red,
          // green and blue add up to under 150.
          n += white ? p.lightness() > 200 : p.red() + p.green() + p.blue() < 150;
        }
      return n;
    };
    for (int column : {1, 2}) {
      SCOPED_TRACE(column);
      EXPECT_GT(count(column, 2, true), 2) << "white text on the black item";
      EXPECT_GT(count(column, 3, false), 10) << "black text on the red item";
      EXPECT_GT(count(column, 4, true), 2) << "white text on the navy item";
      EXPECT_GT(count(column, 5, true), 2) << "white text on the blue item";
    }
    rig::Click(dialog.bbtCancel);
  }});
}

// The row a click or an arrow key selects shows in the highlight colour
// while the grid has the focus, and in the inactive highlight after a button
// took it.
TEST_F(ComDialogTest, TheSelectedRowOfTheItemAndPointGridsCanBeSeen) {
  auto plugin = MakeCommonPlugin("", WriteData(Items(4), 4));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    const QColor highlight = dialog.grdKmkSel->palette().color(QPalette::Highlight);
    struct Case {
      TStringGrid* grid;
      QWidget* tab;
      QPushButton* button;
      // Item rows start at 2 and point rows at 1, because the item grid has two fixed rows.
      int first;  // the first data row
    };
    for (const Case& c : {Case{dialog.grdKmkSel, dialog.tabSetKmk, dialog.bbtKmkSelect, 2},
                          Case{dialog.grdSktSel, dialog.tabSetData, dialog.bbtSktSelect, 1}}) {
      SCOPED_TRACE(c.grid->objectName().toStdString());
      dialog.pageSetPrint->setCurrentWidget(c.tab);
      const rtl::gfx::Rect cell = c.grid->CellRect(1, c.first + 1);
      // The click lands 4 pixels inside the second data row. Its position is mapped from the
      // grid's contents area into the viewport, where the mouse event is delivered.
      rig::Click(c.grid->viewport(), c.grid->viewport()->mapFrom(c.grid, c.grid->contentsRect().topLeft()) +
                                         QPoint(cell.left + 4, cell.top + 4));
      EXPECT_EQ(CellColour(c.grid, 1, c.first + 1), highlight) << "clicked";
      EXPECT_NE(CellColour(c.grid, 1, c.first), highlight);
      rig::Key(Qt::Key_Down);
      EXPECT_EQ(CellColour(c.grid, 1, c.first + 2), highlight) << "moved down";
      EXPECT_NE(CellColour(c.grid, 1, c.first + 1), highlight);
      // Moving the focus to the button makes the selected row fall back to the palette's Dark
      // colour.
      c.button->setFocus();
      EXPECT_EQ(CellColour(c.grid, 1, c.first + 2).rgb(), dialog.grdKmkSel->palette().color(QPalette::Dark).rgb())
          << "after the focus left";
    }
    rig::Click(dialog.bbtCancel);
  }});
}

// The mark column of the item grids has one header cell over both fixed
// rows, as the other columns have: no line runs through it.
TEST_F(ComDialogTest, TheMarkColumnsHeaderIsOneCell) {
  auto plugin = MakeCommonPlugin("", WriteData(Items(2), 1));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    for (QWidget* tab : {dialog.tabSetKmk, dialog.tbsSekOvr}) {
      dialog.pageSetPrint->setCurrentWidget(tab);
      TStringGrid* grid = tab == dialog.tabSetKmk ? dialog.grdKmkSel : dialog.grdSekOvr;
      SCOPED_TRACE(grid->objectName().toStdString());
      QLabel* header = nullptr;
      for (QLabel* label : grid->FixedCorner()->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(Utf8(u8"印 刷"))) header = label;
      ASSERT_NE(header, nullptr);
      EXPECT_TRUE(header->isVisible());
      EXPECT_EQ(header->geometry(), grid->FixedCorner()->rect());
      // Between the two fixed rows, left of the centred title.
      const QImage image = grid->grab().toImage();
      // The point sits 4 pixels from the left at the bottom of the first fixed row. A line
      // splitting the header would paint it black.
      const QPoint between = grid->contentsRect().topLeft() + QPoint(4, grid->RowHeights(0));
      EXPECT_NE(image.pixelColor(between), QColor(Qt::black));
    }
    rig::Click(dialog.bbtCancel);
  }});
}

TEST_F(ComDialogTest, RestoreAnsweredNoKeepsEveryEdit) {
  auto plugin = MakeCommonPlugin("KF=1\r\n", WriteData(Items(2), 1));
  TComDialog& dialog = DialogOf(*plugin);
  EXPECT_TRUE(Show(*plugin, {[&] {
                               // These edits are made before the Default button, so the answer no
                               // can be seen to keep them.
                               dialog.rbtKmkPastel->setChecked(true);
                               dialog.grdKmkSel->SetCells(0, 2, "×");
                               rig::MessageBoxAnswer no(QStringLiteral("いいえ"));
                               rig::Click(dialog.bbtDefault);
                               EXPECT_EQ(no.Text(), Utf8(u8"この共通設定全体を、初期状態に戻します。"));
                             },
                             [&] {
                               EXPECT_TRUE(dialog.Form()->isVisible());
                               EXPECT_TRUE(dialog.rbtKmkPastel->isChecked());
                               EXPECT_EQ(dialog.grdKmkSel->Cells(0, 2), "×");
                               // Yes, then OK to the box that says it is done.
                               rtl::desktop::MessageService::Instance().PushAnswer(rtl::desktop::mrYes);
                               rtl::desktop::MessageService::Instance().PushAnswer(rtl::desktop::mrOk);
                               rig::Click(dialog.bbtDefault);
                               EXPECT_TRUE(dialog.rbtKmkNormal->isChecked()) << "the controls were loaded again";
                             }}));
  // Three boxes were shown: the first restore question, the second restore question and the done
  // message.
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Shown()[2].text, "共通設定のプロパティを、システムの初期状態に戻しました。");
}

TEST_F(ComDialogTest, EveryKeyIsWrittenInItsOrderAndReadBack) {
  const auto common = [](TComDialog& dialog) {
    dialog.grdKmkSel->SetRow(2);
    dialog.ccbKmkColor->SetColor(0x00FFFF);
    dialog.grdKmkSel->SetCells(3, 2, "30011012");
    dialog.rbtKmkPastel->setChecked(true);
    dialog.rgrGraphWidth->SetItemIndex(1);
    dialog.rbtRkzWide->setChecked(true);
    dialog.tbrRkzWide->setValue(2);
    dialog.rbtRkzGray->setChecked(true);
    dialog.rbtRkzKmkFill->setChecked(true);
    dialog.chkSekkeiOverOn->setChecked(true);
    dialog.cbxSekkeiOverOn->SetText("以上");
  };
  // Every case ends with these keys in this order, after the lines its own edits produce.
  const std::vector<std::string> sketch{"GW=2", "RM=True", "RW=2", "RC=1", "RK=True", "SekOvr=True", "SekOvrMoji=以上",
                                        "MT=True"};
  struct Case {
    const char* name;
    std::string settings;
    std::function<void(TComDialog&)> edit;
    std::vector<std::string> lines;
  };
  std::vector<Case> cases{
      {"graph paper",
       "MM=3\r\n",
       [](TComDialog& dialog) {
         dialog.ccbMeshColor->SetColor(0x0000FF);
         dialog.tbrMeshColor->setValue(3);
         dialog.tbrMeshFreq->setValue(2);
         dialog.rgrMeshWidth->SetItemIndex(1);
       },
       {"MM=3", "KC 1=$0000FFFF", "MK 1=30011012", "KF=2", "MC=$000000FF", "MS=3", "MF=2", "MW=2"}},
      {"band colours",
       "MM=1\r\nKKJOpt=True\r\n",
       [](TComDialog& dialog) {
         TFrmSetMeshGrp& panel = *dialog.FrmSetMeshGrp;
         panel.tbrMeshColor2->setValue(3);
         TColorCombo* colours[] = {panel.ccbKikColor,  panel.ccbKijColor,  panel.ccbSnkColor,
                                   panel.ccbOpt1Color, panel.ccbOpt2Color, panel.ccbOpt3Color};
         // The six colour combos get 0x10 to 0x60 in turn. Each listed box is flipped, so all five
         // load as on and save as False.
         for (int i = 0; i < 6; ++i) colours[i]->SetColor(static_cast<rtl::ui::TColor>(0x10 * (i + 1)));
         for (QCheckBox* box : {panel.chkOpt1, panel.chkOpt2, panel.chkOpt3, panel.chkKik, panel.chkkij})
           box->setChecked(!box->isChecked());
       },
       {"MM=1", "KKJOpt=True", "KC 1=$0000FFFF", "MK 1=30011012", "KF=2", "MS=3", "MCKik=$00000010",
        "MCKij=$00000020", "MCSnk=$00000030", "MCOpt1=$00000040", "MCOpt2=$00000050", "MCOpt3=$00000060",
        "MCKikFlg=False", "MCKijFlg=False", "MCOpt1Flg=False", "MCOpt2Flg=False", "MCOpt3Flg=False",
        "MC=$00000030"}},
  };
  for (Case& c : cases) {
    c.lines.insert(c.lines.end(), sketch.begin(), sketch.end());
    auto plugin = MakeCommonPlugin(c.settings, WriteData(Items(2), 1));
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      common(dialog);
      c.edit(dialog);
      // Turning on monochrome is what writes MT=True at the end of the line list.
      rig::Click(dialog.chkMonoTone);
      rig::Click(dialog.bbtOk);
    }});
    EXPECT_EQ(ListLines(plugin->CommonSettings()), c.lines) << c.name;
    const std::string written = ReadUsr("LQN21000.ini");
    // A second show reloads the controls from the saved settings. The OK inside it, with nothing
    // changed, must rewrite the file exactly as the first OK did.
    Show(*plugin, {[&] {
      EXPECT_EQ(dialog.ItemColors()[0], "$0000FFFF") << c.name;
      EXPECT_TRUE(dialog.rbtKmkPastel->isChecked()) << c.name;
      EXPECT_EQ(dialog.rgrGraphWidth->ItemIndex(), 1) << c.name;
      EXPECT_TRUE(dialog.rbtRkzWide->isChecked()) << c.name;
      EXPECT_EQ(dialog.tbrRkzWide->value(), 2) << c.name;
      EXPECT_TRUE(dialog.rbtRkzGray->isChecked()) << c.name;
      EXPECT_TRUE(dialog.chkMonoTone->isChecked()) << c.name;
      rig::Click(dialog.bbtOk);
    }});
    EXPECT_EQ(ReadUsr("LQN21000.ini"), written) << c.name << ": OK without changes writes the same";
  }
}

// The line-and-mark dialog edits the current row's code, which goes to
// every selected row; the item cells show the tint of the item colour.
TEST_F(ComDialogTest, TheLineAndMarkCodeGoesToTheSelectedRows) {
  auto plugin = MakeCommonPlugin("MM=1\r\nKF=2\r\nKC 1=$0000FF\r\nMK 1=10003012\r\nMK 2=20003012\r\n",
                                 WriteData(Items(3), 1));
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    TStringGrid* grid = dialog.grdKmkSel;
    // Row 3 is current so that row 2 is drawn without the highlight. With KF=2, item 1's cell then
    // shows TintColor of its colour.
    grid->SetRow(3);  // row 2 not highlighted
    const QImage cells = grid->grab().toImage();
    const rtl::gfx::Rect name = grid->CellRect(1, 2);
    const QPoint inside = QPoint(name.right - 3, name.bottom - 3) + grid->contentsRect().topLeft();
    EXPECT_EQ(rtl::ui::ToTColor(cells.pixelColor(inside)), static_cast<rtl::ui::TColor>(TintColor(0x0000FF, 1)));

    // The selection covers rows 2 and 3. Row 3 is current, so the mark dialog opens with item 2's
    // code.
    grid->SetSelection({0, 2, 3, 3});
    // The zero-delay timer is queued before the click and runs inside the mark dialog's modal
    // loop. There it moves the line style down one step and confirms.
    QTimer::singleShot(0, [&] {
      auto* mark = dynamic_cast<TSetMarkDlg*>(rig::ActiveModal());
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->bcmbLineStyle->currentIndex(), 0) << "the code of the current row, the last selected";
      mark->bcmbLineStyle->setFocus();
      rig::Key(Qt::Key_Down);
      rig::Click(mark->OKBtn);
    });
    rig::Click(dialog.bbtSetMark);
    // The edited code goes to both selected rows, and the empty row 4 is left alone.
    EXPECT_EQ(Column(grid, 3, 2, 4), (std::vector<std::string>{"21003012", "21003012", ""}));
    rig::Click(dialog.bbtOk);
  }});
  EXPECT_EQ(plugin->CommonSettings().GetValue("MK 1"), "21003012");
}

TEST_F(ComDialogTest, MonochromeDisablesTheColourSettings) {
  auto plugin = MakeCommonPlugin("MM=3\r\n", WriteData(Items(1), 1));
  TComDialog& dialog = DialogOf(*plugin);
  const auto colourControls = [&] {
    return std::vector<QWidget*>{dialog.gbxKmkColor,  dialog.rbtKmkNormal, dialog.lblKmkPastel,
                                 dialog.gbxMeshColor, dialog.ccbMeshColor, dialog.tbrMeshColor,
                                 dialog.gbxMeshFreq,  dialog.tbrMeshFreq,  dialog.rgrMeshWidth,
                                 dialog.pnlBaseMesh,  dialog.FrmSetMeshGrp->chkKik, dialog.gbxRkzKmkFill};
  };
  Show(*plugin, {[&] {
    rig::Click(dialog.chkMonoTone);
    // In monochrome every colour control listed is disabled, yet the item colour combo and the
    // sketch colour group stay enabled.
    for (QWidget* control : colourControls()) EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(dialog.ccbKmkColor->isEnabled());
    EXPECT_TRUE(dialog.gbxRkzColor->isEnabled());
    rig::Click(dialog.chkMonoTone);
    for (QWidget* control : colourControls()) EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    rig::Click(dialog.bbtCancel);
  }});
}

TEST_F(ComDialogTest, TheSketchKindDecidesTheSketchOptions) {
  struct Case {
    const char* sketch;
    int kind;
    bool colours, symbols;
  };
  const Case cases[] = {{"", 0, true, true},
                        {"plan.PWX", 2, true, false},
                        {"plan.QEL", 3, false, false},
                        {"plan.png", 4, false, false}};
  for (const Case& c : cases) {
    // The sketch file must exist in the data folder before the plug-in is made, because its
    // extension sets the viewer kind checked next.
    if (*c.sketch) host_.Write(std::string("Data/略図/") + c.sketch, "");
    auto plugin = MakeCommonPlugin("RC=1\r\nRK=True\r\n", WriteData(Items(1), 1, c.sketch));
    ASSERT_EQ(plugin->SketchRef->ViewerKind(), c.kind) << c.sketch;
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      EXPECT_EQ(dialog.gbxRkzColor->isEnabled(), c.colours) << c.sketch;
      // Kinds 3 and 4 disable the colour group and show colour chosen even though RC=1 loaded. No
      // sketch, and kind 2, show grey as loaded.
      EXPECT_EQ(dialog.rbtRkzGray->isChecked(), c.colours) << c.sketch;
      EXPECT_EQ(dialog.rbtRkzColor->isChecked(), !c.colours) << c.sketch;
      EXPECT_EQ(dialog.gbxRkzKmkFill->isEnabled(), c.symbols) << c.sketch;
      rig::Click(dialog.bbtOk);
    }});
    // The forced choice appears only in the controls; the stored RC stays 1 in every case.
    EXPECT_EQ(plugin->CommonSettings().GetValue("RC"), "1") << c.sketch << ": what the sketch forces is not stored";
  }
}

TEST_F(ComDialogTest, TheFixedLayoutValueColoursLoadAndSaveTheirRows) {
  const std::string common =
      "TNm=3\r\nTX 1=設計値\r\nTC 1=$0000FF\r\nLW 1=2\r\nLS 1=1\r\nTX 2=実測値\r\nTC 2=$00FF00\r\nLW 2=0\r\n"
      "TX 3=差\r\nTC 3=$FF0000\r\nSekOvr=True\r\n";
  auto plugin = MakeCommonPlugin(common, WriteData(Items(2), 1), TPrfFrame::FixedLayout);
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    TStringGrid* grid = dialog.grdDatColor;
    ASSERT_NE(grid, nullptr);
    // Three value rows plus the header make 4 rows.
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->RowHeights(1), 24);
    EXPECT_EQ(Column(grid, 0, 1, 3), (std::vector<std::string>{"設計値", "実測値", "差"}));
    // Row 1 has LW 1=2 and shows a width. Row 2's LW 2=0 and row 3's missing LW both read 設定なし.
    EXPECT_EQ(Column(grid, 2, 1, 3), (std::vector<std::string>{"21", "設定なし", "設定なし"}));
    EXPECT_EQ(dialog.grdKmkSel->ColCount(), 9);
    EXPECT_EQ(dialog.grdSekOvr->ColCount(), 7);
    EXPECT_EQ(dialog.grdKmkSel->Cells(8, 2), "mm");
    EXPECT_EQ(dialog.grdSekOvr->Cells(6, 2), "40") << "the unit is no column of the text grid";
    EXPECT_TRUE(dialog.pageSetPrint->isTabVisible(3));
    EXPECT_EQ(dialog.pageSetPrint->tabText(3).toStdString(), Utf8(u8"その他"));
    grid->SetRow(2);
    // A row without a width shows no entry in the combo, and selecting row 1 then loads its LW 2
    // as index 1 and its LS 1 as index 1.
    EXPECT_EQ(dialog.bcbLineWidth->currentIndex(), -1);
    grid->SetRow(1);
    EXPECT_EQ(dialog.bcbLineWidth->currentIndex(), 1);
    EXPECT_EQ(dialog.bcbLineStyle->currentIndex(), 1);
    dialog.ccbDatColor->SetColor(0x00FFFF);
    dialog.pageSetPrint->setCurrentWidget(dialog.tabSetData);
    dialog.bcbLineStyle->setFocus();
    // The down key moves row 1's line style one step, which saves as LS 1=2.
    rig::Key(Qt::Key_Down);
    rig::Click(dialog.bbtOk);
  }});
  const TExtStringList& settings = plugin->CommonSettings();
  EXPECT_EQ(settings.GetValue("TC 1"), "$0000FFFF");
  EXPECT_EQ(settings.GetValue("LW 1"), "2");
  EXPECT_EQ(settings.GetValue("LS 1"), "2");
  EXPECT_EQ(settings.GetValue("TC 2"), "$00FF00");
  EXPECT_EQ(settings.GetValue("LW 2"), "0");
  // Row 2 has no LS and was never edited, so no LS 2 key is written.
  EXPECT_EQ(settings.FindName("LS 2"), -1);
}

// The grids show whole rows, of either height, down to their bottom edge.
TEST_F(ComDialogTest, TheGridsShowWholeRows) {
  for (const int rows : {3, 12}) {
    std::string common = "TNm=" + std::to_string(rows) + "\r\n";
    for (int n = 1; n <= rows; ++n) common += "TX " + std::to_string(n) + "=値" + std::to_string(n) + "\r\nTC " + std::to_string(n) + "=$0000FF\r\n";
    auto plugin = MakeCommonPlugin(common, WriteData(Items(2), rows), TPrfFrame::FixedLayout);
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      for (TStringGrid* grid : {dialog.grdDatColor, dialog.grdSktSel, dialog.grdKmkSel, dialog.grdSekOvr}) {
        // The pitch is one row plus one grid line. With 12 rows the row height is smaller, as the
        // point grid shrinks beyond nine points.
        const int pitch = grid->RowHeights(1) + grid->GridLineWidth();
        // The inner height must be a whole number of pitches, so no row is cut at the bottom.
        EXPECT_EQ((grid->height() - 2 * grid->frameWidth()) % pitch, 0)
            << grid->objectName().toStdString() << ", " << rows << " rows of " << pitch - 1;
        // The grid is within one pitch of its maximum height, so it is as tall as whole rows
        // allow.
        EXPECT_GT(grid->height(), grid->maximumHeight() - pitch);
      }
      rig::Click(dialog.bbtCancel);
    }});
  }
}

}  // namespace

namespace {

// Every tab of both plug-ins' dialogs, with graph-paper colours and with
// the band panel, grabbed to look at.
TEST_F(ComDialogTest, EachTabIsGrabbed) {
  const std::string items = "KF=1\r\nKC 1=$0000FF\r\nKC 2=$00A000\r\nKC 3=$FF0000\r\nMK 1=10001012\r\nMK 2=20021012\r\n"
                            "MK 3=11041012\r\nKikakuMoji=True\r\n";
  struct Case {
    const char* name;
    TPrfFrame frame;
    std::string common;
  };
  // Two setups per frame kind: graph paper and bands with attribute-driven layout, and bands and
  // sketch only with fixed layout.
  const Case cases[] = {
      {"graph-paper", TPrfFrame::AttributeDriven, "MM=3\r\n" + items},
      {"bands", TPrfFrame::AttributeDriven, "MM=1\r\nKKJOpt=True\r\nKF=2\r\n" + items},
      {"fixed-bands", TPrfFrame::FixedLayout,
       "MM=1\r\nKKJOpt=True\r\nSekOvr=True\r\nTNm=2\r\nTX 1=設計値\r\nTC 1=$0000FF\r\nLW 1=3\r\nLS 1=1\r\n"
       "TX 2=差\r\nTC 2=$008000\r\nLW 2=0\r\n" + items},
      {"fixed-sketch", TPrfFrame::FixedLayout, "MM=0\r\n" + items},
  };
  for (const Case& c : cases) {
    auto plugin = MakeCommonPlugin(c.common, WriteData(Items(3), 12), c.frame);
    TComDialog& dialog = DialogOf(*plugin);
    Show(*plugin, {[&] {
      for (int tab = 0; tab < dialog.pageSetPrint->count(); ++tab) {
        // Hidden tabs are skipped, so each setup saves only the tabs a person can reach, numbered
        // from 1.
        if (!dialog.pageSetPrint->isTabVisible(tab)) continue;
        dialog.pageSetPrint->setCurrentIndex(tab);
        rig::Grab(dialog.Form(), std::string("com-dialog-") + c.name + "-" + std::to_string(tab + 1));
      }
      rig::Click(dialog.bbtCancel);
    }});
  }
}

}  // namespace
