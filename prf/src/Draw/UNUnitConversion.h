// Device pixels and millimetres in form units (a column is a tenth of an
// inch, a line a sixth), and the resolution of the screen, which the drawers
// take as their pixel wherever they inset a figure by one pixel.
#pragma once

#include <cstdint>

#include "lib/drawing/DblTypes2.h"
#include "platform/gfx/Types.h"

double PixelsToMm(double pixels, double dpi);
double MmToColumns(double mm);
double MmToLines(double mm);
double PixelsToColumns(double pixels, double dpi);
double PixelsToLines(double pixels, double dpi);
// The smaller of the device's horizontal and vertical pixels per inch.
int32_t DeviceLogPixels(const rtl::gfx::DeviceCaps& caps);
// DeviceLogPixels of our platform's screen, the same on every machine.
int32_t ScreenDpi();

// The box of a cell that is filled, inset by one screen pixel: half a pixel
// and 0.03 on each side. The horizontal inset is a pixel in lines and the
// vertical one a pixel in columns, as the forms have always been filled.
TDblBox FillCellBox(const TDblBox& cell);
