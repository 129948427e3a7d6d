#include "prf/src/PrtParts/UNSoukatsuTools.h"

#include <array>

#include "platform/rtl/StrUtils.h"

namespace {

// Read in the raw form: whether there is a value needs no display text.
bool HasDesignValue(TYekData& data, int32_t item, int32_t point) {
  return !rtl::Trim(data.GetValueRaw(item, point, YekValueKind::Design)).empty();
}

// Tolerances are compared in their raw form: the widest one (request 130)
// and a point's own (request 129) then read alike for every value type.
std::string WidestKikaku(TYekData& data, int32_t item, int32_t kind, int32_t side) {
  return rtl::Trim(data.GetKikakuRangeRaw(item, 1, data.PointCount(), kind, side));
}

bool IsWidestAt(TYekData& data, int32_t item, int32_t point, int32_t kind, int32_t side,
                const std::string& widest) {
  return rtl::Trim(data.GetKikakuRaw(item, point, point, kind, side)) == widest;
}

// The first survey point under the condition (that has a design value, when
// asked); the point count plus 1 when none.
int32_t FirstPointUnder(TYekData& data, int32_t item, int32_t condition, bool withDesignValue) {
  const int32_t points = data.PointCount();
  for (int32_t p = 1; p <= points; ++p)
    if (data.ConditionIndex(item, p) == condition && (!withDesignValue || HasDesignValue(data, item, p))) return p;
  return points + 1;
}

}  // namespace

// Counted once per item for the open data: pages ask for it on every sheet.
int32_t MostFrequentCondition(TYekData& data, int32_t item) {
  const TYekData::TKeptQuestion question{KeptQuery::FrequentCondition, item};
  if (const std::optional<int32_t> kept = data.KeptAnswer(question)) return *kept;
  std::array<int32_t, kMaxCondition + 1> counts{};
  const int32_t points = data.PointCount();
  for (int32_t p = 1; p <= points; ++p) {
    if (!HasDesignValue(data, item, p)) continue;
    const int32_t condition = data.ConditionIndex(item, p);
    if (condition >= 1 && condition <= kMaxCondition) ++counts[condition];
  }
  int32_t best = 1;
  for (int32_t c = 2; c <= kMaxCondition; ++c)
    if (counts[c] > counts[best]) best = c;
  data.KeepAnswer(question, best);
  return best;
}

void KikakuConditionRange(TYekData& data, int32_t item, int32_t kind, int32_t (&conditions)[2]) {
  const std::string widest[2] = {WidestKikaku(data, item, kind, YekSide::Lower),
                                 WidestKikaku(data, item, kind, YekSide::Upper)};
  bool found[2] = {false, false};
  conditions[0] = conditions[1] = 0;
  const int32_t points = data.PointCount();
  for (int32_t p = 1; p <= points && !(found[0] && found[1]); ++p) {
    for (int s = 0; s < 2; ++s) {
      if (found[s] || !IsWidestAt(data, item, p, kind, s + 1, widest[s])) continue;
      found[s] = true;
      conditions[s] = data.ConditionIndex(item, p);
    }
  }
}

int32_t FirstPointOfWidestKikaku(TYekData& data, int32_t item, int32_t kind, int32_t side) {
  const std::string widest = WidestKikaku(data, item, kind, side);
  const int32_t points = data.PointCount();
  for (int32_t p = 1; p <= points; ++p)
    if (IsWidestAt(data, item, p, kind, side, widest)) return p;
  return 1;
}

int32_t FirstPointOfCondition(TYekData& data, int32_t item, int32_t condition) {
  return FirstPointUnder(data, item, condition, true);
}

int32_t FirstConditionPoint(TYekData& data, int32_t item, int32_t condition) {
  return FirstPointUnder(data, item, condition, false);
}

// The count over all points is kept for the open data: pages ask for it on
// every sheet.
int32_t CountDifferenceValues(TYekData& data, int32_t item, int32_t first, int32_t last) {
  const TYekData::TKeptQuestion question{KeptQuery::DifferenceCount, item};
  const bool allPoints = first == 1 && last == data.PointCount();
  if (allPoints)
    if (const std::optional<int32_t> kept = data.KeptAnswer(question)) return *kept;
  int32_t count = 0;
  for (int32_t p = first; p <= last; ++p)
    if (!rtl::Trim(data.GetValueText(item, p, YekValueKind::Difference)).empty()) ++count;
  if (allPoints) data.KeepAnswer(question, count);
  return count;
}
