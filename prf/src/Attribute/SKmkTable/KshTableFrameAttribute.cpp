#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"

void TKshTableFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
