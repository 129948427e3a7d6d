// The texts of a printed PDF page that stand on a fill, each glyph with the
// colour it is written in and the colour of the fill under it, as poppler's
// SVG rendering of the page (pdftocairo -svg) draws them, and the contrast
// of the two by their relative luminance.
//
// A glyph stands on a fill when the last filled shape drawn before it holds
// its middle and the middles of its four quarters (inside the shape's clip),
// so a line it crosses or a box it overhangs does not count; a picture drawn
// over the fill takes the glyph off it, and the white of the whole paper is
// no fill. The reader of the SVG picture also gives the lines the page
// strokes and the order in which everything is drawn (ClearTexts.h).
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
  }
};

// The contrast ratio of two colours by their relative luminance, from 1 (the
// same colour) to 21 (black and white).
inline double ContrastRatio(Rgb a, Rgb b) {
  const auto luminance = [](Rgb c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct GlyphOnFill {
  double left, top, right, bottom;  // the glyph's outline, in points from the page's top left corner
  Rgb ink, fill;
};

namespace text_on_fill {

struct Pt {
  double x, y;
};
using Outline = std::vector<std::vector<Pt>>;  // closed sub-paths

struct Box {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  bool Holds(Pt p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
  double Area() const { return right > left && bottom > top ? (right - left) * (bottom - top) : 0; }
};

inline Box BoxOf(const Outline& outline) {
  Box b;
  for (const auto& path : outline)
    for (const Pt& p : path) {
      b.left = std::min(b.left, p.x);
      b.top = std::min(b.top, p.y);
      b.right = std::max(b.right, p.x);
      b.bottom = std::max(b.bottom, p.y);
    }
  return b;
}

// The value of an attribute of an element's text ("" when it has none).
inline std::string Attr(std::string_view element, std::string_view name) {
  for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
    const bool whole = at > 0 && element[at - 1] == ' ' && element.substr(at + name.size(), 2) == "=\"";
    if (!whole) continue;
    const size_t start = at + name.size() + 2, end = element.find('"', start);
    return std::string(element.substr(start, end - start));
  }
  return {};
}

// The colour a style or attributes paint with: the fill
// ("fill:rgb(100%,0%,0%)" or fill="rgb(100%, 0%, 0%)") or the stroke
// ("stroke:rgb(...)"); none for "none" or no colour given.
inline std::optional<Rgb> PaintOf(std::string_view element, std::string_view paint) {
  const std::string inStyle = std::string(paint) + ":rgb(", asAttribute = std::string(paint) + "=\"rgb(";
  size_t at = element.find(inStyle);
  if (at != std::string_view::npos)
    at += inStyle.size();
  else if ((at = element.find(asAttribute)) != std::string_view::npos)
    at += asAttribute.size();
  else
    return std::nullopt;
  const std::string rest(element.substr(at, 64));
  const char* p = rest.c_str();
  int channels[3];
  for (int& c : channels) {
    char* end = nullptr;
    c = static_cast<int>(std::lround(std::strtod(p, &end) * 2.55));
    p = end;
    while (*p == '%' || *p == ',' || *p == ' ') ++p;
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

inline std::optional<Rgb> FillOf(std::string_view element) { return PaintOf(element, "fill"); }

// The affine matrix of a transform="matrix(a,b,c,d,e,f)", the identity when none.
inline std::vector<double> MatrixOf(std::string_view element) {
  std::vector<double> m{1, 0, 0, 1, 0, 0};
  const std::string text = Attr(element, "transform");
  if (text.rfind("matrix(", 0) != 0) return m;
  const char* p = text.c_str() + 7;
  for (double& v : m) {
    char* end = nullptr;
    v = std::strtod(p, &end);
    p = end;
    while (*p == ',' || *p == ' ') ++p;
  }
  return m;
}

// The sub-paths of a path's data (M, L, C, Z as cairo writes them) through
// the matrix, a closed one ending at its start again; each curve taken by its
// end point, or with steps above 1 by that many points along it.
inline Outline OutlineOf(const std::string& d, const std::vector<double>& m, int steps = 1) {
  Outline outline;
  std::vector<Pt> path;
  char command = 'M';
  const char* p = d.c_str();
  const auto close = [&] {
    if (!path.empty()) outline.push_back(std::move(path));
    path.clear();
  };
  const auto through = [&m](double x, double y) { return Pt{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]}; };
  while (*p) {
    if (*p == ' ' || *p == ',') {
      ++p;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(*p)) && *p != 'e') {
      command = *p++;
      if (command == 'Z' && !path.empty()) path.push_back(path.front());
      if (command == 'Z' || command == 'M') close();
      continue;
    }
    const int count = command == 'C' ? 6 : 2;
    double v[6] = {};
    for (int i = 0; i < count; ++i) {
      char* end = nullptr;
      v[i] = std::strtod(p, &end);
      if (end == p) return outline;
      p = end;
      while (*p == ' ' || *p == ',') ++p;
    }
    if (command == 'C' && steps > 1 && !path.empty()) {
      const Pt a = path.back(), b = through(v[0], v[1]), c = through(v[2], v[3]), e = through(v[4], v[5]);
      for (int k = 1; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps, u = 1 - t;
        const auto along = [&](double pa, double pb, double pc, double pe) {
          return u * u * u * pa + 3 * u * u * t * pb + 3 * u * t * t * pc + t * t * t * pe;
        };
        path.push_back({along(a.x, b.x, c.x, e.x), along(a.y, b.y, c.y, e.y)});
      }
      continue;
    }
    path.push_back(through(v[count - 2], v[count - 1]));
  }
  close();
  return outline;
}

// The rectangle at x, y of the width and height, through the matrix.
inline Outline RectangleOf(double x, double y, double width, double height, const std::vector<double>& m) {
  std::vector<Pt> path;
  for (const Pt& p : {Pt{x, y}, Pt{x + width, y}, Pt{x + width, y + height}, Pt{x, y + height}})
    path.push_back({m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]});
  return {path};
}

// The rectangle an element's x, y, width and height give, through its matrix.
inline Outline RectangleOf(std::string_view element) {
  const auto number = [&](std::string_view name) { return std::atof(Attr(element, name).c_str()); };
  return RectangleOf(number("x"), number("y"), number("width"), number("height"), MatrixOf(element));
}

// Whether p is inside the outline by the even-odd rule.
inline bool Inside(const Outline& outline, Pt p) {
  bool in = false;
  for (const auto& path : outline)
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const Pt a = path[i], b = path[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
  return in;
}

// The element that starts at the '<' at, up to its '>'.
inline std::string_view ElementAt(std::string_view svg, size_t at) {
  const size_t end = svg.find('>', at);
  return svg.substr(at, end == std::string_view::npos ? svg.size() - at : end + 1 - at);
}

// The elements with an id in the definitions: the outline of each glyph and
// clip path, the size of each picture.
struct Definitions {
  std::map<std::string, Box> glyphs, clips;
  std::map<std::string, Pt> pictures;
};

inline Definitions ReadDefinitions(std::string_view defs) {
  Definitions d;
  for (size_t at = defs.find(" id=\""); at != std::string_view::npos; at = defs.find(" id=\"", at + 1)) {
    const size_t start = defs.rfind('<', at);
    const std::string_view element = ElementAt(defs, start);
    const std::string id = Attr(element, "id");
    if (element.rfind("<image", 0) == 0) {
      d.pictures[id] = {std::atof(Attr(element, "width").c_str()), std::atof(Attr(element, "height").c_str())};
      continue;
    }
    // The path data up to the next definition.
    const size_t next = defs.find(" id=\"", at + 1);
    const std::string_view body = defs.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    const size_t path = body.find("<path");
    if (path == std::string_view::npos) continue;
    const Box box = BoxOf(OutlineOf(Attr(ElementAt(body, path), "d"), {1, 0, 0, 1, 0, 0}));
    (id.rfind("clip", 0) == 0 ? d.clips : d.glyphs)[id] = box;
  }
  return d;
}

inline Box Intersect(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// What a page's SVG picture draws, each thing with its place in the drawing
// order (later things lie over earlier ones).
//
// A glyph: its outline's box, the point its text runs from, its colour.
struct Glyph {
  Box box;
  Pt origin;
  Rgb ink;
  size_t order;
};
// A shape: a fill of a colour, or a picture (no colour), its curves taken
// by points along them.
struct Shape {
  Outline outline;
  Box box, clip;
  std::optional<Rgb> colour;
  size_t order;
};
// A stroked path, dashed or solid.
struct Stroke {
  Outline outline;
  Box box, clip;
  Rgb colour;
  bool dashed;
  size_t order;
};
struct Picture {
  std::vector<Glyph> glyphs;
  std::vector<Shape> shapes;  // the white of the whole paper left out
  std::vector<Stroke> strokes;
};

inline Picture ReadPicture(std::string_view svg) {
  constexpr int kCurveSteps = 8;
  const size_t defsEnd = svg.find("</defs>");
  if (defsEnd == std::string_view::npos) return {};
  const Definitions defs = ReadDefinitions(svg.substr(0, defsEnd));
  const std::string_view head = ElementAt(svg, svg.find("<svg"));
  const std::string viewBox = Attr(head, "viewBox");
  double width = 0, height = 0;
  if (std::sscanf(viewBox.c_str(), "%*f %*f %lf %lf", &width, &height) != 2) return {};
  const double paper = width * height;

  struct Group {
    std::optional<Rgb> ink;
    Box clip;
  };
  std::vector<Group> groups{{std::nullopt, {-1e300, -1e300, 1e300, 1e300}}};
  Picture picture;
  size_t order = 0;
  const auto addShape = [&](Outline outline, std::optional<Rgb> colour) {
    const Box box = BoxOf(outline);
    if (colour && box.Area() >= 0.9 * paper) return;  // the paper
    picture.shapes.push_back({std::move(outline), box, groups.back().clip, colour, order});
  };
  for (size_t at = svg.find('<', defsEnd + 7); at != std::string_view::npos; at = svg.find('<', at + 1), ++order) {
    const std::string_view element = ElementAt(svg, at);
    if (element.rfind("</g>", 0) == 0) {
      if (groups.size() > 1) groups.pop_back();
    } else if (element.rfind("<g", 0) == 0 && (element.size() < 3 || element[2] == ' ' || element[2] == '>')) {
      Group g = groups.back();
      if (const auto ink = FillOf(element)) g.ink = ink;
      const std::string clip = Attr(element, "clip-path");
      if (clip.size() > 6) {
        const auto c = defs.clips.find(clip.substr(5, clip.size() - 6));  // url(#id)
        if (c != defs.clips.end()) g.clip = Intersect(g.clip, c->second);
      }
      if (!element.ends_with("/>")) groups.push_back(g);
    } else if (element.rfind("<rect", 0) == 0) {
      if (const std::optional<Rgb> colour = FillOf(element)) addShape(RectangleOf(element), colour);
    } else if (element.rfind("<path", 0) == 0) {
      const std::optional<Rgb> colour = FillOf(element), stroke = PaintOf(element, "stroke");
      if (!colour && !stroke) continue;
      Outline outline = OutlineOf(Attr(element, "d"), MatrixOf(element), kCurveSteps);
      if (stroke) {
        const bool dashed = element.find("stroke-dasharray") != std::string_view::npos;
        picture.strokes.push_back({outline, BoxOf(outline), groups.back().clip, *stroke, dashed, order});
      }
      if (colour && element.find("fill:none") == std::string_view::npos) addShape(std::move(outline), colour);
    } else if (element.rfind("<use", 0) == 0) {
      std::string id = Attr(element, "xlink:href");
      if (id.empty()) id = Attr(element, "href");
      id = id.substr(id.empty() ? 0 : 1);
      if (const auto p = defs.pictures.find(id); p != defs.pictures.end()) {
        addShape(RectangleOf(0, 0, p->second.x, p->second.y, MatrixOf(element)), std::nullopt);
        continue;
      }
      const auto glyph = defs.glyphs.find(id);
      if (glyph == defs.glyphs.end() || glyph->second.Area() == 0 || !groups.back().ink) continue;
      const double x = std::atof(Attr(element, "x").c_str()), y = std::atof(Attr(element, "y").c_str());
      const Box g{glyph->second.left + x, glyph->second.top + y, glyph->second.right + x, glyph->second.bottom + y};
      picture.glyphs.push_back({g, {x, y}, *groups.back().ink, order});
    } else if (element.rfind("<image", 0) == 0) {
      addShape(RectangleOf(element), std::nullopt);
    }
  }
  return picture;
}

}  // namespace text_on_fill

// The glyphs of an SVG picture of a page that stand on a fill.
inline std::vector<GlyphOnFill> GlyphsOnFillsOfSvg(std::string_view svg) {
  using namespace text_on_fill;
  const Picture picture = ReadPicture(svg);
  std::vector<GlyphOnFill> found;
  for (const Glyph& glyph : picture.glyphs) {
    const Box& g = glyph.box;
    const double w = g.right - g.left, h = g.bottom - g.top;
    const Pt points[] = {{g.left + w / 2, g.top + h / 2},
                         {g.left + w / 4, g.top + h / 4},
                         {g.left + 3 * w / 4, g.top + h / 4},
                         {g.left + w / 4, g.top + 3 * h / 4},
                         {g.left + 3 * w / 4, g.top + 3 * h / 4}};
    for (auto s = picture.shapes.rbegin(); s != picture.shapes.rend(); ++s) {
      if (s->order > glyph.order) continue;
      const bool under = std::all_of(std::begin(points), std::end(points), [&](Pt q) {
        return s->box.Holds(q) && s->clip.Holds(q) && Inside(s->outline, q);
      });
      if (!under) continue;
      if (s->colour) found.push_back({g.left, g.top, g.right, g.bottom, glyph.ink, *s->colour});
      break;
    }
  }
  return found;
}

// The glyphs of page n of a PDF that stand on a fill; the page's SVG picture
// is written to svgFile.
inline std::vector<GlyphOnFill> GlyphsOnFills(const std::string& pdf, int n, const std::string& svgFile) {
  const std::string page = std::to_string(n);
  Command("pdftocairo -svg -f " + page + " -l " + page + " '" + pdf + "' '" + svgFile + "'");
  return GlyphsOnFillsOfSvg(TempFolder::ReadFile(svgFile));
}

// The word of a page's words (UTF-8) that holds the middle of a glyph; "?"
// when none does.
inline std::string WordOf(const std::vector<PdfWord>& words, const GlyphOnFill& g) {
  const double x = (g.left + g.right) / 2, y = (g.top + g.bottom) / 2;
  for (const PdfWord& w : words)
    if (w.left - 0.5 <= x && x <= w.right + 0.5 && w.top - 0.5 <= y && y <= w.bottom + 0.5) return w.text;
  return "?";
}
