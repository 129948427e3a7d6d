/*
 * Reads a legend frame's box keys and then its grid size; the grid's range is checked by the
 * frame's load, not here.
 */
#include "prf/src/Attribute/DataHanrei/HanreiFrameKeys.h"

#include "prf/src/Attribute/FrameBoxKeys.h"

void ReadHanreiFrameKeys(const TExtStringList& list, THanreiFrameKeys& keys) {
  ReadFrameBoxKeys(list, keys);
  keys.ColCount = list.ReadInteger("ColCount", keys.ColCount);
  keys.RowCount = list.ReadInteger("RowCount", keys.RowCount);
}
