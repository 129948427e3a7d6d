#include "prf/src/Attribute/InkanFrameAttribute.h"

void TInkanFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
