// The drawer of a survey-point block of a data table: its title, its
// tolerance-kind titles (or one joined cell for both) and its columns.
#pragma once

#include "prf/src/Draw/Data/DrawSKmkGrid.h"

class TSktAttribute;

class TDrawSkt : public TDrawSKmkGrid {
public:
  explicit TDrawSkt(TSktAttribute& block);

  void Draw(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
            const TDataListItem& sheet);

private:
  // The right and the bottom edge of a header cell.
  void CellLines(TPrfOrigin& plugin, const TDblBox& cell) const;
  // Title, tolerance rows and data title as one cell, with a diagonal under IsSlash.
  void DrawJoinedCell(TPrfOrigin& plugin, const TDblBox& cell) const;
  void DrawKikakuTitles(TPrfOrigin& plugin, const TDblBox& cell) const;
  TDblBox TextBox(const TDblBox& cell) const;

  TSktAttribute& skt_;
};
