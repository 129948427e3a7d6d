#include "platform/gfx/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_MODULE_H
#include <cairo-ft.h>
#include <hb.h>
#include <hb-ft.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/gfx/Fonts.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"

namespace rtl::gfx {

namespace {

constexpr const char* kDefaultFamily = "IPAMincho";

struct FaceMapping {
  const char* windowsFace;  // CP932
  const char* family;       // fontconfig family
};

constexpr FaceMapping kFaceMappings[] = {
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

std::string_view WithoutAt(std::string_view face) { return IsVerticalFace(face) ? face.substr(1) : face; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// fontconfig does not check every allocation of its matching and goes on
// with a null pointer: before each call, this much must be free.
constexpr size_t kFontconfigHeadroom = 4 << 20;

// Every family name fontconfig knows (UTF-8), each font's names included.
// fontconfig answers null or false where it could not allocate.
std::set<std::string> QueryInstalledFamilies() {
  rtl::EnsureHeadroom(kFontconfigHeadroom);
  std::set<std::string> families;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                           FcObjectSetDestroy);
  if (!pattern || !objects) NoMemory();
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
  if (!fonts) NoMemory();
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
      families.insert(reinterpret_cast<const char*>(name));
  }
  return families;
}

// The file and index fontconfig picks for a family.
std::pair<std::string, int> MatchFile(const std::string& family) {
  rtl::EnsureHeadroom(kFontconfigHeadroom);
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
  if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())) ||
      !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
    NoMemory();
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                     FcPatternDestroy);
  if (!match && result != FcResultNoMatch) NoMemory();
  std::pair<std::string, int> file{"", 0};
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
    file.first = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.second);
  }
  return file;
}

}  // namespace

// FreeType and the faces loaded so far. Not destroyed with the statics
// (other statics draw from their destructors): ReleaseFontFaces frees it
// when a library that holds this code is unloaded. fontconfig is never torn
// down, and a FreeType face that cairo still keeps in its caches lives on
// with the library it came from (CairoFace).
class TFontLibrary {
public:
  static TFontLibrary*& Instance() {
    static TFontLibrary* library = nullptr;
    return library;
  }
  static TFontLibrary& Get() {
    if (!Instance()) Instance() = new TFontLibrary;
    return *Instance();
  }
  ~TFontLibrary() {
    byName_.clear();
    faces_.clear();
    FT_Done_Library(ft_);
  }

  const std::set<std::string>& InstalledFamilies() {
    if (!familiesLoaded_) {
      families_ = QueryInstalledFamilies();
      for (const std::string& f : families_) lowerFamilies_[Lower(f)] = f;
      familiesLoaded_ = true;
    }
    return families_;
  }

  // The installed family spelled as fontconfig spells it, or empty.
  std::string InstalledFamily(const std::string& utf8) {
    InstalledFamilies();
    auto it = lowerFamilies_.find(Lower(utf8));
    return it == lowerFamilies_.end() ? std::string() : it->second;
  }

  // Faces by name first, so a name is mapped to its family only once.
  const TFontFace& Find(std::string_view face) {
    std::string_view name = WithoutAt(face);
    auto known = byName_.find(name);
    if (known != byName_.end()) return *known->second;
    const TFontFace& found = Load(name);
    byName_.emplace(std::string(name), &found);
    return found;
  }

  FT_Library Ft() { return ft_; }

private:
  const TFontFace& Load(std::string_view face) {
    bool testFace = face == kTestFixedFace;
    std::string key = testFace ? std::string(kTestFixedFace) : FamilyOf(face);
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    std::unique_ptr<TFontFace> f(new TFontFace);
    auto [path, index] = MatchFile(testFace ? kDefaultFamily : key);
    if (!path.empty()) f->LoadFile(path, index);
    f->fixedMetrics_ = testFace;
    if (!testFace) f->TakeMetricsFromFile();
    return *faces_.emplace(key, std::move(f)).first->second;
  }

  TFontLibrary() {
    rtl::EnsureHeadroom(kFontconfigHeadroom);
    if (!FcInit()) NoMemory();
    if (FT_Init_FreeType(&ft_) == FT_Err_Out_Of_Memory) NoMemory();
  }

  FT_Library ft_ = nullptr;
  std::map<std::string, std::unique_ptr<TFontFace>> faces_;  // by family
  std::map<std::string, const TFontFace*, std::less<>> byName_;
  std::set<std::string> families_;
  std::map<std::string, std::string> lowerFamilies_;
  bool familiesLoaded_ = false;
};

std::string FamilyOf(std::string_view face) {
  std::string_view name = WithoutAt(face);
  for (const FaceMapping& m : kFaceMappings)
    if (name == m.windowsFace) return m.family;
  std::string installed = TFontLibrary::Get().InstalledFamily(Cp932ToUtf8(name));
  return installed.empty() ? kDefaultFamily : installed;
}

char32_t UnicodeOf(unsigned code) {
  std::string bytes;
  if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
  bytes.push_back(static_cast<char>(code & 0xFF));
  std::string utf8;
  try {
    utf8 = Cp932ToUtf8Strict(bytes);
  } catch (const EConvertError&) {
    return 0;
  }
  if (utf8.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (b(0) < 0x80) return b(0);
  if (b(0) < 0xE0 && utf8.size() >= 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (b(0) < 0xF0 && utf8.size() >= 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  if (utf8.size() >= 4) return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  return 0;
}

std::vector<std::string> ListFontFaceNames() {
  std::set<std::string> names;
  for (const std::string& family : TFontLibrary::Get().InstalledFamilies()) {
    try {
      names.insert(Utf8ToCp932Strict(family));
    } catch (const EConvertError&) {
      // A family with no CP932 spelling cannot be chosen by name.
    }
  }
  for (const FaceMapping& m : kFaceMappings) {
    names.insert(m.windowsFace);
    names.insert(std::string("@") + m.windowsFace);
  }
  return {names.begin(), names.end()};
}

bool IsFixedPitchFace(std::string_view face) { return TFontFace::Find(face).FixedPitch(); }

const TFontFace& TFontFace::Find(std::string_view face) { return TFontLibrary::Get().Find(face); }

void TFontFace::LoadFile(const std::string& path, int index) {
  const FT_Error error = FT_New_Face(TFontLibrary::Get().Ft(), path.c_str(), index, &ft_);
  if (error == 0) return;
  ft_ = nullptr;
  if (error == FT_Err_Out_Of_Memory) NoMemory();
}

// Ascent and descent from the horizontal header (the IPA fonts' cell is
// exactly one em there), the average width from the OS/2 table.
void TFontFace::TakeMetricsFromFile() {
  if (!ft_) return;
  const double em = ft_->units_per_EM;
  ascent_ = ft_->ascender / em;
  descent_ = -ft_->descender / em;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft_, FT_SFNT_OS2));
  aveCharWidth_ = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth / em : Advance('x');
  maxCharWidth_ = ft_->max_advance_width / em;
  fixedPitch_ = Advance('i') == Advance('W');
}

double TFontFace::Advance(unsigned code) const {
  if (fixedMetrics_) return code > 0xFF ? 1.0 : 0.5;
  if (!ft_) return code > 0xFF ? 1.0 : 0.5;
  auto it = advances_.find(code);
  if (it != advances_.end()) return it->second;
  FT_Fixed advance = 0;
  FT_UInt glyph = FT_Get_Char_Index(ft_, UnicodeOf(code));
  FT_Get_Advance(ft_, glyph, FT_LOAD_NO_SCALE, &advance);
  double perEm = static_cast<double>(advance) / ft_->units_per_EM;
  advances_.emplace(code, perEm);
  return perEm;
}

double TFontFace::Advance(unsigned code, bool bold) const {
  constexpr double kEmboldenPerEm = 1.0 / 24;
  const double advance = Advance(code);
  return bold && advance != 0 ? advance + kEmboldenPerEm : advance;
}

// Asked for a new face of a FreeType face, cairo hands out one it made
// before that synthesises nothing, and synthesis is set on a face only
// after it is made: the four styles are made together, the plain one last,
// so that each style keeps a face of its own.
cairo_font_face_t* TFontFace::CairoFace(bool bold, bool italic) const {
  if (!cairo_[0] && ft_)
    for (int style = 3; style >= 0; --style) cairo_[style] = NewCairoFace((style & 1) != 0, (style & 2) != 0);
  return cairo_[(bold ? 1 : 0) + (italic ? 2 : 0)];
}

cairo_font_face_t* TFontFace::NewCairoFace(bool bold, bool italic) const {
  static const cairo_user_data_key_t faceKey{}, libraryKey{};
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft_, 0);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) NoMemory();
  cairo_ft_font_face_set_synthesize(face, (bold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) |
                                              (italic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0));
  // cairo may keep the face in its caches after we let it go, even after
  // the library holding this code is unloaded; it then holds its own
  // references to the FreeType face and its library, and drops them
  // through FreeType's own functions (called with the one pointer they
  // take; their result is not looked at), which stay loaded with cairo.
  const auto destroy = [](auto done) {
    return reinterpret_cast<cairo_destroy_func_t>(reinterpret_cast<void (*)()>(done));
  };
  FT_Reference_Face(ft_);
  if (cairo_font_face_set_user_data(face, &faceKey, ft_, destroy(&FT_Done_Face)) != CAIRO_STATUS_SUCCESS) {
    FT_Done_Face(ft_);
    cairo_font_face_destroy(face);
    NoMemory();
  }
  FT_Library library = TFontLibrary::Get().Ft();
  FT_Reference_Library(library);
  if (cairo_font_face_set_user_data(face, &libraryKey, library, destroy(&FT_Done_Library)) != CAIRO_STATUS_SUCCESS) {
    FT_Done_Library(library);
    cairo_font_face_destroy(face);
    NoMemory();
  }
  return face;
}

hb_font_t* TFontFace::HbFont() const {
  if (!hb_ && ft_) {
    hb_face_t* face = hb_ft_face_create_referenced(ft_);
    hb_font_t* font = face == hb_face_get_empty() ? hb_font_get_empty() : hb_font_create(face);
    hb_face_destroy(face);
    // HarfBuzz hands out its empty objects where it could not allocate.
    if (font == hb_font_get_empty()) NoMemory();
    hb_ = font;
    hb_font_set_scale(hb_, ft_->units_per_EM, ft_->units_per_EM);
  }
  return hb_;
}

TFontFace::~TFontFace() {
  if (hb_) hb_font_destroy(hb_);
  for (cairo_font_face_t* face : cairo_)
    if (face) cairo_font_face_destroy(face);
  if (ft_) FT_Done_Face(ft_);
}

void ReleaseFontFaces() {
  delete TFontLibrary::Instance();
  TFontLibrary::Instance() = nullptr;
}

}  // namespace rtl::gfx
