// The keyword providers of the templates that the drawing commands print,
// and their registry: a field between two "$" signs is filled by the
// provider that answers to its name.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/Draw/DrawObject/PrfDrawObject.h"

class TPrfOrigin;

class TChildrenPrfDrawObject : public TPrfDrawObject {
public:
  // The text of the field for an item and a survey point of the sheet.
  virtual std::string GetText(TPrfOrigin& plugin, int32_t item, int32_t point) = 0;
  // The value itself, without the info mode's stand-in.
  virtual std::string GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) = 0;
};

class TChildrenPrfDrawObjectList : public TPrfDrawObjectList<TChildrenPrfDrawObject> {};

// The registry of the library, made on first use and freed when it unloads.
TChildrenPrfDrawObjectList& GetChildrenPrfDrawObjectList();
