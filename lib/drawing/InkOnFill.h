// The colour a text is written in on a filled background: a text in the
// colour of its fill, or one too close to it to be told apart (black on an
// item coloured black, red on red), is written in white on a dark fill and
// in black on a light one. Every text drawn on an item's fill, on paper and
// in the dialogs, goes through here.
#pragma once

#include <cstdint>

#include "lib/drawing/FontCL.h"

class TDrawTextContext;

// ink and fill are 0x00BBGGRR; a fill of kNoColor (none) keeps the ink.
int32_t InkOnFill(int32_t ink, int32_t fill);
// The font with its printed colour made legible on the fill behind its text;
// the font as it is without a fill (kNoColor).
TFontCL FontOnFill(const TDrawTextContext& context, TFontCL font, int32_t fill);
