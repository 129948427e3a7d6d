// The drawing commands of the command lines "コマンド<n>" and their registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "lib/foundation/IntegerList.h"
#include "prf/src/Draw/DrawObject/PrfDrawObject.h"

namespace rtl {
class TStringList;
}
class TDivideToCell;
class TPDObjectAttribute;
class TPrfOrigin;

// What the commands of one scripted object draw for: the plug-in object, the
// layout's scripted objects (none outside a layout) and the item and
// survey-point numbers the object shows; it owns none of them.
class TCommandHoldPDObjectAttr {
public:
  TCommandHoldPDObjectAttr(TPrfOrigin& plugin, const TPDObjectAttribute* attribute, const TIntegerList& items,
                           const TIntegerList& points)
      : Plugin(plugin), Attribute(attribute), items_(items), points_(points) {}

  int32_t ItemCount() const { return items_.Count(); }
  int32_t PointCount() const { return points_.Count(); }
  // The number at position i (from 0); -1 at or past the end, and
  // EAssertionFailed before the start.
  int32_t ItemIndex(int32_t i) const { return i >= items_.Count() ? -1 : items_.GetItem(i); }
  int32_t PointIndex(int32_t j) const { return j >= points_.Count() ? -1 : points_.GetItem(j); }

  TPrfOrigin& Plugin;
  const TPDObjectAttribute* Attribute;

private:
  const TIntegerList& items_;
  const TIntegerList& points_;
};

class TCommandPrfDrawObject : public TPrfDrawObject {
public:
  // Runs the command on the object's cell grid with the fields of its line
  // after the command name.
  virtual void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) = 0;
};

class TCommandPrfDrawObjectList : public TPrfDrawObjectList<TCommandPrfDrawObject> {
public:
  // The Execute of the command that answers to name;
  // "描画オブジェクトがありません。" when none does.
  void Run(std::string_view name, TCommandHoldPDObjectAttr& holder, TDivideToCell& grid,
           const rtl::TStringList& arguments) {
    Get(name).Execute(holder, grid, arguments);
  }
};

// The registry of the library, made on first use and freed when it unloads.
TCommandPrfDrawObjectList& GetCommandPrfDrawObjectList();
