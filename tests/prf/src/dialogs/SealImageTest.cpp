// The seal picture file: code bytes, the golden file of a white picture,
// load names, round trips over every depth, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealImage.h"
#include "tests/prf/src/dialogs/SealHost.h"

namespace {

namespace fs = std::filesystem;
using rtl::image::Dib;

// Writes each byte as two upper-case hex digits and puts one space between bytes, so "\x05\x80"
// becomes "05 80". buf holds the space, the two digits and the terminator.
std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
    out += buf;
  }
  return out;
}

// A picture of each depth the reader takes, 5 x 3 pixels in several colours
// (indices within the colour table).
std::vector<Dib> Sources() {
  // Fills 3 rows of Stride bytes with seed + 37 * i, kept to 8 bits. For example, seed 8 and i = 1
  // give 45. At 8 bits a byte is taken % 3, so every index stays below the three-entry table (45 %
  // 3 = 0). At 4 bits the mask 0x33 keeps each nibble in 0..3, within four colours.
  auto rows = [](const Dib& d, uint8_t seed) {
    std::string r(d.Stride() * 3, '\0');
    for (size_t i = 0; i < r.size(); ++i) {
      const auto byte = static_cast<uint8_t>(seed + 37 * i);
      r[i] = static_cast<char>(d.bits == 8 ? byte % 3 : d.bits == 4 ? byte & 0x33 : byte);
    }
    return r;
  };
  // The 8-bit source has height -3, a top-down picture in BMP terms, so both row orders pass
  // through the reader.
  std::vector<Dib> dibs = {
      Dib{5, 3, 1, {0xFFFFFF, 0xE03020}, false, {}, {}},
      Dib{5, 3, 4, {0xFFFFFF, 0xE03020, 0x000000, 0x00FF00}, false, {}, {}},
      Dib{5, -3, 8, {0xFFFFFF, 0xE03020, 0x102030}, false, {}, {}},
      Dib{5, 3, 16, {}, true, {0xF800, 0x07E0, 0x001F}, {}},
      Dib{5, 3, 24, {}, false, {}, {}},
      Dib{5, 3, 32, {}, false, {0xFF0000, 0x00FF00, 0x0000FF}, {}},
  };
  // The depth is used as the seed, so each depth gets its own bytes.
  for (Dib& d : dibs) d.rows = rows(d, static_cast<uint8_t>(d.bits));
  return dibs;
}

// Fixture with three ways to read a seal file: draw it, load it through TGraphicINB, or read it
// with ReadSealImage. The last two return the error message, or an empty string when loading
// succeeds.
class SealImage : public SealHost {
protected:
  // The picture as TGraphicINB draws it with the code of pin.
  rtl::gfx::Bitmap Drawn(const std::string& name, int32_t pin) const {
    TGraphicINB picture;
    picture.LoadFromFile(SealLoadName(pin, SealWin(name)));
    rtl::gfx::TRecordingDevice device(rtl::gfx::ScreenCaps(100, 100));
    rtl::gfx::TDeviceContext dc(device);
    // The decoded pixels are read after Draw, and the picture's Bitmap holds them from then on.
    picture.Draw(dc, {0, 0, 10, 10});
    return picture.Bitmap.Pixels;
  }
  // The message of the error that loading name through TGraphicINB raises.
  std::string LoadError(const std::string& name, int32_t pin) const {
    try {
      TGraphicINB picture;
      picture.LoadFromFile(SealLoadName(pin, SealWin(name)));
    } catch (const rtl::EInOutError& e) {
      return e.Message;
    }
    return {};
  }
  // Unlike LoadError, this read takes a bare file name with no load name, so no code takes part.
  std::string ReadError(const std::string& name) const {
    try {
      TSealBitmap bitmap;
      ReadSealImage(Dat(), rtl::Utf8ToCp932(name), bitmap);
    } catch (const rtl::EInOutError& e) {
      return e.Message;
    }
    return {};
  }
};

TEST(SealCode, PinTextsGiveTheirFiveCodeBytes) {
  struct Case {
    std::vector<const char*> texts;
    const char* code;
  };
  const Case cases[] = {
      {{"", "0", "0000"}, "80 80 80 80 80"}, {{"1", "001"}, "80 80 80 80 81"}, {{"32"}, "80 80 80 80 A0"},
      {{"96"}, "80 80 80 80 E0"},            {{"127"}, "80 80 80 80 FF"},       {{"12345678"}, "80 85 F1 C2 CE"},
      {{"99999999"}, "80 AF D7 C1 FF"},
  };
  // StrToIntEx turns each text into a number and EncodeInt5 turns that number into five bytes. All
  // texts in one row must give that row's bytes.
  for (const Case& c : cases)
    for (const char* text : c.texts) EXPECT_EQ(Hex(TKstring::EncodeInt5(TKstring::StrToIntEx(text))), c.code) << text;
}

TEST_F(SealImage, AWhitePictureUnderPinOneIsTheGoldenFile) {
  WriteSealImage(Dat(), "a.INB", 1, SealBitmapOf(WhiteDib(2, 1)));
  const std::string file = host_.Read("EInkan/a.INB");
  // 68 bytes = a 6-byte head (the length byte 05 and five code bytes) + 54 BMP header bytes + one
  // row of 2 x 3 = 6 pixel bytes, padded to a stride of 8.
  ASSERT_EQ(file.size(), 68u);
  EXPECT_EQ(Hex(file.substr(0, 6)), "05 80 80 80 80 81");
  EXPECT_EQ(file.substr(6, 2), "BM");
  // Bytes 6 to 59 keep the BMP header unscrambled.
  EXPECT_EQ(file.substr(6, 54), rtl::image::WriteBmp(WhiteDib(2, 1)).substr(0, 54));
  // The 8 row bytes from offset 60 on are stored scrambled and must match these fixed bytes.
  EXPECT_EQ(Hex(file.substr(60)), "ED CE 62 57 B0 30 D3 9F");
}

TEST_F(SealImage, LoadNamesTakeExactlyFiveCodeBytes) {
  for (int32_t pin : {1, 96}) {  // codes ending in the lead bytes 0x81 and 0xE0
    // 表 ends in the byte 0x5C. A parser that read the code bytes as CP932 characters would split
    // this name at the wrong place, so exactly five bytes after the "5" must be taken.
    const std::string path = "\\x\\" + rtl::Utf8ToCp932(Utf8(u8"表.INB"));
    const TSealLoadName name = ParseSealLoadName(SealLoadName(pin, path));
    EXPECT_EQ(name.Code, TKstring::EncodeInt5(pin));
    EXPECT_EQ(name.Path, path);
  }
  // A length of 0 takes no code bytes, so the path begins right after the digit.
  EXPECT_EQ(ParseSealLoadName("0\\a.INB").Path, "\\a.INB");
  // The length 5 is followed by only two bytes, so the name is too short. The next name has no
  // length digit at all.
  EXPECT_THROW(ParseSealLoadName("5\x80\x80"), rtl::EInOutError);
  EXPECT_THROW(ParseSealLoadName("x\\a.INB"), rtl::EInOutError);
}

TEST_F(SealImage, EveryDepthRoundTripsAndAWrongPinShowsNoise) {
  for (const Dib& source : Sources()) {
    SCOPED_TRACE(source.bits);
    const TSealBitmap bitmap = SealBitmapOf(source);
    WriteSealImage(Dat(), "a.INB", 4711, bitmap);
    TSealBitmap read;
    ReadSealImage(Dat(), "a.INB", read);
    EXPECT_EQ(read.Bytes(), bitmap.Bytes());
    // The stored file keeps the bitmap's 54 header bytes unscrambled at offset 6.
    EXPECT_EQ(host_.Read("EInkan/a.INB").substr(6, 54), bitmap.Bytes().substr(0, 54));

    const rtl::gfx::Bitmap seal = rtl::image::DecodeDib(source);
    EXPECT_EQ(Drawn("a.INB", 4711), seal);
    // A wrong PIN changes only the pixel bytes. The header is unscrambled, so the size still
    // matches.
    const rtl::gfx::Bitmap noise = Drawn("a.INB", 4712);
    EXPECT_EQ(noise.width, seal.width);
    EXPECT_EQ(noise.height, seal.height);
    EXPECT_NE(noise.pixels, seal.pixels);
  }
}

TEST_F(SealImage, APinChangeKeepsTheBitmapAndTheOldPinNoLongerDecodes) {
  for (const Dib& source : Sources()) {
    SCOPED_TRACE(source.bits);
    WriteSealImage(Dat(), "a.INB", 1, SealBitmapOf(source));
    TSealBitmap bitmap;
    ReadSealImage(Dat(), "a.INB", bitmap);
    // The file is rewritten from the decoded bitmap, under the largest PIN in the code table.
    WriteSealImage(Dat(), "a.INB", 99999999, bitmap);
    TSealBitmap changed;
    ReadSealImage(Dat(), "a.INB", changed);
    EXPECT_EQ(changed.Bytes(), bitmap.Bytes());
    EXPECT_EQ(Drawn("a.INB", 99999999), rtl::image::DecodeDib(source));
    EXPECT_NE(Drawn("a.INB", 1), rtl::image::DecodeDib(source));
  }
}

TEST_F(SealImage, DamagedFilesFailWithTheLoadersErrorNamingThePathOnly) {
  WriteSealImage(Dat(), "good.INB", 96, SealBitmapOf(WhiteDib(7, 5)));
  const std::string good = host_.Read("EInkan/good.INB");
  // A seal of exactly 100 bytes: 8 bits, 4 x 8 pixels, two colours.
  WriteSealImage(Dat(), "hundred.INB", 96,
                 SealBitmapOf(Dib{4, 8, 8, {0xFFFFFF, 0}, false, {}, std::string(32, '\0')}));
  const std::string hundred = host_.Read("EInkan/hundred.INB");
  ASSERT_EQ(hundred.size(), 100u);
  // Returns a copy of bytes with values written one after another from offset at.
  const auto with = [](std::string bytes, size_t at, std::initializer_list<int> values) {
    for (int v : values) bytes[at++] = static_cast<char>(v);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool headerLengthUsed;  // only TGraphicINB reads byte 0
  };
  // File offsets are BMP offsets + 6, so offsets 24, 28, 34 and 36 hold width, height, depth and
  // compression. F5 01 is 501 little-endian, and 0B FE FF FF is -501. In the 100-byte file a
  // header length of 200 reaches past the end.
  const Case cases[] = {
      {"5 bytes", good.substr(0, 5), false},
      {"59 bytes", good.substr(0, 59), false},
      {"BM missing", with(good, 6, {'X'}), false},
      {"byte 0 is 0", with(hundred, 0, {0}), true},
      {"byte 0 is 200", with(hundred, 0, {200}), true},
      {"width 0", with(good, 24, {0, 0, 0, 0}), false},
      {"width 501", with(good, 24, {0xF5, 0x01, 0, 0}), false},
      {"height -501", with(good, 28, {0x0B, 0xFE, 0xFF, 0xFF}), false},
      {"depth 7", with(good, 34, {7, 0}), false},
      {"run-length packing", with(good, 36, {1, 0, 0, 0}), false},
      {"rows past the end", good.substr(0, good.size() - 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.Write("EInkan/bad.INB", c.bytes);
    const std::string path = rtl::Utf8ToCp932(SealPath("bad.INB"));
    const std::string loaded = LoadError("bad.INB", 96);
    EXPECT_NE(loaded.find(path), std::string::npos) << loaded;
    ExpectNoCode(loaded, 96);
    // ReadSealImage never reads byte 0, so those two files are not checked through it.
    if (c.headerLengthUsed) continue;
    const std::string read = ReadError("bad.INB");
    EXPECT_NE(read.find(path), std::string::npos) << read;
    ExpectNoCode(read, 96);
  }
  // A missing file named without a code must still give an error that names its full path.
  const std::string missing = ReadError("missing.INB");
  EXPECT_NE(missing.find(rtl::Utf8ToCp932(SealPath("missing.INB"))), std::string::npos) << missing;
}

TEST_F(SealImage, TheScrambledPartIsNeverAReasonToRefuseAFile) {
  // A sample seal with every byte from 60 on at random: noise of its size.
  std::ifstream sample(fs::path(LQN_SAMPLES_DIR) / "EInkan" / Utf8(u8"測定.INB"), std::ios::binary);
  // The whole sample is read as bytes, and the plain header before kSealScrambledAt is kept.
  std::string noise(std::istreambuf_iterator<char>(sample), {});
  ASSERT_GT(noise.size(), kSealScrambledAt);
  // A fixed seed gives the same noise on every run.
  std::mt19937 random(1405);
  // The cast to char keeps only the low 8 bits of each draw.
  for (size_t i = kSealScrambledAt; i < noise.size(); ++i) noise[i] = static_cast<char>(random());
  host_.Write("EInkan/noise.INB", noise);
  const rtl::gfx::Bitmap drawn = Drawn("noise.INB", 1);
  // The size comes from the unscrambled header, so random pixel bytes still draw at 75 x 75.
  EXPECT_EQ(drawn.width, 75);
  EXPECT_EQ(drawn.height, 75);

  // Indices beyond the colour table; masks of noise.
  WriteSealImage(Dat(), "index.INB", 7,
                 SealBitmapOf(Dib{2, 1, 8, {0xFFFFFF}, false, {}, std::string("\x00\xC8\x00\x00", 4)}));
  // The rows hold index 0 and then index 0xC8 (200), against a table of one colour. The first
  // pixel is the table's colour, and the index beyond the table gives 0.
  EXPECT_EQ(Drawn("index.INB", 7).pixels, (std::vector<uint32_t>{0xFFFFFF, 0}));
  WriteSealImage(Dat(), "masks.INB", 7,
                 SealBitmapOf(Dib{2, 1, 16, {}, true, {0xDEADBEEF, 0x12345678, 0xFFFF0001}, std::string(4, '\xA5')}));
  // Whatever the masks are, each drawn pixel stays within 24 bits.
  for (uint32_t pixel : Drawn("masks.INB", 7).pixels) EXPECT_LE(pixel, 0xFFFFFFu);
}

}  // namespace
