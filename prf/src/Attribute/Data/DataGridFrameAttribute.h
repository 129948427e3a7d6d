// A measurement table frame of a page layout, read from the full section
// name the page layout passes ("DataFrame Attribute<p><n>" or
// "SoukatsuDataFrame Attribute<p><n>").
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TDataGridFrameAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  virtual void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c);
};
