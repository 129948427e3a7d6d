// The drawing options of the work-type tables of a page, from "KshTable
// Attribute" (one section, but an object of its own for every table frame),
// with the fonts of the two names.
#pragma once

#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TKshTableKeys {
  bool Visible = false;
  int Direction = 0;  // 0: down each column first; 1: along each row first
  int Layout = 0;     // 0: the two names side by side; 1: both stacked in one box
  bool KshVisible = true;  // key "Ksh.Visible": the work-type name is printed (layout 0)
  bool SbtVisible = true;  // key "Sbt.Visible": the category name is printed (layout 0)
  bool DrawUnderLine = true;
  int LineWidth = 1;  // underline pen width
};

class TKshTableAttribute : public TCustomPrfAttribute {
public:
  TKshTableKeys Keys;
  TFontCL KshFont;  // "工種名"
  TFontCL SbtFont;  // "種別名"

  void SetDefaults() override;
  // The cascade, then the two fonts when the page has fonts.
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
