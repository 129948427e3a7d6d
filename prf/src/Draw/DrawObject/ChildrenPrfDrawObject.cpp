#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"

TChildrenPrfDrawObjectList& GetChildrenPrfDrawObjectList() {
  static TChildrenPrfDrawObjectList list;
  return list;
}
