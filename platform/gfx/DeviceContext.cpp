#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace rtl::gfx {

namespace {

int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// Scales a signed extent so its magnitude becomes |ext| * factor.
int ScaleExtent(int ext, double factor) { return RoundHalfAway(ext * factor); }

}  // namespace

TDeviceContext::TDeviceContext(TDevice& device) : device_(&device) {}

// ---- Mapping

MapMode TDeviceContext::SetMapMode(MapMode mode) {
  MapMode old = s_.map.mode;
  s_.map.mode = mode;
  if (mode == MapMode::Text) {
    s_.map.windowExt = {1, 1};
    s_.map.viewportExt = {1, 1};
  }
  return old;
}

Point TDeviceContext::SetWindowOrg(Point org) { return std::exchange(s_.map.windowOrg, org); }
Point TDeviceContext::SetViewportOrg(Point org) { return std::exchange(s_.map.viewportOrg, org); }

Size TDeviceContext::SetWindowExt(Size ext) {
  Size old = s_.map.windowExt;
  if (s_.map.mode == MapMode::Text || ext.cx == 0 || ext.cy == 0) return old;
  s_.map.windowExt = ext;
  FitIsotropic();
  return old;
}

Size TDeviceContext::SetViewportExt(Size ext) {
  Size old = s_.map.viewportExt;
  if (s_.map.mode == MapMode::Text || ext.cx == 0 || ext.cy == 0) return old;
  s_.map.viewportExt = ext;
  FitIsotropic();
  return old;
}

// Isotropic mapping keeps logical units square: the viewport extent of the
// axis that would scale more is shrunk to the other axis' scale.
void TDeviceContext::FitIsotropic() {
  if (s_.map.mode != MapMode::Isotropic) return;
  Mapping& m = s_.map;
  double sx = std::abs(static_cast<double>(m.viewportExt.cx) / m.windowExt.cx);
  double sy = std::abs(static_cast<double>(m.viewportExt.cy) / m.windowExt.cy);
  if (sx > sy)
    m.viewportExt.cx = ScaleExtent(m.viewportExt.cx, sy / sx);
  else if (sy > sx)
    m.viewportExt.cy = ScaleExtent(m.viewportExt.cy, sx / sy);
}

double TDeviceContext::ScaleX() const {
  return static_cast<double>(s_.map.viewportExt.cx) / s_.map.windowExt.cx;
}

double TDeviceContext::ScaleY() const {
  return static_cast<double>(s_.map.viewportExt.cy) / s_.map.windowExt.cy;
}

PointF TDeviceContext::LPtoDP(PointF p) const {
  const Mapping& m = s_.map;
  return {(p.x - m.windowOrg.x) * ScaleX() + m.viewportOrg.x, (p.y - m.windowOrg.y) * ScaleY() + m.viewportOrg.y};
}

Point TDeviceContext::LPtoDP(Point p) const {
  PointF d = LPtoDP(PointF{static_cast<double>(p.x), static_cast<double>(p.y)});
  return {RoundHalfAway(d.x), RoundHalfAway(d.y)};
}

Point TDeviceContext::DPtoLP(Point p) const {
  const Mapping& m = s_.map;
  return {RoundHalfAway((p.x - m.viewportOrg.x) / ScaleX() + m.windowOrg.x),
          RoundHalfAway((p.y - m.viewportOrg.y) / ScaleY() + m.windowOrg.y)};
}

std::vector<Point> TDeviceContext::ToDevice(std::span<const Point> points) const {
  std::vector<Point> out;
  out.reserve(points.size());
  for (Point p : points) out.push_back(LPtoDP(p));
  return out;
}

// A logical box becomes a device box with left <= right and top <= bottom,
// whichever way the axes run.
Rect TDeviceContext::ToDevice(const Rect& box) const {
  Point a = LPtoDP(Point{box.left, box.top});
  Point b = LPtoDP(Point{box.right, box.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// ---- Objects and attributes

Pen TDeviceContext::SelectPen(const Pen& pen) { return std::exchange(s_.pen, pen); }
Brush TDeviceContext::SelectBrush(const Brush& brush) { return std::exchange(s_.brush, brush); }
Font TDeviceContext::SelectFont(const Font& font) { return std::exchange(s_.font, font); }
Color TDeviceContext::SetTextColor(Color color) { return std::exchange(s_.textColor, color); }
Color TDeviceContext::SetBkColor(Color color) { return std::exchange(s_.bkColor, color); }
BkMode TDeviceContext::SetBkMode(BkMode mode) { return std::exchange(s_.bkMode, mode); }
TextAlign TDeviceContext::SetTextAlign(TextAlign align) { return std::exchange(s_.align, align); }

DrawState TDeviceContext::Resolve() const {
  DrawState d;
  int width = RoundHalfAway(std::abs(s_.pen.width * ScaleX()));
  d.pen = {s_.pen.color, std::max(width, 1), s_.pen.style};
  if (s_.pen.color == kNoColor) d.pen.style = PenStyle::Null;
  d.brush = s_.brush;
  d.rop = s_.pen.mode;
  d.background = s_.bkMode == BkMode::Opaque ? s_.bkColor : kNoColor;
  d.clip = s_.clip;
  return d;
}

// ---- Lines and figures

Point TDeviceContext::MoveTo(Point p) { return std::exchange(s_.current, p); }

void TDeviceContext::LineTo(Point p) {
  Point line[2] = {s_.current, p};
  s_.current = p;
  Polyline(line);
}

void TDeviceContext::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  device_->Polyline(ToDevice(points), Resolve());
}

void TDeviceContext::PolyBezier(std::span<const Point> points) {
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) return;
  device_->PolyBezier(ToDevice(points), Resolve());
}

void TDeviceContext::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  device_->Polygon(ToDevice(points), Resolve());
}

void TDeviceContext::DrawFigure(FigureKind kind, const Rect& box, Point start, Point end) {
  device_->Figure(kind, ToDevice(box), LPtoDP(start), LPtoDP(end), Resolve());
}

void TDeviceContext::Rectangle(const Rect& box) { DrawFigure(FigureKind::Rectangle, box, {}, {}); }
void TDeviceContext::Ellipse(const Rect& box) { DrawFigure(FigureKind::Ellipse, box, {}, {}); }
void TDeviceContext::Arc(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Arc, box, start, end); }
void TDeviceContext::Pie(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Pie, box, start, end); }
void TDeviceContext::Chord(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Chord, box, start, end); }

// ---- Bitmaps

void TDeviceContext::StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode) {
  if (bitmap.width <= 0 || bitmap.height <= 0 || src.IsEmpty()) return;
  device_->StretchBitmap(ToDevice(dest), bitmap, src, mode, Resolve());
}

void TDeviceContext::StretchBitmap(const Rect& dest, const Bitmap& bitmap, StretchMode mode) {
  StretchBitmap(dest, bitmap, Rect{0, 0, bitmap.width, bitmap.height}, mode);
}

// ---- Clipping and the state stack

void TDeviceContext::IntersectClipRect(const Rect& box) {
  Rect d = ToDevice(box);
  if (s_.clip) {
    const Rect& c = *s_.clip;
    d = {std::max(d.left, c.left), std::max(d.top, c.top), std::min(d.right, c.right), std::min(d.bottom, c.bottom)};
    if (d.IsEmpty()) d = {d.left, d.top, d.left, d.top};
  }
  s_.clip = d;
}

void TDeviceContext::SelectClipRect(std::optional<Rect> deviceBox) { s_.clip = deviceBox; }

int TDeviceContext::SaveDC() {
  saved_.push_back(s_);
  return static_cast<int>(saved_.size());
}

bool TDeviceContext::RestoreDC(int level) {
  int depth = static_cast<int>(saved_.size());
  int target = level < 0 ? depth + 1 + level : level;
  if (target < 1 || target > depth) return false;
  s_ = saved_[target - 1];
  saved_.resize(target - 1);
  return true;
}

}  // namespace rtl::gfx
