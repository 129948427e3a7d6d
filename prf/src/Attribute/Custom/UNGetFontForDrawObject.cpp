/*
 * Reads fonts of draw objects: the page's eight-token font list is tried first, then the
 * five-token draw-object list through TDrawObjectFontAttribute, both ending in SetFontCL.
 */
#include "prf/src/Attribute/Custom/UNGetFontForDrawObject.h"

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"

void TDrawObjectFontAttribute::ReadFont(const TExtStringList& list, std::string_view key) {
  *this = TDrawObjectFontAttribute{};
  if (list.Count() == 0) throw rtl::ESettingsError("設定ファイルがありません。");
  int i = list.FindName(key);
  if (i < 0) return;
  TKstring tokens;
  tokens.SetText(list.ValueFromIndex(i));
  Size = FontToken(TNumberKind::FontSize, tokens.NextQuoted(), list, key, Size);
  Align = FontToken(TNumberKind::Flags, tokens.NextQuoted(), list, key, Align);
  FontName = tokens.NextQuoted();
  Color = TKstring::HexToIntEx(tokens.NextQuoted());
  LineCode = TKstring::StrToIntEx(tokens.NextQuoted());
}

void TDrawObjectFontAttribute::ToFontCL(TFontCL& font) const {
  SetFontCL(font, FontName, Size, Align, Color, LineCode);
}

void GetFontForDrawObject(const TExtStringList& fonts, const TExtStringList& drawObjectFonts, const std::string& key,
                          TFontCL& font) {
  if (fonts.Count() == 0 && drawObjectFonts.Count() == 0) throw rtl::ESettingsError("設定ファイルがありません。");
  // With an empty page list, or a key it lacks, the draw-object list is used.
  if (fonts.Count() > 0 && fonts.FindName(key) >= 0) {
    ReadFontCL(fonts, font, key);
    return;
  }
  TDrawObjectFontAttribute attribute;
  // A key missing from a non-empty draw-object list gives the reset defaults, size 10 and
  // alignment 0.
  attribute.ReadFont(drawObjectFonts, key);
  attribute.ToFontCL(font);
}
