/*
 * Tests the sketch reader TRKZ, and TKOZ's reading of numbers. The tests cover packed fields,
 * loading the .Rk0 and .Rk1 files, scaling into a box, fitting to the contents, fills, colour
 * modes, arrowheads, arcs, item boxes and text contrast, and skipping damaged lines. DrawSketch
 * sets the target box (0,0)-(200,100), hands over the lines with their declared size, and then
 * draws, in that order. Figures keeps only polygon and polyline records, so a test can count fills
 * and outlines.
 */
#include <gtest/gtest.h>

#include "lib/drawing/Ryakuzu.h"
#include "platform/rtl/Errors.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/lib/drawing/SketchLines.h"
#include "tests/support/TempFolder.h"

using namespace sketch_lines;
namespace gfx = rtl::gfx;

namespace {

// The two styles differ only in the fill flag: pen 0x0000FF, line type 1, brush 0x00FF00.
const std::string kPlain = Style(1, 0x0000FF, 1, 0, 0x00FF00, 1);
const std::string kFilled = Style(1, 0x0000FF, 1, 1, 0x00FF00, 1);

// The figures drawn with fills and outlines, in order.
std::vector<gfx::Record> Figures(const canvas_test::Bound& b) {
  std::vector<gfx::Record> found;
  for (const gfx::Record& r : b.Records())
    if (r.kind == gfx::RecordKind::Polygon || r.kind == gfx::RecordKind::Polyline) found.push_back(r);
  return found;
}

// Draws lines declared width x height into the device box (0, 0)-(200, 100).
void DrawSketch(TRKZ& rkz, canvas_test::Bound& b, const rtl::TStringList& lines, int width, int height) {
  rkz.SetTarget(b.canvas, 0, 0, 0, 200, 100);
  rkz.SetRecords(lines, width, height);
  rkz.Draw();
}

// A packed number is hundredths of a unit. Sketch numbers are cut toward zero (227 gives 2, -150
// gives -1, 350 gives 3). Structure numbers are rounded to the nearest unit, with ties going to
// the even one (350 gives 4, -150 gives -2, 250 gives 2).
TEST(SketchNumbers, AreTruncatedToWholeUnits) {
  TRKZ rkz;
  TKOZ koz;
  struct Case { int packed, sketch, structure; };
  for (Case c : {Case{227, 2, 2}, {-150, -1, -2}, {250, 2, 2}, {350, 3, 4}, {-250, -2, -2}, {0, 0, 0}}) {
    SCOPED_TRACE(c.packed);
    EXPECT_EQ(rkz.RecField("x" + P(c.packed), 2), c.sketch);
    EXPECT_EQ(koz.RecField("x" + P(c.packed), 2), c.structure);
  }
  EXPECT_EQ(rkz.RecField(std::string("x\x80\x80\x80\x81\xE3"), 2), 2);
  // A field too short to read gives 0.
  EXPECT_EQ(rkz.RecField("x12", 2), 0);  // too short for its field
}

// LoadFiles replaces the list and sets the width and height from the header. A missing sketch
// empties the list and leaves the width and height alone. A header without its lines file throws
// EInOutError.
TEST(SketchFiles, LoadHeaderAndLines) {
  TempFolder folder;
  folder.Write("site.Rk0", "Title\r\n" + N(120) + "\r\n" + N(80) + "\r\n");
  folder.Write("site.Rk1", Line(0, 0, 10, 10, 0, kPlain) + "\r\n");
  TRKZ rkz;
  rtl::TStringList list{"stale"};
  int32_t w = -1, h = -1;
  rkz.LoadFiles(folder.Win() + "site", list, w, h);
  EXPECT_EQ(w, 120);
  EXPECT_EQ(h, 80);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0][0], 'L');

  list.Add("stale");
  w = h = -1;
  rkz.LoadFiles(folder.Win() + "missing", list, w, h);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(w, -1);

  folder.Write("lone.Rk0", "T\r\n" + N(1) + "\r\n" + N(1) + "\r\n");
  EXPECT_THROW(rkz.LoadFiles(folder.Win() + "lone", list, w, h), rtl::EInOutError);
}

// A declared size of 100 x 50 fills the 200 x 100 box, so each unit is 2 pixels and (100,50) lands
// at (200,100).
TEST(SketchDraw, ScalesTheDeclaredSizeIntoTheBox) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  DrawSketch(rkz, b, {Line(0, 0, 100, 50, 0, kPlain)}, 100, 50);
  auto figures = Figures(b);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].points.front(), (gfx::Point{0, 0}));
  EXPECT_EQ(figures[0].points[1], (gfx::Point{200, 100}));
  EXPECT_EQ(figures[0].state.pen.color, 0x0000FFu);
}

// The points cover x 10..30 and y 10..20, so the extent is 20 x 10 and the declared 500 x 500 is
// ignored. At 10 pixels per unit, (10,10) maps to (0,0), (20,20) to (100,100) and (30,10) to
// (200,0).
TEST(SketchDraw, FitToContentsCentresTheExtent) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  rkz.SetFitToContents(true);
  DrawSketch(rkz, b, {Line(10, 10, 20, 20, 1, kPlain), Point(30, 10)}, 500, 500);
  EXPECT_EQ(rkz.MinPoint.X, 10);
  EXPECT_EQ(rkz.Width, 20);
  EXPECT_EQ(rkz.Height, 10);
  auto lines = b.Of(gfx::RecordKind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.front(), (gfx::Point{0, 0}));
  EXPECT_EQ(lines[0].points.back(), (gfx::Point{100, 100}));
  EXPECT_EQ(lines[1].points.back(), (gfx::Point{200, 0}));
}

TEST(SketchDraw, EmptySketchDrawsNothing) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  rkz.SetFitToContents(true);
  DrawSketch(rkz, b, {}, 0, 0);
  EXPECT_TRUE(Figures(b).empty());
}

TEST(SketchDraw, FillsOnlyWithFillFlagOne) {
  struct Case { int fill; bool filled; };
  // Only fill flag 1 gives a filled polygon; flags 0 and 2 leave an outline only.
  for (Case c : {Case{1, true}, {0, false}, {2, false}}) {
    SCOPED_TRACE(c.fill);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    DrawSketch(rkz, b, {Line(0, 0, 100, 0, 1, Style(1, 0, 1, c.fill, 0x00FF00, 1)), Point(100, 50)}, 100, 50);
    EXPECT_EQ(b.Of(gfx::RecordKind::Polygon).size(), c.filled ? 1u : 0u);
  }
}

TEST(SketchDraw, ColourModesGreyAndBlacken) {
  struct Case { int mode; uint32_t pen, brush; };
  // 0x0000FF: largest 255, smallest 0, grey 127.
  for (Case c : {Case{0, 0x0000FF, 0x00FF00}, {1, 0x7F7F7F, 0x7F7F7F}, {2, 0, 0xFFFFFF}}) {
    SCOPED_TRACE(c.mode);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    rkz.ColorMode = c.mode;
    DrawSketch(rkz, b, {Circle(50, 25, 20, kFilled)}, 100, 50);
    auto ellipses = b.Of(gfx::RecordKind::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    EXPECT_EQ(ellipses.back().state.pen.color, c.pen);
    EXPECT_EQ(ellipses.front().state.brush.color, c.brush);
  }
}

TEST(SketchDraw, ArrowheadsFollowPaintAndColourMode) {
  struct Case { int mode, paint; bool filled; uint32_t color; };
  // Flags 3 put a head on the start. The tip at (0,50) is the line's start (0,25) scaled by 2.
  // Paint 0 draws no fill, mode 2 fills in black, and mode 1 fills in grey.
  for (Case c : {Case{0, 1, true, 0x0000FF}, {0, 0, false, 0x0000FF}, {2, 1, true, 0}, {1, 1, true, 0x7F7F7F}}) {
    SCOPED_TRACE(c.mode * 10 + c.paint);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    rkz.ColorMode = c.mode;
    DrawSketch(rkz, b, {Line(0, 25, 100, 25, 0, kPlain, Arrows(3, 10, 30, c.paint))}, 100, 50);
    auto heads = b.Of(gfx::RecordKind::Polygon);  // fills only
    ASSERT_EQ(heads.size(), c.filled ? 1u : 0u);
    if (c.filled) {
      EXPECT_EQ(heads[0].points[1], (gfx::Point{0, 50}));  // the tip
      EXPECT_EQ(heads[0].state.brush.color, c.color);
    }
  }
}

TEST(SketchDraw, HalfArrowheadFoldsOneWing) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  // Only the end wings, the second one missing: W2 := midpoint of W2 and W1.
  DrawSketch(rkz, b, {Line(0, 25, 100, 25, 0, kPlain, Arrows(4, 10, 90, 1))}, 100, 50);
  auto heads = b.Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(heads.size(), 1u);
  const auto& head = heads[0].points;
  EXPECT_EQ(head[1], (gfx::Point{200, 50}));
  EXPECT_EQ(head[0].x, head[2].x);  // both wings square to the line
  EXPECT_NE(head[0].y, head[2].y);
}

TEST(SketchDraw, ArcThroughThreePointsOrChord) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  // The first arc's three points are not on one line, so it draws as an Arc. The second has its
  // middle point on the chord, so it draws as a Polyline.
  DrawSketch(rkz, b, {Arc(0, 25, 50, 0, 25, 7, kPlain), Arc(0, 40, 100, 40, 50, 40, kPlain)}, 100, 50);
  EXPECT_EQ(b.Of(gfx::RecordKind::Arc).size(), 1u);
  EXPECT_EQ(b.Of(gfx::RecordKind::Polyline).size(), 1u);  // collinear: a line
}

TEST(SketchDraw, ItemNamesGetAColouredBox) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    rkz.ColorMode = mode;
    TExtStringList colors;
    colors.Add("No.1=$000000ff");
    rkz.SetItemColors(&colors);
    // The name is matched without its spaces but drawn with them. The box runs from x 10..50 and y
    // 20..30 in units, which is (20,60) to (100,40) at 2 pixels per unit. In every mode the box
    // keeps its listed colour.
    DrawSketch(rkz, b, {Text(10, 30, 20, 30, 40, 10, 0x00FF00), "$ＭＳ ゴシック", "$ No.1 "}, 100, 50);
    auto boxes = b.Of(gfx::RecordKind::Polygon);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].state.brush.color, 0x0000FFu);
    EXPECT_EQ(boxes[0].points[0], (gfx::Point{20, 60}));
    EXPECT_EQ(boxes[0].points[2], (gfx::Point{100, 40}));
    auto texts = b.Of(gfx::RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].run.text, " No.1 ");
    EXPECT_EQ(texts[0].state.pen.color == 0 || mode == 0, true);
  }
}

// A symbol on its item's box is written in its own colour while that
// stands out from the box (3:1), else in black or white, whichever stands
// out more; in the black-and-white colour mode its black is the colour
// measured. A text without a box keeps its colour.
TEST(SketchDraw, AnItemsSymbolStandsOutFromItsBox) {
  struct Case {
    const char* name;
    int mode;
    const char* box;
    int32_t ink, expected;
  } cases[] = {
      {"blue on red", 0, "$000000ff", 0xFF0000, 0x000000},
      {"blue on pale blue", 0, "$00ff8080", 0xFF0000, 0x000000},
      {"black on navy", 0, "$00800000", 0x000000, 0xFFFFFF},
      {"green printed black, on black", 1, "$00000000", 0x00FF00, 0xFFFFFF},
      {"black on red", 0, "$000000ff", 0x000000, 0x000000},
      {"blue on white", 0, "$00ffffff", 0xFF0000, 0xFF0000},
      {"blue without a box", 0, "$1fffffff", 0xFF0000, 0xFF0000},
  };
  // Each case lists one item colour for W and draws one text named W in the given ink, then checks
  // the colour the text is drawn in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    rkz.ColorMode = c.mode;
    TExtStringList colors;
    colors.Add(std::string("W=") + c.box);
    rkz.SetItemColors(&colors);
    DrawSketch(rkz, b, {Text(10, 30, 20, 30, 40, 10, c.ink), "$ＭＳ ゴシック", "$W"}, 100, 50);
    auto texts = b.Of(gfx::RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].run.color, static_cast<gfx::Color>(c.expected));
  }
}

TEST(SketchDraw, UnlistedTextsAndHiddenTextsDrawNoBox) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  // With DrawTexts false, a listed item draws neither its box nor its text.
  rkz.DrawTexts = false;
  TExtStringList colors;
  colors.Add("No.1=$1fffffff");
  rkz.SetItemColors(&colors);
  DrawSketch(rkz, b, {Text(10, 30, 20, 30, 40, 10, 0), "$Face", "$No.1"}, 100, 50);
  EXPECT_TRUE(b.Of(gfx::RecordKind::Polygon).empty());
  EXPECT_TRUE(b.Of(gfx::RecordKind::Text).empty());
}

// The reader and the host's check share what draws something: a drawing
// is a figure exactly when its lines draw a record; an l line alone, or a
// text without its "$" lines of the face and the text or with an empty
// text, draws none.
TEST(SketchDraw, AFigureIsWhatDrawsARecord) {
  const std::string text = Text(10, 30, 20, 30, 40, 10, 0);
  struct Case {
    const char* what;
    rtl::TStringList lines;
    bool draws;
  };
  const Case cases[] = {
      {"a line", {Line(0, 0, 10, 10, 1, kPlain), Point(20, 5)}, true},
      {"continuation lines only", {Point(0, 0), Point(10, 10), Point(20, 5)}, false},
      {"a text", {text, "$Face", "$No.1"}, true},
      {"a text without its lines", {text}, false},
      {"a text without its text line", {text, "$Face"}, false},
      {"texts without their lines", {text, text, text}, false},
      {"a text with an empty text", {text, "$Face", "$"}, false},
      {"a circle", {Circle(5, 5, 5, kPlain)}, true},
  };
  // The same lines go both to HasFigure and to a real draw, and the test checks that the two
  // agree.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRKZ reader;
    EXPECT_EQ(reader.HasFigure(c.lines), c.draws);
    canvas_test::Bound b(canvas_test::Screen());
    TRKZ rkz;
    rkz.SetFitToContents(true);
    DrawSketch(rkz, b, c.lines, 100, 50);
    EXPECT_EQ(!b.Records().empty(), c.draws);
  }
}

TEST(SketchDraw, DamagedLinesArePassedOver) {
  canvas_test::Bound b(canvas_test::Screen());
  TRKZ rkz;
  rkz.SetFitToContents(true);
  // Fields that are cut short are passed over without drawing. Only the complete line draws, even
  // with 99 as its continuation count.
  DrawSketch(rkz, b, {"L", "C" + N(1), "A" + N(1) + N(2), "T" + N(1), "l", Line(0, 0, 10, 10, 99, kPlain)}, 10, 10);
  EXPECT_EQ(Figures(b).size(), 1u);
}

}  // namespace
