// A data legend frame of a page layout, read from "DataHanreiFrame Attribute<suffix>".
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TDataHanreiFrameAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);
};
