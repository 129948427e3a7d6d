// The seal column (印鑑欄) of a seal-column frame.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TInkanAttribute;
class TPrfOrigin;

// A seal-column drawer, or a seal-column frame drawer, without its plug-in
// object or its attribute.
inline constexpr char kNoInkanDrawObject[] = "印鑑描画オブジェクトがありません。";

class TDrawInkan {
public:
  explicit TDrawInkan(const TInkanAttribute* attribute) : attribute_(attribute) {}

  // The seal grid in rect: the right edge is rect's, a column is a quarter
  // of rect's width whatever the number of columns, the title row
  // TitleHeight of its height. Nothing when the seal column is not Visible.
  void Draw(TPrfOrigin* prf, const TDblBox& rect) const;

  const TInkanAttribute* Attribute() const { return attribute_; }

private:
  const TInkanAttribute* attribute_;
};
