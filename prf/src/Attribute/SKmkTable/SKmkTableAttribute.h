// The drawing options of the item tables of a page, from "SKmkTable
// Attribute" (one section, but an object of its own for every table frame),
// with the fonts of the item name and the item symbol.
#pragma once

#include <array>
#include <string_view>

#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

// How the rows share the frame height: evenly, or one text line high each at
// the bottom of the frame.
enum TRowPartition { rpEven, rpUpper, rpLower };
// Where a first column with rows to spare starts.
enum TStartPosition { spUpper, spLower };

inline constexpr std::array<std::string_view, 3> kRowPartitionNames{"rpEven", "rpUpper", "rpLower"};
inline constexpr std::array<std::string_view, 2> kStartPositionNames{"spUpper", "spLower"};

struct TSKmkTableKeys {
  bool Visible = false;
  int Direction = 0;  // 0: down each column first; 1: along each row first
  int Layout = 0;     // 0: name and symbol side by side; 1: both stacked in one box
  bool SKmkVisible = true;  // key "SKmk.Visible": the item name is printed (layout 0)
  bool KigoVisible = true;  // key "Kigo.Visible": the item symbol is printed (layout 0)
  bool IsSKmkColor = false;  // a box in the item's colour behind the texts
  bool IsKigoKakko = false;  // the symbol in parentheses
  double SKmkRation = 0.7;   // width weight of the name part (layout 0)
  double KigoRation = 0.3;   // width weight of the symbol part (layout 0)
  bool DrawUnderLine = true;
  bool IsCommonFont = false;  // name and symbol as one text in the name's font
  TRowPartition RowPartition = rpEven;
  TStartPosition StartPosition = spUpper;
};

class TSKmkTableAttribute : public TCustomPrfAttribute {
public:
  TSKmkTableKeys Keys;
  TFontCL SKmkFont;  // "測定項目名"
  TFontCL KigoFont;  // "記号", or "測定項目名" with IsCommonFont

  void SetDefaults() override;
  // The cascade, then the fonts: the two fonts when the page has fonts; with
  // IsCommonFont the symbol takes the name's font, which the page must have.
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  // RowPartition and StartPosition are read anew from every layer that has keys.
  void ApplyKeys(const TExtStringList& list) override;
};
