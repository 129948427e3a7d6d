// Graph paper on a test rectangle and its lines as a recording device got
// them, for the tests of both graph papers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "tests/lib/drawing/CanvasFixture.h"

namespace mesh_test {

namespace gfx = canvas_test::gfx;

// One straight line of a drawing as the device got it: its device x
// (vertical) or y (horizontal), extent, width in device pixels and the
// number of pieces it came in (dashes).
struct TDeviceLine {
  int from = 0, to = 0, width = 0, pieces = 0;
};

// The vertical and horizontal lines of a drawing by their device x or y;
// dashed lines are cut into their dashes, and the dashes of one line joined. Thin lines come as polylines,
// thick ones as filled bands. A line drawn twice is there twice.
struct TLines {
  std::multimap<int, TDeviceLine> vertical, horizontal;
};

inline TLines LinesOf(const canvas_test::Bound& b) {
  TLines lines;
  std::multimap<int, TDeviceLine>* last = nullptr;
  int lastAt = 0, lastEnd = 0;
  for (const gfx::Record& r : canvas_test::Cut(b.Records(), b.device.Caps())) {
    int left = r.points.front().x, right = left, top = r.points.front().y, bottom = top;
    for (const gfx::Point& p : r.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    const bool band = r.kind == gfx::RecordKind::Polygon;
    const bool vertical = right - left < bottom - top;
    const int at = vertical ? (left + right + 1) / 2 : (top + bottom + 1) / 2;
    const int from = vertical ? top : left, to = vertical ? bottom : right;
    const int width = band ? (vertical ? right - left : bottom - top) + 1 : r.state.pen.width;
    std::multimap<int, TDeviceLine>& set = vertical ? lines.vertical : lines.horizontal;
    // A dash continues the line before it when it starts near its end.
    if (last == &set && lastAt == at && from >= lastEnd && from - lastEnd < 40) {
      TDeviceLine& line = std::prev(set.upper_bound(at))->second;
      line.to = to;
      ++line.pieces;
    } else {
      set.emplace(at, TDeviceLine{from, to, width, 1});
    }
    last = &set;
    lastAt = at;
    lastEnd = to;
  }
  return lines;
}

// Paper of a kind from column 10 and line 5, width columns wide and height
// lines high, with its step choice, line width and colour.
template <class TPaper>
TPaper PaperAt(double width, double height, int32_t mf, int32_t mw, int32_t color) {
  TPaper paper;
  paper.Left = 10;
  paper.Right = 10 + width;
  paper.SetTop(5);
  paper.SetBottom(5 + height);
  paper.MF = mf;
  paper.MW = mw;
  paper.Color = color;
  return paper;
}

// The widths of lines by their device x or y.
inline std::multimap<int, int> Widths(const std::multimap<int, TDeviceLine>& lines) {
  std::multimap<int, int> widths;
  for (const auto& [at, line] : lines) widths.emplace(at, line.width);
  return widths;
}

// A 300 dpi printer in form units: a column is 30 pixels, a line 50, a millimetre 300 / 25.4.
struct Printer : canvas_test::Bound {
  Printer() : Bound(canvas_test::Printer(300, 300), true) { canvas.SetUnit(1); }
};
inline constexpr double kPixelsPerMm = 300 / 25.4;

}  // namespace mesh_test
