#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"

void TGraphHanreiFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix,
                                             TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "GraphHanreiFrame Attribute" + suffix);
  if (!graphHanrei_) graphHanrei_ = std::make_unique<TGraphHanreiAttribute>();
  onCreateGraphHanrei_.Announce(*graphHanrei_);
  graphHanrei_->LoadAttribute(a, b, c);
}
