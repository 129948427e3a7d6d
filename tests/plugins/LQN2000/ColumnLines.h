// Whether the texts of a table's cells stand clear of the upright lines
// between its columns, from what a recording device received: no text
// reaches a line either side of it, and two texts either side of one line
// stand far enough apart to read as two.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/FontFace.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "tests/support/DeviceBoxes.h"

namespace column_lines {

// An upright side of a polyline or polygon: its x, its ends and half its pen.
struct TUpright {
  double X, Top, Bottom, Half;
};

inline std::vector<TUpright> Uprights(const std::vector<rtl::gfx::Record>& records) {
  using rtl::gfx::RecordKind;
  std::vector<TUpright> lines;
  for (const rtl::gfx::Record& r : records) {
    const bool closed = r.kind == RecordKind::Polygon;
    if (!closed && r.kind != RecordKind::Polyline && r.kind != RecordKind::DashedPolyline) continue;
    if (r.state.pen.color == rtl::gfx::kWhite) continue;
    const std::vector<rtl::gfx::Point>& p = r.points;
    for (size_t i = 1; i <= p.size() && p.size() > 1; ++i) {
      if (i == p.size() && !closed) break;
      const rtl::gfx::Point a = p[i - 1], b = p[i % p.size()];
      if (a.x == b.x && a.y != b.y)
        lines.push_back({static_cast<double>(a.x), static_cast<double>(std::min(a.y, b.y)),
                         static_cast<double>(std::max(a.y, b.y)), r.state.pen.width / 2.0});
    }
  }
  return lines;
}

// A text with the inner edges of the nearest lines left and right of its
// middle, its baseline and the widest gap between its own glyphs.
struct TPlaced {
  std::string Text;
  TDeviceBox Cell;
  double Left, Right, Baseline, Spacing;
};

// The widest gap a text leaves between two of its glyphs (a text spread
// over a width leaves them), in device units.
inline double Spacing(const rtl::gfx::TextRun& run) {
  const rtl::gfx::TFontFace& face = rtl::gfx::TFontFace::Find(run.font.face);
  double widest = 0;
  for (size_t i = 0, len; i < run.text.size(); i += len) {
    len = rtl::CharLenAt(run.text, i);
    if (i + len >= run.text.size()) break;
    unsigned code = static_cast<unsigned char>(run.text[i]);
    if (len == 2) code = code << 8 | static_cast<unsigned char>(run.text[i + 1]);
    double advance = 0;
    for (size_t k = i; k < i + len && k < run.advances.size(); ++k) advance += run.advances[k];
    widest = std::max(widest, advance - face.Advance(code) * run.font.em * run.font.widthScale);
  }
  return widest;
}

// The cell of an upright text's glyphs, the blanks it is padded with left out.
inline TDeviceBox InkCell(const rtl::gfx::Record& text) {
  rtl::gfx::Record glyphs = text;
  rtl::gfx::TextRun& run = glyphs.run;
  const size_t first = run.text.find_first_not_of(' '), last = run.text.find_last_not_of(' ');
  for (size_t k = 0; k < first && k < run.advances.size(); ++k) run.origin.x += run.advances[k];
  run.text = run.text.substr(first, last + 1 - first);
  if (run.advances.size() > first)
    run.advances.erase(run.advances.begin(), run.advances.begin() + static_cast<std::ptrdiff_t>(first));
  return TextCell(glyphs);
}

inline std::vector<TPlaced> Placed(const std::vector<rtl::gfx::Record>& records) {
  const std::vector<TUpright> lines = Uprights(records);
  std::vector<TPlaced> placed;
  for (const rtl::gfx::Record& r : records) {
    if (r.kind != rtl::gfx::RecordKind::Text || rtl::Trim(r.run.text).empty()) continue;
    const TDeviceBox cell = InkCell(r);
    const double middle = (cell.Top + cell.Bottom) / 2, centre = (cell.Left + cell.Right) / 2;
    double left = -1e9, right = 1e9;
    for (const TUpright& line : lines) {
      if (line.Top > middle || line.Bottom < middle) continue;
      if (line.X <= centre)
        left = std::max(left, line.X + line.Half);
      else
        right = std::min(right, line.X - line.Half);
    }
    placed.push_back({r.run.text, cell, left, right, r.run.origin.y, Spacing(r.run)});
  }
  return placed;
}

// The texts that reach a line beside them, and the pairs on one baseline
// either side of a line (no wider than 4 device units) that leave less than apart more
// between them than between either's own glyphs (so that they read as two
// texts, not one cut by a line), each said with its cell; empty when all
// stand clear.
inline std::vector<std::string> Crowded(const std::vector<rtl::gfx::Record>& records, double apart) {
  const std::vector<TPlaced> placed = Placed(records);
  std::vector<std::string> found;
  const auto said = [](const TPlaced& t) {
    std::ostringstream out;
    out << "\"" << t.Text << "\" " << t.Cell;
    return out.str();
  };
  for (const TPlaced& t : placed) {
    if (t.Cell.Left < t.Left || t.Cell.Right > t.Right) found.push_back(said(t) + " on a line");
    for (const TPlaced& next : placed) {
      const double across = next.Left - t.Right;
      if (across < 0 || across > 4 || std::fabs(next.Baseline - t.Baseline) > 1) continue;
      const double gap = next.Cell.Left - t.Cell.Right;
      if (gap < apart + std::max(t.Spacing, next.Spacing)) found.push_back(said(t) + " next to " + said(next));
    }
  }
  return found;
}

}  // namespace column_lines
