#include <gtest/gtest.h>

#include "platform/gfx/Types.h"

namespace rtl::gfx {
namespace {

TEST(Bitmap, FromBottomUpDibRowsWithPadding) {
  // 2 x 2 pixels, 24 bits, rows padded to 8 bytes; the bottom row comes first.
  const uint8_t bits[] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xAA, 0xAA,   // bottom: red, green
                          0xFF, 0x00, 0x00, 0x10, 0x20, 0x30, 0xAA, 0xAA};  // top: blue, (0x30, 0x20, 0x10)
  Bitmap b = Bitmap::FromDib(bits, 2, 2, 24, 8, true);
  EXPECT_EQ(b.pixels, (std::vector<uint32_t>{0x0000FF, 0x302010, 0xFF0000, 0x00FF00}));
}

TEST(Bitmap, FromTopDown32BitDib) {
  const uint8_t bits[] = {0x01, 0x02, 0x03, 0xEE, 0x04, 0x05, 0x06, 0xEE};
  Bitmap b = Bitmap::FromDib(bits, 2, 1, 32, 8, false);
  EXPECT_EQ(b.pixels, (std::vector<uint32_t>{0x030201, 0x060504}));
}

}  // namespace
}  // namespace rtl::gfx
