// The scripted draw-object type "描画コマンド": a grid of cells over the
// object's rectangle, filled by the object's numbered command lines with the
// items and survey points of the sheet the object shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/IntegerList.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/PrfDrawOneData.h"
#include "prf/src/PrtParts/DivideToCell.h"

// The common part of the scripted types: the item and survey-point numbers an
// object shows and its grid, rebuilt each time an object is drawn and kept
// until the next one.
class TParentsPrfDOFunction : public TParentsPrfDrawObject {
public:
  // The lists from "開始測定項目番号", "測定項目数", "開始測点番号" and
  // "測点数" (positions from 1 on the sheet; those past the sheet's data are
  // skipped), the grid from "Left", "Top", "Width", "Height", "Col比率" and
  // "Row比率"; in the info mode a blue outline round the rectangle. A start
  // position of 0 or less raises the list index error.
  void Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) override;

  const TIntegerList& Items() const { return items_; }
  const TIntegerList& Points() const { return points_; }
  // nullptr before the first Execute.
  TDivideToCell* Grid() const { return grid_.get(); }

private:
  TIntegerList items_;
  TIntegerList points_;
  std::unique_ptr<TDivideToCell> grid_;
  std::unique_ptr<TPrfDrawOneData> drawOneData_;  // on grid_, so declared after it
};

class TParentsPrfAutoDrawCommand : public TParentsPrfDOFunction {
public:
  bool IsName(std::string_view name) override { return name == "描画コマンド"; }
  // On a copy of the properties: the statistics adjustment, the lists and the
  // grid, then the command lines "コマンド0", "コマンド1", ... up to the first
  // missing or empty one, each split at ",," into the command's name and its
  // arguments. The properties themselves never change, so the next sheet
  // starts from them whether or not a command failed.
  void Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) override;

  // "統計" = "<kind>,,<entries>,,<keys>,,<entries per free slot>": zeroes
  // the statistics rows (columns for the kind "Col") of the ratio list the
  // sheet does not use, and deletes the listed keys on a sheet without
  // statistics. The list index error for a listed key that is not among the
  // properties and for an entry outside the ratio list.
  static void AdjustStatistics(const TParentsHoldPDObjectAttr& holder, TExtStringList& properties);
};

// Sets the listed entries (from 0) of the ratio list under key (default "1")
// to "0"; the list index error for an entry outside the list.
void ZeroRatioEntries(TExtStringList& properties, std::string_view key, const std::vector<int64_t>& entries);
