/*
 * Resets a font to its defaults, then reads its settings under key from fonts.
 */
#include "prf/src/Draw/UNFontCLtoDrawTxt.h"

#include "prf/src/Attribute/Custom/FontAttribute.h"

void ReadTitleFont(const TExtStringList& fonts, const std::string& key, TFontCL& font) {
  InitFontCL(font);
  ReadFontCL(fonts, font, key);
}
