/*
 * Two commands that change the merged cells of the object's grid; each checks its argument count
 * before it touches the grid.
 */
#include "prf/src/Draw/DrawObject/Command/CommandPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/PrtParts/DivideToCell.h"

void TCommandPrfConnectCells::Execute(TCommandHoldPDObjectAttr&, TDivideToCell& grid,
                                      const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 4);
  // A corner that is not a number reads as 0 through LenientInt.
  grid.Connect(LenientInt(arguments[0]), LenientInt(arguments[1]), LenientInt(arguments[2]), LenientInt(arguments[3]));
}

void TCommandPrfRemoveConnectCells::Execute(TCommandHoldPDObjectAttr&, TDivideToCell& grid,
                                            const rtl::TStringList& arguments) {
  CheckArgCount(arguments, 0);
  grid.RemoveConnects();
}
