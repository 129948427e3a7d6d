#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"

void TSKmkTableFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
