/*
 * Draws a horizontal chart of the differences of a sheet's items at their survey points: a zero
 * line across the middle with divisions above and below, the limit lines of up to three tolerance
 * kinds with their free lines and coloured bands, maximum, scale-limit, average and hand-entered
 * value lines, and each item's line of values with marks. Init reads the attribute's fonts,
 * callouts and settings and fixes the geometry; Execute takes the point range and runs Draw, whose
 * steps depend on state set by earlier ones. Labels left of the plot are only noted while lines
 * are drawn; DrawValueLabels places them all at once, by rank. The zero, division, limit, free,
 * average and point lines go through LineAroundLabels, which breaks them around the per-point
 * labels kept so far. A value v stands at y = centre - v / full scale * unit length, so nothing
 * placed by value is drawn without a positive full scale.
 */
#include "prf/src/PrtParts/NewHorzGrp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/drawing/Mark.h"
#include "lib/drawing/SurfacePenGuard.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/UnFontCL.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Graph/HorizonGraphAttribute.h"
#include "prf/src/Draw/Data/Mesh.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/GraphWidth.h"
#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// The line fonts of the three tolerance kinds; every table of this kind is indexed by kind minus
// one.
constexpr const char* kLineFontKeys[] = {"規格値ライン", "管理基準値ライン", "社内規格値ライン"};
constexpr const char* kNiniFontKeys[] = {"任意線１", "任意線２", "任意線３"};
// Fonts of the per-point limit labels drawn inside the plot; ReadFonts reads them only when the
// per-point setting is on.
constexpr const char* kKikakuCalloutFontKeys[] = {"規格値吹き出し(グラフ内)", "管理基準値吹き出し(グラフ内)",
                                                  "社内規格値吹き出し(グラフ内)"};
// Fonts of the free lines' labels drawn inside the plot in per-point mode, indexed by free line.
constexpr const char* kNiniCalloutFontKeys[] = {"任意線１吹き出し(グラフ内)", "任意線２吹き出し(グラフ内)",
                                                "任意線３吹き出し(グラフ内)"};
// Common-settings keys of the flags that let each kind colour its bands; Init reads them with
// kBandFlagWhenMissing as the default.
constexpr const char* kKindColorKeys[] = {"MCKikFlg", "MCKijFlg", "MCSnkFlg"};
// Free-line fonts of one kind carry the kind's word after their key.
constexpr const char* kKindWords[] = {"（規格値）", "（管理基準値）", "（社内規格値）"};
// Raised by DrawKikakuLines when the limits are drawn per point but the scale labels are switched
// off.
constexpr const char* kPerPointError = "許容範囲を測点毎に描画する場合は、目盛りを出力する";
// The number of free lines; the band edge tables in DrawItemBands hold one more slot, for the
// kind's own tolerance.
constexpr int32_t kFreeLines = 3;
// The upper bound on the number of divisions CopySettings accepts from the attribute.
constexpr int32_t kMaxDivisions = 1000;
// Millimetres in one column, a tenth of an inch, for sizing the graph-paper mesh in whole
// millimetres.
constexpr double kMmPerColumn = 2.54;
// Band edges off the chart's top and bottom stand this far inside the band.
constexpr double kBandInset = 0.1;
constexpr double kLabelGap = 0.5;  // columns between a value label and the plot
// Places further from the centre line lie beyond any device's coordinates.
constexpr double kFarthestLine = 1e6;
// Where the scale title and the unit label start, right of the chart's left edge.
constexpr double kTitleIndent = 0.2;

// Text engine flags: left, centred, right, each vertically centred.
constexpr double kLeftMiddle = 32, kCentreMiddle = 33, kRightMiddle = 34;
// Font alignments of the labels of a point column: left and bottom, left and top.
constexpr int32_t kLeftBottom = 0, kLeftTop = 48;
// Sides of a line as the masks of the limit lines give them.
constexpr int32_t kLowerSide = 1, kUpperSide = 2;
// Style bits of the limit lines: the labels, the lines.
constexpr int32_t kStyleLabels = 1, kStyleLines = 2;
// A line is a sixth of an inch, 12 points: a 9-point font stands 9 / 12 = 0.75 lines high.
constexpr double kPointsPerLine = 12;

// A text of only blanks counts as no value, like an empty one.
bool Blank(const std::string& text) { return rtl::Trim(text).empty(); }

// Draws a text and gives its height (0 when nothing was drawn).
double TextAt(TExtCanvas& canvas, std::initializer_list<double> values, const std::string& text) {
  // TextOut fills the extent; the callers pass x, y and an alignment flag, with a box width before
  // the flag, or -1 and an angle.
  TDblPoint extent;
  canvas.TextOut(std::span<const double>(values.begin(), values.size()), text, extent);
  return extent.Y;
}

}  // namespace

THorzGrp::THorzGrp() = default;

THorzGrp::~THorzGrp() = default;

// The plug-in's drawing canvas; usable only after Init has set prf_.
TExtCanvas& THorzGrp::Canvas() const { return *prf_->DrawCanvas; }

// --- Set-up ------------------------------------------------------------------

void THorzGrp::Init(TFrmOrigin& page, const THorizonGraphAttribute& attribute, const TDblBox& rect,
                    const TIntegerList& items, const TIntegerList& points, int32_t pointsPerChart) {
  // The page must carry a plug-in: every draw goes through its canvas and values.
  rtl::Assert(page.Plugin != nullptr);
  prf_ = page.Plugin;
  attribute_ = &attribute;
  // The lists are kept by address, not copied, so the caller's lists must outlive the Execute that
  // follows.
  items_ = &items;
  points_ = &points;
  // At least one point per chart, since the pitch divides the plot width by it: 0 or a negative
  // count gives 1.
  pointsPerChart_ = std::max(pointsPerChart, 1);
  // The point range stays 0 to 0 unless Execute finds points in the list.
  firstPoint_ = lastPoint_ = 0;
  ReadFonts();
  ReadCallouts();
  // CopySettings must come before SetGeometry, which reads the mesh flags and divisions it sets,
  // and SetGeometry before SetupMesh, which reads the plot edges and mesh step.
  CopySettings();
  SetGeometry(rect);
  // Both start at the attribute's largest label width; SetLabelWidth narrows labelWidth_ at each
  // draw from maxLabelWidth_.
  labelWidth_ = maxLabelWidth_ = attribute.Grp.MaxMjWid;
  SetupMesh();
  const TExtStringList& common = prf_->CommonSettings();
  // Whether each kind's bands are coloured, read once here rather than at each draw.
  for (int32_t k = 0; k < 3; ++k) kindColors_[k] = common.ReadBool(kKindColorKeys[k], kBandFlagWhenMissing);
  for (int32_t n = 1; n <= kFreeLines; ++n) {
    // A free line colours bands only when it is set up on either side and its own colour flag is
    // on.
    const bool setUp = TUNDrawLine::NiniLineOn(*prf_, false, n - 1) || TUNDrawLine::NiniLineOn(*prf_, true, n - 1);
    niniColors_[n - 1] = setUp && common.ReadBool("MCOpt" + std::to_string(n) + "Flg", kBandFlagWhenMissing);
  }
  // Execute draws nothing until this point has been reached.
  initialised_ = true;
}

void THorzGrp::ReadFonts() {
  for (int32_t k = 0; k < 3; ++k) {
    GetLineFont(kLineFontKeys[k], kikakuFonts_[k]);
    GetLineFont(kNiniFontKeys[k], niniFonts_[k]);
  }
  // The unit font serves both the scale title and the unit label.
  attribute_->GetFont("単位", unitFont_);
  // Outside per-point mode the callout fonts are not read and keep whatever values they already
  // held.
  if (!attribute_->Grp.KKJChange) return;
  for (int32_t k = 0; k < 3; ++k) {
    GetLineFont(kKikakuCalloutFontKeys[k], kikakuCalloutFonts_[k]);
    GetLineFont(kNiniCalloutFontKeys[k], niniCalloutFonts_[k]);
  }
}

void THorzGrp::GetLineFont(const std::string& key, TFontCL& font) const {
  attribute_->GetFont(key, font);
  // Every line and free-line font read through here carries KindColor set, whatever the attribute
  // stored.
  font.KindColor = true;
}

void THorzGrp::ReadCallouts() {
  // Rebuilt at each Init; entries are read by index 2 * (kind or free line - 1) + side, lower side
  // first, so a shorter list leaves later labels without callout.
  kikakuCallouts_.clear();
  for (int32_t i = 0; i < attribute_->KikakuFukidashiCount(); ++i)
    kikakuCallouts_.push_back(attribute_->KikakuFukidashiText(i));
  niniCallouts_.clear();
  for (int32_t i = 0; i < attribute_->NiniFukidashiCount(); ++i)
    niniCallouts_.push_back(attribute_->NiniFukidashiText(i));
}

void THorzGrp::CopySettings() {
  const THorizonGraphKeys& g = attribute_->Grp;
  scaleTitle_ = g.SKmkUnit;
  maxLineFlags_ = g.MaxLineFlg;
  // The divisions divide the scale: at least one, and no more than merge
  // into a fill anyway.
  divisions_ = std::clamp(g.MemCnt, 1, kMaxDivisions);
  meshFlags_ = g.MeshFlg;
  frameFlags_ = g.MonoFlg;
  averageFlags_ = g.AveLineFlg;
  // Above and below start alike; DrawNiniLine clears a side when a free line falls on it, and
  // DrawKikakuLines resets both per draw.
  scaleLabels_ = scaleLabelsAbove_ = scaleLabelsBelow_ = g.SclMojiFlg;
  niniLabels_.fill(g.OptMojiFlg);
  staggerLabels_ = g.OptMoveFlg;
  bridgeGaps_ = g.GrpLine;
  fontPerKind_ = g.OptKKJFlg;
  leftLine_ = g.GraphLeftLineFlg;
  leftLineWidth_ = g.GraphLeftLineWidth;
  bottomLine_ = g.GraphBottomLineFlg;
  bottomLineWidth_ = g.GraphBottomLineWidth;
  perPoint_ = g.KKJChange;

  // Each item's limits are drawn separately only when the attribute asks, the chart and the sheet
  // both have two items or more, and MtmFlg is 0.
  allKinds_ = g.AllKKJFlg && ItemCount() >= 2 && prf_->ItemCount() >= 2 && g.MtmFlg == 0;
  bool anyFreeLine = false;
  // A kind draws free lines only when some free line is on for either side and the attribute gives
  // that kind free lines.
  for (int32_t n = 0; n < kFreeLines; ++n)
    anyFreeLine = anyFreeLine || attribute_->NiniDnFlg(n) || attribute_->NiniUpFlg(n);
  for (int32_t k = 0; k < 3; ++k) kindNini_[k] = anyFreeLine && attribute_->NiniKikaku(k);
  // The factor chooses how GetKikakuValue reads tolerances: 1 over the given points, 3 from the
  // first point of the most frequent condition, 2 as a range.
  switch (attribute_->KikakuValueMode()) {
    case kvNormal: factor_ = 1; break;
    case kvMost: factor_ = 3; break;
    case kvMaxMin: factor_ = 2; break;
    // Any other mode ends the set-up with an assertion failure.
    default: throw rtl::EAssertionFailed("未知のタイプです");
  }
  // Per-point and all-kinds charts always read tolerances as ranges, whatever the attribute's
  // mode.
  if (perPoint_ || allKinds_) factor_ = 2;
}

void THorzGrp::SetGeometry(const TDblBox& rect) {
  left_ = rect.X;
  top_ = rect.Y;
  width_ = rect.Width;
  height_ = rect.Height;
  bottom_ = top_ + height_;
  centerY_ = top_ + height_ / 2;
  const bool paper = (meshFlags_ & 2) != 0;
  // The title column's width comes from the helper, given the points per chart, paper mode, the
  // attribute's title width and the frame width.
  titleWidth_ = TitleColumnWidth(pointsPerChart_, paper, attribute_->Grp.TitleWidth, width_);
  plotLeft_ = left_ + titleWidth_;
  right_ = left_ + width_;
  plotWidth_ = width_ - titleWidth_;
  labelBox_ = {left_, left_ + titleWidth_, top_, bottom_};
  // The width of one point column: a 50-column plot of 10 points gives 5 columns per point.
  pitch_ = std::fabs(plotWidth_) / pointsPerChart_;
  if (paper) {
    // On graph paper the plot width in whole millimetres, split evenly over the points: 50 columns
    // is 127 mm, and 10 points give a mesh step of 12 mm.
    const double mm = std::floor(RoundToDigits(1, std::fabs(plotWidth_) * kMmPerColumn));
    meshStep_ = std::trunc(mm / pointsPerChart_);
  }
  // Off paper the full scale reaches from the centre to one line below the top: a frame 20 lines
  // high from 0 gives centre 10 and 9 lines.
  const double halfRange = paper ? divisions_ * LinesPerCm : centerY_ - top_ - 1;
  // Divided by the graph width of the common settings, this is the length in lines that the full
  // scale takes from the centre.
  unitLength_ = halfRange / ReadGraphWidth(prf_->CommonSettings());
}

void THorzGrp::Execute() {
  if (!initialised_) return;
  // Without points the range keeps the 0 to 0 Init set.
  if (PointCount() > 0) SetPointRange();
  Draw();
}

void THorzGrp::SetPointRange() {
  // PointNumberX places a point number relative to the first point of the list, so the list is
  // expected in ascending order.
  firstPoint_ = PointAt(0);
  lastPoint_ = PointAt(PointCount() - 1);
}

void THorzGrp::SetupMesh() {
  // The mesh is set up only in graph-paper mode, flag bit 2.
  if ((meshFlags_ & 2) == 0) return;
  mesh_.Left = plotLeft_;
  mesh_.Right = right_;
  mesh_.SetTop(top_);
  mesh_.SetBottom(bottom_);
  mesh_.PointStep = meshStep_;
  mesh_.Color = prf_->KikakuColor(0);
  mesh_.LoadSettings(prf_->CommonSettings());
}

// --- Places --------------------------------------------------------------------

std::optional<double> THorzGrp::ValueY(double v) const {
  // Without a positive finite full scale and unit length no value has a place.
  const bool scaled = std::isfinite(fullScale_) && fullScale_ > 0 && std::isfinite(unitLength_) && unitLength_ > 0;
  if (!scaled) return std::nullopt;
  // Up is positive: with full scale 10, unit length 5 and centre 10, v = 4 stands at 10 - 4 / 10 *
  // 5 = 8.
  const double y = centerY_ - v / fullScale_ * unitLength_;
  // Places further than kFarthestLine from the centre, and NaN, for which the comparison fails,
  // give no place.
  if (!(std::fabs(y - centerY_) <= kFarthestLine)) return std::nullopt;
  return y;
}

// The middle of column i: plot left 10, pitch 5 and i = 2 give 10 + 10 + 2.5 = 22.5.
double THorzGrp::PointX(int32_t i) const { return plotLeft_ + i * pitch_ + pitch_ / 2; }

// A column by point number rather than list index: points before the first one fall left of the
// plot.
double THorzGrp::PointNumberX(int32_t point) const { return PointX(point - firstPoint_); }

// --- Values of the host --------------------------------------------------------

std::string THorzGrp::GetKikakuValue(int32_t item, int32_t first, int32_t side, int32_t kind, int32_t last) {
  // A hidden kind gives an empty text, which callers read as no tolerance.
  if (!kindShown_[kind - 1]) return {};
  // Factor 2 reads the range from first to last, factor 3 starts at the first point of the item's
  // most frequent condition, factor 1 reads from first.
  switch (factor_) {
    case 2: return prf_->GetKikakuRangeRaw(item, first, last, kind, side);
    case 3: {
      const int32_t start = FirstPointOfCondition(*prf_, item, MostFrequentCondition(*prf_, item));
      return prf_->GetKikakuRaw(item, start, last, kind, side);
    }
    default: return prf_->GetKikakuRaw(item, first, last, kind, side);
  }
}

std::string THorzGrp::CommonDifferenceUnit() {
  // A unit only when every item of the chart shows the same difference unit; one that differs
  // gives an empty text, and DrawUnitLabel then draws nothing.
  if (ItemCount() == 0) return {};
  const std::string unit = prf_->Items(ItemAt(0)).DifferenceUnit().GetText();
  for (int32_t i = 1; i < ItemCount(); ++i)
    if (prf_->Items(ItemAt(i)).DifferenceUnit().GetText() != unit) return {};
  return unit;
}

// --- The chart -----------------------------------------------------------------

void THorzGrp::Draw() {
  // The guards are held across the whole draw, through the scale title and unit label.
  TSurfacePenGuard pen(Canvas());
  TCanvasResetGuard font(*prf_);
  DrawFrame();
  FillTitleBox();
  DrawBody();
  DrawScaleTitle();
  DrawUnitLabel();
}

void THorzGrp::DrawBody() {
  // The label stores are emptied first so that nothing kept by a previous draw moves or hides this
  // one's labels.
  labelRows_.Clear();
  staggerRows_.Clear();
  valueLabels_.clear();
  columnLabels_.Clear();
  InitKinds();
  // The kinds are settled before the scale, which asks the host for a factor only for shown kinds.
  CheckCommonKinds();
  ComputeScale();
  // ScanData reads the shown kinds to decide whether there is data at all.
  ScanData();
  DrawBands();
  DrawGraphPaper();
  // The label width must be fixed before any label is drawn, including the input value's caption.
  SetLabelWidth();
  DrawZero();
  DrawKikakuLines();
  // The maximum deviation must be known before DrawMaxLines.
  FindMaxDeviation();
  DrawMaxLines();
  DrawScaleLimitLines();
  // Coming after the maximum and scale-limit lines, it draws the per-point scale labels only when
  // neither of them did.
  DrawPerPointScaleLabels();
  DrawAverageLine();
  // All notes must be in before this, while the input value's caption, drawn after it, keeps clear
  // of what it placed.
  DrawValueLabels();
  DrawInputValueLine();
  DrawEdgeLines();
  // The data lines come last, over every line and band.
  DrawDataLines();
}

void THorzGrp::DrawFrame() {
  // The frame is drawn only when some of its four edge bits are set and kind 0 has no colour.
  if ((frameFlags_ & 15) == 0 || prf_->KikakuColor(0) != kNoColor) return;
  Canvas().SetPen(0, 1, kDashSolid, 4);
  DrawFrameEdges();
}

void THorzGrp::DrawFrameEdges() {
  TExtCanvas& c = Canvas();
  // Bits 1, 2, 4 and 8 draw the left, bottom, right and top edges of the plot.
  if (frameFlags_ & 1) c.Line(plotLeft_, top_, plotLeft_, bottom_);
  if (frameFlags_ & 2) c.Line(plotLeft_, bottom_, right_, bottom_);
  if (frameFlags_ & 4) c.Line(right_, top_, right_, bottom_);
  if (frameFlags_ & 8) c.Line(plotLeft_, top_, right_, top_);
}

void THorzGrp::FillTitleBox() {
  // Reset at each draw; titleFill_ decides the inks of the title column's texts.
  titleFill_ = kNoColor;
  // The title box is filled only for a chart of one item, with items on the sheet and item titles
  // asked for.
  if (prf_->ItemCount() == 0 || !attribute_->Grp.IsKmkDraw || ItemCount() != 1) return;
  labelBox_.Fill(*prf_, ItemAt(0));
  // In monochrome the box is filled but its colour is not recorded, so title texts keep their own
  // ink.
  if (!prf_->Monochrome) titleFill_ = prf_->ItemColor(ItemAt(0));
}

void THorzGrp::InitKinds() {
  for (int32_t k = 0; k < 3; ++k) kindShown_[k] = attribute_->KikakuVisible(k);
}

void THorzGrp::CheckCommonKinds() {
  // In all-kinds mode each item draws its own limits, so the items need not agree.
  if (allKinds_) return;
  const int32_t last = prf_->PointCount();
  for (int32_t kind = 1; kind <= 3; ++kind) {
    std::string lower, upper;
    // The loop stops as soon as the kind is hidden, so each later assignment acts as an and over
    // the items.
    for (int32_t i = 0; i < ItemCount() && kindShown_[kind - 1]; ++i) {
      const std::string l = GetKikakuValue(ItemAt(i), 1, YekSide::Lower, kind, last);
      const std::string u = GetKikakuValue(ItemAt(i), 1, YekSide::Upper, kind, last);
      if (i == 0) {
        lower = l;
        upper = u;
        // The first item shows the kind only when at least one side has a tolerance.
        kindShown_[kind - 1] = !Blank(l) || !Blank(u);
      } else {
        // Every later item must give the same texts on both sides: lower -10 for one item and -12
        // for another hides the kind.
        kindShown_[kind - 1] = l == lower && u == upper;
      }
    }
  }
}

void THorzGrp::ComputeScale() {
  // Cleared first, so a failing scale leaves none rather than the last draw's.
  fullScale_ = 0;
  if (ItemCount() < 1) return;
  std::vector<int32_t> items;
  for (int32_t i = 0; i < ItemCount(); ++i) items.push_back(ItemAt(i));
  // A hidden kind asks for factor 0.
  auto factor = [this](int32_t kind) { return kindShown_[kind - 1] ? factor_ : 0; };
  const double step = prf_->GetChartScale(items, 1, prf_->PointCount(), factor(1), factor(2), factor(3), divisions_);
  // A step that is not a positive number gives no scale: nothing that needs
  // one is placed.
  if (std::isfinite(step) && step > 0) fullScale_ = divisions_ * step;
}

void THorzGrp::ScanData() {
  // Shown tolerances count as data; otherwise the scan stops at the first item and point with a
  // difference.
  hasData_ = kindShown_[0] || kindShown_[1] || kindShown_[2];
  const int32_t points = prf_->PointCount();
  for (int32_t i = 0; i < ItemCount() && !hasData_; ++i)
    for (int32_t p = 1; p <= points && !hasData_; ++p)
      hasData_ = !prf_->GetValueText(ItemAt(i), p, YekValueKind::Difference).empty();

  sameUnit_ = true;
  scaleFormat_.clear();
  // Without items the scale format stays empty.
  if (ItemCount() == 0) return;
  const int32_t first = ItemAt(0);
  int32_t decimals = prf_->ItemChartDecimals(first);
  const std::string unit = prf_->Items(first).DifferenceUnit().GetText();
  const std::string format = prf_->Items(first).DifferenceFormat();
  const int32_t type = prf_->ItemValueType(first);
  bool separators = false;
  const int32_t itemCount = prf_->ItemCount();
  for (int32_t i = 1; i < ItemCount(); ++i) {
    const int32_t item = ItemAt(i);
    // Items beyond the host's count are skipped.
    if (item < 1 || item > itemCount) continue;
    // The scale format takes the largest decimals of the items.
    decimals = std::max(decimals, prf_->ItemChartDecimals(item));
    const std::string itemFormat = prf_->Items(item).DifferenceFormat();
    // A later item whose format holds an F switches the scale format's conversion from f to n.
    separators = separators || itemFormat.find('F') != std::string::npos;
    // The items count as alike only when unit, difference format and value type all match the
    // first item's.
    sameUnit_ = sameUnit_ && prf_->Items(item).DifferenceUnit().GetText() == unit && itemFormat == format &&
                prf_->ItemValueType(item) == type;
  }
  // Decimals 2 without F give "%10.2f".
  scaleFormat_ = "%10." + std::to_string(decimals) + (separators ? "n" : "f");
}

// --- Bands, divisions, graph paper ---------------------------------------------

void THorzGrp::DrawBands() {
  // Bands need flag bit 1; the divisions below are drawn with them.
  if ((meshFlags_ & 1) == 0) return;
  const bool anyKind = kindShown_[0] || kindShown_[1] || kindShown_[2];
  // With no shown kind or no items the whole plot is filled with the colour of kind 0.
  if (!anyKind || ItemCount() == 0) {
    FillRows(prf_->KikakuColor(0), top_, bottom_, plotLeft_, right_);
  } else if (HasScale()) {
    const int32_t itemCount = prf_->ItemCount();
    for (int32_t i = 0; i < ItemCount(); ++i) {
      const int32_t item = ItemAt(i);
      if (item > itemCount) continue;
      // Outside per-point mode one band per kind runs over the whole plot, read over all points.
      if (!perPoint_) {
        DrawItemBands(item, 1, prf_->PointCount(), plotLeft_, right_);
        continue;
      }
      for (int32_t c = 0; c < PointCount(); ++c) {
        const int32_t point = PointAt(c);
        // Per point each listed point fills its own column from its own tolerances.
        const double x = plotLeft_ + (point - firstPoint_) * pitch_;
        DrawItemBands(item, point, point, x, x + pitch_);
      }
    }
  }
  // After the bands, so the divisions stand on top of them.
  DrawDivisions();
}

void THorzGrp::DrawItemBands(int32_t item, int32_t first, int32_t last, double x1, double x2) {
  // The edges' sources of one side: 0 the kind's tolerance, n free line n.
  using TSources = std::array<std::optional<double>, kFreeLines + 1>;
  auto edge = [](const TSources& sources, int32_t k, double chartEdge) {
    for (int32_t s = 0; s < kFreeLines + 1; ++s)
      if (const std::optional<double>& v = sources[(k + s) % (kFreeLines + 1)]) return *v;
    return chartEdge;
  };
  // The values at the chart's bottom and top, ValueY turned round: full scale 10, unit length 9,
  // centre 10 and bottom 20 give about -11.1.
  const double lowest = fullScale_ * (centerY_ - bottom_) / unitLength_;
  const double highest = fullScale_ * (centerY_ - top_) / unitLength_;
  for (int32_t kind = 1; kind <= 3; ++kind) {
    // A kind colours bands only when shown and when its colour flag is on.
    if (!kindShown_[kind - 1] || !kindColors_[kind - 1]) continue;
    const std::string lowerRaw = GetKikakuValue(item, first, YekSide::Lower, kind, last);
    const std::string upperRaw = GetKikakuValue(item, first, YekSide::Upper, kind, last);
    // Outside per-point mode a kind without tolerances still fills between the chart edges.
    if (perPoint_ && Blank(lowerRaw) && Blank(upperRaw)) continue;
    TSources lower, upper;
    if (!Blank(lowerRaw)) lower[0] = ValueOfText(lowerRaw);
    if (!Blank(upperRaw)) upper[0] = ValueOfText(upperRaw);
    for (int32_t n = 1; n <= kFreeLines; ++n) {
      // Each free line's value is worked out from this side's tolerance and the other side's.
      lower[n] = NiniValue(item, YekSide::Lower, n, lowerRaw, upperRaw);
      upper[n] = NiniValue(item, YekSide::Upper, n, upperRaw, lowerRaw);
    }
    for (int32_t k = 0; k <= kFreeLines; ++k) {
      // The tolerance band always comes first; a free line's band needs both its colour flag and
      // the kind's free lines.
      if (k > 0 && !(niniColors_[k - 1] && kindNini_[kind - 1])) continue;
      const double low = edge(lower, k, lowest), high = edge(upper, k, highest);
      // An empty or inverted band is skipped; later bands paint over earlier ones, the tolerance
      // band in the kind's colour, free line n in colour n + 3.
      if (low < high) FillBand(prf_->KikakuColor(k == 0 ? kind : k + 3), low, high, x1, x2);
    }
  }
}

std::optional<double> THorzGrp::NiniValue(int32_t item, int32_t side, int32_t n, const std::string& thisSide,
                                          const std::string& otherSide) {
  int32_t percent = 0;
  // A free line not set up on this side gives none.
  if (!TUNDrawLine::ReadNiniLine(*prf_, side == YekSide::Upper, percent, n - 1)) return std::nullopt;
  double value = 0;
  std::string text;
  TUNDrawLine::GetNiniLineText(*prf_, percent, item, thisSide, otherSide, value, text);
  // A free line worth exactly 0 counts as absent.
  if (value == 0) return std::nullopt;
  return value;
}

void THorzGrp::FillBand(int32_t color, double lower, double upper, double x1, double x2) {
  // A band is filled only when both of its edges have a place.
  const std::optional<double> bottom = ValueY(lower), top = ValueY(upper);
  if (bottom && top) FillRows(color, *top, *bottom, x1, x2);
}

void THorzGrp::FillRows(int32_t color, double y1, double y2, double x1, double x2) {
  // Edges are compared to the chart's top and bottom to 10 digits.
  auto onEdge = [this](double y) { return CompareDigits(10, y, top_) == 0 || CompareDigits(10, y, bottom_) == 0; };
  // Inner edges move 0.1 into the band: a band from 3 to 7 is filled from 3.1 to 6.9.
  if (!onEdge(y1)) y1 += kBandInset;
  if (!onEdge(y2)) y2 -= kBandInset;
  TExtCanvas& c = Canvas();
  c.SetPen(kNoColor, 1, kDashSolid, 4);
  c.SetBrush(color, color == kNoColor ? 1 : 0);
  c.Rectangle(x1, y1, x2, y2);
  // Coloured fills are reported to the host with their box.
  if (color != kNoColor) prf_->NoteFill({x1, y1, x2 - x1, y2 - y1}, color);
}

bool THorzGrp::DivisionsDrawn() const {
  // True exactly when DrawDivisions or DrawDottedDivisions draws: bands with items on the sheet,
  // or graph paper while kind 0 has no colour.
  const bool overBands = (meshFlags_ & 1) && prf_->ItemCount() > 0;
  return overBands || ((meshFlags_ & 2) && prf_->KikakuColor(0) == kNoColor);
}

void THorzGrp::DrawDivisions() {
  if (prf_->ItemCount() == 0) return;
  Canvas().SetPen(0, 1, kDashDot, 4);
  DrawDivisionLines();
}

void THorzGrp::DrawDottedDivisions() {
  Canvas().SetPen(0, 1, kDashDash, 4);
  DrawDivisionLines();
  // The solid pen is restored for the lines that follow.
  Canvas().SetPen(0, 1, kDashSolid, 4);
}

void THorzGrp::DrawDivisionLines() {
  for (int32_t k = 1; k <= divisions_; ++k) {
    // Unit length 9 and 3 divisions give lines at the centre ± 3, ± 6 and ± 9, the last at the
    // full scale.
    const double offset = unitLength_ * k / divisions_;
    PlotLine(centerY_ - offset);
    PlotLine(centerY_ + offset);
  }
}

void THorzGrp::DrawGraphPaper() {
  if ((meshFlags_ & 2) == 0) return;
  mesh_.Draw(Canvas());
  // On graph paper the divisions are dotted and only when kind 0 has no colour.
  if (prf_->KikakuColor(0) == kNoColor) DrawDottedDivisions();
}

void THorzGrp::PlotLine(double y) { LineAroundLabels(plotLeft_, y, right_, y); }

// --- Labels, zero line, edge lines -------------------------------------------------

void THorzGrp::SetLabelWidth() {
  labelWidth_ = maxLabelWidth_;
  const bool niniLabel = niniLabels_[0] || niniLabels_[1] || niniLabels_[2];
  const bool kindNini = kindNini_[0] || kindNini_[1] || kindNini_[2];
  // Staggered free-line labels take a third of the largest width beside a scale title, else half:
  // 6 columns give 2 or 3.
  if (staggerLabels_ && niniLabel && kindNini && labelWidth_ > 0)
    labelWidth_ = maxLabelWidth_ / (scaleTitle_ ? 3 : 2);
  else if (scaleTitle_ || attribute_->Grp.UniFlg != 0)
    labelWidth_ = maxLabelWidth_ / 2;
}

void THorzGrp::NoteValueLabel(TLabelRank rank, double own, double at, const std::string& text, const TFontCL& font,
                              std::optional<double> line, bool staggered, int32_t kind) {
  // Only recorded: DrawValueLabels places and draws every note.
  valueLabels_.push_back({rank, kind, own, at, line, text, font, staggered});
}

void THorzGrp::DrawValueLabels() {
  // The stable sort orders by rank, then kind, keeping note order among equals.
  std::stable_sort(valueLabels_.begin(), valueLabels_.end(), [](const TValueLabel& a, const TValueLabel& b) {
    return std::pair{a.Rank, a.Kind} < std::pair{b.Rank, b.Kind};
  });
  for (const TValueLabel& label : valueLabels_) {
    if (Blank(label.Text)) continue;
    // A free line's label is dropped when its line already carries a label in either row store.
    const bool named = label.Line && (labelRows_.Names(*label.Line) || staggerRows_.Names(*label.Line));
    if (label.Rank == TLabelRank::FreeLine && named) continue;
    // Staggered labels keep their own rows, so they do not push the others away.
    TLabelRows& rows = label.Staggered ? staggerRows_ : labelRows_;
    const double size = label.Font.Size, smallest = SmallestShare(label.Rank);
    // Beside gives a place near the label's own line and within reach of where it was noted,
    // possibly shrunk to a share of its size, or none.
    const std::optional<TLabelRows::TCaption> place =
        rows.Beside(label.Own, label.At, size / kPointsPerLine, top_, bottom_, centerY_, smallest);
    if (!place) continue;
    // Fonts come in whole points: one the share rounds below yields.
    TFontCL font = label.Font;
    // Size 10 at a share of 0.85 gives 8 points; the small epsilon keeps 8.999999 from dropping to
    // 8.
    font.Size = static_cast<int32_t>(std::floor(size * place->Scale + 1e-9));
    // A label that would shrink below its rank's smallest share is dropped.
    if (font.Size < 1 || CompareDigits(10, font.Size, size * smallest) < 0) continue;
    const double shown = font.Size / kPointsPerLine;
    // The mean's label takes its own width, whatever the label width.
    const bool ownWidth = labelWidth_ <= 0 || label.Rank == TLabelRank::Mean;
    // Without a label width the width follows the text's length in bytes and the font size.
    const double width =
        ownWidth ? TextWidthCols(static_cast<double>(label.Text.size()), font.Size) : labelWidth_;
    // Staggered labels move left by one width, forming a second column beside the first.
    const double right = plotLeft_ - kLabelGap - (label.Staggered ? width : 0);
    ApplyFontCLFont(*prf_, font);
    if (ownWidth)
      TextAt(Canvas(), {right, place->Y, kRightMiddle}, label.Text);
    else
      TextAt(Canvas(), {right - width, place->Y, width, kRightMiddle}, label.Text);
    // The row keeps the label's place and, when it has one, its line, which hides later free-line
    // labels of the same line.
    if (label.Line)
      rows.Keep(place->Y, shown, *label.Line);
    else
      rows.Keep(place->Y, shown);
  }
  valueLabels_.clear();
}

void THorzGrp::DrawZero() {
  DrawZeroLine();
  DrawZeroLabel();
}

void THorzGrp::DrawZeroLine() {
  // The zero line is drawn with a default font's pen.
  ApplyLinePen(TFontCL{});
  PlotLine(centerY_);
}

void THorzGrp::DrawZeroLabel() {
  // The zero label is noted on the zero line so free-line labels of that line are dropped.
  NoteValueLabel(TLabelRank::Zero, centerY_, centerY_, FormatSignedDifference("0", "0", 0), TitleFont(TFontCL{}, 0),
                 centerY_);
}

void THorzGrp::DrawEdgeLines() {
  TExtCanvas& c = Canvas();
  if (leftLine_) {
    c.SetPen(0, leftLineWidth_, kDashSolid, 4);
    c.Line(plotLeft_, top_, plotLeft_, bottom_);
  }
  // Point borders come with bands unless the lines stand on the point centres instead.
  if ((meshFlags_ & 1) && !attribute_->Grp.LineOnSkt) DrawPointBorders();
  if (attribute_->Grp.LineOnSkt) DrawPointCentres();
  if (bottomLine_) {
    c.SetPen(0, bottomLineWidth_, kDashSolid, 4);
    // The bottom line runs under the title column too, from the frame's left edge.
    c.Line(left_, bottom_, right_, bottom_);
  }
}

void THorzGrp::DrawPointBorders() {
  Canvas().SetPen(0, 1, kDashSolid, 4);
  // Borders only between columns: 4 points per chart give 3 lines.
  for (int32_t a = 2; a <= pointsPerChart_; ++a) {
    const double x = plotLeft_ + (a - 1) * pitch_;
    LineAroundLabels(x, top_, x, bottom_);
  }
}

void THorzGrp::DrawPointCentres() {
  Canvas().SetPen(0, 1, kDashSolid, 4);
  for (int32_t i = 0; i < PointCount(); ++i) LineAroundLabels(PointX(i), top_, PointX(i), bottom_);
}

// --- Data lines ------------------------------------------------------------------

void THorzGrp::DrawDataLines() {
  if (PointCount() == 0 || !HasScale()) return;
  TMarkInfo& mark = *prf_->MarkStyle;
  for (int32_t j = 0; j < ItemCount(); ++j) {
    const int32_t item = ItemAt(j);
    // Each item's mark style is set before its steps are drawn.
    prf_->SetItemMark(item);
    for (const TDataStep& s : DataSteps(item)) {
      if (s.Mark)
        mark.DrawMark(s.X1, s.Y1);
      else
        mark.DrawLine(s.X1, s.Y1, s.X2, s.Y2);
    }
  }
}

std::vector<THorzGrp::TDataStep> THorzGrp::DataSteps(int32_t item) {
  // A column with no difference text, or whose value has no place, keeps no value.
  std::vector<std::optional<double>> ys(static_cast<size_t>(PointCount()));
  for (int32_t i = 0; i < PointCount(); ++i)
    if (!prf_->GetValueText(item, PointAt(i), YekValueKind::Difference).empty())
      ys[i] = ValueY(ValueOfText(prf_->GetValueRaw(item, PointAt(i), YekValueKind::Difference)));
  std::vector<TDataStep> steps;
  const auto line = [&steps](double x1, double y1, double x2, double y2) { steps.push_back({false, x1, y1, x2, y2}); };
  const auto mark = [&steps](double x, double y) { steps.push_back({true, x, y, x, y}); };
  for (int32_t i = 0; i < PointCount(); ++i) {
    // Only a following column of the list gives a next value.
    const std::optional<double> next = i + 1 < PointCount() ? ys[i + 1] : std::nullopt;
    if (ys[i]) {
      // The line to the next column is added before the mark, so the mark lies over it.
      if (next) line(PointX(i), *ys[i], PointX(i + 1), *next);
      mark(PointX(i), *ys[i]);
      continue;
    }
    // An empty column is bridged only when bridging is on and the next column has a value.
    if (!bridgeGaps_ || !next) continue;
    // Bridge the gap from the last earlier point with a value.
    for (int32_t p = PointAt(i); p >= 1; --p) {
      const std::string raw = prf_->GetValueRaw(item, p, YekValueKind::Difference);
      if (Blank(raw)) continue;
      const double x = PointNumberX(p);
      const std::optional<double> y = ValueY(ValueOfText(raw));
      // A value found left of the plot, before the first listed point, is not joined.
      if (x > plotLeft_ && y) {
        line(x, *y, PointX(i + 1), *next);
        mark(x, *y);
        mark(PointX(i + 1), *next);
      }
      // The search ends at the first point with a value, whether or not it was joined.
      break;
    }
  }
  return steps;
}

// --- Limit lines and their labels ------------------------------------------------

void THorzGrp::DrawKikakuLines() {
  // Both sides of scale labels are allowed again at each draw until a free line falls on one.
  scaleLabelsAbove_ = scaleLabelsBelow_ = scaleLabels_;
  scaleLabelsDrawn_ = false;
  if (perPoint_) {
    // Per-point mode requires scale labels and raises an error without them.
    if (!scaleLabels_) throw rtl::ESettingsError(kPerPointError);
    DrawKikakuLinesPerPoint();
    // The scale labels follow the maximum and scale-limit lines (DrawPerPointScaleLabels).
    return;
  }
  const int32_t points = prf_->PointCount();
  std::string referenceLower, referenceUpper;
  bool lastHadValue = false;
  // Only the first item draws limits unless each item draws its own.
  const int32_t items = allKinds_ ? ItemCount() : std::min(ItemCount(), 1);
  for (int32_t i = 0; i < items; ++i) {
    const int32_t item = ItemAt(i);
    // Kinds run from 3 down to 1, so kind 1's lines and labels are drawn last.
    for (int32_t kind = 3; kind >= 1; --kind) {
      // A kind must be visible in the attribute and still shown after CheckCommonKinds.
      if (!attribute_->KikakuVisible(kind - 1) || !kindShown_[kind - 1]) continue;
      const std::string lower = rtl::Trim(GetKikakuValue(item, 1, YekSide::Lower, kind, points));
      const std::string upper = rtl::Trim(GetKikakuValue(item, 1, YekSide::Upper, kind, points));
      const int32_t sides = (lower.empty() ? 0 : kLowerSide) | (upper.empty() ? 0 : kUpperSide);
      // The reference keeps the last non-blank side, which, kinds running downwards, is the
      // lowest-numbered kind's.
      if (!lower.empty()) referenceLower = lower;
      if (!upper.empty()) referenceUpper = upper;
      const TFontCL& font = kikakuFonts_[kind - 1];
      ApplyLinePen(font, item);
      DrawLimitLinePair(lower, upper, sides, kStyleLabels | kStyleLines);
      // The canvas is reset between the lines and their labels.
      prf_->ResetCanvas();
      DrawLimitLabels(lower, upper, kind, kStyleLabels | kStyleLines, sides, TitleFont(font, item));
      if (kindNini_[kind - 1]) DrawNiniLines(item, kind, lower, upper);
      // Only the kind processed last decides whether scale labels follow.
      lastHadValue = sides != 0;
    }
  }
  if (!allKinds_ && lastHadValue) DrawScaleLabels(referenceLower, referenceUpper, 1);
}

void THorzGrp::DrawLimitLinePair(const std::string& lower, const std::string& upper, int32_t sides, int32_t style) {
  // Both places are kept even when no line is drawn; DrawInputValueLine reads the lower one.
  lowerLineY_ = ValueY(ValueOfText(lower));
  upperLineY_ = ValueY(ValueOfText(upper));
  if (style & kStyleLines) {
    if ((sides & kLowerSide) && lowerLineY_) PlotLine(*lowerLineY_);
    if ((sides & kUpperSide) && upperLineY_) PlotLine(*upperLineY_);
  }
  // Afterwards the pen is solid again and the brush keeps its colour with style 1.
  Canvas().SetPen(0, 1, kDashSolid, 4);
  Canvas().SetBrush(Canvas().BrushColor, 1);
}

void THorzGrp::DrawLimitLabels(const std::string& lower, const std::string& upper, int32_t kind, int32_t style,
                               int32_t sides, const TFontCL& font) {
  // Without a scale no value has a place.
  if (!HasScale() || ItemCount() == 0) return;
  const int32_t item = ItemAt(0);
  std::optional<double> lowerY, upperY;
  // Maximum lines (kind 4), scale-limit lines (kind 5) and all-kinds charts put each label by its
  // own line, kept off the centre.
  if (kind >= 4 || allKinds_) {
    if (const std::optional<double> y = ValueY(ValueOfText(lower))) lowerY = KeepOffCentre(*y, centerY_, false);
    if (const std::optional<double> y = ValueY(ValueOfText(upper))) upperY = KeepOffCentre(*y, centerY_, true);
  } else {
    int32_t mask = 0;
    for (int32_t k = 0; k < 3; ++k) mask |= kindShown_[k] ? 1 << k : 0;
    const int32_t first = perPoint_ ? firstPoint_ : 1, last = perPoint_ ? lastPoint_ : prf_->PointCount();
    // The helper spreads the labels of all shown kinds together; the places are kept for
    // DrawScaleLabels, lower at 2 * (kind - 1), upper at the next index.
    kikakuLabelY_ = ArrangeKikakuLabels(*prf_, item, mask, unitLength_, fullScale_, bottom_, top_, last, first,
                                        factor_ - 1);
    lowerY = kikakuLabelY_[2 * (kind - 1)];
    upperY = kikakuLabelY_[2 * (kind - 1) + 1];
  }
  // The places are worked out even when labels are off, since the scale labels keep clear of them.
  if ((style & kStyleLabels) == 0) return;

  std::string lowerText, upperText;
  // Maximum and scale-limit values are formatted as differences.
  if (kind >= 4) {
    lowerText = DifferenceLabel(ValueOfText(lower));
    upperText = DifferenceLabel(ValueOfText(upper));
  } else {
    int32_t lowerStart = 1, upperStart = 1;
    // The label reads from the same start point as the line was read, by factor; per point it
    // reads the column range.
    if (factor_ == 2) KikakuSideRange(*prf_, item, kind, lowerStart, upperStart);
    if (factor_ == 3) MostFrequentConditionPoint(*prf_, item, lowerStart, upperStart);
    const int32_t last = perPoint_ ? lastPoint_ : prf_->PointCount();
    if (perPoint_) lowerStart = upperStart = firstPoint_;
    lowerText = GetKikakuSideText(*prf_, item, lowerStart, last, kind, YekSide::Lower);
    upperText = GetKikakuSideText(*prf_, item, upperStart, last, kind, YekSide::Upper);
    // A callout text, when the attribute gives one, stands before the value.
    auto withCallout = [this](size_t entry, const std::string& text) {
      const std::string callout = entry < kikakuCallouts_.size() ? kikakuCallouts_[entry] : std::string();
      return Blank(callout) ? text : callout + " " + text;
    };
    lowerText = withCallout(2 * (kind - 1), lowerText);
    upperText = withCallout(2 * (kind - 1) + 1, upperText);
  }
  // Each label within reach of its own line: the spread places where that
  // keeps them beside it.
  const auto note = [&](const std::string& raw, const std::string& text, double at) {
    // A label is noted only when its own line has a place.
    if (const std::optional<double> line = ValueY(ValueOfText(raw)))
      NoteValueLabel(TLabelRank::Limit, *line, at, text, font, line, false, kind <= 3 ? kind : 0);
  };
  if ((sides & kLowerSide) && lowerY) note(lower, lowerText, *lowerY);
  if ((sides & kUpperSide) && upperY) note(upper, upperText, *upperY);
}

std::string THorzGrp::DifferenceRaw(double value) {
  // The text ValueOfText reads back, without leading blanks.
  return rtl::TrimLeft(prf_->FormatDifferenceRaw(ItemAt(0), value));
}

std::string THorzGrp::DifferenceLabel(double value) {
  const int32_t item = ItemAt(0);
  // Alike items use the first item's format; otherwise the scale format, so "%10.2f" gives 1.50
  // for 1.5, padded to 10.
  if (sameUnit_)
    return FormatSignedDifference(prf_->FormatDifference(item, value), prf_->FormatDifferenceRaw(item, value), 0);
  const std::string text = rtl::Format(scaleFormat_, {value});
  return FormatSignedDifference(text, text, 0);
}

// --- Free lines ----------------------------------------------------------------------

void THorzGrp::DrawNiniLines(int32_t item, int32_t kind, const std::string& lower, const std::string& upper) {
  // Across the whole plot from the kind's overall tolerances.
  for (int32_t n = 1; n <= kFreeLines; ++n) DrawNiniLine(item, kind, n, lower, upper, plotLeft_, right_, false);
}

void THorzGrp::DrawNiniLinesAtPoint(int32_t item, int32_t kind, int32_t point, double x1, double x2) {
  // Per point the free lines follow that single point's tolerances.
  const std::string lower = prf_->GetKikakuRaw(item, point, point, kind, YekSide::Lower);
  const std::string upper = prf_->GetKikakuRaw(item, point, point, kind, YekSide::Upper);
  for (int32_t n = 1; n <= kFreeLines; ++n) DrawNiniLine(item, kind, n, lower, upper, x1, x2, true);
}

void THorzGrp::DrawNiniLine(int32_t item, int32_t kind, int32_t n, const std::string& lower,
                            const std::string& upper, double x1, double x2, bool atPoint) {
  TFontCL font;
  // With fonts per kind the key carries the kind's word after the free line's name.
  GetLineFont(std::string(kNiniFontKeys[n - 1]) + (fontPerKind_ ? kKindWords[kind - 1] : ""), font);
  for (const bool isUpper : {false, true}) {
    int32_t percent = 0;
    if (!TUNDrawLine::ReadNiniLine(*prf_, isUpper, percent, n - 1)) continue;
    double value = 0;
    std::string text;
    TUNDrawLine::GetNiniLineText(*prf_, percent, item, isUpper ? upper : lower, isUpper ? lower : upper, value, text);
    // A free line worth exactly 0 gets no line, as in NiniValue.
    const std::optional<double> y = value == 0 ? std::nullopt : ValueY(value);
    if (!y) continue;
    ApplyLinePen(font, item);
    LineAroundLabels(x1, *y, x2, *y);
    const int32_t side = isUpper ? 1 : 0;
    if (atPoint) {
      // Per point a free line's label is drawn only where the kind's tolerance label changed on
      // that side, as DrawKikakuLinesPerPoint last set it.
      if (labelChanged_[side]) DrawColumnLabel(side, *y, text, niniCalloutFonts_[n - 1], item);
    } else {
      const size_t entry = 2 * (n - 1) + side;
      const std::string callout = entry < niniCallouts_.size() ? niniCallouts_[entry] : std::string();
      if (!Blank(callout)) text = callout + " " + text;
      if (niniLabels_[kind - 1]) {
        NoteValueLabel(TLabelRank::FreeLine, *y, KeepOffCentre(*y, centerY_, isUpper), text, TitleFont(font, item),
                       *y, staggerLabels_ && (n == 1 || n == 3));
      }
    }
    // A free line below the centre stops the scale labels below it, one above stops those above.
    if (*y > centerY_) scaleLabelsBelow_ = false;
    if (*y < centerY_) scaleLabelsAbove_ = false;
  }
}

// --- Per-point limit lines -------------------------------------------------------

void THorzGrp::DrawKikakuLinesPerPoint() {
  if (ItemCount() == 0) return;
  const int32_t item = ItemAt(0);
  // Data lines and column lines are noted first so the labels placed later keep clear of them.
  NoteDataLines();
  NoteColumnLines();
  auto label = [this, item](int32_t point, int32_t kind, int32_t side) {
    return FormatSignedDifference(prf_->GetKikakuText(item, point, point, kind, side),
                                  prf_->GetKikakuRaw(item, point, point, kind, side), 0);
  };
  // The labels of a side follow each other along the sheet: a column's
  // labels start at its left edge or past those of the columns before.
  nextLabelX_.fill(plotLeft_);
  for (int32_t c = 0; c < PointCount(); ++c) {
    const int32_t point = PointAt(c);
    const double x = plotLeft_ + (point - firstPoint_) * pitch_;
    // Each side's labels start no further left than this column's left edge.
    for (double& next : nextLabelX_) next = std::max(next, x);
    for (int32_t kind = 3; kind >= 1; --kind) {
      if (!kindShown_[kind - 1]) continue;
      for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
        const int32_t s = side == YekSide::Upper ? 1 : 0;
        const std::string text = label(point, kind, side);
        const std::string before = c > 0 ? label(PointAt(c - 1), kind, side) : std::string();
        // A label is drawn only where it differs from the previous column's; the first column
        // compares with an empty text.
        labelChanged_[s] = text != before;
        const std::string raw = prf_->GetKikakuRaw(item, point, point, kind, side);
        // No tolerance, or no place, gives no line for this column.
        const std::optional<double> y = Blank(raw) ? std::nullopt : ValueY(ValueOfText(raw));
        if (!y) continue;
        ApplyLinePen(kikakuFonts_[kind - 1], item);
        LineAroundLabels(x, *y, x + pitch_, *y);
        if (!labelChanged_[s]) continue;
        // The label may move along its line as far as the line keeps its value.
        labelRunEnd_[s] = right_;
        for (int32_t later = c + 1; later < PointCount(); ++later)
          if (label(PointAt(later), kind, side) != text) {
            labelRunEnd_[s] = plotLeft_ + (PointAt(later) - firstPoint_) * pitch_;
            break;
          }
        // Free lines are drawn after both sides, so they see the state of this kind's tolerance
        // labels.
        DrawColumnLabel(s, *y, text, kikakuCalloutFonts_[kind - 1], item);
      }
      if (kindNini_[kind - 1]) DrawNiniLinesAtPoint(item, kind, point, x, x + pitch_);
    }
  }
}

// The label's box is as wide as its text without the blanks the value's
// format pads it with: the lines that come later break around that box.
void THorzGrp::DrawColumnLabel(int32_t side, double y, const std::string& label, const TFontCL& font,
                               int32_t item) {
  const std::string text = rtl::Trim(label);
  if (text.empty()) return;
  const double width = TextWidthCols(static_cast<double>(text.size()), font.Size);
  const double height = font.Size / kPointsPerLine;
  double& x = nextLabelX_[side];
  // A label that would reach past the plot's right edge from the next free position is dropped.
  if (CompareDigits(10, x + width, right_) > 0) return;
  // Under its line for the lower side, over it for the upper, along the
  // line as far as it keeps its value.
  const std::optional<TDblBox> box = columnLabels_.Place(side == 0, x, y, width, height,
                                                         std::min(labelRunEnd_[side], right_ - width), top_, bottom_);
  if (!box) return;
  TFontCL labelFont = font;
  // A box whose top lies on the line hangs under it and is aligned to its top, else it sits on the
  // line.
  labelFont.Align = CompareDigits(10, box->Y, y) == 0 ? kLeftTop : kLeftBottom;
  labelFont.Color = ChartColor(font, item);
  DrawTextInBox(*prf_, *box, text, labelFont);
  // Kept boxes break the lines drawn later and push the next labels away.
  columnLabels_.Keep(*box);
  // The next label of this side starts where this one ends.
  x = box->X + width;
}

void THorzGrp::NoteColumnLines() {
  // Only the lines are renoted each time; the data noted by NoteDataLines stays.
  columnLabels_.ClearLines();
  if (!HasScale()) return;
  const auto across = [this](double x1, double x2, double y) { columnLabels_.NoteLine({x1, y, x2, y}); };
  // The zero line is always among them.
  across(plotLeft_, right_, centerY_);
  // The dashed or dotted division lines are lines as much as the solid ones.
  if (DivisionsDrawn())
    for (int32_t k = 1; k <= divisions_; ++k) {
      const double offset = unitLength_ * k / divisions_;
      across(plotLeft_, right_, centerY_ - offset);
      across(plotLeft_, right_, centerY_ + offset);
    }
  // The average line is noted where Average gives one.
  if (const std::optional<TAverage> average = Average()) across(plotLeft_, right_, average->Y);
  // The borders between the point columns, which the form's columns below
  // the chart may carry on through it, and the point centres where the
  // chart draws its lines there: a label stays within its column.
  const auto down = [this](double x) { columnLabels_.NoteLine({x, top_, x, bottom_}); };
  // The borders are noted whether or not they are drawn.
  for (int32_t a = 2; a <= pointsPerChart_; ++a) down(plotLeft_ + (a - 1) * pitch_);
  if (attribute_->Grp.LineOnSkt)
    for (int32_t i = 0; i < PointCount(); ++i) down(PointX(i));
  // Per-point limits are of the first item only.
  const int32_t item = ItemAt(0);
  for (int32_t c = 0; c < PointCount(); ++c) {
    const int32_t point = PointAt(c);
    const double x = plotLeft_ + (point - firstPoint_) * pitch_;
    for (int32_t kind = 1; kind <= 3; ++kind) {
      if (!kindShown_[kind - 1]) continue;
      const std::string lower = prf_->GetKikakuRaw(item, point, point, kind, YekSide::Lower);
      const std::string upper = prf_->GetKikakuRaw(item, point, point, kind, YekSide::Upper);
      for (const std::string& raw : {lower, upper})
        if (!Blank(raw))
          if (const std::optional<double> y = ValueY(ValueOfText(raw))) across(x, x + pitch_, *y);
      // Free lines are noted only for kinds that draw them.
      if (!kindNini_[kind - 1]) continue;
      for (int32_t n = 1; n <= kFreeLines; ++n)
        for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
          const bool isUpper = side == YekSide::Upper;
          const std::optional<double> value =
              NiniValue(item, side, n, isUpper ? upper : lower, isUpper ? lower : upper);
          if (const std::optional<double> y = value ? ValueY(*value) : std::nullopt) across(x, x + pitch_, *y);
        }
    }
  }
}

void THorzGrp::NoteDataLines() {
  // The data steps are the ones DrawDataLines will draw.
  columnLabels_.ClearData();
  if (PointCount() == 0 || !HasScale()) return;
  TMarkInfo& mark = *prf_->MarkStyle;
  for (int32_t j = 0; j < ItemCount(); ++j) {
    const int32_t item = ItemAt(j);
    prf_->SetItemMark(item);
    // A mark is noted as a box twice its reach round its point: reach (0.3, 0.2) at (10, 5) gives
    // a box 0.6 by 0.4 from (9.7, 4.8).
    const TDblPoint reach = mark.MarkReach();
    for (const TDataStep& s : DataSteps(item))
      if (!s.Mark)
        columnLabels_.NoteDataLine({s.X1, s.Y1, s.X2, s.Y2});
      else if (reach.X > 0 && reach.Y > 0)
        columnLabels_.NoteDataMark({s.X1 - reach.X, s.Y1 - reach.Y, 2 * reach.X, 2 * reach.Y});
  }
}

void THorzGrp::LineAroundLabels(double x1, double y1, double x2, double y2) {
  // Only the pieces the store returns are drawn, leaving gaps for kept label boxes.
  for (const TColumnLabels::TSegment& piece : columnLabels_.Pieces({x1, y1, x2, y2}))
    Canvas().Line(piece.X1, piece.Y1, piece.X2, piece.Y2);
}

// --- Maximum, scale-limit, average and manual-value lines ----------------------------

void THorzGrp::FindMaxDeviation() {
  maxDeviation_ = 0;
  const int32_t points = prf_->PointCount();
  for (int32_t i = 0; i < ItemCount(); ++i) {
    double minimum = 0, maximum = 0;
    // Items without extremes are skipped; non-finite extremes are ignored.
    if (!prf_->GetValueExtremes(ItemAt(i), 1, points, 0, 0, 0, minimum, maximum)) continue;
    for (const double v : {minimum, maximum})
      if (std::isfinite(v)) maxDeviation_ = std::max(maxDeviation_, std::fabs(v));
  }
}

void THorzGrp::DrawMaxLines() {
  const bool anyKind = kindShown_[0] || kindShown_[1] || kindShown_[2];
  // Maximum lines stand in for the tolerances only with data, no shown kind, flag bit 1, points,
  // items and a deviation other than 0.
  if (!hasData_ || anyKind || (maxLineFlags_ & 1) == 0 || PointCount() == 0 || ItemCount() == 0 ||
      maxDeviation_ == 0)
    return;
  const std::string lower = DifferenceRaw(-maxDeviation_), upper = DifferenceRaw(maxDeviation_);
  // Flag bits 2 and 4 become the style's labels and lines bits: flags 7 give both.
  const int32_t style = (maxLineFlags_ / 2) & 3;
  TFontCL font;
  GetLineFont("最大値ライン", font);
  ApplyLinePen(font);
  DrawLimitLinePair(lower, upper, kLowerSide | kUpperSide, style);
  DrawLimitLabels(lower, upper, 4, style, kLowerSide | kUpperSide, TitleFont(font, 0));
  DrawScaleLabels(lower, upper, 4);
}

void THorzGrp::DrawScaleLimitLines() {
  const bool anyKind = kindShown_[0] || kindShown_[1] || kindShown_[2];
  // Scale-limit lines take the maximum lines' place when those are off, need a scale and are
  // dropped when the full scale formats to zero.
  if (!hasData_ || anyKind || !attribute_->Grp.ScaleMaxVisible || (maxLineFlags_ & 1) || PointCount() == 0 ||
      ItemCount() == 0 || !HasScale() || IsZeroValueText(prf_->FormatDifferenceRaw(ItemAt(0), fullScale_)))
    return;
  int32_t style = (maxLineFlags_ / 2) & 3;
  // In monochrome or without a colour for kind 0 the lines are drawn whatever the style.
  if (prf_->Monochrome || prf_->KikakuColor(0) == kNoColor) style |= kStyleLines;
  const std::string lower = DifferenceRaw(-fullScale_), upper = DifferenceRaw(fullScale_);
  Canvas().SetPen(0, 1, kDashSolid, 4);
  DrawLimitLinePair(lower, upper, kLowerSide | kUpperSide, style);
  DrawLimitLabels(lower, upper, 5, style, kLowerSide | kUpperSide, TitleFont(TFontCL{}, 0));
  DrawScaleLabels(lower, upper, 5);
}

std::optional<THorzGrp::TAverage> THorzGrp::Average() {
  // An average needs flag bit 2, points and exactly one item.
  if ((averageFlags_ & 2) == 0 || PointCount() == 0 || ItemCount() != 1) return std::nullopt;
  const int32_t item = ItemAt(0), points = prf_->PointCount();
  const std::string raw = prf_->GetAverageLineRaw(item, 1, points, 0, YekValueKind::Design);
  const std::string text = FormatSignedDifference(prf_->GetAverageLine(item, 1, points, 0), raw, 0);
  // An empty text gives no average.
  if (text.empty()) return std::nullopt;
  const std::optional<double> y = ValueY(ValueOfText(raw));
  if (!y) return std::nullopt;
  return TAverage{*y, text};
}

void THorzGrp::DrawAverageLine() {
  const std::optional<TAverage> average = Average();
  if (!average) return;
  // The average's own line font when the attribute has one, else the average's font.
  GetLineFont(attribute_->HasFont("平均値ライン") ? "平均値ライン" : "平均値", averageFont_);
  ApplyLinePen(averageFont_);
  PlotLine(average->Y);
  // Flag bit 1 adds the average's label.
  if (averageFlags_ & 1) NoteAverageLabel(average->Y, average->Text);
}

void THorzGrp::NoteAverageLabel(double y, const std::string& text) {
  NoteValueLabel(TLabelRank::Mean, y, KeepOffCentre(y, centerY_, true), text, TitleFont(averageFont_, 0), y);
}

// The line stands only inside the scale on both sides: below it, it would
// fall under the chart onto its neighbours.
void THorzGrp::DrawInputValueLine() {
  const double value = attribute_->Grp.InputValue;
  // The comparison also rejects NaN.
  if (!attribute_->Grp.InputValueFlg || !HasScale() || !(std::fabs(value) <= fullScale_)) return;
  TFontCL font;
  GetLineFont("手入力した値", font);
  ApplyLinePen(font);
  // Ten decimals let the value go through DrawLimitLinePair's reading of texts.
  const std::string valueText = rtl::Format("%.10f", {value});
  DrawLimitLinePair(valueText, valueText, kLowerSide, kStyleLabels | kStyleLines);
  // A value without a place draws nothing further.
  if (!lowerLineY_) return;
  const double height = font.Size / kPointsPerLine;
  TFontCL labelFont = TitleFont(font, 0);
  const std::string& caption = attribute_->Grp.InputValueText;
  // Without a label width the box is as wide as the caption's longest line,
  // as a value label then takes its natural width (a box of no width would
  // squeeze every character onto the first), though no wider than the title
  // column: a longer caption is narrowed to stay inside the chart.
  double width = labelWidth_;
  if (width <= 0) {
    for (const std::string& line : TextLines(caption))
      width = std::max(width, TextWidthCols(static_cast<double>(line.size()), labelFont.Size));
    // A title column 10 wide allows at most 10 - 0.2 - 0.5 = 9.3 columns.
    width = std::min(width, std::max(0.0, titleWidth_ - kTitleIndent - kLabelGap));
  }
  // The caption keeps clear of the value labels drawn before it, moved off
  // its line no further than it must and not past the centre line.
  const TLabelRows::TCaption place = labelRows_.CaptionPlace(*lowerLineY_, height, top_, bottom_, centerY_);
  // The shrunk font is rounded to whole points, at least 1.
  labelFont.Size = std::max(1, static_cast<int32_t>(std::lround(labelFont.Size * place.Scale)));
  const double shown = height * place.Scale;
  // The box ends kLabelGap left of the plot and is centred on its place.
  DrawMultiLineText(*prf_, {plotLeft_ - width - kLabelGap, place.Y - shown / 2, width, shown}, caption, labelFont);
}

// --- Scale labels --------------------------------------------------------------------

void THorzGrp::DrawScaleLabels(const std::string& lower, const std::string& upper, int32_t kind) {
  if (!scaleLabels_ || !HasScale() || ItemCount() == 0) return;
  // Marks the scale labels as drawn so DrawPerPointScaleLabels does not draw them again.
  scaleLabelsDrawn_ = true;
  // The label places the scale labels keep clear of.
  std::vector<double> above, below;
  if (kind >= 4) {
    const std::optional<double> upperY = Blank(upper) ? std::nullopt : ValueY(ValueOfText(upper));
    const std::optional<double> lowerY = Blank(lower) ? std::nullopt : ValueY(ValueOfText(lower));
    // Max and scale-limit labels are kept clear of at their lines, but no closer to the centre
    // than the label spacing.
    if (upperY) above.push_back(std::min(*upperY, centerY_ - kLabelSpacing));
    if (lowerY) below.push_back(std::max(*lowerY, centerY_ + kLabelSpacing));
  } else {
    // Each shown kind's spread label places are kept clear of on both sides, for the sides that
    // have a tolerance.
    for (int32_t k = 0; k < 3; ++k) {
      if (!kindShown_[k]) continue;
      if (!Blank(upper)) above.push_back(kikakuLabelY_[2 * k + 1]);
      if (!Blank(lower)) above.push_back(kikakuLabelY_[2 * k]);
    }
    below = above;
  }
  // The average's label, drawn later, takes its place before them.
  if (const std::optional<TAverage> average = (averageFlags_ & 1) ? Average() : std::nullopt) {
    const double at = KeepOffCentre(average->Y, centerY_, true);
    above.push_back(at);
    below.push_back(at);
  }
  // A place is clear when no kept place lies within the label spacing, compared to 10 digits.
  auto clear = [](const std::vector<double>& places, double y) {
    return std::none_of(places.begin(), places.end(),
                        [y](double p) { return CompareDigits(10, std::fabs(p - y), kLabelSpacing) < 0; });
  };
  // Divisions closer than labels may stand: every so many is labelled, the
  // fewest that keep the labels apart.
  const double division = unitLength_ / divisions_;
  // When a division is a third of the label spacing every third is labelled; the epsilon keeps a
  // ratio of 3.0000000001 from becoming 4.
  const int32_t every = std::max(1, static_cast<int32_t>(std::ceil(kLabelSpacing / division - 1e-9)));
  const TFontCL font = TitleFont(TFontCL{}, 0);
  const auto note = [&](double y, double value) {
    NoteValueLabel(TLabelRank::Scale, y, y, DifferenceLabel(value), font, std::nullopt);
  };
  for (int32_t k = every; k <= divisions_; k += every) {
    // Full scale 5, 10 divisions and k = 2 give value 1 at a fifth of the unit length from the
    // centre.
    const double value = fullScale_ / divisions_ * k, offset = unitLength_ * k / divisions_;
    if (scaleLabelsAbove_ && clear(above, centerY_ - offset)) note(centerY_ - offset, value);
    if (scaleLabelsBelow_ && clear(below, centerY_ + offset)) note(centerY_ + offset, -value);
  }
}

// The limits' labels stand inside the plot in per-point mode, so the scale
// labels, which this mode demands, are the only values left of it: drawn
// once, by the maximum or scale-limit lines with the places their labels
// keep, else here with none to keep clear of.
void THorzGrp::DrawPerPointScaleLabels() {
  // Blank texts leave only the average's label to keep clear of.
  if (perPoint_ && !scaleLabelsDrawn_) DrawScaleLabels({}, {}, 1);
}

// --- Scale title and unit label --------------------------------------------------

void THorzGrp::DrawScaleTitle() {
  if (!scaleTitle_) return;
  // A scale title needs exactly four title lines, else a settings error is raised.
  if (attribute_->ScaleTitleLineCount() != 4) throw rtl::ESettingsError("グラフタイトルの設定がありません");
  auto line = [this](int32_t i) {
    const std::string text = attribute_->ScaleTitleLine(i);
    return Blank(text) ? std::string() : text;
  };
  // Half of 0.9 of the frame height, or of 0.5 when a unit label takes room: 20 lines without a
  // unit give 9.
  const double h = height_ * (attribute_->Grp.UniFlg <= 0 ? 0.9 : 0.5) * 0.5;
  DrawScaleTitlePair(line(0), line(1), centerY_ - h, h, static_cast<int32_t>(kRightMiddle));
  DrawScaleTitlePair(line(2), line(3), centerY_, h, static_cast<int32_t>(kLeftMiddle));
  if (attribute_->Grp.TitleParenthese) DrawTitleParentheses(h);
}

void THorzGrp::DrawScaleTitlePair(const std::string& first, const std::string& second, double top, double height,
                                  int32_t align) {
  TFontCL font = FontOnFill(*prf_, unitFont_, titleFill_);
  font.Align = align;
  const double x = left_ + kTitleIndent;
  const bool both = !first.empty() && !second.empty();
  // Two lines share the label width side by side.
  const double width = both ? labelWidth_ / 2 : labelWidth_;
  if (!first.empty()) DrawVerticalText(*prf_, {x, top, width, height}, first, font);
  if (!second.empty()) DrawVerticalText(*prf_, {both ? x + width : x, top, width, height}, second, font);
}

void THorzGrp::DrawTitleParentheses(double h) {
  auto chars = [](const std::string& text) {
    TKstring k;
    k.SetText(text);
    return k.CharCount();
  };
  const int32_t count = std::max(chars(attribute_->ScaleTitleLine(0)), chars(attribute_->ScaleTitleLine(1)));
  // The character count times the font size in lines, no more than h: 4 characters at 9 points
  // give 3 lines.
  const double extent = std::min(count * unitFont_.Size / 12.0, h);
  constexpr double kSize = 30, kAngle = 90;
  TCanvasResetGuard reset(*prf_);
  TExtCanvas& c = Canvas();
  c.SetFontSize(kSize);
  c.SetTextColor(TitleInk(c.TextColor), c.TextBackColor);
  const double x = left_ + kTitleIndent + labelWidth_ / 2;
  // Both brackets are turned 90 degrees, the closing one above the centre, the opening one at it.
  TextAt(c, {x, centerY_ - extent, -1, kAngle, kCentreMiddle}, ")");
  TextAt(c, {x, centerY_, -1, kAngle, kCentreMiddle}, "(");
}

void THorzGrp::DrawUnitLabel() {
  const int32_t flags = attribute_->Grp.UniFlg;
  // No unit flag, or no items on the sheet, draws no unit label.
  if (flags == 0 || prf_->ItemCount() == 0) return;
  const std::string differenceUnit = CommonDifferenceUnit();
  if (differenceUnit.empty()) return;
  const double boxHeight = 0.2 * height_;
  // The box is a fifth of the frame's height, its bottom a twentieth above the frame's bottom.
  const TDblBox box{left_ + kTitleIndent, bottom_ - 0.05 * height_ - boxHeight, labelWidth_, boxHeight};
  for (const int32_t bit : {1, 2, 4}) {
    if ((flags & bit) == 0) continue;
    // Bit 4 draws the difference unit, bits 1 and 2 the first item's SekkeichiUnit, each set bit
    // in the same box.
    DrawUnitText(box, bit == 4 ? differenceUnit : prf_->Items(ItemAt(0)).SekkeichiUnit().GetText());
  }
}

// The box is cut into slots of equal height from the top: "単" and "位",
// the opening bracket above the unit, the unit, the closing bracket below.
void THorzGrp::DrawUnitText(const TDblBox& box, const std::string& unit) {
  const THorizonGraphKeys& g = attribute_->Grp;
  const bool vertical = g.UniParenthese && g.ParentheseType == ptVertical;
  const bool horizontal = g.UniParenthese && g.ParentheseType == ptHorizon;
  // The unit's title and vertical brackets take two slots each: both give 5.
  const int32_t slots = (g.IsUnitTitle ? 2 : 0) + (vertical ? 2 : 0) + 1;
  const double slot = box.Height / slots;
  const double middle = box.X + box.Width / 2;
  // The middle of slot i from the box's top.
  auto slotY = [&](int32_t i) { return box.Y + (i + 0.5) * slot; };
  int32_t at = 0;
  {
    TCanvasResetGuard reset(*prf_);
    TExtCanvas& c = Canvas();
    c.SetFontSize(ClampPtToLines(slot, TFontCL{}.Size));
    c.SetTextColor(TitleInk(c.TextColor), c.TextBackColor);
    if (g.IsUnitTitle) {
      TextAt(c, {box.X, slotY(at++), box.Width, kCentreMiddle}, "単");
      TextAt(c, {box.X, slotY(at++), box.Width, kCentreMiddle}, "位");
    }
    constexpr double kTurned = 270;
    if (vertical) {
      TextAt(c, {middle, slotY(at), -1, kTurned, kCentreMiddle}, "（");
      // The vertical brackets take the slots above and below the unit's.
      TextAt(c, {middle, slotY(at + 2), -1, kTurned, kCentreMiddle}, "）");
      ++at;
    }
    if (horizontal) {
      TextAt(c, {box.X, slotY(at), kLeftMiddle}, "（");
      TextAt(c, {box.X + box.Width, slotY(at), kRightMiddle}, "）");
    }
  }
  // The unit is narrowed to stay clear of its brackets.
  const double inset = vertical ? 0.2 : horizontal ? 0.7 : 0;
  const double values[4] = {box.X + inset, slotY(at), box.Width - 2 * inset, kCentreMiddle};
  DrawValueTextAt(*prf_, values, FontOnFill(*prf_, unitFont_, titleFill_), unit);
}

// --- Pens and fonts -------------------------------------------------------------

int32_t THorzGrp::ChartColor(const TFontCL& font, int32_t item) {
  // The font's print colour unless each item draws its own limits in colour, when the item's
  // colour is used.
  if (!allKinds_ || item < 1 || prf_->Monochrome) return PrintColor(*prf_, font.Color);
  const int32_t color = prf_->ItemColor(item);
  // The item colour is also set on the canvas pen and brush.
  Canvas().PenColor = Canvas().BrushColor = color;
  return color;
}

void THorzGrp::ApplyLinePen(const TFontCL& font, int32_t item) {
  const int32_t color = ChartColor(font, item);
  Canvas().SetPen(color, font.LineWidth, font.DashMask, font.PenMode);
}

void THorzGrp::ApplyTextFont(const TFontCL& font, int32_t item) { ApplyFontCLFont(*prf_, TitleFont(font, item)); }

TFontCL THorzGrp::TitleFont(const TFontCL& font, int32_t item) {
  TFontCL colored = font;
  colored.Color = ChartColor(font, item);
  // The colour is then matched to the title box's fill.
  return FontOnFill(*prf_, colored, titleFill_);
}

int32_t THorzGrp::TitleInk(int32_t color) const { return InkOnFill(color, titleFill_); }
