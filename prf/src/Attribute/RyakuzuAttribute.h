// The drawing options of the sketch frames of a page, from "Ryakuzu
// Attribute" (one section, but an object of its own for every sketch frame).
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TRyakuzuKeys {
  bool Visible = false;
  bool IsTitle = false;  // a title row above the sketch
  bool IsLine = false;   // outlines around the title row and the sketch area
  std::string Title = "略図";
  double RTitleHeight = 1.0;  // weight of the title row in the frame height
  double TitleWidth = 10.0;   // width of the centred title box, form units
  double RDataHeight = 9.0;   // weight of the sketch area in the frame height
  int TitleFontSize = 10;
  double RMarginRatio = 0.05;  // inset of the title text and the sketch, as a fraction of the box
  int LineWidth = 1;
  bool IsAdjustTitleHeight = false;  // the title row as high as the linked data table's title part
};

class TRyakuzuAttribute : public TCustomPrfAttribute {
public:
  // The longest title kept, in bytes.
  static constexpr int kMaxTitleLength = 255;

  TRyakuzuKeys Keys;

  void SetDefaults() override { Keys = TRyakuzuKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

protected:
  void ApplyKeys(const TExtStringList& list) override;
};
