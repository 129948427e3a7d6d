// Page 6, the control chart table (管理図表): one measured item a sheet, the
// control chart of its differences over the sheet's survey points (up to 40)
// with the point names written upwards above it, and under the chart a value
// table of four blocks side by side; on the item's first sheet the first
// block holds the statistics. The sheets are cut while the settings load;
// the blocks of a sheet are laid out when it is drawn. The printing origin
// lies 3 columns left and 2 lines down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/LQN2000/ChartPage.h"
#include "plugins/LQN2000/UNFlame.h"

class TLQN20006 : public TChartPage {
public:
  explicit TLQN20006(const std::string& name) : TChartPage(name) {}

  // The header's load, the origin moved, captions and options, the sheets,
  // then the label width and the free value line with a caption width of 9.5.
  void LoadPageSettings() override;
  // The header, the item heads, the statistics, the point names, the value
  // cells, the chart with its point names, the frame and the overlay.
  void DrawSheet(int32_t sheet) override;
  // At least 1.
  int32_t SheetCount() const;

  // Cuts the points of every item into sheets of four blocks, the item's
  // statistics in the first block of its first sheet.
  void Paginate();
  // The column group of the sheet (0 to SheetCount() - 1): its four blocks,
  // those begun with their item and points, and on the item's first sheet
  // the statistics. Laid out when another sheet's group was the last asked
  // for, so that the page holds one sheet's blocks whatever the number of
  // items and points.
  TColFlame& Group(int32_t sheet);
  // The tolerance conditions and point rows of the sheet's blocks, read
  // when the sheet is drawn.
  void FillRows(int32_t sheet);
  // Sheets for one item: the first holds 3 blocks of points, the others 4.
  int32_t SheetsPerItem() const;
  bool IsFirstSheetOfItem(int32_t sheet) const;

  void DrawItemHeader(TColFlame& group);
  void DrawStatistics(TColFlame& group);
  void DrawPointNames(TColFlame& group);
  void DrawValueCells(TColFlame& group, bool firstSheet);
  void DrawChartPointNames(int32_t sheet);
  // ChartItems rebuilt, one item an entry, then the chart of the sheet's item.
  void DrawChart(int32_t sheet);
  void DrawFrame(TColFlame& group, bool firstSheet);

  // The captions, by their names in [Title Text], besides the chart pages' own.
  lqn2000::TDrawTitle ItemCaption;        // "測定項目・記号"
  lqn2000::TDrawTitle KikakuUnitCaption;  // "許容範囲の単位"
  lqn2000::TDrawTitle UnitCaption;        // "単位"
  // "設計値", "実測値", "実測値" (the inspection column), "差".
  std::array<lqn2000::TDrawTitle, 4> ColumnCaptions;

  int32_t CurrentSheet = 0;  // the sheet being drawn

  // [Form Information] of the plug-in settings file, besides the chart pages' own.
  int32_t ConditionTextFlags = 1;  // 1 + 16 × KKJAbs + 32 × KKJKara
  bool SktKKJ = false, Kensa = false, SaFlg = false, SaZero = false, Soukatsu = false;
  std::string KensaTtl;
  int32_t Blank = 0;
  std::string BlankTxt;

  int32_t ConditionRows = 1;      // tolerance-condition rows of an item's head
  int32_t PointsPerBlock = 10;
  double RowHeight = 0;           // h: every row of the table
  bool HeaderTolerance = true;    // the tolerance once in the head, not per point
  std::vector<int32_t> SheetFirstPoint, SheetLastPoint;

private:
  TOnePage shown_;            // the group of the sheet last laid out
  int32_t shownSheet_ = -1;   // that sheet, -1 for none
  int32_t filledSheet_ = -1;  // the sheet whose point rows are read, -1 for none

  void LoadOptions();
  // The sheet is one the settings' load cut.
  bool IsCut(int32_t sheet) const;
  // The geometry of a group of four empty blocks.
  void LayOutGroup(TColFlame& group) const;
  // The options of the point rows, the units pending.
  TPointRowOptions RowOptions() const;
  double TitleBottom(const TColFlame& group) const;
  double PointRowsTop(const TColFlame& group) const;
  void DrawBlockHeader(TColFlame& group, TFlame& block);
  void DrawRowKikaku(const TGyo& row, double x, double y, double width);
  void DrawBlockFrame(TColFlame& group, TFlame& block);
};
