/*
 * Maps paper codes to sizes, works out the zoom that fits one paper onto another, tints colours,
 * and handles how a TExtCanvas binds to a context, sets units and scales, and moves origins.
 * BeginDraw, or BeginPrint and then BeginDraw, saves what it changes on the context and calls
 * SetUnit(0). SetUnit and SetZoom both end in UpdateScales, so ScaleX, ScaleY, PenScale and
 * DashUnit follow the latest unit and zoom. EndDraw puts back the saved context state and
 * detaches. Origins go between the device viewport origin and user units through ScaleX and
 * ScaleY.
 */
#include "lib/drawing/ExtCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Errors.h"

using rtl::gfx::Point;
using rtl::gfx::Rect;
namespace gfx = rtl::gfx;

namespace {

// Fixed portrait sizes in tenths of a millimetre, keyed by code with the orientation bits cleared.
struct PaperEntry {
  int32_t code;
  int32_t width, height;
};
constexpr PaperEntry kPapers[] = {
    {0, 8410, 11890}, {1, 5940, 8410}, {2, 4200, 5940},  {3, 2970, 4200},  {4, 2100, 2970},
    {9, 7280, 10300}, {10, 5150, 7280}, {11, 3640, 5150}, {12, 2570, 3640}, {13, 1820, 2570},
};

}  // namespace

gfx::Size PaperSizeOf(int32_t code) {
  uint32_t bits = static_cast<uint32_t>(code);
  // Clearing bits 6 and 7 lets a landscape code find its portrait table entry.
  uint32_t plain = bits & ~0xC0u;
  // Free size by default: millimetres times 10. A width field of 210 and a height field of 297
  // give 2100 x 2970.
  gfx::Size size{static_cast<int>((bits >> 8) & 0xFFF) * 10, static_cast<int>(bits >> 20) * 10};
  for (const PaperEntry& p : kPapers)
    if (static_cast<uint32_t>(p.code) == plain) size = {p.width, p.height};
  // Swapped only when exactly one orientation bit is set; both or neither keep portrait.
  if (((bits & 0x40) != 0) != ((bits & 0x80) != 0)) std::swap(size.cx, size.cy);
  return size;
}

namespace {

// Rejects zero or negative sizes, so PaperFitZoom never divides by zero.
gfx::Size CheckedPaperSize(int32_t code) {
  gfx::Size size = PaperSizeOf(code);
  if (size.cx <= 0 || size.cy <= 0) {
    std::string number = std::to_string(code);
    throw rtl::ESettingsError("用紙コード" + number + "の用紙サイズが0です。用紙の設定を確認して下さい。" +
                              "(paper code " + number + " has no size)");
  }
  return size;
}

}  // namespace

double PaperFitZoom(int32_t paperA, int32_t paperB) {
  gfx::Size a = CheckedPaperSize(paperA), b = CheckedPaperSize(paperB);
  // The smaller ratio keeps the whole sheet on the paper: A3 (2970 x 4200) onto A4 (2100 x 2970)
  // gives min(0.707, 0.707), about 0.707.
  return std::min(double(b.cx) / a.cx, double(b.cy) / a.cy);
}

int32_t TintColor(int32_t color, double amount) {
  if (color > 0xFFFFFF) return color;
  int32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    double c = (color >> shift) & 0xFF;
    // With amount 1 a channel of 0 becomes (0 + 256) / 2 = 128; with amount -1 a channel of 255
    // becomes 256 / 2 = 128.
    double tinted = amount >= 0 ? (c + 256 * amount) / (1 + amount) : (c + 1) / (1 - amount);
    result |= static_cast<int32_t>(std::trunc(tinted)) << shift;
  }
  return result;
}

TExtCanvas::TExtCanvas() {
  // Builds the segment table of the default solid mask, so DashSegments is valid before any figure
  // is drawn.
  PrepareDash(false);
  ResetFont();
}

// --- Binding, units and scales ---------------------------------------------

void TExtCanvas::BeginPrint(gfx::TDeviceContext& canvas) {
  // Set before BeginDraw so that it takes the printer branch.
  BindState = 2;
  BeginDraw(canvas);
}

void TExtCanvas::BeginDraw(gfx::TDeviceContext& canvas) {
  Canvas = &canvas;
  gfx::DeviceCaps caps = canvas.Caps();
  if (BindState == 2) {
    // Square logical units at the smaller of the two printer resolutions.
    canvas.SetMapMode(gfx::MapMode::Anisotropic);
    SavedViewportOrg = canvas.SetViewportOrg({0, 0});
    SavedViewportExt = canvas.SetViewportExt({caps.horzRes, caps.vertRes});
    DeviceDpi = RoundOff(std::min(caps.logPixelsX, caps.logPixelsY));
    // The window extent makes both axes DeviceDpi logical units per inch: on a 600 x 300 dpi
    // printer DeviceDpi is 300 and the horizontal extent halves.
    SavedWindowExt = canvas.SetWindowExt(
        {caps.horzRes * DeviceDpi / caps.logPixelsX, caps.vertRes * DeviceDpi / caps.logPixelsY});
    ReferenceDpi = 300;
  } else {
    BindState = 1;
    SavedViewportOrg = canvas.GetViewportOrg();
    // On a screen DeviceDpi equals ReferenceDpi, so DpiRatio is 1.
    DeviceDpi = ReferenceDpi = caps.logPixelsY;
  }
  // Virtual, so a derived surface resets its own unit state here as well.
  SetUnit(0);
  FontDirty = true;
  SavedTextAlign = canvas.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
}

void TExtCanvas::EndDraw() {
  if (Canvas) {
    Canvas->SetTextAlign(SavedTextAlign);
    Canvas->SetViewportOrg(SavedViewportOrg);
    // The extents were only changed on a printer, so only then are they restored.
    if (IsPrinting()) {
      Canvas->SetViewportExt(SavedViewportExt);
      Canvas->SetWindowExt(SavedWindowExt);
    }
  }
  Canvas = nullptr;
  BindState = 0;
}

void TExtCanvas::SetUnit(int32_t unit) {
  // Units per inch for units 1 to 5, X then Y; row 0 is unused. At 300 dpi, unit 4 gives 300 /
  // 254, about 1.18 device units per user unit.
  static constexpr double kPerInch[6][2] = {
      {0, 0}, {10, 6}, {1440, 1440}, {25.4, 25.4}, {254, 254}, {1016, 1016}};
  UnitKind = unit;
  if (unit >= 1 && unit <= 5) {
    UnitFactorX = DeviceDpi / kPerInch[unit][0];
    UnitFactorY = DeviceDpi / kPerInch[unit][1];
    DpiRatio = ReferenceDpi > 0 ? double(DeviceDpi) / ReferenceDpi : 1;
  } else {
    UnitFactorX = UnitFactorY = 1;
    DpiRatio = 1;
  }
  FontUnitFactor = UnitFactorX;
  UpdateScales();
}

void TExtCanvas::UpdateScales() {
  // Pens grow only logarithmically when zooming in.
  PenScale = (Zoom > 1 ? std::log10(Zoom) + 1 : Zoom) * DpiRatio;
  ScaleX = UnitFactorX * Zoom;
  ScaleY = UnitFactorY * Zoom;
  FontUnitScale = FontUnitFactor * Zoom;
  // One mask bit is one reference pixel whatever the zoom.
  DashUnit = DpiRatio;
}

void TExtCanvas::SetZoom(double zoom) {
  Zoom = zoom;
  UpdateScales();
  // The font height depends on the zoom, so it is recomputed here as well.
  UpdateFontHeight();
}

void TExtCanvas::SetPaperZoom(int32_t formPaper, int32_t outputPaper) {
  // Throws ESettingsError before the zoom changes when either paper has no size.
  SetZoom(PaperFitZoom(formPaper, outputPaper));
}

Point TExtCanvas::DevicePoint(double x, double y) const {
  return {RoundOff(x * ScaleX), RoundOff(y * ScaleY)};
}

Rect TExtCanvas::DeviceRect(double x1, double y1, double x2, double y2) const {
  return {RoundOff(x1 * ScaleX), RoundOff(y1 * ScaleY), RoundOff(x2 * ScaleX), RoundOff(y2 * ScaleY)};
}

int32_t TExtCanvas::DevicePenWidth() const { return std::max(1, RoundOff(PenWidth * PenScale)); }

// --- Origins ---------------------------------------------------------------

Point TExtCanvas::PhysicalOffset() const {
  // Only in page-origin mode on a printer is the printable area's offset counted; otherwise it is
  // (0, 0).
  if (!PageOriginMode || !IsPrinting()) return {};
  gfx::DeviceCaps caps = Canvas->Caps();
  return {caps.physicalOffsetX, caps.physicalOffsetY};
}

void TExtCanvas::GetOrigin(TDblPoint& origin) {
  Point org = Canvas->GetViewportOrg();
  origin = {org.x / ScaleX, org.y / ScaleY};
}

void TExtCanvas::GetPageOrigin(TDblPoint& origin) {
  Point org = Canvas->GetViewportOrg();
  Point offset = PhysicalOffset();
  origin = {(org.x + offset.x) / ScaleX, (org.y + offset.y) / ScaleY};
}

void TExtCanvas::SetOrigin(TDblPoint& oldOrigin, double x, double y) {
  Point offset = PhysicalOffset();
  // The offset is taken off so that x and y count from the paper corner.
  Point old = Canvas->SetViewportOrg({RoundOff(x * ScaleX) - offset.x, RoundOff(y * ScaleY) - offset.y});
  oldOrigin = {old.x / ScaleX, old.y / ScaleY};
}
