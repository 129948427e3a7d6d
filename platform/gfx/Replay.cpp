#include <algorithm>
#include <cmath>

#include "platform/gfx/Recording.h"

namespace rtl::gfx {

namespace {

// Maps recorded device geometry onto the target: p * scale + offset.
struct Scaler {
  double scale;
  Point offset;

  int Len(int v) const { return static_cast<int>(std::lround(v * scale)); }
  Point operator()(Point p) const { return {Len(p.x) + offset.x, Len(p.y) + offset.y}; }
  PointF operator()(PointF p) const { return {p.x * scale + offset.x, p.y * scale + offset.y}; }
  Rect operator()(const Rect& r) const {
    Point a = (*this)(Point{r.left, r.top}), b = (*this)(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
  }
  DrawState operator()(DrawState s) const {
    s.pen.width = std::max(1, Len(s.pen.width));
    if (s.clip) s.clip = (*this)(*s.clip);
    return s;
  }
  std::vector<Point> operator()(const std::vector<Point>& points) const {
    std::vector<Point> out;
    out.reserve(points.size());
    for (Point p : points) out.push_back((*this)(p));
    return out;
  }
  TextRun operator()(TextRun run) const {
    run.origin = (*this)(run.origin);
    run.font.em *= scale;
    for (double& a : run.advances) a *= scale;
    return run;
  }
};

FigureKind FigureOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::Ellipse: return FigureKind::Ellipse;
    case RecordKind::Arc: return FigureKind::Arc;
    case RecordKind::Pie: return FigureKind::Pie;
    case RecordKind::Chord: return FigureKind::Chord;
    default: return FigureKind::Rectangle;
  }
}

}  // namespace

void Replay(const std::vector<Record>& records, TDevice& device, double scale, Point offset) {
  const Scaler map{scale, offset};
  for (const Record& rec : records) {
    const DrawState state = map(rec.state);
    switch (rec.kind) {
      case RecordKind::StartPage: device.StartPage(); break;
      case RecordKind::EndPage: device.EndPage(); break;
      case RecordKind::Polyline: device.Polyline(map(rec.points), state); break;
      case RecordKind::Polygon: device.Polygon(map(rec.points), state); break;
      case RecordKind::PolyBezier: device.PolyBezier(map(rec.points), state); break;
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

}  // namespace rtl::gfx
