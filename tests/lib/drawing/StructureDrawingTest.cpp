/*
 * Drives the structure drawing TKOZ and the sketch TRKZ through a recording canvas. LoadFiles
 * reads a header and a line file that share a base name. Drawing tests call SetTarget, then
 * SetRecords and any mode or zoom, then Draw, and inspect the recorded figures and the canvas's
 * pen.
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

// Keeps only polygon and polyline records, so text or other records do not count as drawn figures.
std::vector<gfx::Record> Figures(const canvas_test::Bound& b) {
  std::vector<gfx::Record> found;
  for (const gfx::Record& r : b.Records())
    if (r.kind == gfx::RecordKind::Polygon || r.kind == gfx::RecordKind::Polyline) found.push_back(r);
  return found;
}

TEST(StructureDrawing, LoadsHeaderWithPaperAndTemplate) {
  TempFolder folder;
  // The header holds the title, the width, the height, a blank line, the paper code and the
  // template name. The second file holds the line records.
  folder.Write("s.Kz0", "title\r\n" + P(300) + "\r\n" + P(200) + "\r\n\r\n5\r\nframe\r\n");
  folder.Write("s.Kz1", Line(0, 0, 300, 200, 0, Style(1, 0, 1, 0, 0, 1)) + "\r\n");
  TKOZ koz;
  rtl::TStringList list;
  int32_t w = 0, h = 0;
  koz.LoadFiles(folder.Win() + "s", list, w, h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(koz.PaperCode, 5);
  EXPECT_EQ(koz.TemplateName, "frame");
  EXPECT_EQ(list.Count(), 1);

  // A header with only a title line must make LoadFiles throw EInOutError.
  folder.Write("t.Kz0", "title\r\n");
  EXPECT_THROW(koz.LoadFiles(folder.Win() + "t", list, w, h), rtl::EInOutError);
}

TEST(StructureDrawing, ZeroSizeDrawsNothing) {
  // A zero width, a zero height or both must leave the canvas without any figure.
  for (auto size : {std::pair{0, 50}, {100, 0}, {0, 0}}) {
    canvas_test::Bound b(canvas_test::Screen());
    TKOZ koz;
    koz.SetTarget(b.canvas, 0, 0, 0, 200, 100);
    koz.SetRecords({Line(0, 0, 100, 50, 0, Style(1, 0, 1, 0, 0, 1))}, size.first, size.second);
    koz.Draw();
    EXPECT_TRUE(Figures(b).empty());
  }
}

TEST(StructureDrawing, BlackAndWhiteArrowheadsAreWhiteWithBlackOutlines) {
  canvas_test::Bound b(canvas_test::Screen());
  TKOZ koz;
  koz.ColorMode = 2;
  koz.SetTarget(b.canvas, 0, 0, 0, 200, 100);
  // The 100 x 50 drawing goes onto a 200 x 100 target, so y = 25 lands at device y = 50.
  koz.SetRecords({Line(0, 25, 100, 25, 0, Style(1, 0x0000FF, 1, 0, 0, 1), KozArrowsL(3, 10, 30, 1))}, 100, 50);
  koz.Draw();
  auto heads = b.Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].points[1], (gfx::Point{0, 50}));
  // In colour mode 2 the head of a blue line is filled white. The last polyline is drawn with pen
  // colour 0.
  EXPECT_EQ(heads[0].state.brush.color, 0xFFFFFFu);
  EXPECT_EQ(b.Of(gfx::RecordKind::Polyline).back().state.pen.color, 0u);
}

TEST(StructureDrawing, PenWidthScalesWithTheBaseZoomUndamped) {
  // A sketch at base zoom 10 and screen zoom 10: 2 x 2 / 2 = 2.
  struct Case { double zoom; int sketchWidth, structureWidth; };
  for (Case c : {Case{1, 2, 2}, {10, 2, 20}}) {
    SCOPED_TRACE(c.zoom);
    canvas_test::Bound b(canvas_test::Screen()), k(canvas_test::Screen());
    const rtl::TStringList lines{Line(0, 0, 100, 50, 0, Style(2, 0, 1, 0, 0, 1))};
    TRKZ rkz;
    rkz.SetTarget(b.canvas, 0, 0, 0, 100, 50);
    rkz.SetRecords(lines, 100, 50);
    rkz.SetBaseZoom(c.zoom);
    rkz.Draw();
    TKOZ koz;
    koz.SetTarget(k.canvas, 0, 0, 0, 100, 50);
    koz.SetRecords(lines, 100, 50);
    koz.SetBaseZoom(c.zoom);
    koz.Draw();
    EXPECT_EQ(b.canvas.PenWidth, c.sketchWidth);
    // At zoom 10 the sketch keeps width 2, while the structure drawing multiplies the style width:
    // 2 x 10 = 20.
    EXPECT_EQ(k.canvas.PenWidth, c.structureWidth);
  }
}

}  // namespace
