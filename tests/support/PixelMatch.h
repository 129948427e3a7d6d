// Comparing two pictures of the same sheet drawn two ways: pixels may differ
// only where a line is one pixel away from where the other drawing put it
// (joins of lines, steps of curves, smoothed edges).
#pragma once

#include <cstdint>

#include "platform/gfx/Types.h"

// Colours alike but for the shading of smoothed edges.
inline bool Alike(uint32_t p, uint32_t q) {
  for (int shift = 0; shift < 24; shift += 8) {
    int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
    if (d > 64 || d < -64) return false;
  }
  return true;
}

// Pixels of a that have no pixel of a like colour in b at most one pixel away.
inline int Unmatched(const rtl::gfx::Bitmap& a, const rtl::gfx::Bitmap& b) {
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.width && v < b.height && Alike(b.At(u, v), a.At(x, y));
        }
      count += found ? 0 : 1;
    }
  return count;
}

// Pixels that differ at all.
inline int Differing(const rtl::gfx::Bitmap& a, const rtl::gfx::Bitmap& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i] ? 1 : 0;
  return count;
}
