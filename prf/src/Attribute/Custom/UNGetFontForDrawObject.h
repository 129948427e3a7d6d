// Fonts of drawing commands: the five quoted tokens of a "DrawObject Font
// Attribute" line, or the page's eight-token font of the same key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/drawing/FontCL.h"
#include "lib/foundation/ExtStringList.h"

// One "DrawObject Font Attribute" value: size, alignment, face, colour, line code.
class TDrawObjectFontAttribute {
public:
  int Size = 10;
  int Align = 0;
  std::string FontName;
  int32_t Color = 0;
  int LineCode = 0;

  // Resets the fields, then parses the value of key (an absent key leaves
  // the reset values); "設定ファイルがありません。" for an empty list.
  void ReadFont(const TExtStringList& list, std::string_view key);
  void ToFontCL(TFontCL& font) const;
};

// The font of key: from the page's font list when it has the key, else from
// the draw-object font list. "設定ファイルがありません。" when both lists are
// empty, or when the key must come from an empty draw-object list.
void GetFontForDrawObject(const TExtStringList& fonts, const TExtStringList& drawObjectFonts, const std::string& key,
                          TFontCL& font);
