#include "prf/src/Attribute/Data/ToukeiAttribute.h"

#include "prf/src/Attribute/Custom/AttributeValues.h"

void TToukeiAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string&, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
}
