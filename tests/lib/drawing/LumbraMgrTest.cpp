/*
 * Tests the Lumbra viewer manager. It covers choosing a viewer kind from a file's extension,
 * loading the viewer library from the host root's "Common Files/Bin", and the reference count
 * shared between the library and each TLumbraManager that holds a viewer. It also checks drawing
 * through the viewer onto a recording canvas and finding the Paradox net folder. The fixture
 * points LQN_HOST_ROOT and LQN_REGISTRY at a temporary folder, and its KOJSET.SET marks that
 * folder as the application root. TearDown finalizes so that no library or viewer carries into the
 * next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lib/drawing/LumbraMgr.h"
#include "platform/files/Path.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;
using canvas_test::Bound;
using canvas_test::Screen;

// The extension decides the kind: jpg and png give 4, K, KZ and Kz2 give 1, pwx 2 and QEL 3. RK,
// rk1, an empty extension and no extension give 0, yet RK3 gives 4. A dot in a folder name, as in
// "d.x\\site", does not count as an extension.
TEST(LumbraViewerKind, ByTheUpperCasedExtension) {
  struct Case {
    const char* name;
    int kind;
  };
  const Case cases[] = {
      {"plan.jpg", 4}, {"site", 0},        {"b.RK", 0},     {"b.K", 1},      {"x.rk1", 0},
      {"x.Kz2", 1},    {"a.pwx", 2},       {"a.QEL", 3},    {"a.", 0},       {"a.KZ", 1},
      {"a.png", 4},    {"d.x\\site", 0},   {"C:\\p\\図面.JPG", 4}, {"a.RK3", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(LumbraViewerKind(c.name), c.kind) << c.name;
}

// A host folder that is also the application root, with pictures in "Pic".
class LumbraTest : public ::testing::Test {
protected:
  TempFolder dir;

  // Without KOJSET.SET the library does not load, as WithoutAnApplicationRootNothingLoads shows.
  void SetUp() override {
    ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1);
    ::setenv("LQN_REGISTRY", (dir / "registry.txt").c_str(), 1);
    dir.Write("KOJ/Def/KOJSET.SET", "[DATA_BLOCK]\r\n");
    dir.MakeDir("Pic");
  }
  // Finalization runs before the variables are unset, so the viewers and the library are released
  // while the paths still resolve.
  void TearDown() override {
    LumbraFinalization();
    ::unsetenv("LQN_HOST_ROOT");
    ::unsetenv("LQN_REGISTRY");
  }
  void InstallLibrary() {
    fs::create_directories(dir.path() / "Common Files" / "Bin");
    fs::copy_file(LUMBRA_LIBRARY, dir.path() / "Common Files" / "Bin" / "Lumbra.so");
  }
  // The manager takes and reports paths in this Windows form, so FileName() is compared with it.
  std::string Win(const std::string& rel) const { return rtl::FromLinuxPath(dir / rel); }
  // Two coloured halves split at column 20, so a reduced, cropped or shifted picture no longer
  // compares equal.
  static uint32_t Split(int x, int) { return x < 20 ? 0xFF0000u : 0x0000FFu; }
  // The device rectangle a canvas box becomes.
  static gfx::Rect OnDevice(const Bound& b, gfx::Rect logical) {
    // Both corners go through the same logical-to-device mapping as the drawing, so the expected
    // boxes are in the recorded units.
    gfx::Point p1 = b.dc.LPtoDP(gfx::Point{logical.left, logical.top}),
               p2 = b.dc.LPtoDP(gfx::Point{logical.right, logical.bottom});
    return {p1.x, p1.y, p2.x, p2.y};
  }
};

// Without the library the kind still comes from the extension and the name is kept, but there is
// no viewer and no bitmap is drawn. Releasing without a successful load leaves the count at 0.
TEST_F(LumbraTest, WithoutTheLibraryNothingIsDrawn) {
  WriteJpeg(dir / "Pic/plan.jpg", MakeBitmap(40, 20, Split));
  EXPECT_FALSE(LoadLumbraDll());
  EXPECT_EQ(LumbraRefCount(), 0);
  {
    TLumbraManager manager;
    manager.OpenFile(Win("Pic/plan.jpg"));
    EXPECT_EQ(manager.Kind(), 4);
    EXPECT_FALSE(manager.HasViewer());
    EXPECT_EQ(manager.FileName(), Win("Pic/plan.jpg"));
    Bound b(Screen());
    manager.Draw(b.canvas, 0, 0, 0, 100, 50, true);
    EXPECT_TRUE(b.Of(gfx::RecordKind::Bitmap).empty());
  }
  // The size starts at 9 so the test can see that zeros are written into it.
  int32_t size[2] = {9, 9};
  LumbraPictureSize(Win("Pic/plan.jpg"), size);
  EXPECT_EQ(size[0], 0);
  EXPECT_EQ(size[1], 0);
  ReleaseLumbraDll();
  EXPECT_EQ(LumbraRefCount(), 0);
}

TEST_F(LumbraTest, WithoutAnApplicationRootNothingLoads) {
  InstallLibrary();
  fs::remove(dir.path() / "KOJ/Def/KOJSET.SET");
  EXPECT_FALSE(LoadLumbraDll());
  EXPECT_FALSE(LumbraLoaded());
}

// The count is 1 after initialization and rises by 1 for each manager holding a viewer, which
// gives 3. Setting kind 0 drops the PNG's viewer, leaving 2. The JPEG fills its 80 by 40 box,
// while the fitted PNG, at 2 to 1, becomes 100 by 50 centred in the 100 by 100 box.
TEST_F(LumbraTest, JpegAndPngDrawThroughTheViewer) {
  InstallLibrary();
  LumbraInitialization();
  ASSERT_TRUE(LumbraLoaded());
  EXPECT_EQ(LumbraRefCount(), 1);
  gfx::Bitmap picture = MakeBitmap(40, 20, Split);
  WriteJpeg(dir / "Pic/plan.jpg", picture);
  WritePng(dir / "Pic/site.png", picture);

  int32_t size[2] = {0, 0};
  LumbraPictureSize(Win("Pic/plan.jpg"), size);
  EXPECT_EQ(size[0], 40);
  EXPECT_EQ(size[1], 20);

  Bound b(Screen());
  TLumbraManager jpeg, png;
  jpeg.OpenFile(Win("Pic/plan.jpg"));
  png.OpenFile(Win("Pic/site.png"));
  EXPECT_EQ(jpeg.Kind(), 4);
  EXPECT_TRUE(jpeg.HasViewer());
  EXPECT_EQ(LumbraRefCount(), 3);

  jpeg.Draw(b.canvas, 0, 10, 10, 90, 50, false);
  png.Draw(b.canvas, 0, 0, 0, 100, 100, true);
  std::vector<gfx::Record> drawn = b.Of(gfx::RecordKind::Bitmap);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].box, OnDevice(b, b.canvas.DeviceRect(10, 10, 90, 50)));
  EXPECT_EQ(drawn[0].bitmap.width, 40);
  EXPECT_EQ(drawn[0].bitmap.height, 20);
  // Fitted: the 2:1 picture keeps its proportions, centred in the square box.
  EXPECT_EQ(drawn[1].box, OnDevice(b, b.canvas.DeviceRect(0, 25, 100, 75)));
  EXPECT_EQ(drawn[1].bitmap, picture);

  png.SetKind(0);
  EXPECT_EQ(LumbraRefCount(), 2);
}

// A registry file that cannot be parsed neither throws nor stops the load.
TEST_F(LumbraTest, ADamagedRegistryDoesNotKeepTheViewerFromLoading) {
  InstallLibrary();
  dir.Write("registry.txt", "not a registry");
  EXPECT_NO_THROW(LumbraInitialization());
  EXPECT_TRUE(LumbraLoaded());
}

// Finalization takes the viewers back from both managers: the count falls to 0, the kind resets to
// 0 and drawing records nothing.
TEST_F(LumbraTest, FinalizationTakesBackTheViewersBeforeFreeingTheLibrary) {
  InstallLibrary();
  WritePng(dir / "Pic/a.png", MakeBitmap(4, 4, Split));
  LumbraInitialization();
  TLumbraManager first, second;
  first.OpenFile(Win("Pic/a.png"));
  second.OpenFile(Win("Pic/a.png"));
  ASSERT_EQ(LumbraRefCount(), 3);
  LumbraFinalization();
  EXPECT_FALSE(LumbraLoaded());
  EXPECT_EQ(LumbraRefCount(), 0);
  EXPECT_FALSE(first.HasViewer());
  EXPECT_EQ(second.Kind(), 0);
  Bound b(Screen());
  first.Draw(b.canvas, 0, 0, 0, 10, 10, false);
  EXPECT_TRUE(b.Of(gfx::RecordKind::Bitmap).empty());
}

// A 400 by 200 picture drawn into a 50 by 25 box is decoded smaller than 400 but still covers the
// box, and it stays under twice the box in at least one direction.
TEST_F(LumbraTest, ALargeJpegIsDecodedReducedForASmallBox) {
  InstallLibrary();
  WriteJpeg(dir / "Pic/big.jpg", MakeBitmap(400, 200, Split));
  Bound b(Screen());
  TLumbraManager manager;
  manager.OpenFile(Win("Pic/big.jpg"));
  manager.Draw(b.canvas, 0, 0, 0, 50, 25, false);
  std::vector<gfx::Record> drawn = b.Of(gfx::RecordKind::Bitmap);
  ASSERT_EQ(drawn.size(), 1u);
  // The smallest reduction that still covers the box on the device.
  const gfx::Rect box = drawn[0].box;
  EXPECT_LT(drawn[0].bitmap.width, 400);
  EXPECT_GE(drawn[0].bitmap.width, box.Width());
  EXPECT_GE(drawn[0].bitmap.height, box.Height());
  EXPECT_TRUE(drawn[0].bitmap.width < 2 * box.Width() || drawn[0].bitmap.height < 2 * box.Height());
}

// An unreadable picture keeps its name but leaves no viewer and no loaded library behind. A
// missing file clears the name.
TEST_F(LumbraTest, AFileTheViewerCannotOpenFallsBackToKindZero) {
  InstallLibrary();
  dir.Write("Pic/plan.jpg", "not a picture");
  TLumbraManager manager;
  manager.OpenFile(Win("Pic/plan.jpg"));
  EXPECT_EQ(manager.Kind(), 0);
  EXPECT_FALSE(manager.HasViewer());
  EXPECT_EQ(manager.FileName(), Win("Pic/plan.jpg"));
  EXPECT_EQ(LumbraRefCount(), 0);
  EXPECT_FALSE(LumbraLoaded());
  manager.OpenFile(Win("Pic/missing.jpg"));
  EXPECT_EQ(manager.FileName(), "");
}

// A non-empty argument is returned as it is. Otherwise NetDir from the [Paradox] section of
// BDESetting.ini is used, or the root when that file is absent. A file without that section gives
// an empty string.
TEST_F(LumbraTest, TheParadoxFolderComesFromTheArgumentTheSettingsFileOrTheRoot) {
  const std::string root = dir.Win();
  EXPECT_EQ(ParadoxNetDirFor("N:\\net\\"), "N:\\net\\");
  EXPECT_EQ(ParadoxNetDirFor(""), root);
  dir.Write("BDESetting.ini", "[Paradox]\r\nNetDir=P:\\共有\\\r\n");
  EXPECT_EQ(ParadoxNetDirFor(""), "P:\\共有\\");
  dir.Write("BDESetting.ini", "[Other]\r\nNetDir=x\r\n");
  EXPECT_EQ(ParadoxNetDirFor(""), "");
}

}  // namespace
