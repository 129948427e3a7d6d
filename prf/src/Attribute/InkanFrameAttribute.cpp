/*
 * Reads the frame's keys, creates the seal column on the first load only, announces it at every
 * load, then lets it read its settings.
 */
#include "prf/src/Attribute/InkanFrameAttribute.h"

void TInkanFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "InkanFrame Attribute" + suffix);
  if (!inkan_) inkan_ = std::make_unique<TInkanAttribute>();
  onCreateInkan_.Announce(*inkan_);
  inkan_->LoadAttribute(a, b, c);
}
