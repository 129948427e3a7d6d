// An electronic-seal frame, read from "EInkanFrame Attribute<suffix>" (the suffix is the frame number alone).
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TEInkanFrameAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);
};
