// The vertical control chart beside a data table: "VerticalGraph
// Attribute", one section for every graph frame of a page.
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TVerticalGraphKeys {
  bool Visible = false;
  int MeshFlg = 1;
  int MemCnt = 6;
  double SKmkAreaHeight = 10;
  std::string SKmkTitle;
  bool SKmkColor = true;
  int GraphTopLineWidth = 1;
  bool SignTitle = false, SclMojiFlg = false;
  bool SclMojiSignFlg = true, ScaleMaxVisible = true;
  int KikDirection = 0;
  bool OverlapKik = true, NiniValue = true, FullAreaKyoyouLine = true, RightPlus = true, GraphLine = true;
  bool AverageLine = false, KKJChange = false, OptLineColor = false;
  double SKmkTitleWidthRate = 0.3;
};

class TVerticalGraphAttribute : public TCustomPrfAttribute {
public:
  TVerticalGraphKeys Keys;

  void SetDefaults() override { Keys = TVerticalGraphKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  // Visible is read anew from every layer that holds the section.
  void ApplyKeys(const TExtStringList& list) override;
};
