/*
 * Writes a font line's value. The title and the font name have their double quotes doubled, then
 * rtl::Format writes a "$" and the eight quoted fields, with the colour as "$" and eight lowercase
 * hexadecimal digits.
 */
#include "prf/src/dialogs/FontLine.h"

#include "platform/rtl/Format.h"

namespace {

std::string DoubleQuotes(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled.push_back(c);
    // A quote goes out twice: a"b becomes a""b.
    if (c == '"') doubled.push_back(c);
  }
  return doubled;
}

}  // namespace

std::string FontLineValue(const TFontAttribute& font) {
  return rtl::Format("$\"%s\",\"%d\",\"%d\",\"%d\",\"%d\",\"%s\",\"$%.8x\",\"%d\"",
                     {DoubleQuotes(font.Title), font.Flags, font.MaxSize, font.Size, font.Align,
                      DoubleQuotes(font.FontName), font.Color, font.LineCode});
}
