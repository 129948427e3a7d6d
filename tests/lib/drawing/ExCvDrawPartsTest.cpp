/*
 * Tests TExCvDrawParts, which between BeginRecord and EndRecord turns each drawing call into lines
 * of a page drawing file instead of drawing on the device. Recorder binds the canvas to a
 * recording printer device, so a test can read the record list and also see that the device got no
 * calls. The fixture clears the shared message service, so shown messages can be counted per test.
 * Each test runs Begin, then draws or places files with RecordFigure, then calls EndRecord.
 * EndRecord writes the file with its header and index; when saving fails, it removes copied
 * pictures and shows a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "lib/drawing/ExCvDrawParts.h"
#include "lib/foundation/ExtString.h"
#include "platform/desktop/MessageBox.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "lib/drawing/LumbraMgr.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/lib/drawing/SketchLines.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace gfx = rtl::gfx;

namespace {

// Paper code passed as both the form paper and the output paper; the written header reads it back
// as "4", with a paper extent of 2100 x 2970.
constexpr int32_t kA4 = 4;

// Same field helpers as the tools test, so expected record lines can be built here too.
std::string P(int32_t n) { return TKstring::EncodeInt5(n); }
std::string Pt(double x, double y) { return RecNumField(x) + RecNumField(y); }

// A recording canvas bound to a printer of the given resolution.
struct Recorder {
  // 254 dpi is ten device dots per millimetre. The canvas is bound to the device context here,
  // before any Begin call.
  explicit Recorder(int dpi = 254) : device(canvas_test::Printer(dpi, dpi)), dc(device) {
    canvas.BeginPrint(dc);
  }
  // Per the unit cases below, unit 4 at zoom 1 makes record coordinates equal user coordinates, so
  // tests can use drawing values directly.
  void Begin(const std::string& file) {
    canvas.BeginRecord(kA4, kA4, file, "Title");
    canvas.SetUnit(4);
  }
  // The records between Begin and now.
  const rtl::TStringList& Records() const { return canvas.RecordWriter.Records; }

  // Members are built in declaration order: dc is made from device, and canvas prints to dc, so
  // this order is needed.
  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
  TExCvDrawParts canvas;
};

class ExCvDrawPartsTest : public ::testing::Test {
protected:
  // MessageService is a single shared instance, so the messages shown by an earlier test are
  // cleared before each one.
  void SetUp() override { rtl::desktop::MessageService::Instance().Reset(); }
  std::string File(const std::string& name) const { return tmp.Win() + name; }
  TempFolder tmp;
};

// The written file holds the title, the paper code, the paper extent, the number of record lines,
// the record lines, the number of records, and then the one-based position of each record among
// the record lines.
TEST_F(ExCvDrawPartsTest, OneLineMakesAPageDrawingFile) {
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.Line(0, 0, 1000, 0);
  r.canvas.EndRecord();
  rtl::TStringList lines;
  lines.SetText(tmp.Read("p1.PWX"));
  ASSERT_EQ(lines.Count(), 7);
  EXPECT_EQ(lines[0], "Title");
  EXPECT_EQ(lines[1], "4");
  EXPECT_EQ(lines[2], Pt(2100, 2970));
  EXPECT_EQ(lines[3], "1");
  // A line record is the 30-character attribute block followed by two ten-character points.
  EXPECT_EQ(lines[4].size(), 50u);
  EXPECT_EQ(lines[4].substr(0, 1), "L");
  EXPECT_EQ(lines[4].substr(30), Pt(0, 0) + Pt(1000, 0));
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[6], "0001");
  // After EndRecord the canvas is no longer recording and its record list is empty.
  EXPECT_FALSE(r.canvas.Recording);
  EXPECT_EQ(r.Records().Count(), 0);
}

// RecX and RecY map user coordinates to record coordinates. At zoom 1 unit 3 multiplies by 10 and
// unit 5 divides by 4. A zoom of 2 doubles again (10 becomes 200 at unit 3), and origin 100 at
// unit 4 turns (10, 20) into (110, 120).
TEST_F(ExCvDrawPartsTest, RecordCoordinatesFollowUnitZoomAndOrigin) {
  const struct { int unit; double zoom; double ox; double x, y; double rx, ry; } cases[] = {
      {4, 1, 0, 10, 20, 10, 20},
      {3, 1, 0, 10, 20, 100, 200},
      {3, 2, 0, 10, 20, 200, 400},
      {5, 1, 0, 40, 40, 10, 10},
      {4, 1, 100, 10, 20, 110, 120},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.Begin(File("x.PWX"));
    r.canvas.SetUnit(c.unit);
    r.canvas.SetZoom(c.zoom);
    TDblPoint old;
    r.canvas.SetOrigin(old, c.ox, c.ox);
    EXPECT_DOUBLE_EQ(r.canvas.RecX(c.x), c.rx) << c.unit << " " << c.zoom;
    EXPECT_DOUBLE_EQ(r.canvas.RecY(c.y), c.ry) << c.unit << " " << c.zoom;
  }
}

// The fill digit at offset 9 is " 0" for brush style 1 and " 1" for style 0. A circle stores its
// centre and the rim point to the right. CircleByDiameter stores the midpoint of its two points
// and then the first point. A rectangle becomes a closed five-point line, and an arc stores its
// start, end and middle with y decreasing for positive angles.
TEST_F(ExCvDrawPartsTest, FiguresBecomeRecordsAndNothingIsDrawn) {
  Recorder r;
  r.Begin(File("x.PWX"));
  size_t drawn = r.device.Records().size();
  r.canvas.SetBrush(0xFFFFFF, 1);
  r.canvas.Circle(100, 100, 50);
  r.canvas.SetBrush(0xFF, 0);
  r.canvas.CircleByDiameter(0, 0, 100, 100);
  r.canvas.Rectangle(10, 20, 30, 40);
  const TDblPoint pts[] = {{0, 0}, {10, 0}, {10, 10}};
  r.canvas.Polygon(pts);
  r.canvas.Arc(100, 100, 10, 0, std::numbers::pi / 2);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 5);
  EXPECT_EQ(rec[0][0], 'C');
  EXPECT_EQ(rec[0].substr(9, 2), " 0");
  EXPECT_EQ(rec[0].substr(30), Pt(100, 100) + Pt(150, 100));
  EXPECT_EQ(rec[1].substr(9, 2), " 1");
  EXPECT_EQ(rec[1].substr(30), Pt(50, 50) + Pt(0, 0));
  EXPECT_EQ(rec[2].substr(30), Pt(10, 20) + Pt(30, 20) + Pt(30, 40) + Pt(10, 40) + Pt(10, 20));
  EXPECT_EQ(rec[3].substr(30), Pt(0, 0) + Pt(10, 0) + Pt(10, 10));
  EXPECT_EQ(rec[4][0], 'A');
  const double m = 10 * std::cos(std::numbers::pi / 4);
  EXPECT_EQ(rec[4].substr(30), Pt(110, 100) + Pt(100, 90) + Pt(100 + m, 100 - m));
  // The device record count is unchanged, so nothing was drawn while recording.
  EXPECT_EQ(r.device.Records().size(), drawn);
}

// The start angle is above the end angle. The third stored point, at offset 50, is the middle of
// the sweep, which here is angle 0.
TEST_F(ExCvDrawPartsTest, ArcMiddleOfAWrappingArcIsOnTheArc) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.Arc(0, 0, 10, 3 * std::numbers::pi / 2, std::numbers::pi / 2);
  // From 270 to 90 degrees through 0.
  EXPECT_EQ(r.Records()[0].substr(50), Pt(10, 0));
}

// The line-type digit sits at offset 8, after the width and the colour; the unknown mask records
// as '3'. A pen of width 3 records the width field " 2".
TEST_F(ExCvDrawPartsTest, PenMasksGiveLineTypeDigits) {
  const struct { int32_t mask; char digit; } cases[] = {
      {kDashSolid, '1'}, {kDashDash, '2'}, {kDashDot, '3'}, {kDashDashDot, '4'},
      {kDashDashDotDot, '5'}, {kDashNone, '6'}, {0x12345678, '3'}};
  for (const auto& c : cases) {
    Recorder r;
    r.Begin(File("x.PWX"));
    r.canvas.SetPen(0xFF, 3, c.mask, 4);
    r.canvas.Line(0, 0, 1, 1);
    const std::string& line = r.Records()[0];
    EXPECT_EQ(line[8], c.digit) << std::hex << c.mask;
    EXPECT_EQ(line.substr(1, 2), " 2");
  }
}

// Line leaves the current point at its end, so LineTo continues from (10, 10). MoveTo records
// nothing, and MoveRel and LineRel work from the current point (60, 50), going to (60, 60) and
// then to (65, 65).
TEST_F(ExCvDrawPartsTest, MoveToThenLineToStartsAtTheMovedPoint) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.Line(0, 0, 10, 10);
  r.canvas.LineTo(20, 10);
  r.canvas.MoveTo(50, 50);
  r.canvas.LineTo(60, 50);
  r.canvas.MoveRel(0, 10);
  r.canvas.LineRel(5, 5);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 4);
  EXPECT_EQ(rec[1].substr(30), Pt(10, 10) + Pt(20, 10));
  EXPECT_EQ(rec[2].substr(30), Pt(50, 50) + Pt(60, 50));
  EXPECT_EQ(rec[3].substr(30), Pt(60, 60) + Pt(65, 65));
}

// Ellipse, PolyBezier, ArcSweep and Spline have no record kind of their own and are stored as 'L'
// polylines of flattened points. Each keeps its true ends: the ellipse at angle 0 starts and
// closes at (120, 100), and the half sweep ends at (-10, 0).
TEST_F(ExCvDrawPartsTest, CurvesWithoutARecordKindBecomePolylines) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.Ellipse(100, 100, 20, 10, 0);
  const TDblPoint bez[] = {{0, 0}, {10, 0}, {20, 10}, {30, 10}};
  r.canvas.PolyBezier(bez);
  r.canvas.ArcSweep(0, 0, 10, 0, std::numbers::pi);
  const TDblPoint knots[] = {{0, 0}, {10, 5}, {20, 0}};
  r.canvas.Spline(knots);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 4);
  EXPECT_EQ(rec[3].substr(30, 10), Pt(0, 0));
  EXPECT_EQ(rec[3].substr(rec[3].size() - 10), Pt(20, 0));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rec[i][0], 'L') << i;
  EXPECT_EQ(rec[0].substr(30, 10), Pt(120, 100));
  EXPECT_EQ(rec[0].substr(rec[0].size() - 10), Pt(120, 100));
  EXPECT_EQ(rec[1].substr(rec[1].size() - 10), Pt(30, 10));
  EXPECT_EQ(rec[2].substr(rec[2].size() - 10), Pt(-10, 0));
}

// Font size 30 units is stored as height -30 at offset 8 at every resolution tried, so the record
// does not depend on the device. The text record is followed by two '$' lines.
TEST_F(ExCvDrawPartsTest, TextHeightIsInRecordUnitsOnAnyDevice) {
  for (int dpi : {254, 600, 300}) {
    Recorder r(dpi);
    r.Begin(File("x.PWX"));
    r.canvas.SetFontSizeUnits(30);
    TDblPoint size;
    // The third value 0 asks for ordinary drawing; kTextMeasureOnly in that place only measures.
    const double values[] = {10, 20, 0};
    r.canvas.TextOut(values, "ABC", size);
    const rtl::TStringList& rec = r.Records();
    ASSERT_EQ(rec.Count(), 3) << dpi;
    EXPECT_EQ(rec[0][0], 'T');
    EXPECT_EQ(rec[0].substr(8, 5), P(-30)) << dpi;
    EXPECT_EQ(rec[1][0], '$');
    EXPECT_EQ(rec[2][0], '$');
  }
}

TEST_F(ExCvDrawPartsTest, LitreTextIsAURecord) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.SetFontSizeUnits(30);
  // With LiterDraw set, the text is recorded as kind 'U' instead of 'T'.
  r.canvas.LiterDraw = true;
  TDblPoint size;
  const double values[] = {10, 20, 0};
  r.canvas.TextOut(values, "l", size);
  EXPECT_EQ(r.Records()[0][0], 'U');
}

TEST_F(ExCvDrawPartsTest, MeasureOnlyTextIsNotRecordedAndReturnsItsSize) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.SetFontSizeUnits(30);
  TDblPoint size;
  const double values[] = {10, 20, kTextMeasureOnly};
  // kTextMeasureOnly in the third value makes TextOut fill in size and record nothing.
  r.canvas.TextOut(values, "ABC", size);
  EXPECT_EQ(r.Records().Count(), 0);
  EXPECT_GT(size.X, 0);
}

TEST_F(ExCvDrawPartsTest, IndexSkipsContinuationLines) {
  Recorder r;
  r.Begin(File("p.PWX"));
  r.canvas.SetFontSizeUnits(30);
  TDblPoint size;
  const double values[] = {10, 20, 0};
  r.canvas.TextOut(values, "A", size);
  r.canvas.Line(0, 0, 1, 1);
  r.canvas.EndRecord();
  rtl::TStringList lines;
  lines.SetText(tmp.Read("p.PWX"));
  ASSERT_EQ(lines.Count(), 4 + 4 + 3);
  EXPECT_EQ(lines[3], "4");
  EXPECT_EQ(lines[8], "2");
  EXPECT_EQ(lines[9], "0001");
  EXPECT_EQ(lines[10], "0004");
}

TEST_F(ExCvDrawPartsTest, PageDrawingIsFittedIntoTheBoxInTheCallersUnits) {
  Recorder inner;
  inner.Begin(File("inner.PWX"));
  inner.canvas.Line(0, 0, 1000, 500);
  inner.canvas.EndRecord();

  Recorder r;
  r.Begin(File("outer.PWX"));
  r.canvas.SetUnit(3);
  // Box 100..300 by 200..400 in record units: the drawing, twice as wide as
  // high, takes the full width and is centred vertically.
  r.canvas.RecordFigure(File("inner.PWX"), 10, 20, 30, 40);
  ASSERT_EQ(r.Records().Count(), 1);
  EXPECT_EQ(r.Records()[0].substr(30), Pt(100, 250) + Pt(300, 350));
  // The caller's unit 3 is back after placing, although the inner file was drawn at unit 4.
  EXPECT_EQ(r.canvas.UnitKind, 3);
}

// A picture is recorded as a 'P' box plus a '$' line with its bare name, and the file is copied
// into a folder named after the page drawing. A missing picture adds no lines and shows no
// message.
TEST_F(ExCvDrawPartsTest, PictureIsCopiedBesideThePageDrawing) {
  tmp.Write("a.bmp", "BM");
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.RecordFigure(File("a.bmp"), 10, 20, 30, 40);
  r.canvas.RecordFigure(File("missing.bmp"), 10, 20, 30, 40);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 2);
  EXPECT_EQ(rec[0], "P" + Pt(10, 20) + Pt(30, 40));
  EXPECT_EQ(rec[1], "$a.bmp");
  EXPECT_EQ(tmp.Read("p1/a.bmp"), "BM");
  r.canvas.EndRecord();
  EXPECT_TRUE(rtl::desktop::MessageService::Instance().Shown().empty());
}

// With DiskFull set before EndRecord, no drawing file is written, the picture folder with both
// copies is deleted, and one information message is shown.
TEST_F(ExCvDrawPartsTest, DiskFullRemovesEveryCopiedPictureAndWritesNothing) {
  tmp.Write("a.bmp", "A");
  tmp.Write("b.bmp", "B");
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.RecordFigure(File("a.bmp"), 0, 0, 10, 10);
  r.canvas.RecordFigure(File("b.bmp"), 0, 0, 10, 10);
  r.canvas.DiskFull = true;
  r.canvas.EndRecord();
  EXPECT_FALSE(std::filesystem::exists(tmp / "p1.PWX"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "p1"));
  const auto& shown = rtl::desktop::MessageService::Instance().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "ドライブの空き領域が不足しているため保存できませんでした。");
  EXPECT_EQ(shown[0].kind, rtl::desktop::MsgKind::Information);
}

TEST_F(ExCvDrawPartsTest, PlacedPageDrawingFitsTheBoxCentredWithTextsScaled) {
  {
    Recorder r;
    r.Begin(File("src.PWX"));
    r.canvas.Rectangle(0, 0, 200, 100);
    r.canvas.SetFontSizeUnits(40);
    TDblPoint size;
    const double values[] = {0, 100, 0};
    r.canvas.TextOut(values, "A", size);
    r.canvas.EndRecord();
  }
  Recorder r;
  r.Begin(File("dst.PWX"));
  r.canvas.RecordFigure(File("src.PWX"), 1000, 1000, 1100, 1100);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 4);
  // Placing scales text heights too: 200 x 100 into a 100 x 100 box is a scale of 0.5, so height
  // -40 becomes -20.
  EXPECT_EQ(rec[1].substr(8, 5), P(-20));
  // 200 x 100 into 100 x 100: half size, centred vertically.
  EXPECT_EQ(rec[0].substr(30, 20), Pt(1000, 1025) + Pt(1100, 1025));
  // RecX(1) is 1 again, so the scale used while placing was undone.
  EXPECT_DOUBLE_EQ(r.canvas.RecX(1), 1);
}

// The source drawing sets its own pen, font face, size and angle. The checks compare the caller's
// font, size, angle and unit taken before RecordFigure with those after it.
TEST_F(ExCvDrawPartsTest, PlacingAPageDrawingLeavesTheCallersFontAndPen) {
  {
    Recorder r;
    r.Begin(File("src.PWX"));
    r.canvas.SetPen(0x0000FF, 5, kDashDash, 4);
    r.canvas.Rectangle(0, 0, 200, 100);
    r.canvas.SetFontName("ＭＳ ゴシック");
    r.canvas.SetFontSizeUnits(40);
    r.canvas.SetFontAngle(90);
    TDblPoint size;
    const double values[] = {0, 100, 0};
    r.canvas.TextOut(values, "A", size);
    r.canvas.EndRecord();
  }
  Recorder r;
  r.Begin(File("dst.PWX"));
  r.canvas.SetFontName(gfx::kTestFixedFace);
  r.canvas.SetFontSizeUnits(12);
  r.canvas.SetFontAngle(30);
  r.canvas.SetPen(0x00FF00, 2, kDashSolid, 4);
  const gfx::Font font = r.canvas.LogFont;
  const double fontSize = r.canvas.FontSize;
  const int32_t angle = r.canvas.Angle;
  r.canvas.RecordFigure(File("src.PWX"), 1000, 1000, 1100, 1100);
  EXPECT_EQ(r.canvas.LogFont.face, font.face);
  EXPECT_TRUE(r.canvas.LogFont == font);
  EXPECT_EQ(r.canvas.FontSize, fontSize);
  EXPECT_EQ(r.canvas.Angle, angle);
  EXPECT_EQ(r.canvas.UnitKind, 4);
  // What the caller draws next carries its own pen, not the placed drawing's.
  r.canvas.Line(0, 0, 10, 10);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 5);
  // The caller's pen of width 2 records as " 1", followed by the green colour and the solid digit
  // '1'.
  EXPECT_EQ(rec[4].substr(1, 8), " 1" + P(0x00FF00) + "1");
}

TEST_F(ExCvDrawPartsTest, PlacedPolylineWithTrailingCharactersMovesWithTheDrawing) {
  {
    Recorder r;
    r.Begin(File("src.PWX"));
    r.canvas.Line(0, 0, 200, 100);
    r.canvas.EndRecord();
  }
  rtl::TStringList lines;
  lines.SetText(tmp.Read("src.PWX"));
  // 50 characters means the block plus exactly two points, so the two added spaces are the only
  // trailing characters.
  ASSERT_EQ(lines[4].size(), 50u);
  lines.Put(4, lines[4] + "  ");
  tmp.Write("src.PWX", lines.Text());
  Recorder r;
  r.Begin(File("dst.PWX"));
  r.canvas.RecordFigure(File("src.PWX"), 1000, 1000, 1100, 1100);
  ASSERT_EQ(r.Records().Count(), 1);
  // 200 x 100 into 100 x 100: half size, centred vertically.
  EXPECT_EQ(r.Records()[0].substr(30), Pt(1000, 1025) + Pt(1100, 1075) + "  ");
}

// SelectMarker picks a MarkerList entry by index. By the records, marker 0 gives a halo circle,
// the circle and a square; marker 1 gives two crossing bars; marker 2 gives a triangle. The
// marker's pen and brush replace the caller's only while it is drawn.
TEST_F(ExCvDrawPartsTest, MarkerShapesBecomeRecordsWithTheirHalo) {
  Recorder r;
  r.canvas.MarkerList = {"  2  1100  0  1  2 50  1  0", "  1  4100  0  0", "  1  3100  0  0"};
  r.Begin(File("x.PWX"));
  r.canvas.SetPen(0x123456, 5, kDashDash, 4);
  r.canvas.SelectMarker(0, 0xFF, 1, 0, kNoColor, 0x00FF00);
  r.canvas.DrawMarker(100, 200);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 3);
  // The halo comes first, outlined and filled in the halo colour, with a rim one unit further out
  // than the circle's.
  EXPECT_EQ(rec[0].substr(0, 17), std::string("C 0") + P(0x00FF00) + "1" + " 1" + P(0x00FF00) + "1");
  EXPECT_EQ(rec[0].substr(30), Pt(100, 200) + Pt(103, 200));
  EXPECT_EQ(rec[1].substr(0, 17), std::string("C 0") + P(0xFF) + "1" + " 0" + P(kNoColor) + "1");
  EXPECT_EQ(rec[1].substr(30), Pt(100, 200) + Pt(102, 200));
  EXPECT_EQ(rec[2].substr(0, 17), std::string("L 0") + P(kNoColor) + "6" + " 1" + P(0xFF) + "1");
  EXPECT_EQ(rec[2].substr(30), Pt(99, 199) + Pt(101, 199) + Pt(101, 201) + Pt(99, 201) + Pt(99, 199));
  // The pen and brush set before are back.
  r.canvas.Line(0, 0, 1, 1);
  // rec refers to the live record list, so the line just drawn shows up at index 3 with the
  // caller's pen: width field " 4" for width 5, and digit '2' for the dash mask.
  EXPECT_EQ(rec[3].substr(0, 9), std::string("L 4") + P(0x123456) + "2");

  r.canvas.SelectMarker(1, 0xFF, 1, 0, kNoColor, kNoColor);
  r.canvas.DrawMarker(0, 0);
  ASSERT_EQ(rec.Count(), 6);
  EXPECT_EQ(rec[4].substr(30), Pt(-0.5, -2) + Pt(0.5, -2) + Pt(0.5, 2) + Pt(-0.5, 2) + Pt(-0.5, -2));
  EXPECT_EQ(rec[5].substr(30), Pt(-2, -0.5) + Pt(2, -0.5) + Pt(2, 0.5) + Pt(-2, 0.5) + Pt(-2, -0.5));

  r.canvas.SelectMarker(2, 0xFF, 1, 0, kNoColor, kNoColor);
  r.canvas.DrawMarker(0, 0);
  ASSERT_EQ(rec.Count(), 7);
  EXPECT_EQ(rec[6].substr(30), Pt(0, -2.3) + Pt(2, 1.15) + Pt(-2, 1.15) + Pt(0, -2.3));

  r.canvas.SelectMarker(0, 0xFF, 0, 0, kNoColor, kNoColor);
  r.canvas.DrawMarker(0, 0);
  r.canvas.SelectMarker(9, 0xFF, 1, 0, kNoColor, kNoColor);
  r.canvas.DrawMarker(0, 0);
  // A size factor of 0, and an index beyond the three entries, both draw nothing, so the count
  // stays at 7.
  EXPECT_EQ(rec.Count(), 7);
}

// A sketch pair "<name>.Rk0/.Rk1" or a structure pair "<name>.Kz0/.Kz1" of
// the lines, declared 100 x 50.
void WriteFigure(const TempFolder& tmp, const std::string& name, bool structure,
                 const std::vector<std::string>& lines) {
  using namespace sketch_lines;
  // Each given line is ended with CR LF, the line ending the readers split on here.
  std::string body;
  for (const std::string& line : lines) body += line + "\r\n";
  // A structure head stores its declared size as packed fields, and a sketch head stores it with
  // sketch_lines::N; both declare 100 x 50.
  if (structure) {
    tmp.Write(name + ".Kz0", "title\r\n" + P(100) + "\r\n" + P(50) + "\r\n\r\n4\r\nframe\r\n");
    tmp.Write(name + ".Kz1", body);
  } else {
    tmp.Write(name + ".Rk0", "title\r\n" + N(100) + "\r\n" + N(50) + "\r\n");
    tmp.Write(name + ".Rk1", body);
  }
}

// Each name in the loop must find the same pair. A name not on disk is created empty first, so the
// case tests name matching rather than a missing file.
TEST_F(ExCvDrawPartsTest, SketchAndStructureDrawingsBecomeRecordsFittedIntoTheBox) {
  using namespace sketch_lines;
  const std::string line = Line(0, 0, 100, 50, 0, Style(2, 0x0000FF, 1, 0, 0, 1));
  WriteFigure(tmp, "s", false, {line});
  WriteFigure(tmp, "k", true, {line});
  // Any part of ".RK0.RK1.RK2" or ".KZ0.KZ1.KZ2" names the pair.
  for (const char* name : {"s.RK0", "s.rk1", "s.rk", "k.Kz0", "k.KZ1", "k.K"}) {
    SCOPED_TRACE(name);
    if (!std::filesystem::exists(tmp / name)) tmp.Write(name, "");
    Recorder r;
    r.Begin(File("p1.PWX"));
    r.canvas.SetUnit(3);
    r.canvas.SetZoom(2);
    r.canvas.RecordFigure(File(name), 10, 20, 20, 25);
    const rtl::TStringList& rec = r.Records();
    ASSERT_EQ(rec.Count(), 1);
    EXPECT_EQ(rec[0].substr(0, 9), std::string("L 1") + P(0x0000FF) + "1");
    // 10 x 5 mm at zoom 2: 200 x 100 record units from (200, 400).
    EXPECT_EQ(rec[0].substr(30), Pt(200, 400) + Pt(400, 500));
    // Unit, zoom and record scale are as the caller left them: RecX(1) is 10 at unit 3 times zoom
    // 2.
    EXPECT_EQ(r.canvas.UnitKind, 3);
    EXPECT_DOUBLE_EQ(r.canvas.Zoom, 2);
    EXPECT_DOUBLE_EQ(r.canvas.RecX(1), 20);
  }
}

// Fit-to-contents, colour mode 2 and the item colour list all reach the sketch reader. With
// fitting, the contents' extent rather than the declared 100 x 50 is mapped onto the 100 x 100
// box.
TEST_F(ExCvDrawPartsTest, FigureSettingsReachTheSketchReader) {
  using namespace sketch_lines;
  WriteFigure(tmp, "s", false,
              {Line(40, 10, 60, 10, 1, Style(1, 0x0000FF, 1, 0, 0, 1)), Point(60, 20),
               Text(40, 30, 50, 30, 20, 10, 0x00FF00), "$Face", "$No.1"});
  TExtStringList colors;
  colors.Add("No.1=$00ff0000");
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.FigureFitToContents = true;
  r.canvas.FigureColorMode = 2;
  r.canvas.FigureItemColors = &colors;
  r.canvas.RecordFigure(File("s.Rk0"), 0, 0, 100, 100);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 5);
  // The extent (40, 10)-(60, 30) fills the box: five times larger, centred.
  EXPECT_EQ(rec[0].substr(3, 5), P(0));  // black and white
  EXPECT_EQ(rec[0].substr(30), Pt(0, 0) + Pt(100, 0) + Pt(100, 50));
  // The item name's box, filled in its colour, then the text itself, its
  // black written white on the blue box.
  EXPECT_EQ(rec[1].substr(9, 2), " 1");
  EXPECT_EQ(rec[1].substr(11, 5), P(0xFF0000));
  EXPECT_EQ(rec[1].substr(30, 10), Pt(0, 100));
  EXPECT_EQ(rec[2][0], 'T');
  EXPECT_EQ(rec[2].substr(13, 5), P(0xFFFFFF));
  EXPECT_EQ(rec[3], "$Face");
  EXPECT_EQ(rec[4], "$No.1");
}

// In colour mode 2 an arrowhead of a structure line records as a separate polygon, after the line,
// at the line's start.
TEST_F(ExCvDrawPartsTest, StructureDrawingInBlackAndWhiteRecordsWhiteArrowheads) {
  using namespace sketch_lines;
  WriteFigure(tmp, "k", true, {Line(0, 25, 100, 25, 0, Style(1, 0x0000FF, 1, 0, 0, 1), KozArrowsL(3, 10, 30, 1))});
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.FigureColorMode = 2;
  r.canvas.RecordFigure(File("k.Kz0"), 0, 0, 100, 50);
  const rtl::TStringList& rec = r.Records();
  ASSERT_EQ(rec.Count(), 2);
  EXPECT_EQ(rec[1].substr(3, 5), P(0));         // black outline
  EXPECT_EQ(rec[1].substr(9, 2), " 1");         // filled
  EXPECT_EQ(rec[1].substr(11, 5), P(0xFFFFFF));  // white
  EXPECT_EQ(rec[1].substr(40, 10), Pt(0, 25));   // the tip
}

// A sketch head without its lines file makes RecordFigure throw EInOutError. A structure lines
// file without its head adds nothing and creates no picture folder.
TEST_F(ExCvDrawPartsTest, SketchWithoutItsLinesFileFailsAndMissingPairsAddNothing) {
  tmp.Write("lone.Rk0", "title\r\n");
  tmp.Write("nohead.Kz1", "");
  Recorder r;
  r.Begin(File("p1.PWX"));
  EXPECT_THROW(r.canvas.RecordFigure(File("lone.Rk0"), 0, 0, 10, 10), rtl::EInOutError);
  r.canvas.RecordFigure(File("nohead.Kz1"), 0, 0, 10, 10);
  EXPECT_EQ(r.Records().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(tmp / "p1"));
}

// A name with no extension goes the picture way: a 'P' box plus a '$' line with the bare name.
TEST_F(ExCvDrawPartsTest, FileWithoutExtensionIsAPicture) {
  tmp.Write("plain", "x");
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.RecordFigure(File("plain"), 0, 0, 10, 10);
  ASSERT_EQ(r.Records().Count(), 2);
  EXPECT_EQ(r.Records()[1], "$plain");
}

// With the picture viewer loaded, a picture keeps its proportions in the box.
TEST_F(ExCvDrawPartsTest, WidePictureIsCentredVerticallyInASquareBox) {
  ::setenv("LQN_HOST_ROOT", tmp.Linux().c_str(), 1);
  ::setenv("LQN_REGISTRY", (tmp / "registry.txt").c_str(), 1);
  // The environment and these files are set up before LumbraInitialization, and LumbraFinalization
  // runs after the recorder has gone out of scope.
  tmp.Write("KOJ/Def/KOJSET.SET", "[DATA_BLOCK]\r\n");
  tmp.MakeDir("Common Files/Bin");
  std::filesystem::copy_file(LUMBRA_LIBRARY, tmp / "Common Files/Bin/Lumbra.so");
  LumbraInitialization();
  WritePng(tmp / "wide.png", MakeBitmap(40, 20, [](int, int) { return 0xFF0000u; }));
  {
    Recorder r;
    r.Begin(File("p1.PWX"));
    r.canvas.RecordFigure(File("wide.png"), 100, 100, 200, 200);
    // 40 x 20 scaled into 100 x 100 is 100 x 50, centred with y from 125 to 175.
    EXPECT_EQ(r.Records()[0], "P" + Pt(100, 125) + Pt(200, 175));
    r.canvas.EndRecord();
  }
  LumbraFinalization();
  ::unsetenv("LQN_HOST_ROOT");
  ::unsetenv("LQN_REGISTRY");
}

// The path points into a folder that does not exist, so the save fails. EndRecord creates no
// folder and shows one message.
TEST_F(ExCvDrawPartsTest, FailedSaveShowsTheDiskFullMessage) {
  Recorder r;
  r.Begin(File("missing\\p.PWX"));
  r.canvas.Line(0, 0, 1, 1);
  r.canvas.EndRecord();
  EXPECT_FALSE(std::filesystem::exists(tmp / "missing"));
  ASSERT_EQ(rtl::desktop::MessageService::Instance().Shown().size(), 1u);
}

// A directory already stands where the drawing file goes, so the write fails after both pictures
// were copied, and EndRecord must remove their folder.
TEST_F(ExCvDrawPartsTest, FailedSaveRemovesEveryCopiedPicture) {
  tmp.Write("a.bmp", "A");
  tmp.Write("b.bmp", "B");
  tmp.MakeDir("p1.PWX");  // the page drawing file cannot be written
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.RecordFigure(File("a.bmp"), 0, 0, 10, 10);
  r.canvas.RecordFigure(File("b.bmp"), 0, 0, 10, 10);
  ASSERT_TRUE(std::filesystem::exists(tmp / "p1/b.bmp"));
  r.canvas.EndRecord();
  EXPECT_FALSE(std::filesystem::exists(tmp / "p1"));
  EXPECT_EQ(rtl::desktop::MessageService::Instance().Shown().size(), 1u);
}

// A directory in place of the copy target makes the copy fail. The canvas sets DiskFull, but the
// picture's two lines are still recorded.
TEST_F(ExCvDrawPartsTest, PictureThatCannotBeCopiedMarksTheDiskFull) {
  tmp.Write("a.bmp", "A");
  tmp.MakeDir("p1/a.bmp");
  Recorder r;
  r.Begin(File("p1.PWX"));
  r.canvas.RecordFigure(File("a.bmp"), 0, 0, 10, 10);
  EXPECT_TRUE(r.canvas.DiskFull);
  EXPECT_EQ(r.Records().Count(), 2);
}

// At unit 3 values are multiplied by 10. Position (1, 2) becomes (10, 20), the third value 5
// becomes the width 50, and font size 3 becomes height -30. The 18 characters before the position
// are the kind, three packed fields and a two-character field.
TEST_F(ExCvDrawPartsTest, TextPositionAndWidthAreInRecordUnits) {
  Recorder r;
  r.Begin(File("x.PWX"));
  r.canvas.SetUnit(3);
  r.canvas.SetFontSizeUnits(3);
  TDblPoint size;
  const double values[] = {1, 2, 5, 0};
  r.canvas.TextOut(values, "AB", size);
  const std::string& t = r.Records()[0];
  EXPECT_EQ(t.substr(8, 5), P(-30));
  EXPECT_EQ(t.substr(18), Pt(10, 20) + RecNumField(50));
}

// Form paper 3 placed on output paper kA4 multiplies record coordinates by PaperFitZoom(3, kA4),
// and the halo width set by SelectMarker follows the same factor.
TEST_F(ExCvDrawPartsTest, FormPaperFitsOntoTheOutputPaper) {
  Recorder r;
  r.canvas.BeginRecord(3, kA4, File("x.PWX"), "Title");
  r.canvas.SetUnit(4);
  EXPECT_DOUBLE_EQ(r.canvas.PaperZoom, PaperFitZoom(3, kA4));
  EXPECT_DOUBLE_EQ(r.canvas.RecX(1000), 1000 * PaperFitZoom(3, kA4));
  r.canvas.SelectMarker(0, 0, 1, 0, 0, 0);
  EXPECT_DOUBLE_EQ(r.canvas.HaloWidth, PaperFitZoom(3, kA4));
}

// Without BeginRecord, Line reaches the device and the record list stays empty.
TEST_F(ExCvDrawPartsTest, OutsideARecordingEveryOperationDraws) {
  Recorder r;
  size_t before = r.device.Records().size();
  r.canvas.Line(0, 0, 100, 100);
  EXPECT_GT(r.device.Records().size(), before);
  EXPECT_EQ(r.Records().Count(), 0);
}

}  // namespace
