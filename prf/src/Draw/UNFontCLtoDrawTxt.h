// The font of a caption, as the page's "Font Attribute" list gives it.
#pragma once

#include <string>

#include "lib/drawing/FontCL.h"

class TExtStringList;

// A reset font, then the font of key in fonts; "設定ファイルがありません。"
// when the list is empty.
void ReadTitleFont(const TExtStringList& fonts, const std::string& key, TFontCL& font);
