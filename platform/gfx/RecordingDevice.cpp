#include "platform/gfx/Recording.h"

namespace rtl::gfx {

namespace {

RecordKind KindOf(FigureKind kind) {
  switch (kind) {
    case FigureKind::Rectangle: return RecordKind::Rectangle;
    case FigureKind::Ellipse: return RecordKind::Ellipse;
    case FigureKind::Arc: return RecordKind::Arc;
    case FigureKind::Pie: return RecordKind::Pie;
    case FigureKind::Chord: return RecordKind::Chord;
  }
  return RecordKind::Rectangle;
}

Record Make(RecordKind kind, const DrawState& state) {
  Record r;
  r.kind = kind;
  r.state = state;
  return r;
}

Record MakePoly(RecordKind kind, std::span<const Point> points, const DrawState& state) {
  Record r = Make(kind, state);
  r.points.assign(points.begin(), points.end());
  return r;
}

}  // namespace

TRecordingDevice::TRecordingDevice(const DeviceCaps& caps) : caps_(caps) {}

void TRecordingDevice::StartPage() { records_.push_back(Make(RecordKind::StartPage, {})); }
void TRecordingDevice::EndPage() { records_.push_back(Make(RecordKind::EndPage, {})); }

void TRecordingDevice::Polyline(std::span<const Point> points, const DrawState& state) {
  records_.push_back(MakePoly(RecordKind::Polyline, points, state));
}

void TRecordingDevice::Polygon(std::span<const Point> points, const DrawState& state) {
  records_.push_back(MakePoly(RecordKind::Polygon, points, state));
}

void TRecordingDevice::PolyBezier(std::span<const Point> points, const DrawState& state) {
  records_.push_back(MakePoly(RecordKind::PolyBezier, points, state));
}

void TRecordingDevice::Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) {
  Record r = Make(KindOf(kind), state);
  r.box = box;
  r.start = start;
  r.end = end;
  records_.push_back(std::move(r));
}

void TRecordingDevice::Text(const TextRun& run, const DrawState& state) {
  Record r = Make(RecordKind::Text, state);
  r.run = run;
  records_.push_back(std::move(r));
}

void TRecordingDevice::StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                                     const DrawState& state) {
  Record r = Make(RecordKind::Bitmap, state);
  r.box = dest;
  r.source = src;
  r.bitmap = bitmap;
  r.stretch = mode;
  records_.push_back(std::move(r));
}

}  // namespace rtl::gfx
