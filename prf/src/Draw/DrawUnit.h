// The unit label: the difference unit the items of a sheet share, with an
// optional title left of it.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TDataListItem;
class TPrfOrigin;
class TUnitAttribute;

// A unit-label drawer, or a unit-label frame drawer, without its plug-in
// object or its attribute.
inline constexpr char kNoUnitDrawObject[] = "単位描画オブジェクトがありません。";

class TDrawUnit {
public:
  explicit TDrawUnit(const TUnitAttribute* attribute) : attribute_(attribute) {}

  // The label in rect for the sheet: with IsTitle the title in the left 60 %
  // and the unit in the rest. The label prints the value name "差単位"
  // alone: the difference unit of the sheet's items when they all have the
  // same one and it is not empty. Nothing otherwise, for a sheet without
  // items or survey points, or when the label is not Visible.
  void Draw(TPrfOrigin* prf, const TDblBox& rect, const TDataListItem& sheet) const;

  const TUnitAttribute* Attribute() const { return attribute_; }

private:
  const TUnitAttribute* attribute_;
};
