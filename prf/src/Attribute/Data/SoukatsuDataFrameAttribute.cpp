#include "prf/src/Attribute/Data/SoukatsuDataFrameAttribute.h"

#include "prf/src/Attribute/Data/UnSetToukeiItem.h"

// The summary rows are made anew on every load; the reserved row count
// counts every named row, also one that got no row for lack of columns.
void TSoukatsuDataFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section,
                                              TPrfTreeIni* c) {
  TDataGridFrameAttribute::LoadSection(a, b, section, c);
  toukei_.Load(a, b, "Soukatsu Attribute", c);
  TToukeiInformation& information = *MutableToukeiInformation();
  information.Rows.Clear();
  SetToukeiItem(toukei_, information);
  information.RowCount = toukei_.RowNames().Count();
}
