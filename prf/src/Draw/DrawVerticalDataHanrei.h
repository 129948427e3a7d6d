// The vertical data legend: the item name and the tolerance values of the
// shown tolerance kinds as rows of a title column and a value column, for
// the first item of a sheet, or as one block per item of the sheet.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TDataListItem;
class TPrfOrigin;
class TVerticalDataHanreiAttribute;

class TDrawVerticalDataHanrei {
public:
  explicit TDrawVerticalDataHanrei(const TVerticalDataHanreiAttribute* attribute) : attribute_(attribute) {}

  // With IsSingleDataHanrei the legend of the item of the sheet's cell (0, 0)
  // in rows box.Height / rowCount high (rowCount 0 taken as 1, and drawing
  // no rows); otherwise a title block and a block for each of the sheet's
  // first ColCount items. Nothing unless the legend is Visible.
  void Draw(TPrfOrigin* prf, const TDblBox& box, int rowCount, const TDataListItem& sheet) const;

  const TVerticalDataHanreiAttribute* Attribute() const { return attribute_; }

private:
  const TVerticalDataHanreiAttribute* attribute_;
};
