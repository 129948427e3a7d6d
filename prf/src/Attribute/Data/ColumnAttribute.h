// One column of a data-table block, read from "Column Attribute <grid> <m>":
// the value it shows (KmkIndexName), its title and how its data and
// statistics rows look.
#pragma once

#include <string>

#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TColumnKeys {
  bool Visible = true;
  std::string KmkIndexName;  // the value shown; also the key of the column font
  int RWidth = 0;            // width weight inside the block
  bool IsDrawTitle = true;
  bool IsDrawData = true;
  std::string Name;     // title; "#13#10" line breaks, "&<unit>" lines
  std::string SubName;  // title below the division line
  int ColumnCount = 1;  // sub-rows per survey point of measured values and differences
  int DataOrder = 1;    // non-zero: sub-rows in reverse order
  TSaZeroPlusMinusType SaZeroPlusMinus = stNone;
  TNullMode NullMode = nmNone;
  std::string NullMoji;  // text of an empty cell under nmString
  bool IsDivisionLine = false;
  double RTitleHeight = 1.0;
  bool IsMeshHeight = false;
  bool IsSKmkAndKigo = false;
  bool IsSKmkVisible = true;
  bool IsKigoVisible = true;
  bool IsKakkoKigo = false;
  bool IsKikakuAbs = false;
  int KikakuType = 0;
  bool Sa2Priority = false;
  bool IsSeparateData = false;
  bool IsSeparateTitle = false;
  int SeparateDirection = 0;  // 0 "（＋）" left, 1 "（－）" left
  int IsSaZeroAlign = 0;
  bool IsSeparateRows = false;
  bool IsAdjustZeroData = false;
  int TitleLineWidth = 1;
  int TitleTateLineWidth = 1;
  int TitleYokoLineWidth = 1;
  int YokoLineWidth = 1;
  int YokoDataLineWidth = 1;
  int YokoToukeiLineWidth = 1;
  int TateLineWidth = 1;
};

class TColumnAttribute : public TCustomPrfAttribute {
public:
  TColumnKeys Keys;
  TFontCL Font;
  // Height of the data title in form units; set by the block drawer before
  // the column is drawn.
  double DataTitleHeight = 0;

  void SetDefaults() override;
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  // Reads "Column Attribute" + suffix.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  void ApplyCellKeys(const TExtStringList& list);
  void ApplyLineWidths(const TExtStringList& list);
  void ReadColumnFont();
};
