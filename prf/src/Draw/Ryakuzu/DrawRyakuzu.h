// The drawer of a sketch frame's content: an optional title row, then the
// survey sketch of the open data with the items of the sheet in their
// colours, inset by the margin ratio.
#pragma once

#include <cstdint>

#include "lib/drawing/DblTypes2.h"

class TDataFrameAttribute;
class TIntegerList;
class TPrfFrmOrigin;
class TRyakuzuAttribute;

class TDrawRyakuzu {
public:
  explicit TDrawRyakuzu(const TRyakuzuAttribute* ryakuzu) : ryakuzu_(ryakuzu) {}

  // The data table whose title part the title row matches (IsAdjustTitleHeight).
  void SetDataFrame(TDataFrameAttribute& dataFrame) { dataFrame_ = &dataFrame; }
  // nullptr until a data frame is linked.
  TDataFrameAttribute* DataFrame() const { return dataFrame_; }

  // Draws into box for a sheet of rowCount rows and the item numbers of the
  // sheet. "略図描画オブジェクトがありません。" without content or plug-in
  // object; nothing when the content is not Visible; "指定された高さが正しく
  // ありません。" when the height ratios do not add up to more than 0.
  void Draw(TPrfFrmOrigin& page, const TDblBox& box, int32_t rowCount, const TIntegerList& items) const;

  // The title row's height in a frame height for rowCount rows: the title
  // part of the linked data table when the row is adjusted to it, else the
  // title's share of the ratios.
  double TitleHeight(double height, int32_t rowCount) const;

  const TRyakuzuAttribute* Ryakuzu() const { return ryakuzu_; }

private:
  const TRyakuzuAttribute* ryakuzu_;
  TDataFrameAttribute* dataFrame_ = nullptr;
};
