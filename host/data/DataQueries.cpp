/*
 * Computes what one item holds at its survey points and gathers it over point ranges. ValueAt
 * reads the design or a measured value by kind and forms differences through RoundedDifference.
 * ConditionAt picks the first matching condition, and ToleranceAt reads its tolerance from it.
 * ClampRange turns 1-based inclusive bounds into the 0-based, end-exclusive PointRange that
 * ValuesIn and WidestTolerance walk.
 */
#include "host/data/DataQueries.h"

#include <algorithm>

#include "host/data/Difference.h"
#include "host/data/ValueText.h"

namespace host {

bool IsValueKind(int kind) { return kind >= 1 && kind <= 7; }

bool IsDifferenceKind(int kind) { return kind == 3 || kind == 5 || kind == 7; }

int ValueDecimals(const Item& item) { return DecimalsOf(item.ValueFormat); }

int DifferenceDecimals(const Item& item) { return DecimalsOf(item.DifferenceFormat); }

int KindDecimals(const Item& item, int kind) {
  return IsDifferenceKind(kind) ? DifferenceDecimals(item) : ValueDecimals(item);
}

std::optional<double> ValueAt(const Item& item, size_t point, int kind) {
  if (point >= item.Cells.size() || !IsValueKind(kind)) return std::nullopt;
  const Cell& cell = item.Cells[point];
  if (kind == 1) return cell.Design;
  // kind / 2 − 1 maps kinds 2 and 3 to measured index 0, 4 and 5 to 1, and 6 and 7 to 2; for
  // example, 5 / 2 − 1 = 1.
  const OptionalNumber& measured = cell.Measured[static_cast<size_t>(kind / 2 - 1)];
  // A measured kind converts the OptionalNumber as it is, so a missing measurement gives nullopt.
  if (!IsDifferenceKind(kind)) return measured;
  if (!measured || !cell.Design) return std::nullopt;
  const double minuend = item.DesignMinusMeasured ? *cell.Design : *measured;
  const double subtrahend = item.DesignMinusMeasured ? *measured : *cell.Design;
  return RoundedDifference(minuend, subtrahend, item.DifferenceFactor, DifferenceDecimals(item));
}

int ConditionAt(const Item& item, size_t point) {
  if (point >= item.Cells.size()) return 0;
  const OptionalNumber& design = item.Cells[point].Design;
  for (size_t c = 0; c < item.Conditions.size(); ++c) {
    const Condition& cond = item.Conditions[c];
    // The first match wins and order matters: with conditions [0, 10) and [10, none), design 10
    // gives 2. A condition without bounds matches even a missing design value.
    if (!cond.From && !cond.To) return static_cast<int>(c + 1);
    if (design && (!cond.From || *design >= *cond.From) && (!cond.To || *design < *cond.To)) {
      return static_cast<int>(c + 1);
    }
  }
  return 0;
}

std::optional<double> ToleranceAt(const Item& item, size_t point, int kind, int side) {
  if (kind < 1 || kind > 3 || side < 1 || side > 2) return std::nullopt;
  int c = ConditionAt(item, point);
  if (c == 0) return std::nullopt;
  const Condition& cond = item.Conditions[static_cast<size_t>(c - 1)];
  const Tolerance& t = cond.Kinds[static_cast<size_t>(kind - 1)];
  std::optional<double> value = side == 1 ? t.Lower : t.Upper;
  // A missing side, or a condition in difference units, is returned as stored.
  if (!value || !cond.Percent) return value;
  const OptionalNumber& design = item.Cells[point].Design;
  if (!design) return std::nullopt;
  // For example, 5 percent of design 200 with factor 1 gives 10, rounded to the difference
  // decimals.
  return RoundTo(*value / 100 * *design * item.DifferenceFactor, DifferenceDecimals(item));
}

PointRange ClampRange(const DataSet& data, int first, int last) {
  long count = static_cast<long>(data.Points.size());
  // With 3 points, first 0 and last 10 give [0, 3); first 5 gives begin 4 ≥ end 3, so the range is
  // empty.
  long begin = std::max(1L, static_cast<long>(first)) - 1;
  long end = std::min(count, static_cast<long>(last));
  if (end <= begin) return PointRange{};
  return PointRange{static_cast<size_t>(begin), static_cast<size_t>(end)};
}

std::vector<double> ValuesIn(const Item& item, PointRange range, int kind, int condition) {
  std::vector<double> values;
  for (size_t p = range.Begin; p < range.End; ++p) {
    // Points of other conditions are skipped, as are points that have no value of the kind.
    if (condition > 0 && ConditionAt(item, p) != condition) continue;
    if (std::optional<double> v = ValueAt(item, p, kind)) values.push_back(*v);
  }
  return values;
}

std::optional<double> WidestTolerance(const Item& item, PointRange range, int kind, int side) {
  // A first condition for every design value, in difference units, gives
  // every point of the range the same tolerance.
  if (range.Begin < range.End && range.End <= item.Cells.size() && !item.Conditions.empty()) {
    const Condition& first = item.Conditions.front();
    if (!first.From && !first.To && !first.Percent) return ToleranceAt(item, range.Begin, kind, side);
  }
  std::optional<double> widest;
  for (size_t p = range.Begin; p < range.End; ++p) {
    std::optional<double> t = ToleranceAt(item, p, kind, side);
    // Points without a tolerance are skipped; nullopt when no point has one.
    if (t && (!widest || (side == 1 ? *t < *widest : *t > *widest))) widest = t;
  }
  return widest;
}

}  // namespace host
