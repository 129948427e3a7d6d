/*
 * Loads a graph legend frame and checks its cell grid, then creates its legend once and announces
 * and reloads it at every load.
 */
#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"

#include "prf/src/Attribute/SheetBounds.h"

void TGraphHanreiFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix,
                                             TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "GraphHanreiFrame Attribute" + suffix);
  // A refused grid stops the load here, before the legend is announced or loaded.
  CheckFrameGrid(Keys.ColCount, Keys.RowCount);
  if (!graphHanrei_) graphHanrei_ = std::make_unique<TGraphHanreiAttribute>();
  onCreateGraphHanrei_.Announce(*graphHanrei_);
  graphHanrei_->LoadAttribute(a, b, c);
}
