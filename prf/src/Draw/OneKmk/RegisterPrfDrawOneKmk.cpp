/*
 * Registers twenty draw-object types into the list it is given, one Register call per type, with
 * the type as the template argument. The types run from plain text, lines, boxes and ellipses,
 * through the data-field types and their repeated horizontal and vertical forms, to the kikaku
 * types and TPrfDrawText2.
 */
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkData.h"
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkFigure.h"
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkKikaku.h"

// "Text2" comes after the fixed order: it is the type under which the cover
// sheet's dialog stores an address.
void RegisterPrfDrawObjectsForOneKmk(TPrfDrawObjectListForOneKmk& list) {
  list.Register<TPrfDrawText>();
  list.Register<TPrfDrawLine>();
  list.Register<TPrfDrawRepeatDivideHorizonLine>();
  list.Register<TPrfDrawRepeatDivideVerticalLine>();
  list.Register<TPrfDrawBox>();
  list.Register<TPrfDrawEllipse>();
  list.Register<TPrfDrawKouji>();
  list.Register<TPrfDrawKoujiHorizon>();
  list.Register<TPrfDrawMaruIn>();
  list.Register<TPrfDrawSktData>();
  list.Register<TPrfDrawSKmkData>();
  list.Register<TPrfDrawSJSData>();
  list.Register<TPrfDrawSKmkSktSJSData>();
  list.Register<TPrfDrawRepeatDivideVerticalSKmkSktSJSData>();
  list.Register<TPrfDrawRepeatDivideHorizonSKmkSktSJSData>();
  list.Register<TPrfDrawFillRect>();
  list.Register<TPrfDrawKikakuTitle>();
  list.Register<TPrfDrawKikakuLine>();
  list.Register<TPrfDrawKikakuLineHanrei>();
  list.Register<TPrfDrawText2>();
}
