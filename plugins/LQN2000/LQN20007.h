// Page 7, the control chart in process-capability form (管理図（工程能力図）):
// five horizontal bands a sheet, one per measured item, each with an item
// title column and the control chart of the item's differences over up to
// 40 survey points; the point names are written upwards above the first
// band. A sheet shows five items and 40 points: all point pages of items 1
// to 5 first, then those of items 6 to 10, and so on. The chart frames, band
// separators and title-column rules come from the overlay. The printing
// origin lies 4 columns left and 2 lines down.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/LQN2000/ChartPage.h"

class TLQN20007 : public TChartPage {
public:
  explicit TLQN20007(const std::string& name) : TChartPage(name) {}

  // The header's load, the origin moved, captions and options, the
  // condition list, the label width, then the free value line with a caption
  // width of 8.5.
  void LoadPageSettings() override;
  // The header, the kind titles, the form title, the item title column, the
  // point names, a chart per item and an empty chart per band left, the overlay.
  void DrawSheet(int32_t sheet) override;
  // Point pages × item pages; at least 1.
  int32_t SheetCount() const;

  // The first and last item and survey point of sheet n (last below first
  // when there is none).
  struct TRange {
    int32_t First = 1, Last = 0;
  };
  TRange SheetItems(int32_t sheet) const;
  TRange SheetPoints(int32_t sheet) const;

  // The tolerance text of the kind in the item title column, from the item's
  // first condition; empty when nothing is written.
  std::string ItemKikakuText(int32_t item, int32_t kind);

  // The captions, by their names in [Title Text], besides the chart pages' own.
  lqn2000::TDrawTitle ItemNameCaption;  // "測定項目"
  lqn2000::TDrawTitle SymbolCaption;    // "記号"

  bool KmkColOn = false;  // [Form Information] "KmkColOn": the item title column in the item colour
  bool KmkKKJ = false;    // the page's own "KmkKKJ": tolerances in the item title column

private:
  int32_t PointPages() const;
  void DrawKindTitles();
  void DrawItemTitle(int32_t item, int band);
  // fill: the colour behind the texts (kNoColor for none).
  void DrawItemKikaku(int32_t item, double bottom, int32_t fill);
  void DrawItemChart(int32_t item, int band, const TRange& points);
  void DrawEmptyBand(int band, const TRange& points);
};
