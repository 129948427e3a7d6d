// The place of a free line's caption among the labels left of a chart.
#include "prf/src/PrtParts/LabelRows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A chart from line 10 to 20, its centre at 15, the "0" label one line high
// on the centre and a label at 12 (rows 11.5 to 12.5); the caption is one
// line high.
TEST(LabelRows, ACaptionStandsNearestItsLineOnItsSideClearOfTheLabels) {
  struct Case {
    const char* name;
    double line;
    std::optional<double> place;
  } cases[] = {
      {"free at its line", 17.5, 17.5},
      {"on the label above: moved off it, the nearer way", 12.2, 13},
      {"on the zero label, above it: stays above", 14.6, 14},
      {"on the zero label, below it: stays below", 15.4, 16},
      {"just above the centre, between the labels: kept above", 14.9, 14},
      {"at the frame's top: inside it", 10, 10.5},
      {"below the frame", 21, 19.5},
  };
  for (const auto& c : cases) {
    TLabelRows rows;
    rows.Keep(15, 1);
    rows.Keep(12, 1);
    rows.Keep(18, 0);  // nothing drawn
    EXPECT_EQ(rows.FreePlace(c.line, 1, 10, 20, 15), c.place) << c.name;
  }
}

// Above the centre every row is taken: there is no place on the line's side.
TEST(LabelRows, NoPlaceOnTheLinesSideIsNone) {
  TLabelRows rows;
  rows.Keep(15, 1);
  rows.Keep(12.5, 4);
  EXPECT_EQ(rows.FreePlace(12, 1, 10, 20, 15), std::nullopt);
  rows.Clear();
  EXPECT_EQ(rows.FreePlace(12, 1, 10, 20, 15), 12);
}

}  // namespace
