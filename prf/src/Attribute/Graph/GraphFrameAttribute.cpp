#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"

void TGraphFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
