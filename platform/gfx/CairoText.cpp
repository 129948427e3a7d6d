#include "platform/gfx/CairoText.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/NoMemory.h"

namespace rtl::gfx {

namespace {

// One character of the run: where it starts on the baseline, its UTF-8
// bytes and the glyphs of its cluster.
struct Char {
  double pen = 0;
  size_t utf8Start = 0, utf8Length = 0;
  bool doubleByte = false;
  size_t firstGlyph = 0, glyphCount = 0;
};

// The UTF-8 form of one CP932 character, converted once for the process.
const std::string& Utf8Of(std::string_view cp932) {
  static std::unordered_map<unsigned, std::string> converted;
  unsigned code = 0;
  for (char b : cp932) code = code << 8 | static_cast<unsigned char>(b);
  auto it = converted.find(code);
  if (it == converted.end()) it = converted.emplace(code, Cp932ToUtf8(cp932)).first;
  return it->second;
}

// What one run is cut into, kept between runs so that its storage is reused.
struct Shaped {
  std::string utf8;
  std::vector<int> charOfUtf8;
  std::vector<Char> chars;
  std::vector<cairo_glyph_t> glyphs;  // in character order
  std::string segmentText;
  std::vector<cairo_text_cluster_t> clusters;
};

void SplitChars(const TextRun& run, Shaped& s) {
  s.utf8.clear();
  s.charOfUtf8.clear();
  s.chars.clear();
  double pen = 0;
  for (size_t i = 0; i < run.text.size();) {
    const size_t len = CharLenAt(run.text, i);
    Char ch;
    ch.pen = pen;
    ch.doubleByte = len == 2;
    const std::string& piece = Utf8Of(std::string_view(run.text).substr(i, len));
    ch.utf8Start = s.utf8.size();
    ch.utf8Length = piece.size();
    s.utf8 += piece;
    s.charOfUtf8.resize(s.utf8.size(), static_cast<int>(s.chars.size()));
    for (size_t k = i; k < i + len && k < run.advances.size(); ++k) pen += run.advances[k];
    s.chars.push_back(ch);
    i += len;
  }
}

// The HarfBuzz buffer every run is shaped in. Every character keeps a
// cluster of its own, so a character that extends the one before it (the
// half-width marks "ﾞ" and "ﾟ", the latter the degree mark of angles) is
// drawn at its own advance and carries its own text.
// Kept by owners, so that a plug-in that drew with it frees it when it is
// unloaded.
// HarfBuzz hands out its empty buffer where it could not allocate one.
hb_buffer_t* ShapingBuffer() {
  static std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(nullptr, hb_buffer_destroy);
  if (!owner || owner.get() == hb_buffer_get_empty()) owner.reset(hb_buffer_create());
  if (owner.get() == hb_buffer_get_empty()) NoMemory();
  hb_buffer_t* buffer = owner.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  return buffer;
}

// Glyph ids from HarfBuzz and their places (x along the baseline from the
// run's start, y down), each glyph handed to the character of its
// cluster. Vertical faces take the vertical forms, and their double-byte
// characters stand turned.
void ShapeGlyphs(const TFontFace& face, const TextRun& run, bool vertical, double ascent, double descent,
                 Shaped& s) {
  hb_buffer_t* buffer = ShapingBuffer();
  hb_buffer_add_utf8(buffer, s.utf8.data(), static_cast<int>(s.utf8.size()), 0, static_cast<int>(s.utf8.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  static const hb_feature_t vert = [] {
    hb_feature_t f;
    hb_feature_from_string("vert", -1, &f);
    return f;
  }();
  hb_shape(face.HbFont(), buffer, vertical ? &vert : nullptr, vertical ? 1 : 0);
  if (!hb_buffer_allocation_successful(buffer)) NoMemory();
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);

  for (unsigned g = 0; g < n; ++g) ++s.chars[static_cast<size_t>(s.charOfUtf8[info[g].cluster])].glyphCount;
  size_t next = 0;
  for (Char& ch : s.chars) {
    ch.firstGlyph = next;
    next += ch.glyphCount;
    ch.glyphCount = 0;
  }
  s.glyphs.resize(n);
  const double em = run.font.em, across = em * run.font.widthScale;
  const double upm = hb_face_get_upem(hb_font_get_face(face.HbFont()));
  std::vector<double> within(s.chars.size(), 0);
  for (unsigned g = 0; g < n; ++g) {
    const size_t k = static_cast<size_t>(s.charOfUtf8[info[g].cluster]);
    Char& ch = s.chars[k];
    const double gx = (within[k] + pos[g].x_offset) / upm, gy = -pos[g].y_offset / upm;
    within[k] += pos[g].x_advance;
    cairo_glyph_t& glyph = s.glyphs[ch.firstGlyph + ch.glyphCount++];
    glyph.index = info[g].codepoint;
    if (vertical && ch.doubleByte) {
      glyph.x = ch.pen + ascent + gy * em;
      glyph.y = descent - gx * em;
    } else {
      glyph.x = ch.pen + gx * across;
      glyph.y = gy * em;
    }
  }
}

// The characters from first on that take the same font matrix as the
// first, shown in one call with one cluster per character; characters
// without glyphs are left out. Returns the end of the segment.
size_t ShowSegment(cairo_t* cr, const TextRun& run, bool vertical, double x, double y, size_t first, Shaped& s) {
  const bool turned = vertical && s.chars[first].doubleByte;
  size_t end = first;
  while (end < s.chars.size() && (vertical && s.chars[end].doubleByte) == turned) ++end;
  s.segmentText.clear();
  s.clusters.clear();
  size_t firstGlyph = s.glyphs.size(), glyphCount = 0;
  for (size_t k = first; k < end; ++k) {
    const Char& ch = s.chars[k];
    if (ch.glyphCount == 0) continue;
    if (firstGlyph == s.glyphs.size()) firstGlyph = ch.firstGlyph;
    glyphCount += ch.glyphCount;
    s.segmentText.append(s.utf8, ch.utf8Start, ch.utf8Length);
    s.clusters.push_back({static_cast<int>(ch.utf8Length), static_cast<int>(ch.glyphCount)});
  }
  if (glyphCount == 0) return end;
  cairo_glyph_t* glyphs = s.glyphs.data() + firstGlyph;
  for (size_t g = 0; g < glyphCount; ++g) {
    glyphs[g].x += x;
    glyphs[g].y += y;
  }
  const double em = run.font.em, across = em * run.font.widthScale;
  cairo_matrix_t m;
  if (turned)
    cairo_matrix_init(&m, 0, -em, em, 0, 0, 0);
  else
    cairo_matrix_init(&m, across, 0, 0, em, 0, 0);
  cairo_set_font_matrix(cr, &m);
  cairo_show_text_glyphs(cr, s.segmentText.data(), static_cast<int>(s.segmentText.size()), glyphs,
                         static_cast<int>(glyphCount), s.clusters.data(), static_cast<int>(s.clusters.size()),
                         cairo_text_cluster_flags_t(0));
  return end;
}

}  // namespace

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0); }

void SetTextOptions(cairo_t* cr) {
  static const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        return o;
      }(),
      cairo_font_options_destroy);
  cairo_set_font_options(cr, options.get());
}

// Drawn in the frame of the baseline: x along it, y across it downwards.
// A run on a level baseline is placed by its glyph positions alone, so the
// transform, and with it cairo's scaled font, stays as it is from run to
// run; a turned baseline turns the transform for the run.
// A text without colour shows only its background. A double-byte character of a vertical face is turned a quarter turn
// counter-clockwise, its em box standing on the baseline between the
// ascent and descent lines.
void DrawTextRun(cairo_t* cr, const TextRun& run, Color background) {
  const TFontFace& face = TFontFace::Find(run.font.face);
  const double em = run.font.em;
  const double ascent = face.Ascent() * em, descent = face.Descent() * em;
  double total = 0;
  for (double a : run.advances) total += a;

  const bool level = run.font.escapement == 0;
  cairo_matrix_t page;
  double x = run.origin.x, y = run.origin.y;
  if (!level) {
    cairo_get_matrix(cr, &page);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -run.font.escapement * M_PI / 1800);
    x = y = 0;
  }
  if (background != kNoColor) {
    SetColor(cr, background);
    cairo_rectangle(cr, x, y - ascent, total, ascent + descent);
    cairo_fill(cr);
  }
  if (run.color != kNoColor) {
    SetColor(cr, run.color);
    if (face.Face() && face.HbFont() && !run.text.empty()) {
      static Shaped shaped;
      const bool vertical = IsVerticalFace(run.font.face);
      SplitChars(run, shaped);
      ShapeGlyphs(face, run, vertical, ascent, descent, shaped);
      cairo_set_font_face(cr, face.CairoFace(IsBoldWeight(run.font.weight), run.font.italic));
      for (size_t k = 0; k < shaped.chars.size();) k = ShowSegment(cr, run, vertical, x, y, k, shaped);
    }
    if (run.font.underline) {
      cairo_rectangle(cr, x, y + em * 0.1, total, std::max(1.0, em / 17));
      cairo_fill(cr);
    }
  }
  if (!level) cairo_set_matrix(cr, &page);
}

}  // namespace rtl::gfx
