// Page 4, the measurement result summary table (測定結果総括表): one column
// per measured item with its name, its tolerance conditions, the column
// titles and units and six statistics rows (average, maximum, minimum, most
// frequent value, the number of points, the standard deviation). Five items
// make a block, up to four blocks a sheet; the sheets are cut while the
// settings load. The printing origin lies 3 columns left and 2 lines down.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/LQN2000/TablePage.h"

class TLQN20004 : public TTablePage {
public:
  explicit TLQN20004(const std::string& name) : TTablePage(name) {}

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

  // [Form Information]: statistics of all value kinds without a statistics source.
  bool Soukatsu = false;

  TAllPage Pages;

protected:
  TOnePage* SheetBlocks(int32_t sheet) override;

private:
  void DrawItemHead(TColFlame& block, TFlame& column);
  void DrawColumnStatistics(TFlame& column, double end, double pitch);
  void DrawBlockFrame(TColFlame& block);
};
