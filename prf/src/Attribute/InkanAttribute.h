// The seal column of a sheet, read from "Inkan Attribute" (the same section
// for every seal frame of a page): a row of boxes under role titles, with an
// electronic seal per column from "EInkan Attribute 印鑑欄 <n>".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/EInkanAttribute.h"

struct TInkanKeys {
  bool Visible = false;
  int InkNum = 3;             // seal boxes (columns)
  bool InkOn = true;          // the grid is drawn at all
  int Size = 0;               // enlargement in form lines, applied with SizeVisible
  bool EInkOn = false;        // electronic seals in the boxes
  // bit 0: titles of two lines; bit 1: inner texts printed. Missing, both are
  // set, as the settings dialog shows it: a second line typed there prints.
  int EdtVisible = 3;
  bool SizeVisible = false;
  bool ConnectMode = false;   // neighbouring columns with equal texts are joined
  bool BlankMode = false;     // with ConnectMode: two empty neighbours are joined too
  bool UpRowMode = true;      // with ConnectMode: a join of titles runs the whole column height
  int InkFrameWidth = 1;      // outline
  int InkInsideLineWidth = 1; // inner lines
  // Slash0..Slash3: Slash<k> strikes the box of every title entry n with
  // n mod 4 = k, counted over the entries of all layers.
  bool Slash[4] = {false, false, false, false};
  double TitleHeight = 0.5;   // title row as a fraction of the frame height
};

class TInkanAttribute : public TCustomPrfAttribute {
public:
  TInkanKeys Keys;
  TFontCL TitleFont;  // "印鑑欄タイトル"
  TFontCL InnerFont;  // "印鑑欄内文字"

  void SetDefaults() override;
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // The InkanTitle<n> entries of every layer in cascade order, each the
  // quoted tokens title line 1, title line 2 and inner text.
  const std::vector<std::string>& Titles() const { return titles_; }
  int EInkanCount() const { return static_cast<int>(einkans_.size()); }
  // The seal of column i; index checks throw EAssertionFailed.
  const TEInkanAttribute& EInkan(int i) const;
  // Flag Slash<i>; false outside 0 to 3.
  bool Slash(int i) const { return i >= 0 && i < 4 && Keys.Slash[i]; }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  void LoadColumnSeals(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);

  std::vector<std::string> titles_;
  std::vector<std::unique_ptr<TEInkanAttribute>> einkans_;
};
