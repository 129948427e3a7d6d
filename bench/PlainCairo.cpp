/*
 * Draws recorded primitives into a cairo PDF surface, one page per Page call, with Finish
 * completing the file after the last page. Page sets the paper size and a transform from device
 * pixels to points, then hands each record to Impl::Draw. Draw sets the clip, then either appends
 * polyline segments to a pending path whose stroke settings are tracked in `stroke`, or flushes
 * that path and fills or strokes the shape at once. Text runs use font faces cached for the
 * process by family, boldness and italic. Bitmaps and hatch tiles are cached per instance by their
 * content and by brush and background.
 */
#include "bench/PlainCairo.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"

namespace bench {

namespace gfx = rtl::gfx;

namespace {

// Scales each 0-255 channel to cairo's 0-1 range, so 255 becomes 1.0; no alpha is set, so the
// source is opaque.
void Source(cairo_t* cr, gfx::Color c) {
  cairo_set_source_rgb(cr, gfx::RedOf(c) / 255.0, gfx::GreenOf(c) / 255.0, gfx::BlueOf(c) / 255.0);
}

// Everything a stroke is drawn with.
struct StrokeKey {
  gfx::Color color = gfx::kBlack;
  int width = 1;
  bool round = false;  // ends and joins
  std::vector<double> dashes;
  double offset = 0;
  // Use compares against the current stroke with this, so cairo's pen state is set again only when
  // some field differs, including the dashes and offset.
  friend bool operator==(const StrokeKey&, const StrokeKey&) = default;
};

// Dash lengths of the one-pixel styled pens.
std::vector<double> StyleDashes(gfx::PenStyle style) {
  // Only one-pixel pens get these, through PenKey; Solid and any other style return an empty list,
  // which cairo_set_dash treats as a solid line.
  switch (style) {
    case gfx::PenStyle::Dash: return {18, 6};
    case gfx::PenStyle::Dot: return {3, 3};
    case gfx::PenStyle::DashDot: return {9, 6, 3, 6};
    case gfx::PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// A recorded dash pattern as cairo takes it: drawn and skipped lengths in
// turn from a drawn one, and the offset of the walk's position into them.
StrokeKey DashedKey(const gfx::Record& rec) {
  // Positive segments are drawn and negative ones skipped. Example: segments {-2, 4, 3, -1}, phase
  // 1, index 2 give first 1, before 2, period 10 and at 1+2+4 = 7. The rotation from 4 merges 4
  // and 3 into 7 and -1 and -2 into 3, giving dashes {7, 3} and offset (7-2+10) mod 10 = 5.
  StrokeKey key{rec.state.pen.color, rec.state.pen.width, false, {}, 0};
  const std::vector<double>& s = rec.dashes.segments;
  const size_t n = s.size();
  size_t first = 0;
  while (first < n && s[first] < 0) ++first;
  // If every segment is skipped, or there is only one segment, the key keeps empty dashes and the
  // line is drawn solid.
  if (first == n || n == 1) return key;
  double before = 0, at = rec.dashes.phase, period = 0;
  for (size_t i = 0; i < n; ++i) {
    period += std::fabs(s[i]);
    if (i < first) before += std::fabs(s[i]);
    if (static_cast<int>(i) < rec.dashes.index) at += std::fabs(s[i]);
  }
  for (size_t j = 0; j < n; ++j) {
    const double v = s[(first + j) % n];
    // cairo alternates on and off lengths, so neighbours of the same sign, counted cyclically from
    // `first`, must be merged into one length.
    if (j > 0 && (v > 0) == (s[(first + j - 1) % n] > 0))
      key.dashes.back() += std::fabs(v);
    else
      key.dashes.push_back(std::fabs(v));
  }
  // An odd count would make cairo swap on and off in every second period, so a zero-length gap is
  // added to close the pattern.
  if (key.dashes.size() % 2) key.dashes.push_back(0);
  // Shifts the walk's position into the rotated pattern, which starts `before` units later; adding
  // one period keeps fmod's argument non-negative when `at` is smaller than `before`.
  key.offset = std::fmod(at - before + period, period);
  return key;
}

bool Strokes(const gfx::DrawState& s) { return s.pen.style != gfx::PenStyle::Null && s.pen.color != gfx::kNoColor; }

// Pens wider than one pixel get round caps and joins and always stroke solid; a width-3 Dash pen,
// for example, draws a solid round-ended line.
StrokeKey PenKey(const gfx::DrawState& s) {
  const bool thick = s.pen.width > 1;
  return {s.pen.color, s.pen.width, thick, thick ? std::vector<double>{} : StyleDashes(s.pen.style), 0};
}

// The font a run is shown in.
struct FontKey {
  // Compared by pointer: Face returns one cached pointer per family, boldness and italic, so equal
  // pointers mean the same face.
  const void* face;
  bool bold, italic;
  double em, across;
  int escapement;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

}  // namespace

struct TPlainCairo::Impl {
  // Owned by Impl; the destructor destroys both.
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  // Taken from caps.logPixelsX on each Page; Hatch scales its tile by it.
  int dpi = 600;
  // Set while a path of polylines is waiting to be stroked; empty when nothing is pending.
  std::optional<StrokeKey> stroke;  // of the path gathered so far
  // The clip cairo currently holds; nullopt means no clip.
  std::optional<gfx::Rect> clip;
  // The font last given to cr; Page clears it so the first run of each page sets the font again.
  std::optional<FontKey> font;
  // Kept for the process, with their FreeType faces: cairo may keep them in its caches.
  static inline std::map<std::tuple<std::string, bool, bool>, cairo_font_face_t*> faces;
  // Keyed by width, height and a hash of the pixels, so repeated pictures reuse one surface.
  std::map<std::tuple<int, int, size_t>, cairo_surface_t*> pictures;
  std::map<std::tuple<gfx::BrushStyle, gfx::Color, gfx::Color>, cairo_pattern_t*> hatches;
  std::vector<cairo_glyph_t> glyphs;
  // Pen offset along the baseline of each character of the current run, rebuilt by Text.
  std::vector<double> pens;

  // The caches are released before the context and surface; the static font faces are left alive.
  ~Impl() {
    for (auto& [key, picture] : pictures) cairo_surface_destroy(picture);
    for (auto& [key, hatch] : hatches) cairo_pattern_destroy(hatch);
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }

  // Strokes the pending path with the settings Use gave it; cairo_stroke also clears the path.
  void Flush() {
    if (!stroke) return;
    cairo_stroke(cr);
    stroke.reset();
  }

  // With an equal key, new lines just extend the pending path, so consecutive polylines of one pen
  // become a single stroke. cairo applies pen settings at stroke time, so a different key must
  // first stroke what is pending under the old settings.
  void Use(const StrokeKey& key) {
    if (stroke == key) return;
    Flush();
    Source(cr, key.color);
    cairo_set_line_width(cr, key.width);
    cairo_set_line_cap(cr, key.round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, key.round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_dash(cr, key.dashes.data(), static_cast<int>(key.dashes.size()), key.offset);
    stroke = key;
  }

  // cairo_clip consumes the current path, so pending lines are stroked first, or they would be
  // swallowed into the clip.
  void Clip(const std::optional<gfx::Rect>& r) {
    if (r == clip) return;
    Flush();
    cairo_reset_clip(cr);
    if (r) {
      cairo_rectangle(cr, r->left, r->top, r->Width(), r->Height());
      cairo_clip(cr);
    }
    clip = r;
  }

  void Lines(const std::vector<gfx::Point>& points) {
    if (points.size() < 2) return;
    // The half-pixel shift puts one-pixel lines on pixel centres. With fewer than two points
    // nothing is added, and each call starts a new subpath, so the calls never join.
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
  }

  // A hatch: lines of the brush colour across a cell of 8 pixels at 96 dpi,
  // on the background unless it is clear.
  cairo_pattern_t* Hatch(const gfx::DrawState& s) {
    // A reference into the map: a new key inserts a null entry, which is filled below and so
    // cached for later calls.
    cairo_pattern_t*& hatch = hatches[{s.brush.style, s.brush.color, s.background}];
    if (hatch) return hatch;
    // At least 8 pixels; at 600 dpi, 8*600/96 = 50, so the cell is 50 pixels and the line width
    // set below is 50/8 = 6.
    const int cell = std::max(8, static_cast<int>(std::lround(8.0 * dpi / 96)));
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell, cell);
    cairo_t* c = cairo_create(tile);
    // A new ARGB32 surface starts transparent, so with no background colour only the hatch lines
    // cover what is beneath.
    if (s.background != gfx::kNoColor) {
      Source(c, s.background);
      cairo_paint(c);
    }
    Source(c, s.brush.color);
    cairo_set_line_width(c, std::max(1, cell / 8));
    using B = gfx::BrushStyle;
    const B style = s.brush.style;
    if (style == B::Horizontal || style == B::Cross) {
      cairo_move_to(c, 0, cell / 2.0);
      cairo_line_to(c, cell, cell / 2.0);
    }
    if (style == B::Vertical || style == B::Cross) {
      cairo_move_to(c, cell / 2.0, 0);
      cairo_line_to(c, cell / 2.0, cell);
    }
    if (style == B::FDiagonal || style == B::DiagCross) {
      cairo_move_to(c, 0, 0);
      cairo_line_to(c, cell, cell);
    }
    if (style == B::BDiagonal || style == B::DiagCross) {
      cairo_move_to(c, 0, cell);
      cairo_line_to(c, cell, 0);
    }
    cairo_stroke(c);
    cairo_destroy(c);
    // The pattern holds its own reference to the tile, so the tile can be released here.
    hatch = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(hatch, CAIRO_EXTEND_REPEAT);
    return hatch;
  }

  // Fills with the brush and strokes with the pen.
  void Paint(const gfx::DrawState& s) {
    // fill_preserve keeps the path so the pen can stroke the same outline afterwards.
    if (!s.brush.IsClear()) {
      if (s.brush.style == gfx::BrushStyle::Solid)
        Source(cr, s.brush.color);
      else
        cairo_set_source(cr, Hatch(s));
      if (Strokes(s))
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (Strokes(s)) {
      // Use sets the pen and Flush strokes the figure's path at once; figures are never gathered
      // with polylines.
      Use(PenKey(s));
      Flush();
    }
    // Clears the path when neither fill nor stroke ran, so an unpainted figure does not leak into
    // the next one.
    cairo_new_path(cr);
  }

  void Figure(const gfx::Record& rec) {
    const gfx::Rect& b = rec.box;
    // Right and bottom act as exclusive edges: a box from 0 to 11 gives rx 5, and the rectangle
    // runs from 0.5 to 10.5. A zero or negative radius draws nothing, rectangles included.
    const double rx = (b.Width() - 1) / 2.0, ry = (b.Height() - 1) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    if (rec.kind == gfx::RecordKind::Rectangle) {
      cairo_rectangle(cr, b.left + 0.5, b.top + 0.5, 2 * rx, 2 * ry);
    } else {
      const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
      // The start and end points are divided by the radii, so only their direction from the centre
      // matters and they need not lie on the ellipse.
      double a1 = std::atan2((rec.start.y - cy) / ry, (rec.start.x - cx) / rx);
      double a2 = std::atan2((rec.end.y - cy) / ry, (rec.end.x - cx) / rx);
      // arc_negative needs a2 below a1; equal angles become a full turn, so a start equal to the
      // end draws the whole outline.
      if (a2 >= a1) a2 -= 2 * M_PI;
      cairo_matrix_t page;
      // The scaled matrix maps the unit circle onto the ellipse and is removed before Paint, so
      // the pen width is not stretched by rx and ry.
      cairo_get_matrix(cr, &page);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      if (rec.kind == gfx::RecordKind::Ellipse) {
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      } else {
        // A pie starts at the centre, so close_path adds both radii; a chord's close_path joins
        // the arc's ends, and an arc stays open and unfilled.
        if (rec.kind == gfx::RecordKind::Pie) cairo_move_to(cr, 0, 0);
        cairo_arc_negative(cr, 0, 0, 1, a1, a2);
        if (rec.kind != gfx::RecordKind::Arc) cairo_close_path(cr);
      }
      cairo_set_matrix(cr, &page);
    }
    gfx::DrawState s = rec.state;
    if (rec.kind == gfx::RecordKind::Arc) s.brush.style = gfx::BrushStyle::Clear;
    Paint(s);
  }

  // The font file fontconfig picks for the face's family, opened once for
  // the process, bold and oblique synthesised.
  cairo_font_face_t* Face(const gfx::DeviceFont& f) {
    // The fontconfig query asks only for the family, so weights of 600 and up and italic are
    // produced by cairo's synthesis below.
    const bool bold = f.weight >= 600;
    const std::string family = gfx::FamilyOf(f.face);
    cairo_font_face_t*& face = faces[{family, bold, f.italic}];
    if (face) return face;
    // Initialised on the first call and kept for the process.
    static FT_Library library = [] {
      FT_Library l = nullptr;
      FT_Init_FreeType(&l);
      return l;
    }();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face ft = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FT_New_Face(library, reinterpret_cast<const char*>(file), index, &ft);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // The fallback is cached too, so a family with no font file is looked up only once.
    if (!ft) return face = cairo_toy_font_face_create(family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    cairo_ft_font_face_set_synthesize(face, (bold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) |
                                                (f.italic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0));
    return face;
  }

  void Text(const gfx::TextRun& run, gfx::Color background) {
    // Escapement is in tenths of a degree. s takes the negative sine because device y grows
    // downward, so 900 gives c 0 and s -1, a baseline running up the page.
    const double a = run.font.escapement * M_PI / 1800, c = std::cos(a), s = -std::sin(a);
    double total = 0;
    pens.clear();
    for (size_t i = 0; i < run.text.size();) {
      pens.push_back(total);
      const size_t len = rtl::CharLenAt(run.text, i);
      // Advances are indexed by byte, so a two-byte character advances by the sum of its entries:
      // advances {10, 12, 0} for one single-byte and one two-byte character give pens {0, 10} and
      // total 22.
      for (size_t k = i; k < i + len && k < run.advances.size(); ++k) total += run.advances[k];
      i += len;
    }
    const gfx::PointF o = run.origin;
    const double em = run.font.em, across = em * run.font.widthScale;
    if (background != gfx::kNoColor) {
      Source(cr, background);
      // The box starts 0.8 em above the baseline, perpendicular to it, and runs `total` along it
      // and one em across, leaving 0.2 em below the baseline.
      cairo_move_to(cr, o.x - 0.8 * em * s, o.y - 0.8 * em * c);
      cairo_rel_line_to(cr, total * c, total * s);
      cairo_rel_line_to(cr, em * s, em * c);
      cairo_rel_line_to(cr, -total * c, -total * s);
      cairo_fill(cr);
    }
    // The background is drawn even for a run with no text or no colour.
    if (run.color == gfx::kNoColor || run.text.empty()) return;
    Source(cr, run.color);
    cairo_font_face_t* face = Face(run.font);
    const FontKey key{face, run.font.weight >= 600, run.font.italic, em, across, run.font.escapement};
    if (font != key) {
      cairo_set_font_face(cr, face);
      cairo_matrix_t m;
      // The font matrix rotates against the baseline angle because y points down, and scales
      // glyphs to `across` wide by em tall.
      cairo_matrix_init_rotate(&m, -a);
      cairo_matrix_scale(&m, across, em);
      cairo_set_font_matrix(cr, &m);
      font = key;
    }
    const std::string utf8 = rtl::Cp932ToUtf8(run.text);
    // cairo writes into this buffer when it is large enough and otherwise allocates its own array,
    // which is released at the end.
    glyphs.resize(utf8.size() + 1);
    cairo_glyph_t* out = glyphs.data();
    int count = static_cast<int>(glyphs.size());
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &out, &count, &clusters, &clusterCount, &flags) == CAIRO_STATUS_SUCCESS) {
      // Each character's glyphs at its pen position on the baseline.
      int g = 0;
      for (int k = 0; k < clusterCount; ++k) {
        // cairo's own positions are replaced: cluster k is taken as the run's k-th character and
        // placed at its pen. If there are more clusters than pens, the last pen is used; pens is
        // never empty here because the text is not empty.
        const double pen = pens[std::min(static_cast<size_t>(k), pens.size() - 1)];
        for (int j = 0; j < clusters[k].num_glyphs; ++j, ++g) {
          out[g].x = o.x + pen * c;
          out[g].y = o.y + pen * s;
        }
      }
      cairo_show_glyphs(cr, out, count);
    }
    if (out != glyphs.data()) cairo_glyph_free(out);
    cairo_text_cluster_free(clusters);
    if (run.font.underline) {
      // A parallelogram 0.1 em below the baseline, em/17 thick but never thinner than one pixel:
      // em 34 gives an offset of 3.4 and a thickness of 2.
      const double d = 0.1 * em, h = std::max(1.0, em / 17);
      cairo_move_to(cr, o.x - d * s, o.y + d * c);
      cairo_rel_line_to(cr, total * c, total * s);
      cairo_rel_line_to(cr, -h * s, h * c);
      cairo_rel_line_to(cr, -total * c, -total * s);
      cairo_fill(cr);
    }
  }

  cairo_surface_t* Picture(const gfx::Bitmap& b, const gfx::Rect& s) {
    // 64-bit FNV-1a over the source rectangle's pixels; with width and height it forms the cache
    // key.
    size_t hash = 14695981039346656037ull;
    for (int y = s.top; y < s.bottom; ++y)
      for (int x = s.left; x < s.right; ++x) hash = (hash ^ b.At(x, y)) * 1099511628211ull;
    cairo_surface_t*& picture = pictures[{s.Width(), s.Height(), hash}];
    if (picture) return picture;
    picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.Width(), s.Height());
    const int stride = cairo_image_surface_get_stride(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    for (int y = 0; y < s.Height(); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      // Values from At are stored unchanged as RGB24 words, whose top byte cairo ignores.
      for (int x = 0; x < s.Width(); ++x) row[x] = b.At(s.left + x, s.top + y);
    }
    // cairo requires this after its pixel data is written directly.
    cairo_surface_mark_dirty(picture);
    return picture;
  }

  void Bitmap(const gfx::Record& rec) {
    // The source rectangle is clipped to the bitmap's bounds before its pixels are read.
    const gfx::Rect s{std::max(rec.source.left, 0), std::max(rec.source.top, 0),
                      std::min(rec.source.right, rec.bitmap.width), std::min(rec.source.bottom, rec.bitmap.height)};
    const gfx::Rect& d = rec.box;
    if (d.IsEmpty() || s.IsEmpty()) return;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(Picture(rec.bitmap, s));
    cairo_matrix_t m;
    // The pattern matrix maps the destination back into the source: a source 100 wide drawn into a
    // box 50 wide at left 200 sends x 250 to (250-200)*2 = 100.
    cairo_matrix_init_scale(&m, static_cast<double>(rec.source.Width()) / d.Width(),
                            static_cast<double>(rec.source.Height()) / d.Height());
    cairo_matrix_translate(&m, -d.left, -d.top);
    cairo_pattern_set_matrix(p, &m);
    // Multiply leaves white untouched and darkens with dark pixels; the operator is set back to
    // OVER after the fill.
    if (rec.state.rop == gfx::RasterOp::Mask) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, d.left, d.top, d.Width(), d.Height());
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(p);
  }

  void Draw(const gfx::Record& rec) {
    using K = gfx::RecordKind;
    // Page markers carry nothing to draw here, and Nop records are skipped.
    if (rec.kind == K::StartPage || rec.kind == K::EndPage || rec.state.rop == gfx::RasterOp::Nop) return;
    Clip(rec.state.clip);
    switch (rec.kind) {
      case K::Polyline:
        // Lines only join the pending path; they are stroked when a different key, a new clip,
        // another primitive or the end of the page flushes them.
        if (!Strokes(rec.state)) return;
        Use(PenKey(rec.state));
        Lines(rec.points);
        return;
      case K::DashedPolyline:
        Use(DashedKey(rec));
        Lines(rec.points);
        return;
      default: break;
    }
    // Pending lines are stroked before any other primitive, so the drawing order of the records is
    // kept.
    Flush();
    switch (rec.kind) {
      case K::Polygon:
      case K::PolyBezier:
        if (rec.points.size() < 2) return;
        cairo_move_to(cr, rec.points[0].x + 0.5, rec.points[0].y + 0.5);
        if (rec.kind == K::Polygon) {
          for (size_t i = 1; i < rec.points.size(); ++i) cairo_line_to(cr, rec.points[i].x + 0.5, rec.points[i].y + 0.5);
          cairo_close_path(cr);
          // Filled with the even-odd rule set in the constructor.
          Paint(rec.state);
        } else {
          // Each curve takes three points after the current one; leftover points are ignored, and
          // the brush is cleared so a curve is never filled.
          for (size_t i = 1; i + 2 < rec.points.size(); i += 3)
            cairo_curve_to(cr, rec.points[i].x + 0.5, rec.points[i].y + 0.5, rec.points[i + 1].x + 0.5,
                           rec.points[i + 1].y + 0.5, rec.points[i + 2].x + 0.5, rec.points[i + 2].y + 0.5);
          gfx::DrawState s = rec.state;
          s.brush.style = gfx::BrushStyle::Clear;
          Paint(s);
        }
        return;
      case K::Text: Text(rec.run, rec.state.background); return;
      case K::Bitmap: Bitmap(rec); return;
      default: Figure(rec); return;
    }
  }
};

TPlainCairo::TPlainCairo(const std::string& pdfPath) : impl_(std::make_unique<Impl>()) {
  // 595 by 842 points is only the initial size; each Page sets the real one.
  impl_->surface = cairo_pdf_surface_create(pdfPath.c_str(), 595, 842);
  impl_->cr = cairo_create(impl_->surface);
  cairo_set_fill_rule(impl_->cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted metrics and outlines keep glyph shapes and sizes exact under the font matrix.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(impl_->cr, options);
  cairo_font_options_destroy(options);
}

TPlainCairo::~TPlainCairo() = default;

void TPlainCairo::Page(const std::vector<gfx::Record>& records, const gfx::DeviceCaps& caps) {
  Impl& p = *impl_;
  // Pixels become points: 4960 pixels at 600 dpi is 595.2 points.
  cairo_pdf_surface_set_size(p.surface, caps.physicalWidth * 72.0 / caps.logPixelsX,
                             caps.physicalHeight * 72.0 / caps.logPixelsY);
  p.dpi = caps.logPixelsX;
  cairo_identity_matrix(p.cr);
  // From here on, user space is in device pixels, so every record coordinate is a pixel; the
  // translation places record origin (0,0) at the physical offset on the paper.
  cairo_scale(p.cr, 72.0 / caps.logPixelsX, 72.0 / caps.logPixelsY);
  cairo_translate(p.cr, caps.physicalOffsetX, caps.physicalOffsetY);
  p.font.reset();
  for (const gfx::Record& rec : records) p.Draw(rec);
  // Strokes the last pending lines and drops the clip, so `clip` matches cairo's state when the
  // next page begins.
  p.Flush();
  p.Clip(std::nullopt);
  cairo_show_page(p.cr);
}

// Completes the PDF; nothing may be drawn after this.
void TPlainCairo::Finish() { cairo_surface_finish(impl_->surface); }

}  // namespace bench
