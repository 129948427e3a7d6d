/*
 * Loads a sketch frame's box keys from its suffixed section, then its sketch options from the same
 * layers.
 */
#include "prf/src/Attribute/RyakuzuFrameAttribute.h"

#include "prf/src/Attribute/FrameBoxKeys.h"

void TRyakuzuFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "RyakuzuFrame Attribute" + suffix);
  // Created on the first load only; later loads announce and reload the same object.
  if (!ryakuzu_) ryakuzu_ = std::make_unique<TRyakuzuAttribute>();
  onCreateRyakuzu_.Announce(*ryakuzu_);
  ryakuzu_->LoadAttribute(a, b, c);
}

void TRyakuzuFrameAttribute::ApplyKeys(const TExtStringList& list) {
  ReadFrameBoxKeys(list, Keys);
}
