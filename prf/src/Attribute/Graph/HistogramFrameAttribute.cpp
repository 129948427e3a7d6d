/*
 * Loads a histogram frame's box from its suffixed section, then creates the histogram once and
 * announces and reloads it at every load.
 */
#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"

#include "prf/src/Attribute/FrameBoxKeys.h"

void THistogramFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HistogramFrame Attribute" + suffix);
  if (!histogram_) histogram_ = std::make_unique<THorizonHistogramAttribute>();
  onCreateHistogram_.Announce(*histogram_);
  histogram_->LoadAttribute(a, b, c);
}

void THistogramFrameAttribute::ApplyKeys(const TExtStringList& list) {
  ReadFrameBoxKeys(list, Keys);
}
