// The part that LQN2000's table pages (the summary table and the measurement
// list) share on top of the page header: the captions of the item columns,
// the options of [Form Information] that choose the tolerance texts and
// value columns, the item columns of a sheet, and the drawing of an item
// column's name band and tolerance-condition bands.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/LQN2000/LQN2000Ttl.h"
#include "plugins/LQN2000/UNFlame.h"
#include "plugins/LQN2000/ValueTexts.h"

class TTablePage : public TLQN2000Ttl {
public:
  using TLQN2000Ttl::TLQN2000Ttl;

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle ItemCap;     // "測定項目・記号"
  lqn2000::TDrawTitle KikCap;      // "許容範囲"
  lqn2000::TDrawTitle KikUnitCap;  // "許容範囲の単位"
  lqn2000::TDrawTitle UnitCap;     // "単位"
  lqn2000::TDrawTitle DesignCap;   // "設計値"
  lqn2000::TDrawTitle ValueCap;    // "実測値", the inspection column's as well
  lqn2000::TDrawTitle DiffCap;     // "差"

  // [Form Information] of the plug-in settings file.
  int32_t KikKij = 0;  // bit 0 the standard value (規格値), bit 1 the control reference value (管理基準値)
  bool KKJAbs = false, KKJKara = false;
  std::string KikTitle, KijTitle, KikClTitle, KijClTitle;
  int32_t CalKKJ = 0;
  bool AllJkn = false, Kensa = false;
  std::string KensaTtl;
  int32_t DwFugo = 0, UpFugo = 0, UDFugo = 0;
  bool SaZero = false;
  int32_t Blank = 0;
  std::string BlankTxt;

protected:
  // The blocks of item columns of the sheet; nullptr for a sheet the page lacks.
  virtual TOnePage* SheetBlocks(int32_t sheet) = 0;
  // f(block, column) for every item column of the sheet that has an item;
  // nothing for a sheet the page lacks.
  template <typename F>
  void ForEachItemColumn(int32_t sheet, F f) {
    TOnePage* blocks = SheetBlocks(sheet);
    if (!blocks) return;
    TOnePage& page = *blocks;
    for (int b = 0; b < page.Count(); ++b) {
      TColFlame& block = page.Items(b);
      for (int c = 0; c < block.Count(); ++c)
        if (block.Items(c).Item > 0) f(block, block.Items(c));
    }
  }
  // The bottom of the block's column-title band.
  static double TitleBottom(const TColFlame& block) {
    return block.Start() + block.NameRows + block.KikakuRows + block.KanriRows + block.TitleRows;
  }

  // The printing origin 3 columns left and 2 lines down, the captions and
  // the options above; after the header's load.
  void LoadTableSettings();
  // Builds the page's condition list; the most conditions of one item with
  // "AllJkn", else 1.
  int32_t BuildConditions();
  // 1 + 16 × "KKJAbs" + 32 × "KKJKara".
  int32_t ConditionFlags() const;
  // "KikClTitle" for kind 1, "KijClTitle" for kind 2.
  const std::string& KindColourName(int32_t kind) const;

  // The item band of the column from top, height high: a rectangle in the
  // item's colour and the name and symbol centred in it, the caption cut to
  // pitch × 10 above that.
  void DrawItemBand(TFlame& column, double top, double height, double pitch);
  // Each printed kind's band below the item band: the condition texts of
  // the kind a conditionPitch apart in the "許容範囲" font (cut to kikSize
  // while its size is above conditionPitch × 10), and the item's difference
  // unit in the last tenth of the column.
  void DrawConditionBands(TFlame& column, const TColFlame& block, double conditionPitch, double kikSize);
  // Each printed value column's unit (the design-value unit, the difference
  // unit for the difference columns) in the "単位" caption at y, by flags.
  void DrawColumnUnits(TFlame& column, double y, int32_t flags);
};
