/*
 * Checks that TSketchWriter writes sketch and structure drawings that TRKZ and TKOZ read back with
 * their declared size and figures. EveryKind builds a line, a circle, an arc and a text on a 100 x
 * 50 drawing. The tests read its header lines, or save it and load it through the reader for its
 * kind. They then point that reader at a 200 x 100 recording canvas and draw. Each read calls
 * LoadFiles, SetTarget, SetRecords and Draw in that order.
 */
#include <gtest/gtest.h>

#include "host/sketch/SketchWriter.h"
#include "lib/drawing/Ryakuzu.h"
#include "lib/foundation/ExtString.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/TempFolder.h"

namespace gfx = rtl::gfx;

namespace {

using TKind = TSketchWriter::TKind;

// One figure of every kind, declared 100 x 50.
TSketchWriter EveryKind(TKind kind) {
  TSketchWriter w(kind, "title", 100, 50);
  w.TemplateName = "frame";
  const TSketchPoint line[] = {{0, 25}, {50, 25}, {100, 25}};
  w.Line(line, {1, 0x0000FF, 1, 0, 0xFFFFFF, 1}, {15, 10, 30, 1});
  w.Circle({50, 25}, 10, {1, 0, 1, 1, 0x00FF00, 1});
  w.Arc({20, 25}, {80, 25}, {50, 0}, {1, 0, 1, 0, 0xFFFFFF, 1}, {12, 10, 30, 0});
  w.Text({10, 45}, {20, 45}, 30, 10, 0xFF0000, "Face", "No.1");
  return w;
}

TEST(SketchWriter, HeadersHoldTheDeclaredSize) {
  EXPECT_EQ(EveryKind(TKind::Sketch).HeaderLines(),
            (std::vector<std::string>{"title", TKstring::EncodeInt5(10000), TKstring::EncodeInt5(5000)}));
  EXPECT_EQ(EveryKind(TKind::Structure).HeaderLines(),
            (std::vector<std::string>{"title", TKstring::EncodeInt5(100), TKstring::EncodeInt5(50), "", "4", "frame"}));
}

TEST(SketchWriter, FilesReadBackThroughTheReaders) {
  for (TKind kind : {TKind::Sketch, TKind::Structure}) {
    const bool sketch = kind == TKind::Sketch;
    SCOPED_TRACE(sketch);
    TempFolder tmp;
    EveryKind(kind).Save(tmp.Linux("drawing"));
    TRKZ rkz;
    TKOZ koz;
    // TKOZ is used through a TRKZ reference, so both kinds take the same calls below.
    TRKZ& reader = sketch ? rkz : koz;
    rtl::TStringList lines;
    int32_t width = 0, height = 0;
    reader.LoadFiles(tmp.Win() + "drawing", lines, width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    ASSERT_EQ(lines.Count(), 7);
    if (!sketch) {
      EXPECT_EQ(koz.TemplateName, "frame");
    }

    canvas_test::Bound b(canvas_test::Screen());
    reader.SetTarget(b.canvas, 0, 0, 0, 200, 100);
    // The 200 x 100 target doubles the 100 x 50 drawing: the line's start (0, 25) lands at (0,
    // 50), and its heads land at x 0 and 200.
    reader.SetRecords(lines, width, height);
    reader.Draw();
    // The polyline through its three points, in its colour.
    std::vector<gfx::Record> strokes = b.Of(gfx::RecordKind::Polyline);
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.front().points.front(), (gfx::Point{0, 50}));
    EXPECT_EQ(strokes.front().state.pen.color, 0x0000FFu);
    // Its two painted heads, then the arc's open head at its end.
    std::vector<gfx::Record> fills = b.Of(gfx::RecordKind::Polygon);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].points[1], (gfx::Point{0, 50}));
    EXPECT_EQ(fills[1].points[1], (gfx::Point{200, 50}));
    EXPECT_EQ(b.Of(gfx::RecordKind::Ellipse).front().state.brush.color, 0x00FF00u);
    EXPECT_EQ(b.Of(gfx::RecordKind::Arc).size(), 1u);
    std::vector<gfx::Record> texts = b.Of(gfx::RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].run.text, "No.1");
  }
}

TEST(SketchWriter, PolylineNeedsTwoPoints) {
  TSketchWriter w(TKind::Sketch, "t", 10, 10);
  const TSketchPoint one[] = {{1, 1}};
  w.Line(one, {});
  // A single point writes no polyline at all.
  EXPECT_TRUE(w.DrawingLines().empty());
}

}  // namespace
