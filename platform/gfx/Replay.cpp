/*
 * Draws recorded records on a device, passing every coordinate, pen width, clip, dash pattern and
 * text run through a Scaler. The two Replay entry points build the Scaler: one from a single scale
 * and an offset, the other from a source and a target rectangle. Each hands it to Play, which
 * sends each record by kind to the matching device call. A dashed polyline goes to the device with
 * a scaled pattern only when the scale is the same across and down; otherwise PlayDashes cuts the
 * dashes in recording coordinates and draws each piece mapped. A bitmap keeps its recorded source
 * rectangle, and only its destination box is mapped.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/gfx/Recording.h"

namespace rtl::gfx {

namespace {

// Maps recorded device geometry onto the target: the point from becomes
// to, and lengths grow by sx across and sy down.
struct Scaler {
  double sx, sy;
  PointF from, to;

  // With from (10, 0), to (100, 0) and sx 2, x 15 maps to (15 - 10) * 2 + 100 = 110.
  double X(double x) const { return (x - from.x) * sx + to.x; }
  double Y(double y) const { return (y - from.y) * sy + to.y; }
  // std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  static int Round(double v) { return static_cast<int>(std::lround(v)); }
  // Lengths keep their size whatever their direction.
  bool Uniform() const { return sx == sy && sx > 0; }

  Point operator()(Point p) const { return {Round(X(p.x)), Round(Y(p.y))}; }
  PointF operator()(PointF p) const { return {X(p.x), Y(p.y)}; }
  Rect operator()(const Rect& r) const {
    // Each corner is mapped and rounded on its own, so two rectangles sharing an edge still share
    // it after mapping.
    Point a = (*this)(Point{r.left, r.top}), b = (*this)(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
  }
  DrawState operator()(DrawState s) const {
    // The width grows by the mean of both scales: width 3 with sx 2 and sy 1 gives 3 * 1.5 = 4.5,
    // which rounds to 5. The floor of 1 turns a recorded 0 into 1.
    s.pen.width = std::max(1, Round(s.pen.width * (std::abs(sx) + std::abs(sy)) / 2));
    if (s.clip) s.clip = (*this)(*s.clip);
    return s;
  }
  std::vector<Point> operator()(std::span<const Point> points) const {
    std::vector<Point> out;
    out.reserve(points.size());
    for (Point p : points) out.push_back((*this)(p));
    return out;
  }
  // Along lines: for uniform scales only.
  DashPattern operator()(DashPattern dashes) const {
    // Segments and phase are lengths along the line, so one factor is enough when sx equals sy.
    for (double& d : dashes.segments) d *= sx;
    dashes.phase *= sx;
    return dashes;
  }
  // The target's rectangle r in the recording's coordinates.
  Rect Back(const Rect& r) const {
    // Inverts X and Y, so sx and sy must be non-zero. min and max put the corners back in order
    // when a scale is negative.
    const double x1 = (r.left - to.x) / sx + from.x, x2 = (r.right - to.x) / sx + from.x;
    const double y1 = (r.top - to.y) / sy + from.y, y2 = (r.bottom - to.y) / sy + from.y;
    return {RoundOff(std::min(x1, x2)), RoundOff(std::min(y1, y2)), RoundOff(std::max(x1, x2)),
            RoundOff(std::max(y1, y2))};
  }
  // Advances stretch with the baseline's direction, the em across it.
  TextRun operator()(TextRun run) const {
    // Escapement is in tenths of a degree, so 900 is pi / 2. along is how much a unit step along
    // the baseline grows and across how much a step perpendicular to it grows: at 900, along is
    // |sy| and across is |sx|.
    const double a = run.font.escapement * M_PI / 1800;
    const double along = std::hypot(sx * std::cos(a), sy * std::sin(a));
    const double across = std::hypot(sx * std::sin(a), sy * std::cos(a));
    run.origin = (*this)(run.origin);
    run.font.em *= across;
    // The em grows by across, and this factor makes the glyphs stretch by along in the baseline's
    // direction overall.
    run.font.widthScale *= along / across;
    for (double& adv : run.advances) adv *= along;
    return run;
  }
};

FigureKind FigureOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::Ellipse: return FigureKind::Ellipse;
    case RecordKind::Arc: return FigureKind::Arc;
    case RecordKind::Pie: return FigureKind::Pie;
    case RecordKind::Chord: return FigureKind::Chord;
    // Only Rectangle reaches the default, since Play calls this for the five figure kinds alone.
    default: return FigureKind::Rectangle;
  }
}

// A dashed polyline stretched unlike across and down: its dashes are cut
// where they were recorded and each is drawn stretched.
void PlayDashes(const Record& rec, TDevice& device, const Scaler& map) {
  // A zero scale would also make Back divide by zero.
  if (map.sx == 0 || map.sy == 0) return;  // squeezed to nothing
  DrawState piece = rec.state;
  // The recorded width goes to WalkDashes instead. Each piece is drawn with a 1-unit pen scaled by
  // the mean of the scales, and that width is at least 1.
  piece.pen.width = 1;
  const DrawState state = map(piece);
  // The device's area is mapped back into recording coordinates because the walk runs on the
  // recorded points.
  std::optional<Rect> area = DashArea(device.Caps());
  if (area) area = map.Back(*area);
  // The walk gets a copy, so rec.dashes stays as recorded.
  DashPattern walk = rec.dashes;
  WalkDashes(rec.points, rec.state.pen.width, area, walk, [&](std::span<const Point> dash) {
    if (dash.size() == 2)
      device.Polyline(map(dash), state);
    else
      device.Polygon(map(dash), state);
  });
}

void Play(const std::vector<Record>& records, TDevice& device, const Scaler& map) {
  for (const Record& rec : records) {
    const DrawState state = map(rec.state);
    switch (rec.kind) {
      case RecordKind::StartPage: device.StartPage(); break;
      case RecordKind::EndPage: device.EndPage(); break;
      case RecordKind::Polyline: device.Polyline(map(rec.points), state); break;
      case RecordKind::Polygon: device.Polygon(map(rec.points), state); break;
      case RecordKind::PolyBezier: device.PolyBezier(map(rec.points), state); break;
      case RecordKind::DashedPolyline:
        // Only a uniform scale keeps dash lengths in proportion in every direction, so only then
        // can the device draw the pattern itself.
        if (map.Uniform())
          device.DashedPolyline(map(rec.points), map(rec.dashes), state);
        else
          PlayDashes(rec, device, map);
        break;
      case RecordKind::Rectangle:
      case RecordKind::Ellipse:
      case RecordKind::Arc:
      case RecordKind::Pie:
      case RecordKind::Chord:
        device.Figure(FigureOf(rec.kind), map(rec.box), map(rec.start), map(rec.end), state);
        break;
      case RecordKind::Text: device.Text(map(rec.run), state); break;
      case RecordKind::Bitmap: device.StretchBitmap(map(rec.box), rec.bitmap, rec.source, rec.stretch, state); break;
    }
  }
}

}  // namespace

void Replay(const std::vector<Record>& records, TDevice& device, double scale, Point offset) {
  // The recording's origin lands at offset: with scale 2 and offset (10, 5), the point (3, 4) goes
  // to (16, 13).
  Play(records, device, Scaler{scale, scale, {}, {double(offset.x), double(offset.y)}});
}

void Replay(const std::vector<Record>& records, TDevice& device, const Rect& from, const Rect& to) {
  // An empty source draws nothing, which also avoids dividing by a zero width or height.
  if (from.IsEmpty()) return;
  // From 0..1000 to 0..500 across gives sx 0.5. An empty target gives a zero or negative scale,
  // and PlayDashes skips a zero scale.
  const double sx = double(to.Width()) / from.Width(), sy = double(to.Height()) / from.Height();
  Play(records, device, Scaler{sx, sy, {double(from.left), double(from.top)}, {double(to.left), double(to.top)}});
}

}  // namespace rtl::gfx
