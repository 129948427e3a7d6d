// The plug-in object of the attribute-driven plug-in as the tests and
// benchmarks drive it: the sheet set-up, then the page's sheet.
#pragma once

#include <cstdint>

#include "prf/src/NewPrfOrigin.h"
#include "prf/src/PrfFrmOrigin.h"

class TPagePlugin : public TNewPrfOrigin {
public:
  TPagePlugin() : TNewPrfOrigin("LQN2100", TDtlOriginClass(), TComOriginClass()) {}

  int32_t SheetCount(int32_t n) override {
    const auto* page = dynamic_cast<const TPrfFrmOrigin*>(FindPage(n));
    return page ? page->SheetCount() : 0;
  }
  void DrawPage(int32_t page, int32_t sheet) override {
    TPrfOrigin::DrawPage(page, sheet);
    if (TFrmOrigin* form = FindPage(page)) form->DrawSheet(sheet);
  }
};
