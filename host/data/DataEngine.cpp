/*
 * Answers the plug-in's data requests (TYekDll) from a loaded DataSet. Answer handles folder,
 * open, related-set count and date requests before it checks for loaded data. It then sends the
 * codes AnswerMemo keeps through the memo and sends all other codes straight to AnswerFromData's
 * handlers. Each handler returns 0 when it filled the request's texts or result fields and 1 when
 * it could not. The data set is shared: Changeable copies it before the first change while anyone
 * else holds it, and every open or change empties the memo. Side requests for tolerance texts keep
 * their answer in sideAnswer_, and the request points into it.
 */
#include "host/data/DataEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "host/data/DataQueries.h"
#include "host/data/DataSetLoader.h"
#include "host/data/DateText.h"
#include "host/data/Difference.h"
#include "host/data/Statistics.h"
#include "host/data/ValueText.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Format.h"

namespace host {
namespace {

constexpr int kAnswered = 0;
constexpr int kNotAnswered = 1;

// Copies at most 255 bytes, never splitting a double-byte character, and
// terminates the text.
void PutText(char (&field)[kYekTextSize], std::string_view text) {
  // Grows length one whole character at a time and stops before a character that would pass
  // kYekTextSize - 1 bytes, so a double-byte character at the cut is dropped whole. A longer text
  // is cut without error, and an empty text leaves just the terminator.
  size_t length = 0;
  while (length < text.size()) {
    size_t next = length + rtl::CharLenAt(text, length);
    if (next > kYekTextSize - 1) break;
    length = next;
  }
  if (length > 0) std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

std::string_view TextOf(const char (&field)[kYekTextSize]) {
  return std::string_view(field, strnlen(field, kYekTextSize));
}

// The path of a folder or open request: whole when InputText carries it.
std::string_view InputPathOf(const TYekDll& r) {
  // With InputText null the path is Text0 up to its terminator, so it can be no longer than that
  // field.
  return r.InputText ? std::string_view(r.InputText) : TextOf(r.Text0);
}

// Only exactly 1 selects display form; any other value gives raw text.
bool Display(const TYekDll& r) { return r.DisplayFlag == 1; }

// Decimals a request asks for, kept to what a double holds.
int AskedDecimals(int32_t asked) { return std::clamp(asked, 0, 15); }

// Display or raw text of a value of the kind.
std::string KindText(const Item& item, int kind, double value, bool display) {
  if (!display) return RawText(value, KindDecimals(item, kind));
  return IsDifferenceKind(kind) ? DifferenceDisplay(item, value) : ValueDisplay(item, value);
}

// The mean of the values as the text of the kind prints it with the
// decimals, rounded once: an angle's display shows whole units.
double MeanShown(const Item& item, const std::vector<double>& values, int decimals, bool display) {
  // In display form an angle's mean is rounded to whole units; otherwise it is rounded to the
  // asked decimals.
  return RoundedMean(values, display && IsAngle(item.ValueType) ? 0 : decimals);
}

std::string KindTextWith(const Item& item, int kind, double value, int decimals, bool display) {
  if (!display) return RawText(value, decimals);
  return IsDifferenceKind(kind) ? DifferenceDisplayWith(item, value, decimals)
                                : ValueDisplayWith(item, value, decimals);
}

std::string ToleranceText(const Item& item, double value, bool display) {
  // Tolerances always use the item's difference format, whatever kind they bound.
  return display ? DifferenceDisplay(item, value) : RawText(value, DifferenceDecimals(item));
}

// The difference kind of a series number (1 to 3; 0 counts as 1).
int DifferenceOfSeries(int series) { return series == 2 ? 5 : series == 3 ? 7 : 3; }

// The first point of the range whose tolerance of the kind and side exists.
std::optional<double> ToleranceOfRange(const Item& item, PointRange range, int kind, int side) {
  // Returns the first tolerance found in point order, not the widest; an empty range gives
  // nothing.
  for (size_t p = range.Begin; p < range.End; ++p) {
    if (std::optional<double> t = ToleranceAt(item, p, kind, side)) return t;
  }
  return std::nullopt;
}

}  // namespace

void DataEngine::Open(const std::string& path) {
  Open(LoadSharedDataSet(path));
}

void DataEngine::Open(std::shared_ptr<const DataSet> data) {
  // Dropping own_ makes the next Changeable copy before writing; the memo held answers from the
  // old data.
  data_ = std::move(data);
  own_ = nullptr;
  memo_.Clear();
}

DataSet& DataEngine::Changeable() {
  // Cleared even when no copy is made, because the caller is about to change the data.
  // Precondition: data is loaded.
  memo_.Clear();
  // Copies when this engine did not make the current set or someone else also holds it. Example:
  // right after Open, own_ is null, so the first change copies, and later changes write in place
  // while use_count stays 1.
  if (own_ != data_.get() || data_.use_count() > 1) {
    auto copy = std::make_shared<DataSet>(*data_);
    own_ = copy.get();
    data_ = std::move(copy);
  }
  return *own_;
}

const Item* DataEngine::ItemOf(const TYekDll& r) const {
  // Requests number items from 1; 0, a negative number or one past the end gives null, as does
  // having no data.
  if (!data_ || r.Item < 1 || static_cast<size_t>(r.Item) > data_->Items.size()) return nullptr;
  return &data_->Items[static_cast<size_t>(r.Item - 1)];
}

int DataEngine::Answer(TYekDll& r) {
  if (r.Code == YekCode::DataFolder) return AnswerFolder(r);
  if (r.Code == YekCode::OpenData) return AnswerOpen(r);
  // The related-set count is answered even with no data set open.
  if (r.Code == YekCode::DataSet && r.SubCode == YekDataSetSub::Count) {
    r.ResultInt = static_cast<int32_t>(RelatedSets().size());
    return kAnswered;
  }
  // Dates go to AnswerDate before the data check, since it empties Text0 on every path.
  if (r.Code == YekCode::PointDate || r.Code == YekCode::ItemPointDate) return AnswerDate(r);
  if (!data_) return kNotAnswered;
  if (!AnswerMemo::Keeps(r.Code)) return AnswerFromData(r);
  std::string key = AnswerMemo::KeyOf(r);
  // A kept answer refills the texts and results and returns its result without reading the data.
  if (std::optional<int> kept = memo_.Recall(key, r)) return *kept;
  const PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
  // True only when the clamped range is the whole point list; such answers go to the larger store.
  const bool allPoints = range.Begin == 0 && range.End == data_->Points.size();
  const int result = AnswerFromData(r);
  // Kept whatever the result, so a request that could not be answered is not recomputed either.
  memo_.Keep(std::move(key), r, result, allPoints, data_->Items.size());
  return result;
}

int DataEngine::AnswerFromData(TYekDll& r) {
  // Precondition: data_ is set; Answer checks it before calling.
  switch (r.Code) {
    case YekCode::DataSet: return AnswerDataSet(r);
    case YekCode::Item: return AnswerItem(r);
    case YekCode::Point: return AnswerPoint(r);
    case YekCode::ItemCalc: return AnswerItemCalc(r);
    case YekCode::DateStyle: r.ResultInt = data_->DateStyle; return kAnswered;
    case YekCode::Value: return AnswerValue(r);
    case YekCode::ValueExtremes:
    case YekCode::ValueBounds:
    case YekCode::DiffExtreme: return AnswerExtremes(r);
    case YekCode::MaxMin:
    case YekCode::Average:
    case YekCode::Sum:
    case YekCode::StatSource:
    case YekCode::AverageLine:
    case YekCode::Mode:
    case YekCode::StdDev: return AnswerStatistic(r);
    case YekCode::FormatDifference:
    case YekCode::FormatMeasured:
    case YekCode::FormatDifferenceEx: return AnswerFormat(r);
    // TouchPoint only checks that the item exists.
    case YekCode::TouchPoint: return ItemOf(r) ? kAnswered : kNotAnswered;
    case YekCode::Kikaku:
    case YekCode::KikakuRange:
    case YekCode::MostFrequentKikakuPoint: return AnswerKikaku(r);
    case YekCode::RangeCondition:
    case YekCode::PointCondition:
    case YekCode::ConditionKikaku:
    case YekCode::ConditionBound: return AnswerCondition(r);
    case YekCode::DeleteItem:
    case YekCode::DeletePoint: return AnswerDelete(r);
    case YekCode::ChartStep:
    case YekCode::HistogramStep:
    case YekCode::ChartScale:
    case YekCode::HistogramScale: return AnswerScale(r);
    default: return kNotAnswered;
  }
}

int DataEngine::AnswerFolder(TYekDll& r) {
  std::string folder = rtl::ToLinuxPath(InputPathOf(r));
  std::error_code ec;
  // A missing path or one that is not a folder leaves the previous folder and its sets in place.
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return kNotAnswered;
  folderSets_ = LoadFolderSets(folder);
  folder_ = folder;
  return kAnswered;
}

int DataEngine::AnswerOpen(TYekDll& r) {
  std::filesystem::path path(rtl::ToLinuxPath(InputPathOf(r)));
  if (path.empty()) return kNotAnswered;
  // A relative path is taken against the last folder a folder request set.
  if (path.is_relative() && !folder_.empty()) path = std::filesystem::path(folder_) / path;
  Open(path.string());
  return kAnswered;
}

int DataEngine::AnswerDataSet(TYekDll& r) const {
  switch (r.SubCode) {
    case YekDataSetSub::Names:
      PutText(r.Text0, data_->WorkType);
      PutText(r.Text1, data_->Category);
      return kAnswered;
    case YekDataSetSub::Measurer: PutText(r.Text0, data_->Measurer); return kAnswered;
    case YekDataSetSub::SketchFolder: PutText(r.Text0, data_->Sketch); return kAnswered;
    default: return kNotAnswered;
  }
}

int DataEngine::AnswerItem(TYekDll& r) const {
  // Count needs no item, so it is answered before the item number is checked.
  if (r.SubCode == YekItemSub::Count) {
    r.ResultInt = static_cast<int32_t>(data_->Items.size());
    return kAnswered;
  }
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  switch (r.SubCode) {
    case YekItemSub::Name: PutText(r.Text0, item->Name); return kAnswered;
    case YekItemSub::Kigo: PutText(r.Text0, item->Symbol); return kAnswered;
    case YekItemSub::ValueFormat: PutText(r.Text0, item->ValueFormat); return kAnswered;
    case YekItemSub::SekkeichiUnit: PutText(r.Text0, item->Unit); return kAnswered;
    case YekItemSub::DifferenceFormat: PutText(r.Text0, item->DifferenceFormat); return kAnswered;
    case YekItemSub::DifferenceUnit: PutText(r.Text0, item->DifferenceUnit); return kAnswered;
    case YekItemSub::DifferenceFactor: r.ResultValue = item->DifferenceFactor; return kAnswered;
    case YekItemSub::ConditionCount: r.ResultInt = static_cast<int32_t>(item->Conditions.size()); return kAnswered;
    case YekItemSub::Condition:
      // Only the Flags sub-sub-code is answered: ResultInt is 1 when the condition is in percent.
      if (r.SubSubCode != YekConditionSubSub::Flags || r.Condition < 1 ||
          static_cast<size_t>(r.Condition) > item->Conditions.size()) {
        return kNotAnswered;
      }
      r.ResultInt = item->Conditions[static_cast<size_t>(r.Condition - 1)].Percent ? 1 : 0;
      return kAnswered;
    case YekItemSub::DifferenceFlags: r.ResultInt = item->DesignMinusMeasured ? 1 : 0; return kAnswered;
    case YekItemSub::ValueType: r.ResultInt = item->ValueType; return kAnswered;
    case YekItemSub::ChartDecimals: r.ResultInt = item->ChartDecimals; return kAnswered;
    default: return kNotAnswered;
  }
}

int DataEngine::AnswerPoint(TYekDll& r) const {
  if (r.SubCode == YekPointSub::Count) {
    r.ResultInt = static_cast<int32_t>(data_->Points.size());
    return kAnswered;
  }
  // The point number comes in FirstPoint, counted from 1.
  if (r.FirstPoint < 1 || static_cast<size_t>(r.FirstPoint) > data_->Points.size()) return kNotAnswered;
  size_t p = static_cast<size_t>(r.FirstPoint - 1);
  switch (r.SubCode) {
    case YekPointSub::Name: PutText(r.Text0, data_->Points[p].Name); return kAnswered;
    case YekPointSub::Remark: PutText(r.Text0, data_->Points[p].Remark); return kAnswered;
    case YekPointSub::Data: break;
    default: return kNotAnswered;
  }
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  // A cell's remark is answered without looking at ValueKind.
  if (r.SubSubCode == YekPointDataSub::Remark) {
    PutText(r.Text0, item->Cells[p].Remark);
    return kAnswered;
  }
  if (r.SubSubCode != YekPointDataSub::Value || !IsValueKind(r.ValueKind)) return kNotAnswered;
  std::optional<double> v = ValueAt(*item, p, r.ValueKind);
  // In display form the value itself goes to ResultValue (0 when the cell has none). Otherwise
  // ResultInt only tells whether a value exists; both cases count as answered.
  if (Display(r)) {
    r.ResultValue = v.value_or(0);
  } else {
    r.ResultInt = v ? 1 : 0;
  }
  return kAnswered;
}

int DataEngine::AnswerItemCalc(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  switch (r.SubCode) {
    case YekItemCalcSub::ConditionText:
      if (r.Condition < 1 || static_cast<size_t>(r.Condition) > item->Conditions.size() || r.Option < 1 ||
          r.Option > 2) {
        return kNotAnswered;
      }
      // Option picks side text 1 or 2.
      PutText(r.Text0, item->Conditions[static_cast<size_t>(r.Condition - 1)].SideTexts[static_cast<size_t>(r.Option - 1)]);
      return kAnswered;
    case YekItemCalcSub::MeasuredDecimals: r.ResultInt = ValueDecimals(*item); return kAnswered;
    case YekItemCalcSub::DifferenceDecimals: r.ResultInt = DifferenceDecimals(*item); return kAnswered;
    default: return kNotAnswered;
  }
}

int DataEngine::AnswerValue(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item || r.FirstPoint < 1) return kNotAnswered;
  std::optional<double> v = ValueAt(*item, static_cast<size_t>(r.FirstPoint - 1), r.ValueKind);
  // Without a value Text0 is left as it came.
  if (!v) return kNotAnswered;
  PutText(r.Text0, KindText(*item, r.ValueKind, *v, Display(r)));
  return kAnswered;
}

int DataEngine::AnswerStatistic(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
  bool display = Display(r);
  // AverageLine's ValueKind is a series number, mapped to difference kind 3, 5 or 7. Its mean
  // carries one decimal more than the item's difference decimals; for example, 2 decimals become
  // 3.
  if (r.Code == YekCode::AverageLine) {
    int kind = DifferenceOfSeries(r.ValueKind);
    const std::vector<double> values = ValuesIn(*item, range, kind);
    if (values.empty()) return kNotAnswered;
    const int decimals = DifferenceDecimals(*item) + 1;
    PutText(r.Text0, KindTextWith(*item, kind, MeanShown(*item, values, decimals, display), decimals, display));
    return kAnswered;
  }
  if (!IsValueKind(r.ValueKind)) return kNotAnswered;
  int kind = r.ValueKind;
  // Only MaxMin filters by condition; the other statistics take every value of the kind in the
  // range.
  std::vector<double> values = ValuesIn(*item, range, kind, r.Code == YekCode::MaxMin ? r.Condition : 0);
  if (values.empty()) return kNotAnswered;
  switch (r.Code) {
    case YekCode::MaxMin: {
      auto [min, max] = std::minmax_element(values.begin(), values.end());
      // ResultInt counts the values; Text0 gets the maximum and Text1 the minimum.
      r.ResultInt = static_cast<int32_t>(values.size());
      PutText(r.Text0, KindText(*item, kind, *max, display));
      PutText(r.Text1, KindText(*item, kind, *min, display));
      return kAnswered;
    }
    case YekCode::Average: {
      // Option carries the asked decimals, clamped to 0 through 15.
      const int decimals = AskedDecimals(r.Option);
      PutText(r.Text0, KindTextWith(*item, kind, MeanShown(*item, values, decimals, display), decimals, display));
      return kAnswered;
    }
    case YekCode::Sum: PutText(r.Text0, KindText(*item, kind, Sum(values), display)); return kAnswered;
    case YekCode::Mode: PutText(r.Text0, KindText(*item, kind, *Mode(values), display)); return kAnswered;
    case YekCode::StdDev: {
      // Option2 equal to 1 passes false to StdDev and any other value passes true. KikakuKind
      // carries the decimals, and display form uses the difference format even for value kinds.
      std::optional<double> sd = StdDev(values, r.Option2 != 1);
      if (!sd) return kNotAnswered;
      int decimals = AskedDecimals(r.KikakuKind);
      PutText(r.Text0, display ? DifferenceDisplayWith(*item, *sd, decimals) : RawText(*sd, decimals));
      return kAnswered;
    }
    case YekCode::StatSource: {
      // For a difference kind the source is the count of values; for a value kind it is the design
      // value (kind 1).
      if (IsDifferenceKind(kind)) {
        PutText(r.Text0, rtl::IntToStr(static_cast<int64_t>(values.size())));
        return kAnswered;
      }
      std::vector<double> designs = ValuesIn(*item, range, 1);
      for (double d : designs) {
        // The design value is answered only when every point in the range has the same one.
        if (d != designs.front()) return kNotAnswered;
      }
      if (designs.empty()) return kNotAnswered;
      // The design is printed in display form whatever DisplayFlag says.
      PutText(r.Text0, KindText(*item, 1, designs.front(), true));
      return kAnswered;
    }
    default: return kNotAnswered;
  }
}

int DataEngine::AnswerExtremes(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
  if (r.Code == YekCode::ValueBounds) {
    if (!IsValueKind(r.ValueKind)) return kNotAnswered;
    std::vector<double> values = ValuesIn(*item, range, r.ValueKind, r.Condition);
    // An empty range still answers and flags itself with ResultInt 1. With values, only
    // ResultValue and ResultValue2 are set and ResultInt is left alone.
    if (values.empty()) {
      r.ResultInt = 1;
      return kAnswered;
    }
    auto [min, max] = std::minmax_element(values.begin(), values.end());
    r.ResultValue = *min;
    r.ResultValue2 = *max;
    return kAnswered;
  }
  // ValueExtremes and DiffExtreme read ValueKind as a series number.
  int kind = DifferenceOfSeries(r.ValueKind);
  std::vector<double> values = ValuesIn(*item, range, kind);
  if (r.Code == YekCode::DiffExtreme) {
    // Option 1 asks for the minimum and 2 for the maximum.
    if (values.empty() || r.Option < 1 || r.Option > 2) return kNotAnswered;
    auto [min, max] = std::minmax_element(values.begin(), values.end());
    PutText(r.Text0, KindText(*item, kind, r.Option == 2 ? *max : *min, Display(r)));
    return kAnswered;
  }
  // Adds KikakuKind's widest tolerance on each side, so ResultValue and ResultValue2 span both the
  // differences and those tolerances.
  for (int side = 1; side <= 2; ++side) {
    if (std::optional<double> t = WidestTolerance(*item, range, r.KikakuKind, side)) values.push_back(*t);
  }
  // With neither values nor tolerances it still answers but leaves ResultInt and the results
  // untouched.
  if (values.empty()) return kAnswered;
  auto [min, max] = std::minmax_element(values.begin(), values.end());
  r.ResultInt = 1;
  r.ResultValue = *min;
  r.ResultValue2 = *max;
  return kAnswered;
}

int DataEngine::AnswerKikaku(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
  if (r.Code == YekCode::MostFrequentKikakuPoint) {
    // Groups points by their lower and upper tolerance pair, skipping points whose condition is 0
    // and points with neither side. Each group counts its points and keeps its first point.
    std::map<std::pair<std::optional<double>, std::optional<double>>, std::pair<int, size_t>> counts;
    for (size_t p = range.Begin; p < range.End; ++p) {
      if (ConditionAt(*item, p) == 0) continue;
      auto key = std::make_pair(ToleranceAt(*item, p, r.KikakuKind, 1), ToleranceAt(*item, p, r.KikakuKind, 2));
      if (!key.first && !key.second) continue;
      auto [it, added] = counts.try_emplace(key, 0, p);
      ++it->second.first;
    }
    std::pair<int, size_t> best{0, 0};
    // The largest group wins, and ties go to the earlier first point. Example: pairs A, B, B, A at
    // points 0 to 3 tie at 2, and A wins with point 0, answered as 1.
    for (const auto& [key, entry] : counts) {
      if (entry.first > best.first || (entry.first == best.first && entry.second < best.second)) best = entry;
    }
    if (best.first == 0) return kNotAnswered;
    r.ResultInt = static_cast<int32_t>(best.second + 1);
    return kAnswered;
  }
  // Kikaku gives the first tolerance found on side Option; KikakuRange gives the widest over the
  // range.
  std::optional<double> t = r.Code == YekCode::Kikaku ? ToleranceOfRange(*item, range, r.KikakuKind, r.Option)
                                                      : WidestTolerance(*item, range, r.KikakuKind, r.Option);
  if (!t) return kNotAnswered;
  PutText(r.Text0, ToleranceText(*item, *t, Display(r)));
  return kAnswered;
}

int DataEngine::AnswerCondition(TYekDll& r) const {
  const Item* item = ItemOf(r);
  if (!item) return kNotAnswered;
  if (r.Code == YekCode::PointCondition) {
    if (r.FirstPoint < 1 || static_cast<size_t>(r.FirstPoint) > data_->Points.size()) return kNotAnswered;
    r.ResultInt = ConditionAt(*item, static_cast<size_t>(r.FirstPoint - 1));
    return kAnswered;
  }
  if (r.Code == YekCode::RangeCondition) {
    PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
    for (size_t p = range.Begin; p < range.End; ++p) {
      // Answers the first nonzero condition in the range; an empty range or all zeros is not
      // answered.
      if (int c = ConditionAt(*item, p)) {
        r.ResultInt = c;
        return kAnswered;
      }
    }
    return kNotAnswered;
  }
  if (r.Condition < 1 || static_cast<size_t>(r.Condition) > item->Conditions.size() || r.Option < 1 ||
      r.Option > 2) {
    return kNotAnswered;
  }
  const Condition& cond = item->Conditions[static_cast<size_t>(r.Condition - 1)];
  if (r.Code == YekCode::ConditionBound) {
    // Option 1 gives the From bound and 2 the To bound, printed as a design value (kind 1).
    std::optional<double> bound = r.Option == 1 ? cond.From : cond.To;
    if (!bound) return kNotAnswered;
    PutText(r.Text0, KindText(*item, 1, *bound, Display(r)));
    return kAnswered;
  }
  // KikakuKind picks one of the condition's three tolerances.
  if (r.KikakuKind < 1 || r.KikakuKind > 3) return kNotAnswered;
  const Tolerance& t = cond.Kinds[static_cast<size_t>(r.KikakuKind - 1)];
  std::optional<double> value = r.Option == 1 ? t.Lower : t.Upper;
  if (!value) return kNotAnswered;
  // A percent condition prints its number plainly; otherwise it prints as a tolerance in
  // difference format.
  PutText(r.Text0, cond.Percent ? rtl::FloatToStr(*value) : ToleranceText(*item, *value, Display(r)));
  return kAnswered;
}

int DataEngine::AnswerFormat(TYekDll& r) const {
  const Item* item = ItemOf(r);
  // The value to format comes in ResultValue; NaN and infinity are refused.
  if (!item || !std::isfinite(r.ResultValue)) return kNotAnswered;
  bool display = Display(r);
  switch (r.Code) {
    case YekCode::FormatMeasured:
      // Fixed kinds: 2 formats as a measured value and 3 as a difference.
      PutText(r.Text0, KindText(*item, 2, r.ResultValue, display));
      return kAnswered;
    case YekCode::FormatDifference:
      PutText(r.Text0, KindText(*item, 3, r.ResultValue, display));
      return kAnswered;
    default: {
      // FormatDifferenceEx adds IntParam decimals (0 to 15) to the item's difference decimals.
      int extra = AskedDecimals(r.IntParam);
      PutText(r.Text0, display ? DifferenceDisplay(*item, r.ResultValue, extra)
                               : RawText(r.ResultValue, DifferenceDecimals(*item) + extra));
      return kAnswered;
    }
  }
}

// Text0 comes with the four joining texts and goes back with the date, or
// empty when there is none.
int DataEngine::AnswerDate(TYekDll& r) const {
  std::array<std::string, 4> texts;
  bool textsFit = true;
  // With four lengths in Items, Text0 is split into the joining texts. Example: lengths 1, 1, 1, 0
  // on "/-:" give "/", "-", ":" and "". A negative length or one running past Text0's end makes
  // the request not answered.
  if (r.Items && r.IntParam == 4) {
    std::string_view joined = TextOf(r.Text0);
    size_t at = 0;
    for (size_t i = 0; i < 4 && textsFit; ++i) {
      int32_t length = r.Items[i];
      textsFit = length >= 0 && at + static_cast<size_t>(length) <= joined.size();
      if (textsFit) texts[i] = joined.substr(at, static_cast<size_t>(length));
      at += static_cast<size_t>(std::max(0, length));
    }
  }
  // Emptied before any check, so a request that is not answered gets back an empty text instead of
  // its joining texts.
  r.Text0[0] = '\0';
  if (!textsFit || !data_ || r.FirstPoint < 1 || static_cast<size_t>(r.FirstPoint) > data_->Points.size()) {
    return kNotAnswered;
  }
  size_t p = static_cast<size_t>(r.FirstPoint - 1);
  Date date = data_->Points[p].MeasuredOn;
  if (r.Code == YekCode::ItemPointDate) {
    const Item* item = ItemOf(r);
    if (!item) return kNotAnswered;
    // The item's own date replaces the point's date only when it is valid.
    if (item->Cells[p].MeasuredOn.Valid()) date = item->Cells[p].MeasuredOn;
  }
  PutText(r.Text0, DateText(date, r.DisplayFlag, r.Option, texts));
  return kAnswered;
}

int DataEngine::AnswerScale(TYekDll& r) const {
  // Items lists IntParam + 1 item numbers.
  if (!r.Items || r.IntParam < 0) return kNotAnswered;
  bool histogram = r.Code == YekCode::HistogramScale || r.Code == YekCode::HistogramStep;
  bool threeKinds = r.Code == YekCode::ChartScale || r.Code == YekCode::HistogramScale;
  // The tolerance kinds that widen the scale are KikakuKind and Option2, plus Option for the scale
  // codes; 0 leaves a kind out.
  const int32_t kindShown[3] = {r.KikakuKind, r.Option2, threeKinds ? r.Option : 0};
  // Histograms take the series from ValueKind; charts always use series 1, difference kind 3.
  int series = histogram ? r.ValueKind : 1;
  PointRange range = ClampRange(*data_, r.FirstPoint, r.LastPoint);
  double extent = 0;
  int decimals = 0;
  for (int32_t i = 0; i <= r.IntParam; ++i) {
    int32_t number = r.Items[i];
    // Numbers outside the items are skipped, so a list of only such numbers gives extent 0.
    if (number < 1 || static_cast<size_t>(number) > data_->Items.size()) continue;
    const Item& item = data_->Items[static_cast<size_t>(number - 1)];
    decimals = std::max(decimals, item.ChartDecimals);
    for (double v : ValuesIn(item, range, DifferenceOfSeries(series))) extent = std::max(extent, std::fabs(v));
    for (int kind = 1; kind <= 3; ++kind) {
      if (kindShown[kind - 1] == 0) continue;
      for (int side = 1; side <= 2; ++side) {
        if (std::optional<double> t = WidestTolerance(item, range, kind, side)) extent = std::max(extent, std::fabs(*t));
      }
    }
  }
  // The step is fitted to the largest absolute difference or tolerance, with 10^-decimals from the
  // largest chart decimals; for example, 2 decimals pass 0.01.
  r.ResultValue = NiceStep(extent, r.DisplayFlag, std::pow(10.0, -decimals));
  return kAnswered;
}

int DataEngine::AnswerDelete(TYekDll& r) {
  if (r.Code == YekCode::DeleteItem) {
    if (!ItemOf(r)) return kNotAnswered;
    // ItemOf has checked the number; Changeable copies a shared set first and empties the memo.
    Changeable().DeleteItem(static_cast<size_t>(r.Item - 1));
    return kAnswered;
  }
  // Points are numbered from 1 in FirstPoint.
  if (r.FirstPoint < 1 || static_cast<size_t>(r.FirstPoint) > data_->Points.size()) return kNotAnswered;
  Changeable().DeletePoint(static_cast<size_t>(r.FirstPoint - 1));
  return kAnswered;
}

int DataEngine::AnswerRelated(TYekKshRequest& request) const {
  const std::vector<RelatedSet>& sets = RelatedSets();
  // Index counts related sets from 1.
  if (request.Index < 1 || static_cast<size_t>(request.Index) > sets.size()) return kNotAnswered;
  const RelatedSet& set = sets[static_cast<size_t>(request.Index - 1)];
  const std::string* texts[] = {&set.FileName, &set.WorkType, &set.Category, &set.Measurer};
  // Fills eight texts: the file name, work type, category and measurer, then four empty ones.
  for (size_t i = 0; i < 8; ++i) PutText(request.Texts[i], i < 4 ? std::string_view(*texts[i]) : std::string_view());
  return kAnswered;
}

void DataEngine::AnswerKikakuMoji(TYekKmkTextRequest& request) {
  // The offset from KikakuMoji1 picks tolerance text 0, 1 or 2; an unfitting request leaves
  // request.Text unchanged.
  int kind = request.SubCode - YekItemSub::KikakuMoji1;
  if (!data_ || kind < 0 || kind > 2 || request.Item < 1 || static_cast<size_t>(request.Item) > data_->Items.size()) {
    return;
  }
  sideAnswer_ = data_->Items[static_cast<size_t>(request.Item - 1)].KikakuMoji[static_cast<size_t>(kind)];
  // The pointer stays valid until the next side request replaces sideAnswer_.
  request.Text = sideAnswer_.c_str();
}

void DataEngine::AnswerKikakuTitle(TYekKikTitleRequest& request) {
  int kind = request.SubCode - YekItemSub::KikakuTitle1;
  if (!data_ || kind < 0 || kind > 2) return;
  // Titles belong to the data set, so no item number is checked.
  sideAnswer_ = data_->KikakuTitles[static_cast<size_t>(kind)];
  request.Text = sideAnswer_.c_str();
}

}  // namespace host
