/*
 * Draws the process-capability chart page: up to five items a sheet, each in a 9-high band with
 * its name, symbol and optional tolerance on the left and its control chart on the right, over up
 * to 40 points. Sheets are ordered by item group first and point page second, so SheetItems and
 * SheetPoints split a sheet index with PointPages(). DrawSheet draws the header and point names
 * once, rebuilds ChartItems, draws each item's band and fills the bands left over with empty
 * charts.
 */
#include "plugins/LQN2000/LQN20007.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/InkOnFill.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ControlChart.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/PrfOrigin.h"

namespace {

// Five bands a sheet; 40 points at pitch 3 from offset 3.5 end at 3.5 + 39 × 3 = 120.5, inside the
// 124 length.
constexpr int32_t kItemsPerSheet = 5, kPointsPerSheet = 40;
// Band k starts at 20 + 9k, so five bands end at 65.
constexpr double kFirstBandTop = 20, kBandPitch = 9;
constexpr double kChartLeft = 36, kChartLength = 124, kPointOffset = 3.5, kPointPitch = 3;
// The title column left of the charts, shared by item titles and kind titles.
constexpr double kTitleLeft = 13, kTitleWidth = 10;
constexpr uint8_t kSolidBrush = 0;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kRightBottom = 2;
constexpr int32_t kSpread = 4;
constexpr int32_t kLeftMiddle = 0x20;
constexpr int32_t kSpreadMiddle = 0x24;

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// The chart of band k.
lqn2000::TChartFrame BandChart(int band) {
  // Yc is the band's middle and HalfHeight half its pitch, so neighbouring charts touch: band 1
  // spans 29 to 38.
  return {.X0 = kChartLeft,
          .Length = kChartLength,
          .Yc = kFirstBandTop + 4.5 + kBandPitch * band,
          .HalfHeight = 4.5,
          .PointOffset = kPointOffset,
          .PointPitch = kPointPitch,
          .HalfScale = 3.8,
          .Divisions = 2};
}

}  // namespace

void TLQN20007::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  Adjust.X -= 4;
  Adjust.Y += 2;
  LoadChartSettings();
  ItemNameCaption.LoadTitleText(*this, "測定項目");
  SymbolCaption.LoadTitleText(*this, "記号");
  KmkColOn = Plugin->FormInfo.ReadBool("KmkColOn", false);
  // Read from the page settings, unlike KmkColOn from the form information.
  KmkKKJ = PageSettings.ReadBool("KmkKKJ", false);
  // The page's own condition-list word: the widest tolerance of each item
  // with all conditions, else the first point's, in percent for a
  // per-condition tolerance.
  Conditions.Build(*Plugin, {.Flags = 4 + 4 * AllJkn + (CalKKJ > 0 && !AllJkn ? 1 : 0),
                             .PlusMinus = KKJAbs,
                             .LowerZeroSign = DwFugo,
                             .UpperZeroSign = UpFugo,
                             .SymmetricZeroSign = UDFugo});
  LoadChartLines(4.0, 8.5, 8.5);
}

// Point pages per item group: 1 to 40 points give 1 and 41 give 2; with 0 points -1 / 40 truncates
// to 0, so the result is still 1.
int32_t TLQN20007::PointPages() const { return (Plugin->PointCount() - 1) / kPointsPerSheet + 1; }

int32_t TLQN20007::SheetCount() const {
  // Item groups times point pages: 12 items and 90 points give 3 × 3 = 9; with no items (-1) / 5
  // truncates to 0, giving 1 sheet.
  return std::max(1, PointPages() * ((Plugin->ItemCount() - 1) / kItemsPerSheet + 1));
}

TLQN20007::TRange TLQN20007::SheetItems(int32_t sheet) const {
  // Sheet / PointPages picks the item group: with 3 point pages, sheet 4 gives items 6 to 10, cut
  // at ItemCount.
  const int32_t first = sheet / PointPages() * kItemsPerSheet + 1;
  return {first, std::min(first + kItemsPerSheet - 1, Plugin->ItemCount())};
}

TLQN20007::TRange TLQN20007::SheetPoints(int32_t sheet) const {
  // Sheet % PointPages picks the page of points: with 3 pages, sheet 4 gives 41 to 80, cut at
  // PointCount.
  const int32_t first = sheet % PointPages() * kPointsPerSheet + 1;
  return {first, std::min(first + kPointsPerSheet - 1, Plugin->PointCount())};
}

void TLQN20007::DrawSheet(int32_t sheet) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  TLQN2000Ttl::DrawSheet(sheet);
  Plugin->ResetCanvas();
  DrawKindTitles();
  // With no items the range runs from 1 to 0, so no titles or charts are drawn and all five bands
  // stay empty.
  const TRange items = SheetItems(sheet), points = SheetPoints(sheet);
  canvas.SetFontSize(20);
  DrawTextAt(canvas, 62, 4, 46, kSpreadMiddle, TitleKind == 1 ? "品質管理図（工程能力図）" : "出来形管理図（工程能力図）");
  canvas.SetFontSize(10);
  for (int32_t item = items.First; item <= items.Last; ++item) DrawItemTitle(item, item - items.First);
  // Point names are written once at the top, shared by every band below.
  lqn2000::DrawChartPointNames(*Plugin, PointNameCaption, PointRemarkCaption, SktBiko, kChartLeft + kPointOffset,
                               kPointPitch, points.First, points.Last);
  canvas.SetFontSize(9.6);
  canvas.SetFontWidthRatio(0.9);
  canvas.SetFontAngle(0);
  lqn2000::BuildChartItemList(*Plugin, 1, Plugin->ItemCount(), ChartItems, 1, 0, KikKij, 1, Plugin->PointCount());
  // Bands holding an item; the rest up to five get empty charts, e.g. items 11 and 12 leave bands
  // 2 to 4 empty.
  const int bands = std::max(0, items.Last - items.First + 1);
  for (int32_t item = items.First; item <= items.Last; ++item) DrawItemChart(item, item - items.First, points);
  for (int band = bands; band < kItemsPerSheet; ++band) DrawEmptyBand(band, points);
  DrawOverlaySection("");
}

void TLQN20007::DrawKindTitles() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  // KikKij 3 shows both titles, one unit apart; 1 or 2 shows that kind's; any other value shows
  // none.
  if (KikKij == 3) {
    DrawTextAt(canvas, kTitleLeft, 18, kTitleWidth, kSpread, KikTitle);
    DrawTextAt(canvas, kTitleLeft, 19, kTitleWidth, kSpread, KijTitle);
  } else if (KikKij == 1 || KikKij == 2) {
    DrawTextAt(canvas, kTitleLeft, 18, kTitleWidth, kSpread, KikKij == 1 ? KikTitle : KijTitle);
  }
}

void TLQN20007::DrawItemTitle(int32_t item, int band) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const double top = kFirstBandTop + kBandPitch * band;
  // Filled only when item colours are on; kNoColor otherwise, which also guides InkOnFill below.
  const int32_t fill = KmkColOn ? Plugin->ItemColor(item) : kNoColor;
  if (fill != kNoColor) {
    canvas.SetPen(fill, 1, kDashNone, kPenCopy);
    canvas.SetBrush(fill, kSolidBrush);
    // The fill covers the title column inside the band, 0.1 in from its top and bottom.
    canvas.Rectangle(11.3, top + 0.1, 24.8, top + 8.9);
  }
  Plugin->ResetCanvas();
  canvas.SetTextColor(InkOnFill(canvas.TextColor, fill), kNoColor);
  TKmkDatCls& cursor = Plugin->Items(item);
  const std::pair<lqn2000::TDrawTitle*, std::string> titles[] = {{&ItemNameCaption, cursor.GetName()},
                                                                  {&SymbolCaption, cursor.GetKigo()}};
  // The name at 1.5 below the band top and the symbol 2 below it, aligned left-middle in the title
  // column.
  double y = top + 1.5;
  for (const auto& [caption, text] : titles) {
    caption->Text = text;
    const double values[] = {kTitleLeft, y, kTitleWidth, static_cast<double>(caption->Align + kLeftMiddle)};
    caption->Draw(values);
    y += 2;
  }
  // Tolerance lines start near the band's bottom (top + 8) and go upward.
  if (KmkKKJ) DrawItemKikaku(item, top + 8, fill);
}

std::string TLQN20007::ItemKikakuText(int32_t item, int32_t kind) {
  // Text for a missing tolerance: KKJBlankTxt only when KKJBlank is 2, otherwise empty.
  const std::string blank = KKJBlank == 2 ? KKJBlankTxt : std::string();
  lqn2000::TJknOneKmk& conditions = Conditions.GetKmk(item - 1);
  if (conditions.Count() == 0) return blank;
  // Only the first condition of the item is shown.
  const TMaxMin& limits = conditions.GetJkn(0).Kind(kind);
  const std::string& combined = limits.Combined;
  // The combined form is used when it is given as ± or when it equals the plugin's SekOvrMoji
  // text.
  if (!IsBlank(combined) && (KKJAbs || combined == Plugin->SekOvrMoji()))
    return limits.Prefix + " " + combined + " " + limits.Mark;
  const std::string& lower = limits.Sides[0];
  const std::string& upper = limits.Sides[1];
  if (IsBlank(lower) && IsBlank(upper)) return blank;
  // KKJKara forces the range form even when one side is blank.
  if (KKJKara || (!IsBlank(lower) && !IsBlank(upper))) return limits.Prefix + lower + " ～ " + upper + limits.Mark;
  // One side only: the non-blank one, spaced between prefix and mark.
  return limits.Prefix + " " + (IsBlank(lower) ? upper : lower) + " " + limits.Mark;
}

// Kind 2, then kind 1, upwards from the band's bottom, a line each.
void TLQN20007::DrawItemKikaku(int32_t item, double bottom, int32_t fill) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  double y = bottom;
  // Kind 2 goes at the bottom and kind 1 above it.
  for (const int32_t kind : {2, 1}) {
    if ((KikKij & kind) == 0) continue;
    const std::string text = ItemKikakuText(item, kind);
    const TTextInk ink = TextInkOnFill(Plugin->TitleColor(kind == 1 ? KikLineName : KijLineName), fill, true);
    canvas.SetTextColor(ink.Ink, ink.Backing);
    KikakuCaption.Text = text;
    const double values[] = {11.5, y, 13};
    if (!text.empty()) KikakuCaption.Draw(values);
    // The line moves up by one caption line (Size / 12) even when the text is empty, so kind 1
    // keeps its place.
    y -= KikakuCaption.Size / 12;
  }
  Plugin->ResetCanvas();
}

void TLQN20007::DrawItemChart(int32_t item, int band, const TRange& points) {
  std::vector<int32_t> items;
  // Entries are taken modulo their count, so items past the list wrap around; with no entries the
  // list stays empty.
  if (ChartItems.Count() > 0) items = lqn2000::ChartEntryItems(ChartItems[(item - 1) % ChartItems.Count()]);
  lqn2000::DrawControlChart(static_cast<TPrfDll&>(*Plugin), BandChart(band), ChartOptions(), items, points.First,
                            points.Last);
}

void TLQN20007::DrawEmptyBand(int band, const TRange& points) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const lqn2000::TChartFrame frame = BandChart(band);
  const double top = frame.Yc - frame.HalfHeight, bottom = frame.Yc + frame.HalfHeight;
  // An empty band gets the chart background, a zero line and a line at each point, in the same
  // frame as a drawn chart.
  lqn2000::FillChartBand(*Plugin, frame.X0, top, frame.X0 + frame.Length, bottom);
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.Line(frame.X0, frame.Yc, frame.X0 + frame.Length, frame.Yc);
  Plugin->ResetCanvas();
  // The "0" label is right-aligned in a LabelWidth box 0.5 left of the chart.
  DrawTextAt(canvas, frame.X0 - 0.5 - LabelWidth, frame.Yc + 0.5, LabelWidth, kRightBottom, "0");
  for (int32_t p = points.First; p <= points.Last; ++p) {
    // Same x as a chart's points: the sheet's third point stands at 36 + 3.5 + 6 = 45.5.
    const double x = frame.X0 + frame.PointOffset + frame.PointPitch * (p - points.First);
    canvas.Line(x, top, x, bottom);
  }
}
