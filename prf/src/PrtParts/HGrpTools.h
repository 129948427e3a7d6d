// The title-column box of the horizontal control chart: the column left of
// the plot, filled in the colour of the chart's one item.
#pragma once

#include <cstdint>

class TPrfOrigin;

class TKBoxArea {
public:
  // Nothing when the plug-in prints in monochrome; else FillRect with a
  // clear pen and a solid brush in the item's colour.
  void Fill(TPrfOrigin& plugin, int32_t item) const;
  // The box inset by 0.15 columns and 0.09 lines, in the current pen and brush.
  void FillRect(TPrfOrigin& plugin) const;

  double Left = 0, Right = 0, Top = 0, Bottom = 0;  // form units
};
