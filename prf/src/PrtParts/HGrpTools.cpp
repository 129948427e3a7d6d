/*
 * Draws the title-column box inset from its edges.
 */
#include "prf/src/PrtParts/HGrpTools.h"

#include "lib/drawing/SurfacePenGuard.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr double kInsetX = 0.15, kInsetY = 0.09;

}  // namespace

void TKBoxArea::Fill(TPrfOrigin& plugin, int32_t item) const {
  // Monochrome output leaves the box unfilled.
  if (plugin.Monochrome) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  TSurfacePenGuard guard(canvas);
  // A no-colour pen means only the brush shows.
  canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  canvas.SetBrush(plugin.ItemColor(item), 0);
  FillRect(plugin);
}

void TKBoxArea::FillRect(TPrfOrigin& plugin) const {
  plugin.DrawCanvas->Rectangle(Left + kInsetX, Top + kInsetY, Right - kInsetX, Bottom - kInsetY);
}
