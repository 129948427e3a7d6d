// The free texts of a page: "name=value" lines gathered through the cascade
// of "FreeText Attribute", a later layer replacing a name's value.
#pragma once

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class TFreeTextAttribute : public TCustomPrfAttribute {
public:
  TFreeTextAttribute() { SetDefaults(); }

  void SetDefaults() override { texts_.Clear(); }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // The values as stored (no "$" removed).
  const TExtStringList& Texts() const { return texts_; }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  TExtStringList texts_;
};
