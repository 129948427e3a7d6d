// Pens, brushes, the dash engine and every figure of the drawing surface.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "lib/drawing/CurvePos.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/PenBrushGuard.h"

using rtl::gfx::Point;
using rtl::gfx::Rect;
namespace gfx = rtl::gfx;
using drawing_detail::kClearBrush;
using drawing_detail::PenBrushGuard;
using drawing_detail::SolidBrush;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr uint8_t kBrushClear = 1;
using rtl::gfx::kDashEpsilon;

// Measured in doubles from integer device points.
double Distance(Point a, Point b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

}  // namespace

// --- Pens and brushes ------------------------------------------------------

void TExtCanvas::SetPen(int32_t color, int32_t width, int32_t dashMask, uint8_t penMode) {
  // Only stored; each figure selects its device pen when it draws, and the next PrepareDash
  // rebuilds the dash table from DashMask.
  PenColor = color;
  PenWidth = width;
  DashMask = dashMask;
  PenMode = penMode;
}

void TExtCanvas::SetBrush(int32_t color, uint8_t style) {
  BrushStyle = style;
  // A clear style or kNoColor stores white; whether anything is filled depends on the style alone,
  // so kNoColor with a solid style fills white.
  BrushColor = (style == kBrushClear || color == kNoColor) ? 0xFFFFFF : color;
}

gfx::Pen TExtCanvas::DevicePen(int32_t color, int width) const {
  gfx::Pen pen;
  pen.color = static_cast<gfx::Color>(color);
  pen.width = width;
  // kNoColor gives a null pen; pen modes above 15 fall back to copy.
  pen.style = color == kNoColor ? gfx::PenStyle::Null : gfx::PenStyle::Solid;
  pen.mode = PenMode <= 15 ? static_cast<gfx::RasterOp>(PenMode) : gfx::RasterOp::Copy;
  return pen;
}

gfx::Brush TExtCanvas::FillBrush() const {
  // Styles above 7 are drawn as style 7.
  return {static_cast<gfx::Color>(BrushColor), static_cast<gfx::BrushStyle>(std::min<uint8_t>(BrushStyle, 7))};
}

// --- The dash engine -------------------------------------------------------

void TExtCanvas::PrepareDash(bool continueLine) {
  // The position is kept only when the figure continues a line drawn with the same mask.
  if (!continueLine || DashMaskBuilt != DashMask) {
    DashIndex = 0;
    DashPhase = 0;
  }
  DashMaskBuilt = DashMask;
  // Runs of equal bits from the most significant bit; set bits draw.
  uint32_t mask = static_cast<uint32_t>(DashMask);
  int count = 0, longest = 0, run = 0;
  bool on = (mask >> 31) & 1;
  // Bit -1 stands for the opposite of the current run and flushes the last run. kDashDash gives
  // +8, -8, +8, -8 times DashUnit, DashLast 3 and longest run 8; kDashSolid gives one +32 segment
  // and DashLast 0.
  for (int bit = 31; bit >= -1; --bit) {
    bool b = bit >= 0 ? ((mask >> bit) & 1) : !on;
    if (bit >= 0 && b == on) {
      ++run;
      continue;
    }
    DashSegments[count++] = (on ? run : -run) * DashUnit;
    longest = std::max(longest, run);
    on = b;
    run = 1;
  }
  DashLast = count - 1;
  DashLongestRun = longest;
}

gfx::DashPattern TExtCanvas::CurrentDashes() const {
  return {{DashSegments, DashSegments + DashLast + 1}, DashIndex, DashPhase};
}

void TExtCanvas::DashPolyline(std::span<const Point> points) {
  // An invisible pen draws nothing and leaves the dash position where it was.
  if (PenColor == kNoColor) return;
  int32_t w = DevicePenWidth();
  // A solid pen one pixel wide goes straight to the context and leaves the dash position alone.
  if (DashMask == kDashSolid && w <= 1) {
    Canvas->SelectPen(DevicePen(PenColor, w));
    Canvas->SelectBrush(kClearBrush);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      Canvas->MoveTo(points[i]);
      Canvas->LineTo(points[i + 1]);
    }
    return;
  }
  // The context gets the whole polyline with the pattern where it stands;
  // the dash position moves on here as the dashes are cut there.
  gfx::DashPattern dashes = CurrentDashes();
  if (dashes.Draws()) {
    Canvas->SelectPen(DevicePen(PenColor, w));
    Canvas->SelectBrush(SolidBrush(PenColor));
    Canvas->DashedPolyline(points, dashes);
  }
  gfx::WalkDashes(points, w, Canvas->DashArea(), dashes, nullptr);
  // The position after the walk is stored, so a joined figure picks up the pattern where this one
  // stopped.
  DashIndex = dashes.index;
  DashPhase = dashes.phase;
}

void TExtCanvas::DashSegment(Point p1, Point p2) {
  const Point line[2] = {p1, p2};
  DashPolyline(line);
}

// Moves the dash position on by a length without drawing.
void TExtCanvas::SkipDashes(double length) {
  gfx::DashPattern dashes = CurrentDashes();
  gfx::SkipDashes(dashes, length);
  DashIndex = dashes.index;
  DashPhase = dashes.phase;
}

bool TExtCanvas::PageArea(double lo[2], double hi[2]) const {
  // With no dash area the caller walks the whole arc.
  std::optional<Rect> area = Canvas->DashArea();
  if (!area) return false;
  lo[0] = area->left;
  lo[1] = area->top;
  hi[0] = area->right;
  hi[1] = area->bottom;
  return true;
}

int TExtCanvas::VisibleArcSpans(double cx, double cy, double inner, double outer, double start, double direction,
                                double length, double spans[3][2]) const {
  double lo[2], hi[2];
  auto whole = [&] {
    spans[0][0] = 0;
    spans[0][1] = length;
    return 1;
  };
  if (!PageArea(lo, hi)) return whole();
  // The disk round the page area, seen from the centre of the arc's ring.
  double px = (lo[0] + hi[0]) / 2, py = (lo[1] + hi[1]) / 2;
  // Radius of the disk round the page area, plus one unit.
  double reach = std::hypot(hi[0] - lo[0], hi[1] - lo[1]) / 2 + 1;
  double d = std::hypot(px - cx, py - cy);
  // The ring lies wholly outside the disk, or the disk lies inside the ring's hole: nothing to
  // walk.
  if (d - reach >= outer || d + reach <= inner) return 0;
  // The ring's centre is inside the disk, so every angle may be seen.
  if (d <= reach) return whole();
  double half = std::asin(reach / d);
  // Device y grows downward, so the y difference is reversed to keep angles counter-clockwise.
  double toward = std::atan2(cy - py, px - cx);
  // How far along the sweep the page's direction lies, brought into 0 to 2π.
  double centre = std::fmod((toward - start) * direction, kTwoPi);
  if (centre < 0) centre += kTwoPi;
  int count = 0;
  // Three turns catch a window that wraps past 0. With centre 0.1, half 0.3 and a full circle,
  // turn 0 gives [0, 0.4] and turn 1 gives [2π - 0.2, 2π].
  for (int turn = -1; turn <= 1; ++turn) {
    double from = std::max(0.0, centre - half + turn * kTwoPi);
    double to = std::min(length, centre + half + turn * kTwoPi);
    if (from < to) {
      spans[count][0] = from;
      spans[count][1] = to;
      ++count;
    }
  }
  return count;
}

void TExtCanvas::FillPolygon(std::span<const Point> points, bool closed) {
  if (points.empty()) return;
  // A closed outline stretches DashUnit, so it is saved and restored at the end.
  double savedUnit = DashUnit;
  if (closed) {
    // Stretch the pattern so that it repeats a whole number of times round
    // the outline.
    double perimeter = 0;
    for (size_t i = 1; i < points.size(); ++i) perimeter += Distance(points[i - 1], points[i]);
    // A closed outline with no length is neither filled nor outlined.
    if (perimeter == 0) return;
    // A perimeter of 1000 at DashUnit 1 gives trunc(31.25) = 31 repeats, and DashUnit becomes 1000
    // / 31 / 32, about 1.008.
    double repeats = std::max(1.0, std::trunc(perimeter / 32 / DashUnit));
    DashUnit = perimeter / repeats / 32;
    // A closed outline always starts the pattern afresh; an open one continues only from the
    // current device point.
    ContinueLine = false;
  } else {
    ContinueLine = points[0] == CurrentDevice;
  }
  // The guard puts back the context's own pen and brush when the figure ends.
  PenBrushGuard guard(*Canvas);
  if (BrushStyle != kBrushClear) {
    // The fill is drawn with a null pen so that the outline below uses the surface's pen alone.
    Canvas->SelectPen(DevicePen(kNoColor, 1));
    Canvas->SelectBrush(FillBrush());
    Canvas->Polygon(points);
    // The fill reaches under the outline.
    Canvas->SelectPen(DevicePen(BrushColor, DevicePenWidth()));
    Canvas->Polyline(points);
  }
  // Outlined only with a visible pen and at least two points.
  if (PenColor != kNoColor && points.size() > 1) {
    PrepareDash(ContinueLine);
    DashPolyline(points);
  }
  DashUnit = savedUnit;
}

void TExtCanvas::ToDevice(std::span<const TDblPoint> points) {
  // Points is reused by each figure and cleared first.
  Points.clear();
  for (const TDblPoint& p : points) Points.push_back(ToDevice(p));
}

// --- Lines and polygons ----------------------------------------------------

void TExtCanvas::SetCurrent(double x, double y) {
  CurrentX = x;
  CurrentY = y;
  CurrentDevice = DevicePoint(x, y);
}

void TExtCanvas::MoveTo(double x, double y) {
  Point p = DevicePoint(x, y);
  // A move to the current device point keeps the dash position, so a chain of LineTo calls dashes
  // without a break.
  ContinueLine = p == CurrentDevice;
  CurrentX = x;
  CurrentY = y;
  CurrentDevice = p;
  if (!ContinueLine) {
    DashIndex = 0;
    DashPhase = 0;
  }
}

void TExtCanvas::MoveRel(double dx, double dy) { MoveTo(CurrentX + dx, CurrentY + dy); }

void TExtCanvas::DrawLine(double x1, double y1, double x2, double y2) {
  Point p1 = DevicePoint(x1, y1), p2 = DevicePoint(x2, y2);
  // Compared in device points, so a start that differs from the previous end by rounding only
  // still continues.
  ContinueLine = p1 == CurrentDevice;
  PrepareDash(ContinueLine);
  {
    PenBrushGuard guard(*Canvas);
    DashSegment(p1, p2);
  }
  CurrentX = x2;
  CurrentY = y2;
  CurrentDevice = p2;
}

void TExtCanvas::Line(double x1, double y1, double x2, double y2) { DrawLine(x1, y1, x2, y2); }
void TExtCanvas::LineTo(double x, double y) { DrawLine(CurrentX, CurrentY, x, y); }
void TExtCanvas::LineRel(double dx, double dy) {
  DrawLine(CurrentX, CurrentY, CurrentX + dx, CurrentY + dy);
}

void TExtCanvas::Polygon(std::span<const TDblPoint> points) {
  // No points: nothing is drawn and the current point stays.
  if (points.empty()) return;
  CurrentX = points.back().X;
  CurrentY = points.back().Y;
  ToDevice(points);
  // Closed when the last point repeats the first.
  FillPolygon(Points, points.back() == points.front());
  CurrentDevice = Points.back();
}

void TExtCanvas::Rectangle(double x1, double y1, double x2, double y2) {
  // The fifth corner repeats the first, so Polygon treats the rectangle as closed.
  const TDblPoint corners[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  Polygon(corners);
}

// --- Circles and arcs ------------------------------------------------------

void TExtCanvas::Circle(double x, double y, double radius) {
  DrawArc(x, y, radius, 0, kTwoPi);
  SetCurrent(x, y);
}

void TExtCanvas::CircleByDiameter(double x1, double y1, double x2, double y2) {
  double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  // DrawArc multiplies the radius by FontUnitScale, so dividing by it here gives half the device
  // distance between the two points back.
  double radius = std::hypot((x2 - x1) * ScaleX, (y2 - y1) * ScaleY) / FontUnitScale / 2;
  DrawArc(cx, cy, radius, 0, kTwoPi);
  SetCurrent(cx, cy);
}

void TExtCanvas::Arc(double x, double y, double radius, double startAngle, double endAngle) {
  double sweep = endAngle - startAngle;
  // An end before the start goes round counter-clockwise: start 3π/2 and end π/2 give a sweep of
  // π.
  if (endAngle < startAngle) sweep += kTwoPi;
  DrawArc(x, y, radius, startAngle, sweep);
  // The sine is subtracted because device y grows downward.
  SetCurrent(x + radius * std::cos(endAngle), y - radius * std::sin(endAngle));
}

void TExtCanvas::ArcSweep(double x, double y, double radius, double startAngle, double sweep) {
  DrawArc(x, y, radius, startAngle, sweep);
  double end = startAngle + sweep;
  SetCurrent(x + radius * std::cos(end), y - radius * std::sin(end));
}

void TExtCanvas::DrawArc(double x, double y, double radius, double start, double sweep) {
  // A zero sweep or one of more than a full turn draws a full circle.
  if (sweep == 0 || std::fabs(sweep) > kTwoPi) sweep = kTwoPi;
  bool full = std::fabs(sweep) == kTwoPi;
  // The centre in half device units; the radius in tenths, measured across.
  double cx = RoundOff(x * ScaleX * 2) / 2.0, cy = RoundOff(y * ScaleY * 2) / 2.0;
  double r = RoundOff(radius * FontUnitScale * 10) / 10.0;
  auto at = [&](double a) { return Point{RoundOff(cx + r * std::cos(a)), RoundOff(cy - r * std::sin(a))}; };
  // A full circle never continues the previous line's dashes.
  ContinueLine = !full && at(start) == CurrentDevice;

  Rect box{RoundOff(cx - r), RoundOff(cy - r), RoundOff(cx + r) + 1, RoundOff(cy + r) + 1};
  // The context draws arcs counter-clockwise only.
  double ccwStart = sweep < 0 ? start + sweep : start;
  double ccwSweep = std::fabs(sweep);
  Point from = at(ccwStart), to = at(ccwStart + ccwSweep);
  // Only arcs shorter than half a turn are dropped when their ends round to one device point.
  if (!full && from == to && ccwSweep > 0 && ccwSweep < std::numbers::pi) return;  // degenerate

  int32_t w = DevicePenWidth();
  PenBrushGuard guard(*Canvas);
  // Full circles are filled as an ellipse; part arcs as a pie with a null pen, then its arc in the
  // brush colour at the pen width.
  if (BrushStyle != kBrushClear) {
    Canvas->SelectBrush(FillBrush());
    if (full) {
      Canvas->SelectPen(DevicePen(BrushColor, w));
      Canvas->Ellipse(box);
    } else {
      Canvas->SelectPen(DevicePen(kNoColor, 1));
      Canvas->Pie(box, from, to);
      Canvas->SelectPen(DevicePen(BrushColor, w));
      Canvas->Arc(box, from, to);
    }
  }
  // Without a visible pen only the fill is drawn.
  if (PenColor == kNoColor) return;
  // The context draws a solid pen itself when it is thin, or at any width on a full circle.
  if (DashMask == kDashSolid && (w <= 1 || full)) {
    Canvas->SelectPen(DevicePen(PenColor, w));
    Canvas->SelectBrush(kClearBrush);
    if (full)
      Canvas->Ellipse(box);
    else
      Canvas->Arc(box, from, to);
    return;
  }
  DrawDashedArc(cx, cy, r, start, sweep, full);
}

void TExtCanvas::DrawDashedArc(double cx, double cy, double r, double start, double sweep, bool full) {
  int32_t w = DevicePenWidth();
  PrepareDash(ContinueLine);
  double outer = r, inner = r;
  // A wide pen becomes a band: width 3 gives r + 1 to r - 1; an even width moves the centre half a
  // unit and takes 1 off r first.
  if (w != 1) {
    int m = w % 2;
    if (m == 0) {
      cx -= 0.5;
      cy -= 0.5;
      r -= 1;
    }
    outer = r + (w - m) / 2;
    inner = r - (w + m - 2) / 2;
  }
  double direction = sweep < 0 ? -1 : 1;
  // Steps per turn: 9 per bit of the longest run, at most 360, halved while more than the
  // circumference. Run 8 at r = 5 gives 72, then 36, then 18.
  int q = std::min(DashLongestRun * 9, 360);
  while (q > std::trunc(kTwoPi * r) && q > 9) q /= 2;
  double step = kTwoPi / q;
  // Angle per device unit of dash length: a full circle repeats the pattern
  // a whole number of times.
  double perUnit;
  if (full) {
    // r = 100 at DashUnit 1 gives trunc(628.3 / 32) = 19 repeats, so perUnit is 2π / 608.
    double repeats = std::max(1.0, std::trunc(kTwoPi * r / 32 / DashUnit));
    perUnit = kTwoPi / (repeats * 32 * DashUnit);
  } else {
    // A wide pen on a tiny arc leaves r at or below 0; the dashes must still advance.
    perUnit = r <= 0 ? 1 : 1 / r;
  }

  // Each dash is a filled band polygon in the pen colour.
  Canvas->SelectPen(DevicePen(PenColor, 1));
  Canvas->SelectBrush(SolidBrush(PenColor));
  std::vector<Point> band;
  // The outer edge runs forward and the inner edge back, closing the band; 1 to 360 steps.
  auto piece = [&](double a, double t) {
    int n = std::clamp(static_cast<int>(std::ceil(std::fabs(t - a) / step)), 1, 360);
    band.clear();
    for (int i = 0; i <= n; ++i) {
      double phi = a + (t - a) * i / n;
      band.push_back({RoundOff(cx + outer * std::cos(phi)), RoundOff(cy - outer * std::sin(phi))});
    }
    for (int i = n; i >= 0; --i) {
      double phi = a + (t - a) * i / n;
      band.push_back({RoundOff(cx + inner * std::cos(phi)), RoundOff(cy - inner * std::sin(phi))});
    }
    Canvas->Polygon(band);
  };

  auto walk = [&](double a, double end) {
    // The direction factor lets the same test serve negative sweeps.
    while ((end - a) * direction > kDashEpsilon) {
      double segment = DashSegments[DashIndex];
      double t = a + std::max(0.0, std::fabs(segment) - DashPhase) * perUnit * direction;
      bool advance;
      // A one-segment pattern covers the whole span without moving the index.
      if (DashLast == 0) {
        t = end;
        advance = false;
      } else if ((end - t) * direction > kDashEpsilon) {
        DashPhase = 0;
        advance = true;
      } else {
        // The span ends inside the segment: its used length grows, and it is finished only when
        // that reaches the segment's length.
        DashPhase += std::fabs(end - a) / perUnit;
        t = end;
        advance = DashPhase >= std::fabs(segment) - kDashEpsilon;
        if (advance) DashPhase = 0;
      }
      if (advance) DashIndex = DashIndex >= DashLast ? 0 : DashIndex + 1;
      // Positive segments draw; gaps only move the position.
      if (segment > 0) piece(a, t);
      a = t;
    }
  };
  // Only the parts near the page are walked; the pattern runs on over the
  // rest, so an arc far larger than the page costs no more than the page.
  const double length = std::fabs(sweep);
  double spans[3][2];
  const int count = VisibleArcSpans(cx, cy, inner, outer, start, direction, length, spans);
  double done = 0;
  for (int i = 0; i < count; ++i) {
    // The hidden part before the span moves the pattern on without drawing.
    SkipDashes((spans[i][0] - done) / perUnit);
    walk(start + spans[i][0] * direction, start + spans[i][1] * direction);
    done = spans[i][1];
  }
  // The rest of the arc moves the pattern on, so the dash position ends at the arc's end.
  SkipDashes((length - done) / perUnit);
}

// --- Ellipses, Bezier curves and splines -----------------------------------

void TExtCanvas::Ellipse(double x, double y, double rx, double ry, double rotation) {
  // Equal radii go to Circle, which scales the radius by FontUnitScale rather than ScaleX and
  // ScaleY.
  if (rx == ry) {
    Circle(x, y, rx);
    return;
  }
  // Parameters from -2π to 0 give the whole ellipse in the stepper's clockwise terms.
  FlattenEllipse(x, y, rx, ry, -kTwoPi, 0, rotation);
  FillPolygon(Points, true);
  SetCurrent(x, y);
}

void TExtCanvas::EllipseArc(double x, double y, double rx, double ry, double startAngle,
                            double endAngle, double rotation) {
  // Like Arc, an end before the start goes round counter-clockwise.
  if (endAngle < startAngle) endAngle += kTwoPi;
  if (rx == ry) {
    // On a circle the rotation only shifts the angles.
    Arc(x, y, rx, startAngle + rotation, endAngle + rotation);
    return;
  }
  FlattenEllipse(x, y, rx, ry, -endAngle, -startAngle, rotation);
  // Closed only when the span is a whole number of turns.
  FillPolygon(Points, std::fabs(std::cos(endAngle - startAngle) - 1) < 1e-10);
  // The current point is the end of the drawn, rotated arc.
  double u = rx * ScaleX * std::cos(endAngle), v = ry * ScaleY * std::sin(endAngle);
  double c = std::cos(rotation), s = std::sin(rotation);
  CurrentX = x + (u * c - v * s) / ScaleX;
  CurrentY = y - (u * s + v * c) / ScaleY;
  CurrentDevice = Points.front();  // the stepper ran from the end back to the start
}

// Steps the ellipse from parameter t0 to t1 into Points. The stepper's angles
// run clockwise on the page, so the parameters and the rotation come negated.
void TExtCanvas::FlattenEllipse(double x, double y, double rx, double ry, double t0, double t1,
                                double rotation) {
  Point c = DevicePoint(x, y);
  TEllipseRdPos pos;
  // Radii are rounded to device units.
  pos.Start({c.x, c.y}, RoundOff(rx * ScaleX), -rotation, t0, t1, RoundOff(ry * ScaleY));
  Points.assign(1, {pos.X, pos.Y});
  while (pos.Next()) Points.push_back({pos.X, pos.Y});
}

void TExtCanvas::PolyBezier(std::span<const TDblPoint> points) {
  if (points.empty()) return;
  ToDevice(points);
  // Dashes continue when the first control point is the current device point.
  ContinueLine = Points[0] == CurrentDevice;
  PrepareDash(ContinueLine);
  {
    PenBrushGuard guard(*Canvas);
    // A solid pen under two pixels wide lets the context draw the curves.
    if (DashMask == kDashSolid && DevicePenWidth() < 2) {
      if (PenColor != kNoColor) {
        Canvas->SelectPen(DevicePen(PenColor, DevicePenWidth()));
        Canvas->SelectBrush(kClearBrush);
        Canvas->PolyBezier(Points);
      }
    } else if ((Points.size() - 1) % 3 == 0) {
      for (size_t j = 0; j + 3 < Points.size(); j += 3) {
        TBezierPos pos;
        pos.Start({Points[j].x, Points[j].y}, {Points[j + 1].x, Points[j + 1].y},
                  {Points[j + 2].x, Points[j + 2].y}, {Points[j + 3].x, Points[j + 3].y});
        std::vector<Point> stepped{{pos.X, pos.Y}};
        while (pos.Next()) stepped.push_back({pos.X, pos.Y});
        // Each cubic goes through DashPolyline, so the pattern runs on across cubics.
        DashPolyline(stepped);
      }
    }
  }
  CurrentX = points.back().X;
  CurrentY = points.back().Y;
  CurrentDevice = Points.back();
}

void TExtCanvas::FillBezier(std::span<const TDblPoint> points) {
  if (points.empty()) return;
  ToDevice(points);
  // The control points move out because Points is rebuilt as the stepped outline; 7 control points
  // make two cubics.
  std::vector<Point> control = std::move(Points);
  // The outline starts at the first control point, and each cubic's stepped points are added after
  // it.
  Points.assign(1, control[0]);
  for (size_t j = 0; j + 3 < control.size(); j += 3) {
    TBezierPos pos;
    pos.Start({control[j].x, control[j].y}, {control[j + 1].x, control[j + 1].y},
              {control[j + 2].x, control[j + 2].y}, {control[j + 3].x, control[j + 3].y});
    while (pos.Next()) Points.push_back({pos.X, pos.Y});
  }
  // Filled and outlined as one polygon, closed when the outline ends where it began.
  FillPolygon(Points, Points.back() == Points.front());
}

void TExtCanvas::Spline(std::span<const TDblPoint> points) {
  if (points.empty()) return;
  // Knots are taken in device units, so the curve is stepped on the device grid.
  std::vector<TPoint> knots;
  for (const TDblPoint& p : points) {
    Point d = ToDevice(p);
    knots.push_back({d.x, d.y});
  }
  CurrentX = points.back().X;
  CurrentY = points.back().Y;
  TSplinePos pos;
  pos.Start(knots);
  Points.assign(1, {pos.X, pos.Y});
  while (pos.Next()) Points.push_back({pos.X, pos.Y});
  // Closed only when the last knot repeats the first.
  FillPolygon(Points, points.back() == points.front());
  CurrentDevice = Points.back();
}
