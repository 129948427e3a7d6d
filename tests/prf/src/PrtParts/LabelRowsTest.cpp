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

// Beside its line means the caption still spans the line: above the zero
// label (14.5 to 15.5) the labels take 11 to 13.6. A caption one line high
// for a line at 13.9 stands shrunk at 14.05; for a line at 13.2, inside a
// label, and for one at 14.6, just above the zero label, there is no room
// over the line down to three fifths of its size, and it yields.
TEST(LabelRows, ACaptionBesideItsLineOrNone) {
  struct Case {
    const char* name;
    double line;
    std::optional<double> place, scale;
  } cases[] = {
      {"free at its line", 17.5, 17.5, 1},
      {"shrunk, still over its line", 13.9, 14.05, 0.9},
      {"no room over its line", 13.2, std::nullopt, std::nullopt},
      {"its side of the centre full", 14.6, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    TLabelRows rows;
    rows.Keep(15, 1);
    rows.Keep(13.2, 0.8);
    rows.Keep(11.9, 1.8);
    const std::optional<TLabelRows::TCaption> place = rows.CaptionBeside(c.line, 1, 10, 20, 15);
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.name;
    if (!place) continue;
    EXPECT_NEAR(place->Y, *c.place, 1e-9) << c.name;
    EXPECT_NEAR(place->Scale, *c.scale, 1e-9) << c.name;
  }
}

// Along a label row from column 0 to 40 with texts at 10 to 14 and 20 to 22:
// a label of width 2 stands nearest its wished place within its reach, else
// it yields.
TEST(LabelRows, ALabelStandsWithinItsReachOrYields) {
  struct Case {
    const char* name;
    double at, reach;
    std::optional<double> place;
  } cases[] = {
      {"free where wished", 30, 0, 30},
      {"on a text, moved off the nearer way", 14.5, 2, 15},
      {"on a text, no reach", 14.5, 0, std::nullopt},
      {"between two texts, room enough", 17, 5, 17},
      {"past the row's end", 39.5, 1, 39},
      {"the room too far", 12, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    TLabelRows rows;
    rows.Keep(12, 4);
    rows.Keep(21, 2);
    EXPECT_EQ(rows.PlaceNear(c.at, 2, 0, 40, c.reach), c.place) << c.name;
  }
}

// A label noted for a line names every line at its place, whatever place
// the label itself took; a label noted without a line names none.
TEST(LabelRows, ALabelNamesTheLinesAtItsLinesPlace) {
  TLabelRows rows;
  rows.Keep(12.7, 1, 12);
  rows.Keep(16, 1);
  EXPECT_TRUE(rows.Names(12));
  EXPECT_TRUE(rows.Names(12 + 1e-9));
  EXPECT_FALSE(rows.Names(12.7));
  EXPECT_FALSE(rows.Names(16));
  rows.Clear();
  EXPECT_FALSE(rows.Names(12));
}

// A label one line high level with its line at own, above the centre 15,
// with labels noted from 11 to 12 and 12.9 to 13.7: it stands nearest the
// place wished for it, wished no further off own than a quarter of its
// height, and still over its line; shrunk no further than the share given,
// else it yields. The zero and scale labels keep their size.
TEST(LabelRows, ALabelStandsLevelWithItsOwnLineNearestItsWishOrYields) {
  struct Case {
    const char* name;
    double own, at, smallest;
    std::optional<double> place, scale;
  } cases[] = {
      {"free at its own place", 14.3, 14.3, 0.6, 14.3, 1},
      {"a wish further off kept to a quarter", 14, 15, 0.6, 14.25, 1},
      {"moved off a label, still over its line", 14, 14, 0.6, 14.2, 1},
      {"shrunk between two labels", 12.45, 12.45, 0.6, 12.45, 0.9},
      {"keeping its size it yields", 12.45, 12.45, SmallestShare(TLabelRank::Zero), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    TLabelRows rows;
    rows.Keep(11.5, 1);
    rows.Keep(13.3, 0.8);
    const std::optional<TLabelRows::TCaption> place = rows.Beside(c.own, c.at, 1, 10, 20, 15, c.smallest);
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.name;
    if (!place) continue;
    EXPECT_NEAR(place->Y, *c.place, 1e-9) << c.name;
    EXPECT_NEAR(place->Scale, *c.scale, 1e-9) << c.name;
  }
}

}  // namespace
