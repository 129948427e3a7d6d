// The drawer of one column of a data-table block: its title, one row per
// survey point of the sheet (with sub-rows for repeated measurements), the
// statistics rows and the row lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

class TColumnAttribute;
class TDataListItem;
class TPrfOrigin;
class TSKmkAttribute;

class TDrawColumn {
public:
  explicit TDrawColumn(TColumnAttribute& column) : column_(&column) {}

  // Draws the column into cell. information is the summary rows of a
  // summary table, nullptr for a data table; itemIndex selects the sheet
  // column whose items and points the rows show. "列描画オブジェクトがありません。"
  // without a plug-in object.
  void Draw(TPrfOrigin* plugin, const TDblBox& cell, const TToukeiInformation* information,
            const TDataListItem& sheet, int32_t itemIndex);
  // The per-point tolerance texts of an item block in the data rows of the
  // last draw, in the upper part of each row.
  void DrawPointKikaku(TPrfOrigin& plugin, const TSKmkAttribute& block, const TDataListItem& sheet,
                       int32_t itemIndex) const;

  const TColumnAttribute& Column() const { return *column_; }
  // 0.5 when the item block prints per-point tolerances above the values.
  double HeightFactor = 1.0;

private:
  void DrawTitle(TPrfOrigin& plugin, double t, int32_t item) const;
  void DrawSeparatedTitle(TPrfOrigin& plugin, const TDblBox& box) const;
  void DrawTitleText(TPrfOrigin& plugin, const TDblBox& box, int32_t item) const;
  void DrawRows(TPrfOrigin& plugin, const TDataListItem& sheet, int32_t itemIndex) const;
  void DrawPointValue(TPrfOrigin& plugin, const TDblBox& sub, const TDblBox& box, int32_t item, int32_t point,
                      const std::string& name, bool firstOfItem) const;
  void DrawNoPointRow(TPrfOrigin& plugin, const TDblBox& box, int32_t item, int32_t point) const;
  void DrawItemName(TPrfOrigin& plugin, const TDblBox& box, int32_t item, bool twoTexts) const;
  void DrawTwoValues(TPrfOrigin& plugin, const TDblBox& box, const std::string& value) const;
  void DrawSeparated(TPrfOrigin& plugin, const TDblBox& row, const std::string& value, const TFontCL& font) const;
  void DrawStatistics(TPrfOrigin& plugin, double top, const TDataListItem& sheet, int32_t itemIndex) const;
  // False when the column prints no more statistics rows.
  bool DrawStatistic(TPrfOrigin& plugin, const TDblBox& box, const TToukei& row, const TDataListItem& sheet,
                     int32_t itemIndex) const;
  void DrawStatValue(TPrfOrigin& plugin, const TDblBox& box, uint8_t kind, const std::string& text,
                     const TFontCL& font) const;
  void DrawRowLines(TPrfOrigin& plugin, int32_t statRows) const;
  void DrawEmptyCell(TPrfOrigin& plugin, const TDblBox& box) const;

  // The box inset by the margin of the column width on both sides.
  TDblBox TextArea(const TDblBox& box) const;
  // The column attribute's font of key, else fallback.
  TFontCL FontOr(const std::string& key, const TFontCL& fallback) const;
  // The difference font of series n (1 or 2) for the value's sign.
  TFontCL DiffFont(const std::string& value, int n) const;

  TColumnAttribute* column_;
  TToukeiInformation information_;
  TDblBox cell_;
  int32_t rows_ = 0;
  double dataTop_ = 0, dataHeight_ = 0, rowH_ = 0;
};
