/*
 * Records each drawing call instead of drawing it, and gives each record a readable one-line form.
 * Every device method builds a Record with Make or MakePoly, fills only the fields its kind uses,
 * and appends it to records_. Records() exposes the list in call order until Clear() empties it.
 * ToString writes the kind's name, the kind's own fields and then the state through the stream
 * helpers here; unlike the recording file, it is not meant to be read back.
 */
#include "platform/gfx/Recording.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "platform/rtl/Encoding.h"

namespace rtl::gfx {

namespace {

// Turns a figure kind into the record kind that carries the same name, so Figure can store all
// five figures through one method.
RecordKind KindOf(FigureKind kind) {
  switch (kind) {
    case FigureKind::Rectangle: return RecordKind::Rectangle;
    case FigureKind::Ellipse: return RecordKind::Ellipse;
    case FigureKind::Arc: return RecordKind::Arc;
    case FigureKind::Pie: return RecordKind::Pie;
    case FigureKind::Chord: return RecordKind::Chord;
  }
  // Reached only for a value outside the listed enumerators; such a value is then recorded as a
  // Rectangle.
  return RecordKind::Rectangle;
}

// Every record starts here, so the fields its kind does not use keep their defaults and compare
// equal under the defaulted operator==.
Record Make(RecordKind kind, const DrawState& state) {
  Record r;
  r.kind = kind;
  r.state = state;
  return r;
}

// The span is copied into the record's own vector, so the record stays valid after the caller's
// points are gone.
Record MakePoly(RecordKind kind, std::span<const Point> points, const DrawState& state) {
  Record r = Make(kind, state);
  r.points.assign(points.begin(), points.end());
  return r;
}

// Indexed by the enum's integer value, so each table's order must follow its enum's declaration
// order.
constexpr const char* kPenStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null"};
constexpr const char* kBrushStyles[] = {"solid", "clear", "horizontal", "vertical", "fdiagonal", "bdiagonal", "cross", "diagcross"};
constexpr const char* kRops[] = {"black", "white", "nop", "not", "copy", "notcopy", "mergepennot", "maskpennot",
                                 "mergenotpen", "masknotpen", "merge", "notmerge", "mask", "notmask", "xor", "notxor"};

// Wraps a colour so that the operator below is chosen, rather than whatever << does with a plain
// Color.
struct ColorText {
  Color c;
};

std::ostream& operator<<(std::ostream& out, ColorText t) {
  // The "no colour" value prints as "none" rather than as a number.
  if (t.c == kNoColor) return out << "none";
  char buf[16];
  // Eight upper-case hex digits after '$'; for example 0xFF becomes "$000000FF".
  std::snprintf(buf, sizeof buf, "$%08X", t.c);
  return out << buf;
}

std::ostream& operator<<(std::ostream& out, Point p) { return out << '(' << p.x << ',' << p.y << ')'; }
std::ostream& operator<<(std::ostream& out, PointF p) { return out << '(' << p.x << ',' << p.y << ')'; }

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << '[' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ']';
}

// Written after the kind's own fields; a missing clip prints "none" and a set clip prints as
// [left,top,right,bottom].
void WriteState(std::ostream& out, const DrawState& s) {
  out << " pen=" << ColorText{s.pen.color} << '/' << s.pen.width << '/' << kPenStyles[int(s.pen.style)]
      << " brush=" << ColorText{s.brush.color} << '/' << kBrushStyles[int(s.brush.style)]
      << " rop=" << kRops[int(s.rop)] << " bk=" << ColorText{s.background} << " clip=";
  if (s.clip)
    out << *s.clip;
  else
    out << "none";
}

void WriteRun(std::ostream& out, const TextRun& t) {
  const DeviceFont& f = t.font;
  // Text and face are shown in UTF-8 for reading; the record itself keeps the CP932 bytes.
  out << ' ' << t.origin << " \"" << Cp932ToUtf8(t.text) << "\" font=\"" << Cp932ToUtf8(f.face) << "\"/" << f.em
      << "/x" << f.widthScale << "/w" << f.weight << (f.italic ? "/italic" : "") << (f.underline ? "/underline" : "")
      << " esc=" << f.escapement << " color=" << ColorText{t.color} << " adv=";
  // Advances are listed comma-separated, one entry per byte of the text.
  for (size_t i = 0; i < t.advances.size(); ++i) out << (i ? "," : "") << t.advances[i];
}

}  // namespace

const char* RecordKindName(RecordKind kind) {
  // Indexed by the RecordKind value, so this list must keep the enum's order and its kRecordKinds
  // entries.
  static constexpr const char* kNames[kRecordKinds] = {
      "StartPage", "EndPage", "Polyline", "Polygon", "PolyBezier", "Rectangle",     "Ellipse",
      "Arc",       "Pie",     "Chord",    "Text",    "Bitmap",     "DashedPolyline"};
  return kNames[int(kind)];
}

std::string Record::ToString() const {
  std::ostringstream out;
  out << RecordKindName(kind);
  switch (kind) {
    case RecordKind::StartPage:
    case RecordKind::EndPage:
      // Page records return early with their kind's name alone, because StartPage and EndPage are
      // recorded with an empty state.
      return out.str();
    case RecordKind::Polyline:
    case RecordKind::Polygon:
    case RecordKind::PolyBezier:
      for (Point p : points) out << ' ' << p;
      break;
    case RecordKind::DashedPolyline:
      for (Point p : points) out << ' ' << p;
      out << " dashes=";
      for (size_t i = 0; i < dashes.segments.size(); ++i) out << (i ? "," : "") << dashes.segments[i];
      // The pattern's index and phase are printed as "at index+phase".
      out << " at " << dashes.index << '+' << dashes.phase;
      break;
    case RecordKind::Rectangle:
    case RecordKind::Ellipse:
      out << ' ' << box;
      break;
    case RecordKind::Arc:
    case RecordKind::Pie:
    case RecordKind::Chord:
      out << ' ' << box << ' ' << start << ' ' << end;
      break;
    case RecordKind::Text:
      WriteRun(out, run);
      break;
    case RecordKind::Bitmap:
      out << ' ' << box << " from " << source << " of " << bitmap.width << 'x' << bitmap.height
          << (stretch == StretchMode::Halftone ? " halftone" : " coloroncolor");
      break;
  }
  WriteState(out, state);
  return out.str();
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

// The whole polyline is kept as one record, with its pattern stored beside the points.
void TRecordingDevice::DashedPolyline(std::span<const Point> points, const DashPattern& dashes,
                                      const DrawState& state) {
  Record r = MakePoly(RecordKind::DashedPolyline, points, state);
  r.dashes = dashes;
  records_.push_back(std::move(r));
}

// The start and end points are stored for every figure, so a Rectangle or Ellipse keeps whatever
// points it was given.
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
