// The boxes seals are drawn into, and the PIN compare.
#include <gtest/gtest.h>

#include "lib/foundation/ExtString.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealPreview.h"

namespace {

using rtl::gfx::Rect;
using rtl::gfx::Size;

// In a 140 x 140 box the seal is fitted into the 120-pixel square 10 pixels inside. For 81 x 109
// the width is 120 * 81 / 109 = 89.17, which leaves 15.41 on each side, so the edges 25.41 and
// 114.59 round to 25 and 115.
TEST(SealPreview, ThePreviewKeepsTheSealsAspectTenPixelsInsideRoundingTiesToEven) {
  const struct {
    Size seal;
    Rect box;
  } cases[] = {
      {{75, 75}, {10, 10, 130, 130}},
      {{81, 109}, {25, 10, 115, 130}},  // narrowed by 15.41 on either side
      {{64, 8}, {10, 62, 130, 78}},  // lowered and raised by 52.5: 62.5 and 77.5
      {{8, 64}, {62, 10, 78, 130}},  // narrowed likewise
      {{500, 1}, {10, 70, 130, 70}},
      {{0, 0}, {10, 10, 130, 130}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seal.cx) + " x " + std::to_string(c.seal.cy));
    EXPECT_EQ(PreviewRect({140, 140}, c.seal), c.box);
  }
}

// A 111 x 64 image leaves 105 x 58 inside its 3-pixel margin. A 75 x 75 seal becomes 58 square,
// centred 23.5 in from the left, so its edges 26.5 and 84.5 round to 26 and 84. A 6 x 6 image
// leaves a single point.
TEST(SealPreview, AFittedSealTouchesTheBoxThreePixelsInsideAndIsCentred) {
  const struct {
    Size image, seal;
    Rect box;
  } cases[] = {
      {{111, 64}, {75, 75}, {26, 3, 84, 61}},   // 26.5 and 84.5 round to even
      {{111, 64}, {200, 50}, {3, 19, 108, 45}},  // as wide as the box
      {{111, 64}, {0, 10}, {3, 3, 108, 61}},
      {{6, 6}, {75, 75}, {3, 3, 3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seal.cx) + " x " + std::to_string(c.seal.cy));
    EXPECT_EQ(FittedRect(c.image, c.seal), c.box);
  }
}

// PinOf drops leading zeros and gives 0 for empty text. IsSealCode accepts only the full stored
// code of that same number, and refuses a shortened code or no code at all.
TEST(SealPin, APinTextIsItsNumberAndOnlyTheStoredCodeOfThatNumberMatches) {
  EXPECT_EQ(PinOf(""), 0);
  EXPECT_EQ(PinOf("00000096"), 96);
  EXPECT_EQ(PinOf("58132134"), 58132134);
  const std::string code96 = TKstring::EncodeInt5(96);
  EXPECT_TRUE(IsSealCode(code96, 96));
  EXPECT_FALSE(IsSealCode(code96, 97));
  EXPECT_FALSE(IsSealCode(code96.substr(0, 4), 96));
  EXPECT_FALSE(IsSealCode(std::nullopt, 0));
}

}  // namespace
