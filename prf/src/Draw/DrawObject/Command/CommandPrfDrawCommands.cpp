/*
 * Fills the command registry with one instance of each drawing command class.
 */
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"

// Each class answers to a single exact name and no two of these names match, so the order of
// registration decides no lookup among them; a class left out here is absent from this list.
void RegisterCommandPrfDrawObjects(TCommandPrfDrawObjectList& list) {
  list.Register<TCommandPrfConnectCells>();
  list.Register<TCommandPrfRemoveConnectCells>();
  list.Register<TCommandPrfDrawDataWithoutFont>();
  list.Register<TCommandPrfDrawDataWithFont>();
  list.Register<TCommandPrfDrawData2StepsWithFont>();
  list.Register<TCommandPrfDrawData2StepsTurnWithFont>();
  list.Register<TCommandPrfDrawFillRect>();
  list.Register<TCommandPrfDrawSKmkFillRect>();
  list.Register<TCommandPrfDrawContinueSKmkFillRect>();
  list.Register<TCommandPrfDrawEllipse>();
  list.Register<TCommandPrfDrawLine>();
  list.Register<TCommandPrfDrawContinueDatas>();
  list.Register<TCommandPrfDrawContinueDatasWithKakko>();
  list.Register<TCommandPrfDrawContinueData2StepsTurnWithFont>();
  list.Register<TCommandPrfDrawSekkeichiUnit>();
  list.Register<TCommandPrfDrawSaUnit>();
  list.Register<TCommandPrfDrawSekkeichiUnitPage>();
  list.Register<TCommandPrfDrawSaUnitPage>();
  list.Register<TCommandPrfDrawContinueSekkeichiUnit>();
  list.Register<TCommandPrfDrawContinueSaUnit>();
  list.Register<TCommandPrfDrawContinueNullDataWithMoji>();
  list.Register<TCommandPrfDrawContinueNullDataWithLine>();
  list.Register<TCommandPrfDrawContinueNullDataOnlyMoji>();
  list.Register<TCommandPrfDrawContinueNullDataOnlyLine>();
}
