// BMP files in memory: the reader on bytes, the writer, and the plain form.
#include <gtest/gtest.h>

#include <string>

#include "platform/image/Bmp.h"
#include "platform/rtl/Errors.h"
#include "tests/support/PictureFiles.h"

namespace {

using namespace rtl::image;

// Colours are 0xRRGGBB values, as both the palettes and the decoded pixels use them.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A bitmap of each depth, 3 pixels wide (rows padded) and 2 high.
std::vector<Dib> Depths() {
  // The fields run: width, height, bit depth, palette, whether masks are stored, masks, rows. Each
  // row takes four bytes here even at one bit, so two rows make eight.
  Dib one{3, 2, 1, {kWhite, kRed}, false, {}, Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0})};
  Dib four{3, 2, 4, {kRed, kGreen, kBlue}, false, {}, Bytes({0x01, 0x20, 0, 0, 0x21, 0x00, 0, 0})};
  // A negative height stores the rows top-down.
  Dib eight{3, -2, 8, {kRed, kGreen, kBlue, kWhite}, false, {}, Bytes({0, 1, 2, 0, 3, 2, 1, 0})};
  Dib sixteen{3, 2, 16, {}, true, {0xF800, 0x07E0, 0x001F},
              Bytes({0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0})};
  Dib plain16{3, 2, 16, {}, false, {0x7C00, 0x03E0, 0x001F}, std::string(16, '\x10')};
  // Three 24-bit pixels take nine bytes, padded to twelve, so two rows make 24.
  Dib twentyFour{3, 2, 24, {}, false, {}, std::string(24, '\x7F')};
  Dib thirtyTwo{3, 2, 32, {}, true, {0x00FF0000, 0x0000FF00, 0x000000FF}, std::string(24, '\xC0')};
  return {one, four, eight, sixteen, plain16, twentyFour, thirtyTwo};
}

TEST(Bmp, WrittenBitmapsReadBackAndAreTakenByteForByte) {
  for (const Dib& dib : Depths()) {
    SCOPED_TRACE(dib.bits);
    const std::string file = WriteBmp(dib);
    EXPECT_EQ(ReadDib(file, "a.bmp"), dib);
    // Written files are already in the plain form, so PlainBmp hands them back unchanged.
    EXPECT_EQ(PlainBmp(file, "a.bmp"), file);
    EXPECT_EQ(file.substr(0, 2), "BM");
    // Only the low two bytes of the little-endian size field are compared.
    EXPECT_EQ(static_cast<size_t>(static_cast<uint8_t>(file[2]) | static_cast<uint8_t>(file[3]) << 8), file.size());
    EXPECT_EQ(file[14], 40);
    // The size is a 14-byte file header, a 40-byte info header, 12 bytes of masks when stored, 4
    // bytes per colour and two rows; the 8-bit case gives 54 + 16 + 8 = 78.
    EXPECT_EQ(file.size(), 54 + (dib.bitFields ? 12 : 0) + 4 * dib.palette.size() + 2 * dib.Stride());
  }
}

TEST(Bmp, BytesInMemoryDecodeAsTheFileReaderDecodes) {
  // Depths()[2] is the 8-bit bitmap with height -2.
  const Dib eight = Depths()[2];
  const rtl::gfx::Bitmap pixels = DecodeBmpBytes(WriteBmp(eight), "a.bmp");
  ASSERT_EQ(pixels.width, 3);
  ASSERT_EQ(pixels.height, 2);
  // Stored top-down: the first row is the top one.
  EXPECT_EQ(pixels.pixels, (std::vector<uint32_t>{kRed, kGreen, kBlue, kWhite, kBlue, kGreen}));
}

// Other forms our reader takes are written anew in the plain form with the
// same depth, colours and rows.
TEST(Bmp, OtherFormsBecomeThePlainFormOfTheSameBitmap) {
  // The three sources differ from the plain form by a 12-byte core header, by bytes after the
  // rows, and by a planes field of 2 at offset 26.
  const std::string rows = Bytes({0, 1, 0, 0, 1, 0, 0, 0});
  const std::string core = BmpFile(12, 2, 2, 8, 0, {kRed, kBlue}, {}, rows);
  const std::string trailing = BmpFile(40, 2, 2, 8, 0, {kRed, kBlue}, {}, rows) + "tail";
  std::string planes = BmpFile(40, 2, 2, 8, 0, {kRed, kBlue}, {}, rows);
  planes[26] = 2;
  for (const std::string& source : {core, trailing, planes}) {
    const std::string plain = PlainBmp(source, "a.bmp");
    EXPECT_NE(plain, source);
    EXPECT_EQ(PlainBmp(plain, "a.bmp"), plain);
    EXPECT_EQ(ReadDib(plain, "a.bmp"), (Dib{2, 2, 8, {kRed, kBlue}, false, {}, rows}));
    EXPECT_EQ(DecodeBmpBytes(plain, "a.bmp"), DecodeBmpBytes(source, "a.bmp"));
  }
}

TEST(Bmp, ScrambledColourDataNeverLeavesItsRange) {
  // Indices beyond the colour table are black; masks of any bits give channels 0-255.
  const Dib beyond{2, 1, 8, {kWhite}, false, {}, Bytes({0, 200, 0, 0})};
  EXPECT_EQ(DecodeDib(beyond).pixels, (std::vector<uint32_t>{kWhite, 0}));
  const Dib noise{2, 1, 32, {}, true, {0xFFFFFFFF, 0x80000001, 0x7FFFFFFE},
                  Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0x80})};
  // An all-ones pixel under these masks decodes to white.
  for (uint32_t pixel : DecodeDib(noise).pixels) EXPECT_LE(pixel, 0xFFFFFFu);
  EXPECT_EQ(DecodeDib(noise).pixels[0], kWhite);
}

TEST(Bmp, DamagedBytesNameTheGivenNameOnly) {
  const std::string file = WriteBmp(Depths()[5]);
  // Each cut input must raise EInOutError naming the name passed in; no file of that name exists,
  // since the bytes come from memory.
  for (const std::string& bytes : {file.substr(0, 30), file.substr(0, file.size() - 1), std::string("BM")}) {
    try {
      ReadDib(bytes, "/x/seal.INB");
      ADD_FAILURE() << "taken";
    } catch (const rtl::EInOutError& e) {
      EXPECT_NE(e.Message.find("/x/seal.INB"), std::string::npos) << e.Message;
    }
  }
}

}  // namespace
