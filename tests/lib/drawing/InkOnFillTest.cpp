// The colour of a text on a fill: kept while it contrasts at least 3:1 with
// the fill, otherwise black or white, whichever contrasts more with it.
#include "lib/drawing/InkOnFill.h"

#include <gtest/gtest.h>

#include "lib/drawing/ExtCanvas.h"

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

}  // namespace
