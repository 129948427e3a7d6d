/*
 * Lays out and draws the summary table. BuildPages runs at the end of LoadPageSettings and cuts
 * the items into Pages. Each sheet holds up to four blocks of five item columns, and each column
 * carries its item's conditions and statistics texts. The block count and the row pitch both
 * follow from the most conditions of any one item, so more conditions give fewer blocks and a
 * smaller pitch. DrawSheet then only reads those pages: it draws the item heads, the statistics
 * texts and the frames, in that order, over the inherited header. SheetBlocks returns one sheet's
 * blocks, or null outside the pages.
 */
#include "plugins/LQN2000/LQN20004.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr int kColumnsPerBlock = 5;
constexpr double kFirstBlockTop = 10;
constexpr double kBlockLines = 56;
constexpr double kFirstColumnLeft = 24;
constexpr double kColumnWidth = 27;
constexpr double kTitleColumn = 10;
constexpr int kStatisticsRows = 4;
constexpr int kValueColumns = 4;  // design, measured, inspection, difference
constexpr int kDifference = 3;
// Brush, pen and alignment codes passed straight to the canvas and the text helpers.
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kRightCentred = 0x22;
constexpr int32_t kLeftCentred = 0x20;
constexpr int32_t kSpreadCentred = 0x24;

// Blocks per sheet by the most conditions of one item.
int BlocksPerSheet(int32_t conditions) {
  // More conditions make taller head bands, so fewer blocks fit: 3 conditions give 3 blocks, 12
  // give 2, and 19 or more give 1.
  if (conditions <= 4) return 4;
  if (conditions <= 8) return 3;
  if (conditions <= 18) return 2;
  return 1;
}

}  // namespace

void TLQN20004::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  LoadTableSettings();
  Soukatsu = Plugin->FormInfo.ReadBool("Soukatsu", false);
  BuildPages();
}

// At least 1, even before BuildPages has filled Pages.
int32_t TLQN20004::SheetCount() const { return std::max(1, Pages.Count()); }

TOnePage* TLQN20004::SheetBlocks(int32_t sheet) {
  // Null for a sheet outside the built pages.
  return sheet >= 0 && sheet < Pages.Count() ? &Pages.Sheets(sheet) : nullptr;
}

void TLQN20004::BuildPages() {
  const int32_t a = BuildConditions();
  const int b = BlocksPerSheet(a);
  const double f = kBlockLines / b - 1;
  // With both kinds printed each takes a rows: the item band, the two title
  // rows and the six statistics rows make the other nine.
  const double g = f / ((KikKij & 3) == 3 ? 2 * a + 9 : a + 9);
  const int32_t items = Plugin->ItemCount();
  // Emptied first, then one sheet per 5·b items, at least one: 23 items in blocks of 4 make (22 /
  // 20) + 1 = 2 sheets.
  Pages.SetCount(0);
  Pages.SetCount(items > 0 ? (items - 1) / (kColumnsPerBlock * b) + 1 : 1);
  // next is the 1-based number of the next item to place; columns past the last item keep their
  // layout but get no item.
  int32_t next = 1;
  for (int s = 0; s < Pages.Count(); ++s) {
    for (int h = 0; h < b; ++h) {
      TColFlame& block = Pages.Sheets(s).Items(h);
      block.SetStart(kFirstBlockTop + h * (f + 1));
      block.SetSize(f);
      block.NameRows = g;
      block.KikakuRows = (KikKij & 1) ? a * g : 0;
      block.KanriRows = (KikKij & 2) ? a * g : 0;
      block.TitleRows = 2 * g;
      block.RowPitch = g;
      for (int m = 0; m < kColumnsPerBlock; ++m) {
        TFlame& column = block.Items(m);
        column.SetLeft(kFirstColumnLeft + kColumnWidth * m);
        column.SetWidth(kColumnWidth);
        // Three value columns share the width, or four with Kensa; without it the inspection width
        // is 0, so the drawing loops skip that column, and the fifth column is always 0 on this
        // page.
        const double width = kColumnWidth / (3 + Kensa);
        column.ColumnWidths = {width, width, Kensa ? width : 0, width, 0};
        column.ColumnTitles[2] = KensaTtl;
        if (next > items) continue;
        column.Item = next++;
        // Items are numbered from 1, while the conditions are indexed from 0.
        column.Conditions.Assign(Conditions.GetKmk(column.Item - 1));
        FillSummaryRows(column, *Plugin, SaZero, Soukatsu);
      }
    }
  }
}

void TLQN20004::DrawSheet(int32_t sheet) {
  // The header comes first, then the heads and values, then the frames over them, and the overlay
  // last.
  TLQN2000Ttl::DrawSheet(sheet);
  DrawItemHeads(sheet);
  DrawStatistics(sheet);
  DrawFrame(sheet);
  DrawOverlaySection("");
}

void TLQN20004::DrawItemHeads(int32_t sheet) {
  ForEachItemColumn(sheet, [this](TColFlame& block, TFlame& column) { DrawItemHead(block, column); });
}

void TLQN20004::DrawItemHead(TColFlame& block, TFlame& column) {
  const double pitch = block.RowPitch;
  // The item name takes one pitch at the top of the block.
  DrawItemBand(column, block.Start(), pitch, pitch);
  DrawConditionBands(column, block, pitch, pitch * 10);
  TCaptionSize cap(UnitCap, TCaptionSize::AboveRow(UnitCap, pitch), pitch * 10);
  DrawColumnUnits(column, TitleBottom(block), -1);
}

void TLQN20004::DrawStatistics(int32_t sheet) {
  // No statistics are drawn without at least one item and one point.
  if (Plugin->ItemCount() < 1 || Plugin->PointCount() < 1) return;
  ForEachItemColumn(sheet, [this](TColFlame& block, TFlame& column) {
    DrawColumnStatistics(column, block.End(), block.RowPitch);
  });
}

void TLQN20004::DrawColumnStatistics(TFlame& column, double end, double r) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  // The block ends with six statistics rows, so y0 is the middle of the first of them: with end 23
  // and r 1, this gives 17.5.
  const double y0 = end - 6 * r + r / 2;
  // The measured and inspection columns share ValueCap; the four rows are the average, maximum,
  // minimum and most frequent value, in the frame's band order.
  lqn2000::TDrawTitle* captions[kValueColumns] = {&DesignCap, &ValueCap, &ValueCap, &DiffCap};
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = column.ColumnWidths[static_cast<size_t>(c)];
    if (width <= 0) continue;
    lqn2000::TDrawTitle& caption = *captions[c];
    TCaptionSize cap(caption, TCaptionSize::AboveRow(caption, r), r * 10);
    for (int j = 0; j < kStatisticsRows; ++j) {
      const std::string& text = column.Rows(j).Value(c);
      // The colour and text are set on the shared caption before each draw, so each row overwrites
      // the previous one.
      SetValueColour(*Plugin, c, text);
      caption.Text = text;
      const double y = y0 + j * r;
      const double values[] = {column.ColumnLeft(c) + 0.25, y, width - 0.5, kRightCentred};
      DrawTitleOrBlank(*Plugin, values, caption, y, Blank, BlankTxt);
    }
  }
  // The count and the standard deviation take the last two rows, in the difference column only: a
  // 2.5-wide label at its left and the value right-aligned 3 units in; with a width of 9, the
  // value runs from x + 3 to x + 8.75.
  const double x = column.ColumnLeft(kDifference);
  const double w = column.ColumnWidths[kDifference] - 3;
  const std::pair<const std::string*, const char*> rows[] = {{&column.CountText, "n="}, {&column.StdDevText, "m=±"}};
  TCaptionSize cap(DiffCap, TCaptionSize::AboveRow(DiffCap, r), r * 10);
  double y = end - 2 * r + r / 2;
  for (const auto& [text, label] : rows) {
    Plugin->ResetCanvas();
    DrawCaptionAt(DiffCap, *text, x + 3, y, w - 0.25, kRightCentred);
    Plugin->ResetCanvas();
    DrawTextAt(canvas, x + 0.25, y, 2.5, kLeftCentred, label);
    y += r;
  }
}

void TLQN20004::DrawFrame(int32_t sheet) {
  if (sheet < 0 || sheet >= Pages.Count()) return;
  TOnePage& page = Pages.Sheets(sheet);
  for (int h = 0; h < page.Count(); ++h) DrawBlockFrame(page.Items(h));
}

void TLQN20004::DrawBlockFrame(TColFlame& block) {
  // A block without columns has no first column to measure the frame from.
  if (block.Count() == 0) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  // The frame starts 10 units left of the first column to hold the band titles.
  const double left = block.Items(0).Left() - kTitleColumn;
  const double right = block.Items(block.Count() - 1).Right();
  const double pitch = block.RowPitch;
  // titleTop is the top of the column title band, below the item name and the condition bands.
  const double titleTop = block.Start() + block.NameRows + block.KikakuRows + block.KanriRows;
  Plugin->ResetCanvas();
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.SetPen(0, 4, kDashSolid, kPenCopy);
  canvas.Rectangle(left, block.Start(), right, block.End());
  for (int m = 0; m < block.Count(); ++m) {
    TFlame& column = block.Items(m);
    canvas.SetFontSize(10);
    canvas.SetPen(0, 2, kDashSolid, kPenCopy);
    canvas.Rectangle(column.Left(), block.Start(), column.Right(), block.End());
    canvas.SetPen(0, 1, kDashSolid, kPenCopy);
    for (int c = 0; c < kValueColumns; ++c) {
      const double width = column.ColumnWidths[static_cast<size_t>(c)];
      if (width <= 0) continue;
      const double x = column.ColumnLeft(c);
      // The column titles sit in the upper of the two title rows; the vertical lines run from the
      // title band to the block's end.
      DrawTextAt(canvas, x + 1, titleTop + pitch / 2, width - 2, kSpreadCentred,
             column.ColumnTitles[static_cast<size_t>(c)]);
      canvas.Line(x + width, titleTop, x + width, block.End());
    }
  }
  // The band titles shrink when the pitch is below one line: a pitch of 0.8 gives size 8.
  canvas.SetFontSize(pitch < 1 ? pitch * 10 : 10);
  // The band heights add up to the block: g + a·g (+ a·g) + 2g + 6g = f. The title band has no
  // label.
  std::vector<std::pair<double, std::string>> bands = {{block.NameRows, "測定項目"}};
  if (block.KikakuRows != 0) bands.emplace_back(block.KikakuRows, KikTitle);
  if (block.KanriRows != 0) bands.emplace_back(block.KanriRows, KijTitle);
  bands.emplace_back(block.TitleRows, "");
  for (const char* title : {"平均値", "最大値", "最小値", "最多値", "データ数", "標準偏差"}) bands.emplace_back(pitch, title);
  double y = block.Start();
  for (size_t i = 0; i < bands.size(); ++i) {
    const auto& [height, title] = bands[i];
    DrawTextAt(canvas, left + 0.5, y + height / 2, 9, kSpreadCentred, title);
    y += height;
    // No line is drawn after the last band, since the block's outer rectangle closes it.
    if (i + 1 < bands.size()) canvas.Line(left, y, right, y);
  }
}
