// A printed sheet of dotted and dashed figures compared pixel by pixel with
// its reference picture (tests/data/lib/drawing/DashedSheet.png): lines of
// every standard and some odd masks in thin and thick pens, a joined line
// that carries its dash phase round its corners, rectangles, circles, arcs,
// ellipses, a Bezier curve and a spline. Printed to PDF, where cairo dashes
// the lines itself, it looks the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/image/Picture.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/PixelMatch.h"
#include "tests/support/TempFolder.h"

namespace gfx = rtl::gfx;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000, kBrown = 0x204080;
constexpr int32_t kFill = 0xCCEEFF;
// A lone set bit, and one long dash split by the mask's end.
constexpr int32_t kOddMasks[2] = {static_cast<int32_t>(0x80000000), static_cast<int32_t>(0xF000000F)};

// 2 x 1.5 inches of a 600 dpi printer: dash bits and pen widths of one
// reference pixel are two device pixels.
gfx::DeviceCaps Sheet() {
  gfx::DeviceCaps c = gfx::ScreenCaps(1200, 900, 600);
  c.technology = gfx::Technology::RasterPrinter;
  return c;
}

// Every colour the sheet draws with, as 0x00RRGGBB picture pixels.
const std::set<uint32_t>& Palette() {
  static const std::set<uint32_t> colours = [] {
    std::set<uint32_t> s{0xFFFFFF};
    for (int32_t c : {kBlack, kRed, kBlue, kGreen, kBrown, kFill})
      s.insert(static_cast<uint32_t>((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF)));
    return s;
  }();
  return colours;
}

// In millimetres.
void DrawSheet(TExtCanvas& c) {
  c.SetUnit(3);
  c.SetBrush(0, 1);
  // Straight lines of each mask, in pens of 1, 2 and 6 device pixels.
  const int32_t masks[6] = {kDashDash, kDashDot, kDashDashDot, kDashDashDotDot, kOddMasks[0], kOddMasks[1]};
  const int32_t widths[3] = {0, 1, 3};
  for (int m = 0; m < 6; ++m)
    for (int w = 0; w < 3; ++w) {
      c.SetPen(w == 2 ? kBlue : kBlack, widths[w], masks[m], 4);
      double y = 2 + (m * 3 + w) * 0.9;
      c.Line(2, y, 21.3, y);
    }
  // Upright ones, one of them drawn upwards.
  for (int m = 0; m < 4; ++m) {
    c.SetPen(kRed, m, masks[m], 4);
    double x = 23 + m * 1.2;
    if (m == 3)
      c.Line(x, 18, x, 2);
    else
      c.Line(x, 2, x, 18);
  }
  // A fan of lines every 15 degrees.
  for (int i = 0; i < 24; ++i) {
    c.SetPen(i % 2 ? kGreen : kBrown, i % 3, masks[i % 4], 4);
    double a = i * kPi / 12;
    c.Line(38.5, 10, 38.5 + 8 * std::cos(a), 10 - 8 * std::sin(a));
  }
  // A joined zigzag: the dashes run on round its corners.
  c.SetPen(kBlack, 2, kDashDashDot, 4);
  c.MoveTo(2, 22);
  for (int i = 1; i <= 6; ++i) c.LineTo(2 + i * 3.1, i % 2 ? 24.7 : 22);
  c.SetPen(kRed, 0, kDashDot, 4);
  c.MoveTo(2, 26);
  for (int i = 1; i <= 6; ++i) c.LineTo(2 + i * 3.1, i % 2 ? 28.3 : 26);
  // Closed outlines: a dotted rectangle, a thick dashed one over a fill.
  c.SetPen(kBlack, 0, kDashDot, 4);
  c.Rectangle(2, 30, 11, 36.5);
  c.SetBrush(kFill, 0);
  c.SetPen(kBlue, 2, kDashDash, 4);
  c.Rectangle(13, 30, 21.5, 36.5);
  c.SetBrush(0, 1);
  // Circles and arcs.
  c.SetPen(kBlack, 0, kDashDot, 4);
  c.Circle(28, 26, 4);
  c.SetPen(kRed, 2, kDashDash, 4);
  c.Circle(28, 26, 2.5);
  c.SetPen(kGreen, 1, kDashDashDot, 4);
  c.Arc(28, 33.5, 3.5, 0, 3 * kPi / 4);
  c.SetPen(kBlue, 3, kDashDashDotDot, 4);
  c.ArcSweep(28, 33.5, 2, kPi, -kPi * 1.25);
  // Ellipses, one of them turned, and an elliptic arc.
  c.SetPen(kBrown, 0, kDashDash, 4);
  c.Ellipse(40, 24.5, 7, 3, 0);
  c.SetPen(kBlue, 2, kDashDot, 4);
  c.Ellipse(40, 24.5, 5, 1.8, kPi / 6);
  c.SetPen(kRed, 1, kDashDashDot, 4);
  c.EllipseArc(40, 33, 8, 3.5, kPi / 8, kPi * 1.1, 0);
  // A Bezier curve and a spline.
  c.SetPen(kGreen, 1, kDashDash, 4);
  const TDblPoint bezier[4] = {{34, 37}, {38, 31}, {43, 38}, {48, 33}};
  c.PolyBezier(bezier);
  c.SetPen(kBlack, 0, kDashDashDotDot, 4);
  const TDblPoint spline[4] = {{33, 36.5}, {37, 35}, {42, 37.5}, {48, 36}};
  c.Spline(spline);
}

void DrawSheetOn(gfx::TDevice& device) {
  gfx::TDeviceContext dc(device);
  TExtCanvas canvas;
  canvas.BeginPrint(dc);
  DrawSheet(canvas);
  canvas.EndDraw();
}

gfx::Bitmap DrawnSheet() {
  auto device = gfx::TCairoDevice::Image(Sheet());
  DrawSheetOn(*device);
  return device->Pixels();
}

// Pixels at most two away from where a dash starts or ends: the ends of each
// dash line, the corners of each dash quad, the ends of both rims of each
// piece of an arc.
std::vector<bool> NearDashEnds() {
  gfx::TRecordingDevice device(Sheet());
  DrawSheetOn(device);
  const gfx::DeviceCaps caps = Sheet();
  std::vector<bool> near(static_cast<size_t>(caps.horzRes) * caps.vertRes);
  auto mark = [&](gfx::Point p) {
    for (int y = std::max(p.y - 2, 0); y <= std::min(p.y + 2, caps.vertRes - 1); ++y)
      for (int x = std::max(p.x - 2, 0); x <= std::min(p.x + 2, caps.horzRes - 1); ++x)
        near[static_cast<size_t>(y) * caps.horzRes + x] = true;
  };
  for (const gfx::Record& r : canvas_test::Cut(device.Records(), caps)) {
    const std::vector<gfx::Point>& p = r.points;
    if (p.size() < 2) continue;
    mark(p.front());
    mark(p.back());
    if (r.kind == gfx::RecordKind::Polygon) {
      mark(p[p.size() / 2 - 1]);
      mark(p[p.size() / 2]);
    }
  }
  return near;
}

std::string Reference() {
  const char* data = std::getenv("LQN_TEST_DATA");
  return std::string(data ? data : "tests/data") + "/lib/drawing/DashedSheet.png";
}

TEST(DashedSheet, LooksLikeItsReferencePicture) {
  const gfx::Bitmap drawn = DrawnSheet();
  const gfx::Bitmap reference = rtl::image::DecodePng(Reference());
  ASSERT_EQ(drawn.width, reference.width);
  ASSERT_EQ(drawn.height, reference.height);
  // A pixel may differ only where smoothing shades the end of a dash: near
  // one, and in a colour the sheet does not draw with in at least one of the
  // pictures. A missing, added or shifted dash changes pixels of a pen
  // colour to white or the other way, and along its whole length.
  const std::vector<bool> near = NearDashEnds();
  int drawnPixels = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i) {
    const uint32_t a = drawn.pixels[i], b = reference.pixels[i];
    drawnPixels += b != 0xFFFFFF ? 1 : 0;
    if (a == b) continue;
    const int x = static_cast<int>(i % drawn.width), y = static_cast<int>(i / drawn.width);
    ASSERT_TRUE(near[i] && (!Palette().contains(a) || !Palette().contains(b)))
        << "pixel (" << x << ", " << y << ") " << std::hex << a << " was " << b;
  }
  EXPECT_GT(drawnPixels, 50000);
}

TEST(DashedSheet, PrintedToPdfLooksLikeThePicture) {
  if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "pdftoppm missing";
  TempFolder tmp;
  {
    auto device = gfx::TCairoDevice::Pdf(tmp / "sheet.pdf", Sheet());
    DrawSheetOn(*device);
  }
  const std::string render = "pdftoppm -r 600 -png -singlefile '" + tmp / "sheet.pdf" + "' '" + tmp / "sheet" + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  const gfx::Bitmap printed = rtl::image::DecodePng(tmp / "sheet.png"), drawn = DrawnSheet();
  ASSERT_EQ(printed.width, drawn.width);
  ASSERT_EQ(printed.height, drawn.height);
  // The two rasterisers shade edges apart and the diagonals of wide pens
  // differ by a part of a pixel; a dash out of its place leaves thousands.
  int ink = 0;
  for (uint32_t p : drawn.pixels) ink += p != 0xFFFFFF ? 1 : 0;
  EXPECT_LE(Unmatched(printed, drawn), ink / 100);
  EXPECT_LE(Unmatched(drawn, printed), ink / 100);
}

}  // namespace
