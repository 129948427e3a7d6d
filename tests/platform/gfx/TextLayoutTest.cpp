/*
 * Tests text measuring and placement with kTestFixedFace. Per 20 units, the font's height splits
 * into ascent 16 and descent 4; single-byte characters take half an em and double-byte ones a full
 * em. The tests cover metrics and advances, a width that stretches characters across, and where
 * each alignment and escapement puts the recorded baseline origin. They also cover advances and em
 * under an anisotropic mapping, the current position moved by update-CP alignment, and an extent
 * that clamps at INT_MAX instead of overflowing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace rtl::gfx {
namespace {

// Builds a request for the test font with the given height and escapement; the other Font fields
// keep their defaults.
Font TestFont(int height, int escapement = 0) {
  Font f;
  f.face = kTestFixedFace;
  f.height = height;
  f.escapement = escapement;
  return f;
}

TEST(TestFixedFont, MetricsFollowTheEm) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  // Positive and negative heights must give the same metrics for this font, whose ascent and
  // descent add up to its 20-unit height.
  for (int height : {20, -20}) {
    dc.SelectFont(TestFont(height));
    TextMetrics m = dc.GetTextMetrics();
    EXPECT_EQ(m.ascent, 16);
    EXPECT_EQ(m.descent, 4);
    EXPECT_EQ(m.height, 20);
    EXPECT_EQ(m.aveCharWidth, 10);
    EXPECT_TRUE(m.fixedPitch);
  }
  EXPECT_EQ(dc.GetCharWidth('A'), 10);
  EXPECT_EQ(dc.GetCharWidth(0x82A0), 20);
  EXPECT_EQ(dc.GetTextExtent("Aあ"), (Size{30, 20}));
  // Three advances for two characters: the double-byte character gets its 20, and a 0 follows it.
  EXPECT_EQ(dc.GetCharAdvances("Aあ"), (std::vector<int>{10, 20, 0}));
}

TEST(TestFixedFont, WidthStretchesAcross) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  Font f = TestFont(20);
  // A width of 5 halves the single-byte advance from 10, and the double-byte character stays twice
  // that, at 10.
  f.width = 5;
  dc.SelectFont(f);
  EXPECT_EQ(dc.GetTextExtent("AB"), (Size{10, 20}));
  EXPECT_EQ(dc.GetCharWidth(0x88A4), 10);
}

struct AlignCase {
  const char* name;
  TextAlign align;
  int escapement;
  PointF origin;
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

// "Aあ" in the 20-unit test font is 30 wide, ascent 16, descent 4; drawn at (100, 200).
TEST_P(TextAlignTest, PlacesTheBaselineOrigin) {
  const AlignCase& c = GetParam();
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectFont(TestFont(20, c.escapement));
  dc.SetTextAlign(c.align);
  dc.ExtTextOut({100, 200}, "Aあ");
  ASSERT_EQ(device.Records().size(), 1u);
  const TextRun& run = device.Records()[0].run;
  EXPECT_NEAR(run.origin.x, c.origin.x, 1e-9);
  EXPECT_NEAR(run.origin.y, c.origin.y, 1e-9);
}

// Top moves the origin down by the ascent (200+16). Center moves it back half of the 30 width
// (85). Right-bottom moves it back the whole width and up by the descent (70,196). At escapement
// 900 the width runs along −y, so centering gives 200+15 and top moves x by +16. At 2700, top
// moves x by −16.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignTest,
    ::testing::Values(AlignCase{"LeftTop", {HAlign::Left, VAlign::Top}, 0, {100, 216}},
                      AlignCase{"CenterBaseline", {HAlign::Center, VAlign::Baseline}, 0, {85, 200}},
                      AlignCase{"RightBottom", {HAlign::Right, VAlign::Bottom}, 0, {70, 196}},
                      // Escapement 90 degrees: the baseline runs up the page, "up" points left.
                      AlignCase{"UpwardsCenterBaseline", {HAlign::Center, VAlign::Baseline}, 900, {100, 215}},
                      AlignCase{"UpwardsLeftTop", {HAlign::Left, VAlign::Top}, 900, {116, 200}},
                      // Escapement 270 degrees: down the page, "up" points right.
                      AlignCase{"DownwardsLeftTop", {HAlign::Left, VAlign::Top}, 2700, {84, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// Window 1 and viewport 2 by 3: the advances double to 14 and 22, the em of 10 follows the
// vertical scale to 30, and widthScale 2/3 keeps the glyphs at the horizontal scale.
TEST(TextLayout, AdvancesScaleWithTheMapping) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SetMapMode(MapMode::Anisotropic);
  dc.SetWindowExt({1, 1});
  dc.SetViewportExt({2, 3});
  dc.SelectFont(TestFont(-10));
  const int advances[] = {7, 11, 0};
  dc.ExtTextOut({0, 0}, "Aあ", advances);
  const TextRun& run = device.Records()[0].run;
  EXPECT_EQ(run.advances, (std::vector<double>{14, 22, 0}));
  EXPECT_DOUBLE_EQ(run.font.em, 30);
  EXPECT_DOUBLE_EQ(run.font.widthScale, 2.0 / 3);
}

TEST(TextLayout, UpdateCpMovesTheCurrentPosition) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectFont(TestFont(20));
  // The third field turns on updating of the current position, so ExtTextOut ignores its point and
  // draws from (5,50). "AB" moves the position 20 along to x 25, and "C" moves it 10 more to 35.
  dc.SetTextAlign({HAlign::Left, VAlign::Baseline, true});
  dc.MoveTo({5, 50});
  dc.ExtTextOut({999, 999}, "AB");
  dc.ExtTextOut({999, 999}, "C");
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{35, 50}));
  EXPECT_DOUBLE_EQ(device.Records()[1].run.origin.x, 25);
}

}  // namespace
}  // namespace rtl::gfx

namespace rtl::gfx {
namespace {

// Eight half-em characters at an em of two billion add up to eight billion, past the int range;
// the extent must clamp to INT_MAX rather than wrap.
TEST(TestFixedFont, ExtentOfAHugeFontSaturates) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectFont(TestFont(2000000000));
  EXPECT_EQ(dc.GetTextExtent("ABCDEFGH").cx, INT_MAX);
}

}  // namespace
}  // namespace rtl::gfx
