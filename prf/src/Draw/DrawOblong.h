// The rounded outline that circles a seal mark or a caption: two straight
// edges joined by two half circles.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TExtCanvas;

// The outline of box, with a thin black solid pen and no fill. The ends'
// radius is the box height x 1.15 / 1.4, so that a box 1.4 lines high has
// ends of radius 1.15.
void DrawOblong(TExtCanvas& canvas, const TDblBox& box);
