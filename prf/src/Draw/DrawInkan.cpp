/*
 * Turns a target rectangle into the edges and sizes that DrawSealGrid takes for a seal-column
 * attribute.
 */
#include "prf/src/Draw/DrawInkan.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/InkanAttribute.h"
#include "prf/src/Draw/UNNewDrawInk2.h"

void TDrawInkan::Draw(TPrfOrigin* prf, const TDblBox& rect) const {
  if (!prf || !attribute_) throw rtl::Exception(kNoInkanDrawObject);
  if (!attribute_->Keys.Visible) return;
  // For X 10, Width 40, Y 5, Height 20 and TitleHeight 0.25, this passes right edge 50, top 5,
  // bottom 25, column width 10 and title height 5.
  DrawSealGrid(*prf, rect.X + rect.Width, rect.Y, rect.Y + rect.Height, rect.Width / 4,
               rect.Height * attribute_->Keys.TitleHeight, *attribute_);
}
