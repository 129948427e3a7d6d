/*
 * Draws a vertical difference chart on a form: values spread left and right of a centre line, and
 * the data points run down the sheet one row each. Init fixes the graph box, trimming it to whole
 * 5 mm when paper is used, and sets the per-unit width u_, row and label-line heights and fonts.
 * Draw then lays out the mesh, titles and zero label, and walks the data rows in runs of equal
 * first item. Each run gets zones, division lines, tolerance and free-line ticks and labels, the
 * average line and the data line. The scale s_ is zero until ChartScale sets it, so every
 * placement checks HasScale first. labelRows_ collects each label row's occupied spans so later
 * labels move aside or are dropped.
 */
#include "prf/src/PrtParts/NewVerticalGraph.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/drawing/Mark.h"
#include "lib/drawing/SurfacePenGuard.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/UnFontCL.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/GraphWidth.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// Font keys of the three tolerance kinds, indexed by kind - 1; the same index picks kindFonts_.
constexpr const char* kLineFontKeys[] = {"規格値ライン", "管理基準値ライン", "社内規格値ライン"};
constexpr const char* kFreeFontKeys[] = {"任意線１", "任意線２", "任意線３"};
// Free-line fonts of one kind carry the kind's word after their key.
constexpr const char* kKindWords[] = {"（規格値）", "（管理基準値）", "（社内規格値）"};
// Free lines per tolerance kind; FreeLine passes n - 1 to ReadNiniLine.
constexpr int32_t kFreeLines = 3;
// Divisions per side: at least one, and no more than merge into a fill anyway.
constexpr int32_t kMaxDivisions = 1000;
// The scale request carries at most this many item numbers.
constexpr size_t kMaxScaleItems = 40;
// Millimetres per form line down and per column across.
constexpr double kMmPerLine = 25.4 / 6, kMmPerColumn = 25.4 / 10;
// Zone edges stand this far inside their rows; the item box this far inside the item area.
constexpr double kBandInset = 0.05, kItemBoxInsetX = 0.12, kItemBoxInsetY = 0.05;
// Columns per byte of a label text; neighbouring labels keep a blank of
// this width between them.
constexpr double kColumnsPerByte = 0.7, kLabelSpace = kColumnsPerByte;
// Places further from the centre lie beyond any device's coordinates.
constexpr double kFarthest = 1e5;
// Text engine flags: centred above the reference point.
constexpr double kCentreBottom = 1;
// Font alignments: spread over the box, left, right (vertically centred); centred at the bottom.
constexpr int32_t kSpread = 36, kLeftMiddle = 32, kRightMiddle = 34, kLabelAlign = 1;
// Free-line, average, general and scale labels are all forced to this size, whatever their stored
// font says.
constexpr int32_t kLabelFontSize = 10;
// No item area holds more label rows.
constexpr int32_t kMaxLabelRows = 20;

// A length cut down to whole 5 mm, at mmPerUnit millimetres per form unit.
double CutToFiveMm(double length, double mmPerUnit) {
  // Example at kMmPerLine (about 4.233 mm): 10 lines give about 42.3 mm, cut to 40 mm, which is
  // about 9.449 lines.
  const double mm = RoundToDigits(1, length * mmPerUnit);
  // The small addend keeps a length of exactly 45.0 mm from truncating to 40 mm when the division
  // comes out just under 9.
  return 5 * std::trunc(mm / 5 + 0.00005) / mmPerUnit;
}

// Whitespace-only text counts as blank, so such tolerance text draws no label, tick or zone.
bool Blank(const std::string& text) { return rtl::Trim(text).empty(); }

// Width in columns from the byte count, so multibyte characters count once per byte: a 5-byte text
// like "+0.05" is 3.5 columns.
double LabelWidth(const std::string& text) { return static_cast<double>(text.size()) * kColumnsPerByte; }

}  // namespace

// Valid only after Init found a plugin; Draw throws before reaching here if prf_ is null.
TExtCanvas& TNewVerticalGraph::Canvas() const { return *prf_->DrawCanvas; }

// --- Set-up --------------------------------------------------------------------

void TNewVerticalGraph::Init(TFrmOrigin* form, const TVerticalGraphAttribute& attribute, int32_t rows,
                             const TDblBox& rect) {
  // form_ and prf_ are set even when null, so that Draw can refuse a graph that never got a
  // plugin.
  form_ = form;
  prf_ = form ? form->Plugin : nullptr;
  attribute_ = &attribute;
  // Without a plugin nothing else is set up, and any later Draw throws.
  if (!prf_) return;
  keys_ = attribute.Keys;
  // Clamping keeps divisor terms like 2 * memCnt_ non-zero and the division loops bounded.
  memCnt_ = std::clamp(keys_.MemCnt, 1, kMaxDivisions);
  // Kikaku colour 0 is the paper colour; kNoColor here turns off paper, the 5 mm trimming and the
  // mesh fill.
  paper_ = prf_->KikakuColor(0);
  frame_ = rect;
  areaHeight_ = keys_.SKmkAreaHeight;
  // Graph height is what the frame leaves below the item area.
  double gh = rect.Height - areaHeight_;
  if (HasPaper()) gh = CutToFiveMm(gh, kMmPerLine);
  // Mesh bit 2 fixes the graph height from the row count, and the item area above takes whatever
  // height is left.
  if (keys_.MeshFlg & 2) {
    gh = rows * LinesPerCm;
    areaHeight_ = rect.Height - gh;
  }
  // Width is always trimmed to 5 mm and centred. Example: 30 columns is 76.2 mm, cut to 75 mm
  // (about 29.53 columns), which leaves about 0.24 columns of margin each side.
  const double gw = CutToFiveMm(rect.Width, kMmPerColumn);
  const double margin = std::fabs(rect.Width - gw) / 2;
  box_ = {rect.X + margin, rect.Y + areaHeight_, gw, gh};
  continuation_ = false;
  SetKindFactors();
  PlaceMesh();
  // u_ is form width per graph-width unit from the common settings. With paper it uses the trimmed
  // width, else the full frame width.
  u_ = (HasPaper() ? gw : rect.Width) / ReadGraphWidth(prf_->CommonSettings());
  rowH_ = gh / rows;
  // The item area holds 4 label lines, or 5 when scale labels take the row above the graph.
  lineH_ = areaHeight_ / (keys_.SclMojiFlg ? 5 : 4);
  // A zero scale makes HasScale false until ChartScale runs in Draw.
  s_ = 0;
  ReadFonts();
}

// Factor 0 hides a kind from the scale; 2 is used when tolerances change per point or on a run-on
// sheet, else 1. ChartScale passes these to GetChartScale.
void TNewVerticalGraph::SetKindFactors() {
  const int32_t factor = keys_.KKJChange || continuation_ ? 2 : 1;
  for (int32_t k = 0; k < 3; ++k) factors_[k] = attribute_->KikakuVisible(k) ? factor : 0;
}

// Kind fonts keep their stored size, while free-line and average fonts are forced to the label
// size.
void TNewVerticalGraph::ReadFonts() {
  for (int32_t k = 0; k < 3; ++k) {
    attribute_->GetFont(kLineFontKeys[k], kindFonts_[k]);
    attribute_->GetFont(kFreeFontKeys[k], freeFonts_[k]);
    freeFonts_[k].Size = kLabelFontSize;
  }
  // The empty key reads the general font, whose size and alignment Draw sets before the titles.
  attribute_->GetFont("", generalFont_);
  attribute_->GetFont("平均値ライン", averageFont_);
  averageFont_.Size = kLabelFontSize;
}

// The mesh covers box_ exactly and takes the paper colour; Draw only draws it when mesh bit 2 is
// set and paper exists.
void TNewVerticalGraph::PlaceMesh() {
  mesh_.Left = box_.X;
  mesh_.Right = box_.X + box_.Width;
  mesh_.SetTop(box_.Y);
  mesh_.SetBottom(box_.Y + box_.Height);
  mesh_.Color = paper_;
  mesh_.LoadSettings(prf_->CommonSettings());
}

// --- Places --------------------------------------------------------------------

bool TNewVerticalGraph::HasPaper() const { return paper_ != kNoColor; }

// With paper the centre of the trimmed box, else of the frame.
double TNewVerticalGraph::Centre() const {
  return HasPaper() ? box_.X + box_.Width / 2 : frame_.X + frame_.Width / 2;
}

// One division is u_ / (2 * memCnt_) wide and stands for s_ in value. Example: u_ = 20, memCnt_ =
// 5, s_ = 0.1 gives 20 per unit, so 0.3 lies 6 from the centre, to the right when RightPlus is
// set.
double TNewVerticalGraph::ValueToX(double v) const {
  const double perValue = u_ / (2 * memCnt_ * s_);
  return keys_.RightPlus ? Centre() + perValue * v : Centre() - perValue * v;
}

// Rejects a zero, negative or non-finite scale, and a ratio that overflows, so ValueToX never
// divides by zero here.
bool TNewVerticalGraph::HasScale() const {
  return std::isfinite(s_) && s_ > 0 && std::isfinite(u_ / (2 * memCnt_ * s_));
}

// The negated comparison also rejects NaN, so callers skip unplottable values instead of drawing
// at garbage places.
std::optional<double> TNewVerticalGraph::Place(double v) const {
  if (!HasScale()) return std::nullopt;
  const double x = ValueToX(v);
  if (!(std::fabs(x - Centre()) <= kFarthest)) return std::nullopt;
  return x;
}

// Negative k lies on the minus side. k runs from -(memCnt_ - 1) to memCnt_ - 1, with k = 0 at the
// centre.
double TNewVerticalGraph::DivisionX(int32_t k) const {
  const double offset = k * u_ / (2 * memCnt_);
  return keys_.RightPlus ? Centre() + offset : Centre() - offset;
}

// Order in which kinds take label rows: with KikDirection 0, kind 3 gets the first row.
std::vector<int32_t> TNewVerticalGraph::LabelKinds() const {
  return keys_.KikDirection == 0 ? std::vector<int32_t>{3, 2, 1} : std::vector<int32_t>{1, 2, 3};
}

// With per-point tolerances only the given point is asked; otherwise the span of all points.
std::pair<int32_t, int32_t> TNewVerticalGraph::TolerancePoints(int32_t point) const {
  if (keys_.KKJChange) return {point, point};
  return {1, prf_->PointCount()};
}

// Moves a label out from under the zero text at the centre. Example: c0 = 50, zero half-width zw =
// 1.5, label half-width 2 and x = 51 on the plus-right side: 51 - 2 < 51.5, so the label's centre
// moves to 50 + 1.5 + 2 = 53.5.
double TNewVerticalGraph::PlaceLabel(const std::string& label, int32_t item, int32_t side, double x,
                                     double value) const {
  const double hw = LabelWidth(label) / 2;
  const double c0 = ValueToX(0);
  const double zw = LabelWidth(rtl::Trim(prf_->FormatDifference(item, 0))) / 2;
  const double gap = std::max(hw, zw);
  // Compared to 10 digits, so rounding noise around zero is not read as a sign.
  const int32_t sign = CompareDigits(10, value, 0);
  // A zero value counts as plus on the upper side only. On the lower side it is neither, and the
  // label stays on its line.
  const bool plus = sign > 0 || (sign == 0 && side == YekSide::Upper);
  const bool minus = sign < 0;
  // The side of the centre where positive values lie.
  const bool plusRight = keys_.RightPlus;
  // The label lies on the side where its sign points, so it is pushed further out when its inner
  // edge reaches past the zero text.
  if ((plus && plusRight) || (minus && !plusRight)) {
    if (CompareDigits(10, x - hw, c0 + zw) < 0) return c0 + zw + gap;
  } else if (plus || minus) {
    if (CompareDigits(10, x + hw, c0 - zw) > 0) return c0 - zw - gap;
  }
  return x;
}

// --- The sheet -------------------------------------------------------------------

void TNewVerticalGraph::Draw(const TDataListItem& item) {
  // Draw needs a form and a plugin from Init.
  if (!form_ || !prf_) throw rtl::Exception(kNoGraphDrawObject);
  // Both guards are held for the whole sheet, including the early return before the end labels.
  TSurfacePenGuard pen(Canvas());
  TCanvasResetGuard font(*prf_);
  const TDataList& list = item.DataList;
  // Item of the first column and first row; the zero, scale and end labels format their
  // differences against it.
  const int32_t reference = list.ItemAt(0, 0);
  const int32_t rows = item.RowCount();
  // Once a run-on sheet has been drawn, continuation_ stays set for later draws until Init runs
  // again. It also shortens the label line, confines tolerance lines to their run and doubles the
  // scale factors.
  if (item.IsRunOn) {
    continuation_ = true;
    keys_.FullAreaKyoyouLine = false;
    lineH_ = LinesPerCm / 3;
    SetKindFactors();
  }
  // Mesh bit 2: the paper mesh, or without paper plain row and division lines across the frame.
  if (keys_.MeshFlg & 2) {
    if (HasPaper())
      DrawMesh();
    else
      DrawRowLines({frame_.X, box_.Y, frame_.Width, box_.Height}, rows);
  }
  // Per-sheet state: no item fill until the box is drawn, and no label places taken yet.
  itemFill_ = kNoColor;
  labelRows_.clear();
  // The item box appears only on the first sheet; on run-on sheets itemFill_ stays kNoColor and
  // text keeps its plain ink.
  if (!continuation_ && keys_.SKmkColor) DrawItemBox(reference);
  generalFont_.Size = kLabelFontSize;
  generalFont_.Align = kSpread;
  if (keys_.SignTitle) DrawSignTitle();
  DrawTitle();
  if (keys_.MeshFlg & 2) DrawCentreLine(box_);
  DrawZeroLabel(reference);

  // With more than one item each run draws in its own rows; with one item, zones and lines span
  // the whole box.
  std::vector<int32_t> distinct;
  for (int32_t i = 0; i < list.ItemNumbers().Count(); ++i) distinct.push_back(list.ItemNumbers().GetItem(i));
  const bool several = distinct.size() > 1;
  // Mesh bit 1 with no items or no points still shows an empty zone and division grid.
  if ((keys_.MeshFlg & 1) && (distinct.empty() || list.PointNumbers().Count() == 0)) DrawEmptySheet();

  std::set<int32_t> drawn;
  double yRun = box_.Y;
  // row advances by the run's length, so rows inside a run are not visited again.
  for (int32_t row = 0; row < rows;) {
    const int32_t p = list.PointAt(0, row);
    // The scale is recomputed from all distinct items before each row and applies to every drawing
    // that follows in it.
    s_ = ChartScale(distinct);
    TRun run = RunOf(item, row, yRun);
    // A positive point starts a run; -1 is a single-row entry that gets labels and ticks but no
    // data line. Other values only get the per-row lines below.
    if (p > 0) {
      DrawRun(run, reference, static_cast<int32_t>(distinct.size()));
    } else if (p == -1) {
      run.Points = {-1};
      run.Height = rowH_;
      DrawSinglePointRow(run);
    }
    // Items that drew something decide below whether the end labels are needed.
    if (p > 0 || p == -1) drawn.insert(run.Items.begin(), run.Items.end());
    // Mesh exactly 1 with several items: rows without a run still get their own centre and
    // division lines.
    if (p <= 0 && keys_.MeshFlg == 1 && several) {
      const TDblBox oneRow{box_.X, yRun, box_.Width, rowH_};
      DrawCentreLine(oneRow);
      DrawDivisionLines(oneRow);
    }
    // Example: a run of 3 points moves yRun and row 3 rows down; other rows move by one.
    const int32_t advance = p > 0 ? std::max(static_cast<int32_t>(run.Points.size()), 1) : 1;
    yRun += advance * rowH_;
    row += advance;
  }

  // End labels are dropped when scale labels are drawn per run, or when hidden by the settings.
  if (keys_.SclMojiFlg || !keys_.ScaleMaxVisible) return;
  const bool withoutInfo =
      std::any_of(drawn.begin(), drawn.end(), [this](int32_t i) { return !HasScaleInfo(i); });
  if (continuation_ || withoutInfo) DrawScaleEndLabels(reference);
}

// Gathers a run's items and points. It always holds at least the starting row's point, so DrawRun
// can use Points.front().
TNewVerticalGraph::TRun TNewVerticalGraph::RunOf(const TDataListItem& item, int32_t row, double top) const {
  const TDataList& list = item.DataList;
  TRun run;
  run.Top = top;
  for (int32_t col = 0; col < list.ItemCountAt(row); ++col) {
    const int32_t number = list.ItemAt(col, row);
    // Item numbers below 1 end the row's item list.
    if (number < 1) break;
    run.Items.push_back(number);
  }
  const int32_t first = list.ItemAt(0, row);
  // The run spans the following rows while their first item matches the starting row's first item.
  for (int32_t r = row; r < item.RowCount() && list.ItemAt(0, r) == first; ++r) run.Points.push_back(list.PointAt(0, r));
  run.Height = static_cast<double>(run.Points.size()) * rowH_;
  return run;
}

// The zones and grids of every item come first, so that no item's zone
// covers the lines and markers of an item drawn before it.
void TNewVerticalGraph::DrawRun(const TRun& run, int32_t reference, int32_t distinctItems) {
  // Clearing lets each run label each line once, however many of its items share that line.
  runNames_.Clear();
  if (keys_.SclMojiFlg) DrawScaleLabels(reference);
  // With several items the run's zone and grid cover only its own rows.
  const TDblBox area = distinctItems > 1 ? TDblBox{box_.X, run.Top, box_.Width, run.Height} : box_;
  if (keys_.MeshFlg & 1) {
    for (const int32_t item : run.Items) DrawToleranceBand(item, area);
    DrawCentreLine(area);
    DrawDivisionLines(area);
  }
  // The first point picks the tolerances shown in the labels when they change per point.
  const int32_t first = run.Points.front();
  for (const int32_t item : run.Items) {
    DrawToleranceLabels(item, first, run.Top);
    if (keys_.AverageLine) DrawAverageLine(item, run.Top, run.Height);
    DrawToleranceLines({item}, run.Points, run.Top, run.Height);
    if (keys_.NiniValue) DrawFreeLineLabels(item, first, run.Top);
    DrawDataLine(item, run.Points, run.Top);
  }
}

// Point -1 is passed through to the labels and ticks. No average line, free-line labels or data
// line are drawn for such a row.
void TNewVerticalGraph::DrawSinglePointRow(const TRun& run) {
  runNames_.Clear();
  for (const int32_t item : run.Items) {
    DrawToleranceLabels(item, -1, run.Top);
    DrawToleranceLines({item}, run.Points, run.Top, run.Height);
  }
}

// Scale from no items, and a zone for item 0, over the whole box.
void TNewVerticalGraph::DrawEmptySheet() {
  s_ = ChartScale({});
  DrawToleranceBand(0, box_);
  DrawCentreLine(box_);
  DrawDivisionLines(box_);
}

// Only the first 40 items are sent. Example: 50 distinct items send items 1 to 40. memCnt_ - 1 is
// the outermost labelled division.
double TNewVerticalGraph::ChartScale(const std::vector<int32_t>& items) {
  const std::vector<int32_t> sent(items.begin(), items.begin() + std::min(items.size(), kMaxScaleItems));
  return prf_->GetChartScale(sent, 1, prf_->PointCount(), factors_[0], factors_[1], factors_[2], memCnt_ - 1);
}

// --- Paper, frame and titles ------------------------------------------------------------

void TNewVerticalGraph::DrawMesh() { mesh_.Draw(Canvas()); }

// Solid lines at the top of each row; the bottom edge of the last row is not drawn here. Dashed
// division lines use this area's own centre, one pair for each m from 1 to memCnt_ - 1.
void TNewVerticalGraph::DrawRowLines(const TDblBox& area, int32_t rows) {
  TExtCanvas& c = Canvas();
  c.SetPen(0, 1, kDashSolid, 4);
  for (int32_t r = 0; r < rows; ++r) {
    const double y = area.Y + r * rowH_;
    c.Line(area.X, y, area.X + area.Width, y);
  }
  c.SetPen(0, 1, kDashDash, 4);
  const double centre = area.X + area.Width / 2, bottom = area.Y + area.Height;
  // The pairs stand m / (2 * memCnt_) of the width from the centre, matching DivisionX when the
  // area is the graph width.
  for (int32_t m = 1; m < memCnt_; ++m) {
    const double offset = m * area.Width / (2 * memCnt_);
    c.Line(centre - offset, area.Y, centre - offset, bottom);
    c.Line(centre + offset, area.Y, centre + offset, bottom);
  }
  c.SetPen(0, 1, kDashSolid, 4);
}

// Skipped in monochrome or with no items; itemFill_ then stays kNoColor, and titles and labels
// above the graph keep their plain colour.
void TNewVerticalGraph::DrawItemBox(int32_t item) {
  if (prf_->Monochrome || prf_->ItemCount() == 0) return;
  const int32_t color = prf_->ItemColor(item);
  TExtCanvas& c = Canvas();
  c.SetPen(color, 1, kDashSolid, 4);
  c.SetBrush(color, color == kNoColor ? 1 : 0);
  // Later text above the graph reads itemFill_ to pick ink that shows on this box.
  itemFill_ = color;
  c.Rectangle(frame_.X + kItemBoxInsetX, frame_.Y + kItemBoxInsetY, frame_.X + frame_.Width - kItemBoxInsetX,
              frame_.Y + areaHeight_ - kItemBoxInsetY);
  c.SetPen(0, 1, kDashSolid, 4);
  c.SetBrush(kNoColor, 1);
}

// The sign marks sit at the two ends of the title line, matching the side ValueToX puts positive
// values on.
void TNewVerticalGraph::DrawSignTitle() {
  const TDblBox box{frame_.X, frame_.Y, frame_.Width, lineH_};
  TFontCL left = FontOnFill(*prf_, generalFont_, itemFill_), right = left;
  left.Align = kLeftMiddle;
  right.Align = kRightMiddle;
  DrawTextInBox(*prf_, box, keys_.RightPlus ? "－" : "＋", left);
  DrawTextInBox(*prf_, box, keys_.RightPlus ? "＋" : "－", right);
}

// rate is trimmed from both ends: 0.2 leaves the middle 60 % of the frame for the title.
void TNewVerticalGraph::DrawTitle() {
  const double rate = keys_.SKmkTitleWidthRate;
  DrawMultiLineText(*prf_, {frame_.X + frame_.Width * rate, frame_.Y, frame_.Width * (1 - 2 * rate), lineH_},
                    keys_.SKmkTitle, FontOnFill(*prf_, generalFont_, itemFill_));
  TExtCanvas& c = Canvas();
  c.SetPen(0, keys_.GraphTopLineWidth, kDashSolid, 4);
  // The heavy line separates the item area from the graph.
  const double y = frame_.Y + areaHeight_;
  c.Line(frame_.X, y, frame_.X + frame_.Width, y);
  c.SetPen(0, 1, kDashSolid, 4);
}

// The x is always the box centre, whatever area.X is; only the area's vertical span is used.
void TNewVerticalGraph::DrawCentreLine(const TDblBox& area) {
  TExtCanvas& c = Canvas();
  c.SetPen(0, 1, kDashSolid, 4);
  const double x = box_.X + box_.Width / 2;
  c.Line(x, area.Y, x, area.Y + area.Height);
}

// Drawn with the raw canvas after a reset so its colours apply. Registering it in label row 1
// first makes later scale labels there move around it.
void TNewVerticalGraph::DrawZeroLabel(int32_t reference) {
  prf_->ResetCanvas();
  TExtCanvas& c = Canvas();
  c.TextColor = InkOnFill(0, itemFill_);
  c.TextBackColor = kNoColor;
  const double x = box_.X + box_.Width / 2;
  const std::string text = rtl::Trim(prf_->FormatDifference(reference, 0));
  KeepText(LabelRowY(box_.Y, 1), x, LabelWidth(text), 0);
  const double values[3] = {x, box_.Y, kCentreBottom};
  TDblPoint extent;
  c.TextOut(values, text, extent);
}

// --- Zone and division lines ------------------------------------------------------------

void TNewVerticalGraph::DrawToleranceBand(int32_t item, const TDblBox& area) {
  // The zone always uses the tolerances over all points, even when tolerances change per point.
  const int32_t first = 1, last = prf_->PointCount();
  bool anyText = false;
  for (int32_t kind = 1; kind <= 3 && !anyText; ++kind)
    anyText = KindShown(kind) && (!Blank(prf_->GetKikakuText(item, first, last, kind, YekSide::Lower)) ||
                                  !Blank(prf_->GetKikakuText(item, first, last, kind, YekSide::Upper)));
  const double top = area.Y + kBandInset, bottom = area.Y + area.Height - kBandInset;
  // No shown kind has tolerance text: the whole area takes the paper colour.
  if (!anyText) {
    FillBand(paper_, area.X, top, area.X + area.Width, bottom);
    return;
  }
  // A blank side stands for the chart's full half-width. Example: memCnt_ = 5, s_ = 0.1 gives 0.5,
  // so lower -0.2 with a blank upper spans -0.2 to 0.5.
  const double range = memCnt_ * s_;
  double lo = 9999999, hi = -9999999;
  for (int32_t kind = 1; kind <= 3; ++kind) {
    if (!KindShown(kind)) continue;
    const std::string lowerRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Lower);
    const std::string upperRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Upper);
    if (Blank(lowerRaw) && Blank(upperRaw)) continue;
    const double lower = Blank(lowerRaw) ? -range : ValueOfText(lowerRaw);
    const double upper = Blank(upperRaw) ? range : ValueOfText(upperRaw);
    // Pairs whose lower is not below their upper add nothing to the zone.
    if (CompareDigits(10, lower, upper) >= 0) continue;
    lo = std::min(lo, lower);
    hi = std::max(hi, upper);
  }
  // No usable pair leaves the area unfilled; the same happens when either edge cannot be placed.
  if (!(lo < hi)) return;
  const std::optional<double> x1 = Place(lo), x2 = Place(hi);
  if (x1 && x2) FillBand(paper_, *x1, top, *x2, bottom);
}

// A pen of kNoColor keeps the zone unframed. The pen and brush are put back, so later lines draw
// as usual.
void TNewVerticalGraph::FillBand(int32_t color, double x1, double y1, double x2, double y2) {
  TExtCanvas& c = Canvas();
  c.SetPen(kNoColor, 1, kDashSolid, 4);
  c.SetBrush(color, color == kNoColor ? 1 : 0);
  c.Rectangle(x1, y1, x2, y2);
  c.SetPen(0, 1, kDashSolid, 4);
  c.SetBrush(kNoColor, 1);
  prf_->ResetCanvas();
}

// 2 * memCnt_ - 1 lines including the centre: memCnt_ = 5 draws k = -4 to 4, nine lines.
void TNewVerticalGraph::DrawDivisionLines(const TDblBox& area) {
  TExtCanvas& c = Canvas();
  c.SetPen(0, 1, kDashDot, 4);
  for (int32_t k = 1 - memCnt_; k <= memCnt_ - 1; ++k) {
    const double x = DivisionX(k);
    c.Line(x, area.Y, x, area.Y + area.Height);
  }
  c.SetPen(0, 1, kDashSolid, 4);
}

// --- Tolerance and free lines -------------------------------------------------------------

void TNewVerticalGraph::DrawTick(double x, double top, double height) {
  Canvas().Line(x, top, x, top + height);
}

// Each kind's pen comes from its font, and that kind's free lines follow right after its tolerance
// ticks. The pen goes back to solid at the end.
void TNewVerticalGraph::DrawToleranceLines(const std::vector<int32_t>& items, const std::vector<int32_t>& points,
                                           double runTop, double runHeight) {
  if (!HasScale()) return;
  // Ticks over the whole graph start at the run and end at the graph's bottom.
  const double height = keys_.FullAreaKyoyouLine ? box_.Y + box_.Height - runTop : runHeight;
  for (int32_t kind = 1; kind <= 3; ++kind) {
    if (!KindShown(kind)) continue;
    for (const int32_t item : items) {
      auto ticks = [&](int32_t first, int32_t last, double top, double h) {
        const std::string lowerRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Lower);
        const std::string upperRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Upper);
        ApplyFontCLPen(*prf_, kindFonts_[kind - 1]);
        for (const std::string& raw : {lowerRaw, upperRaw})
          if (!Blank(raw))
            if (const std::optional<double> x = Place(ValueOfText(raw))) DrawTick(*x, top, h);
        DrawFreeLineTicks(item, kind, lowerRaw, upperRaw, top, h);
      };
      // Per-point tolerances give each point's row its own tick, since the values may differ from
      // row to row.
      if (keys_.KKJChange) {
        for (size_t i = 0; i < points.size(); ++i)
          ticks(points[i], points[i], runTop + static_cast<double>(i) * rowH_, rowH_);
      } else {
        ticks(1, prf_->PointCount(), runTop, height);
      }
    }
  }
  Canvas().SetPen(0, 1, kDashSolid, 4);
}

// With OptLineColor each kind has its own font for free line n, keyed by the line's key plus the
// kind word; otherwise all kinds share one font.
TFontCL TNewVerticalGraph::FreeLineFont(int32_t n, int32_t kind) const {
  if (!keys_.OptLineColor) return freeFonts_[n - 1];
  TFontCL font;
  attribute_->GetFont(std::string(kFreeFontKeys[n - 1]) + kKindWords[kind - 1], font);
  font.Size = kLabelFontSize;
  return font;
}

// The value and label come from the line's percentage applied to the side's tolerance, with the
// opposite side also passed in. Lines not configured, or with an empty label, are skipped.
std::optional<TNewVerticalGraph::TFreeLine> TNewVerticalGraph::FreeLine(int32_t item, int32_t n, int32_t side,
                                                                       const std::string& lowerRaw,
                                                                       const std::string& upperRaw) const {
  const bool upper = side == YekSide::Upper;
  int32_t percent = 0;
  if (!TUNDrawLine::ReadNiniLine(*prf_, upper, percent, n - 1)) return std::nullopt;
  TFreeLine line;
  TUNDrawLine::GetNiniLineText(*prf_, percent, item, upper ? upperRaw : lowerRaw, upper ? lowerRaw : upperRaw,
                               line.Value, line.Label);
  if (line.Label.empty()) return std::nullopt;
  return line;
}

void TNewVerticalGraph::DrawFreeLineTicks(int32_t item, int32_t kind, const std::string& lowerRaw,
                                          const std::string& upperRaw, double top, double height) {
  // Free lines are drawn only for kinds where they are switched on.
  if (!TUNDrawLine::NiniKikakuOn(*prf_, kind)) return;
  for (int32_t n = 1; n <= kFreeLines; ++n) {
    ApplyFontCLPen(*prf_, FreeLineFont(n, kind));
    for (const int32_t side : {YekSide::Lower, YekSide::Upper})
      if (const std::optional<TFreeLine> line = FreeLine(item, n, side, lowerRaw, upperRaw))
        if (const std::optional<double> x = Place(line->Value)) DrawTick(*x, top, height);
  }
}

// --- Labels ------------------------------------------------------------------------

int32_t TNewVerticalGraph::TopLabelRow() const {
  // Label rows that fit in the item area, less one, between 1 and 20. Example: area = 4 line
  // heights gives 3. The small addend keeps 3.9999999 counting as 4.
  if (!(lineH_ > 0) || !(areaHeight_ > 0)) return 1;
  const double rows = std::floor(areaHeight_ / lineH_ + 1e-9) - 1;
  return static_cast<int32_t>(std::clamp(rows, 1.0, static_cast<double>(kMaxLabelRows)));
}

// Places a span in the row at y. Each label takes its width plus a blank, within reach of x.
// Returns false when the row is full there, and the caller then skips the text.
bool TNewVerticalGraph::KeepText(double y, double x, double width, double reach) {
  TLabelRows& rows = labelRows_[y];
  const double size = width + kLabelSpace;
  // With reach 0 the span may move only within its own size around x.
  const std::optional<double> at = rows.PlaceNear(x, size, x - size / 2 - reach, x + size / 2 + reach, reach);
  if (at) rows.Keep(*at, size);
  return at.has_value();
}

// A label moved off its line by the zero text may stand where the zero
// text puts it; else its near edge stays within a blank of its line. Rows
// further up are free only above the graph: further down the rows of the
// runs before lie there.
void TNewVerticalGraph::DrawLabel(const std::string& label, int32_t item, int32_t side, double value, double runTop,
                                  int32_t row, TFontCL font, bool namesLine) {
  // Unplaceable values draw nothing. A line already labelled in this run is skipped, so items
  // sharing a tolerance show it once.
  const std::optional<double> line = Place(value);
  if (!line || (namesLine && runNames_.Names(*line))) return;
  const double start = PlaceLabel(label, item, side, *line, value);
  const double width = LabelWidth(label), size = width + kLabelSpace;
  // The window reaches at least one label width plus a blank past the line, widened to cover where
  // PlaceLabel put it.
  const double low = std::min(*line - width - kLabelSpace, start - size / 2);
  const double high = std::max(*line + width + kLabelSpace, start + size / 2);
  // Only runs that start at the graph top may climb into the rows above, up to TopLabelRow.
  const int32_t last = runTop == box_.Y ? std::max(row, TopLabelRow()) : row;
  for (int32_t r = row; r <= last; ++r) {
    const double y = LabelRowY(runTop, r);
    TLabelRows& rows = labelRows_[y];
    const std::optional<double> x = rows.PlaceNear(start, size, low, high, kFarthest);
    // A full row sends the label on to the next row; if every row is full it is dropped.
    if (!x) continue;
    rows.Keep(*x, size);
    if (namesLine) runNames_.Keep(*x, size, *line);
    // font is a copy, so these changes do not touch the stored kind fonts.
    font.Align = kLabelAlign;
    // The label's colour tells its line apart; above the chart the label
    // stands on the item's box.
    font.KindColor = true;
    if (y < box_.Y) font = FontOnFill(*prf_, font, itemFill_);
    DrawMultiLineText(*prf_, {*x - width / 2, y, width, lineH_}, label, font);
    return;
  }
}

// Rows are shared out first so every kind keeps one row for both its lower and upper label.
void TNewVerticalGraph::DrawToleranceLabels(int32_t item, int32_t point, double runTop) {
  if (!HasScale()) return;
  const auto [first, last] = TolerancePoints(point);
  // The rows go by the label order; the places by the kinds' rank, the
  // standard value's label first.
  std::array<int32_t, 3> rows{};
  // Row 1 belongs to the scale labels when they are drawn, so tolerance labels start one row
  // further on.
  int32_t row = keys_.SclMojiFlg && !continuation_ ? 2 : 1;
  for (const int32_t kind : LabelKinds()) {
    if (!KindShown(kind)) continue;
    rows[kind - 1] = row;
    const bool any = !Blank(prf_->GetKikakuText(item, first, last, kind, YekSide::Lower)) ||
                     !Blank(prf_->GetKikakuText(item, first, last, kind, YekSide::Upper));
    // With OverlapKik a kind with text pushes the next kinds a row further. Example: kinds 3, 2, 1
    // where kind 2 has no text: rows 1, 2, 2.
    if (any && keys_.OverlapKik) ++row;
  }
  for (int32_t kind = 1; kind <= 3; ++kind) {
    if (!KindShown(kind)) continue;
    for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
      const std::string text = prf_->GetKikakuText(item, first, last, kind, side);
      if (Blank(text)) continue;
      const std::string raw = prf_->GetKikakuRaw(item, first, last, kind, side);
      const std::string label = rtl::Trim(FormatSignedDifference(text, raw, 0));
      // The value comes from the raw text, while the label is the formatted text; both sides go
      // through DrawLabel's overlap checks.
      DrawLabel(label, item, side, ValueOfText(raw), runTop, rows[kind - 1], kindFonts_[kind - 1], true);
    }
  }
}

// Rows start where the tolerance labels start, so free-line labels compete with them in labelRows_
// and move aside through PlaceNear.
void TNewVerticalGraph::DrawFreeLineLabels(int32_t item, int32_t point, double runTop) {
  if (!HasScale()) return;
  const auto [first, last] = TolerancePoints(point);
  int32_t row = keys_.SclMojiFlg && !continuation_ ? 2 : 1;
  for (const int32_t kind : LabelKinds()) {
    if (!KindShown(kind) || !TUNDrawLine::NiniKikakuOn(*prf_, kind)) continue;
    const std::string lowerRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Lower);
    const std::string upperRaw = prf_->GetKikakuRaw(item, first, last, kind, YekSide::Upper);
    bool drawnKind = false;
    for (int32_t n = 1; n <= kFreeLines; ++n) {
      for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
        const std::optional<TFreeLine> line = FreeLine(item, n, side, lowerRaw, upperRaw);
        if (!line) continue;
        DrawLabel(rtl::Trim(line->Label), item, side, line->Value, runTop, row, FreeLineFont(n, kind), true);
        drawnKind = true;
      }
    }
    // A kind moves later kinds down only when at least one of its free lines produced a label.
    if (drawnKind && keys_.OverlapKik) ++row;
  }
}

// The average is taken over all points regardless of the run. Its label is drawn before the line
// and is not recorded against the line, so tolerance labels can still name the same place.
void TNewVerticalGraph::DrawAverageLine(int32_t item, double runTop, double runHeight) {
  if (!HasScale()) return;
  const int32_t points = prf_->PointCount();
  const std::string text = prf_->GetAverageText(item, 1, points, 0, YekValueKind::Difference);
  const std::string raw = prf_->GetAverageRaw(item, 1, points, 0, YekValueKind::Difference);
  const std::string label = rtl::Trim(FormatSignedDifference(text, raw, 0));
  if (label.empty()) return;
  const double value = ValueOfText(raw);
  const std::optional<double> x = Place(value);
  if (!x) return;
  // Row 2 when scale labels take row 1.
  const int32_t rowsUp = keys_.SclMojiFlg ? 2 : 1;
  DrawLabel(label, item, YekSide::Lower, value, runTop, rowsUp, averageFont_, false);
  // With tolerances per point the line runs down the whole graph from the run.
  const double height = keys_.KKJChange ? box_.Y + box_.Height - runTop : runHeight;
  // The line's colour, width and dashes come from the average font.
  Canvas().SetPen(PrintColor(*prf_, averageFont_.Color), averageFont_.LineWidth, averageFont_.DashMask, 4);
  DrawTick(*x, runTop, height);
  Canvas().SetPen(0, 1, kDashSolid, 4);
}

// Difference text for value against the reference, with sign added and spaces trimmed.
std::string TNewVerticalGraph::SignedDifference(int32_t reference, double value) {
  return rtl::Trim(FormatSignedDifference(prf_->FormatDifference(reference, value),
                                          prf_->FormatDifferenceRaw(reference, value), 0));
}

// One label per division except the centre, which the zero label already holds.
void TNewVerticalGraph::DrawScaleLabels(int32_t reference) {
  if (!HasScale()) return;
  TFontCL font = FontOnFill(*prf_, generalFont_, itemFill_);
  font.Size = kLabelFontSize;
  font.Align = kLabelAlign;
  for (int32_t k = 1 - memCnt_; k <= memCnt_ - 1; ++k) {
    if (k == 0) continue;
    const double value = k * s_;
    const std::optional<double> x = Place(value);
    if (!x) continue;
    std::string text = SignedDifference(reference, value);
    // With SclMojiSignFlg a leading full-width plus or minus sign is removed, leaving the bare
    // number.
    if (keys_.SclMojiSignFlg)
      for (const char* sign : {"＋", "－"})
        if (text.starts_with(sign)) text = text.substr(std::string(sign).size());
    // The reserved width is the byte count capped at 3, so long texts may still be kept close
    // together.
    const double w = std::min(3.0, static_cast<double>(text.size()));
    if (!KeepText(LabelRowY(box_.Y, 1), *x, w, 0)) continue;
    // Drawn in the line just above the graph top, over the item box's fill.
    DrawMultiLineText(*prf_, {*x - w / 2, box_.Y - lineH_, w, lineH_}, text, font);
  }
}

// Labels the outermost divisions, ±(memCnt_ - 1) * s_. A zero scale makes Place fail, and both
// labels are skipped.
void TNewVerticalGraph::DrawScaleEndLabels(int32_t reference) {
  const double end = (memCnt_ - 1) * s_;
  prf_->ResetCanvas();
  TExtCanvas& c = Canvas();
  c.TextColor = InkOnFill(0, itemFill_);
  c.TextBackColor = kNoColor;
  for (const double value : {-end, end}) {
    const std::optional<double> x = Place(value);
    const std::string text = SignedDifference(reference, value);
    // Each end label is kept in row 1 only where the zero or scale labels leave room.
    if (!x || !KeepText(LabelRowY(box_.Y, 1), *x, LabelWidth(text), 0)) continue;
    const double values[3] = {*x, box_.Y, kCentreBottom};
    TDblPoint extent;
    c.TextOut(values, text, extent);
  }
}

// True when any shown kind has tolerance text over all points, or when GetValueBounds returns 0;
// the bounds themselves are not used.
bool TNewVerticalGraph::HasScaleInfo(int32_t item) {
  const int32_t points = prf_->PointCount();
  for (int32_t kind = 1; kind <= 3; ++kind) {
    if (!KindShown(kind)) continue;
    if (!Blank(prf_->GetKikakuText(item, 1, points, kind, YekSide::Lower)) ||
        !Blank(prf_->GetKikakuText(item, 1, points, kind, YekSide::Upper)))
      return true;
  }
  double lowest = 0, highest = 0;
  return prf_->GetValueBounds(item, 1, points, YekValueKind::Difference, 0, lowest, highest) == 0;
}

// --- Data line --------------------------------------------------------------------

void TNewVerticalGraph::DrawDataLine(int32_t item, const std::vector<int32_t>& points, double runTop) {
  // scale_ spans the chart's full half-range on each side over the box width. Here it only rejects
  // values beyond that range.
  if (!HasScale()) return;
  const double range = memCnt_ * s_;
  scale_.Init(-1, -range, range, box_.Width);
  scale_.Origin = box_.X;
  // The mark style is read only after SetItemMark, so it belongs to this item.
  prf_->SetItemMark(item);
  TMarkInfo& mark = *prf_->MarkStyle;
  std::vector<std::optional<TDblPoint>> placed;
  for (size_t i = 0; i < points.size(); ++i) {
    std::optional<TDblPoint> at;
    // Blank values, values outside the range and unplaceable values leave a gap in placed.
    if (!prf_->GetValueText(item, points[i], YekValueKind::Difference).empty()) {
      const double value = ValueOfText(prf_->GetValueRaw(item, points[i], YekValueKind::Difference));
      if (scale_.InRange(value))
        if (const std::optional<double> x = Place(value))
          at = TDblPoint{*x, runTop + static_cast<double>(i) * rowH_ + rowH_ / 2};
    }
    placed.push_back(at);
  }
  // Segments join only neighbours that are both placed, so a gap breaks the line.
  if (keys_.GraphLine)
    for (size_t i = 1; i < placed.size(); ++i)
      if (placed[i - 1] && placed[i]) mark.DrawLine(placed[i - 1]->X, placed[i - 1]->Y, placed[i]->X, placed[i]->Y);
  // Marks come after the lines so they sit on top of them.
  for (const std::optional<TDblPoint>& at : placed)
    if (at) mark.DrawMark(at->X, at->Y);
}
