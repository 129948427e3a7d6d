// The horizontal data legend: a table of the sheet's items with the
// tolerance values of each tolerance kind and the unit, from "DataHanrei
// Attribute" (one section for every data legend frame of a page).
#pragma once

#include <string>
#include <vector>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

struct TDataHanreiKeys {
  bool Visible = false;
  bool SKmkNameVisible = false;        // the item-name column is shown
  bool IsDrawSKmkName = true;          // the item-name cell is filled with the item's colour
  bool FugoWithData = false;           // signs joined to the values instead of "＋" and "－" apart
  bool KikakuTitleFugo2Steps = false;  // kind name and symbol on two lines of a column title
  double TitleHeight = 0.5;            // height share of the title row
  int DrawPattern = 0;                 // order of the tolerance-kind columns
  int Direction = 0;                   // 1: the block is aligned to the right of the frame
  std::string SKmkTitle = "管理項目";
  std::string UnitTitle = "測定\r\n単位";
  int FrameLineWidth = 1;
  double SKmkNameWidth = 1;   // width share of the item-name column
  double SktTaniWidth = 0.5;  // width share of the unit column
  double SingleKikWidth = 1;  // width share of each tolerance column
  std::vector<std::string> KikakuFugo;  // tolerance symbol of each tolerance kind
};

class TDataHanreiAttribute : public TCustomPrfAttribute {
public:
  TDataHanreiKeys Keys;

  void SetDefaults() override { Keys = TDataHanreiKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // The symbol of tolerance kind i; empty for a kind beyond those read.
  std::string KikakuFugo(int i) const;

protected:
  // The texts are kept as stored; the symbols are rebuilt from every layer
  // that has keys.
  void ApplyKeys(const TExtStringList& list) override;
};
