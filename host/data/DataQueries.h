// What the host computes from a data set: values of every kind, tolerance
// conditions and tolerances at survey points, and value lists over ranges.
// Item and point indexes here run from 0; callers check them.
#pragma once

#include <optional>
#include <vector>

#include "host/data/DataSet.h"

namespace host {

// Value kinds: 1 design, 2/4/6 measured 1 to 3, 3/5/7 their differences.
bool IsValueKind(int kind);
bool IsDifferenceKind(int kind);

int ValueDecimals(const Item& item);
int DifferenceDecimals(const Item& item);
int KindDecimals(const Item& item, int kind);

// The value of the kind at the point. A difference is factor × (measured −
// design), or factor × (design − measured) for an item that says so, of the
// values as the data set writes them, rounded to the item's difference
// decimals (RoundedDifference); it needs both values.
std::optional<double> ValueAt(const Item& item, size_t point, int kind);

// The condition (from 1) whose design-value range holds the point's design
// value; a condition without bounds holds every point. 0 when none.
int ConditionAt(const Item& item, size_t point);

// The tolerance of the kind (1 to 3) and side (1 lower, 2 upper) at the
// point, in difference units; a percentage condition takes its percentage of
// the design value.
std::optional<double> ToleranceAt(const Item& item, size_t point, int kind, int side);

// A range of survey points as indexes from 0, clamped to the data; empty
// when nothing of it lies inside.
struct PointRange {
  size_t Begin = 0;
  size_t End = 0;  // one past the last
  bool Empty() const { return Begin >= End; }
};
PointRange ClampRange(const DataSet& data, int first, int last);

// The values of the kind at the points of the range that have one; with a
// condition above 0 only at the points of that condition.
std::vector<double> ValuesIn(const Item& item, PointRange range, int kind, int condition = 0);

// The widest tolerance of the kind and side over the range: the smallest
// lower or the largest upper value.
std::optional<double> WidestTolerance(const Item& item, PointRange range, int kind, int side);

}  // namespace host
