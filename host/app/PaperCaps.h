// The printer a sheet is printed on: its paper from the paper code.
#pragma once

#include <cstdint>

#include "platform/gfx/Types.h"

namespace host {

// A raster printer of the paper of the code at dpi pixels per inch, its
// printable area inset by 4 mm on every side. Throws rtl::ESettingsError
// when the code gives no size.
rtl::gfx::DeviceCaps PaperCaps(int32_t paperCode, int dpi);

}  // namespace host
