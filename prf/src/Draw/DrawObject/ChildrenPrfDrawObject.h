// The keyword providers of the templates that the drawing commands print,
// and their registry: a field between two "$" signs is filled by the
// provider that answers to its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prf/src/Draw/DrawObject/PrfDrawObject.h"

class TPrfOrigin;

class TChildrenPrfDrawObject : public TPrfDrawObject {
public:
  // The text of the field for an item and a survey point of the sheet.
  virtual std::string GetText(TPrfOrigin& plugin, int32_t item, int32_t point) = 0;
  // The value itself, without the info mode's stand-in.
  virtual std::string GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) = 0;
};

class TChildrenPrfDrawObjectList : public TPrfDrawObjectList<TChildrenPrfDrawObject> {
public:
  // The template with each field replaced by the text of the first provider
  // that answers to its name, for the item and the survey point; literal
  // text stays. "描画オブジェクトがありません。" for a name no provider
  // answers to, and so for an empty field ("$$") and an unclosed one: a
  // literal "$" cannot be printed.
  std::string Expand(std::string_view text, TPrfOrigin& plugin, int32_t item, int32_t point) const;
  // The tokens of a template in order: literal pieces, and fields as "$" and
  // the name; a lone "$" stands for a "$" that no second one closes, and the
  // text after it is literal. Templates of any length are split whole.
  static std::vector<std::string> SplitTemplate(std::string_view text);
};

// The registry of the library, made on first use and freed when it unloads.
TChildrenPrfDrawObjectList& GetChildrenPrfDrawObjectList();
