#include "prf/src/Attribute/EInkanFrameAttribute.h"

void TEInkanFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
