// The seal column (印鑑欄) of LQN2000's forms: a row of up to four boxes in
// which the responsible persons stamp or sign, each with a title row and,
// in its body, a text line or an electronic seal. Its settings come from
// [Inkan Setting] of the plug-in settings file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "prf/src/Attribute/SealService.h"

class TPrfOrigin;
namespace lqn2000 {
class TDrawTitle;
}

// Boxes are numbered 0 to 3 by their texts; box 3 is always the rightmost,
// so a column of n boxes shows boxes 3 down to 4 - n.
struct TSealColumnSettings {
  bool InkOn = false;       // print the column; off until the first read
  int32_t Num = 0;          // boxes, 1 to 4
  bool TitleLine2 = false;  // bit 1 of "EdtVisible"
  bool BodyText = false;    // bit 2 of "EdtVisible", and electronic seals off
  bool SizVisible = false;  // the size adjustment applies
  int32_t Siz = 0;          // the size adjustment in lines
  // Each box's texts: lines 0 and 1 of the title row, line 2 of the body.
  std::array<std::array<std::string, 3>, 4> Texts;
  bool EInkOn = false;  // electronic seals in the bodies
  std::array<TEInkanInformation, 4> Seals;
};

// Reads [Inkan Setting] of the plug-in settings file: "InkOn" (on when
// missing), "Num" (3; clamped into 1 to 4), "EdtVisible" (each bit set when
// the key is missing), "SizVisible", "Siz", "Ttl0" to "Ttl3" ("$" and up to
// three quoted texts), "EInkOn", and the seal choices "Def" 0 to 3 with
// their print pictures.
void ReadInkanSetting(TPrfOrigin& plugin, TSealColumnSettings& settings);

// Draws a seal column. values, in form units: X the column's right edge, Y
// its top, then optionally Bottom (Y + 4), the box width W (6) and the title
// row's height TitleH (2 with title line 2, else 1). fonts: the title row's
// and the body's captions (one entry serves both); a null entry is the
// plug-in's title face in 8 points, centred both ways.
void DrawSealColumn(TPrfOrigin& plugin, const TSealColumnSettings& settings, std::span<const double> values,
                    std::span<const lqn2000::TDrawTitle* const> fonts);
