// The drawer of the item block of a data table, drawn once per item of the
// sheet: the item title (colour box, name, symbol, unit), the tolerance rows
// (values or conditions) and the columns.
#pragma once

#include <string>

#include "lib/drawing/FontCL.h"
#include "prf/src/Draw/Data/DrawSKmkGrid.h"

class TSKmkAttribute;

class TDrawSKmk : public TDrawSKmkGrid {
public:
  explicit TDrawSKmk(TSKmkAttribute& block);

  // Draws the block for the item at itemIndex of the sheet's item list.
  void Draw(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
            const TDataListItem& sheet, int32_t itemIndex);

  // One text for both sides of a tolerance: "±" and the value for a
  // symmetric pair under IsAbs; otherwise the signed sides as a range, alone
  // or separated by a full-width blank.
  std::string CombineKikaku(const std::string& lower, const std::string& upper, const std::string& lowerRaw,
                            const std::string& upperRaw) const;

private:
  void DrawTitle(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const;
  void DrawColorBox(TPrfOrigin& plugin, const TDblBox& cell, int32_t color) const;
  // Name and symbol on the fill colour behind them (kNoColor for none).
  void DrawNameAndSymbol(TPrfOrigin& plugin, const TDblBox& part, int32_t item, int32_t fill) const;
  // The tolerance values of the kinds switched on, one row each.
  void DrawKikakuValues(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const;
  void DrawKikakuValue(TPrfOrigin& plugin, const TDblBox& area, int32_t item, int32_t kind) const;
  // The condition texts of the kinds switched on over rows rows.
  void DrawConditions(TPrfOrigin& plugin, const TDblBox& cell, int32_t rows, int32_t item) const;
  void DrawUnit(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const;
  void DrawKikakuRows(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const;
  void DrawEmptyKikaku(TPrfOrigin& plugin, const TDblBox& box) const;
  TFontCL BlockFont(const std::string& key) const;

  TSKmkAttribute& skmk_;
};
