// The horizontal data legend: a grid of small tables repeating, for the
// items of a sheet, the item name, the tolerance values of each shown
// tolerance kind and the difference unit, so that the data table's tolerance
// columns can be read.
#pragma once

#include <vector>

#include "lib/drawing/DblTypes2.h"

class TDataHanreiAttribute;
class TIntegerList;
class TPrfOrigin;

class TDrawDataHanrei {
public:
  explicit TDrawDataHanrei(const TDataHanreiAttribute* attribute) : attribute_(attribute) {}

  // Lays colCount by rowCount tables over box, each holding the same number
  // of the items (item numbers from 1), filled from the top left (with
  // Direction 1 so that the filled tables end at the right). Nothing unless
  // the legend is Visible, there are items, a tolerance kind is shown and
  // both counts are above 0.
  void Draw(TPrfOrigin* prf, const TDblBox& box, int colCount, int rowCount, const TIntegerList& items) const;

  const TDataHanreiAttribute* Attribute() const { return attribute_; }

private:
  const TDataHanreiAttribute* attribute_;
};
