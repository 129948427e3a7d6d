/*
 * Draws one layout object's visible scripted parts, in order, through the registry of scripted
 * types.
 */
#include "prf/src/Draw/DrawObject/DrawPDObject.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/PrfFrmOrigin.h"

void TDrawPDObject::Draw(TPrfFrmOrigin& page, const TDataListItem& pageItem) const {
  // Asserted before the visibility test, so a null attribute or plug-in fails even for a hidden
  // object.
  rtl::Assert(attribute_ && page.Plugin, kNoObject);
  if (!attribute_->Visible) return;
  TParentsHoldPDObjectAttr holder{*page.Plugin, *attribute_, pageItem};
  TParentsPrfDrawObjectList& registry = GetParentsPrfDrawObjectList();
  for (int i = 0; i < attribute_->HoldCount(); ++i) {
    const TAttributeHold& hold = attribute_->Hold(i);
    // A part without a "Visible" key counts as hidden.
    if (hold.Values.ReadBool("Visible", false)) registry.Execute(hold.ClassName, holder, hold.Values);
  }
}
