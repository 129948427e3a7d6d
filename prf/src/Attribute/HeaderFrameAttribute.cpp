#include "prf/src/Attribute/HeaderFrameAttribute.h"

void THeaderFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
