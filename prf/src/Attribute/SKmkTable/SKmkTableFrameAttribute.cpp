/*
 * Loads an item table frame: box, grid and SKmkCount from its suffixed section, then a grid check,
 * then its table options, created once and announced before each load.
 */
#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"

#include "prf/src/Attribute/FrameBoxKeys.h"
#include "prf/src/Attribute/SheetBounds.h"

void TSKmkTableFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "SKmkTableFrame Attribute" + suffix);
  CheckFrameGrid(Keys.ColCount, Keys.RowCount);
  if (!skmkTable_) skmkTable_ = std::make_unique<TSKmkTableAttribute>();
  onCreateSKmkTable_.Announce(*skmkTable_);
  skmkTable_->LoadAttribute(a, b, c);
}

void TSKmkTableFrameAttribute::ApplyKeys(const TExtStringList& list) {
  TSKmkTableFrameKeys& k = Keys;
  ReadFrameBoxKeys(list, k);
  k.ColCount = list.ReadInteger("ColCount", k.ColCount);
  k.RowCount = list.ReadInteger("RowCount", k.RowCount);
  // Unlike KshCount in the work-type frame, a layer without SKmkCount keeps the value already
  // held.
  k.SKmkCount = list.ReadInteger("SKmkCount", k.SKmkCount);
}
