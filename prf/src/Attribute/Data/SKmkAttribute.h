// The item block of a data table, drawn once per item of the sheet, read
// from "SKmk Attribute" with its columns "Column Attribute SKmk <m>".
#pragma once

#include <array>
#include <string_view>

#include "prf/src/Attribute/Data/SKmkGridAttribute.h"

// Layout of the two sides of a tolerance: one text, side by side, one above the other.
enum TKikakuMode { stNotDivide, stDivide, stUpDown };
inline constexpr std::array<std::string_view, 3> kKikakuModeNames{"stNotDivide", "stDivide", "stUpDown"};

struct TSKmkKeys {
  bool Visible = false;
  int RWidth = 1;  // width weight of one item block
  bool IsSKmkColor = false;
  bool IsAbs = false;         // symmetric tolerances as "±" value
  bool IsKaraUpDown = true;   // two-sided tolerances as a range
  bool IsKaraOnlyOne = false; // one-sided tolerances as a range
  bool DrawUnderLine = true;
  bool IsDrawKikakuInColumn = false;
  bool IsKikakuFormat = true;  // keep the padding of tolerance texts
  int TateLineWidth = 1;
  int YokoLineWidth = 1;
  bool IsDrawUnitInTitle = false;
  bool IsUnitKakko = true;
  bool IsSKmkDividingKigo = false;
  TKikakuMode KikakuMode = stNotDivide;
  TCalcKikakuMode CalcKikakuMode = kCalcKikakuModeWhenMissing;
  TNullMode KikakuNullMode = nmNone;  // nmNone or nmLine
};

class TSKmkAttribute : public TSKmkGridAttribute {
public:
  TSKmkKeys Keys;

  void SetDefaults() override { Keys = TSKmkKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyBlockKeys(const TExtStringList& list) override;

private:
  void ApplyKigoMode(const TExtStringList& list);
};
