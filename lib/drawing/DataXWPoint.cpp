/*
 * Columns take widths from the stored percentages, scaled so they fill Total. Lefts are summed
 * from Left.
 */
#include "lib/drawing/DataXWPoint.h"

#include <numeric>

void TDataXWPoint::Setup(std::span<const double> percents, double total) {
  Total = total;
  Count = static_cast<int32_t>(percents.size());
  Percents.assign(percents.begin(), percents.end());
  double sum = std::accumulate(Percents.begin(), Percents.end(), 0.0);
  if (sum == 0) sum = 100;
  // Percents of 20 and 30 sum to 50. A total of 300 then gives Scale 600 and widths 120 and 180.
  Scale = Total / (sum / 100);
}

double TDataXWPoint::ColumnWidth(int32_t n) const {
  return n >= 0 && n < Count ? Percents[n] / 100 * Scale : 0;
}

double TDataXWPoint::ColumnLeft(int32_t n) const {
  double left = Left;
  // Otherwise the widths of the earlier columns are summed.
  if (n >= Count) return left;
  for (int32_t i = 0; i < n; ++i) left += ColumnWidth(i);
  return left;
}

double TDataXWPoint::TextLeft(int32_t n) const { return ColumnLeft(n) + ColumnWidth(n) * Margin; }

double TDataXWPoint::TextWidth(int32_t n) const { return ColumnWidth(n) * (1 - 2 * Margin); }
