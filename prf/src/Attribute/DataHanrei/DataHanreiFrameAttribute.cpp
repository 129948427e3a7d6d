#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"

void TDataHanreiFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) { BeginLoad(a, b, c); }
