/*
 * Dispatches loading and drawing to the draw object registered for a type key, and keeps one
 * shared registry for all one-item drawers.
 */
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"

void TPrfDrawObjectForOneKmk::Load(const TOneKmkAttribute& attribute, TExtStringList&) {
  // The base class keeps only the attribute and ignores the properties.
  attribute_ = &attribute;
}

void TPrfDrawObjectListForOneKmk::LoadItem(std::string_view typeKey, const TOneKmkAttribute& attribute,
                                           TExtStringList& properties) {
  Get(typeKey).Load(attribute, properties);
}

void TPrfDrawObjectListForOneKmk::DrawItem(std::string_view typeKey, TPrfOrigin& plugin,
                                           const TDataListItem& pageItem) {
  Get(typeKey).Draw(plugin, pageItem);
}

TPrfDrawObjectListForOneKmk& GetPrfDrawObjectListForOneKmk() {
  // Built on first use and shared by every caller for the rest of the run.
  static TPrfDrawObjectListForOneKmk list;
  return list;
}
