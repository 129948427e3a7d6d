// A graph legend frame of a page layout, read from "GraphHanreiFrame Attribute<suffix>".
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TGraphHanreiFrameAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);
};
