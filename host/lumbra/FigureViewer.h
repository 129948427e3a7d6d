// The drawings of the system's own formats that the viewer draws with the
// system's readers: structure drawings (".Kz0" / ".Kz1") and page drawings
// (".PWX"), placed as a recording places them, so that paper and the
// recorded export agree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/DeviceContext.h"

class TFigure {
public:
  virtual ~TFigure() = default;
  // Draws into rect, in the coordinates of dc's drawing calls; dc's state is
  // left as it was.
  virtual void Draw(rtl::gfx::TDeviceContext& dc, int32_t colorMode, const rtl::gfx::Rect& rect, bool fit) = 0;
};

// The drawing of the file (Windows-form path) by its upper-cased extension:
// a structure drawing for a part of ".KZ0.KZ1.KZ2", a page drawing for
// ".PWX"; nullptr for any other file and for one whose drawing cannot be read.
std::unique_ptr<TFigure> OpenFigure(const std::string& fileName);
