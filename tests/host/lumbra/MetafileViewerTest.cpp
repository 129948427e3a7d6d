// Our metafiles in the picture viewer: opened by their extension, sized,
// and replayed into a box with the raster operations they hold.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

#include "host/lumbra/MetafileViewer.h"
#include "host/lumbra/PictureViewer.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/support/TempFolder.h"

namespace {

namespace gfx = rtl::gfx;

// Each test gets a temporary folder holding seal.emf, written in SetUp, and a fresh 800 x 600
// recording target, so what a viewer draws can be checked as a list of records.
class MetafileViewerTest : public ::testing::Test {
protected:
  // A 40 x 20 metafile: a red line, and a 2 x 1 picture ANDed over the whole.
  void SetUp() override {
    gfx::TRecordingDevice device(gfx::ScreenCaps(40, 20));
    gfx::TDeviceContext dc(device);
    device.StartPage();
    dc.SelectPen({gfx::Rgb(255, 0, 0), 1});
    dc.Polyline(std::vector<gfx::Point>{{0, 10}, {40, 10}});
    // The 2 x 1 picture is stretched over the whole 40 x 20 page, so its box and raster operation
    // can be traced after replay.
    dc.StretchBitmap({0, 0, 40, 20}, gfx::Bitmap{2, 1, {0xFF0000, 0xFFFFFF}}, gfx::StretchMode::ColorOnColor,
                     gfx::BitmapRop::SrcAnd);
    device.EndPage();
    gfx::SaveRecording({device.Caps(), device.Records()}, dir / "seal.emf");
  }
  std::string Win(const std::string& rel) const { return rtl::FromLinuxPath(dir / rel); }

  TempFolder dir;
  gfx::TRecordingDevice target{gfx::DeviceCaps{800, 600}};
  gfx::TDeviceContext dc{target};
};

TEST_F(MetafileViewerTest, OpensMetafilesByTheirExtensionOnly) {
  std::filesystem::copy_file(dir / "seal.emf", dir / "SEAL.WMF");
  std::filesystem::copy_file(dir / "seal.emf", dir / "seal.png");
  dir.Write("bad.emf", "not a recording");
  TMetafileView view;
  EXPECT_TRUE(view.Open(Win("seal.emf").c_str()));
  EXPECT_TRUE(view.Open(Win("SEAL.WMF").c_str()));
  EXPECT_FALSE(view.Open(Win("seal.png").c_str()));
  EXPECT_FALSE(view.IsOpen());
  EXPECT_FALSE(view.Open(Win("bad.emf").c_str()));
  EXPECT_FALSE(view.Open(nullptr));

  int32_t size[2] = {-1, -1};
  EXPECT_TRUE(MetafileSize(Win("seal.emf").c_str(), size));
  EXPECT_EQ(size[0], 40);
  EXPECT_EQ(size[1], 20);
  // MetafileSize still returns true for an unreadable .emf but reports a size of 0; only the
  // unknown extension returns false.
  EXPECT_TRUE(MetafileSize(Win("bad.emf").c_str(), size));
  EXPECT_EQ(size[0], 0);
  EXPECT_FALSE(MetafileSize(Win("seal.png").c_str(), size));
}

TEST_F(MetafileViewerTest, ReplaysIntoTheBoxWithItsRasterOperationsAndNoPageRecords) {
  TPictureViewer viewer;
  ASSERT_TRUE(viewer.Open(Win("seal.emf").c_str()));
  const gfx::Rect box{100, 100, 200, 200};
  // Unfitted, the 40 x 20 page stretches to the 100 x 100 box, so the line at y 10 lands at y 150.
  // Only the line and the picture are replayed, with no page records.
  viewer.Draw(&dc, 0, &box, false);
  ASSERT_EQ(target.Records().size(), 2u);
  EXPECT_EQ(target.Records()[0].points, (std::vector<gfx::Point>{{100, 150}, {200, 150}}));
  const gfx::Record& seal = target.Records()[1];
  EXPECT_EQ(seal.kind, gfx::RecordKind::Bitmap);
  EXPECT_EQ(seal.box, box);
  // The recorded SrcAnd comes back as the Mask raster operation.
  EXPECT_EQ(seal.state.rop, gfx::RasterOp::Mask);

  target.Clear();
  // Fitted, the 2:1 page becomes 100 x 50 centred in the box, so it runs from y 125 to y 175.
  viewer.Draw(&dc, 0, &box, true);
  EXPECT_EQ(target.Records()[1].box, (gfx::Rect{100, 125, 200, 175}));
}

TEST_F(MetafileViewerTest, ColourModesTurnColoursAndPicturesGreyOrBlackAndWhite) {
  TPictureViewer viewer;
  ASSERT_TRUE(viewer.Open(Win("seal.emf").c_str()));
  const gfx::Rect box{0, 0, 40, 20};
  // Mode 1 turns red into the grey 0x4C4C4C for pens and pictures alike, and mode 2 turns it
  // black; white stays white in both modes.
  viewer.Draw(&dc, 1, &box, false);
  EXPECT_EQ(target.Records()[0].state.pen.color, gfx::Rgb(0x4C, 0x4C, 0x4C));
  EXPECT_EQ(target.Records()[1].bitmap.pixels, (std::vector<uint32_t>{0x4C4C4C, 0xFFFFFF}));
  target.Clear();
  viewer.Draw(&dc, 2, &box, false);
  EXPECT_EQ(target.Records()[0].state.pen.color, gfx::kBlack);
  EXPECT_EQ(target.Records()[1].bitmap.pixels, (std::vector<uint32_t>{0x000000, 0xFFFFFF}));
}

TEST_F(MetafileViewerTest, TheLibrarySizesMetafiles) {
  void* lib = ::dlopen(LUMBRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr);
  // Entry number 8 of the library is its size function.
  auto size = reinterpret_cast<TLumbraPictureSizeFn>(::dlsym(lib, LumbraEntryName(8).c_str()));
  ASSERT_NE(size, nullptr);
  int32_t wh[2] = {0, 0};
  size(Win("seal.emf").c_str(), wh);
  EXPECT_EQ(wh[0], 40);
  EXPECT_EQ(wh[1], 20);
  ::dlclose(lib);
}

}  // namespace
