// The one-item draw objects of a page layout: "OneKmk Attribute", the same
// section for both layouts.
#pragma once

#include "prf/src/Attribute/DrawObjectHoldsAttribute.h"

class TOneKmkAttribute : public TDrawObjectHoldsAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override {
    LoadHolds(a, b, c, "OneKmk Attribute");
  }
};
