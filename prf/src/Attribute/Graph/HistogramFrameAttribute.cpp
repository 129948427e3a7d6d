#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"

void THistogramFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HistogramFrame Attribute" + suffix);
  if (!histogram_) histogram_ = std::make_unique<THorizonHistogramAttribute>();
  onCreateHistogram_.Announce(*histogram_);
  histogram_->LoadAttribute(a, b, c);
}

void THistogramFrameAttribute::ApplyKeys(const TExtStringList& list) {
  Keys.Visible = list.ReadBool("Visible", Keys.Visible);
  Keys.Left = list.ReadFloat("Left", Keys.Left);
  Keys.Top = list.ReadFloat("Top", Keys.Top);
  Keys.Width = list.ReadFloat("Width", Keys.Width);
  Keys.Height = list.ReadFloat("Height", Keys.Height);
}
