// The scripted draw-object types and their registry: the page drawer hands
// every visible scripted object of a sheet to the type its class name names.
#pragma once

#include <string_view>

#include "prf/src/Draw/DrawObject/PrfDrawObject.h"

class TDataListItem;
class TExtStringList;
class TPDObjectAttribute;
class TPrfOrigin;

// What a scripted object is drawn for: the plug-in object, the layout's
// scripted objects and the sheet; owned by none of them, made per sheet.
struct TParentsHoldPDObjectAttr {
  TPrfOrigin& Plugin;
  const TPDObjectAttribute& Attribute;
  const TDataListItem& PageItem;
};

class TParentsPrfDrawObject : public TPrfDrawObject {
public:
  // Draws one object with its properties (its "key=value" lines).
  virtual void Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) = 0;
};

class TParentsPrfDrawObjectList : public TPrfDrawObjectList<TParentsPrfDrawObject> {
public:
  // The Execute of the type that answers to typeName;
  // "描画オブジェクトがありません。" when none does.
  void Execute(std::string_view typeName, TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) {
    Get(typeName).Execute(holder, properties);
  }
};

// The registry of the library, made on first use and freed when it unloads.
TParentsPrfDrawObjectList& GetParentsPrfDrawObjectList();
