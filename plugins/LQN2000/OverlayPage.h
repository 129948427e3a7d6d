// A form page of LQN2000 that prints its pre-printed overlay alone: one
// sheet, drawn in the page's overlay section, with the page's printing
// origin moved by the page's own offsets on top of its print adjustment.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/FrmOrigin.h"

class TOverlayPage : public TFrmOrigin {
public:
  // The offsets in form units (x columns right, y lines down); the overlay
  // section "[Form <paper>]", or "[Form <paper>_<suffix>]" with a suffix.
  TOverlayPage(const std::string& name, double x, double y, std::string suffix = "");

  // The inherited load, then the page's offsets.
  void LoadPageSettings() override;
  void DrawSheet(int32_t sheet) override;
  int32_t SheetCount() const { return 1; }

private:
  double x_, y_;
  std::string suffix_;
};
