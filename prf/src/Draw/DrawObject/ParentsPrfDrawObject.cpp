/*
 * Gives the scripted-type registry as a static built on first call.
 */
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"

TParentsPrfDrawObjectList& GetParentsPrfDrawObjectList() {
  static TParentsPrfDrawObjectList list;
  return list;
}
