/*
 * Goes through the attribute's held objects in their order. For each one the shared registry first
 * loads the class of its class name with the attribute and its values, then has that class draw
 * the page, so each draw uses the state loaded just before it.
 */
#include "prf/src/Draw/OneKmk/DrawOneKmk.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfFrmOrigin.h"

void TDrawOneKmk::Draw(TPrfFrmOrigin& page, const TDataListItem& pageItem) const {
  rtl::Assert(attribute_ && page.Plugin, kNoObject);
  if (!attribute_->Visible) return;
  TPrfDrawObjectListForOneKmk& registry = GetPrfDrawObjectListForOneKmk();
  for (int i = 0; i < attribute_->HoldCount(); ++i) {
    TAttributeHold& hold = attribute_->Hold(i);
    registry.LoadItem(hold.ClassName, *attribute_, hold.Values);
    registry.DrawItem(hold.ClassName, *page.Plugin, pageItem);
  }
}
