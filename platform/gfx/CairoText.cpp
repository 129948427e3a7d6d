#include "platform/gfx/CairoText.h"

#include <hb.h>

#include <cmath>
#include <vector>

#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"

namespace rtl::gfx {

namespace {

// One character of the run: where it starts on the baseline and its UTF-8 bytes.
struct Char {
  double pen = 0;
  size_t utf8Start = 0, utf8Length = 0;
  bool doubleByte = false;
  std::vector<cairo_glyph_t> glyphs;
};

std::vector<Char> SplitChars(const TextRun& run, std::string& utf8, std::vector<int>& charOfUtf8) {
  std::vector<Char> chars;
  double pen = 0;
  for (size_t i = 0; i < run.text.size();) {
    size_t len = CharLenAt(run.text, i);
    Char ch;
    ch.pen = pen;
    ch.doubleByte = len == 2;
    std::string piece = Cp932ToUtf8(std::string_view(run.text).substr(i, len));
    ch.utf8Start = utf8.size();
    ch.utf8Length = piece.size();
    utf8 += piece;
    charOfUtf8.resize(utf8.size(), static_cast<int>(chars.size()));
    for (size_t k = i; k < i + len && k < run.advances.size(); ++k) pen += run.advances[k];
    chars.push_back(std::move(ch));
    i += len;
  }
  return chars;
}

// Glyph ids and offsets (font units) from HarfBuzz, handed to the character
// of their cluster. Vertical faces ask for the vertical forms. Every
// character keeps a cluster of its own, so a character that extends the one
// before it (the half-width marks "ﾞ" and "ﾟ", the latter the degree mark of
// angles) is drawn at its own advance and carries its own text.
void Shape(const TFontFace& face, bool vertical, const std::string& utf8, const std::vector<int>& charOfUtf8,
           std::vector<std::pair<size_t, hb_glyph_position_t>>& placed,
           std::vector<hb_codepoint_t>& ids) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_feature_t vert;
  hb_feature_from_string("vert", -1, &vert);
  hb_shape(face.HbFont(), buffer, vertical ? &vert : nullptr, vertical ? 1 : 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
  for (unsigned g = 0; g < n; ++g) {
    placed.emplace_back(static_cast<size_t>(charOfUtf8[info[g].cluster]), pos[g]);
    ids.push_back(info[g].codepoint);
  }
  hb_buffer_destroy(buffer);
}

}  // namespace

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0); }

// Drawn in the frame of the baseline: x along it, y across it downwards.
// A text without colour shows only its background. A double-byte character of a vertical face is turned a quarter turn
// counter-clockwise, its em box standing on the baseline between the
// ascent and descent lines.
void DrawTextRun(cairo_t* cr, const TextRun& run, Color background) {
  const TFontFace& face = TFontFace::Find(run.font.face);
  const double em = run.font.em, across = em * run.font.widthScale;
  const double ascent = face.Ascent() * em, descent = face.Descent() * em;
  double total = 0;
  for (double a : run.advances) total += a;

  cairo_save(cr);
  cairo_translate(cr, run.origin.x, run.origin.y);
  cairo_rotate(cr, -run.font.escapement * M_PI / 1800);
  if (background != kNoColor) {
    SetColor(cr, background);
    cairo_rectangle(cr, 0, -ascent, total, ascent + descent);
    cairo_fill(cr);
  }
  if (run.color == kNoColor) {
    cairo_restore(cr);
    return;
  }
  SetColor(cr, run.color);

  if (face.Face() && face.HbFont()) {
    std::string utf8;
    std::vector<int> charOfUtf8;
    std::vector<Char> chars = SplitChars(run, utf8, charOfUtf8);
    std::vector<std::pair<size_t, hb_glyph_position_t>> placed;
    std::vector<hb_codepoint_t> ids;
    const bool vertical = IsVerticalFace(run.font.face);
    Shape(face, vertical, utf8, charOfUtf8, placed, ids);

    const double upm = hb_face_get_upem(hb_font_get_face(face.HbFont()));
    std::vector<double> within(chars.size(), 0);
    for (size_t g = 0; g < placed.size(); ++g) {
      auto [k, pos] = placed[g];
      Char& ch = chars[k];
      const double gx = (within[k] + pos.x_offset) / upm, gy = -pos.y_offset / upm;
      within[k] += pos.x_advance;
      cairo_glyph_t glyph{ids[g], 0, 0};
      if (vertical && ch.doubleByte) {
        glyph.x = ch.pen + ascent + gy * em;
        glyph.y = descent - gx * em;
      } else {
        glyph.x = ch.pen + gx * across;
        glyph.y = gy * em;
      }
      ch.glyphs.push_back(glyph);
    }

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr, face.CairoFace(run.font.weight >= 600, run.font.italic));
    for (const Char& ch : chars) {
      if (ch.glyphs.empty()) continue;
      cairo_matrix_t m;
      if (vertical && ch.doubleByte)
        cairo_matrix_init(&m, 0, -em, em, 0, 0, 0);
      else
        cairo_matrix_init(&m, across, 0, 0, em, 0, 0);
      cairo_set_font_matrix(cr, &m);
      cairo_text_cluster_t cluster{static_cast<int>(ch.utf8Length), static_cast<int>(ch.glyphs.size())};
      cairo_show_text_glyphs(cr, utf8.data() + ch.utf8Start, static_cast<int>(ch.utf8Length), ch.glyphs.data(),
                             static_cast<int>(ch.glyphs.size()), &cluster, 1, cairo_text_cluster_flags_t(0));
    }
  }

  if (run.font.underline) {
    cairo_rectangle(cr, 0, em * 0.1, total, std::max(1.0, em / 17));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace rtl::gfx
