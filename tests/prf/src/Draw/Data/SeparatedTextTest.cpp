/*
 * Checks how SeparateValue splits a value text at its line breaks and places each part in the row
 * box kRow. By default the parts sit side by side in halves; under Rows each part gets its own
 * horizontal slice. Place flattens every returned part into a Placed record, so a whole layout can
 * be compared in one EXPECT_EQ. The options decide which side each sign takes, whether zero parts
 * merge into one, and how each slice is aligned.
 */
#include "prf/src/Draw/Data/SeparatedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The box from x 10 and y 20, 8 wide and 2 high: halves are 4 wide at x 10 and 14, and four slices
// are 0.5 high.
const TDblBox kRow{10, 20, 8, 2};

struct Placed {
  std::string text;
  double x, y, width, height;
  int32_t align;
  friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> Place(const std::string& value, const TSeparateOptions& options) {
  std::vector<Placed> placed;
  for (const TSeparatedPart& p : SeparateValue(value, kRow, options))
    placed.push_back({p.Text, p.Box.X, p.Box.Y, p.Box.Width, p.Box.Height, p.Align});
  return placed;
}

TEST(SeparatedText, PositiveLeftNegativeRightInHalves) {
  // The positive part takes the left half with its leading blanks moved behind it; the negative
  // part takes the right half, keeping its blanks in front.
  EXPECT_EQ(Place("  ＋5#13#10  －3", {}),
            (std::vector<Placed>{{"＋5  ", 10, 20, 4, 2, -1}, {"  －3", 14, 20, 4, 2, -1}}));
  TSeparateOptions swapped;
  swapped.Swapped = true;
  // Swapped mirrors the layout: the positive part goes right with its blanks in front, the
  // negative part goes left with its blanks behind.
  EXPECT_EQ(Place("  ＋5#13#10  －3", swapped),
            (std::vector<Placed>{{"  ＋5", 14, 20, 4, 2, -1}, {"－3  ", 10, 20, 4, 2, -1}}));
}

TEST(SeparatedText, ZeroPartsBecomeOnePlusMinusZero) {
  TSeparateOptions options;
  options.AdjustZero = true;
  options.PlusMinusZero = true;
  const std::vector<TSeparatedPart> parts = SeparateValue("0\r\n0", kRow, options);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].Text, "±0");
  options.PlusMinusZero = false;
  EXPECT_EQ(SeparateValue("＋0#$D#$A－0", kRow, options)[0].Text, "＋0");
  options.AdjustZero = false;
  EXPECT_EQ(SeparateValue("0\r\n0", kRow, options).size(), 2u);
}

// In slices each part takes the alignment of its side: a sign decides, a
// zero goes where IsSaZeroAlign says, anything else is centred.
TEST(SeparatedText, RowsAlignEachPartBySide) {
  TSeparateOptions options;
  options.Rows = true;
  // Four parts give slices 2 / 4 = 0.5 high, so the third starts at y 20 + 2 × 0.5 = 21.
  const std::vector<Placed> placed = Place("＋5\r\n－3\r\n 7 \r\n0", options);
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0], (Placed{"＋5", 10, 20, 8, 0.5, 32}));
  EXPECT_EQ(placed[1].align, 34);
  EXPECT_EQ(placed[2], (Placed{" 7 ", 10, 21, 8, 0.5, 33}));
  EXPECT_EQ(placed[3].align, 32);
  // ZeroAlign 2 gives a zero the alignment of a negative part (34); ZeroAlign 1 centres it (33).
  options.ZeroAlign = 2;
  EXPECT_EQ(Place("0\r\n1", options)[0].align, 34);
  options.ZeroAlign = 1;
  EXPECT_EQ(Place("0\r\n1", options)[0].align, 33);
  options.Swapped = true;
  EXPECT_EQ(Place("＋5\r\n－3", options)[0].align, 34);
}

}  // namespace
