/*
 * Checks the picture decoders against files in a temporary folder. PNG and JPEG files come from
 * WritePng and WriteJpeg, and BMP files from byte builders; each is read back through its format's
 * decoder, DecodePicture or ReadPictureInfo. PNG and BMP must come back exactly, while JPEG must
 * come within a channel distance. Failures are judged by how the EInOutError message starts, and
 * the fixture's DecodeError captures that message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using rtl::gfx::Bitmap;
using namespace rtl::image;

// Red is 40x and green is 50y, each modulo 256, with blue 0x80; for example (7, 6) gives 0x182C80.
uint32_t Pattern(int x, int y) { return static_cast<uint32_t>((x * 40) % 256 << 16 | (y * 50) % 256 << 8 | 0x80); }

// The largest channel difference between two pixels.
int Distance(uint32_t a, uint32_t b) {
  // Takes blue, green and red in turn and keeps the largest absolute difference, so 0xFF0000
  // against 0xE80010 gives 23.
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

class PictureTest : public ::testing::Test {
protected:
  TempFolder dir;

  // The message of the error decoding path raises; empty when none.
  static std::string DecodeError(const std::string& path) {
    try {
      // Also returns empty when decoding succeeds, and then a prefix check against a non-empty
      // message fails.
      DecodePicture(path);
    } catch (const rtl::EInOutError& e) {
      return e.Message;
    }
    return {};
  }
};

TEST_F(PictureTest, PngDecodesExactly) {
  Bitmap b = MakeBitmap(7, 5, Pattern);
  WritePng(dir / "a.png", b);
  EXPECT_EQ(DecodePng(dir / "a.png"), b);
  PictureInfo info = ReadPictureInfo(dir / "a.png");
  EXPECT_EQ(info.format, PictureFormat::Png);
  EXPECT_EQ(info.width, 7);
  EXPECT_EQ(info.height, 5);
}

TEST_F(PictureTest, PngTransparencyIsComposedOntoWhite) {
  Bitmap b = MakeBitmap(3, 1, [](int, int) { return 0x0000FFu; });
  // The third argument gives each pixel's alpha: fully transparent, opaque, and about half.
  WritePng(dir / "a.png", b, {0, 255, 128});
  Bitmap d = DecodePng(dir / "a.png");
  EXPECT_EQ(d.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(d.At(1, 0), 0x0000FFu);
  // Half transparent: a light blue (libpng composes in linear light).
  const uint32_t half = d.At(2, 0);
  EXPECT_EQ(half & 0xFF, 0xFFu);
  EXPECT_EQ(half >> 16, (half >> 8) & 0xFF);
  EXPECT_GT(half >> 16, 0x60u);
  EXPECT_LT(half >> 16, 0xE0u);
}

TEST_F(PictureTest, JpegDecodesCloseToTheOriginal) {
  Bitmap b = MakeBitmap(32, 16, [](int x, int) { return x < 16 ? 0xFF0000u : 0x0000FFu; });
  WriteJpeg(dir / "a.jpg", b);
  Bitmap d = DecodeJpeg(dir / "a.jpg");
  ASSERT_EQ(d.width, 32);
  ASSERT_EQ(d.height, 16);
  // Both points lie well inside their halves, away from the colour edge at x = 16.
  EXPECT_LE(Distance(d.At(4, 8), 0xFF0000), 24);
  EXPECT_LE(Distance(d.At(27, 8), 0x0000FF), 24);
}

TEST_F(PictureTest, JpegScaledDecodingRoundsSidesUp) {
  WriteJpeg(dir / "a.jpg", MakeBitmap(100, 60, Pattern));
  struct Case {
    int denom, width, height;
  };
  // Sides are divided and rounded up: 100 / 8 = 12.5 gives 13, and 60 / 8 = 7.5 gives 8.
  for (Case c : {Case{1, 100, 60}, Case{2, 50, 30}, Case{4, 25, 15}, Case{8, 13, 8}}) {
    Bitmap d = DecodeJpeg(dir / "a.jpg", c.denom);
    EXPECT_EQ(d.width, c.width) << c.denom;
    EXPECT_EQ(d.height, c.height) << c.denom;
    EXPECT_EQ(d.pixels.size(), size_t(c.width) * c.height);
  }
  PictureInfo info = ReadPictureInfo(dir / "a.jpg");
  EXPECT_EQ(info.format, PictureFormat::Jpeg);
  EXPECT_EQ(info.width, 100);
  EXPECT_EQ(info.height, 60);
  EXPECT_THROW(DecodeJpeg(dir / "a.jpg", 3), rtl::EInOutError);
}

TEST_F(PictureTest, BmpVariantsDecode) {
  const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
  struct Case {
    const char* name;
    std::string file;
    std::vector<uint32_t> expected;  // 2 x 2, top row first
  };
  // As these cases use BmpFile, its arguments are header size (12 is the core header), width,
  // height (negative means top-down), bits per pixel, compression (3 with masks), palette, masks
  // and row bytes.
  const Case cases[] = {
      {"24 bits bottom-up", BmpFile(40, 2, 2, 24, 0, {}, {}, Bytes({0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0})),
       {blue, green, red, white}},
      {"24 bits top-down", BmpFile(40, 2, -2, 24, 0, {}, {}, Bytes({0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0})),
       {red, white, blue, green}},
      {"8 bits palette", BmpFile(40, 2, 2, 8, 0, {red, green, blue}, {}, Bytes({2, 1, 0, 0, 0, 7, 0, 0})),
       {red, 0, blue, green}},
      {"4 bits palette", BmpFile(40, 2, 2, 4, 0, {red, green}, {}, Bytes({0x10, 0, 0, 0, 0x01, 0, 0, 0})),
       {red, green, green, red}},
      {"1 bit palette", BmpFile(40, 2, 2, 1, 0, {0, white}, {}, Bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0})),
       {white, 0, 0, white}},
      {"core header", BmpFile(12, 2, 2, 8, 0, {red, blue}, {}, Bytes({1, 1, 0, 0, 0, 0, 0, 0})),
       {red, red, blue, blue}},
      {"16 bits 5-5-5", BmpFile(40, 2, 1, 16, 0, {}, {}, Bytes({0x00, 0x7C, 0x1F, 0x00})), {red, blue}},
      {"32 bits with masks",
       BmpFile(40, 2, 1, 32, 3, {}, {0x000000FF, 0x0000FF00, 0x00FF0000}, Bytes({255, 0, 0, 0, 0, 0, 255, 0})),
       {red, blue}},
  };
  for (const Case& c : cases) {
    dir.Write("a.bmp", c.file);
    Bitmap d = DecodePicture(dir / "a.bmp");
    EXPECT_EQ(d.pixels, c.expected) << c.name;
  }
}

TEST_F(PictureTest, BmpWrittenByTheHelperRoundTrips) {
  Bitmap b = MakeBitmap(5, 3, Pattern);
  // Bmp24Bytes writes a 24-bit file of the bitmap, and DecodeBmp must return that bitmap exactly.
  dir.Write("a.bmp", Bmp24Bytes(b));
  EXPECT_EQ(DecodeBmp(dir / "a.bmp"), b);
  EXPECT_EQ(ReadPictureInfo(dir / "a.bmp").width, 5);
}

TEST_F(PictureTest, DamagedFilesAreRejected) {
  Bitmap b = MakeBitmap(64, 64, Pattern);
  WriteJpeg(dir / "full.jpg", b);
  WritePng(dir / "full.png", b);
  // The JPEG and PNG bytes are read back so they can be cut or overwritten.
  const std::string jpeg = dir.Read("full.jpg"), png = dir.Read("full.png"), bmp = Bmp24Bytes(b);
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // Cut data reports truncation, unparsable bytes report damage, compression 1 is refused, zero
  // width has no pixels, and 8200 pixels a side is too large.
  const Case cases[] = {
      {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2), "JPEG file is truncated"},
      {"jpeg with garbage after its start", jpeg.substr(0, 3) + std::string(200, 'x'), "JPEG file is damaged"},
      {"png cut in half", png.substr(0, png.size() / 2), "PNG file is damaged"},
      {"png signature only", png.substr(0, 8), "PNG file is damaged"},
      {"bmp without its last row", bmp.substr(0, bmp.size() - 10), "BMP file is truncated"},
      {"bmp header only", bmp.substr(0, 20), "BMP file is damaged"},
      {"bmp run-length packed", BmpFile(40, 2, 2, 8, 1, {0}, {}, std::string(8, '\0')), "BMP packing is not one we read"},
      {"bmp of no width", BmpFile(40, 0, 2, 24, 0, {}, {}, {}), "Picture has no pixels"},
      {"bmp of 8200 x 8200 pixels", BmpFile(40, 8200, 8200, 24, 0, {}, {}, {}), "Picture is too large"},
      {"no picture", "hello", "Not a picture we read"},
  };
  for (const Case& c : cases) {
    dir.Write("bad", c.bytes);
    // Each message must begin with the expected text; the full message is printed on failure.
    EXPECT_EQ(DecodeError(dir / "bad").rfind(c.message, 0), 0u) << c.name << ": " << DecodeError(dir / "bad");
  }
  // A missing file has its own message.
  EXPECT_EQ(DecodeError(dir / "missing").rfind("Cannot open the picture", 0), 0u);
}

TEST_F(PictureTest, PicturesWiderThanTheLimitAreRejectedBeforeDecoding) {
  // The width alone goes past kMaxPictureSide, so each of the three formats must report the size
  // even though the picture has a single row.
  Bitmap wide = MakeBitmap(kMaxPictureSide + 8, 1, [](int, int) { return 0u; });
  WriteJpeg(dir / "wide.jpg", wide);
  WritePng(dir / "wide.png", wide);
  dir.Write("wide.bmp", Bmp24Bytes(wide));
  for (const char* name : {"wide.jpg", "wide.png", "wide.bmp"})
    EXPECT_EQ(DecodeError(dir / name).rfind("Picture is too large", 0), 0u) << name;
}

}  // namespace
