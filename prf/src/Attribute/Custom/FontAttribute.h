// Fonts of drawn texts as the page settings give them: the eight quoted
// tokens of a "Font Attribute" line, and the line code that sets the pen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/drawing/FontCL.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"

// The pen width of a line code: its last digit modulo 4.
int32_t LineCodeWidth(int lineCode);
// The dash mask of a line code by its tens digit: 1 solid, 2 dash, 3 dot,
// 4 dash dot, 5 dash dot dot; any other code draws solid.
int32_t LineCodeDashMask(int lineCode);
// A number token of the font of key in list: its value when it lies in the
// range of kind, else def.
int FontToken(TNumberKind kind, const std::string& token, const TExtStringList& list, std::string_view key, int def);
// A plain (not bold) text of the face, size, alignment and colour drawn with
// the pen of the line code.
void SetFontCL(TFontCL& font, const std::string& name, int size, int align, int32_t color, int lineCode);

// One "Font Attribute" value: title, flags, maximum size, size, alignment,
// face, colour and line code.
class TFontAttribute {
public:
  std::string Title;
  int Flags = 7;
  int MaxSize = 20;
  int Size = 10;
  int Align = 0;
  std::string FontName;
  int32_t Color = 0;
  int LineCode = 0;

  // Resets the fields, then parses the value of key (an absent key leaves
  // the reset values); "設定ファイルがありません。" for an empty list.
  void ReadFont(const TExtStringList& list, std::string_view key);
  // Size, alignment, face, colour and the pen of the line code.
  void ToFontCL(TFontCL& font) const;
};

inline void CopyFontCL(const TFontCL& source, TFontCL& target) { target = source; }
// The font of key in a "Font Attribute" list.
void ReadFontCL(const TExtStringList& fonts, TFontCL& font, const std::string& key);
