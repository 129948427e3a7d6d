// Whether every text of a printed PDF page can be read where it stands, from
// the page's SVG picture (pdftocairo -svg, read as TextOnFill.h reads it):
// no text's outline overlaps another's, no shape drawn after a text covers
// part of it (a data mark over a label), and no line strikes through it.
//
// A text is a run of glyphs drawn one after the other in one colour, each
// next to the last along a line or down a column. A line strikes a text
// when it passes through the text's outline box (inset by half a point)
// where no fill drawn after the line and before the text (a backing the
// text is written on) hides it; a line that begins and ends inside the text
// is part of it (a strike-out the text is written with). The rulings of a
// chart's paper, which texts may stand on, are the dashed or dotted black
// lines of one length drawn at one spacing, at least three of them; any
// other dashed or dotted line (a limit line, or any line printed in black
// and white) counts as a line.
//
// A text stands on a line when a line (not a ruling of the paper) runs up
// to it from both sides on one of its rows (or, for a text set down a
// column, from above and below), whether the line breaks around the text
// or runs on under a backing: it reads as that line's label. An upright
// text on a backing of its own may stand on its line. A text along a line
// also stands on a line that runs up to it from above and below: a digit
// on a line reads as one more stroke of it.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextOnFill.h"

namespace clear_texts {

using text_on_fill::Box;
using text_on_fill::Pt;

// Outlines that share more than this either way overlap; a line must pass
// further than kMargin inside a text's outline box to strike it.
constexpr double kShared = 0.1, kMargin = 0.5;

// How far from a text's edge a line is still taken to run up to it.
constexpr double kNear = 2.5;

struct Text {
  Box box;
  Rgb ink;
  size_t last;  // the drawing order of its last glyph
  text_on_fill::Glyph lastGlyph;
  bool column = false;  // set down a column, glyph under glyph
};

inline bool Overlap(const Box& a, const Box& b) {
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > kShared && down > kShared;
}

// Whether a glyph continues the text: the same colour, the next along the
// line (the same baseline, further right) or down or up the column (the
// same x), no further off the last glyph than most of a glyph's size and
// not over it (a glyph over the last one belongs to another text written
// in the same place).
inline bool Continues(const Text& t, const text_on_fill::Glyph& g) {
  const Box &a = t.lastGlyph.box, &b = g.box;
  const double size = std::max({t.box.bottom - t.box.top, b.bottom - b.top, b.right - b.left});
  const double reach = 0.6 * size;
  const Pt from = t.lastGlyph.origin, to = g.origin;
  const bool along = std::fabs(to.y - from.y) < 0.3 && to.x > from.x && b.left - a.right < reach;
  const bool column =
      std::fabs(to.x - from.x) < 0.3 && (std::fabs(b.top - a.bottom) < reach || std::fabs(a.top - b.bottom) < reach);
  return g.ink == t.ink && (along || column) && !Overlap(a, b);
}

inline std::vector<Text> TextsOf(const text_on_fill::Picture& picture) {
  std::vector<Text> texts;
  for (const text_on_fill::Glyph& g : picture.glyphs) {
    if (!texts.empty() && Continues(texts.back(), g)) {
      Text& t = texts.back();
      t.box = {std::min(t.box.left, g.box.left), std::min(t.box.top, g.box.top), std::max(t.box.right, g.box.right),
               std::max(t.box.bottom, g.box.bottom)};
      t.column = t.column || std::fabs(g.origin.x - t.lastGlyph.origin.x) < 0.3;
      t.last = g.order;
      t.lastGlyph = g;
      continue;
    }
    texts.push_back({g.box, g.ink, g.order, g});
  }
  return texts;
}

inline Box Inset(const Box& b) { return {b.left + kMargin, b.top + kMargin, b.right - kMargin, b.bottom - kMargin}; }

// Whether two boxes meet, edges included.
inline bool Meet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The part of the segment p-q inside the box, as the fractions of its
// length where it enters and leaves (from >= to when it misses the box).
inline std::pair<double, double> PartInside(const Box& box, Pt p, Pt q) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  double from = 0, to = 1;
  for (const auto& [step, room] : {std::pair{-dx, p.x - box.left}, std::pair{dx, box.right - p.x},
                                   std::pair{-dy, p.y - box.top}, std::pair{dy, box.bottom - p.y}}) {
    if (step == 0) {
      if (room < 0) return {1, 0};
      continue;
    }
    const double r = room / step;
    if (step < 0)
      from = std::max(from, r);
    else
      to = std::min(to, r);
  }
  return {from, to};
}

// Whether a fill drawn after the line and before the text lies over the point.
inline bool Hidden(const std::vector<text_on_fill::Shape>& shapes, const text_on_fill::Stroke& s, const Text& t,
                   Pt p) {
  return std::any_of(shapes.begin(), shapes.end(), [&](const text_on_fill::Shape& f) {
    return f.order > s.order && f.order < t.last && f.box.Holds(p) && f.clip.Holds(p) &&
           text_on_fill::Inside(f.outline, p);
  });
}

// The length of the segment p-q inside the box that no fill drawn between
// the line and the text hides, taken at points a tenth of a point apart.
inline double ShownLengthInside(const Box& box, Pt p, Pt q, const std::vector<text_on_fill::Shape>& shapes,
                                const text_on_fill::Stroke& s, const Text& t) {
  const auto [from, to] = PartInside(box, p, q);
  const double length = (to - from) * std::hypot(q.x - p.x, q.y - p.y);
  if (length <= 0) return 0;
  const int steps = static_cast<int>(std::ceil(length / 0.1));
  int shown = 0;
  for (int i = 0; i < steps; ++i) {
    const double at = from + (to - from) * (i + 0.5) / steps;
    shown += Hidden(shapes, s, t, {p.x + (q.x - p.x) * at, p.y + (q.y - p.y) * at}) ? 0 : 1;
  }
  return length * shown / steps;
}

// The pieces of a page's strokes that rule the paper of a chart: each the
// straight piece (stroke's drawing order, piece) of a dashed black line
// across or down, with at least two more of its length (within half a
// point at both ends), one of them at the spacing most of them keep
// (within 0.3 point: the spacing rounds to the device's pixels). With
// anyLine, the lines of any colour, solid or not, whose spacing repeats at
// least three times (a mesh of fine lines).
using Rulings = std::set<std::pair<size_t, size_t>>;

inline Rulings PaperRulings(const text_on_fill::Picture& picture, bool anyLine = false) {
  struct Piece {
    double at;  // its height (across) or its x (down)
    size_t order, path;
  };
  // Down, from, to in half points, and the colour and dashes with anyLine.
  std::map<std::tuple<bool, long, long, int, int, int, bool>, std::vector<Piece>> families;
  for (const text_on_fill::Stroke& s : picture.strokes) {
    if (!anyLine && (!s.dashed || s.colour != Rgb{0, 0, 0})) continue;
    for (size_t i = 0; i < s.outline.size(); ++i) {
      const auto& path = s.outline[i];
      if (path.size() != 2) continue;
      const Pt p = path[0], q = path[1];
      const bool across = std::fabs(p.y - q.y) < 0.1, down = std::fabs(p.x - q.x) < 0.1;
      if (across == down) continue;
      const double from = across ? std::min(p.x, q.x) : std::min(p.y, q.y);
      const double to = across ? std::max(p.x, q.x) : std::max(p.y, q.y);
      families[{down, std::lround(2 * from), std::lround(2 * to), s.colour.r, s.colour.g, s.colour.b, s.dashed}]
          .push_back({across ? p.y : p.x, s.order, i});
    }
  }
  Rulings rulings;
  for (auto& [family, pieces] : families) {
    if (pieces.size() < 3) continue;
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.at < b.at; });
    std::map<long, int> spacings;  // in quarters of a point
    for (size_t i = 1; i < pieces.size(); ++i)
      if (pieces[i].at - pieces[i - 1].at > 0.5) ++spacings[std::lround(4 * (pieces[i].at - pieces[i - 1].at))];
    if (spacings.empty()) continue;
    const auto most = std::max_element(spacings.begin(), spacings.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (anyLine && most->second < 3) continue;
    const double step = static_cast<double>(most->first) / 4;
    for (const Piece& piece : pieces)
      if (std::any_of(pieces.begin(), pieces.end(),
                      [&](const Piece& other) { return std::fabs(std::fabs(other.at - piece.at) - step) < 0.3; }))
        rulings.insert({piece.order, piece.path});
  }
  return rulings;
}

inline bool IsRuling(const Rulings& rulings, const text_on_fill::Stroke& s, size_t path) {
  return rulings.count({s.order, path}) > 0;
}

inline bool Strikes(const text_on_fill::Stroke& s, const Text& t, const std::vector<text_on_fill::Shape>& shapes,
                    const Rulings& rulings) {
  const Box inner = text_on_fill::Intersect(Inset(t.box), s.clip);
  if (inner.Area() == 0 || !Meet(inner, s.box)) return false;
  const Box outer{t.box.left - 1, t.box.top - 1, t.box.right + 1, t.box.bottom + 1};
  for (size_t k = 0; k < s.outline.size(); ++k) {
    const auto& path = s.outline[k];
    const bool withText = std::all_of(path.begin(), path.end(), [&](Pt p) { return outer.Holds(p); });
    if (withText || IsRuling(rulings, s, k)) continue;
    for (size_t i = 1; i < path.size(); ++i)
      if (ShownLengthInside(inner, path[i - 1], path[i], shapes, s, t) > kMargin) return true;
  }
  return false;
}

// Whether a line but the paper's rulings runs up to the text from both
// sides on one of its rows (down a column: from above and below), shown
// within kNear of its edges: the two points must lie on the same line, at
// one height (one x). A text along a line also stands on a line that runs
// up to it from above and below through its columns (a count on the line
// down its bar), backing or not.
inline bool StandsOnLine(const Text& t, const std::vector<text_on_fill::Stroke>& strokes,
                         const std::vector<text_on_fill::Shape>& shapes, const Rulings& rulings) {
  const Box inner = Inset(t.box);
  const auto onBacking = [&](const text_on_fill::Stroke& s) {
    return Hidden(shapes, s, t, {(t.box.left + t.box.right) / 2, (t.box.top + t.box.bottom) / 2});
  };
  // Where a segment crosses the text's rows (its columns), if it runs along them.
  struct Reach {
    double across, from, to;
  };
  const auto standsOn = [&](bool down) {
    const auto along = [&](Pt p, Pt q) -> std::optional<Reach> {
      if (down) {
        if (std::fabs(q.x - p.x) > 0.3 || p.x < inner.left || p.x > inner.right) return std::nullopt;
        return Reach{p.x, std::min(p.y, q.y), std::max(p.y, q.y)};
      }
      if (std::fabs(q.y - p.y) > 0.3 || p.y < inner.top || p.y > inner.bottom) return std::nullopt;
      return Reach{p.y, std::min(p.x, q.x), std::max(p.x, q.x)};
    };
    const double before = down ? t.box.top - kNear : t.box.left - kNear;
    const double after = down ? t.box.bottom + kNear : t.box.right + kNear;
    for (const text_on_fill::Stroke& s : strokes) {
      if (t.column && onBacking(s)) continue;
      std::vector<double> ins, outs;  // the rows where it runs up from before, from after
      for (size_t k = 0; k < s.outline.size(); ++k) {
        const auto& path = s.outline[k];
        if (IsRuling(rulings, s, k)) continue;
        for (size_t i = 1; i < path.size(); ++i) {
          const std::optional<Reach> r = along(path[i - 1], path[i]);
          if (!r) continue;
          const Pt near = down ? Pt{r->across, before} : Pt{before, r->across};
          const Pt far = down ? Pt{r->across, after} : Pt{after, r->across};
          if (r->from <= before && before <= r->to && s.clip.Holds(near) && !Hidden(shapes, s, t, near))
            ins.push_back(r->across);
          if (r->from <= after && after <= r->to && s.clip.Holds(far) && !Hidden(shapes, s, t, far))
            outs.push_back(r->across);
        }
      }
      for (double a : ins)
        for (double b : outs)
          if (std::fabs(a - b) < 0.3) return true;
    }
    return false;
  };
  return standsOn(t.column) || (!t.column && standsOn(true));
}

// Whether a shape drawn after the text covers some point of it.
inline bool Covers(const text_on_fill::Shape& s, const Text& t) {
  const Box inner = Inset(t.box);
  if (s.order < t.last || !Meet(inner, s.box)) return false;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 2; ++j) {
      const Pt p{inner.left + (inner.right - inner.left) * i / 4, inner.top + (inner.bottom - inner.top) * j / 2};
      if (s.box.Holds(p) && s.clip.Holds(p) && text_on_fill::Inside(s.outline, p)) return true;
    }
  return false;
}

// The word (UTF-8) of a page's words that shares the most with a box.
inline std::string NameOf(const std::vector<PdfWord>& words, const Box& box) {
  std::string best = "?";
  double most = 0;
  for (const PdfWord& w : words) {
    const Box shared = text_on_fill::Intersect(box, {w.left, w.top, w.right, w.bottom});
    const double all = (w.right - w.left) * (w.bottom - w.top) + box.Area() - shared.Area();
    if (shared.Area() > 0 && shared.Area() / all > most) {
      most = shared.Area() / all;
      best = w.text;
    }
  }
  for (const auto& [entity, character] : {std::pair{"&apos;", "'"}, std::pair{"&quot;", "\""}, std::pair{"&lt;", "<"},
                                          std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
    for (size_t at = best.find(entity); at != std::string::npos; at = best.find(entity, at + 1))
      best.replace(at, std::string_view(entity).size(), character);
  return "\"" + best + "\"";
}

}  // namespace clear_texts

// What keeps texts of page n of a PDF from being read: each text another
// overlaps, a shape covers or a line strikes through, said with the texts'
// words; from the page's picture, or from its SVG picture written to svgFile.
inline std::vector<std::string> UnclearTexts(const text_on_fill::Picture& picture, const std::string& pdf, int n) {
  using namespace clear_texts;
  const std::string page = std::to_string(n);
  const std::vector<Text> texts = TextsOf(picture);
  const Rulings rulings = PaperRulings(picture);
  std::vector<std::pair<const Text*, const Text*>> overlaps;
  std::vector<std::pair<const Text*, std::string>> others;
  for (size_t i = 0; i < texts.size(); ++i) {
    const Text& t = texts[i];
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(t.box, texts[j].box)) overlaps.emplace_back(&t, &texts[j]);
    const auto strikes = [&](const text_on_fill::Stroke& s) { return Strikes(s, t, picture.shapes, rulings); };
    if (std::any_of(picture.strokes.begin(), picture.strokes.end(), strikes))
      others.emplace_back(&t, "a line across ");
    else if (StandsOnLine(t, picture.strokes, picture.shapes, rulings))
      others.emplace_back(&t, "a line running into ");
    if (std::any_of(picture.shapes.begin(), picture.shapes.end(), [&](const auto& s) { return Covers(s, t); }))
      others.emplace_back(&t, "a shape over ");
  }
  if (overlaps.empty() && others.empty()) return {};
  const std::vector<PdfWord> words = PdfWords(pdf, n);
  std::vector<std::string> found;
  for (const auto& [a, b] : overlaps)
    found.push_back("page " + page + ": " + NameOf(words, a->box) + " over " + NameOf(words, b->box));
  for (const auto& [t, what] : others) found.push_back("page " + page + ": " + what + NameOf(words, t->box));
  return found;
}

// The picture of page n of a PDF, by way of an SVG file.
inline text_on_fill::Picture PagePicture(const std::string& pdf, int n, const std::string& svgFile) {
  const std::string page = std::to_string(n);
  Command("pdftocairo -svg -f " + page + " -l " + page + " '" + pdf + "' '" + svgFile + "'");
  return text_on_fill::ReadPicture(TempFolder::ReadFile(svgFile));
}

inline std::vector<std::string> UnclearTexts(const std::string& pdf, int n, const std::string& svgFile) {
  return UnclearTexts(PagePicture(pdf, n, svgFile), pdf, n);
}

// What keeps texts of pages 1 to pages of a PDF from being read, page after page.
inline std::vector<std::string> UnclearTextsOfPages(const std::string& pdf, int pages, const std::string& svgFile) {
  std::vector<std::string> found;
  for (int n = 1; n <= pages; ++n)
    for (std::string& fault : UnclearTexts(pdf, n, svgFile)) found.push_back(std::move(fault));
  return found;
}
