/*
 * Parses "Font Attribute" values into TFontAttribute and turns them into drawing fonts. ReadFont
 * splits a value into quoted tokens in a fixed order and bounds the number tokens through
 * FontToken. ToFontCL passes the fields to SetFontCL, which derives the pen from the line code.
 * ReadFontCL chains both steps for one key.
 */
#include "prf/src/Attribute/Custom/FontAttribute.h"

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"

// Example: line code 23 gives 23 % 10 = 3, then 3 % 4 = 3, while code 14 gives 4 % 4 = 0; a
// negative code keeps its sign under the C++ remainder.
int32_t LineCodeWidth(int lineCode) { return lineCode % 10 % 4; }

int32_t LineCodeDashMask(int lineCode) {
  // Only the tens digit picks the mask, so 23 and 27 share one; codes below 20 or from 60 up fall
  // to -1, every bit set.
  switch (lineCode / 10) {
    case 2:
      return static_cast<int32_t>(0xFF00FF00u);
    case 3:
      return static_cast<int32_t>(0xF0F0F0F0u);
    case 4:
      return static_cast<int32_t>(0xFE38FE38u);
    case 5:
      return static_cast<int32_t>(0xF888F888u);
    default:
      return -1;
  }
}

int FontToken(TNumberKind kind, const std::string& token, const TExtStringList& list, std::string_view key,
              int def) {
  // The number records the token together with file, section and the key under the list's own key
  // prefix.
  const TSettingsNumber number(token, {list.Source.File, list.Source.Section, list.Source.KeyPrefix + std::string(key)});
  return static_cast<int>(Bounded(kind, TKstring::StrToIntEx(token), number, def));
}

void TFontAttribute::ReadFont(const TExtStringList& list, std::string_view key) {
  *this = TFontAttribute{};
  if (list.Count() == 0) throw rtl::ESettingsError("設定ファイルがありません。");
  int i = list.FindName(key);
  if (i < 0) return;
  TKstring tokens;
  tokens.SetText(list.ValueFromIndex(i));
  Title = tokens.NextQuoted();
  // Each number token passes the field's reset value as its fallback, so a flags token out of
  // range keeps 7.
  Flags = FontToken(TNumberKind::Flags, tokens.NextQuoted(), list, key, Flags);
  MaxSize = FontToken(TNumberKind::FontSize, tokens.NextQuoted(), list, key, MaxSize);
  Size = FontToken(TNumberKind::FontSize, tokens.NextQuoted(), list, key, Size);
  Align = FontToken(TNumberKind::Flags, tokens.NextQuoted(), list, key, Align);
  FontName = tokens.NextQuoted();
  // Colour is read as hex and the line code as decimal, neither of them bounded.
  Color = TKstring::HexToIntEx(tokens.NextQuoted());
  LineCode = TKstring::StrToIntEx(tokens.NextQuoted());
}

void SetFontCL(TFontCL& font, const std::string& name, int size, int align, int32_t color, int lineCode) {
  font.Name = name;
  font.Size = size;
  font.Align = align;
  font.Color = color;
  font.Bold = false;
  // Width and mask both come from the one line code: 31 gives width 1 and the tens-3 mask.
  font.LineWidth = LineCodeWidth(lineCode);
  font.DashMask = LineCodeDashMask(lineCode);
  font.PenMode = 4;
}

void TFontAttribute::ToFontCL(TFontCL& font) const {
  SetFontCL(font, FontName, Size, Align, Color, LineCode);
}

void ReadFontCL(const TExtStringList& fonts, TFontCL& font, const std::string& key) {
  TFontAttribute attribute;
  attribute.ReadFont(fonts, key);
  attribute.ToFontCL(font);
}
