// The drawer of an item table's content: the name and the symbol of every
// item of the sheet, one item a cell, optionally on a box in the item's
// colour.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblTypes2.h"

class TDataXWPoint;
class TIntegerList;
class TPrfFrmOrigin;
class TPrfOrigin;
class TSKmkTableAttribute;

class TDrawSKmkTable {
public:
  explicit TDrawSKmkTable(const TSKmkTableAttribute* skmkTable) : skmkTable_(skmkTable) {}

  // Draws the items into the rows x columns cells of box; cells past the
  // items keep their underline. "測定項目連続描画オブジェクトがありません。"
  // without content or plug-in object; nothing when the content is not
  // Visible.
  void Draw(TPrfFrmOrigin& page, const TDblBox& box, const TIntegerList& items, int32_t rows, int32_t columns) const;

  const TSKmkTableAttribute* SKmkTable() const { return skmkTable_; }

private:
  // The texts of one item in the cell whose parts are cell, at row top y.
  void DrawItem(TPrfOrigin& plugin, const TDataXWPoint& cell, double y, double rowHeight, int32_t item) const;
  // A box in the item's colour behind the name (part 1 of the cell) and the
  // symbol (part 3), as high as the taller font and as wide as the texts.
  void DrawItemColorBox(TPrfOrigin& plugin, const TDataXWPoint& cell, double y, double rowHeight, int32_t item,
                        const std::string& name, const std::string& symbol) const;

  const TSKmkTableAttribute* skmkTable_;
};
