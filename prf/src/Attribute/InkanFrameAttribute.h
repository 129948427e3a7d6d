// A seal-column frame of a page layout, read from "InkanFrame Attribute<suffix>".
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TInkanFrameAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);
};
