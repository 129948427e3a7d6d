/*
 * Loads a data legend frame from "DataHanreiFrame Attribute<suffix>" and checks its grid size. It
 * then loads the horizontal and the vertical legend of that frame. Each legend object is created
 * on the first load, reused after that, and announced before it reads its settings.
 */
#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"

#include "prf/src/Attribute/SheetBounds.h"

void TDataHanreiFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix,
                                            TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "DataHanreiFrame Attribute" + suffix);
  // The check comes after the cascade, because it needs the column and row counts that the cascade
  // reads.
  CheckFrameGrid(Keys.ColCount, Keys.RowCount);
  if (!dataHanrei_) dataHanrei_ = std::make_unique<TDataHanreiAttribute>();
  // The announcement is made on every load, not only when the object is created.
  onCreateDataHanrei_.Announce(*dataHanrei_);
  dataHanrei_->LoadAttribute(a, b, c);
  if (!verticalDataHanrei_) verticalDataHanrei_ = std::make_unique<TVerticalDataHanreiAttribute>();
  onCreateVerticalDataHanrei_.Announce(*verticalDataHanrei_);
  verticalDataHanrei_->LoadAttribute(a, b, c);
}
