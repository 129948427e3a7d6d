/*
 * Checks TMarkInfo, which reads an eight-digit mark code and uses it to draw lines, markers and
 * samples on a TExtCanvas, along with the canvas's own marker list loading and drawing. The code's
 * digits are read in this order: line width, line style, a two-digit marker number, marker size,
 * then main, sub and halo colour selectors. SelectionSpy records each SelectMarker call and then
 * passes it on, so a test can see what a mark chose without looking at pixels. SpyScreen binds
 * such a spy to a recording screen device. The other tests use the Bound fixture and compare the
 * records the device keeps, in drawing order.
 */
#include <gtest/gtest.h>

#include "lib/drawing/Mark.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/TempFolder.h"

using namespace canvas_test;
using gfx::Point;
using gfx::RecordKind;

namespace {

// Three distinct colours, so each expected colour shows which source it came from: the series
// colour, white or black.
constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// A surface that remembers the marker selections it is asked for.
struct SelectionSpy : TExtCanvas {
  // The arguments of one SelectMarker call; the defaulted == lets a test compare a whole call in
  // one expectation.
  struct Selection {
    int32_t markerNo, color0;
    double sizeFactor, haloWidth;
    int32_t color1, color2;
    friend bool operator==(const Selection&, const Selection&) = default;
  };
  void SelectMarker(int32_t markerNo, int32_t color0, double sizeFactor, double haloWidth, int32_t color1,
                    int32_t color2) override {
    selections.push_back({markerNo, color0, sizeFactor, haloWidth, color1, color2});
    // Forwarding keeps the canvas working as it would without the spy, so a later DrawMarker still
    // draws with this selection.
    TExtCanvas::SelectMarker(markerNo, color0, sizeFactor, haloWidth, color1, color2);
  }
  std::vector<Selection> selections;
};

struct SpyScreen {
  // Members are built in declaration order, so device exists before dc binds to it, and both exist
  // before the canvas begins drawing on dc.
  SpyScreen() : device(Screen()), dc(device) {
    canvas.BeginDraw(dc);
    canvas.SetZoom(50);  // FontUnitScale 50: marker size 10 at factor 1 is a radius of 10 pixels
  }
  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
  SelectionSpy canvas;
};

}  // namespace

// Colour digits map 0 to black, 1 to white and 2 to the series colour, which may itself be
// kNoColor. Line styles 0 and 1 give kDashSolid and kDashDash, and style 5 gives kDashNone.
TEST(MarkInfo, CodeDigits) {
  struct Case {
    const char* code;
    int32_t series;
    int width;
    int32_t mask;
    int markerNo, markerSize;
    int32_t main, sub, halo;
  };
  // The second case, "21103112", reads as width 2, style 1 (dashed), marker 10, size 3, main 1
  // (white), sub 1 (white) and halo 2 (the series red).
  const Case cases[] = {
      {"10003012", kRed, 1, kDashSolid, 0, 3, 0, kWhite, kRed},
      {"21103112", kRed, 2, kDashDash, 10, 3, kWhite, kWhite, kRed},
      {"21103112", kNoColor, 2, kDashDash, 10, 3, 0, kWhite, kNoColor},
      {"35990222", kBlue, 3, kDashNone, 99, 0, kBlue, kBlue, kBlue},
      // Line styles past the standard masks draw solid; colour digits 3-9 are no colour.
      {"07423937", kBlue, 0, kDashSolid, 42, 3, kNoColor, kNoColor, kNoColor},
      {"16014000", kBlue, 1, kDashSolid, 1, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case uses a fresh screen and mark, so no selection or prepared state carries over from
    // the case before.
    SpyScreen s;
    TMarkInfo mark;
    mark.Prepare(s.canvas, c.code, c.series);
    EXPECT_EQ(mark.Code, c.code);
    EXPECT_EQ(mark.LineWidth(), c.width) << c.code;
    EXPECT_EQ(mark.LineStyleMask(), c.mask) << c.code;
    EXPECT_EQ(mark.MarkerNo(), c.markerNo) << c.code;
    EXPECT_EQ(mark.MarkerSize(), c.markerSize) << c.code;
    EXPECT_EQ(mark.MainColor(), c.main) << c.code;
    EXPECT_EQ(mark.SubColor(), c.sub) << c.code;
    EXPECT_EQ(mark.HaloColor(), c.halo) << c.code;
  }
}

// Codes that are too short, too long or not all digits are rejected whole: nothing in them is
// applied, and Code stays "10003012".
TEST(MarkInfo, PrepareKeepsTheDefaultForCodesThatAreNotEightDigits) {
  for (const char* code : {"1000", "", "100030120", "1000301X", "2110 312"}) {
    SpyScreen s;
    TMarkInfo mark;
    mark.Prepare(s.canvas, code, kRed);
    EXPECT_EQ(mark.Code, "10003012") << code;
  }
}

// The same mark is prepared twice, so Prepare recomputes HaloWidth from the current canvas each
// time: 2 on the screen and 3 on a 600 dpi printer.
TEST(MarkInfo, HaloWidthFollowsTheDevice) {
  TMarkInfo mark;
  EXPECT_EQ(mark.Code, "10003012");
  EXPECT_EQ(mark.SeriesColor, kNoColor);
  EXPECT_EQ(mark.SizeFactor, 1.5);
  Bound screen(Screen());
  mark.Prepare(screen.canvas, "10003012", kRed);
  EXPECT_EQ(mark.HaloWidth, 2);
  Bound printer(Printer(600, 600), true);
  mark.Prepare(printer.canvas, "10003012", kRed);
  EXPECT_EQ(mark.HaloWidth, 3);
}

TEST(MarkInfo, WritersStoreDigits) {
  TMarkInfo mark;
  // The setters chain and each writes its own digit or digits. Width 2, style 1, marker 17, size 5
  // and selectors 1, 9, 0 give "2" "1" "17" "5" "1" "9" "0", which is "21175190".
  mark.SetLineWidth(2).SetLineStyle(1).SetMarkerNo(17).SetMarkerSize(5).SetMainColorSel(1).SetSubColorSel(9).SetHaloColorSel(0);
  EXPECT_EQ(mark.Code, "21175190");
  EXPECT_EQ(mark.LineStyle(), 1);
  EXPECT_EQ(mark.MainColorSel(), 1);
  EXPECT_EQ(mark.SubColorSel(), 9);
  EXPECT_EQ(mark.HaloColorSel(), 0);
  // A style of 8 reads back as 0.
  mark.SetLineStyle(8);
  EXPECT_EQ(mark.LineStyle(), 0);
}

// "21103112" with red as the series colour gives a white dashed line two wide on a red halo.
TEST(MarkInfo, LineLiesOnAWiderHalo) {
  Bound s(Screen());
  TMarkInfo mark;
  mark.Prepare(s.canvas, "21103112", kRed);
  mark.DrawLine(10, 50, 110, 50);
  std::vector<gfx::Record> polygons = s.Of(RecordKind::Polygon);
  ASSERT_FALSE(polygons.empty());
  // Halo: a solid quad 2 + 2 x 2 pixels wide in the series colour, drawn first.
  const gfx::Record& halo = polygons.front();
  EXPECT_EQ(halo.state.brush.color, static_cast<gfx::Color>(kRed));
  EXPECT_EQ(halo.points, (std::vector<Point>{{10, 47}, {10, 52}, {110, 52}, {110, 47}}));
  // The line: dashes in white, each of them after the halo.
  ASSERT_GT(polygons.size(), 2u);
  // Every polygon after the first is white, so the dashes are drawn over the halo and not under
  // it.
  for (size_t i = 1; i < polygons.size(); ++i)
    EXPECT_EQ(polygons[i].state.brush.color, static_cast<gfx::Color>(kWhite)) << i;
}

// Halo digit 2 with no series colour means no halo, and main digit 0 means black. The width-1
// solid line is then one Polyline, where the width-2 dashed line above came out as polygons.
TEST(MarkInfo, LineWithoutSeriesColourIsBlackWithoutHalo) {
  Bound s(Screen());
  TMarkInfo mark;
  mark.Prepare(s.canvas, "10003012", kNoColor);
  mark.DrawLine(10, 50, 110, 50);
  ASSERT_EQ(s.Records().size(), 1u);
  EXPECT_EQ(s.Records()[0].kind, RecordKind::Polyline);
  EXPECT_EQ(s.Records()[0].state.pen.color, 0u);
}

// A positive SizeFactor scales the marker size by factor / 4, so size 3 at 1.5 gives 1.125 and at
// 4 gives 3. A negative factor is used as an absolute size. A zero factor or a zero marker size
// selects nothing.
TEST(MarkInfo, MarkSelectsFromTheCode) {
  struct Case {
    const char* code;
    double sizeFactor;
    bool selects;
    double size;
  };
  const Case cases[] = {
      {"21103112", 1.5, true, 3 * 1.5 / 4},
      {"21103112", 4, true, 3.0},
      {"21103112", -2.5, true, 2.5},  // negative: an absolute size
      {"21103112", 0, false, 0},
      {"21100112", 1.5, false, 0},  // marker size 0
  };
  for (const Case& c : cases) {
    SpyScreen s;
    TMarkInfo mark;
    mark.Prepare(s.canvas, c.code, kRed);
    mark.SizeFactor = c.sizeFactor;
    mark.DrawMark(5, 5);
    if (!c.selects) {
      EXPECT_TRUE(s.canvas.selections.empty()) << c.sizeFactor;
      continue;
    }
    ASSERT_EQ(s.canvas.selections.size(), 1u);
    // The halo width passed on is the 2 that Prepare worked out for the screen.
    EXPECT_EQ(s.canvas.selections[0], (SelectionSpy::Selection{10, kWhite, c.size, 2, kWhite, kRed}));
  }
}

// The sample box (10,40)-(110,60) has its line along the middle height, y = 50. The marker is
// centred at (60,50) with radius 10, giving the box (50,40)-(70,60).
TEST(MarkInfo, SampleIsALineWithTheMarkerInItsMiddle) {
  Bound s(Screen());
  s.canvas.MarkerList = {"  1  1500  0  1"};  // radius 500 / 50 device units at size 1
  TMarkInfo mark;
  mark.Prepare(s.canvas, "10003002", kNoColor);
  mark.SizeFactor = -1;
  mark.DrawSample(10, 40, 110, 60);
  const std::vector<gfx::Record>& records = s.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, RecordKind::Polyline);
  EXPECT_EQ(records[0].points, (std::vector<Point>{{10, 50}, {110, 50}}));
  EXPECT_EQ(records[1].kind, RecordKind::Ellipse);
  EXPECT_EQ(records[1].box, (gfx::Rect{50, 40, 70, 60}));
}

// The reach of a marker holds all it draws, halo included, and little more.
TEST(MarkInfo, MarkReachHoldsTheMarker) {
  struct Case {
    const char* def;
    const char* code;
  };
  const Case cases[] = {
      {"  1  1500  0  1", "10003002"},  // a circle, no halo
      {"  1  2500  0  1", "10003012"},  // a square on a halo
      {"  1  3500  0  1", "10003012"},  // a triangle on a halo
      {"  1  4500  0  1", "10003002"},  // a cross
      {"  2  1300  0  1  2500  0  1", "10003002"},  // a circle in a square
  };
  for (const Case& c : cases) {
    Bound s(Screen());
    s.canvas.MarkerList = {c.def};
    TMarkInfo mark;
    mark.Prepare(s.canvas, c.code, kRed);
    mark.SizeFactor = -1;
    const TDblPoint reach = mark.MarkReach();
    mark.DrawMark(100, 100);
    int across = 0, down = 0;
    for (const gfx::Record& r : s.Records()) {
      std::vector<Point> corners = r.points;
      // Ellipse and rectangle records carry a box and no points, so two box corners stand in for
      // their extent.
      if (r.kind == RecordKind::Ellipse || r.kind == RecordKind::Rectangle)
        corners = {{r.box.left, r.box.top}, {r.box.right, r.box.bottom}};
      for (const Point& p : corners) {
        across = std::max(across, std::abs(p.x - 100));
        down = std::max(down, std::abs(p.y - 100));
      }
    }
    EXPECT_GT(across, 0) << c.def;
    EXPECT_GE(reach.X, across) << c.def;
    EXPECT_GE(reach.Y, down) << c.def;
    EXPECT_LE(reach.X, across + 4) << c.def;
    EXPECT_LE(reach.Y, down + 4) << c.def;
  }
}

// The file is written as "Mark.Dat" and loaded as "MARK.DAT", and it still loads, so the name is
// found regardless of case. Lines are split at CRLF without keeping the CR. A missing file leaves
// the earlier list unchanged.
TEST(ExtCanvasMarkers, FileLoadsItsLinesAndAMissingFileKeepsTheList) {
  TempFolder folder;
  folder.Write("Mark.Dat", "  1  1 10  0  1\r\n  1  2 10  0  1\r\n");
  TExtCanvas canvas;
  canvas.MarkerList = {"old"};
  canvas.LoadMarkerFile(folder.Win() + "Missing.Dat");
  EXPECT_EQ(canvas.MarkerList, (std::vector<std::string>{"old"}));
  canvas.LoadMarkerFile(folder.Win() + "MARK.DAT");
  EXPECT_EQ(canvas.MarkerList, (std::vector<std::string>{"  1  1 10  0  1", "  1  2 10  0  1"}));
}

// Broken fields lead to a null pen, a clear brush, only the complete shapes being drawn, or
// nothing at all. In no case does a broken field stop the call.
TEST(ExtCanvasMarkers, UndefinedFieldsGiveNoColourOrNoShape) {
  struct Case {
    const char* def;
    std::vector<RecordKind> kinds;
    bool clearPen, clearBrush;
  };
  const Case cases[] = {
      {"  1  1 10  7  1", {RecordKind::Ellipse}, true, false},   // pen index past the colours
      {"  1  1 10  0 12", {RecordKind::Ellipse}, false, true},   // brush index past the colours
      {"  1  1  x  0  1", {}, false, false},                     // size not a number
      {"  2  1 10  0  1  1  5  0", {RecordKind::Ellipse}, false, false},  // second shape cut short
      {"  x  1 10  0  1", {}, false, false},                     // shape count not a number
  };
  for (const Case& c : cases) {
    SpyScreen s;
    s.canvas.MarkerList = {c.def};
    // Marker 0 selects the single list entry. A halo width of 0 means only the shape itself is
    // recorded.
    s.canvas.SelectMarker(0, 0, 1, 0, kWhite, kNoColor);
    s.canvas.DrawMarker(2, 2);
    std::vector<RecordKind> kinds;
    for (const gfx::Record& r : s.device.Records()) kinds.push_back(r.kind);
    EXPECT_EQ(kinds, c.kinds) << c.def;
    if (kinds.empty()) continue;
    const gfx::Record& r = s.device.Records()[0];
    EXPECT_EQ(r.state.pen.style == gfx::PenStyle::Null, c.clearPen) << c.def;
    EXPECT_EQ(r.state.brush.IsClear(), c.clearBrush) << c.def;
  }
}

// A halo of 3 reference pixels is 6 device pixels here. The disc 189..283 (centre 236, radius 47)
// grows to 183..289, and the halo disc is recorded first.
TEST(ExtCanvasMarkers, HaloWidthIsInReferencePixels) {
  Bound s(Printer(600, 600), true);
  s.canvas.SetUnit(3);  // millimetres: two device pixels per reference pixel
  s.canvas.MarkerList = {"  1  1100  0  1"};  // radius 100 / 50 mm: 47 pixels
  s.canvas.SelectMarker(0, 0, 1, 3, kWhite, kBlue);
  s.canvas.DrawMarker(10, 10);  // at pixel 236
  std::vector<gfx::Record> discs = s.Of(RecordKind::Ellipse);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].box, (gfx::Rect{183, 183, 289, 289}));  // grown by 3 x 2 pixels
  EXPECT_EQ(discs[1].box, (gfx::Rect{189, 189, 283, 283}));
}
