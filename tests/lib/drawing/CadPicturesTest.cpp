/*
 * Checks the MND, DXF and FlashPix picture classes: how they are registered, and how they behave
 * when the host folder named by LQN_HOST_ROOT holds no outside libraries. It also covers how a
 * single figure passes between pictures, the drawing-order list, Assign, FlashPix page choice and
 * accepted types. Drawn runs one Draw against a fresh recording device and returns only what
 * reached it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "lib/drawing/DxfPen.h"
#include "lib/drawing/GraphicDXF.h"
#include "lib/drawing/GraphicIK5.h"
#include "lib/drawing/GraphicMND.h"
#include "platform/gfx/Recording.h"
#include "tests/support/TempFolder.h"

namespace {

namespace gfx = rtl::gfx;
using gfx::Rect;

gfx::DeviceCaps Screen() { return gfx::ScreenCaps(800, 600); }

std::vector<gfx::Record> Drawn(TGraphic& picture, const Rect& rect) {
  gfx::TRecordingDevice device(Screen());
  gfx::TDeviceContext dc(device);
  picture.Draw(dc, rect);
  return device.Records();
}

TEST(CadPictureFormats, AreRegisteredWithTheirDescriptionsAndKinds) {
  struct Case {
    const char* extension;
    const char* description;
    TGraphicClass cls;
    bool raster;
  };
  const Case cases[] = {
      {"mnd", "修飾 CAD 図面ファイル", ClassOf<TGraphicMND>(), false},
      {"dxf", "DXF ファイル", ClassOf<TGraphicDXF>(), false},
      {"fpx", "FlashPix ファイル", ClassOf<TGraphicFPX>(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(TPicture::ClassFor(c.extension), c.cls);
    EXPECT_EQ(TPicture::DescriptionFor(c.extension), c.description);
    const int index = GraphicInfo().IndexOfClass(c.cls);
    ASSERT_GE(index, 0);
    EXPECT_EQ(GraphicInfo().Entries()[index].object.raster, c.raster);
  }
}

// The outside libraries are not shipped: the host folder holds none of them.
class AbsentLibraries : public ::testing::Test {
protected:
  TempFolder dir;
  // The third argument of setenv overwrites any earlier value, and TearDown removes the variable
  // so later tests see none.
  void SetUp() override { ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("LQN_HOST_ROOT"); }
};

TEST_F(AbsentLibraries, EveryPictureLoadsEmptyAndDrawsNothing) {
  const std::pair<const char*, std::function<std::unique_ptr<TGraphic>()>> cases[] = {
      {"a.mnd", [] { return std::make_unique<TGraphicMND>(); }},
      {"a.dxf", [] { return std::make_unique<TGraphicDXF>(); }},
      {"a.fpx", [] { return std::make_unique<TGraphicFPX>(); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    auto picture = make();
    picture->LoadFromFile(std::string("C:\\") + name);
    EXPECT_TRUE(picture->Empty());
    EXPECT_EQ(picture->Width(), 0);
    EXPECT_EQ(picture->Height(), 0);
    EXPECT_TRUE(Drawn(*picture, {0, 0, 100, 100}).empty());
  }
}

TEST_F(AbsentLibraries, ACadPictureFindingNoFigureGivesUpAtOnce) {
  TGraphicMND first, second;
  first.LoadFromFile("C:\\a.mnd");
  second.LoadFromFile("C:\\b.mnd");
  // With no library neither picture gets a figure (-1). A DXF picture holds its figure in its
  // viewer.
  for (auto* picture : {&first, &second}) {
    EXPECT_EQ(picture->Figure(), -1);
    EXPECT_TRUE(picture->Empty());
  }
  TGraphicDXF dxf;
  dxf.LoadFromFile("C:\\c.dxf");
  EXPECT_EQ(dxf.Viewer().Figure(), -1);
}

TEST_F(AbsentLibraries, AnOpaqueEmptyCadPictureDrawsOnlyItsWhiteFill) {
  for (bool compMode : {false, true}) {
    SCOPED_TRACE(compMode);
    TGraphicDXF picture;
    // DxfPenTable() is state outside the picture, so it is set back to false after the loop.
    DxfPenTable().DxfCompMode = compMode;
    picture.Transparent = false;
    picture.Viewer().Transparent = false;
    const auto records = Drawn(picture, {10, 20, 110, 70});
    // Only one white rectangle arrives, which is the fill, with no figure drawn over it.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, gfx::RecordKind::Rectangle);
    EXPECT_EQ(records[0].state.brush.color, gfx::kWhite);
  }
  DxfPenTable().DxfCompMode = false;
}

// The CAD-graphics library is a stand-in holding a single figure.
using OneFigureLibrary = AbsentLibraries;

// Loading a takes the one figure: its physical size is 10000 x 5000, and its pixel width comes
// from 100 x 50 at 96/25.4 pixels per millimetre. Loading b moves the figure to b. Drawing a takes
// it back from b, yet b stays non-empty.
TEST_F(OneFigureLibrary, PicturesTakeTheFigureFromTheLeastRecentlyDrawn) {
  std::filesystem::create_directories(dir.path() / "BriskCad");
  // Copying this file under BriskCad in the host root makes the library present for this test.
  std::filesystem::copy_file(FAKE_CAD_ONE_FIGURE, dir.path() / "BriskCad" / "BriskGraphicCAD.so");
  TGraphicMND a, b;
  a.LoadFromFile("C:\\a.mnd");
  EXPECT_EQ(a.Figure(), 0);
  EXPECT_EQ(a.PhysicalWidth, 10000);
  EXPECT_EQ(a.PhysicalHeight, 5000);
  EXPECT_EQ(a.Width(), PixelSizeFor(100, 50, 96 / 25.4).cx);
  b.LoadFromFile("C:\\b.mnd");
  EXPECT_EQ(a.Figure(), -1);
  EXPECT_EQ(b.Figure(), 0);
  EXPECT_EQ(a.FileName(), "C:\\a.mnd");
  Drawn(a, {0, 0, 100, 50});
  EXPECT_EQ(a.Figure(), 0);
  EXPECT_EQ(b.Figure(), -1);
  EXPECT_FALSE(b.Empty());
}

// Making a picture adds it at the end of the list, drawing it moves it to the end, and destroying
// it removes it. A DXF picture is listed among the MND pictures, while its viewer is on a list of
// its own.
TEST(CadPictureFigureList, HoldsEveryPictureFromLeastToMostRecentlyDrawn) {
  auto a = std::make_unique<TGraphicMND>();
  TGraphicDXF b;
  EXPECT_EQ(FigureList(), (std::list<TGraphicMND*>{a.get(), &b}));
  Drawn(*a, {0, 0, 10, 10});
  EXPECT_EQ(FigureList(), (std::list<TGraphicMND*>{&b, a.get()}));
  a.reset();
  EXPECT_EQ(FigureList(), (std::list<TGraphicMND*>{&b}));
  EXPECT_EQ(TGraphicDXF_Orkest::FigureList(), (std::list<TGraphicDXF_Orkest*>{&b.Viewer()}));
}

// Assigning another picture copies Transparent, and since no file is loaded there is no figure.
// Assigning null sets Transparent back and empties the picture.
TEST(CadPictureAssign, ClearsFromNothingAndCopiesTheFileOfAnother) {
  TGraphicMND source, copy;
  source.Transparent = false;
  copy.Assign(&source);
  EXPECT_FALSE(copy.Transparent);
  EXPECT_EQ(copy.Figure(), -1);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Transparent);
  EXPECT_TRUE(copy.Empty());
}

// For 4 pages of a 4000 x 4000 picture, a 499-pixel square gets page 3, a 500-pixel one page 2,
// and a 2000-pixel one page 0. With no pages the answer is 0.
TEST(FlashPixPages, TheSmallestPageStillCoveringTheRectangleIsDrawn) {
  struct Case {
    int pages, width, height;
    Rect rect;
    int page;
  };
  const Case cases[] = {
      {4, 4000, 4000, {0, 0, 499, 499}, 3},
      {4, 4000, 4000, {0, 0, 500, 500}, 2},
      {4, 4000, 4000, {0, 0, 2000, 2000}, 0},
      {4, 4000, 4000, {0, 0, 10, 10}, 3},    // never past the last page
      {4, 4000, 1000, {0, 0, 100, 500}, 0},  // the height alone decides
      {1, 4000, 4000, {0, 0, 10, 10}, 0},
      {0, 0, 0, {0, 0, 10, 10}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages into " << c.rect.Width());
    EXPECT_EQ(TGraphicIK5::PageFor(c.pages, c.width, c.height, c.rect), c.page);
  }
}

TEST(FlashPix, AcceptsOnlyItsOwnFileTypes) {
  TGraphicFPX picture;
  // Of the 256 flags, only types 16 to 18 are set.
  for (int type = 0; type < 256; ++type) EXPECT_EQ(picture.AcceptedTypes[type], type >= 16 && type <= 18) << type;
  EXPECT_TRUE(picture.Raster);
  EXPECT_EQ(picture.PixelFormat, pf24bit);
}

}  // namespace
