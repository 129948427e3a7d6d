// The font, colour and line panel and its all-fonts form over pages of the
// shipped LQN2100 settings with font lines made to measure: which cells a
// row's flags let a person enter and how they look, what the overlays offer
// and store, the copy to the other pages, the keys that move between cells,
// the one font for all, and the font lines written back.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/UpDownEdit.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/FontLine.h"
#include "prf/src/dialogs/FontSizes.h"
#include "prf/src/dialogs/FrmSetAllFont.h"
#include "tests/prf/src/dialogs/panels/PanelHost.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::ui::ToCp932;
using rtl::ui::ToQString;
namespace gfx = rtl::gfx;

// The panel with the inner routines a test looks at.
class TFontPanelUnderTest : public TFrmSetAllFont {
public:
  using TFrmSetAllFont::TFrmSetAllFont;
  using TFrmSetFCL2::DrawLineSample;
  using TFrmSetFCL2::FillGrid;
  using TFrmSetFCL2::PageFonts;
};

// A font line's value.
std::string Font(const std::string& title, int flags, int maxSize, int size, int align, int color = 0,
                 int lineCode = 11) {
  TFontAttribute font;
  font.Title = title;
  font.Flags = flags;
  font.MaxSize = maxSize;
  font.Size = size;
  font.Align = align;
  font.FontName = "ＭＳ 明朝";
  font.Color = color;
  font.LineCode = lineCode;
  return FontLineValue(font);
}

TFontAttribute Parse(const TExtStringList& fonts, const std::string& key) {
  TFontAttribute font;
  font.ReadFont(fonts, key);
  return font;
}

class FontPanelTest : public PanelHost {
protected:
  // The shipped pages 1 to pages, with their own font lines where a test
  // writes them.
  void MakePages(int pages) {
    plugin_ = MakePlugin(pages);
    plugin_->FormInfo.Clear();
  }
  // Page n's [Font Attribute] holds lines ("key=value", CR LF after each).
  void SetFonts(int page, const std::string& lines) const {
    TExtIniFile ini(plugin_->Pages(page).FileName());
    ini.EraseSection("Font Attribute");
    TExtStringList section;
    section.SetText(lines);
    ini.WriteSectionValues("Font Attribute", section);
  }
  // Loads the panel on a shown form, the page last drawn being page.
  void Load(int page = 1) {
    plugin_->CurrentPage = page;
    panel_.LoadSettings(*plugin_);
    form_.Show();
    QApplication::processEvents();
  }
  // The centre of a cell in the grid's client pixels.
  QPoint CellCentre(int col, int row) const {
    const gfx::Rect cell = panel_.grdFCLSet->CellRect(col, row);
    return {cell.left + cell.Width() / 2, cell.top + cell.Height() / 2};
  }
  // A person's click on a cell; the overlay that comes, if any, has the
  // focus. A cell under its overlay is not clicked: a person would click
  // the overlay.
  void ClickCell(int col, int row) {
    TExtGrid2& grid = *panel_.grdFCLSet;
    QWidget* focus = QApplication::focusWidget();
    const bool overlay = focus && panel_.pnlCli->isAncestorOf(focus) && !grid.isAncestorOf(focus);
    if (grid.Col() == col && grid.Row() == row && overlay) return;
    const QPoint origin = grid.viewport()->geometry().topLeft() - grid.contentsRect().topLeft();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(col, row) - origin);
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // Chooses item text from the list of the focused overlay, as a person does
  // with the keyboard: the list opened with F4, the item picked, Enter.
  static void Choose(QComboBox* list, const std::string& text) {
    list->setFocus();
    rig::Key(Qt::Key_F4);
    QApplication::processEvents();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    const int index = list->findText(ToQString(text));
    ASSERT_GE(index, 0) << text;
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
  }
  std::string Cell(int col, int row) const { return panel_.grdFCLSet->Cells(col, row); }
  // The overlay that has the focus lies over the cell.
  bool FocusedOverlayOver(int col, int row) const {
    QWidget* overlay = QApplication::focusWidget();
    while (overlay && overlay->parentWidget() != panel_.pnlCli) overlay = overlay->parentWidget();
    if (!overlay || overlay == panel_.grdFCLSet || !overlay->isVisible()) return false;
    const int frame = panel_.grdFCLSet->frameWidth();
    return overlay->geometry().contains(panel_.grdFCLSet->pos() + QPoint(frame, frame) + CellCentre(col, row));
  }
  std::string Where() const {
    return std::to_string(panel_.grdFCLSet->Col()) + "," + std::to_string(panel_.grdFCLSet->Row());
  }

  std::unique_ptr<TFramePlugin> plugin_;
  PanelForm form_{640, 420};
  TFontPanelUnderTest panel_{form_.holder};
};

TEST_F(FontPanelTest, FillingTheGridBeforeALoadIsRefused) {
  try {
    panel_.FillGrid();
    FAIL() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "フォント情報の読み込みを行ってください。");
  }
}

// Which columns of a row a person can enter, and which cells are shaded.
TEST_F(FontPanelTest, TheFlagsOfARowDecideTheCellsThatCanBeEntered) {
  const struct {
    int flags;
    const char* editable;  // columns 1 to 5
    int color;
  } cases[] = {{0, "00000", 0x0000FF},  {4, "10000", 0x00A000}, {2, "01000", 0xFF0000}, {1, "00100", 0x008080},
               {8, "00010", 0x800080}, {16, "00001", 0x808000}, {31, "11111", 0x000000}};
  std::string lines = "先頭=" + Font("先頭", 31, 20, 10, 0) + "\r\n";
  for (const auto& c : cases)
    lines += "旗" + std::to_string(c.flags) + "=" + Font("旗" + std::to_string(c.flags), c.flags, 20, 10, 0, c.color) +
             "\r\n";
  MakePages(1);
  SetFonts(1, lines);
  Load();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int row = static_cast<int>(i) + 2;
    for (int col = 1; col <= 5; ++col) {
      SCOPED_TRACE("flags " + std::to_string(cases[i].flags) + ", column " + std::to_string(col));
      const bool editable = cases[i].editable[col - 1] == '1';
      EXPECT_EQ(panel_.CanEditCell(col, row), editable);
      ClickCell(1, 1);
      ClickCell(col, row);
      EXPECT_EQ(Where(), editable ? std::to_string(col) + "," + std::to_string(row) : "1,1");
      TExtGrid2::TCellAtr atr;
      panel_.grdFCLSet->GetCellAtr(col, row, atr);
      EXPECT_EQ(atr.CellColor, editable || col == 4 ? rtl::ui::clWindow : rtl::ui::cl3DLight);
    }
  }
  // The colour cell shows the row's colour and the line cell its sample on
  // white whether they can be entered or not.
  ClickCell(1, 1);
  const QImage image = panel_.grdFCLSet->grab().toImage();
  const QPoint client = panel_.grdFCLSet->contentsRect().topLeft();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int row = static_cast<int>(i) + 2;
    for (int col : {4, 5}) {
      SCOPED_TRACE("flags " + std::to_string(cases[i].flags) + ", column " + std::to_string(col));
      const gfx::Rect cell = panel_.grdFCLSet->CellRect(col, row);
      const QColor corner = image.pixelColor(client + QPoint(cell.left + 1, cell.top + 2));
      const QColor color = rtl::ui::ToQColor(static_cast<rtl::ui::TColor>(cases[i].color));
      EXPECT_EQ(corner, col == 4 ? color : QColor(Qt::white));
    }
  }
}

// Every row's colour cell of a shipped page is that row's colour all over,
// whether the row lets its colour be changed (the histogram's lines, of
// several colours) or not (its texts; the cover's lines, all black).
TEST_F(FontPanelTest, EveryColourCellShowsItsRowsColour) {
  MakePages(6);
  for (const int page : {1, 6}) {
    Load(page);
    const TExtStringList& fonts = panel_.PageFonts(panel_.cbxYosiki->currentIndex());
    ASSERT_EQ(panel_.grdFCLSet->RowCount(), fonts.Count() + 1);
    const QImage image = panel_.grdFCLSet->grab().toImage();
    rig::Grab(&form_.form, "font-panel-colours-page-" + std::to_string(page));
    const QPoint client = panel_.grdFCLSet->contentsRect().topLeft();
    const int last = std::min(panel_.grdFCLSet->TopRow() + panel_.grdFCLSet->VisibleRowCount() - 1, fonts.Count());
    ASSERT_GT(last, 4);
    for (int row = panel_.grdFCLSet->TopRow(); row <= last; ++row) {
      const TFontAttribute font = Parse(fonts, fonts.Names(row - 1));
      SCOPED_TRACE("page " + std::to_string(page) + ", " + fonts.Names(row - 1));
      EXPECT_EQ(panel_.CanEditCell(4, row), (font.Flags & 8) != 0);
      const QColor color = rtl::ui::ToQColor(static_cast<rtl::ui::TColor>(font.Color));
      const gfx::Rect cell = panel_.grdFCLSet->CellRect(4, row);
      int other = 0;
      for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
          if (image.pixelColor(client + QPoint(x, y)) != color) ++other;
      EXPECT_EQ(other, 0) << "pixels not of the row's colour";
    }
  }
}

TEST_F(FontPanelTest, TheSizeListEndsAtTheRowsMaximum) {
  const struct {
    int maxSize;
    int largest;  // of the sizes 6, 8, ... offered; 0 none
  } cases[] = {{9, 8}, {12, 12}, {5, 0}, {1000, 72}, {2147483647, 20}};  // the last read as the default 20
  MakePages(1);
  std::string lines;
  for (const auto& c : cases)
    lines += "最大" + std::to_string(c.maxSize) + "=" + Font("最大", 4, c.maxSize, 8, 0) + "\r\n";
  SetFonts(1, lines);
  Load();
  for (size_t i = 0; i < std::size(cases); ++i) {
    ClickCell(1, static_cast<int>(i) + 1);
    ASSERT_TRUE(FocusedOverlayOver(1, static_cast<int>(i) + 1));
    std::vector<std::string> sizes, expected;
    for (int k = 0; k < panel_.cbxSiz->count(); ++k) sizes.push_back(ToCp932(panel_.cbxSiz->itemText(k)));
    for (int size = 6; size <= cases[i].largest; size += 2) expected.push_back(std::to_string(size));
    EXPECT_EQ(sizes, expected) << cases[i].maxSize;
  }
}

// A size the even list lacks is offered in its place and chosen when the
// list opens, so that it can be kept or chosen again.
TEST_F(FontPanelTest, TheSizeListHoldsTheCellsOwnSize) {
  const struct {
    int size;
    const char* sizes;
  } cases[] = {{9, "6 8 9 10 12"}, {11, "6 8 10 11 12"}, {5, "5 6 8 10 12"}, {8, "6 8 10 12"}, {13, "6 8 10 12"}};
  MakePages(1);
  std::string lines;
  for (const auto& c : cases)
    lines += "寸" + std::to_string(c.size) + "=" + Font("寸", 4, 12, c.size, 0) + "\r\n";
  SetFonts(1, lines);
  Load();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].size);
    const int row = static_cast<int>(i) + 1;
    ClickCell(1, row);
    ASSERT_TRUE(FocusedOverlayOver(1, row));
    std::string sizes;
    for (int k = 0; k < panel_.cbxSiz->count(); ++k) sizes += (k ? " " : "") + ToCp932(panel_.cbxSiz->itemText(k));
    EXPECT_EQ(sizes, cases[i].sizes);
    EXPECT_EQ(ToCp932(panel_.cbxSiz->currentText()), cases[i].size <= 12 ? std::to_string(cases[i].size) : "6");
  }
}

// The alignment's bits 0x30 survive a change; "均等割付" is stored as 4.
TEST_F(FontPanelTest, AlignmentKeepsItsUpperBits) {
  MakePages(1);
  SetFonts(1, "寄せ=" + Font("寄せ", 2, 20, 10, 17) + "\r\n");
  Load();
  EXPECT_EQ(Cell(2, 1), "中央");
  ClickCell(2, 1);
  ASSERT_TRUE(panel_.cbxAli->hasFocus());
  const struct {
    const char* choice;
    int stored;
  } steps[] = {{"中央", 17}, {"均等割付", 20}, {"左寄せ", 16}};
  for (const auto& step : steps) {
    Choose(panel_.cbxAli, step.choice);
    EXPECT_EQ(Cell(2, 1), step.choice);
    EXPECT_EQ(Parse(panel_.PageFonts(0), "寄せ").Align, step.stored) << step.choice;
  }
}

// Page 1 is chosen; pages 2 and 3 hold the same line with other flags.
class CopyTest : public FontPanelTest {
protected:
  void SetUp() override {
    FontPanelTest::SetUp();
    MakePages(3);
    SetFonts(1, "任意線１=" + Font("任意線１", 31, 20, 10, 32, 0x0000FF, 41) +
                    "\r\n規格値=" + Font("規格値", 31, 20, 10, 33) + "\r\n");
    SetFonts(2, "任意線１=" + Font("二", 8 | 4, 10, 8, 0, 0x00FF00, 21) +
                    "\r\n規格値=" + Font("規格値の線", 2, 20, 9, 0) + "\r\n");
    SetFonts(3, "任意線１=" + Font("三", 4, 20, 8, 0, 0xFF0000, 31) + "\r\n");
    plugin_->FormInfo.WriteBool("SameText", true);
    Load();
  }
  TFontAttribute Line(int page, const std::string& key) { return Parse(panel_.PageFonts(page - 1), key); }
};

TEST_F(CopyTest, AColourReachesOnlyPagesThatLetTheirLineChangeColour) {
  ASSERT_TRUE(panel_.chkSame->isChecked());
  ClickCell(4, 1);
  ASSERT_TRUE(panel_.cbxCol->isVisible());
  Choose(panel_.cbxCol->ColorItems(), "$00808000");
  EXPECT_EQ(Line(1, "任意線１").Color, 0x808000);
  EXPECT_EQ(Line(2, "任意線１").Color, 0x808000);
  EXPECT_EQ(Line(3, "任意線１").Color, 0xFF0000);
  EXPECT_EQ(Line(2, "任意線１").Title, "二");
  EXPECT_EQ(Line(2, "任意線１").LineCode, 21);
}

TEST_F(CopyTest, ASizeIsCappedAtEachPagesMaximum) {
  ClickCell(1, 1);
  Choose(panel_.cbxSiz, "16");
  EXPECT_EQ(Line(1, "任意線１").Size, 16);
  EXPECT_EQ(Line(2, "任意線１").Size, 10);
  EXPECT_EQ(Line(3, "任意線１").Size, 16);
}

// A copied line of a tolerance kind takes the host's title, double quotes
// and all, and reads back with every field in place.
TEST_F(CopyTest, AHostTitleWithQuotesIsCopiedWhole) {
  OpenTitles(u8R"(["規格\"Ａ\"", "管理値Ｂ", "社内値Ｃ"])");
  ClickCell(2, 2);
  Choose(panel_.cbxAli, "右寄せ");
  const TFontAttribute copied = Line(2, "規格値");
  EXPECT_EQ(copied.Title, "規格\"Ａ\"");
  EXPECT_EQ(copied.Align, 2);
  EXPECT_EQ(copied.Size, 9);
  EXPECT_EQ(copied.FontName, "ＭＳ 明朝");
  EXPECT_EQ(copied.LineCode, 11);
  EXPECT_EQ(Line(1, "規格値").Title, "規格値");
  EXPECT_EQ(ToCp932(panel_.cbxYosiki->itemText(1)), "測定結果総括表");
}

// Escape in an overlay whose list is closed puts back what the overlay
// changed, on every page it reached: the overlay closes, the cursor stays
// on the cell with the focus in the grid, and the next Escape goes on to
// the form, which it cancels. A click on the cell opens the overlay again.
TEST_F(CopyTest, EscapeInAnOverlayPutsItsCellBackOnEveryPage) {
  struct Case {
    int col;
    QComboBox* list;
    const char* choice;
  };
  const Case cases[] = {{1, panel_.cbxSiz, "16"},
                        {2, panel_.cbxAli, "右寄せ"},
                        {3, panel_.cbxFon, "ＭＳ ゴシック"},
                        {4, panel_.cbxCol->ColorItems(), "$00808000"},
                        {5, panel_.cbxLin, "53"}};
  const auto fonts = [this] {
    std::vector<std::string> pages;
    for (int p = 0; p < 3; ++p) pages.push_back(panel_.PageFonts(p).Text());
    return pages;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    const std::vector<std::string> before = fonts();
    const std::string cell = Cell(c.col, 1);
    ClickCell(c.col, 1);
    ASSERT_TRUE(FocusedOverlayOver(c.col, 1));
    Choose(c.list, c.choice);
    ASSERT_NE(fonts(), before);
    rig::Key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(fonts(), before);
    EXPECT_EQ(Cell(c.col, 1), cell);
    EXPECT_EQ(Where(), std::to_string(c.col) + ",1");
    EXPECT_FALSE(FocusedOverlayOver(c.col, 1));
    EXPECT_TRUE(panel_.grdFCLSet->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == panel_.grdFCLSet);
    EXPECT_EQ(form_.form.ModalResult(), 0) << "the Escape reached the form";
    ClickCell(c.col, 1);
    EXPECT_TRUE(FocusedOverlayOver(c.col, 1)) << "opened again by a click";
  }
  ClickCell(1, 1);
  rig::Key(Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_EQ(form_.form.ModalResult(), 0);
  rig::Key(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(form_.form.ModalResult(), 2);
}

// The sample of a line code: the cell cleared in the window colour, then the
// line of the code's width and dash kind in the row's colour at mid-height,
// 2 pixels inside the left edge to 3 inside the right.
TEST_F(FontPanelTest, LineCodesAboveTenDrawASample) {
  const std::string clear =
      "Rectangle [10,10,110,26] pen=$00FFFFFF/1/solid brush=$00FFFFFF/solid rop=copy bk=$00FFFFFF clip=none\n";
  const struct {
    int code;
    const char* cell;
    std::string sample;  // the records drawn
  } cases[] = {
      {0, "設定なし", ""},
      {10, "", ""},
      {11, "",
       clear + "Polyline (12,18) (107,18) pen=$000000FF/1/solid brush=$00FFFFFF/clear rop=copy "
               "bk=$00FFFFFF clip=none\n"},
      {23, "",
       clear + "DashedPolyline (12,18) (107,18) dashes=8,-8,8,-8 at 0+0 pen=$000000FF/3/solid "
               "brush=$000000FF/solid rop=copy bk=$00FFFFFF clip=none\n"},
      {52, "",
       clear + "DashedPolyline (12,18) (107,18) dashes=5,-3,1,-3,1,-3,5,-3,1,-3,1,-3 at 0+0 "
               "pen=$000000FF/2/solid brush=$000000FF/solid rop=copy bk=$00FFFFFF clip=none\n"},
  };
  MakePages(1);
  std::string lines;
  for (const auto& c : cases)
    lines += "線" + std::to_string(c.code) + "=" + Font("線", 16, 20, 10, 0, 0x0000FF, c.code) + "\r\n";
  SetFonts(1, lines);
  Load();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(Cell(5, static_cast<int>(i) + 1), c.cell) << c.code;
    gfx::TRecordingDevice device(gfx::ScreenCaps(200, 40));
    gfx::TDeviceContext dc(device);
    panel_.DrawLineSample(dc, {10, 10, 110, 26}, c.code, 0x0000FF);
    std::string drawn;
    for (const gfx::Record& r : device.Records()) drawn += r.ToString() + "\n";
    EXPECT_EQ(drawn, c.sample) << c.code;
  }
}

// Enter, the arrows and the page keys typed into the overlays, over rows
// whose flags leave some cells out.
TEST_F(FontPanelTest, KeysInTheOverlaysMoveToEditableCells) {
  MakePages(1);
  std::string lines;
  for (int r = 1; r <= 40; ++r) {
    const int flags = r == 2 ? 4 : r == 3 ? 0 : r == 39 ? 2 : 4 | 2 | 16;  // columns 1, 2 and 5
    lines += "行" + std::to_string(r) + "=" + Font("行", flags, 20, 10, 0) + "\r\n";
  }
  SetFonts(1, lines);
  Load();
  const int visible = panel_.grdFCLSet->VisibleRowCount();
  ASSERT_GT(visible, 5);
  const struct {
    const char* from;
    Qt::Key key;
    std::string to;
  } cases[] = {
      {"1,1", Qt::Key_Return, "2,1"},
      {"2,1", Qt::Key_Return, "5,1"},
      {"5,1", Qt::Key_Return, "1,2"},  // on to the next row
      {"1,2", Qt::Key_Return, "1,4"},  // row 2 has column 1 alone, row 3 nothing
      {"5,1", Qt::Key_Left, "2,1"},
      {"2,1", Qt::Key_Right, "5,1"},
      {"5,40", Qt::Key_Right, "5,40"},
      {"2,1", Qt::Key_Down, "2,4"},
      {"2,4", Qt::Key_Up, "2,1"},
      {"1,1", Qt::Key_Up, "1,1"},
      {"2,38", Qt::Key_Down, "2,39"},
      {"5,38", Qt::Key_Down, "5,40"},
      {"1,1", Qt::Key_PageDown, "1," + std::to_string(1 + visible)},
      {"1,30", Qt::Key_PageUp, "1," + std::to_string(30 - visible)},
      {"1,5", Qt::Key_PageUp, "1,1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
    const std::string from = c.from;
    const int col = std::stoi(from), row = std::stoi(from.substr(from.find(',') + 1));
    panel_.grdFCLSet->SetTopRow(std::max(1, row - 2));
    ClickCell(col, row);
    ASSERT_EQ(Where(), c.from);
    rig::Key(c.key);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Where(), c.to);
    EXPECT_TRUE(FocusedOverlayOver(panel_.grdFCLSet->Col(), panel_.grdFCLSet->Row()));
  }
}

// A first row nobody can enter leaves the cursor on it with the focus in the
// grid itself: what is typed there changes no cell, and a key moves the
// grid's cursor to a cell whose overlay takes over.
TEST_F(FontPanelTest, TheGridItselfTakesNoTextAndItsKeysBringTheOverlay) {
  MakePages(1);
  SetFonts(1, "固定=" + Font("固定", 0, 20, 10, 0) + "\r\n寸法=" + Font("寸法", 4, 20, 10, 0) + "\r\n");
  Load();
  panel_.grdFCLSet->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(Where(), "1,1");
  ASSERT_TRUE(panel_.grdFCLSet->isAncestorOf(QApplication::focusWidget()));
  rig::Type("7");
  QApplication::processEvents();
  EXPECT_EQ(Cell(1, 1), "10");
  rig::Key(Qt::Key_Down);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(Where(), "1,2");
  EXPECT_TRUE(FocusedOverlayOver(1, 2));
  rig::Key(Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(Where(), "1,2");
}

// A step of the page selector's arrows gives the selector the focus before
// the page changes: the open overlay is left, and the next page, whose
// first row nobody can enter, opens none.
TEST_F(FontPanelTest, TheArrowsTakeTheFocusToTheSelector) {
  MakePages(2);
  SetFonts(1, "寸法=" + Font("寸法", 4, 20, 10, 0) + "\r\n");
  SetFonts(2, "固定=" + Font("固定", 0, 20, 10, 0) + "\r\n");
  Load(1);
  ClickCell(1, 1);
  ASSERT_TRUE(FocusedOverlayOver(1, 1));
  rig::Click(panel_.UpDown1->DownButton());
  QApplication::processEvents();
  EXPECT_EQ(panel_.cbxYosiki->currentIndex(), 1);
  EXPECT_EQ(Cell(1, 1), "10");
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel_.UpDown1));
  EXPECT_FALSE(panel_.cbxSiz->isVisible());
  rig::Grab(&form_.form, "font-tab-selector-stepped");
}

TEST_F(FontPanelTest, OneFontForAllReachesEveryPageAfterOk) {
  MakePages(3);
  Load(2);
  EXPECT_EQ(panel_.cbxYosiki->currentIndex(), 1);
  EXPECT_TRUE(panel_.pnlFTop->isVisible());
  EXPECT_EQ(ToCp932(panel_.cbxFontTxt->currentText()), "ＭＳ 明朝");
  EXPECT_TRUE(panel_.CanEditCell(3, 1));
  ClickBox(panel_.chkGridFont);
  EXPECT_FALSE(panel_.CanEditCell(3, 1));
  EXPECT_TRUE(panel_.cbxFontTxt->isEnabled());
  Choose(panel_.cbxFontTxt, "ＭＳ ゴシック");
  EXPECT_EQ(Cell(3, 1), "ＭＳ ゴシック");
  ClickCell(3, 1);
  EXPECT_NE(Where(), "3,1");
  panel_.SaveSettings(*plugin_);
  for (int page = 1; page <= 3; ++page) {
    TExtStringList fonts;
    plugin_->Pages(page).ReadSectionValues("Font Attribute", fonts);
    ASSERT_GT(fonts.Count(), 0);
    for (int i = 0; i < fonts.Count(); ++i)
      EXPECT_EQ(Parse(fonts, fonts.Names(i)).FontName, "ＭＳ ゴシック") << page << " " << fonts[i];
  }
  EXPECT_EQ(plugin_->FormInfo.GetValue("SetGridFont"), "True");
  EXPECT_EQ(plugin_->FormInfo.GetValue("FontTitleText"), "ＭＳ ゴシック");
  EXPECT_EQ(plugin_->FormInfo.GetValue("SetAllFont"), "False");
  EXPECT_EQ(plugin_->FormInfo.GetValue("SameText"), "False");
}

// On the tab's width the font column takes what the other columns leave,
// the scroll bar's width too, and every font name the list offers fits it;
// the columns fit the grid, which never scrolls sideways.
TEST_F(FontPanelTest, TheFontColumnFitsAFontNameBesideTheScrollBar) {
  for (const int rows : {40, 3}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    MakePages(1);
    std::string lines;
    for (int r = 1; r <= rows; ++r) lines += "行" + std::to_string(r) + "=" + Font("行", 31, 20, 10, 0) + "\r\n";
    SetFonts(1, lines);
    form_.form.resize(552, 330);
    Load();
    TExtGrid2& grid = *panel_.grdFCLSet;
    EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows == 40);
    int columns = 0;
    for (int c = 0; c < grid.ColCount(); ++c) columns += grid.ColWidths(c) + grid.GridLineWidth();
    const int bar = grid.verticalScrollBar()->isVisible() ? grid.verticalScrollBar()->width() : 0;
    EXPECT_LE(columns, grid.contentsRect().width() - bar);
    const gfx::TDeviceContext& measure = *grid.Canvas();
    for (int i = 0; i < panel_.cbxFon->count(); ++i) {
      const std::string name = ToCp932(panel_.cbxFon->itemText(i));
      EXPECT_LE(TKstring::TextSize(measure, name).cx + 4, grid.ColWidths(3)) << name;
    }
    ClickCell(3, 2);
    EXPECT_EQ(grid.LeftCol(), 1) << "no sideways scroll";
    rig::Grab(&form_.form, "font-tab-column-" + std::to_string(rows));
  }
}

TEST_F(FontPanelTest, ThreePagesOfShippedFontsAsTheTabShowsThem) {
  MakePages(3);
  SetFonts(2, "規格値=" + Font("規格値", 0, 20, 9, 33) +
                  "\r\n平均値ライン=" + Font("平均値ライン", 31, 20, 9, 32, 0x008000, 21) + "\r\n任意線１=" +
                  Font("任意線１", 31, 20, 9, 32, 0x008080, 41) + "\r\n単位=" + Font("単位", 7, 20, 8, 33, 0, 0) +
                  "\r\n面積 m^2=" + Font("面積 m^2", 4, 20, 10, 36, 0, 0) + "\r\n");
  Load(2);
  EXPECT_EQ(panel_.cbxYosiki->count(), 3);
  EXPECT_EQ(panel_.grdFCLSet->Cells(1, 0), "サイズ");
  ClickCell(2, 2);
  ASSERT_TRUE(panel_.cbxAli->isVisible());
  EXPECT_TRUE(FocusedOverlayOver(2, 2));
  rig::Grab(&form_.form, "font-tab-three-pages");
  ClickCell(4, 2);
  ASSERT_TRUE(panel_.cbxCol->isVisible());
  EXPECT_TRUE(FocusedOverlayOver(4, 2));
  rig::Grab(&form_.form, "font-tab-colour-overlay");
  Choose(panel_.cbxYosiki, "表紙");
  rig::Grab(&form_.form, "font-tab-first-page");
}

// A font line read, written and read again keeps its eight fields.
TEST(FontSizes, TheEvenSizesAndTheOwnSizeInItsPlace) {
  const struct {
    int largest, current;
    std::vector<std::string> sizes;
  } cases[] = {
      {10, 9, {"6", "8", "9", "10"}},   {9, 9, {"6", "8", "9"}},        {10, 3, {"3", "6", "8", "10"}},
      {10, 4, {"4", "6", "8", "10"}},   {10, 8, {"6", "8", "10"}},      {10, 11, {"6", "8", "10"}},
      {10, 0, {"6", "8", "10"}},        {10, -7, {"6", "8", "10"}},     {5, 5, {"5"}},
      {4, 6, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontSizeChoices(c.largest, c.current), c.sizes) << c.largest << " " << c.current;
}

TEST(FontLine, ReadWrittenAndReadAgainKeepsItsFields) {
  const char* const values[] = {
      "$'規格値','7','20','9','33','ＭＳ 明朝','$000000','11'",
      "$\"規格値\",\"31\",\"20\",\"12\",\"36\",\"ＭＳ ゴシック\",\"$00FF8000\",\"52\"",
      "$'題\"名','7','20','9','33','ＭＳ 明朝','$000000','11'",
      "$\"a\"\"b\",\"7\",\"20\",\"9\",\"33\",\"書\"\"体\",\"$1FFFFFFF\",\"0\"",
      "$'it''s','0','9','8','17','','$123456','-3'",
  };
  for (const char* value : values) {
    TExtStringList first;
    first.Add(std::string("k=") + value);
    const TFontAttribute read = Parse(first, "k");
    TExtStringList second;
    second.Add("k=" + FontLineValue(read));
    const TFontAttribute again = Parse(second, "k");
    EXPECT_EQ(again.Title, read.Title) << value;
    EXPECT_EQ(again.Flags, read.Flags) << value;
    EXPECT_EQ(again.MaxSize, read.MaxSize) << value;
    EXPECT_EQ(again.Size, read.Size) << value;
    EXPECT_EQ(again.Align, read.Align) << value;
    EXPECT_EQ(again.FontName, read.FontName) << value;
    EXPECT_EQ(again.Color, read.Color) << value;
    EXPECT_EQ(again.LineCode, read.LineCode) << value;
  }
  TExtStringList quoted;
  quoted.Add("k=$'題\"名','7','20','9','33','ＭＳ 明朝','$000000','11'");
  EXPECT_EQ(FontLineValue(Parse(quoted, "k")),
            "$\"題\"\"名\",\"7\",\"20\",\"9\",\"33\",\"ＭＳ 明朝\",\"$00000000\",\"11\"");
}

}  // namespace
