/*
 * Checks the font layer: the listed face names and their pitch, how face names map to families,
 * the text metrics a device context reads from the font file, the synthesized bold and oblique
 * cairo faces, and the conversion of double-byte codes to Unicode. The listing and metric tests go
 * through the free functions and TDeviceContext. The bold test builds cairo scaled fonts directly
 * from a TFontFace so it can measure the ink of single glyphs.
 */
#include <cairo-ft.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace rtl::gfx {
namespace {

// Linear search, so the order of names does not matter here.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Each mapped face must appear both plain and with the "@" vertical prefix, and the test face must
// stay out of the list. Because the list is sorted, adjacent_find finding nothing proves there are
// no duplicate names.
TEST(FontNames, ListTheMappedFacesTheirVerticalFormsAndTheInstalledFamilies) {
  std::vector<std::string> names = ListFontFaceNames();
  for (const char* face : {"ＭＳ 明朝", "@ＭＳ 明朝", "ＭＳ ゴシック", "@ＭＳ ゴシック", "ＭＳ Ｐ明朝", "@ＭＳ Ｐ明朝",
                           "ＭＳ Ｐゴシック", "@ＭＳ Ｐゴシック", "IPAMincho", "IPAGothic"})
    EXPECT_TRUE(Contains(names, face)) << face;
  EXPECT_FALSE(Contains(names, kTestFixedFace));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The "@" vertical form keeps the pitch of its face, and the test face counts as fixed even though
// it is not listed.
TEST(FontNames, PitchOfTheMappedFaces) {
  EXPECT_TRUE(IsFixedPitchFace("ＭＳ ゴシック"));
  EXPECT_TRUE(IsFixedPitchFace("@ＭＳ 明朝"));
  EXPECT_FALSE(IsFixedPitchFace("ＭＳ Ｐゴシック"));
  EXPECT_TRUE(IsFixedPitchFace(kTestFixedFace));
}

struct FamilyCase {
  const char* face;
  const char* family;
};

class FamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyTest, MapsTheFaceName) { EXPECT_EQ(FamilyOf(GetParam().face), GetParam().family); }

// The cases show that matching ignores case, that the "@" prefix is dropped, and that an unknown
// or empty face falls back to the same family as the first case.
INSTANTIATE_TEST_SUITE_P(Faces, FamilyTest,
                         ::testing::Values(FamilyCase{"ＭＳ 明朝", "IPAMincho"}, FamilyCase{"ＭＳ ゴシック", "IPAGothic"},
                                           FamilyCase{"ＭＳ Ｐ明朝", "IPAPMincho"},
                                           FamilyCase{"@ＭＳ Ｐゴシック", "IPAPGothic"},
                                           FamilyCase{"ipagothic", "IPAGothic"},
                                           FamilyCase{"ＨＧ正楷書体-PRO", "IPAMincho"}, FamilyCase{"", "IPAMincho"}));

// No face is set, so the default face is used at 256 units. The ascent is 256 × 1802/2048 =
// 225.25, rounded to 225, and the descent is the other 31 of the 256-unit height. Half-width "W"
// takes half the em and the double-byte code takes all of it.
TEST(FontMetrics, ComeFromTheFontFile) {
  TRecordingDevice device(ScreenCaps(100, 100));
  TDeviceContext dc(device);
  Font f;
  f.height = 256;
  dc.SelectFont(f);
  TextMetrics m = dc.GetTextMetrics();
  EXPECT_EQ(m.ascent, 225);  // 1802 of 2048 units
  EXPECT_EQ(m.descent, 31);
  EXPECT_EQ(m.height, 256);
  EXPECT_EQ(m.aveCharWidth, 128);
  EXPECT_TRUE(m.fixedPitch);
  EXPECT_EQ(dc.GetCharWidth('W'), 128);
  EXPECT_EQ(dc.GetCharWidth(0x8B4B), 256);  // 規

  // Switching to the proportional face turns fixed pitch off and gives narrow letters narrower
  // advances.
  f.face = "ＭＳ Ｐ明朝";
  dc.SelectFont(f);
  EXPECT_FALSE(dc.GetTextMetrics().fixedPitch);
  EXPECT_LT(dc.GetCharWidth('i'), dc.GetCharWidth('W'));
}

// Bold glyphs are drawn emboldened: the ink of each glyph cairo draws is
// as much wider as the face's bold advance, whether slanted for italic or
// not, and whichever style was drawn first.
TEST(FontMetrics, BoldAdvancesGrowWithTheInkOfTheGlyphsDrawn) {
  const TFontFace& face = TFontFace::Find("ＭＳ Ｐ明朝");
  ASSERT_NE(face.Face(), nullptr);
  // An em of 256 pixels with hinting off keeps glyph extents unrounded, so the 0.5 tolerance below
  // compares ink with advance to within half a pixel.
  constexpr double kEm = 256;
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, kEm, kEm);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Measures the ink width of one glyph in the face of the given style, finding the glyph through
  // FreeType from the code's Unicode value; each call creates and destroys its own scaled font.
  auto ink = [&](unsigned code, bool bold, bool italic) {
    cairo_scaled_font_t* font = cairo_scaled_font_create(face.CairoFace(bold, italic), &size, &identity, options);
    cairo_glyph_t glyph{FT_Get_Char_Index(face.Face(), UnicodeOf(code)), 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, &glyph, 1, &extents);
    cairo_scaled_font_destroy(font);
    return extents.width;
  };
  for (const unsigned code : {unsigned{'i'}, unsigned{'W'}, 0x82A0u /* あ */}) {
    SCOPED_TRACE(code);
    // Advances are in ems, so the bold gain times 256 is in pixels, the same unit as the ink
    // widths.
    const double wider = (face.Advance(code, true) - face.Advance(code, false)) * kEm;
    EXPECT_GT(wider, 10);
    EXPECT_EQ(face.Advance(code, false), face.Advance(code));
    // Regular first: the faces of the other styles stay apart from it.
    const double regular = ink(code, false, false), bold = ink(code, true, false);
    const double italic = ink(code, false, true), boldItalic = ink(code, true, true);
    // Emboldening must widen the ink by the advance gain both upright and slanted.
    EXPECT_NEAR(bold - regular, wider, 0.5);
    EXPECT_NEAR(boldItalic - italic, wider, 0.5);
  }
  // Bit 0 of style selects bold and bit 1 italic; each of the four faces must synthesize exactly
  // those effects and no others.
  for (const int style : {0, 1, 2, 3})
    EXPECT_EQ(cairo_ft_font_face_get_synthesize(face.CairoFace(style & 1, style & 2)),
              ((style & 1) ? CAIRO_FT_SYNTHESIZE_BOLD : 0) | ((style & 2) ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0))
        << style;
  cairo_font_options_destroy(options);
}

// Single bytes map to ASCII or half-width katakana, byte pairs map to their characters, and a lead
// byte with no trail byte gives 0.
TEST(FontMetrics, UnicodeOfCp932Codes) {
  EXPECT_EQ(UnicodeOf('A'), U'A');
  EXPECT_EQ(UnicodeOf(0x82A0), U'あ');
  EXPECT_EQ(UnicodeOf(0x815B), U'ー');
  EXPECT_EQ(UnicodeOf(0xB1), U'ｱ');
  EXPECT_EQ(UnicodeOf(0x81), 0u);  // a lone lead byte
}

}  // namespace
}  // namespace rtl::gfx
