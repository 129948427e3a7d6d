#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"

void TDataGridFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
}
