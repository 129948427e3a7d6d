#include "plugins/LQN2000/ControlChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/Mark.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Lqn2000/DrawTitle.h"
#include "prf/src/PrtParts/GraphWidth.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace lqn2000 {

namespace {

constexpr int32_t kLeftMiddle = 0x20;
constexpr double kPointNamesY = 19.7, kPointNamesWidth = 14;
constexpr uint8_t kSolidBrush = 0;
constexpr uint8_t kPenCopy = 4;
constexpr double kZeroPoints = 10;  // the size of a reset canvas
constexpr double kLabelPoints = 9.6;
constexpr double kPointsPerLine = 12;
const char* const kFreeLineNames[] = {"任意線１", "任意線２", "任意線３"};

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// The display and raw texts of one tolerance kind's two limits.
struct TKindTexts {
  bool Shown = false;
  std::string LowerText, UpperText, LowerRaw, UpperRaw;

  bool SameTexts(const TKindTexts& other) const {
    return LowerText == other.LowerText && UpperText == other.UpperText;
  }
};

class TControlChart {
public:
  TControlChart(TPrfDll& plugin, const TChartFrame& frame, const TChartOptions& options,
                const std::vector<int32_t>& items, int32_t first, int32_t last)
      : plugin_(plugin), canvas_(*plugin.DrawCanvas), frame_(frame), options_(options), items_(items),
        first_(first), last_(last), points_(plugin.PointCount()) {
    item_ = items_.empty() ? 0 : items_.front();
    hasData_ = item_ >= 1 && item_ <= plugin_.ItemCount() && points_ > 0;
    line_.X0 = frame_.X0;
    line_.Length = frame_.Length;
    line_.Scale.Yc = frame_.Yc;
    line_.Scale.T = frame_.HalfScale / ReadGraphWidth(plugin_.CommonSettings());
    line_.Top = Top();
    line_.Bottom = Bottom();
  }

  void Draw() {
    plugin_.Charts.LabelRows.Clear();
    if (hasData_) ReadKinds();
    line_.Scale.U = frame_.Divisions * ReadStep();
    DrawBand();
    if (hasData_) DrawDivisions();
    canvas_.SetFontSize(kLabelPoints);
    canvas_.SetFontWidthRatio(0.9);
    std::optional<TLimitPair> average;
    if (hasData_) {
      DrawMaximumLines();
      if (options_.AveLine) average = DrawAverageLine();
    }
    DrawCentreLine();
    // The labels stand by rank: the limits' at their places, the average's
    // clear of them, the free lines' clear of both.
    if (hasData_) {
      DrawKikakuLines();
      if (average) DrawAverageLabel(*average);
      DrawFreeLines();
    }
    DrawCentreZero();
    DrawFreeValueLine(plugin_, line_);
    DrawPointLines();
    if (hasData_) DrawDataLines();
  }

private:
  double Top() const { return frame_.Yc - frame_.HalfHeight; }
  double Bottom() const { return frame_.Yc + frame_.HalfHeight; }
  double PointX(int32_t point) const { return frame_.X0 + frame_.PointOffset + frame_.PointPitch * (point - first_); }
  bool AnyKind() const { return kinds_[0].Shown || kinds_[1].Shown; }
  int32_t KindBits() const { return (kinds_[0].Shown ? 1 : 0) + (kinds_[1].Shown ? 2 : 0); }

  // Range mode: an item of several conditions printed together, or a
  // per-condition tolerance whose most frequent condition is a percentage.
  void ReadKinds() {
    TKmkDatCls& cursor = plugin_.Items(item_);
    const int32_t conditions = cursor.ConditionCount();
    const int32_t frequent = MostFrequentCondition(plugin_, item_);
    range_ = (conditions > 1 && options_.AllJkn) ||
             (options_.CalKKJ > 0 && plugin_.Items(item_).Condition(frequent).GetFlags() != 0);
    firstOfCondition_ = FirstConditionPoint(plugin_, item_, frequent);
    for (int32_t kind = 1; kind <= 2; ++kind) {
      if ((options_.KikKij & kind) == 0) continue;
      TKindTexts texts = KindTexts(item_, kind);
      texts.Shown = !IsBlank(texts.LowerText) || !IsBlank(texts.UpperText);
      for (size_t i = 1; i < items_.size() && texts.Shown; ++i)
        texts.Shown = texts.SameTexts(KindTexts(items_[i], kind));
      kinds_[static_cast<size_t>(kind - 1)] = texts;
    }
  }

  TKindTexts KindTexts(int32_t item, int32_t kind) {
    TKindTexts texts;
    if (range_) {
      texts.LowerText = plugin_.GetKikakuRangeText(item, 1, points_, kind, YekSide::Lower);
      texts.UpperText = plugin_.GetKikakuRangeText(item, 1, points_, kind, YekSide::Upper);
      texts.LowerRaw = plugin_.GetKikakuRangeRaw(item, 1, points_, kind, YekSide::Lower);
      texts.UpperRaw = plugin_.GetKikakuRangeRaw(item, 1, points_, kind, YekSide::Upper);
    } else {
      texts.LowerText = plugin_.GetKikakuText(item, firstOfCondition_, points_, kind, YekSide::Lower);
      texts.UpperText = plugin_.GetKikakuText(item, firstOfCondition_, points_, kind, YekSide::Upper);
      texts.LowerRaw = plugin_.GetKikakuRaw(item, firstOfCondition_, points_, kind, YekSide::Lower);
      texts.UpperRaw = plugin_.GetKikakuRaw(item, firstOfCondition_, points_, kind, YekSide::Upper);
    }
    return texts;
  }

  // The host's value of one division: in range mode once over all points
  // with the kind flags doubled, otherwise the larger of the steps over all
  // points and from the most frequent condition's first point on.
  double ReadStep() {
    if (items_.empty()) return 0;
    const int32_t a = kinds_[0].Shown ? 1 : 0, b = kinds_[1].Shown ? 1 : 0;
    const int32_t d = frame_.Divisions;
    if (range_) return plugin_.GetChartStep(items_, 1, points_, 2 * a, 2 * b, d);
    const double whole = plugin_.GetChartStep(items_, 1, points_, a, b, d);
    const double frequent = plugin_.GetChartStep(items_, firstOfCondition_, points_, a, b, d);
    return std::isnan(whole) ? whole : std::max(whole, frequent);
  }

  // The band between the widest limits of the shown kinds; over the whole
  // frame without them, to the frame's edge on a side without a limit or
  // whose limit has no place, and none when a kind's limits cross.
  void DrawBand() {
    std::optional<double> lower, upper;
    for (const TKindTexts& kind : kinds_) {
      if (!kind.Shown) continue;
      const bool hasLower = !IsBlank(kind.LowerRaw), hasUpper = !IsBlank(kind.UpperRaw);
      const double l = TKstring::StrToFloatEx(kind.LowerRaw), u = TKstring::StrToFloatEx(kind.UpperRaw);
      if (hasLower && hasUpper && l > u) return;
      if (hasLower) lower = lower ? std::min(*lower, l) : l;
      if (hasUpper) upper = upper ? std::max(*upper, u) : u;
    }
    const double top = upper ? line_.Scale.Y(*upper).value_or(Top()) : Top();
    const double bottom = lower ? line_.Scale.Y(*lower).value_or(Bottom()) : Bottom();
    FillChartBand(plugin_, frame_.X0, top, frame_.X0 + frame_.Length, bottom);
  }

  void DrawDivisions() {
    canvas_.SetPen(0, 1, kDashDot, kPenCopy);
    const double t = line_.Scale.T;
    for (int32_t m = 1; m <= frame_.Divisions; ++m) {
      for (const double y : {frame_.Yc - t * m / frame_.Divisions, frame_.Yc + t * m / frame_.Divisions})
        canvas_.Line(frame_.X0, y, frame_.X0 + frame_.Length, y);
    }
  }

  std::string SignedDifference(double value) {
    return FormatSignedDifference(plugin_.FormatDifference(item_, value), plugin_.FormatDifferenceRaw(item_, value),
                                  0);
  }

  // Without a shown kind: lines at the largest difference either side of the
  // centre, labelled unless that difference is 0.
  void DrawMaximumLines() {
    if (AnyKind()) return;
    bool found = false;
    double largest = 0;
    for (const int32_t item : items_) {
      double a = 0, b = 0;
      if (!plugin_.GetValueExtremes(item, 1, points_, 0, 0, 0, a, b)) continue;
      found = true;
      for (const double v : {a, b})
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
    if (!found) return;
    plugin_.SetTitlePen("差の最大値線");
    canvas_.SetTextColor(plugin_.TitleColor("差の最大値線"), kNoColor);
    if (largest == 0) {
      canvas_.Line(frame_.X0, frame_.Yc, frame_.X0 + frame_.Length, frame_.Yc);
      canvas_.Line(frame_.X0, frame_.Yc, frame_.X0 + frame_.Length, frame_.Yc);
      return;
    }
    const TLimitPair pair{-largest, largest, SignedDifference(-largest), SignedDifference(largest)};
    DrawLimitLinesAndLabels(plugin_, line_, pair, options_.Labels, plugin_.Charts.LimitLabels,
                            plugin_.Charts.LabelRows, 0, false);
  }

  // The first item's average as the upper line (0 and above) or the lower
  // one, drawn without its label; none when the item has no average.
  std::optional<TLimitPair> DrawAverageLine() {
    const std::string text = plugin_.GetAverageLineText(item_, 1, points_, 0, YekValueKind::Design);
    if (IsBlank(text)) return std::nullopt;
    const std::string raw = plugin_.GetAverageLineRaw(item_, 1, points_, 0, YekValueKind::Design);
    const double average = TKstring::StrToFloatEx(raw);
    const std::string label = FormatSignedDifference(text, raw, 0);
    TLimitPair pair;
    if (average >= 0) {
      pair.Upper = average;
      pair.UpperText = label;
    } else {
      pair.Lower = average;
      pair.LowerText = label;
    }
    plugin_.SetTitlePen("差の平均値線");
    DrawLimitLines(plugin_, line_, pair);
    return pair;
  }

  // The average's label in the face of a reset canvas.
  void DrawAverageLabel(const TLimitPair& pair) {
    plugin_.ResetCanvas();
    canvas_.SetTextColor(plugin_.TitleColor("差の平均値線"), kNoColor);
    DrawLimitLabels(plugin_, line_, pair, options_.Labels, plugin_.Charts.LimitLabels, plugin_.Charts.LabelRows, 0,
                    false);
  }

  // The centre line; the canvas is reset, so the labels of the first
  // tolerance kind drawn after it are 10 points.
  void DrawCentreLine() {
    canvas_.SetPen(0, 1, kDashSolid, kPenCopy);
    canvas_.Line(frame_.X0, frame_.Yc, frame_.X0 + frame_.Length, frame_.Yc);
    plugin_.ResetCanvas();
    canvas_.SetFontWidthRatio(0.9);
  }

  // The centre's "0" ends where the other labels end, its foot half a line
  // below the centre line. It comes last and keeps its size: beside the
  // centre line clear of every label drawn, or not at all.
  void DrawCentreZero() {
    plugin_.ResetCanvas();
    canvas_.SetFontWidthRatio(0.9);
    const double height = kZeroPoints / kPointsPerLine, own = frame_.Yc + 0.5 - height / 2;
    const std::optional<TLabelRows::TCaption> place = plugin_.Charts.LabelRows.All.Beside(
        own, own, height, Top(), Bottom(), own, SmallestShare(TLabelRank::Zero));
    if (!place) return;
    DrawChartLabel(canvas_, frame_.X0 - 0.5, options_.Labels.LabelWidth, place->Y + height / 2 - 0.5, "0",
                   plugin_.Charts.LabelRows, false, frame_.Yc);
  }

  // The lines of kind 2, then kind 1; the labels of the standard value
  // first, which outranks the control value's. The labels of the kind whose
  // lines come first are 10 points, as the centre line left the canvas, the
  // other's 9.6.
  void DrawKikakuLines() {
    ArrangeLimitLabelsAll(plugin_, plugin_.Charts.LimitLabels, item_, KindBits() + (range_ ? 4 : 8),
                          line_.Scale.T, line_.Scale.U, Bottom(), Top());
    const auto pair = [this](const TKindTexts& texts) {
      return TLimitPair{TKstring::StrToFloatEx(texts.LowerRaw), TKstring::StrToFloatEx(texts.UpperRaw),
                        FormatSignedDifference(texts.LowerText, texts.LowerRaw, 0),
                        FormatSignedDifference(texts.UpperText, texts.UpperRaw, 0)};
    };
    const auto name = [this](int32_t kind) { return kind == 1 ? options_.KikLineName : options_.KijLineName; };
    for (const int32_t kind : {2, 1}) {
      const TKindTexts& texts = kinds_[static_cast<size_t>(kind - 1)];
      if (!texts.Shown) continue;
      plugin_.SetTitlePen(name(kind));
      DrawLimitLines(plugin_, line_, pair(texts));
    }
    const int32_t first = kinds_[1].Shown ? 2 : 1;
    for (const int32_t kind : {1, 2}) {
      const TKindTexts& texts = kinds_[static_cast<size_t>(kind - 1)];
      if (!texts.Shown) continue;
      canvas_.SetTextColor(plugin_.TitleColor(name(kind)), kNoColor);
      canvas_.SetFontName(options_.LabelFace);
      canvas_.SetFontSize(kind == first ? kZeroPoints : kLabelPoints);
      DrawLimitLabels(plugin_, line_, pair(texts), options_.Labels, plugin_.Charts.LimitLabels,
                      plugin_.Charts.LabelRows, kind, false);
    }
  }

  // The free lines of each shown kind whose lines are on, the control
  // value's then the standard value's, at their percentages of its limits.
  // Each free line with a label takes the other label column than the one
  // before it, the first the outer one; a label stands once beside its own
  // line (DrawLimitLabels).
  void DrawFreeLines() {
    canvas_.SetFontName(options_.LabelFace);
    bool outer = false;
    for (const int32_t kind : {2, 1}) {
      const TKindTexts& texts = kinds_[static_cast<size_t>(kind - 1)];
      if (texts.Shown && KikakuLineOn(plugin_, kind)) DrawFreeLinesOf(texts, outer);
    }
  }

  void DrawFreeLinesOf(const TKindTexts& texts, bool& outer) {
    for (int32_t n = 0; n < 3; ++n) {
      TLimitPair pair;
      int32_t percent = 0;
      if (ReadFreeLine(plugin_, false, n, percent))
        FreeLineText(plugin_, percent, texts.LowerRaw, texts.UpperRaw, item_, pair.LowerText, pair.Lower);
      if (ReadFreeLine(plugin_, true, n, percent))
        FreeLineText(plugin_, percent, texts.UpperRaw, texts.LowerRaw, item_, pair.UpperText, pair.Upper);
      if (IsBlank(pair.LowerText) && IsBlank(pair.UpperText)) continue;
      outer = !outer;
      plugin_.SetTitlePen(kFreeLineNames[n]);
      canvas_.SetTextColor(plugin_.TitleColor(kFreeLineNames[n]), kNoColor);
      DrawLimitLinesAndLabels(plugin_, line_, pair, options_.Labels, plugin_.Charts.LimitLabels,
                              plugin_.Charts.LabelRows, 3 + n, outer);
    }
  }

  void DrawPointLines() {
    canvas_.SetPen(0, 1, kDashSolid, kPenCopy);
    for (int32_t p = first_; p <= last_; ++p) canvas_.Line(PointX(p), Top(), PointX(p), Bottom());
  }

  // Per item its differences joined point to point and marked; a point
  // without a difference, or whose difference has no place, breaks the line.
  void DrawDataLines() {
    TMarkInfo& mark = *plugin_.MarkStyle;
    for (const int32_t item : items_) {
      plugin_.SetItemMark(item);
      std::optional<std::pair<double, double>> previous;
      for (int32_t p = first_; p <= last_; ++p) {
        std::optional<double> y;
        if (!IsBlank(plugin_.GetValueText(item, p, YekValueKind::Difference)))
          y = line_.Scale.Y(TKstring::StrToFloatEx(plugin_.GetValueRaw(item, p, YekValueKind::Difference)));
        if (!y) {
          previous.reset();
          continue;
        }
        if (previous) mark.DrawLine(previous->first, previous->second, PointX(p), *y);
        mark.DrawMark(PointX(p), *y);
        previous = {PointX(p), *y};
      }
    }
  }

  TPrfDll& plugin_;
  TExtCanvas& canvas_;
  const TChartFrame& frame_;
  const TChartOptions& options_;
  const std::vector<int32_t>& items_;
  const int32_t first_, last_, points_;
  int32_t item_ = 0;
  bool hasData_ = false;
  bool range_ = false;
  int32_t firstOfCondition_ = 1;
  std::array<TKindTexts, 2> kinds_{};
  TChartLine line_;
};

}  // namespace

void FillChartBand(TPrfOrigin& plugin, double x1, double y1, double x2, double y2) {
  const int32_t colour = plugin.KikakuColor(0);
  if (colour == kNoColor) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  canvas.SetPen(colour, 1, kDashNone, kPenCopy);
  canvas.SetBrush(colour, kSolidBrush);
  canvas.Rectangle(x1, y1, x2, y2);
}

void DrawChartPointNames(TPrfOrigin& plugin, TDrawTitle& name, TDrawTitle& remark, bool remarks, double x,
                         double pitch, int32_t first, int32_t last) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  const bool small = name.Size <= 10 && remark.Size <= 10;
  const auto draw = [](TDrawTitle& caption, std::string text, double at) {
    caption.Text = std::move(text);
    const double values[] = {at, kPointNamesY, kPointNamesWidth, kLeftMiddle};
    caption.Draw(values);
  };
  for (int32_t p = first; p <= last; ++p) {
    plugin.ResetCanvas();
    canvas.SetFontAngle(90);
    canvas.SetTextColor(plugin.TitleColor("測点名"), kNoColor);
    const double at = x + pitch * (p - first);
    TDInpSkt& point = plugin.Points(p);
    const std::string pointName = point.GetName(), pointRemark = point.GetRemark();
    if (remarks && small && !IsBlank(pointRemark)) {
      draw(name, pointName, at - 0.65);
      draw(remark, pointRemark, at + 0.65);
      continue;
    }
    if (name.Size > 12) canvas.SetFontWidthRatio(12 / name.Size);
    draw(name, pointName, at);
  }
  plugin.ResetCanvas();
}

void DrawControlChart(TPrfDll& plugin, const TChartFrame& frame, const TChartOptions& options,
                      const std::vector<int32_t>& items, int32_t first, int32_t last) {
  TControlChart(plugin, frame, options, items, first, last).Draw();
}

}  // namespace lqn2000
