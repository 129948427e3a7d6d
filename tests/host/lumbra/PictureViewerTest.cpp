/*
 * Tests the picture viewer's helpers on fixed cases: JPEG reduction, proportional fitting and
 * colour modes. It then tests TPictureViewer itself, drawing into a recording device whose bitmap
 * records are inspected. Files are written into a temporary folder and opened by their
 * Windows-form path. The last test loads the viewer library and reaches it only through numbered
 * entries.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

#include "host/lumbra/PictureViewer.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

namespace gfx = rtl::gfx;

// The result is the largest denominator whose reduced picture still covers the target both ways.
// For example, 4000 x 3000 over 8 is 500 x 375, enough for 500 x 300. For a width of 600, dividing
// by 8 leaves 500, which is too little, so the answer is 4. Likewise 100 over 2 is 50, short of
// 51, so the answer is 1.
TEST(JpegScaleFor, TheLargestReductionThatStillCoversTheTarget) {
  struct Case {
    int pw, ph, w, h, denom;
  };
  const Case cases[] = {
      {4000, 3000, 500, 300, 8}, {4000, 3000, 600, 300, 4}, {4000, 3000, 4000, 3000, 1},
      {4000, 3000, 2000, 1500, 2}, {4000, 3000, 10, 10, 8}, {100, 100, 51, 10, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(JpegScaleFor(c.pw, c.ph, c.w, c.h), c.denom) << c.w << "x" << c.h;
}

// Proportions are kept and the spare space is split evenly, so 40 x 20 in 100 x 100 becomes 100 x
// 50 at y 25 to 75.
TEST(FitInto, KeepsProportionsAboutTheCentre) {
  struct Case {
    int pw, ph;
    gfx::Rect rect, fitted;
  };
  const Case cases[] = {
      {40, 20, {0, 0, 100, 100}, {0, 25, 100, 75}},
      {20, 40, {0, 0, 100, 100}, {25, 0, 75, 100}},
      {40, 20, {10, 10, 50, 30}, {10, 10, 50, 30}},
      {40, 20, {0, 100, 100, 0}, {0, 75, 100, 25}},  // an upward y axis stays upward
  };
  for (const Case& c : cases) EXPECT_EQ(FitInto(c.pw, c.ph, c.rect), c.fitted);
}

// Mode 0 returns the bitmap unchanged; in mode 2 the dark grey 0x202020 turns black just like red,
// and white stays white.
TEST(InColorMode, GreyAndBlackAndWhite) {
  gfx::Bitmap b = MakeBitmap(3, 1, [](int x, int) { return x == 0 ? 0xFF0000u : x == 1 ? 0xFFFFFFu : 0x202020u; });
  EXPECT_EQ(InColorMode(b, 0), b);
  EXPECT_EQ(InColorMode(b, 1).pixels, (std::vector<uint32_t>{0x4C4C4C, 0xFFFFFF, 0x202020}));
  EXPECT_EQ(InColorMode(b, 2).pixels, (std::vector<uint32_t>{0x000000, 0xFFFFFF, 0x000000}));
}

class PictureViewerTest : public ::testing::Test {
protected:
  TempFolder dir;
  gfx::TRecordingDevice device{gfx::DeviceCaps{800, 600}};
  gfx::TDeviceContext dc{device};

  std::string Win(const std::string& rel) const { return rtl::FromLinuxPath(dir / rel); }
  // Only bitmap records are collected, so the device's line and state records are not counted.
  std::vector<gfx::Record> Bitmaps() const {
    std::vector<gfx::Record> found;
    for (const gfx::Record& r : device.Records())
      if (r.kind == gfx::RecordKind::Bitmap) found.push_back(r);
    return found;
  }
};

TEST_F(PictureViewerTest, BmpDrawsInGreyWhenAsked) {
  dir.Write("a.bmp", Bmp24Bytes(MakeBitmap(2, 1, [](int x, int) { return x ? 0xFFFFFFu : 0xFF0000u; })));
  TPictureViewer viewer;
  ASSERT_TRUE(viewer.Open(Win("a.bmp").c_str()));
  gfx::Rect rect{5, 5, 25, 15};
  viewer.Draw(&dc, 1, &rect, false);
  ASSERT_EQ(Bitmaps().size(), 1u);
  EXPECT_EQ(Bitmaps()[0].box, rect);
  EXPECT_EQ(Bitmaps()[0].bitmap.pixels, (std::vector<uint32_t>{0x4C4C4C, 0xFFFFFF}));
}

// None of these files open, and Draw after the failed opens records no bitmap.
TEST_F(PictureViewerTest, WhatDoesNotOpenDrawsNothing) {
  dir.Write("a.txt", "text");
  dir.Write("lone.Kz0", "title\r\n");  // a structure drawing without its lines
  dir.Write("page.PWX", "title\r\n4\r\n");  // a page drawing without its record count
  TPictureViewer viewer;
  gfx::Rect rect{0, 0, 10, 10};
  EXPECT_FALSE(viewer.Open(Win("a.txt").c_str()));
  EXPECT_FALSE(viewer.Open(Win("lone.Kz0").c_str()));
  EXPECT_FALSE(viewer.Open(Win("page.PWX").c_str()));
  EXPECT_FALSE(viewer.Open(Win("missing.png").c_str()));
  EXPECT_FALSE(viewer.Open(nullptr));
  viewer.Draw(&dc, 0, &rect, true);
  EXPECT_TRUE(Bitmaps().empty());
}

// The file is cut to its first 40 bytes after Open succeeds. Draw must then record nothing, and a
// null device or rectangle must draw nothing as well.
TEST_F(PictureViewerTest, APictureDamagedAfterOpeningDrawsNothing) {
  WritePng(dir / "a.png", MakeBitmap(4, 4, [](int, int) { return 0u; }));
  TPictureViewer viewer;
  ASSERT_TRUE(viewer.Open(Win("a.png").c_str()));
  dir.Write("a.png", dir.Read("a.png").substr(0, 40));
  gfx::Rect rect{0, 0, 10, 10};
  viewer.Draw(&dc, 0, &rect, false);
  viewer.Draw(nullptr, 0, &rect, false);
  viewer.Draw(&dc, 0, nullptr, false);
  EXPECT_TRUE(Bitmaps().empty());
}

TEST_F(PictureViewerTest, TheLibraryExportsItsEntriesByNumber) {
  void* lib = ::dlopen(LUMBRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr);
  auto create = reinterpret_cast<TLumbraCreateViewer>(::dlsym(lib, LumbraEntryName(1).c_str()));
  auto size = reinterpret_cast<TLumbraPictureSizeFn>(::dlsym(lib, LumbraEntryName(8).c_str()));
  ASSERT_TRUE(create && size);
  WriteJpeg(dir / "a.jpg", MakeBitmap(30, 12, [](int, int) { return 0u; }));
  int32_t wh[2] = {-1, -1};
  size(Win("a.jpg").c_str(), wh);
  EXPECT_EQ(wh[0], 30);
  EXPECT_EQ(wh[1], 12);
  // A missing file reports 0 x 0, replacing the previous size.
  size(Win("none.jpg").c_str(), wh);
  EXPECT_EQ(wh[0], 0);
  EXPECT_EQ(wh[1], 0);
  // The viewer comes from the library's create entry, so it is destroyed before dlclose unloads
  // the library.
  std::unique_ptr<TLumbraViewer> viewer(create());
  EXPECT_TRUE(viewer->Open(Win("a.jpg").c_str()));
  viewer.reset();
  ::dlclose(lib);
}

}  // namespace
