#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"

void TGraphHanreiFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
