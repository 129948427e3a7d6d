#include "prf/src/Attribute/Data/SoukatsuDataFrameAttribute.h"

void TSoukatsuDataFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) {
  TDataGridFrameAttribute::LoadSection(a, b, section, c);
}
