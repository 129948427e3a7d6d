#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"

void THistogramFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
