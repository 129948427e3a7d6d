#include "prf/src/Attribute/UnitFrameAttribute.h"

void TUnitFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
