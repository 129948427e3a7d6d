#include "prf/src/Draw/Data/StatisticText.h"

#include <cmath>

#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/Data/YekStrctTools.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

bool IsDifferenceKind(int32_t kind) { return kind == 3 || kind == 5; }
// The difference series that goes with a measured series.
int32_t DifferenceKindOf(int32_t kind) { return kind == 4 ? 5 : kind == 2 ? 3 : kind; }
int32_t MeasuredKindOf(int32_t kind) { return kind == 5 ? 4 : 2; }

TStatValue HostStatistic(TYekData& data, int32_t item, uint8_t stat, int32_t kind, int32_t decimals) {
  const int32_t last = data.PointCount();
  switch (stat) {
    case ToukeiKind::Sum:
      return {data.GetSumText(item, 1, last, 0, kind), data.GetSumRaw(item, 1, last, 0, kind)};
    case ToukeiKind::Average:
      return {data.GetAverageText(item, 1, last, decimals, kind), data.GetAverageRaw(item, 1, last, decimals, kind)};
    case ToukeiKind::Max:
    case ToukeiKind::Min: {
      TStatValue maximum, minimum;
      data.GetMaxMinText(item, 1, last, kind, 0, maximum.Text, minimum.Text);
      data.GetMaxMinRaw(item, 1, last, kind, 0, maximum.Raw, minimum.Raw);
      return stat == ToukeiKind::Max ? maximum : minimum;
    }
    case ToukeiKind::Mode:
      return {data.GetModeText(item, 1, last, kind), data.GetModeRaw(item, 1, last, kind)};
    case ToukeiKind::Count:
      return {rtl::IntToStr(CountDifferenceValues(data, item, 1, last)), {}};
    case ToukeiKind::StdDev:
      // Three decimals, divided by n - 1.
      return {data.GetStdDevText(item, 1, last, kind, 3, 2), {}};
    default:
      return {};
  }
}

// The decimals of the averages a statistic is computed from: the most the
// host gives, so that the value computed from them holds every decimal it
// prints.
constexpr int32_t kUnroundedDecimals = 15;

bool IsComputedKind(uint8_t stat) { return stat >= ToukeiKind::Average && stat <= ToukeiKind::Mode; }

// The point whose difference is farthest from (maximum) or nearest to
// (minimum) 0; 0 when no point has a difference. Kept for the open data:
// the summary asks for it on every sheet.
int32_t AbsExtremePoint(TYekData& data, int32_t item, int32_t differenceKind, bool maximum) {
  const TYekData::TKeptQuestion question{maximum ? KeptQuery::FarthestDifference : KeptQuery::NearestDifference, item,
                                         differenceKind};
  if (const std::optional<int32_t> kept = data.KeptAnswer(question)) return *kept;
  int32_t found = 0;
  double best = 0;
  for (int32_t p = 1; p <= data.PointCount(); ++p) {
    const std::string raw = data.GetValueRaw(item, p, differenceKind);
    if (rtl::Trim(raw).empty()) continue;
    const double value = std::fabs(ValueOfText(raw));
    if (found == 0 || (maximum ? value > best : value < best)) {
      found = p;
      best = value;
    }
  }
  data.KeepAnswer(question, found);
  return found;
}

std::string WithoutSign(const std::string& text) {
  std::string trimmed = rtl::Trim(text);
  if (!trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+')) trimmed.erase(0, 1);
  return trimmed;
}

TStatValue AbsExtreme(TYekData& data, const TStatRequest& r) {
  const int32_t differenceKind = DifferenceKindOf(r.ValueKind);
  const int32_t point = AbsExtremePoint(data, r.Item, differenceKind, r.Kind == ToukeiKind::Max);
  if (point == 0) return {};
  if (IsDifferenceKind(r.ValueKind))
    return {WithoutSign(data.GetValueText(r.Item, point, differenceKind)),
            WithoutSign(data.GetValueRaw(r.Item, point, differenceKind))};
  return {data.GetValueText(r.Item, point, r.ValueKind), data.GetValueRaw(r.Item, point, r.ValueKind)};
}

}  // namespace

TStatValue StatisticValue(TYekData& data, const TStatRequest& r) {
  const bool extreme = r.Kind == ToukeiKind::Max || r.Kind == ToukeiKind::Min;
  if (extreme && (r.Mode == StatMode::AbsHost || r.Mode == StatMode::AbsFromDesign)) return AbsExtreme(data, r);
  if (r.Mode == StatMode::FromDesign && IsComputedKind(r.Kind)) {
    const TStatValue design = HostStatistic(data, r.Item, r.Kind, 1, kUnroundedDecimals);
    const TStatValue difference =
        HostStatistic(data, r.Item, r.Kind, DifferenceKindOf(r.ValueKind), kUnroundedDecimals);
    // The numbers, not the display texts: a gradient's "1:" or an angle's
    // degrees and minutes do not read back as numbers.
    return {MeasuredFromDifferenceText(data, r.Item, design.Raw, difference.Raw),
            MeasuredFromDifferencePlain(data, r.Item, design.Raw, difference.Raw)};
  }
  if (r.RecomputeDifference && IsComputedKind(r.Kind)) {
    const TStatValue design = HostStatistic(data, r.Item, r.Kind, 1, kUnroundedDecimals);
    const TStatValue measured =
        HostStatistic(data, r.Item, r.Kind, MeasuredKindOf(r.ValueKind), kUnroundedDecimals);
    const std::string difference = DifferenceFromValuesText(data, r.Item, design.Raw, measured.Raw);
    return {difference, difference};
  }
  return HostStatistic(data, r.Item, r.Kind, r.ValueKind, r.AverageDecimals);
}
