// Writing a "Font Attribute" line: its eight fields, each between double
// quotes, in the form TFontAttribute reads.
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/FontAttribute.h"

// "$" and the eight fields: title, flags, maximum size, size, alignment,
// font name, colour ("$" and eight hexadecimal digits) and line code. A
// double quote inside the title or the font name is doubled, as the reader
// takes a doubled quote for one.
std::string FontLineValue(const TFontAttribute& font);
