#include "lib/drawing/UNDrawLiter.h"

#include <cmath>
#include <numbers>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/PenBrushGuard.h"
#include "lib/drawing/SurfacePenGuard.h"

namespace {

// The outline in a box 310 wide and 660 high, y downwards: a start point
// and 20 cubic segments; the inner loop is left open by the even-odd fill.
constexpr TDblPoint kGlyph[61] = {
    {90, 580},  {75, 595},  {55, 615},  {45, 620},  {30, 628},  {20, 630},  {0, 630},   {25, 615},
    {50, 585},  {85, 530},  {85, 380},  {100, 300}, {135, 170}, {170, 50},  {230, 0},   {265, 0},
    {275, 0},   {290, 10},  {295, 20},  {300, 30},  {310, 50},  {310, 80},  {310, 200}, {245, 390},
    {150, 530}, {150, 570}, {170, 590}, {190, 590}, {220, 590}, {250, 560}, {270, 510}, {273, 510},
    {280, 517}, {280, 520}, {280, 540}, {270, 580}, {250, 610}, {225, 650}, {195, 660}, {170, 660},
    {140, 660}, {100, 630}, {90, 580},  {90, 580},  {90, 580},  {150, 450}, {210, 380}, {275, 170},
    {275, 70},  {275, 60},  {265, 50},  {255, 50},  {245, 50},  {220, 90},  {200, 160}, {165, 270},
    {150, 370}, {150, 450}, {150, 450}, {150, 450}, {90, 580}};
constexpr double kGlyphWidth = 310, kGlyphHeight = 660;

}  // namespace

void DrawLiter(TExtCanvas& canvas, int32_t color, TDblPoint at, int32_t angle, double glyphHeight,
               double charWidth, double offset, double marginRatio) {
  drawing_detail::PenBrushGuard dcGuard(*canvas.Canvas);
  TSurfacePenGuard surfaceGuard(canvas);
  canvas.SetBrush(color, 0);
  canvas.SetPen(color, 1, kDashNone, 4);
  const double phi = -angle * std::numbers::pi / 1800;
  const double c = std::cos(phi), s = std::sin(phi);
  // Device points go to the surface in user units, whatever unit and zoom it has.
  TDblPoint points[61];
  for (int i = 0; i < 61; ++i) {
    const double u = charWidth * marginRatio + kGlyph[i].X * (1 - 2 * marginRatio) * charWidth / kGlyphWidth;
    const double w = offset + kGlyph[i].Y * glyphHeight / kGlyphHeight - glyphHeight;
    points[i] = {(at.X + u * c - w * s) / canvas.ScaleX, (at.Y + u * s + w * c) / canvas.ScaleY};
  }
  canvas.FillBezier(points);
}
