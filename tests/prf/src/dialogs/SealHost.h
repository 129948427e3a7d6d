// A host folder for the seal tests: the host folder's seal folder, seal files
// written from bitmaps made to measure, and checks that error texts hold no
// code byte and no load name.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib/foundation/ExtString.h"
#include "platform/image/Bmp.h"
#include "platform/rtl/Encoding.h"
#include "prf/src/dialogs/SealFolders.h"
#include "prf/src/dialogs/SealImage.h"
#include "tests/support/TempFolder.h"

// The plain BMP of dib as a seal bitmap.
inline TSealBitmap SealBitmapOf(const rtl::image::Dib& dib) {
  TSealBitmap bitmap;
  bitmap.LoadFromBmp(rtl::image::WriteBmp(dib), "test");
  return bitmap;
}

// A white picture of 24 bits.
inline rtl::image::Dib WhiteDib(int width, int height) {
  rtl::image::Dib dib;
  dib.width = width;
  dib.height = height;
  dib.rows.assign(dib.Stride() * static_cast<size_t>(height), '\0');
  for (int y = 0; y < height; ++y)
    dib.rows.replace(dib.Stride() * y, 3 * static_cast<size_t>(width), 3 * static_cast<size_t>(width), '\xFF');
  return dib;
}

// The error text holds neither the code of pin nor a load name with it.
inline void ExpectNoCode(const std::string& message, int32_t pin) {
  const std::string code = TKstring::EncodeInt5(pin);
  EXPECT_EQ(message.find(code), std::string::npos) << "code bytes in: " << message;
  EXPECT_EQ(message.find(std::string("5") + code), std::string::npos) << "load name in: " << message;
}

class SealHost : public ::testing::Test {
protected:
  void SetUp() override { setenv("LQN_HOST_ROOT", host_.path().c_str(), 1); }
  void TearDown() override { unsetenv("LQN_HOST_ROOT"); }

  // The seal folder's paths, and a file name below it (UTF-8).
  TDAT Dat() const { return TDAT(); }
  std::string SealPath(const std::string& name) const { return host_ / ("EInkan/" + name); }
  std::string SealWin(const std::string& name) const { return Dat().SealFolder + rtl::Utf8ToCp932(name); }

  TempFolder host_;
};
