#include "platform/gfx/Recording.h"

#include <cstdio>

#include "platform/rtl/Encoding.h"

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

constexpr const char* kKindNames[] = {"StartPage", "EndPage", "Polyline", "Polygon", "PolyBezier", "Rectangle",
                                      "Ellipse",   "Arc",     "Pie",      "Chord",   "Text",       "Bitmap"};
constexpr const char* kPenStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null"};
constexpr const char* kBrushStyles[] = {"solid", "clear", "horizontal", "vertical", "fdiagonal", "bdiagonal", "cross", "diagcross"};
constexpr const char* kRops[] = {"black", "white", "nop", "not", "copy", "notcopy", "mergepennot", "maskpennot",
                                 "mergenotpen", "masknotpen", "merge", "notmerge", "mask", "notmask", "xor", "notxor"};

std::string ColorText(Color c) {
  if (c == kNoColor) return "none";
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", c);
  return buf;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string PointText(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

std::string RectText(const Rect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "]";
}

std::string StateText(const DrawState& s) {
  return " pen=" + ColorText(s.pen.color) + "/" + std::to_string(s.pen.width) + "/" + kPenStyles[int(s.pen.style)] +
         " brush=" + ColorText(s.brush.color) + "/" + kBrushStyles[int(s.brush.style)] + " rop=" + kRops[int(s.rop)] +
         " bk=" + ColorText(s.background) + " clip=" + (s.clip ? RectText(*s.clip) : "none");
}

std::string RunText(const TextRun& t) {
  std::string s = " (" + Num(t.origin.x) + "," + Num(t.origin.y) + ") \"" + Cp932ToUtf8(t.text) + "\" font=\"" +
                  Cp932ToUtf8(t.font.face) + "\"/" + Num(t.font.em) + "/x" + Num(t.font.widthScale) + "/w" +
                  std::to_string(t.font.weight) + (t.font.italic ? "/italic" : "") +
                  (t.font.underline ? "/underline" : "") + " esc=" + std::to_string(t.font.escapement) +
                  " color=" + ColorText(t.color) + " adv=";
  for (size_t i = 0; i < t.advances.size(); ++i) s += (i ? "," : "") + Num(t.advances[i]);
  return s;
}

}  // namespace

std::string Record::ToString() const {
  std::string s = kKindNames[int(kind)];
  switch (kind) {
    case RecordKind::StartPage:
    case RecordKind::EndPage:
      return s;
    case RecordKind::Polyline:
    case RecordKind::Polygon:
    case RecordKind::PolyBezier:
      for (Point p : points) s += " " + PointText(p);
      break;
    case RecordKind::Rectangle:
    case RecordKind::Ellipse:
      s += " " + RectText(box);
      break;
    case RecordKind::Arc:
    case RecordKind::Pie:
    case RecordKind::Chord:
      s += " " + RectText(box) + " " + PointText(start) + " " + PointText(end);
      break;
    case RecordKind::Text:
      s += RunText(run);
      break;
    case RecordKind::Bitmap:
      s += " " + RectText(box) + " from " + RectText(source) + " of " + std::to_string(bitmap.width) + "x" +
           std::to_string(bitmap.height) + (stretch == StretchMode::Halftone ? " halftone" : " coloroncolor");
      break;
  }
  return s + StateText(state);
}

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
