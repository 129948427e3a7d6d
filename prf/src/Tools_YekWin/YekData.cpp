/*
 * Implements TYekData's queries as thin wrappers that fill a TYekDll request (code, item, point
 * range, value kind, condition, display flag), send it through SendYekRequest, and read Text0,
 * Text1, ResultInt or ResultValue. Most queries come in pairs: the Text form sends DisplayFlag 1
 * and the Raw form sends 0. Requests that change the open data (folder, file, deletions) first
 * forget the kept answers and advance the generation number. The display statistics of gradient
 * items pass through FormatGradientStat, which makes further requests of its own for the item
 * type, the point count and design values.
 */
#include "prf/src/Tools_YekWin/YekData.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Tools_YekWin/AngleText.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

TYekDll ItemRequest(int32_t code, int32_t item) {
  TYekDll r = NewYekRequest(code);
  r.Item = item;
  return r;
}

// FirstPoint and LastPoint bound the survey points that a statistic or tolerance covers.
TYekDll RangeRequest(int32_t code, int32_t item, int32_t first, int32_t last) {
  TYekDll r = ItemRequest(code, item);
  r.FirstPoint = first;
  r.LastPoint = last;
  return r;
}

std::string AnswerText(TYekDll& r) {
  SendYekRequest(r);
  return YekText(r.Text0);
}

// Takes its request by value, so callers can pass a request built inline. AnswerText needs a named
// record.
int32_t AnswerInt(TYekDll r) {
  SendYekRequest(r);
  return r.ResultInt;
}

// Difference value kinds are left unpadded by FormatGradientStat.
bool IsDifferenceKind(int32_t valueKind) {
  return valueKind == YekValueKind::Difference || valueKind == YekValueKind::Difference2 ||
         valueKind == YekValueKind::Difference3;
}

// These are the value types that GetKikakuRangeText re-formats as angles. Type 3, the gradient, is
// not among them.
bool IsAngleType(int32_t type) { return type == 1 || type == 2 || type == 4 || type == 5; }

}  // namespace

TYekData::TYekData(TYekDllExports exports) { BindYekDll(exports); }

// The callbacks are stored globally through SetYekHostCallbacks, not in this object, so they apply
// to every TYekData.
void TYekData::SetHostFunctions(TGetYekDllVersion version, TGetYekDllData data, TGetYekDllKshData kshData) {
  SetYekHostCallbacks(version, data, kshData);
}

TKmkDatCls& TYekData::Items(int32_t n) {
  // Always data set 0. The same item_ object is returned every time, so a reference from an
  // earlier call now points at item n too.
  item_.DataSet = 0;
  item_.Item = n;
  return item_;
}

TDInpSkt& TYekData::Points(int32_t n) {
  // Like Items: one shared point_ cursor in data set 0, repositioned on every call.
  point_.DataSet = 0;
  point_.Point = n;
  return point_;
}

int32_t TYekData::SetDataFolder(const std::string& folder) {
  // Kept answers describe the open data, so they are dropped before the request is sent, even if
  // the host then fails it.
  ForgetKeptAnswers();
  TYekDll r = NewYekRequest(YekCode::DataFolder);
  SetYekInputText(r, folder);
  return SendYekRequest(r);
}

bool TYekData::OpenDataFile(const std::string& path) {
  ForgetKeptAnswers();
  TYekDll r = NewYekRequest(YekCode::OpenData);
  SetYekInputText(r, path);
  return SendYekRequest(r) == 0;
}

std::string TYekData::GetKoushuName() {
  TYekDll r = NewYekRequest(YekCode::DataSet, YekDataSetSub::Names);
  // GetKoushuName and GetShubetsuName send the same Names request; the first reads Text0 and the
  // second reads Text1.
  return AnswerText(r);
}

std::string TYekData::GetShubetsuName() {
  TYekDll r = NewYekRequest(YekCode::DataSet, YekDataSetSub::Names);
  SendYekRequest(r);
  return YekText(r.Text1);
}

std::string TYekData::GetSokuteishaName() {
  TYekDll r = NewYekRequest(YekCode::DataSet, YekDataSetSub::Measurer);
  return AnswerText(r);
}

std::string TYekData::GetSketchFolder() {
  TYekDll r = NewYekRequest(YekCode::DataSet, YekDataSetSub::SketchFolder);
  return AnswerText(r);
}

int32_t TYekData::ItemCount() { return AnswerInt(NewYekRequest(YekCode::Item, YekItemSub::Count)); }

int32_t TYekData::PointCount() { return AnswerInt(NewYekRequest(YekCode::Point, YekPointSub::Count)); }

int32_t TYekData::ItemValueType(int32_t item) {
  TYekDll r = NewYekRequest(YekCode::Item, YekItemSub::ValueType);
  // The item number goes in Item; the type number comes back in ResultInt.
  r.Item = item;
  return AnswerInt(r);
}

int32_t TYekData::ItemChartDecimals(int32_t item) {
  TYekDll r = NewYekRequest(YekCode::Item, YekItemSub::ChartDecimals);
  r.Item = item;
  return AnswerInt(r);
}

int32_t TYekData::DateStyle() { return AnswerInt(NewYekRequest(YekCode::DateStyle)); }

namespace {

// The point goes in FirstPoint. DisplayFlag 1 asks for the display text and 0 for the raw text.
std::string ValueQuery(int32_t item, int32_t point, int32_t kind, int32_t flag) {
  TYekDll r = ItemRequest(YekCode::Value, item);
  r.FirstPoint = point;
  r.ValueKind = kind;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

}  // namespace

std::string TYekData::GetValueText(int32_t item, int32_t point, int32_t kind) {
  return ValueQuery(item, point, kind, 1);
}

std::string TYekData::GetValueRaw(int32_t item, int32_t point, int32_t kind) {
  return ValueQuery(item, point, kind, 0);
}

bool TYekData::GetValueExtremesEx(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t option2,
                                  int32_t option, int32_t valueKind, double& a, double& b) {
  // The tolerance kind travels as KikakuKind. Option2 and Option are passed on unchanged.
  TYekDll r = RangeRequest(YekCode::ValueExtremes, item, first, last);
  r.KikakuKind = kind;
  r.Option2 = option2;
  r.Option = option;
  r.ValueKind = valueKind;
  SendYekRequest(r);
  // Both outputs are overwritten whatever the answer, so check the returned flag before using
  // them.
  a = r.ResultValue;
  b = r.ResultValue2;
  return r.ResultInt == 1;
}

bool TYekData::GetValueExtremes(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t option2,
                                int32_t option, double& a, double& b) {
  // Fixes the value kind to Design.
  return GetValueExtremesEx(item, first, last, kind, option2, option, YekValueKind::Design, a, b);
}

int32_t TYekData::GetValueBounds(int32_t item, int32_t first, int32_t last, int32_t valueKind,
                                 int32_t condition, double& a, double& b) {
  // The host's ResultInt is returned unchanged. Both bounds are always overwritten.
  TYekDll r = RangeRequest(YekCode::ValueBounds, item, first, last);
  r.ValueKind = valueKind;
  r.Condition = condition;
  SendYekRequest(r);
  a = r.ResultValue;
  b = r.ResultValue2;
  return r.ResultInt;
}

namespace {

int32_t MaxMinQuery(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                    int32_t flag, std::string& maximum, std::string& minimum) {
  TYekDll r = RangeRequest(YekCode::MaxMin, item, first, last);
  r.ValueKind = valueKind;
  r.Condition = condition;
  r.DisplayFlag = flag;
  SendYekRequest(r);
  // The maximum comes back in Text0 and the minimum in Text1.
  maximum = YekText(r.Text0);
  minimum = YekText(r.Text1);
  return r.ResultInt;
}

// A range statistic with Option and ValueKind (codes 107, 108, 114, 118).
std::string OptionStatQuery(int32_t code, int32_t item, int32_t first, int32_t last, int32_t option,
                            int32_t valueKind, int32_t flag) {
  TYekDll r = RangeRequest(code, item, first, last);
  r.Option = option;
  r.ValueKind = valueKind;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

// A range statistic with ValueKind only (codes 109, 155).
std::string KindStatQuery(int32_t code, int32_t item, int32_t first, int32_t last, int32_t valueKind,
                          int32_t flag) {
  TYekDll r = RangeRequest(code, item, first, last);
  r.ValueKind = valueKind;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

}  // namespace

int32_t TYekData::GetMaxMinText(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                                std::string& maximum, std::string& minimum) {
  // The host's result code comes from the display query. Padding is applied afterwards to each
  // text separately.
  const int32_t result = MaxMinQuery(item, first, last, valueKind, condition, 1, maximum, minimum);
  maximum = FormatGradientStat(item, valueKind, maximum);
  minimum = FormatGradientStat(item, valueKind, minimum);
  return result;
}

int32_t TYekData::GetMaxMinRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                               std::string& maximum, std::string& minimum) {
  return MaxMinQuery(item, first, last, valueKind, condition, 0, maximum, minimum);
}

std::string TYekData::GetAverageText(int32_t item, int32_t first, int32_t last, int32_t decimals,
                                     int32_t valueKind) {
  // The decimals argument travels in Option, like the option of the other option statistics.
  return FormatGradientStat(item, valueKind,
                            OptionStatQuery(YekCode::Average, item, first, last, decimals, valueKind, 1));
}

std::string TYekData::GetAverageRaw(int32_t item, int32_t first, int32_t last, int32_t decimals,
                                    int32_t valueKind) {
  return OptionStatQuery(YekCode::Average, item, first, last, decimals, valueKind, 0);
}

std::string TYekData::GetSumText(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind) {
  // The option goes in Option and the value kind in ValueKind; the display text is then padded
  // like the average.
  return FormatGradientStat(item, valueKind, OptionStatQuery(YekCode::Sum, item, first, last, option, valueKind, 1));
}

std::string TYekData::GetSumRaw(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind) {
  return OptionStatQuery(YekCode::Sum, item, first, last, option, valueKind, 0);
}

std::string TYekData::GetStatSource(int32_t item, int32_t first, int32_t last, int32_t valueKind) {
  // Only a display form exists, and it is not passed through FormatGradientStat.
  return KindStatQuery(YekCode::StatSource, item, first, last, valueKind, 1);
}

std::string TYekData::GetAverageLineText(int32_t item, int32_t first, int32_t last, int32_t option,
                                         int32_t valueKind) {
  // The average-line texts are not padded for gradient items, unlike the average.
  return OptionStatQuery(YekCode::AverageLine, item, first, last, option, valueKind, 1);
}

std::string TYekData::GetAverageLineRaw(int32_t item, int32_t first, int32_t last, int32_t option,
                                        int32_t valueKind) {
  return OptionStatQuery(YekCode::AverageLine, item, first, last, option, valueKind, 0);
}

std::string TYekData::GetAverageLine(int32_t item, int32_t first, int32_t last, int32_t option) {
  return GetAverageLineText(item, first, last, option, YekValueKind::Design);
}

std::string TYekData::GetModeText(int32_t item, int32_t first, int32_t last, int32_t valueKind) {
  return FormatGradientStat(item, valueKind, KindStatQuery(YekCode::Mode, item, first, last, valueKind, 1));
}

std::string TYekData::GetModeRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind) {
  return KindStatQuery(YekCode::Mode, item, first, last, valueKind, 0);
}

std::string TYekData::GetStdDevText(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t a,
                                    int32_t b) {
  // a and b reach the host as KikakuKind and Option2. No Raw form exists, and no gradient padding
  // is applied.
  TYekDll r = RangeRequest(YekCode::StdDev, item, first, last);
  r.ValueKind = valueKind;
  r.KikakuKind = a;
  r.Option2 = b;
  r.DisplayFlag = 1;
  return AnswerText(r);
}

namespace {

// A number formatted by the host in the item's format (codes 120, 121, 187).
std::string FormatQuery(int32_t code, int32_t item, int32_t param, double value, int32_t flag) {
  // The number to format travels in the ResultValue field of the request, and param travels in
  // IntParam.
  TYekDll r = ItemRequest(code, item);
  r.IntParam = param;
  r.ResultValue = value;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

}  // namespace

std::string TYekData::FormatDifference(int32_t item, double value) {
  return FormatQuery(YekCode::FormatDifference, item, 0, value, 1);
}

std::string TYekData::FormatDifferenceRaw(int32_t item, double value) {
  return FormatQuery(YekCode::FormatDifference, item, 0, value, 0);
}

std::string TYekData::FormatMeasured(int32_t item, double value) {
  return FormatQuery(YekCode::FormatMeasured, item, 0, value, 1);
}

std::string TYekData::FormatDifferenceEx(int32_t item, int32_t param, double value) {
  return FormatQuery(YekCode::FormatDifferenceEx, item, param, value, 1);
}

std::string TYekData::FormatDifferenceExRaw(int32_t item, int32_t param, double value) {
  return FormatQuery(YekCode::FormatDifferenceEx, item, param, value, 0);
}

void TYekData::TouchPointEx(int32_t item, int32_t point, int32_t valueKind) {
  // Nothing is read back; only the request's effect on the host matters.
  TYekDll r = ItemRequest(YekCode::TouchPoint, item);
  r.FirstPoint = point;
  r.ValueKind = valueKind;
  SendYekRequest(r);
}

// Uses the Design value kind.
void TYekData::TouchPoint(int32_t item, int32_t point) { TouchPointEx(item, point, YekValueKind::Design); }

namespace {

std::string KikakuQuery(int32_t code, int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side,
                        int32_t flag) {
  // The tolerance kind travels in KikakuKind and the side in Option.
  TYekDll r = RangeRequest(code, item, first, last);
  r.KikakuKind = kind;
  r.Option = side;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

std::string ConditionKikakuQuery(int32_t item, int32_t condition, int32_t kind, int32_t side, int32_t flag) {
  // Addresses one condition of the item instead of a point range.
  TYekDll r = ItemRequest(YekCode::ConditionKikaku, item);
  r.Condition = condition;
  r.KikakuKind = kind;
  r.Option = side;
  r.DisplayFlag = flag;
  return AnswerText(r);
}

}  // namespace

std::string TYekData::GetKikakuText(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side) {
  return KikakuQuery(YekCode::Kikaku, item, first, last, kind, side, 1);
}

std::string TYekData::GetKikakuRaw(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side) {
  return KikakuQuery(YekCode::Kikaku, item, first, last, kind, side, 0);
}

std::string TYekData::GetKikakuRangeText(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side) {
  std::string text = KikakuQuery(YekCode::KikakuRange, item, first, last, kind, side, 1);
  // An empty text, or one that already holds a quote or double-quote character, is returned as the
  // host gave it. ItemValueType is asked for only after these checks.
  if (text.empty() || text.find_first_of("\"'") != std::string::npos) return text;
  const int32_t type = ItemValueType(item);
  // For angle types, the Combined text of AngleToSignedText replaces the host's text; other types
  // return it unchanged.
  return IsAngleType(type) ? AngleToSignedText(text, type).Combined : text;
}

std::string TYekData::GetKikakuRangeRaw(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side) {
  return KikakuQuery(YekCode::KikakuRange, item, first, last, kind, side, 0);
}

std::string TYekData::GetConditionKikakuText(int32_t item, int32_t condition, int32_t kind, int32_t side) {
  return ConditionKikakuQuery(item, condition, kind, side, 1);
}

std::string TYekData::GetConditionKikakuRaw(int32_t item, int32_t condition, int32_t kind, int32_t side) {
  return ConditionKikakuQuery(item, condition, kind, side, 0);
}

std::string TYekData::GetConditionBoundText(int32_t item, int32_t condition, int32_t bound) {
  // The bound number, 1 or 2, travels in Option.
  TYekDll r = ItemRequest(YekCode::ConditionBound, item);
  r.Condition = condition;
  r.Option = bound;
  r.DisplayFlag = 1;
  return AnswerText(r);
}

int32_t TYekData::RangeConditionIndex(int32_t item, int32_t first, int32_t last) {
  // The point range goes in FirstPoint and LastPoint; the condition index comes back in ResultInt.
  return AnswerInt(RangeRequest(YekCode::RangeCondition, item, first, last));
}

int32_t TYekData::ConditionIndex(int32_t item, int32_t point) {
  TYekDll r = ItemRequest(YekCode::PointCondition, item);
  r.FirstPoint = point;
  return AnswerInt(r);
}

// The tolerance kind travels in KikakuKind; the point number comes back in ResultInt.
int32_t TYekData::MostFrequentKikakuPoint(int32_t item, int32_t first, int32_t last, int32_t kind) {
  TYekDll r = RangeRequest(YekCode::MostFrequentKikakuPoint, item, first, last);
  r.KikakuKind = kind;
  return AnswerInt(r);
}

void TYekData::DeleteItem(int32_t item) {
  // Deleting shifts item numbers, so the kept answers, which are keyed by item, are dropped first.
  ForgetKeptAnswers();
  TYekDll r = ItemRequest(YekCode::DeleteItem, item);
  SendYekRequest(r);
}

void TYekData::DeletePoint(int32_t point) {
  ForgetKeptAnswers();
  TYekDll r = NewYekRequest(YekCode::DeletePoint);
  r.FirstPoint = point;
  SendYekRequest(r);
}

std::optional<int32_t> TYekData::KeptAnswer(const TKeptQuestion& question) const {
  // Empty when nothing has been kept for this exact query, item and kind since the last
  // ForgetKeptAnswers.
  const auto kept = kept_.find(question);
  return kept == kept_.end() ? std::nullopt : std::optional<int32_t>(kept->second);
}

void TYekData::KeepAnswer(const TKeptQuestion& question, int32_t answer) {
  // Answers for items outside 1 to ItemCount are dropped. With 5 items, item 0 or 6 is ignored.
  // Each call asks the host for the item count again.
  if (question.Item < 1 || question.Item > ItemCount()) return;
  kept_[question] = answer;
}

void TYekData::ForgetKeptAnswers() {
  kept_.clear();
  // Advancing the generation lets code that copied an answer out of this object see that its copy
  // no longer holds.
  ++generation_;
}

namespace {

// The four date texts joined into Text0 with their byte lengths; texts that
// do not fit the field together are refused.
std::string DateQuery(TYekDll& r, int32_t mask, int32_t style, const std::string (&texts)[4]) {
  // Example: before "", sep1 "/", sep2 "/", after "" give joined "//" and lengths {0, 1, 1, 0}.
  // The lengths go through Items, with IntParam 4 as their count.
  int32_t lengths[4];
  std::string joined;
  for (int i = 0; i < 4; ++i) {
    lengths[i] = static_cast<int32_t>(texts[i].size());
    joined += texts[i];
  }
  SetYekText(r, joined);
  r.Items = lengths;
  r.IntParam = 4;
  r.DisplayFlag = mask;
  // The mask travels in DisplayFlag and the style in Option.
  r.Option = style;
  SendYekRequest(r);
  // Items pointed at the local lengths array; clearing it keeps the caller's record from holding a
  // pointer that goes stale on return.
  r.Items = nullptr;
  return YekText(r.Text0);
}

}  // namespace

std::string TYekData::GetPointDate(int32_t point, int32_t mask, int32_t style, const std::string& before,
                                   const std::string& sep1, const std::string& sep2, const std::string& after) {
  TYekDll r = NewYekRequest(YekCode::PointDate);
  r.FirstPoint = point;
  return DateQuery(r, mask, style, {before, sep1, sep2, after});
}

std::string TYekData::GetItemPointDate(int32_t item, int32_t point, int32_t mask, int32_t style,
                                       const std::string& before, const std::string& sep1, const std::string& sep2,
                                       const std::string& after) {
  TYekDll r = ItemRequest(YekCode::ItemPointDate, item);
  r.FirstPoint = point;
  return DateQuery(r, mask, style, {before, sep1, sep2, after});
}

std::string TYekData::GetItemPointRemark(int32_t item, int32_t point) {
  // Sends the same Point, Data, Remark request as TDInpDat::GetRemark, for any item and point.
  TYekDll r = NewYekRequest(YekCode::Point, YekPointSub::Data);
  r.SubSubCode = YekPointDataSub::Remark;
  r.FirstPoint = point;
  r.Item = item;
  return AnswerText(r);
}

namespace {

TYekDll ScaleRequest(int32_t code, const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a,
                     int32_t b, int32_t c, int32_t d) {
  TYekDll r = NewYekRequest(code);
  // Items points into the caller's vector, which must stay alive until the send returns. IntParam
  // is the last index: three items send 2, and an empty list sends -1.
  r.Items = items.data();
  r.IntParam = static_cast<int32_t>(items.size()) - 1;
  r.FirstPoint = first;
  r.LastPoint = last;
  r.KikakuKind = a;
  r.Option2 = b;
  r.Option = c;
  r.DisplayFlag = d;
  return r;
}

}  // namespace

double TYekData::GetChartScale(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a,
                               int32_t b, int32_t c, int32_t d) {
  TYekDll r = ScaleRequest(YekCode::ChartScale, items, first, last, a, b, c, d);
  SendYekRequest(r);
  return r.ResultValue;
}

double TYekData::GetHistogramScale(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a,
                                   int32_t b, int32_t c, int32_t d, int32_t valueKind) {
  TYekDll r = ScaleRequest(YekCode::HistogramScale, items, first, last, a, b, c, d);
  r.ValueKind = valueKind;
  SendYekRequest(r);
  return r.ResultValue;
}

double TYekData::GetChartStep(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a, int32_t b,
                              int32_t d) {
  // The step request always sends Option 0 and takes no c argument.
  TYekDll r = ScaleRequest(YekCode::ChartStep, items, first, last, a, b, 0, d);
  SendYekRequest(r);
  return r.ResultValue;
}

double TYekData::GetHistogramStep(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a,
                                  int32_t b, int32_t d, int32_t valueKind) {
  TYekDll r = ScaleRequest(YekCode::HistogramStep, items, first, last, a, b, 0, d);
  // The histogram forms also carry the value kind; the chart forms leave it unset.
  r.ValueKind = valueKind;
  SendYekRequest(r);
  return r.ResultValue;
}

std::string TYekData::GetDiffExtremeText(int32_t item, int32_t first, int32_t last, int32_t valueKind,
                                         int32_t side) {
  // The side travels in Option: 2 gives the maximum and 1 the minimum.
  return OptionStatQuery(YekCode::DiffExtreme, item, first, last, side, valueKind, 1);
}

std::string TYekData::GetDiffExtremeRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind,
                                        int32_t side) {
  return OptionStatQuery(YekCode::DiffExtreme, item, first, last, side, valueKind, 0);
}

std::string TYekData::GetKikakuMoji(int32_t item, int32_t kind) {
  // Kind must lie between Standard and InHouse. The sub-code is KikakuMoji1 + kind - 1, so kind 1
  // selects KikakuMoji1 itself.
  rtl::Assert(kind >= YekKikakuKind::Standard && kind <= YekKikakuKind::InHouse);
  TGetYekDllKmkTextData kmkText = YekHostFunctions().KmkTextData;
  // These texts come only from the host data library's text function. Without it, the result is
  // empty and no request is made.
  if (!kmkText) return std::string();
  TYekKmkTextRequest r{0, YekCode::Item, YekItemSub::KikakuMoji1 + kind - 1, item, ""};
  kmkText(&r);
  return YekText(r.Text);
}

std::string TYekData::GetKikakuTitle(int32_t kind) {
  // Same kind check and offset as GetKikakuMoji, applied to KikakuTitle1.
  rtl::Assert(kind >= YekKikakuKind::Standard && kind <= YekKikakuKind::InHouse);
  TGetYekDllKikTitleData kikTitle = YekHostFunctions().KikTitleData;
  if (!kikTitle) return std::string();
  TYekKikTitleRequest r{YekCode::Item, YekItemSub::KikakuTitle1 + kind - 1, ""};
  kikTitle(&r);
  return YekText(r.Text);
}

std::string TYekData::FormatGradientStat(int32_t item, int32_t valueKind, const std::string& input) {
  const std::string trimmed = rtl::Trim(input);
  // Returns the original, untrimmed input unless the kind is not a difference kind, the trimmed
  // text starts with "1:" and the item's type is 3. The type is asked for last, so the host is
  // queried only when the first two checks pass.
  if (IsDifferenceKind(valueKind) || trimmed.compare(0, 2, "1:") != 0 || ItemValueType(item) != 3) return input;
  const std::string number = rtl::Trim(std::string_view(trimmed).substr(2));
  // A bare "1:" with no number is returned unchanged.
  if (number.empty()) return input;
  size_t width = number.size();
  const int32_t points = PointCount();
  // Points are scanned in order, and the loop stops at the first non-empty design text, so only
  // that one point sets the width.
  for (int32_t p = 1; p <= points; ++p) {
    const std::string design = GetValueText(item, p, YekValueKind::Design);
    if (design.empty()) continue;
    // The width is the design text's length less two, the length of the "1:" prefix. The size
    // check keeps the subtraction from wrapping, and the width only grows, so the padding below
    // can never be negative.
    if (design.size() >= 2 && design.size() - 2 > width) width = design.size() - 2;
    break;
  }
  // Example: input " 1: 5.5" gives number "5.5" (width 3). A first design text "1:12.50" (7
  // characters) widens it to 5, so the result is "1:" followed by two spaces and "5.5".
  return "1:" + std::string(width - number.size(), ' ') + number;
}
