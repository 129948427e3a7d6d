// The unit label of a sheet, read from "Unit Attribute": the difference
// unit shared by the sheet's items, with an optional title left of it.
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TUnitKeys {
  bool Visible = false;
  std::string KmkIndexName;  // the value printed ("差単位") and the key of the label's font
  bool IsTitle = false;      // a title text left of the unit
  std::string UnitTitle;
};

class TUnitAttribute : public TCustomPrfAttribute {
public:
  TUnitKeys Keys;

  void SetDefaults() override { Keys = TUnitKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
