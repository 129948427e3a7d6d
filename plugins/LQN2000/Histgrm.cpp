#include "plugins/LQN2000/Histgrm.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "lib/drawing/DrawTools.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/HistogramPlaces.h"
#include "prf/src/PrtParts/NewHistgrm2.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace lqn2000 {

namespace {

// The bars' brush styles by the setting: solid, back diagonal, forward
// diagonal, cross, diagonal cross, horizontal, vertical.
constexpr uint8_t kBarBrushStyles[] = {0, 5, 4, 6, 7, 2, 3};
constexpr int32_t kSilver = 0xC0C0C0;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr uint8_t kPenCopy = 4;
constexpr uint8_t kSolidBrush = 0;
constexpr int32_t kCentred = 33;
constexpr int32_t kLeftCentred = 32;
constexpr int32_t kRightCentred = 34;
constexpr int32_t kSpread = 4;
constexpr int32_t kCaptionCentred = 1;
constexpr double kCaptionSize = 10;
constexpr double kPointsPerColumn = 7.2;
// A limit's turned title stands on a white box 1.4 columns wide.
constexpr double kTitleHeight = 1.4;
constexpr const char* kMeanCaption = "平均値";
constexpr const char* kFreeLineNames[] = {"任意線１", "任意線２", "任意線３"};

// Kinds 1 and 2 by their index 0 and 1; limit and free lines go kind 2 first.
constexpr int32_t kKindsInDrawingOrder[] = {2, 1};

}  // namespace

THistgram::THistgram(std::string prefix) : prefix_(std::move(prefix)) {}

// --- Settings ---------------------------------------------------------------

void THistgram::LoadSettings(TPrfOrigin& plugin, int32_t page) {
  plugin_ = &plugin;
  ResetCaptions();
  try {
    ReadKeys(plugin.Pages(page).PageSettings);
  } catch (const rtl::ESettingsError&) {
    // A number beyond what it can be on paper is the settings' fault, said as such.
    throw;
  } catch (const rtl::Exception&) {
    // The keys not read yet keep their values.
  }
}

void THistgram::ResetCaptions() {
  for (TDrawTitle* caption : {&KikCaption, &KijCaption, &AveCaption, &ScaleCaption}) {
    caption->Canvas = plugin_->DrawCanvas.get();
    caption->FontName = plugin_->TitleFontName;
    caption->Size = kCaptionSize;
    caption->Align = kCaptionCentred;
  }
}

void THistgram::ReadKeys(const TExtStringList& s) {
  const auto key = [this](const char* name) { return prefix_ + "." + name; };
  GLeft = ReadLength({s, key("GLeft")});
  GRight = ReadLength({s, key("GRight")});
  GTop = ReadLength({s, key("GTop")});
  GBottom = ReadLength({s, key("GBottom")});
  WTop = ReadLength({s, key("WTop")});
  WLeft = ReadLength({s, key("WLeft")});
  WRight = ReadLength({s, key("WRight")});
  SMemCount = ReadCount({s, key("SMemCount")});
  DMemCount = ReadCount({s, key("DMemCount")});
  SMemInt = ReadCount({s, key("SMemInt")});
  DMemInt = ReadCount({s, key("DMemInt")});
  SMemBottom = ReadLength({s, key("SMemBottom")});
  DMemRight = ReadLength({s, key("DMemRight")});
  LineWidth = ReadLineWidth({s, key("LineWidth")});
  DMemShift = ReadLength({s, key("DMemShift")});
  SMemLine = s.ReadBool(key("SMemLine"), false);
  DMemLine = s.ReadBool(key("DMemLine"), false);
  DLinClum = ReadStep({s, key("DLinClum")});
  KikLine = s.ReadBool(key("KikLine"), false);
  KikTitle = s.ReadBool(key("KikTitle"), false);
  SekOvrFlg = s.ReadBool(key("SekOvrFlg"), false);
  KikMem = s.ReadBool(key("KikMem"), false);
  KikMemZ = ReadLength({s, key("KikMemZ")});
  KijMemZ = ReadLength({s, key("KijMemZ")});
  KikYajirusi = s.ReadBool(key("KikYajirusi"), false);
  AveLine = s.ReadBool(key("AveLine"), false);
  AveTitle = s.ReadBool(key("AveTitle"), false);
  AveMem = s.ReadBool(key("AveMem"), false);
  AveMemZ = ReadLength({s, key("AveMemZ")});
  VDosu = s.ReadBool(key("VDosu"), false);
  KikNm1 = s.ReadString("KikNm1", "");
  KikNm2 = s.ReadString("KikNm2", "");
  AveNm = s.ReadString("AveNm", "平均値");
  KikTtl1 = ReadStoredText(s, key("KikTtl1"), "規格値");
  KikTtl2 = ReadStoredText(s, key("KikTtl2"), "管理基準値");
  Keta = ReadDecimals({s, key("Keta")});
  KikKetaUp = s.ReadBool(key("KikKetaUp"), false);
  AveKetaUp = s.ReadBool(key("AveKetaUp"), false);
  OptMojFlg = s.ReadBool(key("OptMojFlg"), true);
  BrushStyle = s.ReadInteger("BrushStyle", 0);
  GrpCount = s.ReadInteger("GrpCount", 0);
  MColor = s.ReadInteger("MColor", 0);
  bool anyFreeLine = false;
  for (int32_t n = 0; n < 3; ++n)
    for (const bool upper : {false, true}) {
      int32_t percent = 0;
      anyFreeLine = ReadFreeLine(*plugin_, upper, n, percent) || anyFreeLine;
    }
  for (const int32_t kind : {1, 2}) FreeLinesOn[kind - 1] = anyFreeLine && KikakuLineOn(*plugin_, kind);
}

// --- Counting ---------------------------------------------------------------

int32_t THistgram::SideClasses() const { return std::clamp(SMemCount, 1, ::THistgram::kMaxMembers); }

bool THistgram::HasClassWidth() const { return std::isfinite(classWidth_) && classWidth_ > 0; }

int THistgram::MaxFrequency(std::span<const int32_t> items, int32_t kindFlag1, int32_t kindFlag2) {
  items_.assign(items.begin(), items.end());
  // The host takes a wanted kind as 3 (at the most frequent tolerance) or 2
  // (over all points).
  const int32_t wanted = Mode == kModeAllPoints ? 2 : 3;
  classWidth_ = plugin_->GetHistogramStep(items_, 1, plugin_->PointCount(), kindFlag1 == 1 ? wanted : kindFlag1,
                                          kindFlag2 == 1 ? wanted : kindFlag2, SideClasses() - 1, 1);
  CountClasses();
  return maxCount_;
}

// Class k has the upper bound k W + L0, L0 = -(SMemCount - 0.5) W the lowest
// bound; a value within 10^-11 of a bound belongs to the class above it.
// Values below L0 count in class 1, values at or above the top bound in none.
// The counts of the same items, class width and classes of the same open
// data are not counted again: a sheet asks for them twice.
void THistgram::CountClasses() {
  TCounted counting{items_, classWidth_, Classes(), plugin_->OpenDataGeneration()};
  if (counted_ == counting) return;
  counted_.reset();
  counts_.Clear();
  maxCount_ = 0;
  rtl::TStringList values;
  if (HasClassWidth()) {
    const int32_t points = plugin_->PointCount();
    for (const int32_t item : items_)
      for (int32_t point = 1; point <= points; ++point) {
        std::string raw = plugin_->GetValueRaw(item, point, YekValueKind::Difference);
        if (!raw.empty()) values.Add(std::move(raw));
      }
  }
  const int count = ::THistgram::SortValueList(values);
  const double lowest = -(SideClasses() - 0.5) * classWidth_;
  int next = 0;
  for (int k = 1; k <= Classes(); ++k) {
    const double bound = k * classWidth_ + lowest;
    int members = 0;
    for (; next < count && CompareDigits(10, TKstring::StrToFloatEx(values[next]), bound) < 0; ++next) ++members;
    counts_.Add(rtl::IntToStr(members));
    maxCount_ = std::max(maxCount_, members);
  }
  counted_ = std::move(counting);
}

// --- Drawing ----------------------------------------------------------------

void THistgram::Draw(TExtCanvas& canvas, std::span<const int32_t> items, int32_t kindFlag1, int32_t kindFlag2) {
  canvas_ = &canvas;
  plugin_->ResetCanvas();
  xc_ = (GLeft + GRight) / 2;
  wc_ = std::fabs(GRight - GLeft) / Classes();
  const int32_t divisions = std::max(DMemCount, 1);
  hd_ = std::fabs(GBottom - GTop) / divisions;
  MaxFrequency(items, kindFlag1, kindFlag2);
  step_ = ::THistgram::FrequencyStep(maxCount_, divisions);
  yMax_ = GBottom - hd_ / step_ * maxCount_;
  FindShownKinds(kindFlag1, kindFlag2);
  MakeValueFormats();

  lines_.Clear();
  labels_.clear();
  kept_.clear();
  meanX_.reset();
  meanCaption_.reset();
  DrawBars();
  DrawClassAxis();
  DrawFrequencyAxis();
  if (HasClassWidth()) {
    if (AveLine) DrawMeanLine();
    for (const int32_t kind : kKindsInDrawingOrder) DrawFreeLines(kind);
    DrawLimitLines();
    DrawLabels();
    if (AveTitle) DrawMeanCaption();
  }
  if (VDosu) DrawCounts();
}

void THistgram::FindShownKinds(int32_t kindFlag1, int32_t kindFlag2) {
  const int32_t flags[] = {kindFlag1, kindFlag2};
  for (const int32_t kind : {1, 2}) {
    bool& shown = shown_[kind - 1];
    wanted_[kind - 1] = flags[kind - 1] == 1;
    shown = wanted_[kind - 1] && !items_.empty();
    if (!shown) continue;
    const std::string lower = KikakuText(items_[0], kind, YekSide::Lower, false);
    const std::string upper = KikakuText(items_[0], kind, YekSide::Upper, false);
    shown = !lower.empty() || !upper.empty();
    for (size_t i = 1; i < items_.size() && shown; ++i)
      shown = KikakuText(items_[i], kind, YekSide::Lower, false) == lower &&
              KikakuText(items_[i], kind, YekSide::Upper, false) == upper;
  }
}

void THistgram::MakeValueFormats() {
  decimals_ = 0;
  bool separators = false;
  sameUnits_ = !items_.empty() && plugin_->ItemCount() > 0;
  const int32_t first = items_.empty() ? 0 : items_[0];
  const std::string unit = sameUnits_ ? plugin_->Items(first).DifferenceUnit().GetText() : std::string();
  const std::string format = sameUnits_ ? plugin_->Items(first).DifferenceFormat() : std::string();
  const int32_t type = sameUnits_ ? plugin_->ItemValueType(first) : 0;
  for (const int32_t item : items_) {
    decimals_ = std::max(decimals_, plugin_->ItemChartDecimals(item));
    const std::string itemFormat = plugin_->Items(item).DifferenceFormat();
    separators = separators || itemFormat.find('F') != std::string::npos;
    sameUnits_ = sameUnits_ && itemFormat == format && plugin_->Items(item).DifferenceUnit().GetText() == unit &&
                 plugin_->ItemValueType(item) == type;
  }
  const char* letter = separators ? "n" : "f";
  valueFormat_ = "%10." + rtl::IntToStr(decimals_) + letter;
  wideFormat_ = "%10." + rtl::IntToStr(decimals_ + Keta) + letter;
}

void THistgram::DrawBars() {
  TExtCanvas& canvas = *canvas_;
  canvas.SetPen(0, LineWidth, kDashSolid, kPenCopy);
  ApplyFace(ScaleCaption);
  canvas.SetFontSize(ScaleCaption.Size);
  int32_t colour = GrpCount < 2 ? plugin_->ItemColor(items_.empty() ? 0 : items_[0]) : MColor;
  if (plugin_->IsBlackAndWhite() || colour == kNoColor) colour = kSilver;
  const bool known = BrushStyle >= 0 && BrushStyle < static_cast<int32_t>(std::size(kBarBrushStyles));
  canvas.SetBrush(colour, kBarBrushStyles[known ? BrushStyle : 0]);
  for (int k = 1; k <= counts_.Count(); ++k) {
    const int members = std::stoi(counts_[k - 1]);
    if (members <= 0) continue;
    const double x0 = GLeft + (k - 1) * wc_, x1 = GLeft + k * wc_;
    const double top = GBottom - hd_ / step_ * members;
    canvas.Rectangle(x0 + 0.1, top, x1 - 0.1, GBottom);
  }
}

// The counts are written after every line, so that a line running through
// one runs under its backing.
void THistgram::DrawCounts() {
  plugin_->ResetCanvas();
  ApplyFace(ScaleCaption);
  canvas_->SetFontSize(ScaleCaption.Size);
  for (int k = 1; k <= counts_.Count(); ++k) {
    const int members = std::stoi(counts_[k - 1]);
    if (members > 0)
      histogram::DrawCount(*canvas_, lines_, GLeft + (k - 1) * wc_, GLeft + k * wc_, GBottom - hd_ / step_ * members - 0.5,
                           counts_[k - 1]);
  }
  plugin_->ResetCanvas();
}

void THistgram::DrawClassAxis() {
  TExtCanvas& canvas = *canvas_;
  const double p = SMemInt * wc_ - 2.5;
  // Label boxes narrower than 0.4 column, or no classes per label, leave the labels out.
  const bool labels = SMemInt > 0 && p - 0.4 > 0;
  // Side labels stand at multiples of the class width: none without one.
  const int32_t n = labels && HasClassWidth() ? SideClasses() / SMemInt : 0;
  if (labels) {
    const double outer = n > 0 ? static_cast<double>(n) * SMemInt * classWidth_ : 0;
    const size_t longest =
        std::max(SignedText(outer, Keta, valueFormat_).size(), SignedText(-outer, Keta, valueFormat_).size());
    canvas.SetFontWidthRatio(longest > 0 ? std::min(1.0, (p - 0.4) * 1.5 / static_cast<double>(longest)) : 1.0);
  }
  canvas.SetPenRec(CentrePen);
  ApplyFace(ScaleCaption);
  canvas.SetFontSize(ScaleCaption.Size);
  if (labels) {
    const double values[] = {xc_ - p / 2, SMemBottom, p, kCentred};
    TextAt(values, " " + ScaleText(0, false) + " ");
  }
  if (SMemLine) {
    VerticalLine(xc_);
    canvas.SetPenRec(ClassPen);
    for (int32_t j = 1; j <= SideClasses(); ++j) {
      VerticalLine(xc_ + j * wc_);
      VerticalLine(xc_ - j * wc_);
    }
  }
  canvas.SetPenRec(BoundaryPen);
  for (int32_t j = 1; j <= SideClasses(); ++j) {
    VerticalLine(xc_ + (j * wc_ - wc_ / 2));
    VerticalLine(xc_ - (j * wc_ - wc_ / 2));
  }
  for (const int m : {1, -1})
    for (int32_t j = 1; j <= n; ++j) {
      const double values[] = {xc_ + m * j * SMemInt * wc_ - p / 2, SMemBottom, p, kCentred};
      TextAt(values, ScaleText(static_cast<double>(m) * j * SMemInt * classWidth_, true));
    }
}

void THistgram::DrawFrequencyAxis() {
  TExtCanvas& canvas = *canvas_;
  canvas.SetPenRec(GridPen);
  ApplyFace(ScaleCaption);
  canvas.SetFontSize(ScaleCaption.Size);
  // A spacing of 0 or less would never reach the top: no grid lines.
  if (DMemLine && DLinClum > 0 && std::isfinite(DLinClum))
    for (int i = 1;; ++i) {
      const double y = GBottom - i * DLinClum;
      if (CompareDigits(10, y, WTop) <= 0) break;
      canvas.Line(WLeft, y, WRight, y);
      lines_.Horizontal(y, WLeft, WRight);
    }
  const double pitch = DMemInt * hd_;
  // Without a rise between labels only the label 0 stands.
  const bool rises = DMemInt > 0 && pitch > 0 && std::isfinite(pitch);
  const int64_t countStep = static_cast<int64_t>(DMemInt) * step_;
  for (int64_t i = 0;; ++i) {
    const double y = GBottom + DMemShift - static_cast<double>(i) * pitch;
    if (!(y > WTop) || (i > 0 && !rises)) break;
    const double values[] = {DMemRight, y, kRightCentred};
    TextAt(values, rtl::IntToStr(i * countStep));
  }
}

// The sum is kept for the items of the open data: a sheet drawn again does
// not walk the points again.
void THistgram::DrawMeanLine() {
  const uint64_t data = plugin_->OpenDataGeneration();
  if (!summed_ || summed_->Items != items_ || summed_->Data != data) {
    double sum = 0;
    const int count = ::THistgram::SumDifferences(*plugin_, items_, sum);
    summed_ = TSummed{items_, data, sum, count};
  }
  const int count = summed_->Count;
  if (count == 0) return;
  // The line stands at the mean rounded to the chart's decimals; its label
  // prints the mean rounded to the decimals the label shows.
  const double exact = summed_->Sum / count;
  const double x = ValueX(RoundToDigits(decimals_ + Keta, exact));
  if (!std::isfinite(x)) return;
  TExtCanvas& canvas = *canvas_;
  plugin_->SetTitlePen(AveNm);
  canvas.SetTextColor(plugin_->TitleColor(AveNm), kNoColor);
  ApplyFace(AveCaption);
  VerticalLine(x);
  meanX_ = x;
  kept_.push_back(x);
  if (AveMem) {
    const double values[] = {x, AveMemZ, kCentred};
    TextAt(values, SignedText(exact, AveKetaUp ? Keta : 0, wideFormat_));
  }
  plugin_->ResetCanvas();
}

// The mean's caption stands beside the mean line clear of the other lines;
// it is placed before the limits' titles, which keep off it.
void THistgram::PlaceMeanCaption(std::span<const double> lines) {
  if (!AveTitle || !meanX_) return;
  plugin_->ResetCanvas();
  ApplyFace(AveCaption);
  canvas_->SetFontSize(AveCaption.Size);
  const double height = AveCaption.Size / kPointsPerColumn;
  meanCaption_ = TMeanCaption{histogram::CaptionFoot(*meanX_, height, lines), height,
                              histogram::CaptionSpan(yMax_, WTop, histogram::CaptionOwnLength(*canvas_, kMeanCaption))};
  plugin_->ResetCanvas();
}

// The caption is written after every line, so that a line running through
// it runs under its backing.
void THistgram::DrawMeanCaption() {
  if (!meanCaption_) return;
  TExtCanvas& canvas = *canvas_;
  plugin_->ResetCanvas();
  canvas.SetTextColor(plugin_->TitleColor(AveNm), kNoColor);
  ApplyFace(AveCaption);
  canvas.SetFontSize(AveCaption.Size);
  histogram::DrawTurnedCaption(canvas, meanCaption_->Foot, meanCaption_->Height, meanCaption_->Span, kMeanCaption);
  plugin_->ResetCanvas();
}

void THistgram::DrawFreeLines(int32_t kind) {
  if (!KikLine || !wanted_[kind - 1] || !shown_[kind - 1] || !FreeLinesOn[kind - 1]) return;
  const std::string lower = KikakuText(items_[0], kind, YekSide::Lower, true);
  const std::string upper = KikakuText(items_[0], kind, YekSide::Upper, true);
  DrawFreeLineSide(kind, false, lower, upper);
  DrawFreeLineSide(kind, true, upper, lower);
}

void THistgram::DrawFreeLineSide(int32_t kind, bool upper, const std::string& thisRaw, const std::string& otherRaw) {
  TExtCanvas& canvas = *canvas_;
  canvas.SetFontName(plugin_->TitleFontName);
  for (int32_t n = 0; n < 3; ++n) {
    const std::string name = kFreeLineNames[n];
    plugin_->SetTitlePen(name);
    canvas.SetTextColor(plugin_->TitleColor(name), kNoColor);
    int32_t percent = 0;
    if (!ReadFreeLine(*plugin_, upper, n, percent)) continue;
    std::string text;
    double value = 0;
    FreeLineText(*plugin_, percent, thisRaw, otherRaw, items_[0], text, value);
    const double x = ValueX(value);
    if (text.empty() || !std::isfinite(x)) continue;
    VerticalLine(x);
    kept_.push_back(x);
    if (OptMojFlg)
      labels_.push_back({LabelY(kind), x, rtl::Trim(text), plugin_->TitleFontName, plugin_->TitleColor(name), false});
  }
}

// Every limit line is known before the first arrow is drawn: an arrow stops
// short of the neighbouring limits' lines and arrows.
void THistgram::DrawLimitLines() {
  std::vector<TLimit> limits;
  for (const int32_t kind : kKindsInDrawingOrder) {
    if (!KikLine || !wanted_[kind - 1] || !shown_[kind - 1]) continue;
    const int32_t first = items_[0];
    const int32_t point = KikakuPoint(first, kind);
    const int32_t last = Mode == kModeAllPoints ? plugin_->PointCount() : point;
    const bool designOver =
        SekOvrFlg && KikakuLimitText(*plugin_, first, point, YekSide::Lower, kind, last) == plugin_->SekOvrMoji();
    for (const int32_t side : {YekSide::Lower, YekSide::Upper}) {
      const std::string raw = KikakuText(first, kind, side, true);
      if (raw.empty()) continue;
      const double value = TKstring::StrToFloatEx(raw);
      const double x = ValueX(value);
      if (std::isfinite(x)) limits.push_back({kind, side, value, x, designOver});
    }
  }
  std::vector<histogram::TLimitLine> lines;
  std::vector<double> verticals = lines_.Verticals();
  for (const TLimit& limit : limits) {
    lines.push_back({limit.X, limit.Side == YekSide::Lower});
    verticals.push_back(limit.X);
    kept_.push_back(limit.X);
  }
  PlaceMeanCaption(verticals);
  const std::vector<std::optional<double>> feet = PlaceTitles(limits, verticals);
  for (size_t i = 0; i < limits.size(); ++i) DrawLimitLine(limits[i], lines, feet[i]);
}

// The titles of kind 1 are placed before those of kind 2, all clear of the
// mean's caption: where two cannot both stand beside their lines, kind 2's
// yields.
std::vector<std::optional<double>> THistgram::PlaceTitles(std::span<const TLimit> limits,
                                                          std::span<const double> verticals) const {
  std::vector<std::optional<double>> feet(limits.size());
  if (!KikTitle) return feet;
  std::vector<size_t> ranked;
  for (const int32_t kind : {1, 2})
    for (size_t i = 0; i < limits.size(); ++i)
      if (limits[i].Kind == kind) ranked.push_back(i);
  std::vector<histogram::TTurnedTitle> titles;
  for (const size_t i : ranked) titles.push_back({limits[i].X, kTitleHeight, yMax_ - 7.5, yMax_ - 2.3});
  std::vector<TDblBox> taken;
  if (meanCaption_) {
    const histogram::TCaptionSpan& span = meanCaption_->Span;
    taken.push_back(DblBox(meanCaption_->Foot - meanCaption_->Height, span.Bottom - span.Length,
                           meanCaption_->Height, span.Length));
  }
  const std::vector<std::optional<double>> placed =
      histogram::PlaceTurnedTitles(titles, verticals, kept_, std::move(taken));
  for (size_t k = 0; k < ranked.size(); ++k) feet[ranked[k]] = placed[k];
  return feet;
}

void THistgram::DrawLimitLine(const TLimit& limit, std::span<const histogram::TLimitLine> lines,
                              std::optional<double> foot) {
  const std::string& kindTitle = limit.Kind == 1 ? KikTtl1 : KikTtl2;
  const bool lower = limit.Side == YekSide::Lower;
  const std::string title = !lower           ? "上限" + kindTitle
                            : limit.DesignOver ? plugin_->SekOvrMoji()
                                               : "下限" + kindTitle;
  const double x = limit.X;
  TExtCanvas& canvas = *canvas_;
  const std::string& name = limit.Kind == 1 ? KikNm1 : KikNm2;
  plugin_->SetTitlePen(name);
  VerticalLine(x);
  const std::optional<double> arrow = histogram::ArrowLength({x, lower}, lines);
  if (KikYajirusi && arrow) {
    const double y = yMax_ - 1.5;
    DrawArrowLine(canvas, plugin_->TitleColor(name), 1, x, y, x + (lower ? *arrow : -*arrow), y, 1, 30);
  }
  const int32_t ink = plugin_->TitleColor(name);
  const TDrawTitle& caption = limit.Kind == 1 ? KikCaption : KijCaption;
  ApplyFace(caption);
  if (foot) {
    canvas.SetPen(kWhite, 1, kDashSolid, kPenCopy);
    canvas.SetBrush(kWhite, kSolidBrush);
    canvas.Rectangle(*foot - kTitleHeight, yMax_ - 7.5, *foot, yMax_ - 2.3);
    canvas.SetTextColor(InkOnFill(ink, kWhite), kNoColor);
    const double values[] = {*foot, yMax_ - 2.5, 8, 90, kSpread};
    TextAt(values, title);
  }
  if (KikMem)
    labels_.push_back({LabelY(limit.Kind), x, SignedText(limit.Value, KikKetaUp ? Keta : 0, valueFormat_),
                       caption.FontName, ink, true});
  plugin_->ResetCanvas();
}

// The labels of one y are placed together: each beside its own line, none
// on another.
void THistgram::DrawLabels() {
  std::vector<double> rows;
  for (const TLabel& label : labels_)
    if (std::find(rows.begin(), rows.end(), label.Y) == rows.end()) rows.push_back(label.Y);
  for (const double y : rows) {
    std::vector<const TLabel*> texts;
    std::vector<histogram::TRowLabel> places;
    for (const TLabel& label : labels_) {
      if (label.Y != y) continue;
      plugin_->ResetCanvas();
      canvas_->SetFontName(label.Face);
      texts.push_back(&label);
      places.push_back({label.Line, histogram::TextWidth(*canvas_, label.Text), label.Limit});
    }
    const std::vector<std::optional<double>> lefts = histogram::PlaceRowLabels(places);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!lefts[i]) continue;
      plugin_->ResetCanvas();
      canvas_->SetFontName(texts[i]->Face);
      canvas_->SetTextColor(texts[i]->Ink, kNoColor);
      const double values[] = {*lefts[i], y, kLeftCentred};
      TextAt(values, texts[i]->Text);
    }
  }
  plugin_->ResetCanvas();
}

// --- Helpers ----------------------------------------------------------------

void THistgram::VerticalLine(double x) {
  canvas_->Line(x, GBottom, x, WTop);
  lines_.Vertical(x, GBottom, WTop);
}

int32_t THistgram::KikakuPoint(int32_t item, int32_t kind) {
  return Mode == kModeAllPoints ? 1 : plugin_->MostFrequentKikakuPoint(item, 1, plugin_->PointCount(), kind);
}

std::string THistgram::KikakuText(int32_t item, int32_t kind, int32_t side, bool raw) {
  const int32_t points = plugin_->PointCount();
  if (Mode == kModeAllPoints)
    return raw ? plugin_->GetKikakuRangeRaw(item, 1, points, kind, side)
               : plugin_->GetKikakuRangeText(item, 1, points, kind, side);
  const int32_t p = KikakuPoint(item, kind);
  return raw ? plugin_->GetKikakuRaw(item, p, p, kind, side) : plugin_->GetKikakuText(item, p, p, kind, side);
}

std::string THistgram::SignedText(double value, int32_t extra, const std::string& format) {
  if (sameUnits_)
    return rtl::Trim(FormatSignedDifference(plugin_->FormatDifferenceEx(items_[0], extra, value),
                                            plugin_->FormatDifferenceExRaw(items_[0], extra, value), 0));
  const std::string text = rtl::Format(format, {value});
  return rtl::Trim(FormatSignedDifference(text, text, 0));
}

std::string THistgram::ScaleText(double value, bool sign) {
  std::string text, raw;
  if (sameUnits_) {
    text = plugin_->FormatDifference(items_[0], value);
    raw = plugin_->FormatDifferenceRaw(items_[0], value);
  } else {
    text = raw = rtl::Format(valueFormat_, {value});
  }
  return rtl::Trim(sign ? FormatSignedDifference(text, raw, 0) : text);
}

void THistgram::TextAt(std::span<const double> values, const std::string& text) const {
  TDblPoint size;
  canvas_->TextOut(values, text, size);
}

void THistgram::ApplyFace(const TDrawTitle& caption) const { canvas_->SetFontName(caption.FontName); }

}  // namespace lqn2000
