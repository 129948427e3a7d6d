/*
 * Tests how host::PaperCaps turns a paper code and a dpi into device caps, and how
 * host::MaxPictureDpi picks the finest dpi whose picture fits the Cairo device. The low byte of a
 * code picks a listed paper, and bits 0x40 and 0x80 pick its orientation. Bits 8 to 19 hold a free
 * width in mm and bits 20 up hold a free height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/app/PaperCaps.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/rtl/Errors.h"

namespace {

TEST(PaperCaps, ThePrinterHasThePaperOfTheCode) {
  struct Case {
    int32_t code;
    int dpi;
    int width, height;
  };
  // At 254 dpi one pixel is a tenth of a mm, so 210 mm at 600 dpi is 210 / 25.4 * 600 = 4960.6,
  // which rounds to 4961.
  const Case cases[] = {
      {4, 600, 4961, 7016},        // A4 portrait: 210 x 297 mm
      {68, 600, 7016, 4961},       // A4 landscape
      {67, 100, 1654, 1169},       // A3 landscape: 420 x 297 mm
      {0x80 | 12, 254, 3640, 2570},  // B4 with the other orientation bit
      {0xC0 | 3, 254, 2970, 4200},   // both orientation bits: as listed
      {(100 << 20) | (50 << 8), 254, 500, 1000},  // a free size of 50 x 100 mm
  };
  for (const Case& c : cases) {
    rtl::gfx::DeviceCaps caps = host::PaperCaps(c.code, c.dpi);
    EXPECT_EQ(caps.physicalWidth, c.width) << c.code;
    EXPECT_EQ(caps.physicalHeight, c.height) << c.code;
    EXPECT_EQ(caps.logPixelsX, c.dpi);
    EXPECT_EQ(caps.logPixelsY, c.dpi);
    // The printable area loses the same offset on both sides of the paper.
    EXPECT_EQ(caps.horzRes, caps.physicalWidth - 2 * caps.physicalOffsetX);
    EXPECT_EQ(caps.vertRes, caps.physicalHeight - 2 * caps.physicalOffsetY);
    EXPECT_EQ(caps.technology, rtl::gfx::Technology::RasterPrinter);
  }
  EXPECT_EQ(host::PaperCaps(4, 254).physicalOffsetX, 40);  // 4 mm
}

TEST(PaperCaps, ThePictureOfThePaperFitsAtItsFinestResolution) {
  // The last code is a free size 10 mm wide and 4095 mm high, which gives the longest side the
  // caps can hold.
  for (int32_t code : {4, 67, 12, (4095 << 20) | (10 << 8)}) {
    const int finest = host::MaxPictureDpi(code);
    auto longest = [&](int dpi) {
      rtl::gfx::DeviceCaps caps = host::PaperCaps(code, dpi);
      return std::max(caps.physicalWidth, caps.physicalHeight);
    };
    // The finest dpi is the largest that fits, so one dpi more must overflow the picture side.
    EXPECT_LE(longest(finest), rtl::gfx::TCairoDevice::kMaxPictureSide) << code;
    EXPECT_GT(longest(finest + 1), rtl::gfx::TCairoDevice::kMaxPictureSide) << code;
  }
  EXPECT_EQ(host::MaxPictureDpi(67), 1981);  // A3: 420 mm
}

TEST(PaperCaps, ACodeWithoutASizeIsRefused) {
  EXPECT_THROW(host::MaxPictureDpi(5), rtl::ESettingsError);
  EXPECT_THROW(host::PaperCaps(5, 600), rtl::ESettingsError);
  // This code has a free width of 50 mm but a height of zero, so it has no size.
  EXPECT_THROW(host::PaperCaps(50 << 8, 600), rtl::ESettingsError);
}

}  // namespace
