/*
 * Lays out and draws the result list. LoadPageSettings reads the options and ends in BuildPages,
 * which fixes the row pitch, the point rows per block and how the sheets cut the items and points.
 * Sheet s takes item group s / pointGroups_ and point group s % pointGroups_. Sheet lays out one
 * sheet's two blocks on demand and caches them in shown_, and FillRows reads their conditions and
 * values once per sheet. Every drawing call goes through Sheet, so asking for another sheet
 * discards both the layout and the values. DrawSheet first moves the header to the upper block,
 * then draws the heads, point names, rows, frames and sketch.
 */
#include "plugins/LQN2000/LQN20005.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

// The value columns are design, measured, inspection, difference, and difference from the
// inspection value; the last two have named indexes.
constexpr int kValueColumns = 5;
constexpr int kDifference = 3;
constexpr int kInspectionDifference = 4;
constexpr double kFirstColumnLeft = 21;
constexpr double kColumnsWidth = 105;
constexpr double kLastBlockEnd = 64;
constexpr double kCompactTop = 11;  // a first block at or above this line: the compact overlay
constexpr double kRowKikakuSize = 9.4;
// The room (form units) a column title or value leaves between itself and
// its column's lines: a text squeezed into a narrow column would otherwise
// run from line to line and on into the next column's text. A value stays
// right-aligned a quarter unit from the line on its right.
constexpr double kTitleInset = 0.5;
constexpr double kValueLeftInset = 0.5;
constexpr double kValueRightInset = 0.25;
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kPenCopy = 4;
// Alignment codes passed straight to DrawTextAt and DrawCaptionAt.
constexpr int32_t kCentredBottom = 1;
constexpr int32_t kRightBottom = 2;
constexpr int32_t kSpread = 4;
constexpr int32_t kLeftTop = 0x30;
constexpr int32_t kCentredTop = 0x31;
constexpr int32_t kRightTop = 0x32;
constexpr int32_t kSpreadCentred = 0x24;
constexpr int32_t kHalfGapsCentred = 0x28;

// The height of one kind's condition band: a + 1 lines for a single
// condition, a lines for more.
int32_t BandRows(int32_t conditions) { return conditions < 2 ? conditions + 1 : conditions; }

// The lines of a block's condition bands: one band for each printed kind
// ("KikKij" bit 1 the standard value, bit 2 the control reference value),
// a block without either keeping the room of one.
int32_t ConditionBandRows(int32_t kikKij, int32_t conditions) {
  // Example: KikKij 3 with one condition gives 2 kinds × 2 lines = 4; KikKij 0 with three
  // conditions gives 1 × 3 = 3.
  const int32_t kinds = (kikKij & 1) + ((kikKij & 2) >> 1);
  return std::max(kinds, 1) * BandRows(conditions);
}

// A text of spaces only counts as blank.
bool IsBlank(const std::string& text) { return rtl::Trim(text).empty(); }

}  // namespace

void TLQN20005::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  LoadTableSettings();
  SktCap.LoadTitleText(*this, "測点");
  BikoCap.LoadTitleText(*this, "測点毎の備考");
  LoadOptions();
  // At least 1, because the column width is divided by it.
  KmkWid = std::max(ReadCount({PageSettings, "KmkWid"}), 1);
  GyoHei = PageSettings.ReadInteger("GyoHei", 0);
  // Any GyoHei outside 1 to 3 falls back to 1, a pitch of 3 lines.
  if (GyoHei < 1 || GyoHei > 3) GyoHei = 1;
  const double x = ReadLength({PageSettings, "Rkz.X"}), y = ReadLength({PageSettings, "Rkz.Y"});
  // Rkz is stored as edges (left, top, right, bottom), built from the origin and the size.
  Rkz = {x, y, x + ReadSize({PageSettings, "Rkz.W"}), y + ReadSize({PageSettings, "Rkz.H"})};
  // From the plug-in ini's seal settings, 0 when absent; PlaceHeader subtracts it from the seal
  // top.
  siz_ = ReadWhole(TNumberKind::Length, {*Plugin->PluginIni, "Inkan Setting", "Siz"}, 0);
  BuildPages();
  // Kept after the load so that PlaceHeader lifts the form number from its loaded place on each
  // sheet, not from its own last result.
  yosiY_ = YosiPos.Y;
}

void TLQN20005::LoadOptions() {
  const TExtStringList& info = Plugin->FormInfo;
  SktKKJ = info.ReadBool("SktKKJ", false);
  Sa2Ttl = ReadStoredText(info, "Sa2Ttl", "");
  // SaFlg and Sa2On both need Kensa and exclude each other: with SaFlg the difference column swaps
  // in the inspection difference, so no extra column is added.
  SaFlg = Kensa && info.ReadBool("SaFlg", false);
  Sa2On = Kensa && !SaFlg && info.ReadBool("Sa2On", false);
}

int32_t TLQN20005::SheetCount() const { return sheets_; }

TOnePage* TLQN20005::SheetBlocks(int32_t sheet) {
  return sheet >= 0 && sheet < sheets_ ? &Sheet(sheet) : nullptr;
}

TOnePage& TLQN20005::Sheet(int32_t sheet) {
  // Asking again for the same sheet returns the same blocks and keeps their rows.
  if (sheet == shownSheet_) return shown_;
  shown_.SetCount(0);
  // Both marks are cleared before the rebuild, so FillRows reads the values of the new columns.
  shownSheet_ = filledSheet_ = -1;
  // Example: with 3 point groups, 4 items and 10 points per sheet, sheet 4 starts at item 4 / 3 ×
  // 4 + 1 = 5 and point 4 % 3 × 10 + 1 = 11; the sheets run through all point groups of one item
  // group first.
  for (int t = 0; t < 2; ++t)
    BuildBlock(shown_.Items(t), t, sheet / pointGroups_ * itemsPerSheet_ + 1,
               sheet % pointGroups_ * pointsPerSheet_ + 1);
  shownSheet_ = sheet;
  return shown_;
}

void TLQN20005::BuildPages() {
  ConditionCount = BuildConditions();
  const int32_t a = ConditionCount;
  // GyoHei 2 gives 2 lines per row, 3 gives 1.5, and 1 gives 3.
  Pitch = GyoHei == 2 ? 2.0 : GyoHei == 3 ? 1.5 : 3.0;
  // A block spans at most 28 lines: the name and title bands' 4, the
  // condition bands and the rows, which take 20 up to two conditions. At
  // least one row, however many conditions.
  const int32_t rowLines = a > 2 ? 24 - ConditionBandRows(KikKij, a) : 20;
  // Example: one condition at pitch 3 gives 20 / 3 = 6 rows; five conditions with both kinds leave
  // 24 - 10 = 14 lines, which is 4 rows.
  PointRows = std::max(static_cast<int32_t>(rowLines / Pitch), 1);
  const int32_t items = Plugin->ItemCount(), points = Plugin->PointCount();
  // When every point fits one block, the lower block takes the next KmkWid items at the same
  // points; otherwise it continues the points of the upper block's items. With no points this
  // always holds.
  PointsFit = PointRows >= points;
  itemsPerSheet_ = PointsFit ? 2 * KmkWid : KmkWid;
  pointsPerSheet_ = PointsFit ? PointRows : 2 * PointRows;
  const int32_t itemGroups = items > 0 ? (items - 1) / itemsPerSheet_ + 1 : 1;
  pointGroups_ = points > 0 ? (points - 1) / pointsPerSheet_ + 1 : 1;
  // Item groups times point groups, giving at least one sheet even without items or points.
  sheets_ = itemGroups * pointGroups_;
  shown_.SetCount(0);
  // The cut has changed, so any sheet laid out or filled before is dropped.
  shownSheet_ = filledSheet_ = -1;
}

void TLQN20005::BuildBlock(TColFlame& block, int t, int32_t firstItem, int32_t firstPoint) {
  const int32_t a = ConditionCount;
  const int32_t items = Plugin->ItemCount(), points = Plugin->PointCount();
  // Block height: the rows, 2 name lines, 2 title lines and the condition bands.
  const double height = PointRows * Pitch + 4 + ConditionBandRows(KikKij, a);
  const double lift = a > 2 || (KikKij & 3) == 3 ? 1 : 0;
  block.SetStart(kLastBlockEnd + 2 * lift - (2 - t) * height);
  block.SetSize(height);
  block.NameRows = 2;
  block.KikakuRows = (KikKij & 1) ? BandRows(a) : 0;
  block.KanriRows = (KikKij & 2) ? BandRows(a) : 0;
  block.TitleRows = 2;
  block.RowPitch = Pitch;
  const bool lower = t == 1;
  const int32_t blockItem = firstItem + (lower && PointsFit ? KmkWid : 0);
  const int32_t blockPoint = firstPoint + (lower && !PointsFit ? PointRows : 0);
  // Example: KmkWid 3 gives 35-wide columns; with Kensa and Sa2On, each of the five value columns
  // is 7 wide.
  const double width = kColumnsWidth / KmkWid;
  const double valueWidth = width / (3 + Kensa + Sa2On);
  for (int c = 0; c < KmkWid; ++c) {
    TFlame& column = block.Items(c);
    const int32_t item = blockItem + c;
    column.SetLeft(kFirstColumnLeft + c * width);
    column.SetWidth(width);
    column.FirstPoint = blockPoint;
    // A lower block past the last item has no rows (LastPoint -1); otherwise the rows end at the
    // block's last point or at the last point overall, whichever comes first.
    column.LastPoint = lower && PointsFit && item > items ? -1 : std::min(blockPoint + PointRows - 1, points);
    column.ColumnWidths = {valueWidth, valueWidth, Kensa ? valueWidth : 0, valueWidth, Sa2On ? valueWidth : 0};
    column.ColumnTitles[2] = KensaTtl;
    column.ColumnTitles[4] = Sa2Ttl;
    // These columns keep their frame but get no item: those past the last item, and those in a
    // lower block whose points start past the last one, unless the points fit and there are more
    // items than one block holds.
    if (item > items || (lower && blockPoint > points && !(PointsFit && items > KmkWid))) continue;
    column.Item = item;
  }
}

void TLQN20005::FillRows(int32_t sheet) {
  if (sheet < 0 || sheet >= sheets_) return;
  // Lays out the sheet first, which may clear filledSheet_, so the check must come after it.
  Sheet(sheet);
  if (sheet == filledSheet_) return;
  ForEachItemColumn(sheet, [this](TColFlame&, TFlame& column) {
    // Items are numbered from 1, while the conditions are indexed from 0.
    column.Conditions.Assign(Conditions.GetKmk(column.Item - 1));
    FillColumn(column);
  });
  filledSheet_ = sheet;
}

bool TLQN20005::DrawsHeadUnits() const {
  // The units go in the head only with per-row tolerance and either several conditions listed or a
  // percentage condition; otherwise each row carries its own units.
  return SktKKJ && ((AllJkn && ConditionCount > 1) || Conditions.HasPercentKikaku());
}

void TLQN20005::FillColumn(TFlame& column) {
  TPointRowOptions options{.SaZero = SaZero,
                           .KKJAbs = KKJAbs,
                           .KKJKara = KKJKara,
                           .SktKKJ = SktKKJ,
                           .AllJkn = AllJkn,
                           .CalKKJ = CalKKJ > 0,
                           .UnitsPending = !DrawsHeadUnits(),
                           .DwFugo = DwFugo,
                           .UpFugo = UpFugo,
                           .UDFugo = UDFugo};
  // Without points only the units are kept, in row 0: the design unit for the first three columns
  // and the difference unit for the fourth. Nothing is kept when the head shows the units.
  if (Plugin->PointCount() < 1) {
    if (!options.UnitsPending) return;
    TKmkDatCls& cursor = Plugin->Items(column.Item);
    TGyo& row = column.Rows(0);
    for (int c = 0; c < 3; ++c) row.SetUnit(c, cursor.SekkeichiUnit().GetText());
    row.SetUnit(3, cursor.DifferenceUnit().GetText());
    return;
  }
  // No rows when LastPoint is -1 or below FirstPoint.
  for (int32_t r = 0; column.FirstPoint + r <= column.LastPoint; ++r)
    FillPointRow(column, *Plugin, KikKij, r, column.FirstPoint + r, options);
}

void TLQN20005::PlaceHeader(int32_t sheet) {
  if (sheet < 0 || sheet >= sheets_) return;
  // The header positions follow the upper block's top: kind and statistics 1 line above it, work
  // type 3 lines, construction name 5 lines. With a top of 16, the work type sits at 13.
  TColFlame& upper = Sheet(sheet).Items(0);
  const double top = upper.Start();
  SbtPos.Y = top - 1;
  StsPos.Y = top - 1;
  KshPos.Y = top - 3;
  KojPos.Y = top - 5;
  DaiPos.Y = PrintsSts() ? StsPos.Y - 2 : StsPos.Y;
  // Recomputed from the loaded Y so that repeated sheets do not drift; lifted 1.5 lines in the
  // compact layout.
  YosiPos.Y = yosiY_ - (top <= kCompactTop ? 1.5 : 0);
  if (PrintsKoj()) SbtPos.X = KshPos.X = KojPos.X = upper.Items(0).Left() - 4.5;
  // The seal boxes start above the work type: 1 line, one more when both Sts and Dai print, then 4
  // more plus siz_. With the work type at 13 and siz_ 0, they start at 8.
  InkTop = KshPos.Y - 1 - (PrintsSts() && PrintsDai() ? 1 : 0) - 4 - siz_;
}

void TLQN20005::DrawSheet(int32_t sheet) {
  // Placed before the inherited drawing, which draws the header at these positions.
  PlaceHeader(sheet);
  TLQN2000Ttl::DrawSheet(sheet);
  if (sheet < 0 || sheet >= sheets_) return;
  DrawItemHeads(sheet);
  DrawPointNames(sheet);
  DrawPointRows(sheet);
  DrawFrame(sheet);
  DrawSketchArea(sheet);
  DrawOverlaySection(Sheet(sheet).Items(0).Start() <= kCompactTop ? "1" : "0");
  DrawHeaderLabels();
}

void TLQN20005::DrawItemHeads(int32_t sheet) {
  FillRows(sheet);
  ForEachItemColumn(sheet, [this](TColFlame& block, TFlame& column) { DrawItemHead(block, column); });
}

void TLQN20005::DrawItemHead(TColFlame& block, TFlame& column) {
  DrawItemBand(column, block.Start(), block.NameRows, block.RowPitch);
  DrawConditionBands(column, block, ConditionCount < 2 ? 2 : 1, 10);
  if (!DrawsHeadUnits()) return;
  TCaptionSize cap(UnitCap, UnitCap.Size > 10, 10);
  DrawColumnUnits(column, TitleBottom(block), kCentredBottom);
}

void TLQN20005::DrawPointNames(int32_t sheet) {
  if (sheet < 0 || sheet >= sheets_ || Plugin->PointCount() < 1) return;
  Plugin->ResetCanvas();
  Plugin->DrawCanvas->SetTextColor(Plugin->TitleColor("測点名"), kNoColor);
  TCaptionSize cap(SktCap, Pitch < 2 && SktCap.Size > 14, 14);
  // Remarks print only when the pitch is at least 2 and both captions' heights (size / 12 lines)
  // plus 0.1 fit one row: sizes 12 and 12 need 2.1, so only pitch 3 qualifies.
  const bool remarks = Pitch >= 2 && SktCap.Size / 12 + BikoCap.Size / 12 + 0.1 <= Pitch;
  TOnePage& page = Sheet(sheet);
  for (int t = 0; t < page.Count(); ++t) {
    TColFlame& block = page.Items(t);
    const TFlame& first = block.Items(0);
    // The names sit in the column 11 units left of the first item column; every column of a block
    // shares its points, so the first column's range serves for all.
    const double x = first.Left() - 11;
    // The rows are placed up from the block's end, 0.05 below the first row's top.
    double top = block.End() - PointRows * Pitch + 0.05;
    for (int32_t point = first.FirstPoint; point <= first.LastPoint; ++point, top += Pitch) {
      TDInpSkt& cursor = Plugin->Points(point);
      const double nameY = top + SktCap.Size / 12;
      // The name is left-aligned and padded to 16 characters.
      DrawCaptionAt(SktCap, rtl::Format("%-16s", {cursor.GetName()}), x, nameY, 10.5, -1);
      if (remarks)
        DrawCaptionAt(BikoCap, rtl::Format("%-16s", {cursor.GetRemark()}), x, nameY + BikoCap.Size / 12 + 0.05,
                    10.5, -1);
    }
  }
}

void TLQN20005::DrawPointRows(int32_t sheet) {
  FillRows(sheet);
  // Row tolerance prints only when exactly one kind prints and the rows are at least 2 lines tall.
  const bool rowKikaku = (KikKij == 1 || KikKij == 2) && Pitch >= 2;
  ForEachItemColumn(sheet, [&](TColFlame& block, TFlame& column) {
    for (int32_t r = 0; column.FirstPoint + r <= column.LastPoint; ++r) {
      // y is the row's top.
      const double y = block.End() - PointRows * Pitch + r * Pitch;
      TGyo& row = column.Rows(r);
      if (rowKikaku) DrawRowKikaku(column, row, y);
      DrawRowValues(column, row, y);
    }
  });
}

void TLQN20005::DrawRowKikaku(const TFlame& column, TGyo& row, double y) {
  const std::string& lower = row.Text(1);
  const std::string& upper = row.Text(2);
  if (lower.empty() && upper.empty()) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetFontName(KikCap.FontName);
  canvas.SetFontSize(kRowKikakuSize);
  const int32_t colour = Plugin->TitleColor(KindColourName(KikKij));
  // t is the room for one bound, two units less than the first value column. Example: width 7
  // gives t 5, so "(" is at x + 0.25, the lower bound from x + 1 to x + 6, "～" at x + 6.25, the
  // upper bound from x + 7.25 to x + 12.25 and ")" at x + 12.25.
  const double x = column.Left(), t = column.ColumnWidths[0] - 2;
  // The brackets and tilde use colour 0, the bounds the kind's colour.
  canvas.SetTextColor(0, kNoColor);
  if (!lower.empty() && !upper.empty()) {
    DrawTextAt(canvas, x + 0.25, y, 0.5, kLeftTop, "(");
    // The tilde is left out when a bound is blank, unless KKJKara is set.
    if (KKJKara || (!IsBlank(lower) && !IsBlank(upper)))
      DrawTextAt(canvas, x + t + 1.25, y + 0.04, 0.75, kCentredTop, "～");
    DrawTextAt(canvas, x + 2 * t + 2.25, y + 0.04, 0.5, kLeftTop, ")");
    canvas.SetTextColor(colour, kNoColor);
    DrawTextAt(canvas, x + 1, y + 0.04, t, kRightTop, lower);
    DrawTextAt(canvas, x + t + 2.25, y + 0.04, t, kRightTop, upper);
    return;
  }
  // With one bound, it is centred alone between the brackets.
  DrawTextAt(canvas, x + 0.25, y + 0.04, 0.5, kLeftTop, "(");
  DrawTextAt(canvas, x + t + 1.25, y + 0.04, 0.5, kRightTop, ")");
  canvas.SetTextColor(colour, kNoColor);
  DrawTextAt(canvas, x + 1, y, t + 0.04, kCentredTop, lower.empty() ? upper : lower);
}

void TLQN20005::DrawRowValues(TFlame& column, TGyo& row, double y) {
  lqn2000::TDrawTitle* captions[kValueColumns] = {&DesignCap, &ValueCap, &ValueCap, &DiffCap, &DiffCap};
  for (int i = 0; i < kValueColumns; ++i) {
    const double width = column.ColumnWidths[static_cast<size_t>(i)];
    if (width <= 0) continue;
    const double x = column.ColumnLeft(i);
    lqn2000::TDrawTitle& caption = *captions[i];
    {
      // The braces limit cap to the value's drawing, before the unit.
      TCaptionSize cap(caption, TCaptionSize::AboveRow(caption, Pitch), 10);
      // With "SaFlg" the difference column shows the difference from the
      // inspection value where there is one.
      const int kind = SaFlg && i == kDifference && !IsBlank(row.Value(kInspectionDifference))
                           ? kInspectionDifference
                           : i;
      SetValueColour(*Plugin, kind, row.Value(kind));
      caption.Text = row.Value(kind);
      // The value is right-aligned at the bottom of the row, inset 0.5 on the left and 0.25 on the
      // right; DrawTitleOrBlank also gets the row's middle.
      const double values[] = {x + kValueLeftInset, y + Pitch - 0.04, width - kValueLeftInset - kValueRightInset,
                               kRightBottom};
      DrawTitleOrBlank(*Plugin, values, caption, y + Pitch / 2, Blank, BlankTxt);
    }
    // Per-row units only at pitch 2 or more, at the row's top.
    if (Pitch < 2 || row.Unit(i).empty()) continue;
    Plugin->ResetCanvas();
    DrawCaptionAt(UnitCap, row.Unit(i), x + 0.25, y + 0.04 + UnitCap.Size / 24, width - 0.5, UnitCap.Align | 0x20);
  }
}

void TLQN20005::DrawFrame(int32_t sheet) {
  if (sheet < 0 || sheet >= sheets_) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  TOnePage& page = Sheet(sheet);
  TColFlame& upper = page.Items(0);
  TColFlame& lower = page.Items(1);
  // The frame takes in the 11.5-wide point name column; the sketch frame is one unit wider than
  // Rkz on each side.
  const double left = upper.Items(0).Left() - 11.5;
  const double sketchLeft = Rkz.Left - 1, sketchRight = Rkz.Right + 1;
  Plugin->ResetCanvas();
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.SetPen(0, 4, kDashSolid, kPenCopy);
  canvas.Rectangle(left, upper.Start(), sketchRight, lower.End());
  // The block lines run to the sketch frame's left edge.
  for (int t = 0; t < page.Count(); ++t) DrawBlockFrame(page.Items(t), left, sketchLeft);
  // The sketch title band ends level with the bottom of the upper block's title band.
  const double titleBottom = SketchBox(sheet).Top - 0.5;
  Plugin->ResetCanvas();
  canvas.SetPen(0, 3, kDashSolid, kPenCopy);
  canvas.Rectangle(sketchLeft, upper.Start(), sketchRight, lower.End());
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.Line(sketchLeft, titleBottom, sketchRight, titleBottom);
  // The title is spread with 10 units kept free on each side.
  DrawTextAt(canvas, sketchLeft + 10, (upper.Start() + titleBottom) / 2, sketchRight - sketchLeft - 20,
             kSpreadCentred, "略図");
}

void TLQN20005::DrawBlockFrame(TColFlame& block, double left, double right) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  canvas.SetPen(0, 2, kDashSolid, kPenCopy);
  canvas.Rectangle(left, block.Start(), block.Items(0).Left(), block.End());
  const double titleTop = block.Start() + block.NameRows + block.KikakuRows + block.KanriRows;
  // The titles go in the middle of the band, or a quarter band higher when the head units take its
  // lower half.
  const double titleY = titleTop + block.TitleRows / 2 - (DrawsHeadUnits() ? block.TitleRows / 4 : 0);
  canvas.SetFontSize(10);
  for (int c = 0; c < block.Count(); ++c) {
    TFlame& column = block.Items(c);
    canvas.SetPen(0, 2, kDashSolid, kPenCopy);
    canvas.Rectangle(column.Left(), block.Start(), column.Right(), block.End());
    canvas.SetPen(0, 1, kDashSolid, kPenCopy);
    for (int i = 0; i < kValueColumns; ++i) {
      const double width = column.ColumnWidths[static_cast<size_t>(i)];
      if (width <= 0) continue;
      const double x = column.ColumnLeft(i);
      DrawTextAt(canvas, x + kTitleInset, titleY, width - 2 * kTitleInset, kHalfGapsCentred,
                 column.ColumnTitles[static_cast<size_t>(i)]);
      canvas.Line(x + width, titleTop, x + width, block.End());
    }
  }
  std::vector<std::pair<double, std::string>> bands = {{block.NameRows, "測定項目"}};
  if (block.KikakuRows != 0) bands.emplace_back(block.KikakuRows, KikTitle);
  if (block.KanriRows != 0) bands.emplace_back(block.KanriRows, KijTitle);
  // The title band gets its label here; every band gets a line under it, including the last, which
  // is the top of the first row.
  bands.emplace_back(block.TitleRows, "測点又は区別");
  double y = block.Start();
  for (const auto& [height, title] : bands) {
    DrawTextAt(canvas, left + 1, y + height / 2, 9.5, kSpreadCentred, title);
    y += height;
    canvas.Line(left, y, right, y);
  }
  // One line under each row; the last one lies at the block's end.
  for (int32_t r = 1; r <= PointRows; ++r) {
    y = block.End() - (PointRows - r) * Pitch;
    canvas.Line(left, y, right, y);
  }
}

TDblRect TLQN20005::SketchBox(int32_t sheet) {
  TOnePage& page = Sheet(sheet);
  // Spans both blocks of the sheet.
  return {Rkz.Left, TitleBottom(page.Items(0)) + 0.5, Rkz.Right, page.Items(1).End() - 0.5};
}

void TLQN20005::DrawSketchArea(int32_t sheet) {
  if (sheet < 0 || sheet >= sheets_) return;
  // Each item column's sketch colour is added before the sketch is drawn.
  ForEachItemColumn(sheet, [this](TColFlame&, TFlame& column) { Plugin->AddSketchColor(column.Item); });
  const TDblRect box = SketchBox(sheet);
  Plugin->DrawSketch(box.Left, box.Top, box.Right, box.Bottom);
}

void TLQN20005::DrawHeaderLabels() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  std::vector<std::pair<const TTtlPos*, const char*>> labels = {{&KshPos, "工種"}, {&SbtPos, "種別"}};
  if (PrintsKoj()) labels.emplace_back(&KojPos, "工事名");
  for (const auto& [pos, label] : labels) {
    // Each label underlines its field from 7 units before it to 1 unit past its width, with the
    // label spread across 5 units just above the line.
    canvas.Line(pos->X - 7, pos->Y, pos->X + pos->W + 1, pos->Y);
    DrawTextAt(canvas, pos->X - 6, pos->Y - 0.06, 5, kSpread, label);
  }
}
