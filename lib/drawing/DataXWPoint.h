// Columns of a width divided by percentages, with an inner text margin.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TDataXWPoint {
public:
  // The percents (a sum of 0 counts as 100) share total.
  void Setup(std::span<const double> percents, double total);
  // Columns at or beyond Count give Left and width 0.
  double ColumnLeft(int32_t n) const;
  double ColumnWidth(int32_t n) const;
  // The column less Margin of its width on both sides.
  double TextLeft(int32_t n) const;
  double TextWidth(int32_t n) const;

  double Margin = 0.05;    // of a column's width
  int32_t Count = 0;
  double Left = 0;         // x of the first column
  double Total = 0;
  std::vector<double> Percents;
  double Scale = 0;        // width per 100 percent
};
