/*
 * Checks TKstring text measurement on a recording device with a fixed-width test font 20 high.
 */
#include <gtest/gtest.h>

#include "lib/foundation/ExtString.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace {

using namespace rtl::gfx;

TEST(ExtStringMetrics, SizesInTheSelectedFont) {
  TRecordingDevice device(ScreenCaps(100, 100));
  TDeviceContext dc(device);
  Font f;
  f.face = kTestFixedFace;
  f.height = 20;
  dc.SelectFont(f);
  // Each single-byte character is 10 wide and each double-byte one 20, so "ab" plus two
  // double-byte characters is 2×10 + 2×20 = 60. CharsSize multiplies 10 by the count and keeps the
  // font height even for a count of 0.
  EXPECT_EQ(TKstring::TextSize(dc, "ab規格"), (Size{60, 20}));
  EXPECT_EQ(TKstring::CharsSize(dc, 3), (Size{30, 20}));
  EXPECT_EQ(TKstring::CharsSize(dc, 0), (Size{0, 20}));
}

}  // namespace
