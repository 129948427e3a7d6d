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

#include "plugins/LQN2000/LQN2000Ttl.h"

class TLQN20007 : public TLQN2000Ttl {
public:
  explicit TLQN20007(const std::string& name) : TLQN2000Ttl(name) {}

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

  // The captions, by their names in [Title Text].
  lqn2000::TDrawTitle ItemNameCaption;     // "測定項目"
  lqn2000::TDrawTitle SymbolCaption;       // "記号"
  lqn2000::TDrawTitle PointNameCaption;    // "測点"
  lqn2000::TDrawTitle PointRemarkCaption;  // "測点毎の備考"
  lqn2000::TDrawTitle KikakuCaption;       // "許容範囲"

  int32_t TitleKind = 0;  // "DHTitle" of the data's section: 0 出来形, 1 品質

  // [Form Information] of the plug-in settings file.
  int32_t KikKij = 0;  // 1 the standard value, 2 the control reference value, 3 both
  bool KKJAbs = false, KKJKara = false, AllJkn = false, KmkColOn = false, SktBiko = false, AveLine = false;
  bool KKJOOn = false;
  int32_t CalKKJ = 0, DwFugo = 0, UpFugo = 0, UDFugo = 0;
  std::string KikTitle, KijTitle, KikLineName, KijLineName;
  std::array<std::string, 10> KKJOTtl;
  bool KmkKKJ = false;  // the page's own "KmkKKJ": tolerances in the item title column
  double LabelWidth = 8.5;
  rtl::TStringList ChartItems;

private:
  void LoadOptions();
  int32_t PointPages() const;
  void DrawKindTitles();
  void DrawItemTitle(int32_t item, int band);
  void DrawItemKikaku(int32_t item, double bottom);
  void DrawItemChart(int32_t item, int band, const TRange& points);
  void DrawEmptyBand(int band, const TRange& points);
};
