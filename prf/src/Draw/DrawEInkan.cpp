#include "prf/src/Draw/DrawEInkan.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/EInkanAttribute.h"

void TDrawEInkan::Draw(TPrfOrigin* prf, const TDblBox& rect) const {
  if (!prf || !attribute_) throw rtl::Exception(kNoEInkanDrawObject);
  DrawSealMetafile(*prf, attribute_->Seal(), rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height);
}
