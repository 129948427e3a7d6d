// The histogram of the differences: "HorizonHistogram Attribute", then the
// same keys from the page file's "Prf Attribute" and "Page Attribute 0", so
// that the form's Torimatome and the first layout's item count apply.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct THorizonHistogramKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int SMemInt = 1, DMemInt = 1, SMemCount = 1, DMemCount = 1;
  int LineWidth = 1;
  bool SaOnLeftLine = true;
  double DMemShift = 0;
  bool SMemLine = false, DMemLine = false, SSubLine = false;
  bool KikTitle = false;
  bool KikTitleValue = true;
  bool KikTitleVertical = false, SekOvrFlg = false, KikMem = false;
  int KikDirection = 0;
  bool KikYajirusi = false, AveLine = false, AveTitle = false, AveMem = false;
  double AveMemZ = 0;
  bool VDosu = false;
  int32_t GraphColor = 0x00FFFF00;
  std::string AveNm = "平均値";
  int Keta = 0;
  bool KikKetaUp = true, OptMojFlg = true, AveKetaUp = true;
  int BrushStyle = 0;
  bool OptLineColor = false;
  int SMemWidth = 1;
  int32_t SMemStyle = -1;
  int SSubWidth = 1;
  int32_t SSubStyle = static_cast<int32_t>(0xF888F888u);
  int SZerWidth = 3;
  int32_t SZerStyle = -1;
  int DMemWidth = 1;
  int32_t DMemStyle = -1;
  bool Torimatome = false;
  int SKmkCount = 1;  // key "SKmk.Count"
};

class THorizonHistogramAttribute : public TCustomPrfAttribute {
public:
  THorizonHistogramKeys Keys;

  void SetDefaults() override { Keys = THorizonHistogramKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  bool NiniDnFlg(int i) const { return Nini().DnFlg(i); }
  bool NiniUpFlg(int i) const { return Nini().UpFlg(i); }
  bool NiniKikaku(int i) const { return Nini().NiniKikaku(i); }

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
