/*
 * Marks a paper's printable area. DrawMarginLimitedBox strokes the given rectangle with a solid
 * pen, then four dotted rectangles outside it; the six paper functions pass fixed corners.
 */
#include "lib/drawing/UnDrawMarginLimitedBox.h"

#include "lib/drawing/ExtCanvas.h"

namespace {
constexpr int32_t kRed = 0x0000FF;
}  // namespace

void DrawMarginLimitedBox(TExtCanvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.SetPen(kRed, 1, kDashSolid, 4);
  canvas.Rectangle(x1, y1, x2, y2);
  canvas.SetPen(kRed, 1, kDashDot, 4);
  // Each pass widens by d on every side. For example, x1 = 4 gives dotted left edges at 3, 2, 1
  // and 0.
  for (double d = 1; d <= 4; ++d) {
    canvas.Line(x1 - d, y1 - d, x2 + d, y1 - d);
    canvas.Line(x1 - d, y2 + d, x2 + d, y2 + d);
    canvas.Line(x1 - d, y1 - d, x1 - d, y2 + d);
    canvas.Line(x2 + d, y1 - d, x2 + d, y2 + d);
  }
}

void DrawMarginLimitedBoxA3L(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 5.6, 7, 160.7, 68.5); }
void DrawMarginLimitedBoxB4L(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 5, 6, 139.5, 59.5); }
void DrawMarginLimitedBoxA4L(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 4, 5, 114, 48.6); }
void DrawMarginLimitedBoxA3(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 10, 8, 112, 97.5); }
void DrawMarginLimitedBoxB4(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 8.5, 4, 97, 85); }
void DrawMarginLimitedBoxA4(TExtCanvas& canvas) { DrawMarginLimitedBox(canvas, 7.5, 3.5, 79, 68.5); }
