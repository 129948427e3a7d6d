// The sample project's seals: the committed files are what the program
// writes now, and each decodes with the PIN that samples/README.md gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "host/sketch/SampleSeals.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealImage.h"
#include "prf/src/dialogs/SealRegister.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The committed seal folder lies below the samples directory that the build passes in as
// LQN_SAMPLES_DIR, and every test here reads it or compares against it.
const fs::path kSealFolder = fs::path(LQN_SAMPLES_DIR) / "EInkan";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened yields an empty string, so a missing committed file makes the
  // byte comparison fail instead of throwing.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The PIN of each seal file that the README's seal table gives.
std::map<std::string, int32_t> ReadmePins() {
  std::map<std::string, int32_t> pins;
  const std::string readme = Bytes(fs::path(LQN_SAMPLES_DIR) / "README.md");
  // Group 1 is the back-quoted file name ending in .INB and group 2 the digits of the next cell.
  // Rows of any other shape are skipped, and a file listed twice keeps its last PIN.
  const std::regex row(R"(\| [^|]+ \| `([^`]+\.INB)` \| (\d+) \|)");
  for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it)
    pins[(*it)[1]] = std::stoi((*it)[2]);
  return pins;
}

// The seal in the samples' folder as drawn with the code of pin.
rtl::gfx::Bitmap Drawn(const std::string& file, int32_t pin) {
  TGraphicINB picture;
  // SealLoadName pairs the pin with the Windows form of the path, so the same file is read with
  // whatever PIN the caller gives.
  picture.LoadFromFile(SealLoadName(pin, rtl::FromLinuxPath((kSealFolder / file).string())));
  rtl::gfx::TRecordingDevice device(rtl::gfx::ScreenCaps(200, 200));
  rtl::gfx::TDeviceContext dc(device);
  // The result is taken from the picture's own bitmap after Draw, not from what the device
  // recorded.
  picture.Draw(dc, {0, 0, 100, 100});
  return picture.Bitmap.Pixels;
}

TEST(SampleSeals, CommittedFilesAreWhatTheWriterMakes) {
  TempFolder tmp;
  // Writes a fresh set into a temporary folder, then compares each file byte for byte with the
  // committed file of the same name.
  WriteSampleSeals(tmp.Linux("EInkan"));
  int files = 0;
  for (const fs::directory_entry& made : fs::directory_iterator(tmp.path() / "EInkan")) {
    SCOPED_TRACE(made.path().filename().string());
    ++files;
    EXPECT_EQ(Bytes(made.path()), Bytes(kSealFolder / made.path().filename()));
  }
  EXPECT_EQ(files, 4);
  // Equal counts mean the committed folder holds no file that the writer no longer makes; the
  // writer makes four files, while SampleSeals holds three seals.
  EXPECT_EQ(files, static_cast<int>(std::distance(fs::directory_iterator(kSealFolder), {})));
}

TEST(SampleSeals, EachDecodesWithTheReadmesPinAndShowsNoiseWithAnother) {
  const std::map<std::string, int32_t> pins = ReadmePins();
  ASSERT_EQ(pins.size(), 3u);
  for (const TSampleSeal& seal : SampleSeals()) {
    // Seal names are held in CP932 and are converted to UTF-8 so they match the keys read from the
    // README.
    const std::string file = rtl::Cp932ToUtf8(seal.FileName) + ".INB";
    SCOPED_TRACE(file);
    ASSERT_TRUE(pins.count(file));
    EXPECT_EQ(pins.at(file), seal.Pin);
    const rtl::gfx::Bitmap picture = rtl::image::DecodeDib(seal.Picture);
    EXPECT_EQ(Drawn(file, pins.at(file)), picture);
    // Three wrong PINs (zero, the next number and 99999999) must each draw pixels unlike the
    // stored picture.
    for (int32_t other : {0, pins.at(file) + 1, 99999999}) EXPECT_NE(Drawn(file, other).pixels, picture.pixels);
  }
}

TEST(SampleSeals, CoverTheDepthsAndTheCodesTheFormatMustKeep) {
  const std::vector<TSampleSeal> seals = SampleSeals();
  ASSERT_EQ(seals.size(), 3u);
  EXPECT_EQ(seals[0].Picture.bits, 24);
  EXPECT_NE(seals[0].Picture.Stride(), 3u * seals[0].Picture.width);  // rows padded
  EXPECT_EQ(seals[1].Picture.bits, 8);
  EXPECT_FALSE(seals[1].Picture.palette.empty());
  EXPECT_EQ(seals[2].Picture.bits, 1);
  EXPECT_EQ(seals[0].Pin, 1);   // code ending in the lead byte 0x81
  EXPECT_EQ(seals[1].Pin, 96);  // code ending in the lead byte 0xE0
  EXPECT_GE(seals[2].Pin, 10000000);
  EXPECT_EQ(seals[0].FileName, "測定");
  for (const TSampleSeal& seal : seals) {
    EXPECT_LE(seal.Picture.width, kMaxSealSide);
    // The height is taken as an absolute value because a DIB stores top-down rows as a negative
    // height.
    EXPECT_LE(std::abs(seal.Picture.height), kMaxSealSide);
  }
}

TEST(SampleSeals, TheRegisterListsTheThreeSeals) {
  TempFolder host;
  // The register is read from a copy of the seal folder below a temporary host root, which is
  // given as a Windows path.
  fs::copy(kSealFolder, host.path() / "EInkan");
  rtl::TStringList list;
  LoadRegister(TDAT(host.Win()), list);
  ASSERT_EQ(SealCount(list), 3);
  EXPECT_EQ(list[0], "測定");
  EXPECT_EQ(SealFileLine(list, 0), "測定.INB");
  EXPECT_EQ(list[2], "100");
}

}  // namespace
