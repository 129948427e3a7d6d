// The CAD viewer's pens, line styles and DXF mappings, set when the plug-in loads.
#pragma once

#include "lib/drawing/Orkester.h"

// Pens 0 to 15 with their standard colours, width 1 and line styles, the
// DXF pen numbers and the DXF line-type names.
void OrkestDefaults(TOrkestLibrary& orkest = Orkest());
// The registry pen table on pens 1 to 15, and pen 0 as pen 7.
void OrkestDxfPens(TOrkestLibrary& orkest = Orkest());
// Both, in that order: what the plug-in runs when it loads. Never throws.
void OrkestUtilsInitialization();
