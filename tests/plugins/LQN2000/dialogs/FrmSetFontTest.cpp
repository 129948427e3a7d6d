// LQN2000's font and caption page over the plug-in's pages: what each
// caption's mask lets a person change, the copy to same-named captions of
// the other forms, the common font name and the form choice.
#include "plugins/LQN2000/FrmSetFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/InplaceEdit.h"
#include "lib/controls/StringGrid.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/UiRig.h"

namespace {

class FontPage : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    auto* layout = new QVBoxLayout(&form_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder_);
    form_.resize(360, 300);
  }

  // The plug-in with page n's [Title Text] made of its lines and the
  // plug-in's [Form Information] of formInfo.
  std::unique_ptr<TPrfDll> Plugin(const std::vector<std::pair<int, std::string>>& pages,
                                  const std::string& formInfo = "") {
    auto plugin = OpenPlugin(formInfo, WriteDataSet(R"({"items": [], "points": []})"));
    for (const auto& [n, lines] : pages) {
      TExtStringList list;
      list.SetText(lines);
      plugin->Pages(n).EraseSection("Title Text");
      plugin->Pages(n).WriteSectionValues("Title Text", list);
    }
    return plugin;
  }
  TFrmSetFont& Load(TPrfDll& plugin, const std::vector<int>& pages, int current) {
    page_ = std::make_unique<TFrmSetFont>(holder_);
    page_->LoadSettings(plugin, pages, current);
    page_->show();
    form_.show();
    QApplication::setActiveWindow(&form_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page_->Loading(); })) << "the first paint ends the load";
    return *page_;
  }
  static std::string Caption(TPrfDll& plugin, int n, const std::string& name) {
    return plugin.Pages(n).ReadString("Title Text", name, "");
  }
  // Opens the list over the cell, picks the item and leaves with Enter.
  static void Choose(TFrmSetFont& page, int column, int row, const std::string& item) {
    page.grdTtlSet->MoveColRow(column, row, true, true);
    page.EditCell();
    ASSERT_TRUE(page.cbxGrid->isVisible());
    page.cbxGrid->setCurrentIndex(page.cbxGrid->findText(rtl::ui::ToQString(item)));
    rig::Key(Qt::Key_Return);
  }

  rtl::ui::TForm form_;
  QWidget* holder_ = new QWidget(&form_);
  std::unique_ptr<TFrmSetFont> page_;
};

TEST_F(FontPage, TheMaskDecidesWhatACaptionOffers) {
  auto plugin = Plugin({{4, "A=4 10 8 1 ＭＳ 明朝\r\nB=7 5 5 0 ＭＳ 明朝\r\nC=7 20 12 3 ＭＳ ゴシック\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  EXPECT_EQ(page.CellChoices(1, 1), (std::vector<std::string>{"6", "8", "10"}));
  EXPECT_TRUE(page.CellEditable(1, 1));
  EXPECT_FALSE(page.CellEditable(2, 1));
  EXPECT_FALSE(page.CellEditable(3, 1));
  EXPECT_EQ(page.grdTtlSet->Col(), 1);
  EXPECT_EQ(page.grdTtlSet->Row(), 1);
  rig::Grab(&form_, "lqn2000-font-page-masks");
  page.grdTtlSet->setFocus();
  rig::Key(Qt::Key_Right);
  EXPECT_EQ(page.grdTtlSet->Col(), 1) << "the closed cells of the row are skipped";
  EXPECT_EQ(page.grdTtlSet->Row(), 2);

  EXPECT_EQ(page.CellChoices(1, 2), (std::vector<std::string>{"5"})) << "a largest size below 6: its own size";
  Choose(page, 1, 2, "5");
  EXPECT_EQ(page.grdTtlSet->Cells(1, 2), "5");

  EXPECT_EQ(page.grdTtlSet->Cells(2, 3), "") << "alignment 3";
  Choose(page, 1, 3, "14");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "C"), "7 20 14 0 ＭＳ ゴシック");
  EXPECT_EQ(Caption(*plugin, 4, "B"), "7 5 5 0 ＭＳ 明朝");
}

// A stored size the even sizes lack is offered in its place and chosen when
// the list opens.
TEST_F(FontPage, TheSizeListHoldsTheCaptionsOwnSize) {
  auto plugin = Plugin({{4, "A=4 12 9 1 ＭＳ 明朝\r\nB=4 12 11 1 ＭＳ 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  EXPECT_EQ(page.CellChoices(1, 1), (std::vector<std::string>{"6", "8", "9", "10", "12"}));
  EXPECT_EQ(page.CellChoices(1, 2), (std::vector<std::string>{"6", "8", "10", "11", "12"}));
  page.grdTtlSet->MoveColRow(1, 2, true, true);
  page.EditCell();
  ASSERT_TRUE(page.cbxGrid->isVisible());
  EXPECT_EQ(page.cbxGrid->currentText(), QStringLiteral("11"));
  rig::Key(Qt::Key_Return);
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "B"), "4 12 11 1 ＭＳ 明朝");
}

TEST_F(FontPage, TheSameSettingsReachSameNamedCaptionsAsTheirMasksAllow) {
  auto plugin = Plugin({{4, "T=7 20 10 1 明朝\r\n"}, {5, "T=7 11 10 1 明朝\r\n"}, {6, "T=3 20 10 1 明朝\r\n"}},
                       "SameText=True\r\n");
  TFrmSetFont& page = Load(*plugin, {4, 5, 6}, 4);
  EXPECT_TRUE(page.chkSame->isChecked());
  Choose(page, 1, 1, "12");
  Choose(page, 2, 1, "右寄せ");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "T"), "7 20 12 2 明朝");
  EXPECT_EQ(Caption(*plugin, 5, "T"), "7 11 11 2 明朝");
  EXPECT_EQ(Caption(*plugin, 6, "T"), "3 20 10 2 明朝");
}

// An edit takes its own column, and no other, to the other forms.
TEST_F(FontPage, AnEditTakesOnlyItsColumnToTheOtherForms) {
  struct Case {
    int column;
    const char* item;
    const char* other;  // the other form's caption after the edit
  };
  const Case cases[] = {
      {1, "12", "7 20 12 0 ＭＳ Ｐゴシック"},
      {2, "右寄せ", "7 20 8 2 ＭＳ Ｐゴシック"},
      {3, "ＭＳ ゴシック", "7 20 8 0 ＭＳ ゴシック"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    auto plugin =
        Plugin({{4, "T=7 20 10 1 ＭＳ 明朝\r\n"}, {5, "T=7 20 8 0 ＭＳ Ｐゴシック\r\n"}}, "SameText=True\r\n");
    TFrmSetFont& page = Load(*plugin, {4, 5}, 4);
    Choose(page, c.column, 1, c.item);
    page.SaveSettings();
    EXPECT_EQ(Caption(*plugin, 5, "T"), c.other);
    page_.reset();
  }
}

TEST_F(FontPage, TheCommonFontRewritesEveryCaption) {
  auto plugin = Plugin({{4, "A=4 10 8 1 明朝\r\n"}, {5, "B=7 10 8 1 ゴシック\r\n"}},
                       "GridFontVisible=True\r\nFontTitleText=共通\r\n");
  TFrmSetFont& page = Load(*plugin, {4, 5}, 5);
  EXPECT_TRUE(page.CellEditable(3, 1));
  rig::Click(page.chkGridFont);
  EXPECT_FALSE(page.CellEditable(3, 1));
  rig::Grab(&form_, "lqn2000-font-page-common-font");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "A"), "4 10 8 1 共通");
  EXPECT_EQ(Caption(*plugin, 5, "B"), "7 10 8 1 共通");
  EXPECT_EQ(plugin->FormInfo.GetValue("SetGridFont"), "True");
  EXPECT_EQ(plugin->FormInfo.GetValue("FontTitleText"), "共通");
}

// A caption's mask and largest size are bounded where they are read and
// written back as they were: an edit, its copy to the other forms and the
// common font change the size and the font name alone.
TEST_F(FontPage, ACaptionKeepsItsMaskAndLargestSizeAsWritten) {
  auto plugin = Plugin({{4, "T=12 96 10 1 明朝\r\nU=9 100 8 1 明朝\r\n"}, {5, "T=15 80 10 1 明朝\r\n"}},
                       "SameText=True\r\nGridFontVisible=True\r\nFontTitleText=共通\r\n");
  TFrmSetFont& page = Load(*plugin, {4, 5}, 4);
  EXPECT_EQ(page.CellChoices(1, 1).back(), "72") << "the largest size listed";
  EXPECT_FALSE(page.CellEditable(3, 1)) << "mask 12 lets the size alone change";
  Choose(page, 1, 1, "14");
  rig::Click(page.chkGridFont);
  rig::Grab(&form_, "lqn2000-font-page-kept-mask");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "T"), "12 96 14 1 共通");
  EXPECT_EQ(Caption(*plugin, 4, "U"), "9 100 8 1 共通");
  EXPECT_EQ(Caption(*plugin, 5, "T"), "15 80 14 1 共通");
}

TEST_F(FontPage, OneFormHidesTheChoiceAndAFormWithoutEditableCellsOpens) {
  auto plugin = Plugin({{3, "Z=0 10 8 0 明朝\r\nY=1 10 8 0 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {3}, 3);
  EXPECT_FALSE(page.pnlYosiki->isVisible());
  EXPECT_FALSE(page.chkSame->isVisible());
  page.grdTtlSet->setFocus();
  rig::Key(Qt::Key_Return);
  EXPECT_FALSE(page.cbxGrid->isVisible());
  Load(*plugin, {3, 4}, 1);
  EXPECT_TRUE(page_->pnlYosiki->isVisible());
  EXPECT_EQ(page_->ChosenPage(), 0);
}

TEST_F(FontPage, TheFirstPaintOpensTheListOnTheFirstEditableCell) {
  auto plugin = Plugin({{4, "A=0 10 8 0 明朝\r\nB=2 10 8 1 明朝\r\nC=4 10 8 1 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  EXPECT_EQ(page.grdTtlSet->Col(), 2);
  EXPECT_EQ(page.grdTtlSet->Row(), 2);
  ASSERT_TRUE(page.cbxGrid->isVisible());
  EXPECT_TRUE(page.cbxGrid->hasFocus());
  EXPECT_EQ(page.cbxGrid->count(), 4);
  EXPECT_EQ(page.cbxGrid->currentText(), rtl::ui::ToQString("中央"));
  const QWidget* editor = page.grdTtlSet->InplaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(page.cbxGrid->pos(), editor->parentWidget()->mapTo(page.grdTtlSet, editor->pos())) << "over the editor";
  rig::Grab(&form_, "lqn2000-font-page-first-paint");

  rig::Key(Qt::Key_Return);
  EXPECT_EQ(page.grdTtlSet->Col(), 1);
  EXPECT_EQ(page.grdTtlSet->Row(), 3);
  EXPECT_TRUE(page.cbxGrid->isVisible()) << "the next cell line opens the list again";
  rig::Key(Qt::Key_Escape);
  page.grab();
  QApplication::processEvents();
  EXPECT_FALSE(page.cbxGrid->isVisible()) << "only the first paint opens the list";
}

// Escape in the open cell list closes it and the cell keeps its text,
// whatever was chosen in the list; the grid has the focus, and the next
// Escape goes on to the form, which it cancels.
TEST_F(FontPage, EscapeInTheCellListPutsTheCellBackAndTheNextCancelsTheForm) {
  auto plugin = Plugin({{4, "A=7 20 10 1 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  ASSERT_TRUE(page.cbxGrid->hasFocus());
  const int column = page.grdTtlSet->Col(), row = page.grdTtlSet->Row();
  const std::string before = page.grdTtlSet->Cells(column, row);
  rig::Key(Qt::Key_F4);
  ASSERT_TRUE(page.cbxGrid->view()->isVisible());
  rig::Key(Qt::Key_Down);
  rig::Key(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.cbxGrid->view()->isVisible() && page.cbxGrid->hasFocus(); }));
  ASSERT_NE(rtl::ui::ToCp932(page.cbxGrid->currentText()), before);
  // Offscreen, the closed list keeps the focus window: the keys go to the focused control.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(form_.ModalResult(), 0) << "the first Escape reached the form";
  EXPECT_FALSE(page.cbxGrid->isVisible());
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == page.grdTtlSet || page.grdTtlSet->isAncestorOf(focus)) << "the grid has the focus";
  EXPECT_EQ(page.grdTtlSet->Cells(column, row), before);
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "A"), "7 20 10 1 明朝");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(form_.ModalResult(), 2);
}

TEST_F(FontPage, AClickElsewhereLeavesTheOpenListAndActs) {
  auto plugin = Plugin({{4, "T=7 20 10 1 明朝\r\n"}, {5, "T=7 20 10 1 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4, 5}, 4);
  ASSERT_TRUE(page.cbxGrid->hasFocus());
  rig::Click(page.chkSame, QPoint(5, 5));
  EXPECT_TRUE(page.chkSame->isChecked());
  EXPECT_FALSE(page.cbxGrid->isVisible());
}

TEST_F(FontPage, TheGridHoldsWholeRows) {
  std::string lines;
  for (char name = 'A'; name <= 'T'; ++name) lines += std::string(1, name) + "=7 20 10 1 明朝\r\n";
  auto plugin = Plugin({{4, lines}});
  for (int height : {300, 307, 313}) {
    form_.resize(440, height);
    TFrmSetFont& page = Load(*plugin, {4}, 4);
    const TStringGrid& grid = *page.grdTtlSet;
    const int pitch = grid.DefaultRowHeight() + grid.GridLineWidth();
    const int frame = 2 * grid.frameWidth();
    EXPECT_EQ((grid.height() - frame) % pitch, 0) << height;
    EXPECT_LT(page.pnlCli->height() - grid.height(), pitch) << height;
    int widths = 0;
    for (int c = 0; c < grid.ColCount(); ++c) widths += grid.ColWidths(c) + grid.GridLineWidth();
    EXPECT_EQ(widths, grid.viewport()->width()) << "the font column takes the rest";
  }
  rig::Grab(&form_, "lqn2000-font-page-whole-rows");
}

TEST_F(FontPage, TheArrowsStepThroughTheFormsWithinTheirRange) {
  auto plugin = Plugin({{4, "A=4 10 8 1 明朝\r\n"}, {5, "B=4 10 8 1 明朝\r\n"}, {6, "C=4 10 8 1 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4, 5, 6}, 5);
  EXPECT_EQ(page.UpDown1->Min(), -2);
  EXPECT_EQ(page.UpDown1->Max(), 0);
  EXPECT_EQ(page.UpDown1->Position(), -1);
  const struct {
    bool up;
    int position;
    const char* caption;
  } steps[] = {{true, 0, "A"}, {true, 0, "A"}, {false, -1, "B"}, {false, -2, "C"}, {false, -2, "C"}, {true, -1, "B"}};
  for (const auto& step : steps) {
    rig::Click(step.up ? page.UpDown1->UpButton() : page.UpDown1->DownButton());
    EXPECT_EQ(page.UpDown1->Position(), step.position);
    EXPECT_EQ(page.ChosenPage(), -step.position);
    EXPECT_EQ(page.cbxYosiki->currentIndex(), -step.position);
    EXPECT_EQ(page.grdTtlSet->Cells(0, 1), step.caption);
  }
  page.cbxYosiki->setCurrentIndex(2);
  emit page.cbxYosiki->activated(2);
  EXPECT_EQ(page.UpDown1->Position(), -2) << "the form list sets the position";
}

TEST_F(FontPage, AnEnterCharacterInTheListIsDropped) {
  auto plugin = Plugin({{4, "T=4 20 6 1 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  ASSERT_TRUE(page.cbxGrid->hasFocus());
  // Ctrl+M types the Enter character without the Enter key.
  QTest::sendKeyEvent(QTest::Click, page.cbxGrid, Qt::Key_M, QStringLiteral("\r"), Qt::ControlModifier);
  ASSERT_TRUE(page.cbxGrid->isVisible());
  rig::Type("1");
  EXPECT_EQ(page.cbxGrid->currentText(), "10") << "the list still finds what is typed";
  rig::Key(Qt::Key_Return);
  EXPECT_EQ(page.grdTtlSet->Cells(1, 1), "10");
}

// The list follows the cell: a click on a cell opens it over the whole cell
// with the focus, and each key that leaves it moves the
// current cell and opens it there again.
TEST_F(FontPage, TheListFollowsTheCellByClickAndByKey) {
  auto plugin = Plugin({{4, "A=6 20 10 1 明朝\r\nB=4 20 8 0 明朝\r\nC=7 20 12 2 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  TExtGrid2& grid = *page.grdTtlSet;
  const auto openAt = [&](int column, int row) {
    EXPECT_EQ(std::make_pair(grid.Col(), grid.Row()), std::make_pair(column, row));
    ASSERT_TRUE(page.cbxGrid->isVisible());
    EXPECT_TRUE(page.cbxGrid->hasFocus());
    // The cell's text chosen, else the first item.
    EXPECT_EQ(page.cbxGrid->currentIndex(),
              std::max(page.cbxGrid->findText(rtl::ui::ToQString(grid.Cells(column, row))), 0));
    const rtl::gfx::Rect cell = grid.CellRect(column, row);
    const QRect over(grid.contentsRect().topLeft() + QPoint(cell.left, cell.top), QSize(cell.Width(), cell.Height()));
    EXPECT_EQ(page.cbxGrid->geometry(), over.adjusted(0, 0, 2, 0)) << "over the whole cell, 2 pixels wider";
  };
  openAt(1, 1);
  // A click on a cell of another row.
  const rtl::gfx::Rect cell = grid.CellRect(2, 3);
  const QPoint at = grid.viewport()->mapFrom(
      &grid, grid.contentsRect().topLeft() + QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  rig::Click(grid.viewport(), at);
  openAt(2, 3);
  rig::Grab(&form_, "lqn2000-font-page-clicked-cell");
  struct Step {
    Qt::Key key;
    int column, row;
  };
  const Step steps[] = {{Qt::Key_Up, 2, 1},    {Qt::Key_Right, 1, 2}, {Qt::Key_Down, 1, 3},
                        {Qt::Key_Return, 2, 3}, {Qt::Key_Right, 3, 3}, {Qt::Key_Left, 2, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    rig::Key(step.key);
    openAt(step.column, step.row);
  }
}

// Alt+Down opens the list over the cell, as it opens every list of the
// dialogs, and the current cell stays; Down alone leaves for the next row.
TEST_F(FontPage, AltDownOpensTheListAndKeepsTheRow) {
  auto plugin = Plugin({{4, "A=4 20 10 1 明朝\r\nB=4 20 8 0 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  ASSERT_TRUE(page.cbxGrid->hasFocus());
  ASSERT_EQ(page.grdTtlSet->Row(), 1);
  QTest::keyClick(page.cbxGrid, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.cbxGrid->view()->isVisible(); })) << "the list opens";
  EXPECT_EQ(page.grdTtlSet->Row(), 1);
  EXPECT_TRUE(page.cbxGrid->isVisible());
  QTest::keyClick(page.cbxGrid->view(), Qt::Key_Down);
  QTest::keyClick(page.cbxGrid->view(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.cbxGrid->view()->isVisible(); }));
  EXPECT_EQ(page.grdTtlSet->Row(), 1);
  EXPECT_EQ(page.cbxGrid->currentText(), QStringLiteral("12")) << "the item after 10";
  rig::Key(Qt::Key_Down);
  EXPECT_EQ(page.grdTtlSet->Row(), 2);
  EXPECT_EQ(page.grdTtlSet->Cells(1, 1), "12");
}

// Columns 1 and 2 and the header row centred; every cell of a data row that
// cannot be edited, the names included, light grey.
TEST_F(FontPage, TheClosedCellsAreGreyAndTheSizesAndAlignmentsCentred) {
  auto plugin = Plugin({{4, "A=4 20 10 1 明朝\r\nB=3 20 8 0 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  TExtGrid2& grid = *page.grdTtlSet;
  const QImage image = grid.grab().toImage();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      TExtGrid2::TCellAtr atr;
      grid.GetCellAtr(column, row, atr);
      const bool centred = row == 0 || column == 1 || column == 2;
      EXPECT_EQ(atr.Alignment[0] == TAlignment::taCenter, centred);
      if (row == 0) continue;
      const bool grey = !page.CellEditable(column, row);
      EXPECT_EQ(atr.CellColor == 0xC0C0C0u, grey);
      // A pixel inside the cell, clear of its text and of the open list.
      const rtl::gfx::Rect box = grid.CellRect(column, row);
      const QPoint inside = grid.contentsRect().topLeft() + QPoint(box.right - 3, box.bottom - 3);
      if (page.cbxGrid->geometry().contains(inside)) continue;
      EXPECT_EQ(image.pixel(inside) == qRgb(0xC0, 0xC0, 0xC0), grey);
    }
  rig::Grab(&form_, "lqn2000-font-page-grey-cells");
}

// After a click on the common-font switches the grid takes the focus, which
// opens the list over its cell.
TEST_F(FontPage, TheCommonFontSwitchesGiveTheGridTheFocus) {
  auto plugin = Plugin({{4, "A=7 10 8 1 明朝\r\n"}}, "GridFontVisible=True\r\nAllFontVisible=True\r\n");
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  for (QCheckBox* box : {page.chkGridFont, page.chkAllFont}) {
    SCOPED_TRACE(box->objectName().toStdString());
    rig::Click(box, QPoint(6, box->height() / 2));
    EXPECT_TRUE(page.cbxGrid->hasFocus());
  }
}

}  // namespace
