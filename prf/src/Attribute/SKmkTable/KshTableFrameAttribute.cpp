/*
 * Loads a work-type table frame: its box, grid and entry count from the suffixed section, then a
 * grid check, then its table options, created once and announced before each load.
 */
#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "prf/src/Attribute/FrameBoxKeys.h"
#include "prf/src/Attribute/SheetBounds.h"

namespace {

// The cells of a grid, held to the integer range however large the counts.
int CellCount(int rows, int cols) {
  // The product is taken in 64 bits and clamped: 70000 rows by 70000 columns give 4.9 billion,
  // which is held to 2147483647.
  const int64_t cells = int64_t{rows} * cols;
  return static_cast<int>(std::clamp<int64_t>(cells, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TKshTableFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "KshTableFrame Attribute" + suffix);
  // Checked after the cascade, so the counts judged are those the cascade leaves.
  CheckFrameGrid(Keys.ColCount, Keys.RowCount);
  if (!kshTable_) kshTable_ = std::make_unique<TKshTableAttribute>();
  onCreateKshTable_.Announce(*kshTable_);
  kshTable_->LoadAttribute(a, b, c);
}

void TKshTableFrameAttribute::ApplyKeys(const TExtStringList& list) {
  TKshTableFrameKeys& k = Keys;
  ReadFrameBoxKeys(list, k);
  k.ColCount = list.ReadInteger("ColCount", k.ColCount);
  k.RowCount = list.ReadInteger("RowCount", k.RowCount);
  // A layer without KshCount replaces any earlier KshCount: with 3 rows and 4 columns it becomes
  // 12.
  k.KshCount = list.ReadInteger("KshCount", CellCount(k.RowCount, k.ColCount));
}
