#include "lib/controls/NamedPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"

namespace gfx = rtl::gfx;

namespace {

// The records of the picture after its white ground.
std::vector<gfx::Record> Drawing(const std::string& name) {
  gfx::TRecordingDevice device(gfx::ScreenCaps(100, 100));
  gfx::TDeviceContext dc(device);
  EXPECT_TRUE(DrawNamedPicture(name, dc)) << name;
  std::vector<gfx::Record> records = device.Records();
  EXPECT_FALSE(records.empty()) << name;
  if (!records.empty()) records.erase(records.begin());
  return records;
}

}  // namespace

TEST(NamedPictures, EachShowsWhatItNames) {
  using K = gfx::RecordKind;
  const gfx::Brush white{gfx::kWhite}, black{gfx::kBlack};
  // The first figure of the picture (wide lines reach the device as one
  // dashed polyline of a single dash).
  const struct {
    const char* name;
    K kind;
    gfx::Brush brush;
    int penWidth;
    size_t figures;
  } cases[] = {
      {"GMKCIRCLE", K::Ellipse, white, 1, 1},
      {"GMKTRIANGLE", K::Polygon, white, 1, 1},
      {"GMKRECTANGLE", K::Rectangle, white, 1, 1},
      {"GMKDOTCIRCLE", K::Ellipse, white, 1, 2},
      {"GMKDOTTRIANGLE", K::Polygon, white, 1, 2},
      {"GMKDOTRECTANGLE", K::Rectangle, white, 1, 2},
      {"GMKFILLCIRCLE", K::Ellipse, black, 1, 1},
      {"GMKFILLTRIANGLE", K::Polygon, black, 1, 1},
      {"GMKFILLRECTANGLE", K::Rectangle, black, 1, 1},
      {"GMKPLUS", K::Rectangle, black, 1, 2},
      {"GMKPLUSCIRCLE", K::Ellipse, white, 1, 3},
      {"GMKPLUSRECTANGLE", K::Rectangle, white, 1, 3},
      {"GLSSOLID", K::Polyline, white, 1, 1},
      {"GLWTHIN", K::Polyline, white, 1, 1},
      {"GLWMIDDLE", K::DashedPolyline, white, 3, 1},
      {"GLWTHICK", K::DashedPolyline, white, 5, 1},
  };
  for (const auto& c : cases) {
    const std::vector<gfx::Record> records = Drawing(c.name);
    ASSERT_EQ(records.size(), c.figures) << c.name;
    EXPECT_EQ(records[0].kind, c.kind) << c.name;
    EXPECT_EQ(records[0].state.pen.color, gfx::kBlack) << c.name;
    EXPECT_EQ(records[0].state.pen.width, c.penWidth) << c.name;
    if (c.kind != K::Polyline && c.kind != K::DashedPolyline) {
      EXPECT_EQ(records[0].state.brush, c.brush) << c.name;
    }
  }
}

TEST(NamedPictures, MarkersAreCentred) {
  const std::vector<gfx::Record> circle = Drawing("GMKCIRCLE");
  EXPECT_EQ(circle[0].box, (gfx::Rect{27, 2, 37, 12}));
  const std::vector<gfx::Record> dot = Drawing("GMKDOTCIRCLE");
  EXPECT_EQ(dot[1].box, (gfx::Rect{30, 5, 34, 9}));
}

TEST(NamedPictures, DashesAndHatches) {
  // Each dash kind its own pattern.
  std::set<std::vector<double>> patterns;
  for (const char* name : {"GLSDASH", "GLSDOT", "GLSDASHDOT", "GLSDASHDOTDOT"}) {
    const std::vector<gfx::Record> records = Drawing(name);
    ASSERT_EQ(records.size(), 1u) << name;
    EXPECT_EQ(records[0].kind, gfx::RecordKind::DashedPolyline) << name;
    patterns.insert(records[0].dashes.segments);
  }
  EXPECT_EQ(patterns.size(), 4u);
  const struct {
    const char* name;
    gfx::BrushStyle style;
  } hatches[] = {
      {"GBSSOLID", gfx::BrushStyle::Solid},       {"GBSBDIAGONAL", gfx::BrushStyle::BDiagonal},
      {"GBSFDIAGONAL", gfx::BrushStyle::FDiagonal}, {"GBSCROSS", gfx::BrushStyle::Cross},
      {"GBSDIAGCROSS", gfx::BrushStyle::DiagCross}, {"GBSHORIZONTAL", gfx::BrushStyle::Horizontal},
      {"GBSVERTICAL", gfx::BrushStyle::Vertical},
  };
  for (const auto& c : hatches) {
    bool filled = false;
    for (const gfx::Record& r : Drawing(c.name))
      filled |= r.state.brush == gfx::Brush{gfx::kBlack, c.style};
    EXPECT_TRUE(filled) << c.name;
  }
}

TEST(NamedPictures, PixelsAndNames) {
  gfx::Size size;
  EXPECT_FALSE(NamedPictureSize("GMKSTAR", size));
  EXPECT_EQ(NamedPicture("GMKSTAR"), nullptr);
  ASSERT_TRUE(NamedPictureSize("glsdash", size));
  EXPECT_EQ(size, (gfx::Size{64, 14}));

  const gfx::Bitmap* fill = NamedPicture("GMKFILLCIRCLE");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill, NamedPicture("gmkfillcircle"));  // drawn once
  EXPECT_EQ(fill->width, 64);
  EXPECT_EQ(fill->At(32, 7), 0x000000u);
  EXPECT_EQ(fill->At(0, 0), 0xFFFFFFu);

  // The button's glyphs: the corner pixel is the ground a glyph leaves out.
  const gfx::Bitmap* button = NamedPicture("SPBTNCOLOR");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->At(0, button->height - 1), 0xFFFFFFu);
  EXPECT_EQ(button->At(3, 3), 0xFF0000u);  // red, as 0x00RRGGBB
  EXPECT_EQ(button->At(12 + 3, 3), 0xC0C0C0u);
}

// The selection column's button: two glyphs of three boxes, marked for
// select-all and empty for release-all, the boxes opaque on a transparent
// ground.
TEST(NamedPictures, SelectAllAndReleaseAll) {
  for (const char* name : {"SELECTALL", "RELEASEALL"}) {
    const gfx::Bitmap* picture = NamedPicture(name);
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->width, 32) << name;
    EXPECT_EQ(picture->height, 16) << name;
    const bool marked = std::string(name) == "SELECTALL";
    for (const int x : {0, 16}) {
      EXPECT_EQ(picture->At(x, picture->height - 1), 0xFFFFFFu) << name;  // the ground
      EXPECT_NE(picture->At(x + 1, 1), 0xFFFFFFu) << name;                // a box's outline
      const uint32_t inside = picture->At(x + 3, 3);
      EXPECT_EQ(inside != 0xFEFEFEu, marked) << name << " glyph at " << x;
    }
  }
}

// The external scroll bar's buttons: a bar and a triangle pointing to the
// first or the last position, black in the normal glyph and grey in the
// disabled one, on a transparent ground.
TEST(NamedPictures, BarEndButtons) {
  const struct {
    const char* name;
    int barX, barY;            // a pixel of the bar
    int triangleX, triangleY;  // a pixel of the triangle
  } cases[] = {
      {"EXBARFIRSTH", 2, 5, 7, 5},
      {"EXBARLASTH", 8, 5, 3, 5},
      {"EXBARFIRSTV", 5, 2, 5, 7},
      {"EXBARLASTV", 5, 8, 5, 3},
  };
  for (const auto& c : cases) {
    const gfx::Bitmap* picture = NamedPicture(c.name);
    ASSERT_NE(picture, nullptr) << c.name;
    EXPECT_EQ(picture->width, 22) << c.name;
    EXPECT_EQ(picture->height, 11) << c.name;
    for (const int glyph : {0, 1}) {
      const uint32_t ink = glyph == 0 ? 0x000000u : 0x808080u;
      const int x = glyph * 11;
      EXPECT_EQ(picture->At(x, 10), 0xFFFFFFu) << c.name << " " << glyph;
      EXPECT_EQ(picture->At(x + c.barX, c.barY), ink) << c.name << " " << glyph;
      EXPECT_EQ(picture->At(x + c.triangleX, c.triangleY), ink) << c.name << " " << glyph;
    }
  }
}
