// Builders of sketch and structure-drawing lines for the reader tests.
#pragma once

#include <string>

#include "lib/drawing/DrawPartsTools.h"
#include "lib/foundation/ExtString.h"

namespace sketch_lines {

inline std::string P(int packed) { return TKstring::EncodeInt5(packed); }
// A sketch number in whole units.
inline std::string N(int units) { return P(units * 100); }
inline std::string Two(int value) { return TwoDigitField(value); }

// Pen width, colour, line type, fill flag, brush colour, fill type.
inline std::string Style(int width, int color, int lineType, int fill, int brush, int fillType) {
  return Two(width) + P(color) + std::to_string(lineType) + Two(fill) + P(brush) + std::to_string(fillType);
}

// Arrow fields of a sketch line: flags, two-digit length, angle, paint.
inline std::string Arrows(int flags, int length, int angle, int paint) {
  return HexField(flags, 1) + Two(length) + Two(angle) + Two(paint);
}
// Arrow fields of a structure-drawing L line: the length packed.
inline std::string KozArrowsL(int flags, int length, int angle, int paint) {
  return HexField(flags, 1) + P(length) + Two(angle) + Two(paint);
}

inline std::string Line(int x0, int y0, int x1, int y1, int further, const std::string& style,
                        const std::string& arrows = Arrows(0, 0, 0, 0)) {
  return "L" + N(x0) + N(y0) + N(x1) + N(y1) + P(further) + style + arrows;
}
inline std::string Point(int x, int y) { return "l" + N(x) + N(y); }
inline std::string Circle(int cx, int cy, int r, const std::string& style) {
  return "C" + N(cx) + N(cy) + N(r) + style;
}
inline std::string Arc(int x0, int y0, int x1, int y1, int xm, int ym, const std::string& style,
                       const std::string& arrows = Arrows(0, 0, 0, 0)) {
  return "A" + N(x0) + N(y0) + N(x1) + N(y1) + N(xm) + N(ym) + style + arrows;
}
inline std::string Text(int x, int y, int x2, int y2, int w, int h, int color) {
  return "T" + N(x) + N(y) + N(x2) + N(y2) + N(w) + N(h) + P(color);
}

}  // namespace sketch_lines
