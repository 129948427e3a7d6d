// The sixteen custom colours of the colour dialog, kept in the registry
// below HKEY_CURRENT_USER "Software\Varlo\CustomColors": value "C0" holds the
// line "ColorA=BBGGRR" (six hexadecimal digits) of the first colour, and so
// on to "CF" and "ColorP".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kCustomColorCount = 16;
using TCustomColors = std::array<int32_t, kCustomColorCount>;  // 0x00BBGGRR

// The key, with "\" + section below it when section is not empty.
std::string CustomColorsKey(std::string_view section);
// "Color" + the index's letter + "=" + six hexadecimal digits.
std::string CustomColorLine(int index, int32_t color);
// The colour of a line read for index; white when the line is not that
// index's line of a colour (a colour of none included).
int32_t ReadCustomColorLine(int index, std::string_view line);

// The colours of the existing key; all white when the key does not exist
// or the registry cannot be read.
TCustomColors LoadCustomColors(std::string_view section);
// Writes the sixteen lines, creating the key; a failed write is not reported.
void SaveCustomColors(std::string_view section, const TCustomColors& colors);
