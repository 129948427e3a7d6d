// The colour of a text on a fill: kept while it contrasts at least 3:1 with
// the fill, otherwise black or white, whichever contrasts more with it; a
// text whose colour tells its kind keeps it, on a white backing, or a black
// one where white does not stand out from it.
#include "lib/drawing/InkOnFill.h"

#include <gtest/gtest.h>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnFontCL.h"

namespace {

// Colours as 0x00BBGGRR.
constexpr int32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000,
                  kNavy = 0x800000, kPurple = 0x800080, kYellow = 0x00FFFF, kPink = 0x8080FF, kGrey = 0x808080;

TEST(InkOnFill, ATextBelowThreeToOneOnItsFillTurnsBlackOrWhiteWhicheverContrastsMore) {
  struct Case {
    const char* name;
    int32_t ink, fill, expected;
  } cases[] = {
      {"black on black", kBlack, kBlack, kWhite},
      {"black on navy (1.3:1)", kBlack, kNavy, kWhite},
      {"black on blue (2.4:1)", kBlack, kBlue, kWhite},
      {"black on purple", kBlack, kPurple, kWhite},
      {"green on red (1.3:1)", kGreen, kRed, kBlack},
      {"blue on red (2.1:1)", kBlue, kRed, kBlack},
      {"red on pink (1.65:1)", kRed, kPink, kBlack},
      {"red on red", kRed, kRed, kBlack},
      {"blue on blue", kBlue, kBlue, kWhite},
      {"yellow on yellow", kYellow, kYellow, kBlack},
      {"white on white", kWhite, kWhite, kBlack},
      {"white on yellow", kWhite, kYellow, kBlack},
      {"black on grey (5.3:1)", kBlack, kGrey, kBlack},
      {"white on grey (3.9:1)", kWhite, kGrey, kWhite},
      {"black on red (5.3:1)", kBlack, kRed, kBlack},
      {"white on navy", kWhite, kNavy, kWhite},
      {"red on black (5.3:1)", kRed, kBlack, kRed},
      {"navy on pink", kNavy, kPink, kNavy},
      {"black without a fill", kBlack, kNoColor, kBlack},
      {"no colour on navy", kNoColor, kNavy, kNoColor},
  };
  for (const Case& c : cases) EXPECT_EQ(InkOnFill(c.ink, c.fill), c.expected) << c.name;
}

// The items' fills in the pale colouring.
const int32_t kPaleBlack = TintColor(kBlack, 1), kPaleRed = TintColor(kRed, 1), kPaleBlue = TintColor(kBlue, 1),
              kPaleNavy = TintColor(kNavy, 1), kPalePurple = TintColor(kPurple, 1);

// The kinds' colours of the shipped settings (規格値 red, 管理基準値 blue,
// the mean green) on the items' fills: where they stand out 3:1 from the
// fill they stand on it alone, elsewhere on white, which stands out from
// each of them (4.0:1, 8.6:1, 5.1:1).
TEST(TextInkOnFill, AKindColourKeepsItsColourOnABackingWhereTheFillWouldHideIt) {
  struct Case {
    const char* name;
    int32_t ink, fill, backing;
  } cases[] = {
      {"red on red", kRed, kRed, kWhite},
      {"red on navy (4.0:1)", kRed, kNavy, kNoColor},
      {"red on purple", kRed, kPurple, kWhite},
      {"red on black (5.3:1)", kRed, kBlack, kNoColor},
      {"red on pale black", kRed, kPaleBlack, kWhite},
      {"red on pale red", kRed, kPaleRed, kWhite},
      {"red on pale blue", kRed, kPaleBlue, kWhite},
      {"red on pale navy", kRed, kPaleNavy, kWhite},
      {"red on pale purple", kRed, kPalePurple, kWhite},
      {"blue on red", kBlue, kRed, kWhite},
      {"blue on navy", kBlue, kNavy, kWhite},
      {"blue on purple", kBlue, kPurple, kWhite},
      {"blue on black", kBlue, kBlack, kWhite},
      {"blue on pale black", kBlue, kPaleBlack, kWhite},
      {"blue on pale red (3.5:1)", kBlue, kPaleRed, kNoColor},
      {"blue on pale blue", kBlue, kPaleBlue, kWhite},
      {"blue on pale navy", kBlue, kPaleNavy, kWhite},
      {"blue on pale purple", kBlue, kPalePurple, kWhite},
      {"green on red", kGreen, kRed, kWhite},
      {"green on navy (3.1:1)", kGreen, kNavy, kNoColor},
      {"green on purple", kGreen, kPurple, kWhite},
      {"green on black (4.1:1)", kGreen, kBlack, kNoColor},
      {"green on pale black", kGreen, kPaleBlack, kWhite},
      {"green on pale red", kGreen, kPaleRed, kWhite},
      {"green on pale blue", kGreen, kPaleBlue, kWhite},
      {"green on pale navy", kGreen, kPaleNavy, kWhite},
      {"green on pale purple", kGreen, kPalePurple, kWhite},
      {"yellow on yellow: white would not stand out", kYellow, kYellow, kBlack},
      {"yellow on white", kYellow, kWhite, kBlack},
      {"red without a fill", kRed, kNoColor, kNoColor},
  };
  for (const Case& c : cases) {
    const TTextInk ink = TextInkOnFill(c.ink, c.fill, true);
    EXPECT_EQ(ink.Ink, c.ink) << c.name;
    EXPECT_EQ(ink.Backing, c.backing) << c.name;
  }
}

// A text whose colour tells nothing follows the black-or-white rule
// without a backing.
TEST(TextInkOnFill, AnyOtherTextTurnsBlackOrWhiteWithoutABacking) {
  struct Case {
    const char* name;
    int32_t ink, fill, expected;
  } cases[] = {
      {"red on red", kRed, kRed, kBlack},
      {"black on navy", kBlack, kNavy, kWhite},
      {"black on pale black (5.3:1)", kBlack, kPaleBlack, kBlack},
      {"blue on pale navy", kBlue, kPaleNavy, kBlack},
      {"green on red", kGreen, kRed, kBlack},
  };
  for (const Case& c : cases) {
    const TTextInk ink = TextInkOnFill(c.ink, c.fill, false);
    EXPECT_EQ(ink.Ink, c.expected) << c.name;
    EXPECT_EQ(ink.Backing, kNoColor) << c.name;
  }
}

// A drawing in colour that draws nothing itself.
class ColourContext : public TDrawTextContext {
public:
  TExtCanvas& DrawCanvas() override { return canvas_; }
  std::string DefaultFontName() const override { return ""; }
  bool IsBlackAndWhite() const override { return false; }
  void ResetCanvas() override {}

private:
  TExtCanvas canvas_;
};

// A kind label's font made legible on a red fill carries a white backing;
// the same font used again where no fill stands carries none.
TEST(FontOnFill, AFontUsedAgainWithoutAFillCarriesNoBacking) {
  ColourContext context;
  TFontCL font;
  font.Color = kRed;
  font.KindColor = true;
  const TFontCL onRed = FontOnFill(context, font, kRed);
  EXPECT_EQ(onRed.BackColor, kWhite);
  const TFontCL again = FontOnFill(context, onRed, kNoColor);
  EXPECT_EQ(again.Color, kRed);
  EXPECT_EQ(again.BackColor, kNoColor);
}

}  // namespace
