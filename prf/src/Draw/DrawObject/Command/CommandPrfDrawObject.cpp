/*
 * Gives the command registry as a static built on first call.
 */
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"

TCommandPrfDrawObjectList& GetCommandPrfDrawObjectList() {
  static TCommandPrfDrawObjectList list;
  return list;
}
