// The value a statistics row prints in a data-table column: the host's
// statistics of the item over all its survey points, or the ones computed
// from the design values and the differences.
#pragma once

#include <cstdint>
#include <string>

class TYekData;

// Statistic kinds of the statistics rows.
namespace ToukeiKind {
constexpr uint8_t Sum = 0, Average = 1, Max = 2, Min = 3, Mode = 4, Count = 5, StdDev = 6;
constexpr uint8_t PageSum = 7, PageAverage = 8, FirstPerPage = 9, LastPerPage = 13, Dummy = 14;
}  // namespace ToukeiKind

// The ways a column takes its statistics.
namespace StatMode {
constexpr int32_t Host = 1;          // the host's statistic of the column's values
constexpr int32_t AbsHost = 2;       // extremes of the absolute differences
constexpr int32_t FromDesign = 3;    // measured statistics from design value and difference
constexpr int32_t AbsFromDesign = 4;
}  // namespace StatMode

struct TStatValue {
  std::string Text, Raw;  // display and raw texts; empty when there is none
};

struct TStatRequest {
  int32_t Item = 0;
  int32_t ValueKind = 0;  // 1 設計値, 2 実測値, 3 差, 4 実測値２, 5 差２
  uint8_t Kind = 0;       // ToukeiKind
  int32_t Mode = StatMode::Host;
  int32_t AverageDecimals = 1;
  bool RecomputeDifference = false;  // a difference from the design and measured statistics
};

// The statistic of kinds 0 to 6 over the points 1 to the host's point count.
TStatValue StatisticValue(TYekData& data, const TStatRequest& request);
