// Counting the pixels of a colour in an area of a printed PNG picture.
// Link the platform's picture readers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/image/Picture.h"

// The pixels of a picture's area, in inches from its top left corner at dpi
// pixels an inch, whose red, green and blue values keep holds for.
inline int PixelsIn(const std::string& png, double left, double top, double right, double bottom, int dpi,
                    const std::function<bool(int, int, int)>& keep) {
  const rtl::gfx::Bitmap b = rtl::image::DecodePng(png);
  int count = 0;
  for (int y = static_cast<int>(top * dpi); y < std::min(b.height, static_cast<int>(bottom * dpi)); ++y)
    for (int x = static_cast<int>(left * dpi); x < std::min(b.width, static_cast<int>(right * dpi)); ++x) {
      const uint32_t p = b.pixels[static_cast<size_t>(y) * b.width + x];
      count += keep((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) ? 1 : 0;
    }
  return count;
}
