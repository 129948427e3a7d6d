// The graph legend: for each tolerance line and free line the control
// charts draw, a short line sample in the line's pen and a title.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TGraphHanreiAttribute;
class TPrfOrigin;

class TDrawGraphHanrei {
public:
  explicit TDrawGraphHanrei(const TGraphHanreiAttribute* attribute) : attribute_(attribute) {}

  // The entries (the tolerance lines of the shown kinds 1 to 3, then the
  // free lines 1 to 3) in cells of colCount columns over box.Width and rows
  // box.Height / rowCount high (rowCount 0 taken as 1), filling a column
  // first (DrawOrder 0) or a row first (DrawOrder 1). A tolerance line is
  // titled with the host's title of its kind, a free line with its lower and
  // upper percentages, each where the attribute switches that side on:
  // "±80％" or "－70％, ＋80％" with the sign setting, "80％" or "70％, 80％"
  // without. Nothing unless the legend is Visible and shows tolerance lines
  // or free lines.
  void Draw(TPrfOrigin* prf, const TDblBox& box, int colCount, int rowCount) const;

  const TGraphHanreiAttribute* Attribute() const { return attribute_; }

private:
  const TGraphHanreiAttribute* attribute_;
};
