/*
 * Builds the control-chart table page: the settings load reads captions and options, then Paginate
 * cuts every item's points into sheets and records each sheet's first and last point. A sheet's
 * index runs item by item, as (item - 1) × SheetsPerItem() plus the sheet within the item, and
 * every item repeats the same point ranges. When a sheet is drawn, Group lays out its four blocks
 * and caches them in shown_ under shownSheet_. FillRows reads the conditions and point rows into
 * them once, tracked by filledSheet_, and the Draw methods then paint the head, statistics, names,
 * values, chart and frame. A fresh layout clears filledSheet_, so rows are never kept from another
 * sheet.
 */
#include "plugins/LQN2000/LQN20006.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/InkOnFill.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ControlChart.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The blocks side by side on a sheet; block 0 of an item's first sheet holds the statistics
// instead of points.
constexpr int kBlocks = 4;
constexpr int kValueColumns = 4;  // design, measured, inspection, difference
// Index of the difference column in ColumnWidths, Value and Unit; its cells may show the
// inspection difference, and only it carries the n= and m=± rows.
constexpr int kDifference = 3;
// The value rows of the statistics block (rows 0 to 3); the count and standard deviation follow as
// two more rows in the difference column only.
constexpr int kStatisticsRows = 4;
// The table's top and height in form units; RowHeight is chosen so that the head bands and point
// rows share these 32.5 units.
constexpr double kGroupTop = 32, kGroupSize = 32.5;
// Block c starts at 26 + 36c; each block is 24 wide with a 12-wide name column on its left, so 12
// + 24 = 36 and neighbouring blocks abut.
constexpr double kFirstBlockLeft = 26, kBlockPitch = 36, kBlockWidth = 24, kNameColumn = 12;
// Brush styles for SetBrush: clear for an item without colour, solid to fill its colour.
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kSolidBrush = 0;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kLeftBottom = 0;
constexpr int32_t kCentredBottom = 1;
constexpr int32_t kRightBottom = 2;
constexpr int32_t kCentredTop = 0x31;
constexpr int32_t kSpread = 4;
constexpr int32_t kSpreadMiddle = 0x24;
constexpr int32_t kSpreadMarginMiddle = 0x28;
// The room (form units) a column title leaves between itself and its
// column's lines, so that titles of neighbouring columns read apart.
constexpr double kTitleInset = 0.5;

// The chart of the sheet's item.
constexpr lqn2000::TChartFrame kChart{.X0 = 26,
                                      .Length = 132,
                                      .Yc = 25.5,
                                      .HalfHeight = 5.5,
                                      .PointOffset = 2.65,
                                      .PointPitch = 3.3,
                                      .HalfScale = 4.5,
                                      .Divisions = 2};
// kChart.X0 plus kChart.PointOffset (26 + 2.65), so each name stands over its point; 40 points at
// pitch 3.3 span the 132 length.
constexpr double kChartNameX = 28.65;

// A text of spaces only counts as blank, so a tolerance side of spaces is treated like an absent
// one.
bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// Fewer points fit a block as condition rows grow: up to 8 rows give 10, and each further two rows
// give one less, never under 4. E.g. 9 rows give 10 - 1 = 9, 12 give 8, and 25 give 10 - 9 = 1,
// which is raised to 4.
int32_t PointsPerBlockOf(int32_t conditionRows) {
  if (conditionRows <= 8) return 10;
  return std::max(4, 10 - (conditionRows - 7) / 2);
}

double OneDecimal(double value) { return std::round(value * 10) / 10; }

// A statistics block or a block past the last point has FirstPoint 0 or LastPoint below it and so
// has no point rows.
bool HasPoints(const TFlame& block) { return block.FirstPoint >= 1 && block.LastPoint >= block.FirstPoint; }

}  // namespace

void TLQN20006::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  Adjust.X -= 3;
  Adjust.Y += 2;
  LoadChartSettings();
  ItemCaption.LoadTitleText(*this, "測定項目・記号");
  KikakuUnitCaption.LoadTitleText(*this, "許容範囲の単位");
  UnitCaption.LoadTitleText(*this, "単位");
  const char* const columns[] = {"設計値", "実測値", "実測値", "差"};
  // Each caption is looked up by the title name given here; the third entry is the inspection
  // column's.
  for (size_t c = 0; c < ColumnCaptions.size(); ++c) ColumnCaptions[c].LoadTitleText(*this, columns[c]);
  // Options come before Paginate, which needs SktKKJ for HeaderTolerance.
  LoadOptions();
  Paginate();
  LoadChartLines(4.5, 9.5, 9.5);
}

void TLQN20006::LoadOptions() {
  const TExtStringList& info = Plugin->FormInfo;
  // Bit 1 is set in any case; 16 is added with KKJAbs and 32 with KKJKara, so both give 49. The
  // value goes to DrawConditionTexts.
  ConditionTextFlags = 1 + 16 * KKJAbs + 32 * KKJKara;
  SktKKJ = info.ReadBool("SktKKJ", false);
  Kensa = info.ReadBool("Kensa", false);
  // The inspection difference can only take the difference column's place when the inspection
  // column is shown.
  SaFlg = Kensa && info.ReadBool("SaFlg", false);
  SaZero = info.ReadBool("SaZero", false);
  Soukatsu = info.ReadBool("Soukatsu", false);
  KensaTtl = ReadStoredText(info, "KensaTtl", "");
  Blank = info.ReadInteger("Blank", 0);
  BlankTxt = ReadStoredText(info, "BlankTxt", "");
}

// Paginate cuts the sheets of at least one item even without items; the max covers an empty list
// before Paginate has run.
int32_t TLQN20006::SheetCount() const { return std::max<int32_t>(1, static_cast<int32_t>(SheetFirstPoint.size())); }

// Guards every index into SheetFirstPoint and SheetLastPoint; other sheets get only the page
// header and overlay.
bool TLQN20006::IsCut(int32_t sheet) const {
  return sheet >= 0 && sheet < static_cast<int32_t>(SheetFirstPoint.size());
}

// The first sheet holds 3 blocks of n points beside the statistics, each later sheet 4n. With n =
// 10: 30 points give 1, 31 give (31 - 31) / 40 + 2 = 2, 70 give 2, and 71 give 3.
int32_t TLQN20006::SheetsPerItem() const {
  const int32_t points = Plugin->PointCount();
  if (3 * PointsPerBlock >= points) return 1;
  return (points - 3 * PointsPerBlock - 1) / (4 * PointsPerBlock) + 2;
}

// The sheets of one item are consecutive, so its first sheet falls on a multiple of
// SheetsPerItem().
bool TLQN20006::IsFirstSheetOfItem(int32_t sheet) const { return sheet % SheetsPerItem() == 0; }

TPointRowOptions TLQN20006::RowOptions() const {
  return {.SaZero = SaZero,
          .KKJAbs = KKJAbs,
          .KKJKara = KKJKara,
          .SktKKJ = SktKKJ,
          .AllJkn = AllJkn,
          .CalKKJ = CalKKJ > 0,
          .UnitsPending = HeaderTolerance,
          .DwFugo = DwFugo,
          .UpFugo = UpFugo,
          .UDFugo = UDFugo};
}

void TLQN20006::LayOutGroup(TColFlame& group) const {
  const double h = RowHeight;
  // A single condition still gets a full row (2 × h / 2); with C rows each takes half a row. Bit 1
  // of KikKij opens the tolerance band and bit 2 the control band.
  const double kindRows = (ConditionRows == 1 ? 2 : ConditionRows) * h / 2;
  group.SetStart(kGroupTop);
  group.SetSize(kGroupSize);
  group.NameRows = h;
  group.KikakuRows = (KikKij & 1) ? kindRows : 0;
  group.KanriRows = (KikKij & 2) ? kindRows : 0;
  group.TitleRows = h;
  group.RowPitch = h;
  // The block's 24 units go to three value columns, or four with the inspection column (8 or 6
  // wide). The inspection column is 0 wide without Kensa and the fifth entry is 0, so the drawing
  // loops skip both by width.
  const double width = kBlockWidth / (3 + Kensa);
  for (int c = 0; c < kBlocks; ++c) {
    TFlame& block = group.Items(c);
    block.SetLeft(kFirstBlockLeft + kBlockPitch * c);
    block.SetWidth(kBlockWidth);
    block.ColumnWidths = {width, width, Kensa ? width : 0, width, 0};
    block.ColumnTitles[2] = KensaTtl;
  }
}

void TLQN20006::Paginate() {
  Conditions.Build(*Plugin, {.Flags = lqn2000::TableListFlags(CalKKJ, AllJkn),
                             .PlusMinus = KKJAbs,
                             .LowerZeroSign = DwFugo,
                             .UpperZeroSign = UpFugo,
                             .SymmetricZeroSign = UDFugo});
  // Without all conditions, one condition row is shown whatever the data holds.
  ConditionRows = AllJkn ? std::max(1, Conditions.MaxConditionCount()) : 1;
  PointsPerBlock = PointsPerBlockOf(ConditionRows);
  // Below 3 condition rows each head band counts as a row: name, title, one tolerance band and one
  // more when KikKij is 3, plus n point rows; n = 10 with KikKij 3 gives 32.5 / 14 ≈ 2.32. From 3
  // rows on, name, title and the points count as full rows and the condition rows as half rows: C
  // = 12 and n = 8 give 65 / 32 ≈ 2.03.
  RowHeight = ConditionRows < 3 ? kGroupSize / (PointsPerBlock + 3 + (KikKij == 3 ? 1 : 0))
                                : 2 * kGroupSize / (2 * (PointsPerBlock + 2) + ConditionRows);
  // False, meaning per-point tolerance and units, only when SktKKJ is set and either several
  // conditions are shown under AllJkn or some tolerance is in percent.
  HeaderTolerance = !SktKKJ || ((!AllJkn || ConditionRows <= 1) && !Conditions.HasPercentKikaku());
  // The layout depends on the values just computed, so the cached group and the filled sheet are
  // dropped.
  shown_.SetCount(0);
  shownSheet_ = filledSheet_ = -1;
  SheetFirstPoint.clear();
  SheetLastPoint.clear();
  // Block g of an item (0 its statistics) holds points (g - 1) n + 1 to g n
  // and stands on the item's sheet g div 4.
  const int32_t items = Plugin->ItemCount(), points = Plugin->PointCount(), n = PointsPerBlock;
  // Each item repeats the same point ranges; with no points, sheet 0 runs from point 1 to 0.
  for (int32_t item = 1; item <= std::max(items, 1); ++item)
    for (int32_t s = 0; s < SheetsPerItem(); ++s) {
      // Sheet s starts at block 4s, whose points begin at (4s - 1) n + 1: n = 10 and s = 1 give 31
      // to min(70, points). Sheet 0 starts at point 1 because its block 0 holds the statistics.
      SheetFirstPoint.push_back(s == 0 ? 1 : (kBlocks * s - 1) * n + 1);
      SheetLastPoint.push_back(std::min((kBlocks * s + kBlocks - 1) * n, points));
    }
}

TColFlame& TLQN20006::Group(int32_t sheet) {
  // On a hit the blocks already have their items and points; whether rows are read is decided by
  // FillRows.
  if (sheet == shownSheet_) return shown_.Items(0);
  // Clearing drops the old blocks and resets filledSheet_, so rows read for another sheet never
  // stay in the new group.
  shown_.SetCount(0);
  shownSheet_ = filledSheet_ = -1;
  TColFlame& group = shown_.Items(0);
  LayOutGroup(group);
  const int32_t items = Plugin->ItemCount(), points = Plugin->PointCount(), n = PointsPerBlock;
  // E.g. with 3 sheets an item, sheet 7 belongs to item 3 and is its sheet s = 1.
  const int32_t item = sheet / SheetsPerItem() + 1, s = sheet % SheetsPerItem();
  for (int c = 0; c < kBlocks; ++c) {
    TFlame& block = group.Items(c);
    // Block g begins when the one before it is full: the statistics block
    // always, the block after it always (empty when there are no points),
    // a sheet's first block only with points left for it.
    const int32_t g = kBlocks * s + c;
    // A block past block 1 gets no item unless the block before it is full: with n = 10, 20 points
    // give block 3 its item (20 is not below 20) but no points, while 19 points skip it. Block 1
    // is never skipped, so an item without points still shows one empty block with a head.
    if (c > 0 && g > 1 && points < (g - 1) * n) continue;
    block.Item = item;
    // The statistics block (g = 0) and blocks past the last point keep the item for their head but
    // get no point range.
    if (g == 0 || (g - 1) * n + 1 > points) continue;
    block.FirstPoint = (g - 1) * n + 1;
    // The last block may be partial: 25 points with n = 10 give block 3 the points 21 to 25.
    block.LastPoint = std::min(g * n, points);
  }
  // Only the item's first sheet carries the statistics rows.
  if (s == 0) FillSummaryRows(group.Items(0), *Plugin, SaZero, Soukatsu);
  // With no points and per-point units there is no point row for the units, so they go into row 0
  // of the empty block 1: the design unit in the first three columns, the difference unit in the
  // fourth.
  if (points < 1 && !HeaderTolerance && item <= items) {
    TFlame& empty = group.Items(1);
    const std::string unit = Plugin->Items(item).SekkeichiUnit().GetText();
    for (int c = 0; c < 3; ++c) empty.Rows(0).SetUnit(c, unit);
    empty.Rows(0).SetUnit(kDifference, Plugin->Items(item).DifferenceUnit().GetText());
  }
  shownSheet_ = sheet;
  return group;
}

// The units go into the first row without a tolerance of the item's first
// block, and of every later block when the tolerance stands in the head.
void TLQN20006::FillRows(int32_t sheet) {
  // A sheet that was not cut has no group to fill.
  if (!IsCut(sheet)) return;
  TColFlame& group = Group(sheet);
  // Checked after Group, which resets filledSheet_ whenever it lays out a new group.
  if (sheet == filledSheet_) return;
  const int32_t items = Plugin->ItemCount();
  for (int c = 0; c < group.Count(); ++c) {
    TFlame& block = group.Items(c);
    // Conditions are indexed from 0 and items from 1. Blocks without points get them too, so their
    // heads can draw the tolerance texts.
    if (block.Item >= 1 && block.Item <= items) block.Conditions.Assign(Conditions.GetKmk(block.Item - 1));
    if (!HasPoints(block)) continue;
    TPointRowOptions options = RowOptions();
    if (block.FirstPoint > 1) options.UnitsPending = HeaderTolerance;
    for (int32_t p = block.FirstPoint; p <= block.LastPoint; ++p)
      FillPointRow(block, *Plugin, KikKij, p - block.FirstPoint, p, options);
  }
  filledSheet_ = sheet;
}

void TLQN20006::DrawSheet(int32_t sheet) {
  CurrentSheet = sheet;
  TLQN2000Ttl::DrawSheet(sheet);
  if (IsCut(sheet)) {
    // Rows are read before anything is drawn; the Group call below then returns the cached group.
    FillRows(sheet);
    TColFlame& group = Group(sheet);
    const bool first = IsFirstSheetOfItem(sheet);
    DrawItemHeader(group);
    if (first) DrawStatistics(group);
    DrawPointNames(group);
    DrawValueCells(group, first);
    DrawChartPointNames(sheet);
    DrawChart(sheet);
    // The frame comes after the fills and cell texts, so they do not paint over its lines.
    DrawFrame(group, first);
  }
  // The overlay is drawn on every sheet, cut or not.
  DrawOverlaySection("");
}

double TLQN20006::TitleBottom(const TColFlame& group) const {
  return group.Start() + group.NameRows + group.KikakuRows + group.KanriRows + group.TitleRows;
}

// The n point rows of height h end at the group's bottom edge.
double TLQN20006::PointRowsTop(const TColFlame& group) const { return group.End() - PointsPerBlock * RowHeight; }

void TLQN20006::DrawItemHeader(TColFlame& group) {
  for (int c = 0; c < group.Count(); ++c) {
    TFlame& block = group.Items(c);
    if (block.Item >= 1 && block.Item <= Plugin->ItemCount()) DrawBlockHeader(group, block);
  }
}

void TLQN20006::DrawBlockHeader(TColFlame& group, TFlame& block) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const double h = RowHeight, top = group.Start();
  Plugin->ResetCanvas();
  const int32_t colour = Plugin->ItemColor(block.Item);
  canvas.SetPen(colour, 1, kDashSolid, kPenCopy);
  canvas.SetBrush(colour, colour == kNoColor ? kClearBrush : kSolidBrush);
  // The fill is inset 0.15 sideways and 0.06 vertically inside the name row, leaving the frame
  // lines clear.
  canvas.Rectangle(block.Left() + 0.15, top + 0.06, block.Right() - 0.15, top + h - 0.06);
  // InkOnFill chooses the text colour against the item colour so the name stays readable.
  canvas.SetTextColor(InkOnFill(canvas.TextColor, colour), kNoColor);
  TKmkDatCls& cursor = Plugin->Items(block.Item);
  const std::string name = cursor.GetName(), symbol = cursor.GetKigo();
  const std::string differenceUnit = cursor.DifferenceUnit().GetText();
  const std::string designUnit = cursor.SekkeichiUnit().GetText();
  // The space appears only between a non-empty name and a non-empty symbol.
  DrawCaptionAt(ItemCaption, name + (!name.empty() && !symbol.empty() ? " " : "") + symbol, block.Left() + 0.25,
              top + h / 2, 23.5, ItemCaption.Align | 0x20);
  // With two or more condition rows each takes half a row, as in the band heights from
  // LayOutGroup.
  const double pitch = ConditionRows >= 2 ? h / 2 : h;
  double y = top + group.NameRows;
  const std::pair<double, int32_t> bands[] = {{group.KikakuRows, 1}, {group.KanriRows, 2}};
  // y moves to each band's bottom before its texts are drawn, so afterwards it marks the bottom of
  // the last band drawn.
  for (const auto& [rows, kind] : bands) {
    if ((KikKij & kind) == 0 || rows <= 0) continue;
    y += rows;
    // Caps the font at 10 only when the caption is larger than 10 and too large for the pitch:
    // pitch 1.1 with size 12 gives 10, while pitch 1.3 keeps 12.
    const double size = KikakuCaption.Size > 10 && KikakuCaption.Size > 10 * pitch ? 10 : KikakuCaption.Size;
    canvas.SetFontName(KikakuCaption.FontName);
    canvas.SetFontSize(size);
    DrawConditionTexts(block, *Plugin, kind, y, pitch, ConditionTextFlags, KKJBlank,
                       kind == 1 ? KikLineName : KijLineName, KKJBlankTxt);
  }
  Plugin->ResetCanvas();
  // y has moved past the name row only when a band was drawn; the difference unit then fills the
  // block's last 2.4 units at that band's bottom.
  if (y > top + group.NameRows) DrawCaptionAt(KikakuUnitCaption, differenceUnit, block.Right() - 2.4, y, 2.4, kRightBottom);
  // Units go above the columns only for a per-point tolerance; otherwise DrawStatistics writes
  // them.
  if (HeaderTolerance || !((AllJkn && ConditionRows > 1) || Conditions.HasPercentKikaku())) return;
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = block.ColumnWidths[static_cast<size_t>(c)];
    if (width > 0)
      DrawCaptionAt(UnitCaption, c == kDifference ? differenceUnit : designUnit, block.ColumnLeft(c), TitleBottom(group),
                  width, kCentredBottom);
  }
}

void TLQN20006::DrawStatistics(TColFlame& group) {
  TFlame& block = group.Items(0);
  // Nothing is drawn when the statistics block has no valid item, as with no items at all.
  if (block.Item < 1 || block.Item > Plugin->ItemCount()) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  // At 15 or more condition rows the statistics use half rows; DrawFrame uses the same pitch and
  // start, so the values line up with its labels.
  const double p = ConditionRows >= 15 ? RowHeight / 2 : RowHeight;
  double top = TitleBottom(group) + RowHeight;
  if (ConditionRows > 14) top += p;
  TKmkDatCls& cursor = Plugin->Items(block.Item);
  const std::string designUnit = cursor.SekkeichiUnit().GetText();
  const std::string differenceUnit = cursor.DifferenceUnit().GetText();
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = block.ColumnWidths[static_cast<size_t>(c)];
    if (width <= 0) continue;
    const double x = block.ColumnLeft(c);
    if (HeaderTolerance) {
      Plugin->ResetCanvas();
      TCaptionSize unitSize(UnitCaption, std::min(UnitCaption.Size, 10.0));
      DrawCaptionAt(UnitCaption, c == kDifference ? differenceUnit : designUnit, x, top, width, kCentredTop);
    }
    lqn2000::TDrawTitle& caption = ColumnCaptions[static_cast<size_t>(c)];
    // Small rows cap the caption at 14; above 14 condition rows the size follows the pitch, e.g. p
    // = 1.1 gives 11.
    double size = p <= 2.2 ? std::min(caption.Size, 14.0) : caption.Size;
    if (ConditionRows > 14) size = 10 * p;
    TCaptionSize captionSize(caption, size);
    for (int j = 0; j < kStatisticsRows; ++j) {
      const std::string& text = block.Rows(j).Value(c);
      SetValueColour(*Plugin, c, text);
      caption.Text = text;
      const double rowTop = top + j * p;
      // The text box is the row with 0.25 margins at the sides and 0.05 at the bottom, aligned
      // right-bottom; DrawTitleOrBlank also gets the row's middle for its blank text.
      const double values[] = {x + 0.25, rowTop + p - 0.05, width - 0.5, kRightBottom};
      DrawTitleOrBlank(*Plugin, values, caption, rowTop + p / 2, Blank, BlankTxt);
    }
    if (c != kDifference) continue;
    const std::pair<const std::string*, const char*> rows[] = {{&block.CountText, "n="}, {&block.StdDevText, "m=±"}};
    // Starts at the bottom of the fifth row (top + 5p), the one after the four values; m=± goes
    // one row lower.
    double rowBottom = top + (kStatisticsRows + 1) * p;
    for (const auto& [text, label] : rows) {
      Plugin->ResetCanvas();
      DrawCaptionAt(caption, *text, x + 3, rowBottom - 0.05, width - 3.25, kRightBottom);
      Plugin->ResetCanvas();
      // The label stands at the row's left, and its value begins 3 units in.
      DrawTextAt(canvas, x + 0.25, rowBottom, 2.5, kLeftBottom, label);
      rowBottom += p;
    }
  }
}

void TLQN20006::DrawPointNames(TColFlame& group) {
  if (Plugin->PointCount() < 1) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetTextColor(Plugin->TitleColor("測点名"), kNoColor);
  const double h = RowHeight;
  TCaptionSize nameSize(PointNameCaption, h < 2 ? std::min(PointNameCaption.Size, 14.0) : PointNameCaption.Size);
  const double nameHeight = PointNameCaption.Size / 12, remarkHeight = PointRemarkCaption.Size / 12;
  // Caption sizes over 12 give line heights. Remarks need rows of at least 2 that, at one decimal,
  // hold both lines plus 0.1: sizes 12 and 10 give 1 + 0.83 + 0.1, about 1.9, so h = 2.32 (2.3)
  // shows them.
  const bool remarks = h >= 2 && OneDecimal(h) >= OneDecimal(nameHeight + remarkHeight + 0.1);
  for (int c = 0; c < group.Count(); ++c) {
    TFlame& block = group.Items(c);
    if (!HasPoints(block)) continue;
    // Names go into the 12-wide column left of the block, 0.5 in and 11 wide.
    const double x = block.Left() - kNameColumn + 0.5;
    for (int32_t p = block.FirstPoint; p <= block.LastPoint; ++p) {
      // One name height plus 0.05 below the row top; a remark goes one remark height lower still.
      const double y = PointRowsTop(group) + (p - block.FirstPoint) * h + 0.05 + nameHeight;
      TDInpSkt& point = Plugin->Points(p);
      // Left-justified and padded to 16 characters.
      DrawCaptionAt(PointNameCaption, rtl::Format("%-16s", {point.GetName()}), x, y, 11, -1);
      if (remarks)
        DrawCaptionAt(PointRemarkCaption, rtl::Format("%-16s", {point.GetRemark()}), x, y + remarkHeight + 0.05, 11,
                    -1);
    }
  }
}

void TLQN20006::DrawRowKikaku(const TGyo& row, double x, double y, double width) {
  const std::string& lower = row.Text(1);
  const std::string& upper = row.Text(2);
  // Nothing is drawn when neither side has text.
  if (lower.empty() && upper.empty()) return;
  std::string text;
  if (!lower.empty() && !upper.empty()) {
    // A side of spaces counts as present but blank: "-5" with " " gives "(-5 )" without a tilde
    // unless KKJKara is set.
    const bool tilde = KKJKara || (!IsBlank(lower) && !IsBlank(upper));
    text = "(" + lower + (tilde ? "～" : "") + upper + ")";
  } else {
    text = "(" + (lower.empty() ? upper : lower) + ")";
  }
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  canvas.SetFontName(KikakuCaption.FontName);
  canvas.SetFontSize(9.4);
  // With kind 2 alone the control band's colour is used, otherwise the tolerance band's.
  canvas.SetTextColor(Plugin->TitleColor(KikKij == 2 ? KijLineName : KikLineName), kNoColor);
  DrawTextAt(canvas, x, y, width, kCentredTop, text);
}

void TLQN20006::DrawValueCells(TColFlame& group, bool firstSheet) {
  const double h = RowHeight;
  // On the item's first sheet block 0 is the statistics block, which DrawStatistics draws.
  for (int c = firstSheet ? 1 : 0; c < group.Count(); ++c) {
    TFlame& block = group.Items(c);
    if (!HasPoints(block)) continue;
    for (int r = 0; r <= block.LastPoint - block.FirstPoint; ++r) {
      const TGyo& row = block.Rows(r);
      const double top = PointRowsTop(group) + r * h;
      // A per-row tolerance appears only with one kind and rows at least 2 high; it hangs from the
      // row top in the design column.
      if (KikKij < 3 && h >= 2) {
        Plugin->ResetCanvas();
        DrawRowKikaku(row, block.ColumnLeft(0) + 0.1, top + 0.04, block.ColumnWidths[0] - 0.2);
      }
      for (int k = 0; k < kValueColumns; ++k) {
        const double width = block.ColumnWidths[static_cast<size_t>(k)];
        if (width <= 0) continue;
        int32_t kind = k;
        std::string text = row.Value(k);
        // With SaFlg, which needs Kensa, a non-blank inspection difference in value slot 4
        // replaces the difference and is coloured as its own kind.
        if (k == kDifference && SaFlg && !IsBlank(row.Value(4))) {
          text = row.Value(4);
          kind = ValueColourKind::InspectionDifference;
        }
        Plugin->ResetCanvas();
        SetValueColour(*Plugin, kind, text);
        lqn2000::TDrawTitle& caption = ColumnCaptions[static_cast<size_t>(k)];
        // The caption is capped at 14 for rows up to 2.2 high.
        TCaptionSize size(caption, h <= 2.2 ? std::min(caption.Size, 14.0) : caption.Size);
        caption.Text = text;
        const double values[] = {block.ColumnLeft(k) + 0.25, top + h - 0.05, width - 0.5, kRightBottom};
        DrawTitleOrBlank(*Plugin, values, caption, top + h / 2, Blank, BlankTxt);
        // Units need rows at least 2 high and come per row as FillPointRow stored them.
        if (h < 2 || row.Unit(k).empty()) continue;
        Plugin->ResetCanvas();
        TCaptionSize unitSize(UnitCaption, std::min(UnitCaption.Size, 10.0));
        // Size / 24 is half a unit-caption line below the row top.
        DrawCaptionAt(UnitCaption, row.Unit(k), block.ColumnLeft(k) + 0.25, top + 0.04 + UnitCaption.Size / 24,
                    width - 0.5, UnitCaption.Align | 0x20);
      }
    }
  }
}

void TLQN20006::DrawChartPointNames(int32_t sheet) {
  lqn2000::DrawChartPointNames(*Plugin, PointNameCaption, PointRemarkCaption, SktBiko, kChartNameX, kChart.PointPitch,
                               SheetFirstPoint[static_cast<size_t>(sheet)], SheetLastPoint[static_cast<size_t>(sheet)]);
}

void TLQN20006::DrawChart(int32_t sheet) {
  // ChartItems is rebuilt for all items on each draw; block 0's item, counted from 1, picks its
  // entry, and an item out of range leaves the list empty.
  lqn2000::BuildChartItemList(*Plugin, 1, Plugin->ItemCount(), ChartItems, 1, 0, KikKij, 1, Plugin->PointCount());
  const int32_t item = Group(sheet).Items(0).Item;
  std::vector<int32_t> items;
  if (item >= 1 && item <= ChartItems.Count()) items = lqn2000::ChartEntryItems(ChartItems[item - 1]);
  lqn2000::DrawControlChart(static_cast<TPrfDll&>(*Plugin), kChart, ChartOptions(), items,
                            SheetFirstPoint[static_cast<size_t>(sheet)], SheetLastPoint[static_cast<size_t>(sheet)]);
}

void TLQN20006::DrawFrame(TColFlame& group, bool firstSheet) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetFontSize(20);
  // The first title for TitleKind 1, otherwise the second.
  DrawTextAt(canvas, 70, 4.96, 32, kSpread, TitleKind == 1 ? "品質管理図表" : "出来形管理図表");
  canvas.SetFontSize(10);
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.SetPen(0, 4, kDashSolid, kPenCopy);
  // A heavy outline (pen 4) around all four blocks and block 0's name column.
  canvas.Rectangle(group.Items(0).Left() - kNameColumn, group.Start(), group.Items(kBlocks - 1).Right(), group.End());
  for (int c = 0; c < group.Count(); ++c) DrawBlockFrame(group, group.Items(c));
  if (!firstSheet) return;
  // The six labels share the statistics' pitch and start, so they line up with the four value rows
  // and the n= and m=± rows.
  const double p = ConditionRows >= 15 ? RowHeight / 2 : RowHeight;
  const double left = group.Items(0).Left() - kNameColumn;
  double y = TitleBottom(group) + RowHeight + (ConditionRows >= 15 ? RowHeight / 2 : 0);
  // The font shrinks for rows under 1 unit: h = 0.8 gives 8.
  canvas.SetFontSize(RowHeight < 1 ? 10 * RowHeight : 10);
  for (const char* title : {"平均値", "最大値", "最小値", "最多値", "データ数", "標準偏差"}) {
    DrawTextAt(canvas, left + 1, y + p / 2, 10, kSpreadMiddle, title);
    y += p;
  }
}

void TLQN20006::DrawBlockFrame(TColFlame& group, TFlame& block) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const double h = RowHeight;
  const double left = block.Left() - kNameColumn;
  canvas.SetPen(0, 2, kDashSolid, kPenCopy);
  canvas.Rectangle(left, group.Start(), block.Right(), group.End());
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.Line(block.Left(), group.Start(), block.Left(), group.End());
  canvas.SetFontSize(h < 1 ? 10 * h : 10);
  // Head bands: the name, the tolerance and control bands when they have height, and the
  // column-title row, each labelled in the name column and closed by a line.
  std::vector<std::pair<double, std::string>> bands = {{group.NameRows, "測定項目"}};
  if (group.KikakuRows > 0) bands.emplace_back(group.KikakuRows, KikTitle);
  if (group.KanriRows > 0) bands.emplace_back(group.KanriRows, KijTitle);
  bands.emplace_back(group.TitleRows, "測点又は区別");
  double y = group.Start();
  for (const auto& [height, title] : bands) {
    DrawTextAt(canvas, left + 1, y + height / 2, 10, kSpreadMiddle, title);
    y += height;
    canvas.Line(left, y, block.Right(), y);
  }
  const double titleTop = y - group.TitleRows;
  // Same test as for the column units in DrawBlockHeader; when true the titles rise a quarter row,
  // leaving the lower half for those units.
  const bool perPointUnits = !HeaderTolerance && ((AllJkn && ConditionRows > 1) || Conditions.HasPercentKikaku());
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = block.ColumnWidths[static_cast<size_t>(c)];
    if (width <= 0) continue;
    const double x = block.ColumnLeft(c);
    DrawTextAt(canvas, x + kTitleInset, titleTop + group.TitleRows / 2 - (perPointUnits ? group.TitleRows / 4 : 0),
               width - 2 * kTitleInset, kSpreadMarginMiddle, block.ColumnTitles[static_cast<size_t>(c)]);
    // The last column reaches the block's right edge, where the widths add to 24, and needs no
    // line; 0.01 absorbs rounding.
    if (x + width < block.Right() - 0.01) canvas.Line(x + width, titleTop, x + width, group.End());
  }
  // Row lines every h below the title row; stopping 0.01 short of End leaves the bottom edge to
  // the outline.
  for (y += h; y < group.End() - 0.01; y += h) canvas.Line(left, y, block.Right(), y);
}
