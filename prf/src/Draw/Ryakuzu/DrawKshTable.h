// The drawer of a work-type table's content: the work-type and category
// names of the enabled related data sets, one entry a cell.
#pragma once

#include <cstdint>

#include "lib/drawing/DblTypes2.h"

class TKshTableAttribute;
class TPrfFrmOrigin;

class TDrawKshTable {
public:
  explicit TDrawKshTable(const TKshTableAttribute* kshTable) : kshTable_(kshTable) {}

  // Draws the enabled related data sets from number first (from 1) on, at
  // most rows x columns and at most limit of them, into box. A first number
  // below 1 (a frame without a cell of the sheet) draws no entry.
  // "工種連続描画オブジェクトがありません。" without content or plug-in
  // object; nothing when the content is not Visible.
  void Draw(TPrfFrmOrigin& page, const TDblBox& box, int32_t first, int32_t limit, int32_t rows,
            int32_t columns) const;

  const TKshTableAttribute* KshTable() const { return kshTable_; }

private:
  const TKshTableAttribute* kshTable_;
};
