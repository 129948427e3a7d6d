/*
 * Converts device pixels to millimetres, and millimetres to form columns (ten per inch) and lines
 * (six per inch), always chaining through millimetres. The screen resolution is computed once and
 * used by FillCellBox to inset a filled cell by one screen pixel plus a fixed margin.
 */
#include "prf/src/Draw/UNUnitConversion.h"

#include <algorithm>

#include "platform/gfx/Device.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kColumnsPerInch = 10;
constexpr double kLinesPerInch = 6;
// The margin a filled cell keeps inside its borders, on each side.
constexpr double kFillMargin = 0.03;

}  // namespace

double PixelsToMm(double pixels, double dpi) { return pixels * kMmPerInch / dpi; }

double MmToColumns(double mm) { return mm * kColumnsPerInch / kMmPerInch; }

double MmToLines(double mm) { return mm * kLinesPerInch / kMmPerInch; }

double PixelsToColumns(double pixels, double dpi) { return MmToColumns(PixelsToMm(pixels, dpi)); }

double PixelsToLines(double pixels, double dpi) { return MmToLines(PixelsToMm(pixels, dpi)); }

int32_t DeviceLogPixels(const rtl::gfx::DeviceCaps& caps) { return std::min(caps.logPixelsX, caps.logPixelsY); }

int32_t ScreenDpi() {
  // A function-local static, so the screen capabilities are queried only on the first call and the
  // fixed 1920 by 1080 screen gives every later caller the same value.
  static const int32_t dpi = DeviceLogPixels(rtl::gfx::ScreenCaps(1920, 1080));
  return dpi;
}

TDblBox FillCellBox(const TDblBox& cell) {
  const double pixelLines = PixelsToLines(1, ScreenDpi());
  const double pixelColumns = PixelsToColumns(1, ScreenDpi());
  // At 96 dpi, pixelLines is 6/96 = 0.0625 and pixelColumns 10/96 ≈ 0.104, so X grows by 0.03125 +
  // 0.03 and Width shrinks by 0.0625 + 0.06.
  return {cell.X + pixelLines / 2 + kFillMargin, cell.Y + pixelColumns / 2 + kFillMargin,
          cell.Width - pixelLines - 2 * kFillMargin, cell.Height - pixelColumns - 2 * kFillMargin};
}
