// The colour a text is written in on a filled background: a text whose
// contrast against its fill is below 3:1 (black on navy, red on red, blue
// on a blue band) is written in black or white, whichever contrasts more
// with the fill. A text whose colour tells what it stands for (a tolerance
// kind, the mean, a free line, a sign) keeps its colour instead, and a
// backing of white, or black where white would not stand out from the
// text, is drawn under just the text. Every text drawn on a fill, on paper
// and in the dialogs, goes through here.
#pragma once

#include <cstdint>

#include "lib/drawing/FontCL.h"

class TDrawTextContext;

// The ink of a text and the backing under it (kNoColor for none).
struct TTextInk {
  int32_t Ink;
  int32_t Backing;
};

// ink and fill are 0x00BBGGRR; a fill of kNoColor (none) keeps the ink.
int32_t InkOnFill(int32_t ink, int32_t fill);
// As InkOnFill, but a text of a kind colour keeps its ink on a backing.
TTextInk TextInkOnFill(int32_t ink, int32_t fill, bool kindColor);
// The font with its printed colour, and the backing of a kind colour, made
// legible on the fill behind its text; without a fill (kNoColor) the font as
// it is but with no backing.
TFontCL FontOnFill(const TDrawTextContext& context, TFontCL font, int32_t fill);
