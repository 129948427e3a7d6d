// Page 5, the measurement result list (測定結果一覧表): for each measured
// item a column of the design value, measured value and difference
// (optionally the inspection value and the difference from it) at every
// survey point, with the item's tolerance conditions above and the point
// names in a column at the left, and a box at the right with the site's
// sketch (略図). A sheet holds two blocks of item columns, one above the
// other; the sheets are cut while the settings load, and a sheet's blocks
// are laid out when it is drawn. The printing origin lies 3 columns left
// and 2 lines down.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblPoint.h"
#include "plugins/LQN2000/TablePage.h"

class TLQN20005 : public TTablePage {
public:
  explicit TLQN20005(const std::string& name) : TTablePage(name) {}

  // The header's load, the origin moved, the captions and options, the
  // columns per block, the row pitch and the sketch box, then the sheets.
  void LoadPageSettings() override;
  // The header placed for the sheet, the item heads, point names, point
  // rows, frames and sketch, the overlay and the labels of the header items.
  void DrawSheet(int32_t sheet) override;
  int32_t SheetCount() const;

  // Cuts the items and points into sheets of two blocks of item columns.
  void BuildPages();
  // The two blocks of the sheet (0 to SheetCount() - 1) with their item
  // columns. Laid out when another sheet's were the last asked for, so that
  // the page holds one sheet's columns whatever the number of items and
  // points.
  TOnePage& Sheet(int32_t sheet);
  // The tolerance conditions and values of the sheet's item columns, read
  // when the sheet's heads or rows are drawn.
  void FillRows(int32_t sheet);
  // Moves the header items to the sheet's upper block.
  void PlaceHeader(int32_t sheet);
  void DrawItemHeads(int32_t sheet);
  void DrawPointNames(int32_t sheet);
  void DrawPointRows(int32_t sheet);
  void DrawFrame(int32_t sheet);
  void DrawSketchArea(int32_t sheet);
  // The lines and labels of the work type, kind and construction names.
  void DrawHeaderLabels();
  // The box the sketch is drawn in: "Rkz.X" to "Rkz.X" + "Rkz.W", from
  // half a line below the upper block's title band to half a line above
  // the lower block's end.
  TDblRect SketchBox(int32_t sheet);

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle SktCap;   // "測点"
  lqn2000::TDrawTitle BikoCap;  // "測点毎の備考"

  // [Form Information] of the plug-in settings file.
  bool SktKKJ = false;  // rows show their own tolerance
  std::string Sa2Ttl;   // the title of the difference from the inspection value
  bool SaFlg = false;   // with "Kensa": the difference column shows the difference from the inspection value
  bool Sa2On = false;   // with "Kensa" and without "SaFlg": the column of that difference

  // The page's form section: item columns per block (at least 1), the row
  // pitch choice (1 to 3; 1 for another) and the sketch box as loaded.
  int32_t KmkWid = 1;
  int32_t GyoHei = 1;
  TDblRect Rkz;

  // What the last build decided: point rows per block, their pitch in
  // lines, the most conditions of one item, the points fit one block.
  int32_t PointRows = 0;
  double Pitch = 0;
  int32_t ConditionCount = 1;
  bool PointsFit = false;

protected:
  TOnePage* SheetBlocks(int32_t sheet) override;

private:
  void LoadOptions();
  void BuildBlock(TColFlame& block, int t, int32_t firstItem, int32_t firstPoint);
  void FillColumn(TFlame& column);
  // The value columns' units in the title band: with per-point tolerance
  // when the conditions are listed or a percentage condition is.
  bool DrawsHeadUnits() const;
  void DrawItemHead(TColFlame& block, TFlame& column);
  void DrawRowKikaku(const TFlame& column, TGyo& row, double y);
  void DrawRowValues(TFlame& column, TGyo& row, double y);
  void DrawBlockFrame(TColFlame& block, double left, double right);

  double yosiY_ = 0;  // the form number's Y as loaded
  // The cut: sheets, the items and points a sheet holds, the point groups
  // (sheets of one group of items).
  int32_t sheets_ = 0, itemsPerSheet_ = 1, pointsPerSheet_ = 1, pointGroups_ = 1;
  TOnePage shown_;            // the blocks of the sheet last laid out
  int32_t shownSheet_ = -1;   // that sheet, -1 for none
  int32_t filledSheet_ = -1;  // the sheet whose rows are read, -1 for none
  int32_t siz_ = 0;   // the seal column's size adjustment
};
