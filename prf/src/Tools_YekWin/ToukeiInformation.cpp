/*
 * Keeps an owning, indexed list of statistics rows and copies a whole set of statistics settings,
 * with its rows, from one object to another.
 */
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

#include "platform/rtl/Errors.h"

namespace {

// Accepts only 0 to count - 1. With 3 rows, index 3 or -1 fails, and the message names the bad
// index.
void CheckIndex(int index, int count) {
  rtl::Assert(index >= 0 && index < count, "List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

int TToukeiRows::Add(uint8_t kind) {
  // Each row is allocated on its own, so growing the vector moves only the pointers and references
  // to earlier rows stay valid.
  rows_.push_back(std::make_unique<TToukei>());
  rows_.back()->Kind = kind;
  return Count() - 1;
}

TToukei& TToukeiRows::Items(int index) {
  CheckIndex(index, Count());
  return *rows_[static_cast<size_t>(index)];
}

const TToukei& TToukeiRows::Items(int index) const {
  CheckIndex(index, Count());
  return *rows_[static_cast<size_t>(index)];
}

void TToukeiInformation::Assign(const TToukeiInformation& source) {
  // Without this guard, Rows.Clear() would destroy the source's rows before they were copied.
  if (&source == this) return;
  RowCount = source.RowCount;
  IsHalfDraw = source.IsHalfDraw;
  IsAbsolute = source.IsAbsolute;
  IsSaMatch = source.IsSaMatch;
  IsSekkeichiKyousei = source.IsSekkeichiKyousei;
  AverageDecimals = source.AverageDecimals;
  Rows.Clear();
  // Add creates the row with the source's kind, then the whole source row is assigned over it, so
  // the copies keep the source's order.
  for (int i = 0; i < source.Rows.Count(); ++i) Rows.Items(Rows.Add(source.Rows.Items(i).Kind)) = source.Rows.Items(i);
}
