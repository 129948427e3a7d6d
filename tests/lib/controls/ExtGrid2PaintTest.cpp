// The extended grid's cells painted on the recording device with the
// fixed-metric test face (a single-byte character 6 pixels wide, a
// double-byte one 12, a text row 14 pixels), and a dialog-like form of two
// extended grids grabbed to a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

// A grid that lets the test paint parts of it on a device of its own.
class PaintedGrid : public TExtGrid2 {
public:
  using TExtGrid2::TExtGrid2;
  using TStringGrid::PaintArea;
};

gfx::Font TestFace(int height = -12, int weight = 400) {
  gfx::Font font;
  font.face = gfx::kTestFixedFace;
  font.height = height;
  font.weight = weight;
  return font;
}

// The grid's records for the area of one cell, one line each.
std::vector<std::string> PaintedCell(PaintedGrid& grid, int col, int row) {
  gfx::TRecordingDevice device(gfx::ScreenCaps(600, 400));
  gfx::TDeviceContext dc(device);
  const gfx::Rect cell = grid.CellRect(col, row);
  grid.PaintArea(dc, QRect(cell.left, cell.top, cell.Width(), cell.Height()));
  std::vector<std::string> lines;
  for (const gfx::Record& r : device.Records()) lines.push_back(r.ToString());
  return lines;
}

// Fixed colours throughout, so that no style's palette shows in the records.
void FixColours(TExtGrid2& grid) {
  grid.SetColor(0xE0E0E0);
  grid.SetFixedColor(0xD0D0D0);
  grid.SetDefaultCellColor(0xFFFFFF);
  grid.SetFontColor(0x000000);
  grid.SetFont(TestFace());
}

}  // namespace

// Four lines: left in the cell's line colour, centred in a font of its
// own colour, right in bold, and a word-wrapped line of two rows.
TEST(ExtGrid2Paint, AFourLineCellIsAStableRecording) {
  TForm form;
  auto* grid = new PaintedGrid(&form);
  grid->setGeometry(0, 0, 400, 200);
  FixColours(*grid);
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetColWidths(1, 100);
  grid->SetRowHeights(1, 5 * 14 + 4);
  grid->OnSetCellAtr = [](QWidget*, int, int, TExtGrid2::TCellAtr& atr) {
    atr.Lines = 4;
    atr.FontColor[0] = 0x000080;
    atr.Alignment[1] = TAlignment::taCenter;
    atr.Fonts[1].Color = 0x008000;
    atr.Alignment[2] = TAlignment::taRightJustify;
    atr.Fonts[2] = TFont{TestFace(-12, 700), 0x000000};
    atr.LineRows[3] = 2;
  };
  grid->SetCellText(1, 1, "abc\r\n中央\r\nR\r\nwrap the long words");
  form.show();
  grid->MoveColRow(2, 2, true, true);  // the painted cell is not the current one
  // The grid's background of the area, the lines right of and below the
  // cell, the string grid's fill, the cell's own fill, then the lines, each
  // clipped to its box: from 2 pixels in at the left and right, from its
  // row (14 pixels each) to the cell's bottom.
  const std::string rest = " pen=$00000000/1/solid brush=$00E0E0E0/solid rop=copy bk=none clip=";
  const std::vector<std::string> expected{
      "Rectangle [65,25,165,99] pen=$00E0E0E0/1/solid brush=$00E0E0E0/solid rop=copy bk=$00FFFFFF clip=none",
      "Rectangle [165,25,166,100] pen=$00C0C0C0/1/solid brush=$00C0C0C0/solid rop=copy bk=$00FFFFFF clip=none",
      "Rectangle [65,99,166,100] pen=$00C0C0C0/1/solid brush=$00C0C0C0/solid rop=copy bk=$00FFFFFF clip=none",
      "Rectangle [65,25,165,99] pen=$00E0E0E0/1/solid brush=$00E0E0E0/solid rop=copy bk=$00FFFFFF clip=none",
      "Rectangle [65,25,165,99] pen=$00FFFFFF/1/solid brush=$00FFFFFF/solid rop=copy bk=none clip=none",
      "Text (67,36.6) \"abc\" font=\"LQN Test Fixed\"/12/x1/w400 esc=0 color=$00000080 adv=6,6,6" + rest +
          "[67,27,163,99]",
      "Text (103,50.6) \"" + rtl::Cp932ToUtf8("中央") +
          "\" font=\"LQN Test Fixed\"/12/x1/w400 esc=0 color=$00008000 adv=12,0,12,0" + rest + "[67,41,163,99]",
      "Text (157,64.6) \"R\" font=\"LQN Test Fixed\"/12/x1/w700 esc=0 color=$00000000 adv=6" + rest +
          "[67,55,163,99]",
      "Text (67,78.6) \"wrap the long\" font=\"LQN Test Fixed\"/12/x1/w400 esc=0 color=$00000000 "
      "adv=6,6,6,6,6,6,6,6,6,6,6,6,6" + rest + "[67,69,163,99]",
      "Text (67,90.6) \"words\" font=\"LQN Test Fixed\"/12/x1/w400 esc=0 color=$00000000 adv=6,6,6,6,6" + rest +
          "[67,69,163,99]",
  };
  EXPECT_EQ(PaintedCell(*grid, 1, 1), expected);
}

// Without OwnDraw a cell shows the string grid's fill and what OnDrawCell
// draws, and no text.
TEST(ExtGrid2Paint, WithoutOwnDrawOnlyTheFillAndOnDrawCell) {
  TForm form;
  auto* grid = new PaintedGrid(&form);
  grid->setGeometry(0, 0, 400, 200);
  FixColours(*grid);
  grid->OnSetCellAtr = [](QWidget*, int c, int r, TExtGrid2::TCellAtr& atr) { atr.OwnDraw = c != 2 || r != 1; };
  std::vector<std::pair<int, int>> drawn;
  grid->OnDrawCell = [&](QWidget*, int c, int r, const gfx::Rect& rect, TGridDrawState) {
    drawn.emplace_back(c, r);
    grid->Canvas()->Ellipse({rect.left + 2, rect.top + 2, rect.left + 8, rect.top + 8});
  };
  for (int c : {1, 2}) grid->SetCellText(c, 1, "text");
  form.show();
  for (int c : {1, 2}) {
    drawn.clear();
    std::vector<std::string> kinds;
    for (const std::string& line : PaintedCell(*grid, c, 1)) kinds.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{c, 1}}));
    // The grid's background, the lines right of and below the cell, the
    // string grid's fill; then, drawn by the grid, its own fill and text.
    std::vector<std::string> expected{"Rectangle", "Rectangle", "Rectangle", "Rectangle"};
    if (c == 1) expected.insert(expected.end(), {"Rectangle", "Text"});
    expected.push_back("Ellipse");
    EXPECT_EQ(kinds, expected) << "column " << c;
  }
}

// The current cell under the editor: without CellRepaint painted as a
// selected cell only, with it also given the focus rectangle.
TEST(ExtGrid2Paint, CellRepaintKeepsTheFocusRectangle) {
  for (const bool cellRepaint : {false, true}) {
    TForm form;
    auto* grid = new PaintedGrid(&form);
    grid->setGeometry(0, 0, 400, 200);
    FixColours(*grid);
    grid->SetCellRepaint(cellRepaint);
    form.SetActiveControl(grid);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(grid->InplaceEditor() && grid->InplaceEditor()->hasFocus());
    int dotted = 0;
    for (const std::string& line : PaintedCell(*grid, grid->Col(), grid->Row()))
      dotted += line.find("/dot ") != std::string::npos;
    EXPECT_EQ(dotted, cellRepaint ? 1 : 0) << "CellRepaint " << cellRepaint;
  }
}

TEST(ExtGrid2Paint, ADialogOfTwoGrids) {
  TForm form;
  form.SetCaption("表題の書式");
  form.resize(560, 300);
  auto* label = new QLabel(ToQString("書式を選び、各行の文字を入力してください。"), &form);
  label->setGeometry(12, 8, 530, 20);

  // The list of forms: not focused, its current row highlighted.
  auto* list = new TExtGrid2(&form);
  list->setGeometry(12, 34, 150, 220);
  list->SetColCount(1);
  list->SetRowCount(6);
  list->SetFixedCols(0);
  list->SetColWidths(0, 128);
  list->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
  const char* forms[] = {"書式", "確認願", "立会願", "表紙", "測定結果総括表", "測定結果一覧表"};
  for (int r = 0; r < 6; ++r) list->SetCellText(0, r, forms[r]);
  list->MoveColRow(0, 3, true, true);

  // The captions of the chosen form: four-line cells.
  auto* grid = new TExtGrid2(&form);
  grid->setGeometry(172, 34, 376, 220);
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetColWidths(0, 60);
  grid->SetColWidths(1, 150);
  grid->SetColWidths(2, 150);
  grid->SetRowHeights(0, 20);
  grid->SetDefaultRowHeight(84);
  grid->SetRowHeights(0, 20);
  gfx::Font gothic;
  gothic.face = "ＭＳ ゴシック";
  gothic.height = -12;
  grid->OnSetCellAtr = [&](QWidget*, int c, int r, TExtGrid2::TCellAtr& atr) {
    if (r == 0) {
      atr.Alignment[0] = TAlignment::taCenter;
      return;
    }
    atr.Lines = c == 0 ? 1 : 4;
    atr.Alignment = {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taLeftJustify,
                     TAlignment::taRightJustify};
    atr.Fonts[0].weight = 700;
    atr.Fonts[1].Color = clBlue;
    atr.FontColor[3] = clMaroon;
    atr.Fonts[3].face = gothic.face;
    atr.LineRows[2] = 2;  // the third line word-wrapped over two rows
    atr.LinePos[3] = 4;
    atr.LineRows[3] = 1;
    atr.EditColor[2] = clInfoBk;
    atr.MaxLength[2] = 40;
  };
  grid->SetCellText(1, 0, "上段");
  grid->SetCellText(2, 0, "下段");
  grid->SetCellText(0, 1, "表題");
  grid->SetCellText(0, 2, "副題");
  grid->SetCellText(1, 1, "測定結果総括表\r\n（出来形）\r\n工事名と工種を記入する欄です\r\n右寄せ");
  grid->SetCellText(2, 1, "Title\r\ncentre\r\nlong words wrap within the cell\r\nright");
  grid->SetCellText(2, 2, "副題の一行目\r\n\r\n\r\n");
  form.SetActiveControl(grid);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->MoveColRow(1, 2, true, true);
  grid->SetCurLine(2);
  QApplication::processEvents();
  rig::Type(ToQString("承認欄の注記"));
  EXPECT_EQ(grid->GetCellLine(1, 2, 2), "承認欄の注記");
  rig::Grab(&form, "ExtGrid2Dialog");
}
