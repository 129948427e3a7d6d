/*
 * Reads Visible from the suffixed section, then creates the header content once, announces it and
 * loads it on every call.
 */
#include "prf/src/Attribute/HeaderFrameAttribute.h"

void THeaderFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HeaderFrame Attribute" + suffix);
  if (!header_) header_ = std::make_unique<THeaderAttribute>();
  onCreateHeader_.Announce(*header_);
  header_->LoadAttribute(a, b, c);
}
