#include <gtest/gtest.h>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/PrtParts/GraphWidth.h"
#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"

namespace {

TEST(TitleColumnWidth, GraphPaperGivesThePointsWholeCentimetresAndTheTitleTheRest) {
  constexpr double cm = 10 / 2.54;
  struct Case {
    int32_t points;
    bool paper;
    double titleWidth, width, expected;
  };
  const Case cases[] = {
      {15, true, 10, 120, 120 - 2 * cm * 15},  // 2 cm a point: 1.89 columns left
      {15, true, 10, 2 * cm * 15, cm * 15},    // exactly 2 cm a point: 1 cm, never an empty title
      {15, false, 10, 120, 10},
      {15, false, 7.5, 0, 7.5},
      {0, true, 10, 10, 10 - 2 * cm},  // no points count as one
      {15, true, 10, 0, 0},            // no room for a centimetre a point: no title wider than the frame
      {15, true, 10, 50, 50},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TitleColumnWidth(c.points, c.paper, c.titleWidth, c.width), c.expected, 1e-9)
        << c.points << " " << c.paper << " " << c.width;
  }
  EXPECT_NEAR(TitleColumnWidth(15, true, 10, 120), 1.89, 0.005);
}

TEST(GraphWidth, MissingZeroAndNegativeCountAsTheStandardWidth) {
  struct Case {
    const char* settings;
    int32_t width;
  };
  const Case cases[] = {{"GW=2", 2}, {"GW=1", 1}, {"", 1}, {"GW=0", 1}, {"GW=-3", 1}, {"GW=x", 1}, {"GW=3", 3}};
  for (const Case& c : cases) {
    TExtStringList list;
    list.SetText(c.settings);
    EXPECT_EQ(ReadGraphWidth(list), c.width) << c.settings;
  }
}

}  // namespace
