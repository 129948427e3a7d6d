/*
 * Builds the capability records of the two device kinds: a printer page sized from its paper in
 * millimetres at a given resolution, and a screen given in pixels.
 */
#include <cmath>
#include <utility>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

namespace {

// Rounds half away from zero: at 600 dpi, A4's 210 mm gives 4960.6, so 4961.
int MmToPixels(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

}  // namespace

DeviceCaps PrinterCaps(Paper paper, bool landscape, int dpi) {
  double w = paper == Paper::A4 ? 210 : 297, h = paper == Paper::A4 ? 297 : 420;
  if (landscape) std::swap(w, h);
  DeviceCaps c;
  c.logPixelsX = c.logPixelsY = dpi;
  c.physicalWidth = MmToPixels(w, dpi);
  c.physicalHeight = MmToPixels(h, dpi);
  c.physicalOffsetX = c.physicalOffsetY = MmToPixels(4, dpi);
  // The 4 mm offset comes off both sides: A4 portrait at 600 dpi gives 4961 - 2 * 94 = 4773.
  c.horzRes = c.physicalWidth - 2 * c.physicalOffsetX;
  c.vertRes = c.physicalHeight - 2 * c.physicalOffsetY;
  c.technology = Technology::RasterPrinter;
  return c;
}

DeviceCaps ScreenCaps(int width, int height, int dpi) {
  DeviceCaps c;
  c.horzRes = c.physicalWidth = width;
  c.vertRes = c.physicalHeight = height;
  c.logPixelsX = c.logPixelsY = dpi;
  c.technology = Technology::RasterDisplay;
  return c;
}

}  // namespace rtl::gfx
