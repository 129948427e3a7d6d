/*
 * Grows a list with zeros up to the written index before storing the value, and reads 0 for any
 * index outside the list.
 */
#include "prf/src/Attribute/PageItem.h"

void TPageItem::Put(TIntegerList& list, int index, int32_t value) {
  while (list.Count() <= index) list.Add(0);
  list.PutItem(index, value);
}

int32_t TPageItem::Get(const TIntegerList& list, int index) {
  return index >= 0 && index < list.Count() ? list.GetItem(index) : 0;
}
