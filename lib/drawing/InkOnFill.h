// The colour a text is written in on a filled background: a text whose
// contrast against its fill is below 3:1 (black on navy, red on red, blue
// on a blue band) is written in black or white, whichever contrasts more
// with the fill. Every text drawn on a fill, on paper and in the dialogs,
// goes through here.
#pragma once

#include <cstdint>

#include "lib/drawing/FontCL.h"

class TDrawTextContext;

// ink and fill are 0x00BBGGRR; a fill of kNoColor (none) keeps the ink.
int32_t InkOnFill(int32_t ink, int32_t fill);
// The font with its printed colour made legible on the fill behind its text;
// the font as it is without a fill (kNoColor).
TFontCL FontOnFill(const TDrawTextContext& context, TFontCL font, int32_t fill);
