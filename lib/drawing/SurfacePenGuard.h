// Restores the drawing surface's own pen and brush settings when a scope
// ends, so a drawer that sets them leaves them as it found them, also when
// it ends early or by an exception.
#pragma once

#include <cstdint>

#include "lib/drawing/ExtCanvas.h"

class TSurfacePenGuard {
public:
  explicit TSurfacePenGuard(TExtCanvas& c)
      : c_(c), color_(c.PenColor), width_(c.PenWidth), dash_(c.DashMask), mode_(c.PenMode),
        brushColor_(c.BrushColor), brushStyle_(c.BrushStyle) {}
  ~TSurfacePenGuard() {
    c_.PenColor = color_;
    c_.PenWidth = width_;
    c_.DashMask = dash_;
    c_.PenMode = mode_;
    c_.BrushColor = brushColor_;
    c_.BrushStyle = brushStyle_;
  }
  TSurfacePenGuard(const TSurfacePenGuard&) = delete;
  TSurfacePenGuard& operator=(const TSurfacePenGuard&) = delete;

private:
  TExtCanvas& c_;
  int32_t color_, width_, dash_;
  uint8_t mode_;
  int32_t brushColor_;
  uint8_t brushStyle_;
};
