/*
 * Collects free texts by running the shared cascade over "FreeText Attribute", writing each
 * layer's lines into texts_.
 */
#include "prf/src/Attribute/Custom/FreeTextAttribute.h"

void TFreeTextAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "FreeText Attribute");
}

void TFreeTextAttribute::ApplyKeys(const TExtStringList& list) {
  for (const std::string& line : list) {
    // Only the first "=" splits, so "a=b=c" stores "b=c" under "a".
    const size_t eq = line.find('=');
    if (eq != std::string::npos) texts_.SetValue(line.substr(0, eq), line.substr(eq + 1));
  }
}
