// Text runs drawn through cairo: HarfBuzz picks the glyphs, the run's
// advances place them. Used by the cairo device.
#pragma once

#include <cairo.h>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

void SetColor(cairo_t* cr, Color color);

// Draws run in device coordinates of cr; background (kNoColor for none)
// fills the run's cell first.
void DrawTextRun(cairo_t* cr, const TextRun& run, Color background);

}  // namespace rtl::gfx
