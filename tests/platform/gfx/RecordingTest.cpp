/*
 * Records drawing through TRecordingDevice and checks what each record holds. DrawSample makes one
 * call of each kind under a mapping of two pixels per logical unit. The tests check that records
 * carry device-space geometry with pen, brush, raster operation, background and clip already
 * resolved, and that records survive saving and loading while damaged input throws EInOutError.
 * They also check that Replay copies records unchanged, scales and shifts them, or stretches each
 * axis into a target box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"

namespace rtl::gfx {
namespace {

// Turns a u8 literal into std::string so it can be compared with ToString output.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A mapping of two device pixels per logical unit, shifted by (100, 50).
void DoubleScale(TDeviceContext& dc) {
  dc.SetMapMode(MapMode::Anisotropic);
  dc.SetWindowExt({1, 1});
  dc.SetViewportExt({2, 2});
  dc.SetViewportOrg({100, 50});
}

// One call of every kind, with various pens, brushes and fonts.
void DrawSample(TDeviceContext& dc) {
  DoubleScale(dc);
  dc.SelectPen({Rgb(255, 0, 0), 3, PenStyle::Solid, RasterOp::Xor});
  dc.SelectBrush({Rgb(0, 0, 255), BrushStyle::Cross});
  const Point line[] = {{0, 0}, {10, 0}, {10, 10}};
  dc.Polyline(line);
  dc.Polygon(line);
  const Point bezier[] = {{0, 0}, {5, 10}, {10, 10}, {20, 0}};
  dc.PolyBezier(bezier);
  dc.SelectPen({kBlack, 0, PenStyle::Dot});
  dc.SelectBrush({kWhite, BrushStyle::Clear});
  dc.Rectangle({1, 2, 30, 40});
  dc.Ellipse({1, 2, 30, 40});
  dc.Arc({0, 0, 20, 20}, {20, 10}, {10, 0});
  dc.Pie({0, 0, 20, 20}, {20, 10}, {10, 0});
  dc.Chord({0, 0, 20, 20}, {20, 10}, {10, 0});
  // The clip is set here, after the figures, so only the text and bitmap records carry it.
  dc.IntersectClipRect({0, 0, 100, 100});
  Font f;
  f.face = "ＭＳ ゴシック";
  f.height = -12;
  f.weight = 700;
  f.escapement = 2700;
  dc.SelectFont(f);
  dc.SetTextColor(Rgb(0, 128, 0));
  dc.SetBkMode(BkMode::Transparent);
  dc.SetTextAlign({HAlign::Left, VAlign::Baseline});
  // One advance per character position, with a 0 after the double-width character, as
  // GetCharAdvances returns them in the text layout tests.
  const int adv[] = {6, 12, 0, 6};
  dc.ExtTextOut({5, 5}, "Aあ1", adv);
  Bitmap bmp{2, 1, {0x123456, 0xABCDEF}};
  dc.StretchBitmap({0, 0, 4, 2}, bmp);
  // The first bitmap uses the default stretch mode and operation, the second colour-on-colour with
  // an AND.
  dc.StretchBitmap({4, 0, 8, 2}, bmp, StretchMode::ColorOnColor, BitmapRop::SrcAnd);
}

TEST(Recording, LogsResolvedDeviceGeometryAndState) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  DrawSample(dc);
  const auto& r = device.Records();
  // Eleven records: three poly shapes, five figures, one text run and two bitmaps.
  ASSERT_EQ(r.size(), 11u);
  // Logical (10,0) maps to (120,50) and the pen width 3 doubles to 6; colours print as $00BBGGRR,
  // so red comes out as $000000FF.
  EXPECT_EQ(r[0].ToString(),
            "Polyline (100,50) (120,50) (120,70) pen=$000000FF/6/solid brush=$00FF0000/cross rop=xor bk=$00FFFFFF "
            "clip=none");
  // The rectangle {1,2,30,40} doubles and shifts to [102,54,160,130]; the width-0 dot pen is shown
  // as 1 pixel wide.
  EXPECT_EQ(r[3].ToString(), "Rectangle [102,54,160,130] pen=$00000000/1/dot brush=$00FFFFFF/clear rop=copy "
                             "bk=$00FFFFFF clip=none");
  EXPECT_EQ(r[5].ToString(), "Arc [100,50,140,90] (140,70) (120,50) pen=$00000000/1/dot brush=$00FFFFFF/clear "
                             "rop=copy bk=$00FFFFFF clip=none");
  // The origin (5,5) maps to (110,60), the height −12 becomes 24 pixels, the advances double, and
  // the transparent background shows as bk=none; the clip [0,0,100,100] maps to [100,50,300,250].
  EXPECT_EQ(r[8].ToString(),
            Utf8(u8"Text (110,60) \"Aあ1\" font=\"ＭＳ ゴシック\"/24/x1/w700 esc=2700 color=$00008000 adv=12,24,0,12 "
            "pen=$00000000/1/dot brush=$00FFFFFF/clear rop=copy bk=none clip=[100,50,300,250]"));
  EXPECT_EQ(r[9].ToString(), "Bitmap [100,50,108,54] from [0,0,2,1] of 2x1 halftone pen=$00000000/1/dot "
                             "brush=$00FFFFFF/clear rop=copy bk=none clip=[100,50,300,250]");
  // An ANDed bitmap (SRCAND) carries the mask operation; the pen's mix never applies to bitmaps.
  EXPECT_EQ(r[10].ToString(), "Bitmap [108,50,116,54] from [0,0,2,1] of 2x1 coloroncolor pen=$00000000/1/dot "
                              "brush=$00FFFFFF/clear rop=mask bk=none clip=[100,50,300,250]");
}

// The pen's Xor must not reach bitmaps: a plain bitmap records Copy and an SrcAnd one records
// Mask.
TEST(Recording, BitmapsTakeTheirOwnRasterOperationNotThePens) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectPen({kBlack, 1, PenStyle::Solid, RasterOp::Xor});
  const Bitmap bmp{1, 1, {0x123456}};
  dc.StretchBitmap({0, 0, 1, 1}, bmp);
  dc.StretchBitmap({0, 0, 1, 1}, bmp, StretchMode::Halftone, BitmapRop::SrcAnd);
  EXPECT_EQ(device.Records()[0].state.rop, RasterOp::Copy);
  EXPECT_EQ(device.Records()[1].state.rop, RasterOp::Mask);
}

// A pen given kNoColor is recorded with style Null, though it was selected without a null style.
TEST(Recording, NullColourPenResolvesToNullStyle) {
  TRecordingDevice device(DeviceCaps{});
  TDeviceContext dc(device);
  dc.SelectPen({kNoColor, 1});
  dc.Rectangle({0, 0, 5, 5});
  EXPECT_EQ(device.Records()[0].state.pen.style, PenStyle::Null);
}

TEST(Recording, SavedFileLoadsEqual) {
  // Printer caps and page records check that the caps and StartPage/EndPage also survive the file.
  TRecordingDevice device(DeviceCaps{4724, 6779, 600, 600, 94, 94, 4912, 7016, Technology::RasterPrinter});
  TDeviceContext dc(device);
  device.StartPage();
  DrawSample(dc);
  device.EndPage();
  Recording original{device.Caps(), device.Records()};
  auto path = std::filesystem::temp_directory_path() / ("lqn-rec-" + std::to_string(::getpid()) + ".txt");
  SaveRecording(original, path.string());
  Recording loaded = LoadRecording(path.string());
  // The file is removed before comparing, so a failed comparison leaves nothing behind.
  std::filesystem::remove(path);
  EXPECT_EQ(loaded, original);
}

TEST(Recording, DamagedFileThrows) {
  // Empty input, a caps line cut short, an unknown record kind, and a Polyline whose point count
  // of 3 is followed by only one coordinate pair.
  for (const char* text : {"", "LQN-RECORDING 1\n1 2 3\n", "LQN-RECORDING 1\n1 2 96 96 0 0 1 2 0\nCircle 1\n",
                           "LQN-RECORDING 1\n1 2 96 96 0 0 1 2 0\nPolyline 0 1 0 0 0 4 0 0 0 0 0 0 3 1 2\n"}) {
    std::istringstream in(text);
    EXPECT_THROW(ReadRecording(in), EInOutError) << text;
  }
}

TEST(Recording, ReplayReproducesTheRecords) {
  TRecordingDevice first(DeviceCaps{});
  TDeviceContext dc(first);
  DrawSample(dc);
  TRecordingDevice second(DeviceCaps{});
  // With no scale and no box, Replay must reproduce every record exactly.
  Replay(first.Records(), second);
  EXPECT_EQ(second.Records(), first.Records());
}

TEST(Recording, ReplayScalesAndShifts) {
  TRecordingDevice first(DeviceCaps{});
  TDeviceContext dc(first);
  DrawSample(dc);
  TRecordingDevice second(DeviceCaps{});
  // Each coordinate is halved and then shifted: (100,50) becomes (60,45), the box [102,54,160,130]
  // becomes [61,47,90,85], the 24-pixel em becomes 12, and the 6-wide pen becomes 3.
  Replay(first.Records(), second, 0.5, {10, 20});
  const auto& r = second.Records();
  EXPECT_EQ(r[0].points, (std::vector<Point>{{60, 45}, {70, 45}, {70, 55}}));
  EXPECT_EQ(r[0].state.pen.width, 3);
  EXPECT_EQ(r[3].box, (Rect{61, 47, 90, 85}));
  EXPECT_EQ(r[8].run.origin, (PointF{65, 50}));
  EXPECT_EQ(r[8].run.font.em, 12);
  EXPECT_EQ(r[8].run.advances, (std::vector<double>{6, 12, 0, 6}));
  EXPECT_EQ(r[8].state.clip, (Rect{60, 45, 160, 145}));
}

TEST(Recording, ReplayIntoABoxStretchesEachAxis) {
  TRecordingDevice first(DeviceCaps{});
  TDeviceContext dc(first);
  dc.SelectFont(Font{"ＭＳ 明朝", -10});
  dc.SetTextAlign({HAlign::Left, VAlign::Baseline});
  dc.Rectangle({0, 0, 100, 50});
  dc.TextOut({10, 20}, "AB");
  Font vertical{"@ＭＳ 明朝", -10};
  vertical.escapement = 2700;
  dc.SelectFont(vertical);
  dc.TextOut({10, 20}, "AB");

  TRecordingDevice second(DeviceCaps{});
  // The 100×50 source box maps onto a 200×300 target at (200,100), stretching x by 2 and y by 6.
  // The text at (10,20) lands at (220,220), its em of 10 becomes 60, and the width scale of 2/6
  // narrows the glyphs back to the x stretch.
  Replay(first.Records(), second, Rect{0, 0, 100, 50}, Rect{200, 100, 400, 400});
  const auto& r = second.Records();
  EXPECT_EQ(r[0].box, (Rect{200, 100, 400, 400}));
  EXPECT_EQ(r[1].run.origin, (PointF{220, 220}));
  EXPECT_DOUBLE_EQ(r[1].run.font.em, 60);
  EXPECT_DOUBLE_EQ(r[1].run.font.widthScale, 2.0 / 6);
  // Each advance of the horizontal run follows the x stretch of 2.
  EXPECT_EQ(r[1].run.advances, (std::vector<double>{10, 10}));
  // Down the page the advances follow the vertical stretch and the em the horizontal one.
  EXPECT_NEAR(r[2].run.font.em, 20, 1e-9);
  EXPECT_NEAR(r[2].run.advances[0], 30, 1e-9);
}

}  // namespace
}  // namespace rtl::gfx
