/*
 * Tests how TDeviceContext maps logical to device coordinates in each map mode, and that DPtoLP
 * takes the device point back to the same logical point. The table test sets the mode, then the
 * window origin and extent, then the viewport origin and extent, and maps one point each way. The
 * other tests cover the isotropic adjustment of the viewport extent, rounding, the reset when text
 * mode is chosen again, the SaveDC/RestoreDC stack, and clip rectangles kept in device space.
 */
#include <gtest/gtest.h>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace rtl::gfx {
namespace {

// One row: the mapping settings, plus a logical point and the device point it must map to.
struct MappingCase {
  const char* name;
  MapMode mode;
  Point windowOrg;
  Size windowExt;
  Point viewportOrg;
  Size viewportExt;
  Point logical;
  Point device;
};

class MappingTest : public ::testing::TestWithParam<MappingCase> {};

// Mapping back must give the logical point exactly, so every row uses ratios that lose nothing to
// rounding.
TEST_P(MappingTest, MapsLogicalToDeviceAndBack) {
  const MappingCase& c = GetParam();
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetMapMode(c.mode);
  dc.SetWindowOrg(c.windowOrg);
  dc.SetWindowExt(c.windowExt);
  dc.SetViewportOrg(c.viewportOrg);
  dc.SetViewportExt(c.viewportExt);
  EXPECT_EQ(dc.LPtoDP(c.logical), c.device);
  EXPECT_EQ(dc.DPtoLP(c.device), c.logical);
}

// Worked rows: text mode gives (30,40) − (10,20) + (5,5) = (25,25). Flipped Y gives 20 × −100/100
// + 500 = 480. The origins row gives (110−100) × 40/10 − 20 = 20 and (105−100) × 20/10 + 30 = 40.
INSTANTIATE_TEST_SUITE_P(
    Modes, MappingTest,
    ::testing::Values(
        // Text mode ignores extents: only the origins shift.
        MappingCase{"TextIgnoresExtents", MapMode::Text, {10, 20}, {2, 2}, {5, 5}, {7, 9}, {30, 40}, {25, 25}},
        // Anisotropic scales each axis by its own ratio.
        MappingCase{"AnisotropicHalfX", MapMode::Anisotropic, {0, 0}, {300, 600}, {0, 0}, {600, 600}, {10, 10}, {20, 10}},
        MappingCase{"AnisotropicFlippedY", MapMode::Anisotropic, {0, 0}, {100, 100}, {50, 500}, {100, -100}, {10, 20}, {60, 480}},
        MappingCase{"AnisotropicOrigins", MapMode::Anisotropic, {100, 100}, {10, 10}, {-20, 30}, {40, 20}, {110, 105}, {20, 40}},
        // Isotropic shrinks the wider viewport axis to keep units square.
        MappingCase{"IsotropicShrinksX", MapMode::Isotropic, {0, 0}, {100, 100}, {0, 0}, {400, 200}, {10, 10}, {20, 20}},
        MappingCase{"IsotropicShrinksY", MapMode::Isotropic, {0, 0}, {100, 100}, {0, 0}, {200, -400}, {10, 10}, {20, -20}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window is square, so the viewport axis of larger magnitude, 400, is cut to 200, and the
// negative sign of the other axis is kept.
TEST(Mapping, IsotropicViewportExtentIsAdjusted) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetMapMode(MapMode::Isotropic);
  dc.SetWindowExt({100, 100});
  dc.SetViewportExt({400, -200});
  EXPECT_EQ(dc.GetViewportExt(), (Size{200, -200}));
}

// With two logical units per pixel, 1 maps to 0.5 and rounds to 1, −1 rounds to −1, and 3 maps to
// 1.5 and rounds to 2.
TEST(Mapping, RoundsHalfAwayFromZero) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetMapMode(MapMode::Anisotropic);
  dc.SetWindowExt({2, 2});
  dc.SetViewportExt({1, 1});
  EXPECT_EQ(dc.LPtoDP(Point{1, -1}), (Point{1, -1}));
  EXPECT_EQ(dc.LPtoDP(Point{3, -3}), (Point{2, -2}));
}

// Text mode maps one to one again, so the 5× extents set under anisotropic mode no longer apply.
TEST(Mapping, BackToTextModeResetsExtents) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetMapMode(MapMode::Anisotropic);
  dc.SetWindowExt({1, 1});
  dc.SetViewportExt({5, 5});
  dc.SetMapMode(MapMode::Text);
  EXPECT_EQ(dc.LPtoDP(Point{3, 4}), (Point{3, 4}));
}

// SaveDC returns the depth of the first save. Restoring to it also drops the second save, bringing
// back the 3-wide black pen, the zero viewport origin and no clip; the test then expects
// RestoreDC(-1) to report failure.
TEST(DeviceContextState, RestoreDcReturnsToSavedState) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectPen({kBlack, 3});
  int depth = dc.SaveDC();
  dc.SelectPen({Rgb(255, 0, 0), 1});
  dc.SetViewportOrg({10, 10});
  dc.IntersectClipRect({0, 0, 5, 5});
  dc.SaveDC();
  dc.SelectPen({kWhite, 9});
  EXPECT_TRUE(dc.RestoreDC(depth));
  EXPECT_EQ(dc.GetPen(), (Pen{kBlack, 3}));
  EXPECT_EQ(dc.GetViewportOrg(), (Point{0, 0}));
  EXPECT_FALSE(dc.GetClipRect());
  EXPECT_FALSE(dc.RestoreDC(-1));
}

// The first rectangle becomes [100,0,150,50] in device space and the second [125,25,180,80]; their
// overlap is the expected clip.
TEST(DeviceContextState, ClipRectsIntersectInDeviceSpace) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetViewportOrg({100, 0});
  dc.IntersectClipRect({0, 0, 50, 50});
  dc.IntersectClipRect({25, 25, 80, 80});
  EXPECT_EQ(dc.GetClipRect(), (Rect{125, 25, 150, 50}));
  // A disjoint rectangle leaves an empty clip that is still present, not an absent one.
  dc.IntersectClipRect({60, 60, 70, 70});
  EXPECT_TRUE(dc.GetClipRect()->IsEmpty());
}

}  // namespace
}  // namespace rtl::gfx
