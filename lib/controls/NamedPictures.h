// Pictures known by name, as the controls' bitmap resources were: drawn by
// code on a device context the first time they are asked for.
#pragma once

#include <string_view>

#include "platform/gfx/DeviceContext.h"

// The size of the named picture (names match without regard to case);
// false when no picture has that name.
bool NamedPictureSize(std::string_view name, rtl::gfx::Size& size);
// Draws the named picture with its top-left corner at (0, 0) of dc, on a
// white ground; false when no picture has that name.
bool DrawNamedPicture(std::string_view name, rtl::gfx::TDeviceContext& dc);
// The pixels of the named picture, drawn on the first call; nullptr when no
// picture has that name. The bitmap lives as long as the process.
const rtl::gfx::Bitmap* NamedPicture(std::string_view name);
