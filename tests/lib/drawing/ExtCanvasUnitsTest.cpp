/*
 * Checks how TExtCanvas turns logical units into device pixels. It covers binding to a printer or
 * screen context through the Bound fixture, per-unit scale factors, zoom and pen scaling,
 * paper-code sizes and fit zooms, colour tinting, origins and biased rounding of points. Most
 * tests bind first, call SetUnit or SetZoom, and then read back the derived public fields. EndDraw
 * hands the device context back with the mapping and text alignment it had before the bind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/Errors.h"
#include "tests/lib/drawing/CanvasFixture.h"

using namespace canvas_test;

// With both axes at 600 dpi the reference resolution is 300. A set unit therefore gives DpiRatio
// 600 / 300 = 2, while unit 0 right after binding keeps 1. Unit 1 then scales 60 across and 100
// down, one tenth and one sixth of the device resolution.
TEST(ExtCanvasBinding, SquarePrinterGivesReferenceRatioTwo) {
  Bound b(Printer(600, 600), true);
  EXPECT_TRUE(b.canvas.IsPrinting());
  EXPECT_EQ(b.canvas.DeviceDpi, 600);
  EXPECT_EQ(b.canvas.ReferenceDpi, 300);
  EXPECT_EQ(b.canvas.DpiRatio, 1);  // unit 0 after binding
  b.canvas.SetUnit(1);
  EXPECT_EQ(b.canvas.DpiRatio, 2);
  EXPECT_EQ(b.canvas.ScaleX, 60);
  EXPECT_EQ(b.canvas.ScaleY, 100);
}

// A 600 by 300 printer binds at its smaller resolution. It uses an anisotropic mapping whose
// viewport is twice the window across (4800 over 2400) and equal to it down (3300 over 3300).
TEST(ExtCanvasBinding, UnevenPrinterUsesTheSmallerResolution) {
  Bound b(Printer(600, 300), true);
  EXPECT_EQ(b.canvas.DeviceDpi, 300);
  EXPECT_EQ(b.dc.GetMapMode(), gfx::MapMode::Anisotropic);
  EXPECT_EQ(b.dc.GetViewportExt(), (gfx::Size{4800, 3300}));
  EXPECT_EQ(b.dc.GetWindowExt(), (gfx::Size{2400, 3300}));
  // A logical unit is two device pixels across and one down.
  b.canvas.SetPen(0, 1, kDashSolid, 4);
  // At 300 dpi the device resolution equals the reference, so even a set unit leaves DpiRatio at
  // 1.
  b.canvas.SetUnit(3);
  EXPECT_EQ(b.canvas.DpiRatio, 1);
  // In unit 3 a logical unit is 300 / 25.4 window pixels, so 25.4 units make 300. The mapping
  // doubles x, which gives the device end point (600, 300).
  b.canvas.Line(0, 0, 25.4, 25.4);
  ASSERT_EQ(b.Of(gfx::RecordKind::Polyline).size(), 1u);
  EXPECT_EQ(b.Of(gfx::RecordKind::Polyline)[0].points.back(), (gfx::Point{600, 300}));
}

// Starts from a context with its own mapping and centre-top text alignment, to show that
// BeginPrint changes it and EndDraw puts every part back.
TEST(ExtCanvasBinding, EndDrawRestoresTheContext) {
  gfx::TRecordingDevice device(Printer(600, 300));
  gfx::TDeviceContext dc(device);
  dc.SetMapMode(gfx::MapMode::Anisotropic);
  dc.SetViewportOrg({7, 9});
  dc.SetWindowExt({3, 4});
  dc.SetViewportExt({5, 6});
  gfx::TextAlign align{gfx::HAlign::Center, gfx::VAlign::Top};
  dc.SetTextAlign(align);
  TExtCanvas canvas;
  canvas.BeginPrint(dc);
  EXPECT_EQ(dc.GetTextAlign().v, gfx::VAlign::Bottom);
  canvas.EndDraw();
  EXPECT_FALSE(canvas.IsPrinting());
  EXPECT_EQ(canvas.Canvas, nullptr);
  EXPECT_EQ(dc.GetViewportOrg(), (gfx::Point{7, 9}));
  EXPECT_EQ(dc.GetWindowExt(), (gfx::Size{3, 4}));
  EXPECT_EQ(dc.GetViewportExt(), (gfx::Size{5, 6}));
  EXPECT_EQ(dc.GetTextAlign(), align);
}

// On a 96 dpi screen the reference resolution equals the device one. A new BeginDraw drops the
// unit set before EndDraw and falls back to unit 0 with scale 1.
TEST(ExtCanvasBinding, ScreenResetsTheUnit) {
  Bound b(Screen(96));
  b.canvas.SetUnit(3);
  b.canvas.EndDraw();
  b.canvas.BeginDraw(b.dc);
  EXPECT_EQ(b.canvas.UnitKind, 0);
  EXPECT_EQ(b.canvas.ScaleX, 1);
  EXPECT_EQ(b.canvas.DeviceDpi, 96);
  EXPECT_EQ(b.canvas.ReferenceDpi, 96);
  b.canvas.SetUnit(1);
  // Unit 1 gives 96 / 10 = 9.6 across and 96 / 6 = 16 down, the same proportions as 60 and 100 at
  // 600 dpi.
  EXPECT_DOUBLE_EQ(b.canvas.ScaleX, 9.6);
  EXPECT_DOUBLE_EQ(b.canvas.ScaleY, 16);
}

// Each unit code sets its own X and Y factors. The font factor follows the X factor, and the dash
// unit follows DpiRatio.
TEST(ExtCanvasScales, UnitsAtSixHundredDpi) {
  struct Case {
    int unit;
    double factorX, factorY, dpiRatio;
  };
  // Units 1 to 5 carry the ratio of 2, while 0, 6 and -1 give factor 1 and ratio 1, so a code
  // outside 1 to 5 acts like unit 0. Unit 3 is 600 / 25.4 device pixels per unit, which makes one
  // unit 1/25.4 inch.
  const Case cases[] = {
      {0, 1, 1, 1},           {1, 60, 100, 2},           {2, 600 / 1440.0, 600 / 1440.0, 2},
      {3, 600 / 25.4, 600 / 25.4, 2}, {4, 600 / 254.0, 600 / 254.0, 2}, {5, 600 / 1016.0, 600 / 1016.0, 2},
      {6, 1, 1, 1},           {-1, 1, 1, 1},
  };
  // One binding serves every case, so each case relies on SetUnit replacing the factors left by
  // the case before.
  Bound b(Printer(600, 600), true);
  for (const Case& c : cases) {
    b.canvas.SetUnit(c.unit);
    EXPECT_DOUBLE_EQ(b.canvas.UnitFactorX, c.factorX) << c.unit;
    EXPECT_DOUBLE_EQ(b.canvas.UnitFactorY, c.factorY) << c.unit;
    EXPECT_DOUBLE_EQ(b.canvas.FontUnitFactor, c.factorX) << c.unit;
    EXPECT_EQ(b.canvas.DpiRatio, c.dpiRatio) << c.unit;
    EXPECT_EQ(b.canvas.DashUnit, c.dpiRatio) << c.unit;
  }
}

// At DpiRatio 2 the expected pen scale at zoom 1, 10 and 100 is 2 × (1 + log10 zoom) = 2, 4 and 6,
// and zoom 0.5 gives 1. ScaleX instead grows in proportion to the zoom.
TEST(ExtCanvasScales, PensGrowLogarithmicallyAboveZoomOne) {
  struct Case {
    double zoom, penScale;
  };
  const Case cases[] = {{10, 4}, {0.5, 1}, {1, 2}, {100, 6}};
  Bound b(Printer(600, 600), true);
  b.canvas.SetUnit(3);
  for (const Case& c : cases) {
    b.canvas.SetZoom(c.zoom);
    EXPECT_DOUBLE_EQ(b.canvas.PenScale, c.penScale) << c.zoom;
    EXPECT_DOUBLE_EQ(b.canvas.ScaleX, 600 / 25.4 * c.zoom);
    EXPECT_EQ(b.canvas.DashUnit, 2);  // dashes do not follow the zoom
  }
}

// At unit 1 a width-1 pen is 2 device pixels at 600 dpi and 1 at 300 dpi. Width 3 at zoom 10 gives
// 3 × PenScale 4 = 12. Width 0, or zoom 0.1, still yields 1.
TEST(ExtCanvasScales, DevicePenWidth) {
  struct Case {
    int dpi, width;
    double zoom;
    int device;
  };
  const Case cases[] = {{600, 1, 1, 2}, {300, 1, 1, 1}, {600, 0, 1, 1}, {600, 3, 10, 12}, {600, 1, 0.1, 1}};
  for (const Case& c : cases) {
    Bound b(Printer(c.dpi, c.dpi), true);
    b.canvas.SetUnit(1);
    b.canvas.SetZoom(c.zoom);
    b.canvas.SetPen(0, c.width, kDashSolid, 4);
    EXPECT_EQ(b.canvas.DevicePenWidth(), c.device) << c.dpi << " " << c.width << " " << c.zoom;
  }
}

// In these cases bits 0x40 and 0x80 each swap the two sides. Code 3 is 2970 × 4200, 0x43 and 0x83
// give 4200 × 2970, and 0xC3, with both bits, swaps back. When the fields at bit 8 and bit 20 are
// set they give width and height times ten (296 gives 2960), and 0x40 swaps them too. Code 5 with
// no fields is 0 × 0.
TEST(ExtCanvasPaper, SizesOfCodes) {
  struct Case {
    int32_t code;
    int width, height;
  };
  const Case cases[] = {
      {67, 4200, 2970},   {0xC3, 2970, 4200}, {0x83, 4200, 2970}, {76, 3640, 2570},
      {68, 2970, 2100},   {3, 2970, 4200},    {12, 2570, 3640},   {4, 2100, 2970},
      {0, 8410, 11890},   {13, 1820, 2570},   {296 << 8 | 672 << 20 | 5, 2960, 6720},
      {296 << 8 | 672 << 20 | 0x40, 6720, 2960}, {5, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PaperSizeOf(c.code), (gfx::Size{c.width, c.height})) << c.code;
}

// The fit zoom is the smaller side ratio, target over source. From 3 (2970 × 4200) to 4 (2100 ×
// 2970) that is min(2100/2970, 2970/4200) = 2100/2970. From 4 to 3 it is min(2970/2100, 4200/2970)
// = 4200/2970.
TEST(ExtCanvasPaper, FitZoom) {
  EXPECT_DOUBLE_EQ(PaperFitZoom(3, 4), 2100.0 / 2970);  // 0.7070707...
  EXPECT_DOUBLE_EQ(PaperFitZoom(4, 3), 4200.0 / 2970);
  EXPECT_DOUBLE_EQ(PaperFitZoom(67, 68), 2100.0 / 2970);
  EXPECT_EQ(PaperFitZoom(4, 4), 1);
}

// Each pair has a paper with a zero side, as source or as target; code 5 is 0 × 0 by the table
// above. The call must throw a settings error whose message mentions the paper code.
TEST(ExtCanvasPaper, ZeroSizeIsASettingsError) {
  for (auto [a, b] : {std::pair{5, 4}, {4, 5}, {4, 1 << 8}}) {
    try {
      PaperFitZoom(a, b);
      ADD_FAILURE() << a << " " << b;
    } catch (const rtl::ESettingsError& e) {
      EXPECT_NE(e.Message.find("paper code"), std::string::npos);
    }
  }
}

// SetPaperZoom stores the fit zoom of the two codes in Zoom.
TEST(ExtCanvasPaper, PaperZoomSetsTheZoom) {
  Bound b(Screen());
  b.canvas.SetPaperZoom(3, 4);
  EXPECT_DOUBLE_EQ(b.canvas.Zoom, 2100.0 / 2970);
}

// Positive amounts move each channel toward white: 1 takes 0x00 to 0x80, and 3 takes it to 0xC0.
// Negative amounts move toward black: -1 takes 0xFF to 0x80, and -3 takes it to 0x40. Amount 0
// keeps the colour, and kNoColor passes through.
TEST(ExtCanvas, TintColor) {
  struct Case {
    int32_t color;
    double amount;
    int32_t out;
  };
  const Case cases[] = {
      {0x000000, 1, 0x808080}, {0xFFFFFF, 1, 0xFFFFFF}, {kNoColor, 1, kNoColor},
      {0x0000FF, 1, 0x8080FF}, {0x000000, 3, 0xC0C0C0}, {0xFFFFFF, -1, 0x808080},
      {0x204060, 0, 0x204060}, {0x0000FF, -3, 0x000040},
  };
  for (const Case& c : cases) EXPECT_EQ(TintColor(c.color, c.amount), c.out) << std::hex << c.color << " " << c.amount;
}

// With offsets 100 and 50 given to Printer and PageOriginMode on, SetOrigin(0, 0) moves the
// viewport origin back by those offsets. Logical 0,0 then is the paper corner.
TEST(ExtCanvasOrigin, PageOriginModeCountsFromThePaperCorner) {
  Bound b(Printer(600, 600, 100, 50), true);
  b.canvas.SetUnit(3);
  b.canvas.PageOriginMode = true;
  TDblPoint old, origin;
  b.canvas.SetOrigin(old, 0, 0);
  EXPECT_EQ(b.dc.GetViewportOrg(), (gfx::Point{-100, -50}));
  b.canvas.GetPageOrigin(origin);
  EXPECT_EQ(origin, (TDblPoint{0, 0}));
  // GetOrigin reports the viewport origin in logical units, -100 / ScaleX across, while
  // GetPageOrigin measures from the paper corner.
  b.canvas.GetOrigin(origin);
  EXPECT_DOUBLE_EQ(origin.X, -100 / b.canvas.ScaleX);
  EXPECT_DOUBLE_EQ(origin.Y, -50 / b.canvas.ScaleY);
  b.canvas.SetOrigin(old, 10, 20);
  EXPECT_DOUBLE_EQ(old.X, -100 / b.canvas.ScaleX);  // the offsets are not added back
  b.canvas.GetPageOrigin(origin);
  // The page origin comes back through device-pixel rounding, hence a tolerance of one device
  // pixel in logical units.
  EXPECT_NEAR(origin.X, 10, 1 / b.canvas.ScaleX);
  EXPECT_NEAR(origin.Y, 20, 1 / b.canvas.ScaleY);
}

// Outside page mode the offsets play no part: in unit 0 the logical origin 30,40 is the viewport
// origin and also the page origin.
TEST(ExtCanvasOrigin, WithoutPageModeTheOffsetsAreIgnored) {
  Bound b(Printer(600, 600, 100, 50), true);
  TDblPoint old, origin;
  b.canvas.SetOrigin(old, 30, 40);
  EXPECT_EQ(b.dc.GetViewportOrg(), (gfx::Point{30, 40}));
  b.canvas.GetPageOrigin(origin);
  EXPECT_EQ(origin, (TDblPoint{30, 40}));
}

TEST(ExtCanvas, DevicePointAndRectRoundWithTheBias) {
  Bound b(Screen());
  b.canvas.SetZoom(2);
  EXPECT_EQ(b.canvas.DevicePoint(1.2499999, -1.2499997), (gfx::Point{3, -2}));
  EXPECT_EQ(b.canvas.DeviceRect(0.25, 0.5, 1.75, -0.25), (gfx::Rect{1, 1, 4, -1}));
}
