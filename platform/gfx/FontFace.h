// Font faces behind the face names: the Windows face mapping, fontconfig
// lookup, metrics per em from FreeType, and the handles the cairo device
// draws with. Used inside the drawing layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct FT_FaceRec_* FT_Face;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct hb_font_t hb_font_t;

namespace rtl::gfx {

// The fontconfig family (UTF-8) a face name (CP932, "@" ignored) stands
// for: the Windows faces map onto the IPA fonts, an installed family is
// itself, anything else is IPAMincho.
std::string FamilyOf(std::string_view face);

// True for a vertical face name ("@" in front).
inline bool IsVerticalFace(std::string_view face) { return !face.empty() && face[0] == '@'; }

// True for a weight drawn bold: the glyphs of the face are then emboldened.
inline bool IsBoldWeight(int weight) { return weight >= 600; }

// Unicode code point of a CP932 character code (byte, or lead * 256 +
// trail); 0 when the code has no character.
char32_t UnicodeOf(unsigned code);

// Frees the faces loaded and FreeType; a library calls it when it is
// unloaded, after everything in it that draws is gone. A face asked for
// afterwards is loaded again.
void ReleaseFontFaces();

class TFontFace {
public:
  // The face for a name, loaded once for the process.
  static const TFontFace& Find(std::string_view face);

  // Metrics per em.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double AveCharWidth() const { return aveCharWidth_; }
  double MaxCharWidth() const { return maxCharWidth_; }
  bool FixedPitch() const { return fixedPitch_; }
  // Advance of a character code (byte, or lead * 256 + trail) per em.
  double Advance(unsigned code) const;
  // The same as the glyph is drawn: emboldened, a glyph with an advance
  // takes a 24th of an em more, as FreeType widens it. (Slanted for italic
  // it keeps its advance.)
  double Advance(unsigned code, bool bold) const;

  // The glyphs drawn with; null when no font file could be loaded.
  FT_Face Face() const { return ft_; }
  // The cairo face, with bold and oblique synthesised on request.
  cairo_font_face_t* CairoFace(bool bold, bool italic) const;
  hb_font_t* HbFont() const;

  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;
  ~TFontFace();

private:
  friend class TFontLibrary;
  TFontFace() = default;
  void LoadFile(const std::string& path, int index);
  void TakeMetricsFromFile();
  // A cairo face of the FreeType face with the styles synthesised.
  cairo_font_face_t* NewCairoFace(bool bold, bool italic) const;

  FT_Face ft_ = nullptr;
  bool fixedMetrics_ = false;
  double ascent_ = 0.8, descent_ = 0.2, aveCharWidth_ = 0.5, maxCharWidth_ = 1;
  bool fixedPitch_ = true;
  mutable std::unordered_map<unsigned, double> advances_;
  mutable cairo_font_face_t* cairo_[4] = {};
  mutable hb_font_t* hb_ = nullptr;
};

}  // namespace rtl::gfx
