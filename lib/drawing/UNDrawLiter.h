// The litre sign, drawn as a filled outline in place of the letter "l".
#pragma once

#include <cstdint>

#include "lib/drawing/DblPoint.h"

class TExtCanvas;

// Draws the sign with its left edge at the device point at, turned by angle
// (tenths of a degree): glyphHeight high and charWidth wide less the margin
// ratio on both sides, standing on the baseline moved down by offset (all
// device units). Leaves the surface's pen and brush as they were.
void DrawLiter(TExtCanvas& canvas, int32_t color, TDblPoint at, int32_t angle, double glyphHeight,
               double charWidth, double offset, double marginRatio);
