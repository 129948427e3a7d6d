// The printer a sheet is printed on: its paper from the paper code.
#pragma once

#include <cstdint>

#include "platform/gfx/Types.h"

namespace host {

// A raster printer of the paper of the code at dpi pixels per inch, its
// printable area inset by 4 mm on every side. Throws rtl::ESettingsError
// when the code gives no size.
rtl::gfx::DeviceCaps PaperCaps(int32_t paperCode, int dpi);

// The finest resolution at which a picture of the whole paper of the code
// can be made (no side longer than TCairoDevice::kMaxPictureSide pixels).
// Throws rtl::ESettingsError when the code gives no size.
int MaxPictureDpi(int32_t paperCode);

}  // namespace host
