/*
 * Draws a rounded outline: the straight top and bottom edges stop r short of each side, and two
 * arcs centred at those points close the ends.
 */
#include "prf/src/Draw/DrawOblong.h"

#include "lib/drawing/UnDrawText.h"

namespace {

// Angles of the ends, in radians counter-clockwise.
constexpr double kLeftEndFrom = 1.6, kLeftEndTo = 4.7;
constexpr double kEndRadiusPerHeight = 1.15 / 1.4;

}  // namespace

void DrawOblong(TExtCanvas& canvas, const TDblBox& box) {
  const double r = box.Height * kEndRadiusPerHeight, cy = box.Y + box.Height / 2;
  const double right = box.X + box.Width, bottom = box.Y + box.Height;
  canvas.SetPenRec(InitPenRec());
  canvas.SetBrushRec(InitBrushRec());
  // Example: a box 10 wide and 1.4 high gives r = 1.15, so both edges run from X + 1.15 to X +
  // 8.85.
  canvas.Line(box.X + r, box.Y, right - r, box.Y);
  canvas.Line(box.X + r, bottom, right - r, bottom);
  canvas.Arc(box.X + r, cy, r, kLeftEndFrom, kLeftEndTo);
  canvas.Arc(right - r, cy, r, kLeftEndTo, kLeftEndFrom);
}
