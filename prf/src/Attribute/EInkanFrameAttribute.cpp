/*
 * Loads an electronic-seal frame, then creates its seal once and announces and reloads it at every
 * load.
 */
#include "prf/src/Attribute/EInkanFrameAttribute.h"

void TEInkanFrameAttribute::SetDefaults() {
  Keys = TFrameBoxKeys{};
  SectionID.clear();
}

void TEInkanFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "EInkanFrame Attribute" + suffix);
  if (!einkan_) einkan_ = std::make_unique<TEInkanAttribute>();
  onCreateEInkan_.Announce(*einkan_);
  // The seal trims the leading blank from this suffix to get its identifier.
  einkan_->Load(a, b, " " + SectionID, c);
}

void TEInkanFrameAttribute::ApplyKeys(const TExtStringList& list) {
  Keys.Read(list);
  SectionID = list.ReadString("SectionID", SectionID);
}
