/*
 * Turns a paper code into the capabilities of a raster printer: the size from PaperSizeOf, in
 * tenths of a millimetre, is converted to pixels at dpi, and a 4 mm inset all round leaves the
 * printable area. MaxPictureDpi finds the largest dpi at which the longer side stays within the
 * Cairo picture limit.
 */
#include "host/app/PaperCaps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace {

constexpr double kInsetMm = 4;

// 254 tenths of a millimetre per inch, rounded to nearest: 2100 tenths at 600 dpi is 4960.6, so
// 4961.
int TenthsMmToPixels(double tenths, int dpi) { return static_cast<int>(std::lround(tenths / 254 * dpi)); }

rtl::gfx::Size CheckedPaperSize(int32_t paperCode) {
  rtl::gfx::Size paper = PaperSizeOf(paperCode);
  if (paper.cx <= 0 || paper.cy <= 0)
    throw rtl::ESettingsError("paper code " + std::to_string(paperCode) + " has no paper size");
  return paper;
}

}  // namespace

rtl::gfx::DeviceCaps PaperCaps(int32_t paperCode, int dpi) {
  rtl::gfx::Size paper = CheckedPaperSize(paperCode);
  rtl::gfx::DeviceCaps c;
  c.logPixelsX = c.logPixelsY = dpi;
  c.physicalWidth = TenthsMmToPixels(paper.cx, dpi);
  c.physicalHeight = TenthsMmToPixels(paper.cy, dpi);
  // 40 tenths at 600 dpi is 94.5, so 94 pixels; 4961 wide gives 4961 - 188 = 4773 printable.
  c.physicalOffsetX = c.physicalOffsetY = TenthsMmToPixels(kInsetMm * 10, dpi);
  c.horzRes = c.physicalWidth - 2 * c.physicalOffsetX;
  c.vertRes = c.physicalHeight - 2 * c.physicalOffsetY;
  c.technology = rtl::gfx::Technology::RasterPrinter;
  return c;
}

int MaxPictureDpi(int32_t paperCode) {
  rtl::gfx::Size paper = CheckedPaperSize(paperCode);
  const int longest = std::max(paper.cx, paper.cy);
  // (kMaxPictureSide + 0.5) is the largest side that still rounds down to the limit, so the
  // truncated estimate is at most one or two too high; the loop steps down until the rounded side
  // fits, ending at 0 for paper too long even at 1 dpi.
  int dpi = static_cast<int>((rtl::gfx::TCairoDevice::kMaxPictureSide + 0.5) * 254 / longest);
  while (dpi > 0 && TenthsMmToPixels(longest, dpi) > rtl::gfx::TCairoDevice::kMaxPictureSide) --dpi;
  return dpi;
}

}  // namespace host
