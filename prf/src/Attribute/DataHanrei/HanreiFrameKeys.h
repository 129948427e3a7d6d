// The keys of a legend frame: whether it is drawn, its rectangle in form
// units and the grid of cells its legend is laid out in. The frame's load
// refuses a ColCount or RowCount above kMaxSheetDivisions with a settings error.
#pragma once

#include "lib/foundation/ExtStringList.h"

struct THanreiFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int ColCount = 1;
  int RowCount = 1;
};

// Reads the keys of one section list; every absent key keeps its value.
void ReadHanreiFrameKeys(const TExtStringList& list, THanreiFrameKeys& keys);
