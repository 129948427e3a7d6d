// The value rows above a horizontal control chart: keys "Grid.*" of
// "HorizonGraph Attribute".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

// Values are kept in the same order as kDrawPatternSetNames.
enum TDrawPatternSet { dpNormal, dpForC00 };
// The position of each name is the value of its enumerator, the same rule as the other name
// arrays.
inline constexpr std::array<std::string_view, 2> kDrawPatternSetNames{"dpNormal", "dpForC00"};

// SetDefaults copies a fresh instance, so these initialisers are the values every load starts
// from.
struct THorizonGridKeys {
  bool Visible = false;
  double Height = 0, TitleWidth = 0;
  bool IsMeshWidth = true;
  // All four height ratios start at 0 until a layer sets them.
  double SktHeightRatio = 0, SJSStepHeightRatio = 0, DateHeightRatio = 0, SktBikoHeightRatio = 0;
  std::string SktTitle = "測点";
  std::string SekTitle = "設計値";
  std::string JisTitle = "実測値";
  std::string SaTitle = "差";
  std::string Jis2Title = "実測値２";
  std::string Jis3Title = "実測値３";
  std::string DateTitle = "日付";
  std::string BikoTitle = "測点備考";
  int DrawOrder = 0, DrawItem = 0;
  double RMargin = 0.05;
  TDrawPatternSet DrawPatternSet = dpNormal;
  bool BikoWithSkt = false;
  bool SJSUnit = false;
  // DateMode and BikoMode are changed only through ApplyDateMode and ApplyBikoMode, not by plain
  // reads.
  TSKmkSktMode DateMode = smSokuten;
  TSKmkSktMode BikoMode = smSokuten;
  bool YearFlg = true;
  std::string DateSeparate = "/";
  TSaZeroPlusMinusType SaZeroPlusMinus = stNone;
  int BlankMode = 0;
  std::string BlankMoji;
  bool IsSlash = false, SktTitleRightLineFlg = false;
  int SktTitleBottomLineWidth = 1, SktTitleRightLineWidth = 1;
};

class THorizonGridAttribute : public TCustomPrfAttribute {
public:
  THorizonGridKeys Grid;

  // Only Grid is reset; this attribute has no other state of its own.
  void SetDefaults() override { Grid = THorizonGridKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;
  // The row title of a value kind: 1 design value, 2 measured value,
  // 3 difference, 0 the survey-point remark; empty for any other.
  std::string ValueTitle(int i) const;

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  // These are private helpers that ApplyKeys calls for the two mode keys.
  void ApplyDateMode(const TExtStringList& list);
  void ApplyBikoMode(const TExtStringList& list);
};
