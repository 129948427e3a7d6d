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

// Above the zero label (14.5 to 15.5) the labels take 11 to 13.6: a caption
// one line high has no room near its line at 14.2; one of 0.9 line has, at
// 14.05. Far from every label it keeps its size; with no room of any size
// near its line it takes its size's nearest free place, at the top.
TEST(LabelRows, ACaptionWithoutRoomBesideItsLineShrinks) {
  TLabelRows rows;
  rows.Keep(15, 1);
  rows.Keep(13.2, 0.8);
  rows.Keep(11.9, 1.8);
  const TLabelRows::TCaption shrunk = rows.CaptionPlace(14.2, 1, 10, 20, 15);
  EXPECT_NEAR(shrunk.Scale, 0.9, 1e-9);
  EXPECT_NEAR(shrunk.Y, 14.05, 1e-9);
  const TLabelRows::TCaption kept = rows.CaptionPlace(17.5, 1, 10, 20, 15);
  EXPECT_EQ(kept.Scale, 1);
  EXPECT_EQ(kept.Y, 17.5);
  rows.Keep(14.05, 0.9);
  const TLabelRows::TCaption far = rows.CaptionPlace(14.2, 1, 10, 20, 15);
  EXPECT_EQ(far.Scale, 1);
  EXPECT_NEAR(far.Y, 10.5, 1e-9);
}

}  // namespace
