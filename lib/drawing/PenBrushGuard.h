// Pen and brush helpers for the drawing surface's use of a device context.
#pragma once

#include <cstdint>

#include "lib/drawing/ExtCanvas.h"

namespace drawing_detail {

// Restores the context's pen and brush when a figure is done, so drawing
// leaves the context as the caller set it.
class PenBrushGuard {
public:
  explicit PenBrushGuard(rtl::gfx::TDeviceContext& dc) : dc_(dc), pen_(dc.GetPen()), brush_(dc.GetBrush()) {}
  ~PenBrushGuard() {
    dc_.SelectPen(pen_);
    dc_.SelectBrush(brush_);
  }
  PenBrushGuard(const PenBrushGuard&) = delete;
  PenBrushGuard& operator=(const PenBrushGuard&) = delete;

private:
  rtl::gfx::TDeviceContext& dc_;
  rtl::gfx::Pen pen_;
  rtl::gfx::Brush brush_;
};

// A solid brush of the colour; a clear one for kNoColor.
inline rtl::gfx::Brush SolidBrush(int32_t color) {
  return color == kNoColor ? rtl::gfx::Brush{rtl::gfx::kNoColor, rtl::gfx::BrushStyle::Clear}
                           : rtl::gfx::Brush{static_cast<rtl::gfx::Color>(color), rtl::gfx::BrushStyle::Solid};
}

inline constexpr rtl::gfx::Brush kClearBrush{rtl::gfx::kWhite, rtl::gfx::BrushStyle::Clear};

}  // namespace drawing_detail
