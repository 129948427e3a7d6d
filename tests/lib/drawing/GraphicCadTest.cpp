#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <filesystem>
#include <functional>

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

  // The CAD-graphics library stays loaded until the process ends, so a test
  // of its loading runs in a process of its own (the test program started
  // again for that test alone), whatever the tests before it loaded; the
  // failures of its checks are reported from there. That process ends
  // without unwinding, so it removes its own folder.
  void InFreshProcess(const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
          body();
          const bool failed = ::testing::Test::HasFailure();
          std::error_code ignored;
          fs::remove_all(dir.path(), ignored);
          std::exit(failed ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
  }
};

void CallEveryWrapperWithoutTheLibrary() {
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

TEST_F(OutsideLibraryTest, WithoutTheCadGraphicsLibraryTheWrappersCallNothing) {
  InFreshProcess(CallEveryWrapperWithoutTheLibrary);
}

void LoadTheLibraryAndCallIt(const fs::path& hostFolder) {
  fs::create_directories(hostFolder / "BriskCad");
  fs::copy_file(FAKE_GRAPHIC_CAD, hostFolder / "BriskCad" / "BriskGraphicCAD.so");
  ASSERT_EQ(LoadGraphicCad(""), 1);
  EXPECT_EQ(LoadGraphicCad(""), 2);
  std::fesetround(FE_DOWNWARD);
  EXPECT_EQ(GraphicCadGetFreeFigNo(), 1);
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(GraphicCadSetBkColor(0, 0xFFFFFF), 0xFFFFFF);
  EXPECT_FALSE(GraphicCadClose(0));  // not exported by the stand-in
}

TEST_F(OutsideLibraryTest, CallsIntoTheCadGraphicsLibraryRunWithDefaultRounding) {
  InFreshProcess([this] { LoadTheLibraryAndCallIt(dir.path()); });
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
