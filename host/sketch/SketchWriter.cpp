/*
 * Builds the two files of a sketch or structure drawing. Each drawing call appends one or more
 * text lines to lines_, and Save writes the header lines and those lines as two files whose
 * extensions depend on the kind. Style and Arrows build fixed-order field groups that follow a
 * figure's geometry. Figures must be added before Save, which writes both files on each call.
 */
#include "host/sketch/SketchWriter.h"

#include "lib/drawing/DrawPartsTools.h"
#include "lib/foundation/ExtString.h"
#include "platform/files/AtomicFile.h"

namespace {

std::string Packed(int32_t n) { return TKstring::EncodeInt5(n); }
// Whole units are scaled by 100 before packing, so 12 units packs 1200; the structure header's
// size uses Packed unscaled.
std::string Num(int32_t units) { return Packed(units * 100); }
// A point is the x field directly followed by the y field, with no separator.
std::string Pt(TSketchPoint p) { return Num(p.X) + Num(p.Y); }
// One decimal digit (the last one of d).
std::string Digit(int d) { return std::string(1, static_cast<char>('0' + (d < 0 ? -d : d) % 10)); }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets CRLF, the last one too, so an empty list gives empty text.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

TSketchWriter::TSketchWriter(TKind kind, std::string title, int32_t width, int32_t height)
    : kind_(kind), title_(std::move(title)), width_(width), height_(height) {}

std::string TSketchWriter::Style(const TSketchStyle& s) const {
  // Field order: pen width, pen colour, line-type digit, fill flag, brush colour, fill-type digit;
  // Digit keeps only the last digit, so a LineType of 12 writes '2'.
  return TwoDigitField(s.PenWidth) + Packed(s.PenColor) + Digit(s.LineType) + TwoDigitField(s.Fill) +
         Packed(s.BrushColor) + Digit(s.FillType);
}

// Sketches keep the arrowhead length in two digits; structure drawings as a
// packed integer, and leave one unread character before an arc's paint.
std::string TSketchWriter::Arrows(const TSketchArrows& a, char kind) const {
  const bool structure = kind_ == TKind::Structure;
  std::string length = structure ? Packed(a.Length) : TwoDigitField(a.Length);
  // The blank is written only for arcs of structure drawings.
  std::string gap = structure && kind == 'A' ? " " : "";
  return HexField(a.Flags, 1) + length + TwoDigitField(a.Angle) + gap + TwoDigitField(a.Paint);
}

void TSketchWriter::Line(std::span<const TSketchPoint> points, const TSketchStyle& style,
                         const TSketchArrows& arrows) {
  // Fewer than two points add nothing, and no error is reported.
  if (points.size() < 2) return;
  // Counts the continuation lines written after the first two points: 5 points give 3 lines
  // starting with 'l'.
  const int32_t further = static_cast<int32_t>(points.size() - 2);
  lines_.push_back("L" + Pt(points[0]) + Pt(points[1]) + Packed(further) + Style(style) + Arrows(arrows, 'L'));
  for (size_t i = 2; i < points.size(); ++i) lines_.push_back("l" + Pt(points[i]));
}

void TSketchWriter::Circle(TSketchPoint centre, int32_t radius, const TSketchStyle& style) {
  lines_.push_back("C" + Pt(centre) + Num(radius) + Style(style));
}

void TSketchWriter::Arc(TSketchPoint start, TSketchPoint end, TSketchPoint between, const TSketchStyle& style,
                        const TSketchArrows& arrows) {
  lines_.push_back("A" + Pt(start) + Pt(end) + Pt(between) + Style(style) + Arrows(arrows, 'A'));
}

void TSketchWriter::Text(TSketchPoint start, TSketchPoint toward, int32_t width, int32_t height, int32_t color,
                         const std::string& face, const std::string& text) {
  // A text takes three lines: the geometry and colour, then the face and the text, each after '$'.
  lines_.push_back("T" + Pt(start) + Pt(toward) + Num(width) + Num(height) + Packed(color));
  lines_.push_back("$" + face);
  lines_.push_back("$" + text);
}

std::vector<std::string> TSketchWriter::HeaderLines() const {
  if (kind_ == TKind::Sketch) return {title_, Num(width_), Num(height_)};
  // The structure header is the title, the unscaled size, an empty line, the decimal paper code
  // and the template name.
  return {title_, Packed(width_), Packed(height_), "", std::to_string(PaperCode), TemplateName};
}

void TSketchWriter::Save(const std::string& base) const {
  const bool sketch = kind_ == TKind::Sketch;
  // The header file is written first, then the drawing lines, each file through an atomic write.
  rtl::WriteFileAtomic(base + (sketch ? ".Rk0" : ".Kz0"), Joined(HeaderLines()));
  rtl::WriteFileAtomic(base + (sketch ? ".Rk1" : ".Kz1"), Joined(lines_));
}
