/*
 * Builds icon files in memory and checks what DecodeIcon makes of them after they are written to a
 * temporary folder. IconImage lays out one 32-bit image: header, colour rows and a 1-bit mask.
 * IconFile wraps images in a directory whose entries give each image's size and offset. The cases
 * check that the largest image is chosen, that masked pixels turn white and alpha is composed onto
 * white, and that broken or oversized files raise EInOutError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using rtl::gfx::Bitmap;

// The image of an icon: a 40-byte header (height doubled), 32-bit colour
// rows bottom-up, then the 1-bit mask rows bottom-up. headerWidth and
// headerHeight override the header's size.
std::string IconImage(const Bitmap& b, const std::vector<bool>& masked, int headerWidth = 0, int headerHeight = 0) {
  std::string s;
  PutLe(s, 40, 4);
  PutLe(s, headerWidth ? headerWidth : b.width, 4);
  PutLe(s, 2 * (headerHeight ? headerHeight : b.height), 4);
  PutLe(s, 1, 2);
  PutLe(s, 32, 2);
  // Six zero words after planes and depth complete the 40-byte header: 4 + 4 + 4 + 2 + 2 + 24.
  for (int i = 0; i < 6; ++i) PutLe(s, 0, 4);
  for (int y = b.height - 1; y >= 0; --y)
    for (int x = 0; x < b.width; ++x) PutLe(s, b.At(x, y), 4);
  // Mask rows are padded to whole 32-bit words, so a width of 4 still takes 4 bytes and a width of
  // 33 takes 8.
  const int maskStride = (b.width + 31) / 32 * 4;
  for (int y = b.height - 1; y >= 0; --y) {
    std::string row(maskStride, '\0');
    // Bits run from the high bit down: pixel x is bit 0x80 >> (x % 8) of byte x / 8.
    for (int x = 0; x < b.width; ++x)
      if (masked[static_cast<size_t>(y) * b.width + x]) row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
    s += row;
  }
  return s;
}

// An icon file of the images, each entry giving its size.
std::string IconFile(const std::vector<std::pair<int, std::string>>& images) {
  std::string s;
  PutLe(s, 0, 2);
  PutLe(s, 1, 2);
  PutLe(s, images.size(), 2);
  // Image data starts after the 6-byte directory header and 16 bytes per entry; each image then
  // follows the one before it.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (const auto& [side, bytes] : images) {
    // The width and height bytes hold the side modulo 256, so a side of 256 is stored as 0.
    s += static_cast<char>(side % 256);
    s += static_cast<char>(side % 256);
    PutLe(s, 0, 2);
    PutLe(s, 1, 2);
    PutLe(s, 32, 2);
    PutLe(s, bytes.size(), 4);
    PutLe(s, offset, 4);
    offset += static_cast<uint32_t>(bytes.size());
  }
  for (const auto& image : images) s += image.second;
  return s;
}

// Red is 16 times x and green is 16 times y, so Pixel(3, 2) is 0x302040 and no two pixels of a 4 x
// 3 image match.
uint32_t Pixel(int x, int y) { return static_cast<uint32_t>(x * 16 << 16 | y * 16 << 8 | 0x40); }

}  // namespace

TEST(DecodeIcon, TakesTheLargestImageAndWhitensMaskedPixels) {
  const Bitmap small = MakeBitmap(2, 2, Pixel), large = MakeBitmap(4, 3, Pixel);
  std::vector<bool> masked(12, false);
  // This is pixel (2, 1) of the 4-wide large image.
  masked[1 * 4 + 2] = true;
  TempFolder tmp;
  tmp.Write("a.ico", IconFile({{2, IconImage(small, std::vector<bool>(4, false))}, {4, IconImage(large, masked)}}));
  const Bitmap b = rtl::image::DecodeIcon(tmp.Linux("a.ico"));
  ASSERT_EQ(b.width, 4);
  ASSERT_EQ(b.height, 3);
  EXPECT_EQ(b.At(0, 0), Pixel(0, 0));
  EXPECT_EQ(b.At(3, 2), Pixel(3, 2));
  EXPECT_EQ(b.At(2, 1), 0xFFFFFFu);
}

TEST(DecodeIcon, AlphaIsComposedOntoWhite) {
  const Bitmap b = MakeBitmap(2, 1, [](int x, int) { return x ? 0x80000000u : 0xFF000000u; });
  TempFolder tmp;
  tmp.Write("a.ico", IconFile({{2, IconImage(b, {false, false})}}));
  const Bitmap decoded = rtl::image::DecodeIcon(tmp.Linux("a.ico"));
  // A black pixel with alpha 0x80 over white gives 255 - 128 = 127 per channel, hence 0x7F7F7F;
  // the opaque pixel stays black.
  EXPECT_EQ(decoded.At(0, 0), 0u);
  EXPECT_EQ(decoded.At(1, 0), 0x7F7F7Fu);
}

TEST(DecodeIcon, RefusesDamagedAndOversizedFiles) {
  const Bitmap b = MakeBitmap(2, 2, Pixel);
  const std::vector<bool> none(4, false);
  const std::string good = IconFile({{2, IconImage(b, none)}});
  const std::string cases[] = {
      "",
      good.substr(0, 20),                                  // entry points past the end
      good.substr(0, good.size() - 1),                     // image cut short
      IconFile({{2, IconImage(b, none, 40000, 2)}}),        // too wide
      IconFile({{2, IconImage(b, none, 2, 30000)}}),        // rows past the image
      IconFile({{2, "\x89PNG\r\n\x1A\n" + std::string(40, '\0')}}),  // compressed image
  };
  TempFolder tmp;
  for (size_t i = 0; i < std::size(cases); ++i) {
    tmp.Write("b.ico", cases[i]);
    EXPECT_THROW(rtl::image::DecodeIcon(tmp.Linux("b.ico")), rtl::EInOutError) << i;
  }
  EXPECT_THROW(rtl::image::DecodeIcon(tmp.Linux("missing.ico")), rtl::EInOutError);
}
