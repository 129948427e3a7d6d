// A plug-in object for tests of the frame: no sheets, and the overlay lines
// it is asked to draw are kept instead of drawn.
#pragma once

#include <string>
#include <vector>

#include "prf/src/NewPrfOrigin.h"

class TTestPlugin : public TNewPrfOrigin {
public:
  explicit TTestPlugin(const std::string& code) : TNewPrfOrigin(code, TDtlOriginClass(), TComOriginClass()) {}

  int32_t SheetCount(int32_t) override { return 0; }
  bool DrawFormOverlay(const rtl::TStringList& lines) override {
    Overlays.emplace_back(lines.begin(), lines.end());
    return true;
  }

  std::vector<std::vector<std::string>> Overlays;
};
