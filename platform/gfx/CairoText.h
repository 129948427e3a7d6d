// Text runs drawn through cairo: HarfBuzz picks the glyphs, the run's
// advances place them. Used by the cairo device.
#pragma once

#include <cairo.h>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

void SetColor(cairo_t* cr, Color color);

// The font options text is drawn with (metrics and outlines unhinted): set
// once on every context that draws text.
void SetTextOptions(cairo_t* cr);

// Draws run in device coordinates of cr, each stretch of characters that
// share a font matrix (the whole run but for turned characters of vertical
// faces) in one call with one cluster per character; background (kNoColor
// for none) fills the run's cell first. The transform of cr is left as it
// was.
void DrawTextRun(cairo_t* cr, const TextRun& run, Color background);

}  // namespace rtl::gfx
