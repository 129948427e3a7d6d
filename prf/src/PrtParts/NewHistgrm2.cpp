/*
 * Draws a horizontal histogram of the sheet items' differences. Init reads options, pens and fonts
 * from the attribute and lays out the class columns. Draw takes the sheet's items and points,
 * counts the values into classes, sizes the frequency axis, and then draws bars, axes, mean line,
 * free lines and limit lines. Each line drawn is noted in lines_, and the limit and free-line
 * labels are collected in rowTexts_, so that the row labels, mean caption and counts come last and
 * are placed around those lines. Class counts and the mean's sum are cached by items and by the
 * open data's generation.
 */
#include "prf/src/PrtParts/NewHistgrm2.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "lib/drawing/DrawTools.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Graph/HorizonHistogramAttribute.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// The bars' brush styles by the setting: solid, back diagonal, forward
// diagonal, cross, diagonal cross, horizontal, vertical.
constexpr uint8_t kBarBrushStyles[] = {0, 5, 4, 6, 7, 2, 3};
constexpr int32_t kMonochromeBarColor = 0xC0C0C0;

// The line fonts of the tolerance kinds, the free lines, and the kind words
// that follow a free line's name in its per-kind font.
constexpr const char* kKindFontKeys[] = {"規格値ライン", "管理基準値ライン", "社内規格値ライン"};
constexpr const char* kFreeFontKeys[] = {"任意線１", "任意線２", "任意線３"};
constexpr const char* kKindWords[] = {"（規格値）", "（管理基準値）", "（社内規格値）"};

// Labels of the limit and free lines are drawn in a one-line box, which
// limits their size to 12 points, centred at its top.
constexpr int32_t kRowLabelSize = 20;
constexpr int32_t kRowLabelAlign = 49;

// The mean's caption is written in 10 points, a column being 7.2 points.
constexpr int32_t kCaptionSize = 10;
// A 10-point caption is therefore 10 / 7.2, about 1.39 columns high.
constexpr double kPointsPerColumn = 7.2;

// Counts of 0 or below become 1, so the spacing divisions in Init and ReadAttribute never divide
// by zero members.
int Members(int n) { return std::clamp(n, 1, THistgram::kMaxMembers); }

// The values are passed as they are given: four for a box, three for a point. The size TextOut
// measures is dropped.
void TextAt(TExtCanvas& canvas, std::initializer_list<double> values, const std::string& text) {
  TDblPoint size;
  canvas.TextOut(std::span<const double>(values.begin(), values.size()), text, size);
}

}  // namespace

THistgram::THistgram() = default;

void THistgram::Init(TPrfFrmOrigin& form, const THorizonHistogramAttribute& attribute, const TDblBox& rect) {
  plugin_ = form.Plugin;
  // Fonts are initialised before the attribute is read, so a font the read never reaches still has
  // its initial settings.
  for (TFontCL& font : kindFonts_) InitFontCL(font);
  InitFontCL(scaleFont_);
  try {
    ReadAttribute(attribute, rect);
  } catch (const rtl::Exception&) {
    // The options, pens and fonts not read yet keep their values.
  }
  // For example, SMemCount 5 gives 9 classes with the middle one centred on zero. The pitch splits
  // the width left of the 4-column frequency scale into 2·SMemCount + 2·sideGap parts. The
  // resulting xR_ − xL_ is exactly classes_ pitches, e.g. width 84 with sideGap 1 gives a pitch of
  // 80/12 ≈ 6.67 and a span of 60.
  classes_ = 2 * options_.SMemCount - 1;
  sideGap_ = options_.SaOnLeftLine ? 0 : 1;
  pitch_ = std::fabs(width_ - 4) / (2 * options_.SMemCount + 2 * sideGap_);
  xL_ = left_ + 4 + pitch_ * (0.5 + sideGap_);
  xR_ = left_ + width_ - pitch_ * (0.5 + sideGap_);
}

void THistgram::ReadAttribute(const THorizonHistogramAttribute& attribute, const TDblBox& rect) {
  const THorizonHistogramKeys& k = attribute.Keys;
  left_ = rect.X;
  width_ = rect.Width;
  bottom_ = rect.Y + rect.Height;
  // The plot band runs from 3 below the rectangle's top to 1.5 above its bottom. It is cut into
  // DMemCount + 2 steps, and the frequency divisions start two steps below the top. For example, a
  // band of 25.5 with DMemCount 10 gives g0_ = 2.125.
  yB_ = bottom_ - 1.5;
  yT_ = rect.Y + 3;
  g0_ = std::fabs(yB_ - yT_) / (Members(k.DMemCount) + 2);
  yA_ = yT_ + 2 * g0_;

  TOptions& o = options_;
  o.SMemCount = Members(k.SMemCount);
  o.DMemCount = Members(k.DMemCount);
  o.SMemInt = Members(k.SMemInt);
  o.DMemInt = Members(k.DMemInt);
  o.LineWidth = k.LineWidth;
  o.SaOnLeftLine = k.SaOnLeftLine;
  o.DMemShift = k.DMemShift;
  o.SMemLine = k.SMemLine;
  o.DMemLine = k.DMemLine;
  o.SSubLine = k.SSubLine;
  o.KikTitle = k.KikTitle;
  o.KikMem = k.KikMem;
  o.KikDirection = k.KikDirection;
  o.KikYajirusi = k.KikYajirusi;
  o.AveLine = k.AveLine;
  o.AveTitle = k.AveTitle;
  o.AveMem = k.AveMem;
  o.AveMemZ = k.AveMemZ;
  o.VDosu = k.VDosu;
  o.Keta = k.Keta;
  o.KikKetaUp = k.KikKetaUp;
  o.Torimatome = k.Torimatome;
  o.SKmkCount = k.SKmkCount;
  o.GraphColor = k.GraphColor;
  o.KikakuValue = attribute.KikakuValueMode();

  bool anyFreeLine = false;
  // A kind's free lines are on only when at least one free line is flagged on either side and the
  // kind's own flag is set.
  for (int j = 0; j < 3; ++j) anyFreeLine = anyFreeLine || attribute.NiniDnFlg(j) || attribute.NiniUpFlg(j);
  for (int kind = 0; kind < 3; ++kind) {
    kindShown_[kind] = attribute.KikakuVisible(kind);
    freeLinesOn_[kind] = anyFreeLine && attribute.NiniKikaku(kind);
  }
  o.OptLineColor = k.OptLineColor;
  o.OptMojFlg = k.OptMojFlg;
  o.AveKetaUp = k.AveKetaUp;
  o.BrushStyle = k.BrushStyle;

  // The pens keep colour 0 and pen mode 0 (black) as the attribute holds them.
  mainPen_ = {0, k.SMemWidth, k.SMemStyle, 0};
  boundaryPen_ = {0, k.SSubWidth, k.SSubStyle, 0};
  zeroPen_ = {0, k.SZerWidth, k.SZerStyle, 0};
  gridPen_ = {0, k.DMemWidth, k.DMemStyle, 0};

  // The mean's font is read under the first key when the attribute has it; otherwise it is read
  // under the second.
  attribute.GetFont(attribute.HasFont("平均値") ? "平均値" : "平均値ライン", meanFont_);
  attribute.GetFont("目盛", scaleFont_);
  for (int kind = 0; kind < 3; ++kind) attribute.GetFont(kKindFontKeys[kind], kindFonts_[kind]);
  for (int n = 0; n < 3; ++n) attribute.GetFont(kFreeFontKeys[n], freeFonts_[n]);
  // These per-kind fonts are used for free lines instead of freeFonts_ when OptLineColor is set;
  // see DrawFreeLines.
  for (int kind = 0; kind < 3; ++kind)
    for (int n = 0; n < 3; ++n)
      attribute.GetFont(std::string(kFreeFontKeys[n]) + kKindWords[kind], kindFreeFonts_[kind][n]);
}

void THistgram::Draw(const TDataList& list) {
  TakeItems(list);
  cx_ = (xL_ + xR_) / 2;
  MaxFrequency();
  // Up to 12 members, the axis always has 12 divisions below one spare step. In either branch g_
  // equals g0_, so the grid lines of DrawFrequencyAxis fall on the divisions. For example,
  // maxCount_ 30 with 10 divisions gives step 5, and yM_ stands 6 divisions above yB_.
  if (maxCount_ <= 12) {
    divisions_ = 12;
    g0_ = std::fabs(yB_ - yT_) / 13;
    yA_ = yT_ + g0_;
  } else {
    divisions_ = options_.DMemCount;
  }
  g_ = std::fabs(yB_ - yA_) / divisions_;
  step_ = FrequencyStep(maxCount_, divisions_);
  yM_ = yB_ - g_ / step_ * maxCount_;
  MakeValueFormats();

  lines_.Clear();
  rowTexts_.clear();
  DrawBars();
  Canvas().SetTextColor(0, kNoColor);
  DrawClassAxis();
  DrawFrequencyAxis();
  if (options_.AveLine) DrawMeanLine();
  // Shared is assumed until CheckSharedLimits finds a kind whose texts differ between items. This
  // check runs only when several items are drawn separately.
  shared_ = {true, true, true};
  if (!options_.Torimatome && options_.SKmkCount > 1) CheckSharedLimits();
  DrawFreeLines();
  DrawLimitLines();
  DrawRowLabels();
  if (options_.AveLine && options_.AveTitle) DrawMeanCaption();
  if (options_.VDosu) DrawCounts();
}

// --- The shared routines ----------------------------------------------------

int THistgram::FrequencyStep(int maxCount, int divisions) {
  // The mean count per division is scaled into [1, 10) and rounded up to 1, 2, 2.5, 5 or 10, then
  // scaled back. For example, 30 over 10 divisions gives a = 3, so the step is 5; 230 over 10
  // gives 2.3 × 10, so the step is 25. A 2.5 at the first decade becomes 5, because the step is a
  // whole count.
  double a = static_cast<double>(maxCount) / std::max(divisions, 1);
  double p = 1;
  while (a >= 10) {
    a /= 10;
    p *= 10;
  }
  double s = 1;
  if (a > 1) s = 2;
  if (a > 2) s = 2.5;
  if (a > 2.5) s = 5;
  if (a > 5) s = 10;
  if (p == 1 && s == 2.5) s = 5;
  return static_cast<int>(std::min(std::trunc(s * p), static_cast<double>(INT_MAX)));
}

// Empty texts are moved after the sorted values. The count returned covers the non-empty ones
// only, so a caller can walk just the values.
int THistgram::SortValueList(rtl::TStringList& list) {
  struct TEntry {
    double Value;
    std::string Text;
  };
  std::vector<TEntry> entries;
  std::vector<std::string> empties;
  for (const std::string& text : list) {
    if (text.empty())
      empties.push_back(text);
    else
      entries.push_back({TKstring::StrToFloatEx(text), text});
  }
  // A Shell sort whose gap halves from count div 2 to 1; equal values keep their order.
  const int count = static_cast<int>(entries.size());
  for (int gap = count / 2; gap > 0; gap /= 2)
    for (int i = 0; i < count - gap; ++i)
      for (int j = i; j >= 0 && entries[j + gap].Value < entries[j].Value; j -= gap)
        std::swap(entries[j], entries[j + gap]);
  list.Clear();
  for (TEntry& entry : entries) list.Add(std::move(entry.Text));
  for (std::string& text : empties) list.Add(std::move(text));
  return count;
}

int THistgram::SumDifferences(TYekData& data, std::span<const int32_t> items, double& sum) {
  sum = 0;
  int count = 0;
  // Walks every point from 1 to PointCount, not just the sheet's point range that CountClasses
  // uses. The count only includes non-empty values.
  const int32_t points = data.PointCount();
  for (const int32_t item : items) {
    for (int32_t point = 1; point <= points; ++point) {
      const std::string raw = data.GetValueRaw(item, point, YekValueKind::Difference);
      if (!raw.empty()) ++count;
      sum += TKstring::StrToFloatEx(raw);
    }
  }
  return count;
}

// --- Counting ---------------------------------------------------------------

void THistgram::TakeItems(const TDataList& list) {
  // At most kMaxItems items are taken. The point range runs from the first positive sheet point to
  // the last positive one, capped at PointCount. For example, sheet points 0, 3, 4, 7 with 5
  // points give 3 to 5. With no items or no points the range stays 1 to 0 and counts nothing.
  items_.clear();
  const TIntegerList& items = list.ItemNumbers();
  for (int i = 0; i < items.Count() && static_cast<int>(items_.size()) < kMaxItems; ++i)
    items_.push_back(items.GetItem(i));
  firstPoint_ = 1;
  lastPoint_ = 0;
  const int32_t points = plugin_->PointCount();
  if (plugin_->ItemCount() <= 0 || points <= 0) return;
  const TIntegerList& sheetPoints = list.PointNumbers();
  bool found = false;
  for (int i = 0; i < sheetPoints.Count(); ++i) {
    const int32_t point = sheetPoints.GetItem(i);
    if (point <= 0) continue;
    if (!found) firstPoint_ = point;
    found = true;
    lastPoint_ = std::min(point, points);
  }
}

void THistgram::MaxFrequency() {
  // The factor is 3 for the most frequent limit mode, 2 for the max–min mode and 1 otherwise, and
  // it is passed three times to the scale.
  const int factor = 1 + (options_.KikakuValue == kvMost ? 2 : options_.KikakuValue == kvMaxMin ? 1 : 0);
  classWidth_ = plugin_->GetHistogramScale(items_, 1, plugin_->PointCount(), factor, factor, factor,
                                           options_.SMemCount - 1, 1);
  CountClasses();
}

// Class k of n has the upper bound (k - SMemCount + 0.5) w; a value within
// 10^-11 of a bound belongs to the class above it. Values below the lowest
// bound count in class 1, values at or above the highest in no class. The
// counts of the same items, points, class width and classes of the same open
// data are not counted again.
void THistgram::CountClasses() {
  TCounted counting{items_, firstPoint_, lastPoint_, classWidth_, options_.SMemCount, plugin_->OpenDataGeneration()};
  if (counted_ == counting) return;
  // The cache key is cleared before counting, so if counting stops early the next draw counts
  // again rather than reusing partial counts.
  counted_.reset();
  counts_.Clear();
  maxCount_ = 0;
  rtl::TStringList values;
  if (HasClassWidth()) {
    for (const int32_t item : items_)
      for (int32_t point = firstPoint_; point <= lastPoint_; ++point) {
        std::string raw = plugin_->GetValueRaw(item, point, YekValueKind::Difference);
        if (!raw.empty()) values.Add(std::move(raw));
      }
  }
  const int count = SortValueList(values);
  int next = 0;
  // The values are sorted, so one pass with next fills the classes in order. For example,
  // SMemCount 5 and width 2 give bounds from −7 for class 1 to 9 for class 9. Without a class
  // width the list is empty and every count is 0.
  for (int k = 1; k <= classes_; ++k) {
    const double bound = (k - options_.SMemCount + 0.5) * classWidth_;
    int members = 0;
    while (next < count && CompareDigits(10, TKstring::StrToFloatEx(values[next]), bound) < 0) {
      ++members;
      ++next;
    }
    counts_.Add(rtl::IntToStr(members));
    maxCount_ = std::max(maxCount_, members);
  }
  counted_ = std::move(counting);
}

void THistgram::MakeValueFormats() {
  allAlike_ = false;
  decimals_ = 0;
  bool separators = false;
  if (!items_.empty()) {
    const int32_t first = items_[0];
    const int32_t itemCount = plugin_->ItemCount();
    decimals_ = plugin_->ItemChartDecimals(first);
    const std::string unit = plugin_->Items(first).DifferenceUnit().GetText();
    const std::string format = plugin_->Items(first).DifferenceFormat();
    const int32_t type = plugin_->ItemValueType(first);
    // Items are alike when every item in range has the first item's difference format, unit and
    // value type. Only then are the items' own formatters used by WideText and ScaleText. Item
    // numbers outside 1..ItemCount are skipped.
    allAlike_ = itemCount > 0;
    for (const int32_t item : items_) {
      if (item < 1 || item > itemCount) continue;
      decimals_ = std::max(decimals_, plugin_->ItemChartDecimals(item));
      const std::string itemFormat = plugin_->Items(item).DifferenceFormat();
      separators = separators || itemFormat.find('F') != std::string::npos;
      allAlike_ = allAlike_ && itemFormat == format && plugin_->Items(item).DifferenceUnit().GetText() == unit &&
                  plugin_->ItemValueType(item) == type;
    }
  }
  // For example, 2 decimals with Keta 1 give "%10.2f" and "%10.3f". Any format containing 'F'
  // switches the letter to n.
  const char* letter = separators ? "n" : "f";
  fmtValue_ = "%10." + rtl::IntToStr(decimals_) + letter;
  fmtValueKeta_ = "%10." + rtl::IntToStr(decimals_ + options_.Keta) + letter;
}

// --- Drawing ----------------------------------------------------------------

void THistgram::DrawBars() {
  TExtCanvas& canvas = Canvas();
  canvas.SetPen(0, options_.LineWidth, kDashSolid, 4);
  ApplyFont(scaleFont_);
  // Several items share the graph colour; a single item uses its own. A brush style outside the
  // table falls back to the first entry.
  int32_t color = options_.SKmkCount > 1 ? options_.GraphColor : plugin_->ItemColor(items_.empty() ? 0 : items_[0]);
  if (plugin_->IsBlackAndWhite() || color == kNoColor) color = kMonochromeBarColor;
  const int style = options_.BrushStyle;
  canvas.SetBrush(color, style >= 0 && style < static_cast<int>(std::size(kBarBrushStyles)) ? kBarBrushStyles[style]
                                                                                             : kBarBrushStyles[0]);
  for (int k = 1; k <= counts_.Count(); ++k) {
    const int members = std::stoi(counts_[k - 1]);
    if (members <= 0) continue;
    const double x0 = xL_ + (k - 1) * pitch_, x1 = xL_ + k * pitch_;
    // For example, 12 members at step 5 with g_ 2 rise 4.8. Each bar is inset 0.1 on either side,
    // so neighbouring bars stay apart.
    const double top = yB_ - members * g_ / step_;
    canvas.Rectangle(x0 + 0.1, top, x1 - 0.1, yB_);
  }
}

// The counts are written after every line, so that a line running through
// one runs under its backing.
void THistgram::DrawCounts() {
  TExtCanvas& canvas = Canvas();
  plugin_->ResetCanvas();
  ApplyFont(scaleFont_);
  // Each count stands 0.5 above its bar, within the bar's column. Every line noted in lines_ is
  // passed in, so the count can be kept off them.
  for (int k = 1; k <= counts_.Count(); ++k) {
    const int members = std::stoi(counts_[k - 1]);
    if (members > 0)
      histogram::DrawCount(canvas, lines_, xL_ + (k - 1) * pitch_, xL_ + k * pitch_, yB_ - members * g_ / step_ - 0.5,
                           counts_[k - 1]);
  }
  plugin_->ResetCanvas();
}

void THistgram::DrawClassAxis() {
  TExtCanvas& canvas = Canvas();
  const TOptions& o = options_;
  // Labels stand every SMemInt classes, SMemCount / SMemInt of them on each side. For example, 5
  // and 2 give labels at ±2w and ±4w. Each label box is the label pitch less 0.2 at either end, so
  // labels are drawn only when that leaves room.
  const double labelPitch = o.SMemInt * pitch_;
  // Side labels stand at multiples of the class width: none without one.
  const int labelSteps = HasClassWidth() ? o.SMemCount / o.SMemInt : 0;
  const bool labels = labelPitch > 0.4;
  if (labels) {
    const double outer = labelSteps * o.SMemInt * classWidth_;
    const size_t longest = std::max(Signed(WideText(outer, o.Keta, fmtValue_)).size(),
                                    Signed(WideText(-outer, o.Keta, fmtValue_)).size());
    // The font is narrowed so that the longer of the outermost two labels fits 1.5 columns per
    // character of the box width. For example, a pitch of 4 and 6 characters give 3.6 × 1.5 / 6 =
    // 0.9. The ratio never exceeds 1.
    canvas.SetFontWidthRatio(longest > 0 ? std::min(1.0, (labelPitch - 0.4) * 1.5 / longest) : 1.0);
  }
  // The centre line is drawn with the zero pen before the pen switches to the middle lines' pen.
  // The middle lines stand on class centres, and the boundary lines on class borders, half a pitch
  // from them.
  ApplyPen(zeroPen_);
  ApplyFont(scaleFont_);
  const double boxLeft = cx_ - labelPitch / 2 + 0.2, boxWidth = labelPitch - 0.4;
  if (labels) TextAt(canvas, {boxLeft, bottom_, boxWidth, 1}, rtl::Trim(ScaleText(0).Text));
  if (o.SMemLine) {
    VerticalLine(cx_);
    ApplyPen(mainPen_);
    for (const double x : MiddleLines()) VerticalLine(x);
  }
  if (o.SSubLine) {
    ApplyPen(boundaryPen_);
    for (const double x : BoundaryLines()) VerticalLine(x);
  }
  if (!labels) return;
  for (const int side : {1, -1})
    for (int j = 1; j <= labelSteps; ++j)
      TextAt(canvas, {boxLeft + side * j * labelPitch, bottom_, boxWidth, 1},
             Signed(ScaleText(side * j * o.SMemInt * classWidth_)));
}

void THistgram::DrawFrequencyAxis() {
  TExtCanvas& canvas = Canvas();
  const TOptions& o = options_;
  ApplyPen(gridPen_);
  if (o.DMemLine) {
    double previous = yB_;
    // Grid lines step up by g0_ until they reach yT_. The check that each line is higher than the
    // one before also stops the loop when g0_ is zero or not a number.
    for (int i = 1;; ++i) {
      const double y = yB_ - i * g0_;
      if (!(y > yT_) || !(y < previous)) break;
      canvas.Line(left_ + 4, y, left_ + width_, y);
      lines_.Horizontal(y, left_ + 4, left_ + width_);
      previous = y;
    }
  }
  plugin_->ResetCanvas();
  ApplyFont(scaleFont_);
  // Each label stands higher than the one before, and above the plot top by
  // the scale font's height.
  const double highest = yT_ + scaleFont_.Size / 12.0;
  double previous = std::numeric_limits<double>::infinity();
  int64_t count = 0;
  for (int i = 0;; ++i) {
    // Each label steps up DMemInt divisions and shows the count that far up. For example, step 5
    // and DMemInt 2 give 0, 10, 20 and so on. DMemShift moves every label by the same amount.
    const double y = yB_ - i * o.DMemInt * g_ + o.DMemShift;
    if (!(y > highest) || !(y < previous)) break;
    TextAt(canvas, {left_ - 0.3, y, 3.6, 34}, rtl::IntToStr(count));
    count += static_cast<int64_t>(step_) * o.DMemInt;
    previous = y;
  }
  plugin_->ResetCanvas();
}

// The sum is kept for the items of the open data: a sheet drawn again does
// not walk the points again.
void THistgram::DrawMeanLine() {
  meanX_.reset();
  if (!HasClassWidth()) return;
  const uint64_t data = plugin_->OpenDataGeneration();
  // The sum is recomputed only when the items or the open data's generation differ from the cached
  // ones.
  if (!summed_ || summed_->Items != items_ || summed_->Data != data) {
    double sum = 0;
    const int count = SumDifferences(*plugin_, items_, sum);
    summed_ = TSummed{items_, data, sum, count};
  }
  const int count = summed_->Count;
  if (count == 0) return;
  const TOptions& o = options_;
  // The line stands at the mean rounded to the chart's decimals; its label
  // prints the mean rounded to the decimals the label shows.
  const double exact = summed_->Sum / count;
  const double mean = RoundToDigits(decimals_ + o.Keta, exact);
  // The x is kept in meanX_ even when the mean line's own value label is off, because
  // DrawMeanCaption places the caption beside it. The line is drawn with the mean font's pen.
  const std::optional<double> placed = ValueX(mean);
  if (!placed) return;
  meanX_ = *placed;
  ApplyPen(meanFont_);
  VerticalLine(*meanX_);
  TFontCL font = meanFont_;
  font.Size = kCaptionSize;
  ApplyFont(font);
  if (o.AveMem)
    TextAt(Canvas(), {*meanX_, o.AveMemZ, 33}, Signed(WideText(exact, o.AveKetaUp ? o.Keta : 0, fmtValueKeta_)));
  plugin_->ResetCanvas();
}

// The caption is written after every line, beside the mean line clear of
// the others, so that a line running through it runs under its backing.
void THistgram::DrawMeanCaption() {
  if (!meanX_) return;
  TFontCL font = meanFont_;
  font.Size = kCaptionSize;
  plugin_->ResetCanvas();
  ApplyFont(font);
  TExtCanvas& canvas = Canvas();
  const std::string caption = "平均値";
  // The caption is placed in the band from the tallest bar's top yM_ up to yT_. Its foot is chosen
  // beside meanX_, clear of the vertical lines noted in lines_.
  const double height = font.Size / kPointsPerColumn;
  const std::vector<double> others = lines_.Verticals();
  histogram::DrawTurnedCaption(canvas, histogram::CaptionFoot(*meanX_, height, others), height,
                               histogram::CaptionSpan(yM_, yT_, histogram::CaptionOwnLength(canvas, caption)),
                               caption);
  plugin_->ResetCanvas();
}

void THistgram::CheckSharedLimits() {
  for (int kind = 0; kind < 3; ++kind) {
    // A kind is shared when it is shown and every item's lower and upper texts equal the first
    // item's. Otherwise LimitsWithheld holds, and neither limit lines nor free lines are drawn.
    shared_[kind] = kindShown_[kind] && !items_.empty();
    if (!shared_[kind]) continue;
    const std::string lower = KikakuText(items_[0], kind, YekSide::Lower, false);
    const std::string upper = KikakuText(items_[0], kind, YekSide::Upper, false);
    for (size_t i = 1; i < items_.size() && shared_[kind]; ++i)
      shared_[kind] = KikakuText(items_[i], kind, YekSide::Lower, false) == lower &&
                      KikakuText(items_[i], kind, YekSide::Upper, false) == upper;
  }
}

void THistgram::DrawFreeLines() {
  if (items_.empty() || LimitsWithheld()) return;
  const int32_t first = items_[0];
  const std::vector<int> kinds = DrawnKinds();
  // Row numbers follow the order of the shown kinds, so a kind's free-line labels share a row with
  // its limit labels.
  for (size_t row = 0; row < kinds.size(); ++row) {
    const int kind = kinds[row];
    if (!freeLinesOn_[kind]) continue;
    const std::string raws[2] = {KikakuText(first, kind, YekSide::Lower, true),
                                 KikakuText(first, kind, YekSide::Upper, true)};
    for (int side = 0; side < 2; ++side) {
      for (int n = 0; n < 3; ++n) {
        TFontCL font = options_.OptLineColor ? kindFreeFonts_[kind][n] : freeFonts_[n];
        font.Size = kRowLabelSize;
        font.Align = kRowLabelAlign;
        // The pen and font are set before the line is read, so the line is drawn in its free
        // line's font colour. Labels are only collected here; DrawRowLabels writes them.
        ApplyPen(font);
        ApplyFont(font);
        int32_t percent = 0;
        if (!TUNDrawLine::ReadNiniLine(*plugin_, side == 1, percent, n)) continue;
        double value = 0;
        std::string label;
        TUNDrawLine::GetNiniLineText(*plugin_, percent, first, raws[side], raws[1 - side], value, label);
        const std::optional<double> x = ValueX(value);
        if (label.empty() || !x) continue;
        VerticalLine(*x);
        if (options_.OptMojFlg) AddRowLabel(*x, static_cast<int>(row), rtl::Trim(label), font, false);
      }
    }
  }
}

// Every limit line is known before the first arrow is drawn: an arrow stops
// short of the neighbouring limits' lines and arrows.
void THistgram::DrawLimitLines() {
  if (items_.empty() || LimitsWithheld()) return;
  const TOptions& o = options_;
  const std::vector<TLimit> limits = Limits();
  std::vector<histogram::TLimitLine> lines;
  for (const TLimit& limit : limits)
    if (limit.X) lines.push_back({*limit.X, limit.Side == YekSide::Lower});
  for (const TLimit& limit : limits) {
    const TFontCL& font = kindFonts_[limit.Kind];
    if (limit.X) {
      ApplyPen(font);
      VerticalLine(*limit.X);
      const bool lower = limit.Side == YekSide::Lower;
      const std::optional<double> arrow = histogram::ArrowLength({*limit.X, lower}, lines);
      if (o.KikYajirusi && arrow) {
        // The arrow runs 1.5 above the tallest bar's top. It points inward: right from a lower
        // limit and left from an upper one.
        const double y = yM_ - 1.5;
        DrawArrowLine(Canvas(), PrintColor(*plugin_, font.Color), 1, *limit.X, y, *limit.X + (lower ? *arrow : -*arrow),
                      y, 1.0, 30);
      }
    }
    ApplyFont(font);
    if (o.KikTitle) throw rtl::Exception(kNoKikakuTitle);
    if (limit.X && o.KikMem)
      AddRowLabel(*limit.X, limit.Row, Signed(WideText(limit.Value, o.KikKetaUp ? o.Keta : 0, fmtValue_)), font, true);
    plugin_->ResetCanvas();
  }
}

std::vector<THistgram::TLimit> THistgram::Limits() {
  // One entry is made for each shown kind and side with non-empty limit text. An entry whose value
  // has no x keeps its row but draws no line and adds no label.
  std::vector<TLimit> limits;
  const std::vector<int> kinds = DrawnKinds();
  for (size_t row = 0; row < kinds.size(); ++row)
    for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
      const std::string raw = KikakuText(items_[0], kinds[row], side, true);
      if (raw.empty()) continue;
      const double value = TKstring::StrToFloatEx(raw);
      limits.push_back({kinds[row], static_cast<int>(row), side, value, ValueX(value)});
    }
  return limits;
}

// Each row's labels are placed together: each beside its own line, none on
// another.
void THistgram::DrawRowLabels() {
  int rows = 0;
  // The number of rows is one more than the highest row noted. Each row's labels are measured in
  // their own font, and PlaceRowLabels gives each a left edge, or none when the label yields.
  for (const TRowText& text : rowTexts_) rows = std::max(rows, text.Row + 1);
  for (int row = 0; row < rows; ++row) {
    std::vector<const TRowText*> texts;
    std::vector<histogram::TRowLabel> labels;
    for (const TRowText& text : rowTexts_) {
      if (text.Row != row) continue;
      TFontCL font = text.Font;
      font.Size = static_cast<int32_t>(ClampPtToLines(1, kRowLabelSize));
      plugin_->ResetCanvas();
      ApplyFont(font);
      texts.push_back(&text);
      labels.push_back({text.Line, histogram::TextWidth(Canvas(), text.Text), text.Limit});
    }
    const std::vector<std::optional<double>> lefts = histogram::PlaceRowLabels(labels);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!lefts[i]) continue;
      const double length = static_cast<double>(texts[i]->Text.size());
      const double middle = *lefts[i] + labels[i].Width / 2;
      // Row 0 stands one unit above the plot top, and each later row one unit higher. The box is
      // as wide as the text's size in bytes and is centred on the middle of the placed label.
      DrawMultiLineText(*plugin_, DblBox(middle - length / 2, yT_ - (row + 1), length, 1), texts[i]->Text,
                        texts[i]->Font);
    }
  }
  plugin_->ResetCanvas();
}

// --- Helpers ----------------------------------------------------------------

void THistgram::ApplyFont(const TFontCL& font) { SetFontCLFont(*plugin_, font); }

void THistgram::ApplyPen(const TFontCL& font) { ApplyFontCLPen(*plugin_, font); }

void THistgram::ApplyPen(const TPenRec& pen) {
  Canvas().SetPen(PrintColor(*plugin_, pen.Color), pen.Width, pen.DashMask, pen.Mode);
}

TExtCanvas& THistgram::Canvas() const { return *plugin_->DrawCanvas; }

bool THistgram::HasClassWidth() const { return std::isfinite(classWidth_) && classWidth_ > 0; }

std::optional<double> THistgram::ValueX(double value) const {
  if (!HasClassWidth()) return std::nullopt;
  // One class width is one pitch, so a value of w lands on the centre of the class right of the
  // middle one.
  const double x = cx_ + value * pitch_ / classWidth_;
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

void THistgram::VerticalLine(double x) {
  Canvas().Line(x, yT_, x, yB_);
  lines_.Vertical(x, yT_, yB_);
}

std::vector<int> THistgram::DrawnKinds() const {
  std::vector<int> kinds;
  for (int i = 0; i < 3; ++i) {
    // When KikDirection is set, the kinds are taken in reverse order, which also reverses their
    // rows.
    const int kind = options_.KikDirection != 0 ? 2 - i : i;
    if (kindShown_[kind]) kinds.push_back(kind);
  }
  return kinds;
}

std::vector<double> THistgram::MiddleLines() const {
  std::vector<double> lines;
  for (int j = 1; j <= options_.SMemCount - 1 + sideGap_; ++j)
    lines.insert(lines.end(), {cx_ + j * pitch_, cx_ - j * pitch_});
  return lines;
}

std::vector<double> THistgram::BoundaryLines() const {
  std::vector<double> lines;
  for (int j = 1; j <= options_.SMemCount; ++j)
    lines.insert(lines.end(), {cx_ + (j - 0.5) * pitch_, cx_ - (j - 0.5) * pitch_});
  return lines;
}

bool THistgram::LimitsWithheld() const {
  // Limits are withheld only for several items drawn separately, when some shown kind differs
  // between them.
  if (options_.Torimatome || options_.SKmkCount <= 1) return false;
  for (int kind = 0; kind < 3; ++kind)
    if (kindShown_[kind] && !shared_[kind]) return true;
  return false;
}

std::string THistgram::KikakuText(int32_t item, int kind, int32_t side, bool raw) {
  const int32_t k = kind + 1, points = plugin_->PointCount();
  // The most frequent limit mode reads that limit at its most frequent point; the max–min mode
  // reads the range over all points; any other mode reads over all points directly.
  switch (options_.KikakuValue) {
    case kvMost: {
      const int32_t p = plugin_->MostFrequentKikakuPoint(item, 1, points, k);
      return raw ? plugin_->GetKikakuRaw(item, p, p, k, side) : plugin_->GetKikakuText(item, p, p, k, side);
    }
    case kvMaxMin:
      return raw ? plugin_->GetKikakuRangeRaw(item, 1, points, k, side)
                 : plugin_->GetKikakuRangeText(item, 1, points, k, side);
    default:
      return raw ? plugin_->GetKikakuRaw(item, 1, points, k, side) : plugin_->GetKikakuText(item, 1, points, k, side);
  }
}

THistgram::TValueText THistgram::WideText(double value, int extra, const std::string& format) {
  // Alike items use the first item's formatters, with extra added decimals. Otherwise both the
  // text and the raw text come from the printf-style format.
  if (allAlike_)
    return {plugin_->FormatDifferenceEx(items_[0], extra, value),
            plugin_->FormatDifferenceExRaw(items_[0], extra, value)};
  const std::string text = rtl::Format(format, {value});
  return {text, text};
}

THistgram::TValueText THistgram::ScaleText(double value) {
  if (allAlike_) return {plugin_->FormatDifference(items_[0], value), plugin_->FormatDifferenceRaw(items_[0], value)};
  const std::string text = rtl::Format(fmtValue_, {value});
  return {text, text};
}

std::string THistgram::Signed(const TValueText& value) {
  return rtl::Trim(FormatSignedDifference(value.Text, value.Raw, 0));
}

void THistgram::AddRowLabel(double x, int row, const std::string& text, const TFontCL& font, bool limit) {
  // Every row label is stored in the same size and alignment, whatever the line font gives.
  TFontCL label = font;
  label.Size = kRowLabelSize;
  label.Align = kRowLabelAlign;
  rowTexts_.push_back({row, x, text, label, limit});
}
