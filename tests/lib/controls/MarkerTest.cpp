#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lib/controls/Marker.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Color.h"

namespace gfx = rtl::gfx;

namespace {

struct Screen {
  Screen() : device(gfx::ScreenCaps(200, 100)), dc(device) {}
  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
};

// The smallest box holding every point of the records.
gfx::Rect Extent(const std::vector<gfx::Record>& records) {
  gfx::Rect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const gfx::Record& r : records)
    for (const gfx::Point& p : r.points) {
      box.left = std::min(box.left, p.x);
      box.top = std::min(box.top, p.y);
      box.right = std::max(box.right, p.x);
      box.bottom = std::max(box.bottom, p.y);
    }
  return box;
}

gfx::Point Centre(const gfx::Rect& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

}  // namespace

TEST(Marker, PositionPicksOneOfNinePointsOfTheRect) {
  const gfx::Rect rect{30, 20, 90, 60};
  struct Case {
    uint8_t position;
    gfx::Point at;  // the rounded square's centre
  };
  const Case cases[] = {
      {0, {40, 30}}, {1, {60, 30}}, {2, {79, 30}},
      {3, {40, 40}}, {4, {60, 40}}, {5, {79, 40}},
      {6, {40, 49}}, {7, {60, 49}}, {8, {79, 49}},
      {0x84, {60, 40}},  // only the low 7 bits count
  };
  for (const Case& c : cases) {
    Screen s;
    DrawMarkInRect(rect, c.position, mkUnRoundRect, s.dc);
    const auto& records = s.device.Records();
    ASSERT_EQ(records.size(), 2u) << int(c.position);
    // The first pass lies at the point; the square spans 4 pixels each way.
    const std::vector<gfx::Record> first(records.begin(), records.begin() + 1);
    EXPECT_EQ(Centre(Extent(first)), c.at) << int(c.position);
    EXPECT_EQ(Extent(first).right - Extent(first).left, 8) << int(c.position);
  }
}

TEST(Marker, CentreAndFarCornerOfARect) {
  // Position 4 at the centre, 8 at 11 pixels from the right and bottom edges.
  const gfx::Rect rect{0, 0, 64, 24};
  Screen centre, corner;
  DrawMarkInRect(rect, 4, mkCrossLine, centre.dc);
  DrawMarkInRect(rect, 8, mkCrossLine, corner.dc);
  // The first cross runs from (x-4, y-4) to (x+5, y+5).
  EXPECT_EQ(centre.device.Records()[0].points[0], (gfx::Point{32 - 4, 12 - 4}));
  EXPECT_EQ(corner.device.Records()[0].points[0], (gfx::Point{64 - 11 - 4, 24 - 11 - 4}));
}

TEST(Marker, NothingForNoKindUnknownKindsAndPositionsBeyondEight) {
  for (int kind : {0, 7, 8, 255}) {
    Screen s;
    DrawMarkAt(50, 50, static_cast<TMarkKind>(kind), s.dc);
    EXPECT_TRUE(s.device.Records().empty()) << kind;
  }
  for (uint8_t position : {9, 50, 127}) {
    Screen s;
    DrawMarkInRect({0, 0, 60, 40}, position, mkTriangle, s.dc);
    EXPECT_TRUE(s.device.Records().empty()) << int(position);
  }
}

TEST(Marker, TwoPassesEachKind) {
  // The shadow and grey-text colours are the platform's.
  const gfx::Color kShadow = rtl::ui::ColorToRGB(rtl::ui::clBtnShadow), kGray = rtl::ui::ColorToRGB(rtl::ui::clGrayText);
  constexpr gfx::Color kWhite = 0xFFFFFF, kNo = gfx::kNoColor;
  struct Case {
    TMarkKind kind;
    gfx::RecordKind record;
    int firstDy;  // the first pass below the given point
    gfx::Color pen1, fill1, pen2, fill2;
  };
  const Case cases[] = {
      {mkUnTriangle, gfx::RecordKind::Polygon, 1, kWhite, kNo, kGray, kNo},
      {mkTriangle, gfx::RecordKind::Polygon, 0, kShadow, kNo, kWhite, 0x808000},
      {mkUnRoundRect, gfx::RecordKind::Polygon, 0, kWhite, kNo, kGray, kNo},
      {mkRoundRect, gfx::RecordKind::Polygon, 0, kShadow, kNo, kWhite, 0xFF0000},
      {mkUnCrossLine, gfx::RecordKind::Polyline, 0, kWhite, kNo, kGray, kNo},
      {mkCrossLine, gfx::RecordKind::Polyline, 0, kWhite, kNo, 0x000000, kNo},
  };
  for (const Case& c : cases) {
    Screen s;
    DrawMarkAt(50, 40, c.kind, s.dc);
    const auto& records = s.device.Records();
    const size_t perPass = c.record == gfx::RecordKind::Polyline ? 2 : 1;
    ASSERT_EQ(records.size(), 2 * perPass) << int(c.kind);
    for (size_t i = 0; i < records.size(); ++i) {
      const gfx::Record& r = records[i];
      const bool first = i < perPass;
      EXPECT_EQ(r.kind, c.record) << int(c.kind);
      EXPECT_EQ(r.state.pen.color, first ? c.pen1 : c.pen2) << int(c.kind) << " record " << i;
      const gfx::Color fill = r.state.brush.IsClear() ? kNo : r.state.brush.color;
      EXPECT_EQ(fill, first ? c.fill1 : c.fill2) << int(c.kind) << " record " << i;
      EXPECT_EQ(r.state.pen.width, 1);
    }
    // The second pass is the first moved one pixel up and to the left.
    const std::vector<gfx::Record> first(records.begin(), records.begin() + perPass);
    const std::vector<gfx::Record> second(records.begin() + perPass, records.end());
    const gfx::Rect a = Extent(first), b = Extent(second);
    EXPECT_EQ(b.left, a.left - 1) << int(c.kind);
    EXPECT_EQ(b.top, a.top - 1) << int(c.kind);
    // Triangles point right from (x-5, y-6) to (x+6, ...); squares and crosses span x-4 to x+4 or x+5.
    EXPECT_EQ(a.top, 40 + c.firstDy - (c.record == gfx::RecordKind::Polygon && c.kind <= mkTriangle ? 6 : 4))
        << int(c.kind);
  }
}

TEST(Marker, LeavesPenAndBrushAsTheyWere) {
  Screen s;
  const gfx::Pen pen{0x123456, 3, gfx::PenStyle::Dash};
  const gfx::Brush brush{0x654321, gfx::BrushStyle::Cross};
  s.dc.SelectPen(pen);
  s.dc.SelectBrush(brush);
  DrawMarkAt(20, 20, mkRoundRect, s.dc);
  EXPECT_EQ(s.dc.GetPen(), pen);
  EXPECT_EQ(s.dc.GetBrush(), brush);
}
