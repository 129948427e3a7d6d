/*
 * Copies the bytes of a device-independent bitmap into a Bitmap of packed 0xRRGGBB pixels, with
 * the top row first.
 */
#include "platform/gfx/Types.h"

namespace rtl::gfx {

Bitmap Bitmap::FromDib(const uint8_t* bits, int width, int height, int bitsPerPixel, int stride, bool bottomUp) {
  Bitmap b;
  b.width = width;
  b.height = height;
  b.pixels.resize(static_cast<size_t>(width) * height);
  const int step = bitsPerPixel / 8;
  for (int y = 0; y < height; ++y) {
    // For a bottom-up source, output row y reads source row height-1-y.
    const uint8_t* row = bits + static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + x * step;
      // Source bytes run blue, green, red: p[2] goes to bits 16–23.
      b.pixels[static_cast<size_t>(y) * width + x] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
  }
  return b;
}

}  // namespace rtl::gfx
