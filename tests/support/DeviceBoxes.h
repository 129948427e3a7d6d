// The device boxes of what a recording device received, for tests that a
// text stands clear of the lines near it: a text's cell (its advances along
// the baseline, the face's ascent above and descent below it, turned with
// the font) and whether a line runs through such a box.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/gfx/FontFace.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"

struct TDeviceBox {
  double Left, Top, Right, Bottom;

  // The two boxes share more than an edge.
  bool Meets(const TDeviceBox& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
  friend std::ostream& operator<<(std::ostream& out, const TDeviceBox& b) {
    return out << "(" << b.Left << "," << b.Top << ")-(" << b.Right << "," << b.Bottom << ")";
  }
};

inline TDeviceBox TextCell(const rtl::gfx::Record& text) {
  const rtl::gfx::TextRun& run = text.run;
  const rtl::gfx::TFontFace& face = rtl::gfx::TFontFace::Find(run.font.face);
  // Along the baseline from the first glyph's start to the furthest end of
  // a glyph: each glyph starts at its advances and is as wide as the face
  // draws it, which a squeezed run's advances need not leave room for.
  double length = 0, start = 0;
  for (size_t i = 0, len; i < run.text.size(); i += len) {
    len = rtl::CharLenAt(run.text, i);
    unsigned code = static_cast<unsigned char>(run.text[i]);
    if (len == 2) code = code << 8 | static_cast<unsigned char>(run.text[i + 1]);
    length = std::max(length, start + face.Advance(code) * run.font.em * run.font.widthScale);
    for (size_t k = i; k < i + len && k < run.advances.size(); ++k) start += run.advances[k];
  }
  const double angle = run.font.escapement * std::numbers::pi / 1800;
  const double alongX = std::cos(angle), alongY = -std::sin(angle);
  const double upX = -std::sin(angle), upY = -std::cos(angle);
  TDeviceBox box{run.origin.x, run.origin.y, run.origin.x, run.origin.y};
  for (const double along : {0.0, length})
    for (const double up : {face.Ascent() * run.font.em, -face.Descent() * run.font.em}) {
      const double x = run.origin.x + along * alongX + up * upX, y = run.origin.y + along * alongY + up * upY;
      box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
    }
  return box;
}

// Whether a line record (a polyline, or a polygon's outline) runs through
// the box: some segment of it, widened by half the pen, meets the box.
inline bool RunsThrough(const rtl::gfx::Record& line, const TDeviceBox& box) {
  const std::vector<rtl::gfx::Point>& p = line.points;
  const bool closed = line.kind == rtl::gfx::RecordKind::Polygon;
  const double half = closed ? 0 : line.state.pen.width / 2.0;
  const TDeviceBox wide{box.Left - half, box.Top - half, box.Right + half, box.Bottom + half};
  for (size_t i = 1; i <= p.size() && p.size() > 1; ++i) {
    if (i == p.size() && !closed) break;
    const rtl::gfx::Point a = p[i - 1], b = p[i % p.size()];
    // The part of the segment a + t (b - a), t in [0, 1], inside the box.
    double from = 0, to = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
      if (delta == 0) return start > low && start < high;
      double t1 = (low - start) / delta, t2 = (high - start) / delta;
      if (t1 > t2) std::swap(t1, t2);
      from = std::max(from, t1);
      to = std::min(to, t2);
      return from < to;
    };
    if (clip(a.x, b.x - a.x, wide.Left, wide.Right) && clip(a.y, b.y - a.y, wide.Top, wide.Bottom)) return true;
  }
  return false;
}

// A line as the device receives it: a polyline, or the thin polygon a wide
// pen's line is drawn as.
inline bool IsLine(const rtl::gfx::Record& r) {
  using rtl::gfx::RecordKind;
  if (r.kind == RecordKind::Polyline || r.kind == RecordKind::DashedPolyline) return true;
  if (r.kind != RecordKind::Polygon || r.points.empty()) return false;
  const auto [left, right] = std::minmax_element(r.points.begin(), r.points.end(),
                                                 [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(r.points.begin(), r.points.end(),
                                                 [](const auto& a, const auto& b) { return a.y < b.y; });
  return std::min(right->x - left->x, bottom->y - top->y) <= 4;
}

// A line that can be seen: one in the paper's white (the edge of a white
// fill) shows nothing.
inline bool IsShownLine(const rtl::gfx::Record& r) { return IsLine(r) && r.state.pen.color != rtl::gfx::kWhite; }

// A line of the records runs through the box.
inline bool AnyLineThrough(const std::vector<rtl::gfx::Record>& records, const TDeviceBox& box) {
  return std::any_of(records.begin(), records.end(),
                     [&](const rtl::gfx::Record& r) { return IsShownLine(r) && RunsThrough(r, box); });
}

// An upright line of the records (no wider than 4 pixels, taller than
// wide) runs through the box.
inline bool AnyUprightLineThrough(const std::vector<rtl::gfx::Record>& records, const TDeviceBox& box) {
  return std::any_of(records.begin(), records.end(), [&](const rtl::gfx::Record& r) {
    if (!IsShownLine(r)) return false;
    const auto [left, right] = std::minmax_element(r.points.begin(), r.points.end(),
                                                   [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(r.points.begin(), r.points.end(),
                                                   [](const auto& a, const auto& b) { return a.y < b.y; });
    const int wide = right->x - left->x;
    return wide <= 4 && bottom->y - top->y > wide && RunsThrough(r, box);
  });
}

// Whether a caption with the cell stands beside its upright line at x =
// line: no further from it than a column and 2 pixels, and no line runs
// between the two or as far again beyond the caption.
inline bool BesideItsLine(const std::vector<rtl::gfx::Record>& records, const TDeviceBox& cell, double line,
                          double column) {
  const bool left = cell.Right < line;
  const double gap = left ? line - cell.Right : cell.Left - line;
  const TDeviceBox reach = left ? TDeviceBox{cell.Left - gap, cell.Top, line - 2, cell.Bottom}
                                : TDeviceBox{line + 2, cell.Top, cell.Right + gap, cell.Bottom};
  return gap <= column + 2 && !AnyLineThrough(records, reach);
}

// A fill of the records (a polygon with a brush), by its device box.
inline bool FillBox(const rtl::gfx::Record& r, TDeviceBox& box) {
  if (r.kind != rtl::gfx::RecordKind::Polygon || r.points.empty() || r.state.brush.style == rtl::gfx::BrushStyle::Clear)
    return false;
  box = {1e300, 1e300, -1e300, -1e300};
  for (const rtl::gfx::Point& p : r.points)
    box = {std::min<double>(box.Left, p.x), std::min<double>(box.Top, p.y), std::max<double>(box.Right, p.x),
           std::max<double>(box.Bottom, p.y)};
  return !IsLine(r);
}

// Whether a line of the records runs through the cell of the text record
// where it shows: a line drawn after the text shows, one drawn before shows
// unless a fill drawn between them (a backing the text is written on)
// covers the cell but for a pixel at its edges.
inline bool AnyLineShownThrough(const std::vector<rtl::gfx::Record>& records, size_t text) {
  const TDeviceBox cell = TextCell(records[text]);
  const auto hidden = [&](size_t line) {
    for (size_t j = line + 1; j < text; ++j) {
      TDeviceBox fill{};
      if (FillBox(records[j], fill) && fill.Left <= cell.Left + 1 && fill.Top <= cell.Top + 1 &&
          fill.Right >= cell.Right - 1 && fill.Bottom >= cell.Bottom - 1)
        return true;
    }
    return false;
  };
  for (size_t i = 0; i < records.size(); ++i) {
    const rtl::gfx::Record& r = records[i];
    if (i == text || !IsShownLine(r) || !RunsThrough(r, cell)) continue;
    if (i > text || !hidden(i)) return true;
  }
  return false;
}
