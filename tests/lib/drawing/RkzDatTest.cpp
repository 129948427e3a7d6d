/*
 * Tests TRkzDat, which looks for a named sketch in the sketch folder below one or two root
 * folders. It loads the .Rk0 header (title, width, height) and the .Rk1 lines, reports the file
 * and title, and draws the sketch onto a canvas with any item colours. It also tests TRKZ's checks
 * on whether a header declares a size and whether the lines hold a figure. WriteSketch builds the
 * files with the sketch_lines helpers.
 */
#include <gtest/gtest.h>

#include "lib/drawing/RkzDatEx.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/lib/drawing/SketchLines.h"
#include "tests/support/TempFolder.h"

using namespace sketch_lines;
namespace gfx = rtl::gfx;

namespace {

// A file's UTF-8 path below a root's sketch folder.
std::string Sketches(const std::string& name) { return reinterpret_cast<const char*>(u8"略図/") + name; }

// The header is the title, then a width of 100 and a height of 50, and the lines file holds one
// solid line figure.
void WriteSketch(const TempFolder& root, const std::string& title) {
  root.Write(Sketches("site.Rk0"), title + "\r\n" + N(100) + "\r\n" + N(50) + "\r\n");
  root.Write(Sketches("site.Rk1"), Line(0, 0, 100, 50, 0, Style(1, 0, 1, 0, 0, 1)) + "\r\n");
}

TEST(SketchData, ResolvesTheNameBelowTheRoots) {
  struct Case { bool first, second, useSecond; int expected; };  // 1 first root, 2 second
  // When a second root is given it wins, unless only the first root holds the sketch. Without a
  // second root, the first root is used even when it lacks the sketch.
  for (Case c : {Case{true, true, true, 2}, {true, false, true, 1}, {false, false, true, 2}, {false, true, true, 2},
                 {true, true, false, 1}, {false, true, false, 1}}) {
    SCOPED_TRACE(c.first * 100 + c.second * 10 + c.useSecond);
    TempFolder one, two;
    if (c.first) WriteSketch(one, "first");
    if (c.second) WriteSketch(two, "second");
    std::string loaded;
    // The callback gets the chosen path without its extension, as the substr below checks.
    TRkzDat dat(one.Win(), [&](const std::string& path) { loaded = path; }, c.useSecond ? two.Win() : "");
    dat.LoadFile("site");
    const std::string expected = (c.expected == 1 ? one.Win() : two.Win()) + "略図\\site.Rk0";
    EXPECT_EQ(dat.SketchFileName, expected);
    EXPECT_EQ(loaded, expected.substr(0, expected.size() - 4));
    EXPECT_EQ(dat.GetFileName(), "site.Rk0");
    EXPECT_EQ(dat.ViewerKind(), 0);
    bool exists = c.expected == 1 ? c.first : c.second;
    EXPECT_EQ(dat.SketchExists, exists);
    EXPECT_EQ(dat.SketchTitle, exists ? (c.expected == 1 ? "first" : "second") : "");
  }
}

// A sketch draws when its header declares a size and a line of its drawing
// is a figure whose fields read; the host tells by these whether it prints.
TEST(SketchData, TellsWhetherASketchDrawsAnything) {
  const std::string figure = Line(0, 0, 100, 50, 0, Style(1, 0, 1, 0, 0, 1)) + "\r\n";
  struct Case {
    std::string header, lines;
    bool size, figure;
  };
  // A zero width or a missing height declares no size. A good figure still counts after a damaged
  // line, but lines that do not read as figures never count.
  const Case cases[] = {
      {"title\r\n" + N(100) + "\r\n" + N(50) + "\r\n", figure, true, true},
      {"", "", false, false},
      {"title\r\n" + N(100) + "\r\n", "L\x01\x02\r\nXYZ\r\n", false, false},
      {"title\r\n" + N(0) + "\r\n" + N(50) + "\r\n", "XYZ\r\n" + figure, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    rtl::TStringList header, lines;
    header.SetText(c.header);
    lines.SetText(c.lines);
    TRKZ reader;
    EXPECT_EQ(reader.DeclaresSize(header), c.size);
    EXPECT_EQ(reader.HasFigure(lines), c.figure);
  }
}

TEST(SketchData, KeepsAFullPathAndDrawsIt) {
  TempFolder root;
  WriteSketch(root, "title");
  TRkzDat dat(root.Win(), nullptr, "");
  EXPECT_TRUE(dat.FitToContents());
  // A path that is already full is taken as it is, not searched for below the root.
  dat.LoadFile(root.Win() + "略図\\site");
  EXPECT_TRUE(dat.SketchExists);

  canvas_test::Bound b(canvas_test::Screen());
  b.canvas.SetZoom(1);
  // Afterwards the canvas reports unit kind 1 and still has the zoom it was given before the draw.
  dat.Draw(b.canvas, 0, 0, 10, 6);
  EXPECT_FALSE(b.Of(gfx::RecordKind::Polyline).empty() && b.Of(gfx::RecordKind::Polygon).empty());
  EXPECT_EQ(b.canvas.UnitKind, 1);
  EXPECT_EQ(b.canvas.Zoom, 1);
}

TEST(SketchData, MissingSketchDrawsNothing) {
  TempFolder root;
  TRkzDat dat(root.Win(), nullptr, "");
  dat.LoadFile("none");
  EXPECT_FALSE(dat.SketchExists);
  canvas_test::Bound b(canvas_test::Screen());
  dat.Draw(b.canvas, 0, 0, 10, 6);
  EXPECT_TRUE(b.Records().empty());
}

// The text item named No.1 gets a box filled with its added colour. After ClearItemColors the same
// sketch draws no box.
TEST(SketchData, ItemColoursAreKeptAsHexLines) {
  TempFolder root;
  root.Write(Sketches("site.Rk0"), "t\r\n" + N(100) + "\r\n" + N(50) + "\r\n");
  root.Write(Sketches("site.Rk1"), Text(10, 30, 20, 30, 40, 10, 0) + "\r\n$Face\r\n$No.1\r\n");
  TRkzDat dat(root.Win(), nullptr, "");
  dat.AddItemColor("No.1", 0x0000FF);
  dat.LoadFile("site");
  canvas_test::Bound b(canvas_test::Screen());
  dat.Draw(b.canvas, 0, 0, 10, 6);
  auto boxes = b.Of(gfx::RecordKind::Polygon);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].state.brush.color, 0x0000FFu);

  dat.ClearItemColors();
  canvas_test::Bound c(canvas_test::Screen());
  dat.Draw(c.canvas, 0, 0, 10, 6);
  EXPECT_TRUE(c.Of(gfx::RecordKind::Polygon).empty());
}

}  // namespace
