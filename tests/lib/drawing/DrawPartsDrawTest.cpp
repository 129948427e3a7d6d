/*
 * Builds records with TExtDrawParts and hands them to a TDrawParts bound to a rectangle of a
 * recording device. It then checks what Draw sends: the drawing scaled and centred into the
 * rectangle with its pen and brush colours, and texts with their face. It also checks that
 * unfilled outlines arrive as polylines, and that a text record cut short is passed over while the
 * rest still draws.
 */
#include <gtest/gtest.h>

#include "lib/drawing/ExtDrawParts.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace gfx = rtl::gfx;

namespace {

struct Drawn {
  std::vector<gfx::Record> Of(gfx::RecordKind kind) const {
    std::vector<gfx::Record> found;
    for (const gfx::Record& r : device.Records())
      if (r.kind == kind) found.push_back(r);
    return found;
  }
  gfx::TRecordingDevice device{gfx::ScreenCaps(800, 600)};
  // This member is declared after device, so it is built once device exists.
  gfx::TDeviceContext dc{device};
};

TEST(DrawRecords, FitsTheDrawingIntoTheBoundBox) {
  TExtDrawParts w;
  w.Pen.Color = 0x0000FF;
  w.AddLine(1000, 1000, 2000, 1500);  // extent 1000 x 500 into 400 x 400: scale 0.4
  w.Brush = {0x00FF00, gfx::BrushStyle::Solid};
  w.AddCircle(1, 1500, 1250, 1600, 1250);
  Drawn d;
  TDrawParts parts;
  parts.Records.Assign(w.Records);
  parts.Bind(d.dc, 0, {100, 100, 500, 500});
  parts.Draw();
  auto lines = d.Of(gfx::RecordKind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  // x 1000 goes to 100 and x 2000 to 100 + 1000 x 0.4 = 500. The drawing is 200 pixels tall and is
  // centred in the 400-pixel box, so y runs from 200 to 400.
  EXPECT_EQ(lines[0].points.front(), (gfx::Point{100, 200}));
  EXPECT_EQ(lines[0].points.back(), (gfx::Point{500, 400}));
  EXPECT_EQ(lines[0].state.pen.color, 0x0000FFu);
  auto circles = d.Of(gfx::RecordKind::Ellipse);
  ASSERT_FALSE(circles.empty());
  EXPECT_EQ(circles[0].state.brush.color, 0x00FF00u);
  // The circle of radius 100 at x 1500 lands at 300 with radius 40, spanning 260 to 340.
  EXPECT_NEAR(circles[0].box.left, 260, 1);
  EXPECT_NEAR(circles[0].box.right, 340, 2);
}

TEST(DrawRecords, DrawsTextsWithTheirFaceAndUnfilledOutlinesAsLines) {
  TExtDrawParts w;
  w.AddRectangle(0, 0, 0, 1000, 1000);
  w.Font.Name = gfx::kTestFixedFace;
  w.Font.Height = 100;
  const double values[] = {100, 900, 0};
  w.AddText(values, "AB");
  Drawn d;
  TDrawParts parts;
  parts.Records.Assign(w.Records);
  parts.Bind(d.dc, 0, {0, 0, 500, 500});
  parts.Draw();
  EXPECT_TRUE(d.Of(gfx::RecordKind::Polygon).empty());
  EXPECT_FALSE(d.Of(gfx::RecordKind::Polyline).empty());
  auto texts = d.Of(gfx::RecordKind::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().run.text, "AB");
  EXPECT_EQ(texts.back().run.font.face, gfx::kTestFixedFace);
}

}  // namespace

namespace {

TEST(DrawRecords, ShortTextRecordIsPassedOver) {
  TExtDrawParts w;
  w.AddLine(0, 0, 1000, 1000);
  w.Font.Name = gfx::kTestFixedFace;
  w.Font.Height = 100;
  const double values[] = {100, 900, 0};
  w.AddText(values, "AB");
  w.Records.Put(1, w.Records[1].substr(0, 24));  // the y coordinate cut short
  Drawn d;
  TDrawParts parts;
  parts.Records.Assign(w.Records);
  parts.Bind(d.dc, 0, {0, 0, 500, 500});
  parts.Draw();
  EXPECT_FALSE(d.Of(gfx::RecordKind::Polyline).empty());
  // The broken text draws nothing, while the line before it still does.
  EXPECT_TRUE(d.Of(gfx::RecordKind::Text).empty());
}

}  // namespace
