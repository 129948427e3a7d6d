// The graph legend: a line sample and a title for each tolerance line and
// free line of a control chart, from "GraphHanrei Attribute" (one section for
// every graph legend frame of a page).
#pragma once

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TGraphHanreiKeys {
  bool Visible = false;
  bool KikakuLineVisible = false;  // entries for the tolerance lines
  bool NiniLineVisible = false;    // entries for the free lines
  int Direction = 0;               // 0: sample left, title right; 1: title left, sample right
  int DrawOrder = 0;               // 0: down the rows of a column first; 1: along a row first
  bool TitleUseLineFont = true;    // titles in the font of their line; otherwise the reset font
};

class TGraphHanreiAttribute : public TCustomPrfAttribute {
public:
  TGraphHanreiKeys Keys;

  void SetDefaults() override { Keys = TGraphHanreiKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
