// The notes strip below a horizontal control chart: keys "Kiji.*" of
// "HorizonGraph Attribute".
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct THorizonKijiKeys {
  bool Visible = false;
  double Height = 0, TitleWidth = 0;
  int HnrFlg = 0, KikDirection = 0;
  bool OptKKJFlg = false, KijiFlg = false;
  std::string KijiTitle, KijiText;
  bool IsMeshWidth = true;
  bool KijiTitleTopLineFlg = false, KijiTitleRightLineFlg = false;
  int KijiTitleTopLineWidth = 1, KijiTitleRightLineWidth = 1;
};

// This class holds only the Kiji keys; a THorizonGraphAttribute owns one of it.
class THorizonKijiAttribute : public TCustomPrfAttribute {
public:
  THorizonKijiKeys Kiji;

  // Restores every Kiji field to the start values above.
  void SetDefaults() override { Kiji = THorizonKijiKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
