// Marks of the printable area of a paper: a red rectangle and four dotted
// rectangles around it.
#pragma once

class TExtCanvas;

void DrawMarginLimitedBox(TExtCanvas& canvas, double x1, double y1, double x2, double y2);

// The printable areas of six papers, in character-grid units.
void DrawMarginLimitedBoxA3L(TExtCanvas& canvas);
void DrawMarginLimitedBoxB4L(TExtCanvas& canvas);
void DrawMarginLimitedBoxA4L(TExtCanvas& canvas);
void DrawMarginLimitedBoxA3(TExtCanvas& canvas);
void DrawMarginLimitedBoxB4(TExtCanvas& canvas);
void DrawMarginLimitedBoxA4(TExtCanvas& canvas);
