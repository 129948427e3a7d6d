#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <filesystem>

#include "lib/drawing/GraphicCadDll.h"
#include "lib/drawing/ImageKit5.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class OutsideLibraryTest : public ::testing::Test {
protected:
  TempFolder dir;

  void SetUp() override { ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("LQN_HOST_ROOT"); }
};

// Runs before the library is loaded in this process.
TEST_F(OutsideLibraryTest, WithoutTheCadGraphicsLibraryTheWrappersCallNothing) {
  const char* path = std::getenv("PATH");
  const std::string pathBefore = path ? path : "";
  EXPECT_EQ(LoadGraphicCad(""), 0);
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(GraphicCadGetFreeFigNo(), -1);
  EXPECT_EQ(GraphicCadSetBkColor(0, 0xFFFFFF), -1);
  EXPECT_FALSE(GraphicCadLoad(0, "a.mnd"));
  EXPECT_FALSE(GraphicCadClose(0));
  EXPECT_FALSE(GraphicCadDraw(0, nullptr, nullptr, 0, 0, 1, 1));
  EXPECT_FALSE(GraphicCadMatching(0, nullptr, nullptr, 0, 0, 1, 1));
  EXPECT_FALSE(GraphicCadGetElemMinMax(0, a, b, c, d));
  EXPECT_FALSE(GraphicCadSetBkReverseMode(true));
  EXPECT_FALSE(GraphicCadSetDisplayPenWidth(true));
  EXPECT_FALSE(GraphicCadIsPenWidthDetail());
  EXPECT_FALSE(GraphicCadSetPenWidthDetail(true));
  EXPECT_FALSE(GraphicCadSetDrawOrder(1));
  EXPECT_FALSE(GraphicCadSetMonoTone(true));
  EXPECT_FALSE(GraphicCadSetDrawFillElem(true));
  EXPECT_FALSE(GraphicCadSetLayerDrawMode(1));
  path = std::getenv("PATH");
  EXPECT_EQ(pathBefore, path ? path : "");
}

TEST_F(OutsideLibraryTest, CallsIntoTheCadGraphicsLibraryRunWithDefaultRounding) {
  fs::create_directories(dir.path() / "BriskCad");
  fs::copy_file(FAKE_GRAPHIC_CAD, dir.path() / "BriskCad" / "BriskGraphicCAD.so");
  ASSERT_EQ(LoadGraphicCad(""), 1);
  EXPECT_EQ(LoadGraphicCad(""), 2);
  std::fesetround(FE_DOWNWARD);
  EXPECT_EQ(GraphicCadGetFreeFigNo(), 1);
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(GraphicCadSetBkColor(0, 0xFFFFFF), 0xFFFFFF);
  EXPECT_FALSE(GraphicCadClose(0));  // not exported by the stand-in
}

TEST_F(OutsideLibraryTest, WithoutTheImagingLibrariesNothingIsCalled) {
  LoadImageKit();
  EXPECT_FALSE(ImageKitBound("IK5FileType"));
  uint8_t info[kImageKitInfoSize] = {};
  EXPECT_EQ(ImageKitFileType("a.fpx", info), 0);
  EXPECT_EQ(ImageKitFileLoad("a.fpx", 0), 0);
  ImageKitImageOut(nullptr, 1, {0, 0, 10, 10});
  ImageKitFreeMemory(1);
  FreeImageKit();
}

}  // namespace
