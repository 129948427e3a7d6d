/*
 * Cuts a polyline into dashes. Each edge is measured and clipped against an area round the page,
 * then walked along the pattern, whose index and phase carry over from edge to edge so the dashes
 * run on round corners. The parts outside the area are skipped by length alone, which keeps the
 * pattern in step without sending any dashes. Each drawn dash goes to a sink as a line or a quad;
 * the device's default dashed polyline draws these with its own Polyline and Polygon.
 */
#include "platform/gfx/Dashes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

namespace {

// -1 for an empty pattern, which Valid rejects.
int Last(const DashPattern& p) { return static_cast<int>(p.segments.size()) - 1; }

void Advance(DashPattern& p) { p.index = p.index >= Last(p) ? 0 : p.index + 1; }

}  // namespace

bool DashPattern::Draws() const {
  return std::any_of(segments.begin(), segments.end(), [](double s) { return s > 0; });
}

bool DashPattern::Valid() const {
  const bool lengths = !segments.empty() && std::all_of(segments.begin(), segments.end(), [](double s) {
    return std::isfinite(s) && s != 0;
  });
  // An empty pattern, a zero or non-finite length, or a negative or non-finite phase is invalid;
  // phase is not checked against its segment's length.
  return lengths && index >= 0 && index <= Last(*this) && std::isfinite(phase) && phase >= 0;
}

int32_t RoundOff(double v) {
  // The bias rounds values just below a half outward too: 2.4999997 gives trunc(3.0000001) = 3,
  // and -2.4999997 gives -3.
  double r = v >= 0 ? std::trunc(v + 0.5000004) : std::trunc(v - 0.5000004);
  // Negated comparisons make a NaN, which fails both, saturate to INT32_MIN.
  if (!(r > INT32_MIN)) return INT32_MIN;
  if (!(r < INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(r);
}

std::optional<Rect> DashArea(const DeviceCaps& caps) {
  // A 1000 x 800 page gives left -1000, top -800, right 2000, bottom 1600.
  const int width = std::max(caps.horzRes, caps.physicalWidth), height = std::max(caps.vertRes, caps.physicalHeight);
  if (width <= 0 || height <= 0) return std::nullopt;
  return Rect{-width, -height, 2 * width, 2 * height};
}

// Clips [0, length] by slabs: on each axis, the distances along the unit direction at which the
// line crosses the two bounds narrow from and to. A zero-length edge has angle 0 and length 0.
DashEdge MeasureDashEdge(Point p1, Point p2, const std::optional<Rect>& area) {
  DashEdge e;
  e.start = p1;
  const double dx = double(p2.x) - p1.x, dy = double(p2.y) - p1.y;
  e.angle = std::atan2(dy, dx);
  e.length = std::hypot(dx, dy);
  e.c = std::cos(e.angle);
  e.s = std::sin(e.angle);
  e.from = 0;
  e.to = e.length;
  if (!area) return e;
  const double lo[2] = {double(area->left), double(area->top)}, hi[2] = {double(area->right), double(area->bottom)};
  const double start[2] = {double(p1.x), double(p1.y)}, dir[2] = {e.c, e.s};
  for (int axis = 0; axis < 2; ++axis) {
    // An edge parallel to this axis never crosses its bounds; if it lies outside them the whole
    // edge is out, marked by from = to.
    if (std::fabs(dir[axis]) < 1e-12) {
      if (start[axis] < lo[axis] || start[axis] > hi[axis]) e.from = e.to;
      continue;
    }
    // Edge (0,0) to (10,0) with left -5 and right 5: t0 = -5, t1 = 5, so from stays 0 and to
    // becomes 5.
    double t0 = (lo[axis] - start[axis]) / dir[axis], t1 = (hi[axis] - start[axis]) / dir[axis];
    e.from = std::max(e.from, std::min(t0, t1));
    e.to = std::min(e.to, std::max(t0, t1));
  }
  return e;
}

void SkipDashes(DashPattern& p, double length) {
  // A one-segment pattern has no position to move; otherwise whole periods are dropped with fmod
  // first.
  if (Last(p) == 0 || length <= 0) return;
  double period = 0;
  for (double s : p.segments) period += std::fabs(s);
  length = std::fmod(length, period);
  while (length > 0) {
    // Segments {3, -2}, index 0, phase 1, length 4: rest 2 is used up, index 1; then 2 < 2 -
    // epsilon fails, so index 0, phase 0. An end within epsilon of a segment's end passes it.
    double rest = std::fabs(p.segments[p.index]) - p.phase;
    if (length < rest - kDashEpsilon) {
      p.phase += length;
      return;
    }
    length -= rest;
    p.phase = 0;
    Advance(p);
  }
}

// The pattern is skipped over [0, from), walked over [from, to] and skipped over the rest, so it
// leaves the edge as if walked whole.
void WalkDashEdge(const DashEdge& e, int width, DashPattern& p, const DashSink& sink) {
  if (e.from >= e.to) {
    SkipDashes(p, e.length);
    return;
  }
  // A wide dash is a quad: half-width h on each side, and for even widths
  // one extra pixel e on one side.
  const double hw = (width - 1) / 2;
  // (width - 1) / 2 is integer division: widths 4 and 5 both give 2. Width 4 along +x takes the
  // else branch: plus = (0, -2), minus = (0, -1), a quad from 2 above the centre line to 1 below.
  double hx = -hw * e.s, hy = hw * e.c;
  double ex = 0, ey = 0;
  if (width % 2 == 0) {
    if (e.angle > 0) {
      ex = -e.s;
      ey = e.c;
    } else {
      ex = e.s;
      ey = -e.c;
      hx = -hx;
      hy = -hy;
    }
  }
  const Point plus{RoundOff(hx + ex), RoundOff(hy + ey)};
  const Point minus{RoundOff(hx), RoundOff(hy)};

  SkipDashes(p, e.from);
  double pos = e.from;
  while (pos < e.to) {
    const double segment = p.segments[p.index];
    // Three cases: one segment covers the rest of the edge without moving; a segment ending before
    // the edge's end is finished; otherwise the edge's end cuts it, the phase keeps what was used,
    // and it advances only within epsilon of its length.
    double end = pos + std::max(0.0, std::fabs(segment) - p.phase);
    bool advance;
    if (Last(p) == 0) {
      end = e.to;  // one segment: the whole line
      advance = false;
    } else if (end < e.to - kDashEpsilon) {
      p.phase = 0;
      advance = true;
    } else {
      p.phase += e.to - pos;
      end = e.to;
      advance = p.phase >= std::fabs(segment) - kDashEpsilon;
      if (advance) p.phase = 0;
    }
    if (advance) Advance(p);
    // Gaps and a missing sink only move the pattern.
    if (segment > 0 && sink) {
      // Both ends are rounded from the exact start, so rounding errors do not add up along the
      // edge.
      const Point a{RoundOff(e.start.x + pos * e.c), RoundOff(e.start.y + pos * e.s)};
      const Point b{RoundOff(e.start.x + end * e.c), RoundOff(e.start.y + end * e.s)};
      if (width <= 1) {
        const Point line[2] = {a, b};
        sink(line);
      } else {
        const Point quad[4] = {{a.x + plus.x, a.y + plus.y},
                               {a.x - minus.x, a.y - minus.y},
                               {b.x - minus.x, b.y - minus.y},
                               {b.x + plus.x, b.y + plus.y}};
        sink(quad);
      }
    }
    pos = end;
  }
  SkipDashes(p, e.length - e.to);
}

void WalkDashes(std::span<const Point> points, int width, const std::optional<Rect>& area, DashPattern& p,
                const DashSink& sink) {
  // An invalid pattern draws nothing and keeps its position.
  if (!p.Valid()) return;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    WalkDashEdge(MeasureDashEdge(points[i], points[i + 1], area), width, p, sink);
}

void TDevice::DashedPolyline(std::span<const Point> points, const DashPattern& dashes, const DrawState& state) {
  DrawState piece = state;
  // Each dash is drawn with a one-pixel pen of the same colour; quads go through Polygon and are
  // filled with the state's brush.
  piece.pen.width = 1;
  // A copy is walked, so the caller's pattern keeps its position.
  DashPattern walk = dashes;
  WalkDashes(points, state.pen.width, DashArea(Caps()), walk, [&](std::span<const Point> dash) {
    if (dash.size() == 2)
      Polyline(dash, piece);
    else
      Polygon(dash, piece);
  });
}

}  // namespace rtl::gfx
