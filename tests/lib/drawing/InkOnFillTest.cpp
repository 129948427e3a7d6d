// The colour of a text on a fill: kept while the fill leaves it legible,
// otherwise white on a dark fill and black on a light one.
#include "lib/drawing/InkOnFill.h"

#include <gtest/gtest.h>

#include "lib/drawing/ExtCanvas.h"

namespace {

// Colours as 0x00BBGGRR.
constexpr int32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kNavy = 0x800000, kYellow = 0x00FFFF,
                  kBlue = 0xFF0000;

TEST(InkOnFill, ATextInItsFillsColourTurnsWhiteOnADarkFillAndBlackOnALightOne) {
  struct Case {
    const char* name;
    int32_t ink, fill, expected;
  } cases[] = {
      {"black on black", kBlack, kBlack, kWhite},
      {"black next to black", kBlack, 0x101010, kWhite},
      {"red on red", kRed, kRed, kWhite},
      {"blue on blue", kBlue, kBlue, kWhite},
      {"yellow on yellow", kYellow, kYellow, kBlack},
      {"white on white", kWhite, kWhite, kBlack},
      {"black on red", kBlack, kRed, kBlack},
      {"black on navy", kBlack, kNavy, kBlack},
      {"red on black", kRed, kBlack, kRed},
      {"black without a fill", kBlack, kNoColor, kBlack},
  };
  for (const Case& c : cases) EXPECT_EQ(InkOnFill(c.ink, c.fill), c.expected) << c.name;
}

}  // namespace
