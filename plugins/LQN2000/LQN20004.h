// Page 4, the measurement result summary table (測定結果総括表): one column
// per measured item with its name, its tolerance conditions, the column
// titles and units and six statistics rows (average, maximum, minimum, most
// frequent value, the number of points, the standard deviation). Five items
// make a block, up to four blocks a sheet; the sheets are cut while the
// settings load. The printing origin lies 3 columns left and 2 lines down.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/LQN2000/LQN2000Ttl.h"
#include "plugins/LQN2000/UNFlame.h"

class TLQN20004 : public TLQN2000Ttl {
public:
  explicit TLQN20004(const std::string& name) : TLQN2000Ttl(name) {}

  // The header's load, the origin moved, the captions and options, then the sheets.
  void LoadPageSettings() override;
  // The header, the item heads, the statistics, the frames and the overlay.
  void DrawSheet(int32_t sheet) override;
  // At least 1.
  int32_t SheetCount() const;

  // Cuts the items into sheets of blocks of five columns and fills the columns.
  void BuildPages();
  void DrawItemHeads(int32_t sheet);
  void DrawStatistics(int32_t sheet);
  void DrawFrame(int32_t sheet);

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
  bool SaZero = false, Soukatsu = false;
  int32_t Blank = 0;
  std::string BlankTxt;

  TAllPage Pages;

private:
  void LoadOptions();
  // 1 + 16 × "KKJAbs" + 32 × "KKJKara".
  int32_t ConditionFlags() const;
  void DrawItemHead(TColFlame& block, TFlame& column);
  void DrawColumnStatistics(TFlame& column, double end, double pitch);
  void DrawBlockFrame(TColFlame& block);
};
