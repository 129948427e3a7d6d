// The parameters of one sheet distribution: the grid and the counts of the
// page layouts, with the form's paging keys.
#pragma once

#include <cstdint>

#include "lib/foundation/IntegerList.h"

class TDataList;
class TToukeiAttribute;

class TPageItem {
public:
  // Per-layout values (index = layout position); setting one beyond the
  // list pads it with zeros first.
  void SetColumns(int layout, int32_t value) { Put(columns_, layout, value); }
  void SetRows(int layout, int32_t value) { Put(rows_, layout, value); }
  void SetFrames(int layout, int32_t value) { Put(frames_, layout, value); }
  // 0 for a layout that was never set.
  int32_t Columns(int layout) const { return Get(columns_, layout); }
  int32_t Rows(int layout) const { return Get(rows_, layout); }
  int32_t Frames(int layout) const { return Get(frames_, layout); }
  int LayoutCount() const { return columns_.Count(); }

  TDataList* Grid = nullptr;  // not owned
  uint8_t PriorityItemPage = 0;
  uint8_t PriorityItemFrame = 0;
  bool IsDrawSKmk = true;
  bool ItemContinuation = false;
  // Tolerance kinds that group items (bits 1, 2, 4), 0 without grouping.
  int32_t KikakuMode = 0;
  const TToukeiAttribute* Toukei = nullptr;  // not owned
  int32_t NewLineCount = 0;
  bool JogaiSomeSKmk = false;
  // Sheets whose cells are kept (0: all); those after them are cut and
  // counted, their cells dropped.
  int32_t KeptSheets = 0;

private:
  static void Put(TIntegerList& list, int index, int32_t value);
  static int32_t Get(const TIntegerList& list, int index);

  TIntegerList columns_, rows_, frames_;
};
