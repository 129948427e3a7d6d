/*
 * Measures text on a device context, either the extent of a given string or that of a run of n 'x'
 * characters; a negative n measures an empty string.
 */
#include "lib/foundation/ExtString.h"

#include <algorithm>

#include "platform/gfx/DeviceContext.h"

rtl::gfx::Size TKstring::TextSize(const rtl::gfx::TDeviceContext& dc, std::string_view s) {
  return dc.GetTextExtent(s);
}

rtl::gfx::Size TKstring::CharsSize(const rtl::gfx::TDeviceContext& dc, int n) {
  return dc.GetTextExtent(std::string(std::max(n, 0), 'x'));
}
