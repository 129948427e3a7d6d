// A sheet drawn straight onto a page picture and the same sheet recorded as
// a page drawing file, read back and drawn onto another picture look the
// same: pixels may differ only where a line is one pixel away from where the
// other drawing put it (joins of lines and steps of curves).
#include <gtest/gtest.h>

#include "lib/drawing/DrawParts.h"
#include "lib/drawing/ExCvDrawParts.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "tests/support/PixelMatch.h"
#include "tests/support/TempFolder.h"

namespace gfx = rtl::gfx;

namespace {

// 80 x 56 mm at 254 dpi: one pixel is one record unit (0.1 mm).
constexpr int kWidth = 800, kHeight = 560;
constexpr int32_t kA4 = 4;

// A display of 254 dpi, whose reference pixel is its own pixel: pens and
// dashes come out alike in the user unit of the sheet and in the device units
// the records are drawn in.
gfx::DeviceCaps Paper() { return gfx::ScreenCaps(kWidth, kHeight, 254); }

// Lines, texts, rectangles, an ellipse, a circle and a marker in 0.1 mm,
// inside a frame round the whole sheet.
void DrawSheet(TExtCanvas& c) {
  c.SetUnit(4);
  c.MarkerList = {"  2  1100  0  1  2 50  1  0"};
  c.SetBrush(0xFFFFFF, 1);
  c.SetPen(0, 1, kDashSolid, 4);
  c.Rectangle(0, 0, kWidth - 1, kHeight - 1);
  c.Line(40, 40, 760, 40);
  c.Line(40, 60, 400, 300);
  c.SetPen(0x0000FF, 1, kDashDash, 4);
  c.Line(40, 80, 760, 80);
  c.SetPen(0x008000, 1, kDashSolid, 4);
  c.SetBrush(0xFFCC99, 0);
  c.Rectangle(450, 120, 700, 220);
  c.SetBrush(0xFFFFFF, 1);
  c.Rectangle(60, 320, 300, 520);
  c.SetPen(0xFF0000, 1, kDashSolid, 4);
  c.Ellipse(600, 400, 120, 60, 0);
  c.Circle(180, 420, 70);
  // A halo of one pixel, as a recorded marker has.
  c.SelectMarker(0, 0x0000FF, 2, 1, kNoColor, 0x00FFFF);
  c.DrawMarker(420, 420);
  c.SetFontName(gfx::kTestFixedFace);
  c.SetFontSizeUnits(40);
  c.SetTextColor(0, kNoColor);
  TDblPoint size;
  const double left[] = {60, 180, 0};
  c.TextOut(left, "ABC 123", size);
  const double centred[] = {575, 280, 0x21};
  c.TextOut(centred, "Centre", size);
}

TEST(PageDrawingReplay, RecordedSheetLooksLikeTheDrawnSheet) {
  auto direct = gfx::TCairoDevice::Image(Paper());
  {
    gfx::TDeviceContext dc(*direct);
    TExtCanvas canvas;
    canvas.BeginDraw(dc);
    DrawSheet(canvas);
  }

  TempFolder tmp;
  const std::string file = tmp.Win() + "sheet.PWX";
  auto unused = gfx::TCairoDevice::Image(Paper());
  {
    gfx::TDeviceContext dc(*unused);
    TExCvDrawParts recorder;
    recorder.BeginDraw(dc);
    recorder.BeginRecord(kA4, kA4, file, "sheet");
    DrawSheet(recorder);
    recorder.EndRecord();
  }

  auto replayed = gfx::TCairoDevice::Image(Paper());
  {
    gfx::TDeviceContext dc(*replayed);
    TExtCanvas canvas;
    canvas.BeginDraw(dc);
    TDrawParts holder;
    ASSERT_TRUE(ReadPageDrawing(file, holder.Records));
    // The frame is the extent: drawn into the same box, one record unit is one pixel.
    holder.BindExtCanvas(canvas, 0, 0, 0, kWidth - 1, kHeight - 1);
    holder.Draw();
  }

  const gfx::Bitmap a = direct->Pixels(), b = replayed->Pixels();
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  const gfx::Bitmap blank = gfx::TCairoDevice::Image(Paper())->Pixels();
  EXPECT_EQ(unused->Pixels(), blank);  // recording draws nothing
  EXPECT_GT(Differing(a, blank), 10000);
  // A few dozen pixels where marker shapes and curve steps round apart;
  // a missing or misplaced figure or text leaves hundreds.
  const int limit = 100;
  EXPECT_LE(Unmatched(a, b), limit) << Differing(a, b);
  EXPECT_LE(Unmatched(b, a), limit) << Differing(a, b);
}

}  // namespace
