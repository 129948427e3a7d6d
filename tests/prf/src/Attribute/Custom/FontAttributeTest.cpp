/*
 * Checks the readers that turn quoted font entries into TFontCL or TFontAttribute values, and the
 * line-code tables that give line width and dash mask. An entry has the form key=$ followed by
 * comma-separated quoted tokens. ReadFontCL reads eight tokens, and GetFontForDrawObject falls
 * back to a five-token draw-object form.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/Custom/UNGetFontForDrawObject.h"

namespace {

TExtStringList Lines(std::initializer_list<const char*> lines) {
  TExtStringList list;
  for (const char* line : lines) list.Add(line);
  return list;
}

// Size, align, name, a hex color after $, and the line code fill the font. Line code 21 then gives
// width 1 and mask FF00FF00, and the preset Bold is cleared.
TEST(ReadFontCL, ParsesTheEightQuotedTokens) {
  TExtStringList fonts = Lines({"見出し=$'見出し','7','20','12','36','ＭＳ 明朝','$000000FF','21'"});
  TFontCL font;
  font.Bold = true;
  ReadFontCL(fonts, font, "見出し");
  EXPECT_EQ(font.Size, 12);
  EXPECT_EQ(font.Align, 36);
  EXPECT_EQ(font.Name, "ＭＳ 明朝");
  EXPECT_EQ(font.Color, 0x000000FF);
  EXPECT_EQ(font.LineWidth, 1);
  EXPECT_EQ(static_cast<uint32_t>(font.DashMask), 0xFF00FF00u);
  EXPECT_EQ(font.PenMode, 4);
  EXPECT_FALSE(font.Bold);
}

// Tokens may be in double quotes, where a doubled quote stands for one quote character.
TEST(ReadFontCL, DoubleQuotesAndDoubledQuotes) {
  TFontAttribute attribute;
  attribute.ReadFont(Lines({R"(K=$"It""s","1","2","3","4","F","$10","31")"}), "K");
  EXPECT_EQ(attribute.Title, "It\"s");
  EXPECT_EQ(attribute.Flags, 1);
  EXPECT_EQ(attribute.MaxSize, 2);
  EXPECT_EQ(attribute.FontName, "F");
  EXPECT_EQ(attribute.Color, 0x10);
  EXPECT_EQ(attribute.LineCode, 31);
}

// An absent key leaves the defaults of size 10, flags 7 and max size 20. A key with only two
// tokens zeroes every later number and empties the name.
TEST(ReadFontCL, AnAbsentKeyGivesTheDefaultsAndMissingTokensZero) {
  TFontAttribute attribute;
  attribute.ReadFont(Lines({"Other=$'x'"}), "Key");
  EXPECT_EQ(attribute.Size, 10);
  EXPECT_EQ(attribute.Flags, 7);
  EXPECT_EQ(attribute.MaxSize, 20);
  attribute.ReadFont(Lines({"Key=$'x','y'"}), "Key");
  EXPECT_EQ(attribute.Title, "x");
  EXPECT_EQ(attribute.Flags, 0);
  EXPECT_EQ(attribute.Size, 0);
  EXPECT_EQ(attribute.FontName, "");
}

// An empty list throws instead of giving defaults.
TEST(ReadFontCL, AnEmptyListIsASettingsFault) {
  TFontCL font;
  try {
    ReadFontCL(TExtStringList(), font, "Key");
    FAIL() << "no exception";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

// Each pair is looked up in the tables. For example, 14 gives width 0, while 0, 61 and 101 give an
// all-ones mask.
TEST(LineCodes, WidthAndDashMask) {
  struct Case {
    int code;
    int width;
    uint32_t mask;
  } cases[] = {
      {13, 3, 0xFFFFFFFFu}, {14, 0, 0xFFFFFFFFu}, {21, 1, 0xFF00FF00u}, {32, 2, 0xF0F0F0F0u},  {41, 1, 0xFE38FE38u},
      {51, 1, 0xF888F888u}, {0, 0, 0xFFFFFFFFu},  {61, 1, 0xFFFFFFFFu}, {101, 1, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineCodeWidth(c.code), c.width) << c.code;
    EXPECT_EQ(static_cast<uint32_t>(LineCodeDashMask(c.code)), c.mask) << c.code;
  }
}

// K is in the page list and is read in its eight-token form. D is only in the draw-object list,
// whose tokens are size, align, name, color and line code.
TEST(GetFontForDrawObject, PrefersThePageFontInItsEightTokenForm) {
  TExtStringList fonts = Lines({"K=$'t','7','20','14','2','A','$0','11'"});
  TExtStringList drawObjectFonts = Lines({"K=$'9','1','B','$FF','21'", "D=$'9','1','B','$FF','21'"});
  TFontCL font;
  GetFontForDrawObject(fonts, drawObjectFonts, "K", font);
  EXPECT_EQ(font.Size, 14);
  EXPECT_EQ(font.Name, "A");
  GetFontForDrawObject(fonts, drawObjectFonts, "D", font);
  EXPECT_EQ(font.Size, 9);
  EXPECT_EQ(font.Align, 1);
  EXPECT_EQ(font.Name, "B");
  EXPECT_EQ(font.Color, 0xFF);
  EXPECT_EQ(static_cast<uint32_t>(font.DashMask), 0xFF00FF00u);
}

// It throws only when the key has to be sought in an empty list. K, found in the non-empty page
// list, never needs the draw-object list.
TEST(GetFontForDrawObject, EmptyListsAreSettingsFaults) {
  TFontCL font;
  TExtStringList fonts = Lines({"K=$'t'"});
  EXPECT_THROW(GetFontForDrawObject(TExtStringList(), TExtStringList(), "K", font), rtl::ESettingsError);
  EXPECT_THROW(GetFontForDrawObject(fonts, TExtStringList(), "D", font), rtl::ESettingsError);
  EXPECT_NO_THROW(GetFontForDrawObject(fonts, TExtStringList(), "K", font));
}

}  // namespace
