#include "prf/src/Attribute/RyakuzuFrameAttribute.h"

void TRyakuzuFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
