/*
 * Loads the frame's box keys from its suffixed section. It then creates the unit label on the
 * first load only, announces it and has it load from the same trees.
 */
#include "prf/src/Attribute/UnitFrameAttribute.h"

void TUnitFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "UnitFrame Attribute" + suffix);
  if (!unit_) unit_ = std::make_unique<TUnitAttribute>();
  onCreateUnit_.Announce(*unit_);
  unit_->LoadAttribute(a, b, c);
}
