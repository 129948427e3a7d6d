// Dashed lines: a dash pattern along a polyline and the walk that cuts the
// polyline into its dashes. The walk is the drawing surface's dash engine;
// devices that cannot dash natively draw what it gives, dash by dash.
//
// A dash of a one-pixel pen is a line from one rounded point to another;
// a dash of a wider pen is a quad round its centre line, half the width on
// each side; an even width has one pixel more on one side: on the right of
// segments going down the page, on the left of the others.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/Types.h"

namespace rtl::gfx {

// Lengths along the line, repeated: positive ones drawn, negative ones
// gaps; a single segment draws the whole line or none of it. index and
// phase tell where the walk stands: in which segment, and how much of it
// lies behind.
struct DashPattern {
  std::vector<double> segments;
  int index = 0;
  double phase = 0;

  // Some segment is drawn.
  bool Draws() const;
  // Every segment is finite and not empty and the position lies in the
  // pattern: a walk over it ends.
  bool Valid() const;
  friend bool operator==(const DashPattern&, const DashPattern&) = default;
};

// Dash ends closer than this to the end of a line or arc reach it, so that
// rounding errors leave no sliver of a dash at a corner.
constexpr double kDashEpsilon = 1e-9;

// Device rounding: half away from zero with a bias of 0.5000004; values
// beyond the range of int32_t saturate.
int32_t RoundOff(double v);

// The device's page grown by a page's size on every side (device pixels):
// dashes beyond it cannot show. None when the device has no size.
std::optional<Rect> DashArea(const DeviceCaps& caps);

// One segment of a polyline: its direction and the part [from, to] of its
// length that lies within the dash area (from >= to when none does).
struct DashEdge {
  Point start;
  double angle = 0;  // atan2 of the segment
  double c = 1, s = 0;
  double length = 0;
  double from = 0, to = 0;
};
DashEdge MeasureDashEdge(Point p1, Point p2, const std::optional<Rect>& area);

// Moves the walk on by a length without drawing.
void SkipDashes(DashPattern& pattern, double length);

// Receives each dash: two points for a one-pixel pen, four for a quad.
using DashSink = std::function<void(std::span<const Point>)>;

// Walks one segment with a pen of width pixels, moving the pattern on;
// the dashes within the dash area go to sink (when given).
void WalkDashEdge(const DashEdge& edge, int width, DashPattern& pattern, const DashSink& sink);
// Walks the segments from each point to the next.
void WalkDashes(std::span<const Point> points, int width, const std::optional<Rect>& area, DashPattern& pattern,
                const DashSink& sink);

}  // namespace rtl::gfx
