// Captions on the fixed-metric test face, in character-grid units on a 96 dpi
// screen: a column is 9.6 pixels, a line 16 pixels.
#include "lib/drawing/DrawCaption.h"

#include <gtest/gtest.h>

#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/Fonts.h"
#include "platform/rtl/Errors.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace {

using namespace canvas_test;

TEST(PlaceCaption, OptionalValuesThatAreMissingOrNegativeKeepTheCaptionsOwn) {
  struct Case {
    const char* name;
    std::vector<double> values;
    TCaptionPlace place;
  };
  const Case cases[] = {
      {"point", {1, 2}, {1, 2, 8, 33, 10}},
      {"all given", {1, 2, 5, 2, 12}, {1, 2, 5, 2, 12}},
      {"negatives", {1, 2, -1, -1, -1}, {1, 2, 8, 33, 10}},
      {"zero width and size", {1, 2, 0, 0, 0}, {1, 2, 0, 0, 0}},
      {"alignment rounded", {1, 2, -1, 35.5}, {1, 2, 8, 36, 10}},
  };
  for (const Case& c : cases) {
    const TCaptionPlace place = PlaceCaption(c.values, 8, 33, 10);
    EXPECT_EQ(place.X, c.place.X) << c.name;
    EXPECT_EQ(place.Y, c.place.Y) << c.name;
    EXPECT_EQ(place.Width, c.place.Width) << c.name;
    EXPECT_EQ(place.Align, c.place.Align) << c.name;
    EXPECT_EQ(place.Size, c.place.Size) << c.name;
  }
  EXPECT_THROW(PlaceCaption(std::vector<double>{1}, 8, 33, 10), rtl::EAssertionFailed);
}

TEST(CaptionTextOut, ABoxOnlyWithAWidth) {
  // Right-aligned (2) in a box 10 columns wide the text ends at its right
  // edge; without a box the anchor is the point itself.
  Bound b(Screen());
  b.canvas.SetUnit(1);
  b.canvas.SetFontName(gfx::kTestFixedFace);
  b.canvas.SetFontSize(12);
  CaptionTextOut(b.canvas, {10, 5, 10, 2, 12}, "AB");
  CaptionTextOut(b.canvas, {10, 5, 0, 2, 12}, "AB");
  const std::vector<gfx::Record> runs = b.Of(gfx::RecordKind::Text);
  ASSERT_EQ(runs.size(), 2u);
  const double width = runs[0].run.advances[0] + runs[0].run.advances[1];
  EXPECT_NEAR(runs[0].run.origin.x + width, 20 * 9.6, 0.6);
  EXPECT_NEAR(runs[1].run.origin.x + width, 10 * 9.6, 0.6);
}

}  // namespace
