// The vertical data legend: the tolerance values of the sheet's first item,
// or a block per item, as rows of a title column and a value column, from
// "VerticalDataHanrei Attribute" (one section for every data legend frame of
// a page).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

// "DPFRAME": frame lines, a unit column, the symbol in parentheses, kind rows
// from the last kind to the first; "DPPARENTHESIS": no frame lines and no unit
// column, each value in parentheses, kind rows from the first kind to the last.
enum class TVerticalDrawPattern { dpFrame, dpParenthesis };
// The two sides of a tolerance in one text, or in three sub-columns with "～".
enum class TVerticalKikakuMode { stNotDivide, stDivide };

inline constexpr std::array<std::string_view, 2> kVerticalDrawPatternNames{"dpFrame", "dpParenthesis"};
inline constexpr std::array<std::string_view, 2> kVerticalKikakuModeNames{"stNotDivide", "stDivide"};

struct TVerticalDataHanreiKeys {
  bool Visible = false;
  int FrameLineWidth = 1;
  bool IsDrawSKmk = true;         // single legend: the item name is printed
  bool IsDrawKigo = true;         // single legend: the item symbol is printed
  bool IsDrawKikaku = true;       // legends per item: the tolerance rows are printed
  std::string ReplaceSkmData;     // printed instead of the item name
  bool IsReplaceSkmData = false;  // ReplaceSkmData is used
  bool SKmkIsVertWriting = false; // legends per item: the item name written vertically
  bool IsKaraUpDown = true;       // "～" between the two values of a two-sided tolerance
  bool IsKaraOnlyOne = true;      // "～" also when only one side has a value
  bool IsAbs = false;             // a symmetric tolerance as "±" and one value
  double TitleWidth = 0.3;        // width share of the title column
  double ValueWidth = 0.7;        // width share of the value column
  int HanreiTitleHeight = 6;      // legends per item: title block height in form rows
  bool RightPlus = false;         // the lower value first, the upper second
  bool IsBrushSKmk = true;        // legends per item: a swatch in the item's colour
  bool IsSingleDataHanrei = true; // one legend for the sheet's first item; otherwise one per item
  TVerticalDrawPattern IsDrawPattern = TVerticalDrawPattern::dpFrame;
  TCalcKikakuMode CalcKikakuMode = kCalcKikakuModeWhenMissing;
  TVerticalKikakuMode KikakuMode = TVerticalKikakuMode::stDivide;
  TKikakuZeroFugo KikakuUpZeroFugo = kzNone;    // sign before an upper value of 0
  TKikakuZeroFugo KikakuDownZeroFugo = kzNone;  // sign before a lower value of 0
  int SKmkBottomLineWidth = 1;  // legends per item: the line above each item block
  std::string SKmkTitle = "測定項目";
  std::array<double, 2> SKmkKigoRatio{1, 1};  // height shares of the item name and the item symbol
};

class TVerticalDataHanreiAttribute : public TCustomPrfAttribute {
public:
  TVerticalDataHanreiKeys Keys;

  void SetDefaults() override { Keys = TVerticalDataHanreiKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // The switches that follow the drawing pattern.
  bool IsFrameLine() const { return IsFramePattern(); }
  bool IsUnitColumn() const { return IsFramePattern(); }
  bool IsKigoKakko() const { return IsFramePattern(); }
  bool IsValueKakko() const { return !IsFramePattern(); }
  // The kind rows run from the last tolerance kind to the first.
  bool IsKindOrderReversed() const { return IsFramePattern(); }

protected:
  // The tokens are read afresh, and the item title falls back to the
  // pattern's title, in every layer that has keys.
  void ApplyKeys(const TExtStringList& list) override;

private:
  bool IsFramePattern() const { return Keys.IsDrawPattern == TVerticalDrawPattern::dpFrame; }
};
