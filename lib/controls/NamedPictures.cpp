#include "lib/controls/NamedPictures.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/Mark.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/rtl/StrUtils.h"

namespace gfx = rtl::gfx;

namespace {

// Item pictures of the style lists: the width makes a list 82 pixels wide;
// the hatches are taller, so that two rows of a hatch show.
constexpr int kItemWidth = 64, kItemHeight = 14, kHatchHeight = 20;

// The twelve markers of the mark list in the marker-file form (a shape
// count, then kind, size, pen and brush colour of each shape: kind 1
// circle, 2 square, 3 triangle, 4 plus; colour 0 the line, 1 the inside).
constexpr const char* kMarkers[] = {
    "  1  1 60  0  1",              // circle
    "  1  3 60  0  1",              // triangle
    "  1  2 50  0  1",              // square
    "  2  1 60  0  1  1 20  0  0",  // circle with a dot
    "  2  3 60  0  1  1 20  0  0",  // triangle with a dot
    "  2  2 50  0  1  1 20  0  0",  // square with a dot
    "  1  1 60  0  0",              // filled circle
    "  1  3 60  0  0",              // filled triangle
    "  1  2 50  0  0",              // filled square
    "  1  4 60  0  0",              // plus
    "  2  1 60  0  1  4 60  0  0",  // plus in a circle
    "  2  2 50  0  1  4 50  0  0",  // plus in a square
};

// A surface on dc in device pixels.
struct PixelCanvas {
  explicit PixelCanvas(gfx::TDeviceContext& dc) { canvas.BeginDraw(dc); }
  ~PixelCanvas() { canvas.EndDraw(); }
  TExtCanvas canvas;
};

// A line-and-marker code: line width, dash, marker number, marker size 3,
// black line, white inside, no halo.
std::string MarkCode(int width, int dash, int marker) {
  TMarkInfo mark;
  mark.SetLineWidth(width).SetLineStyle(dash).SetMarkerNo(marker).SetMarkerSize(3);
  mark.SetMainColorSel(0).SetSubColorSel(1).SetHaloColorSel(3);
  return mark.Code;
}

void DrawMarker(gfx::TDeviceContext& dc, int marker) {
  PixelCanvas p(dc);
  p.canvas.MarkerList.assign(std::begin(kMarkers), std::end(kMarkers));
  TMarkInfo mark;
  mark.Prepare(p.canvas, MarkCode(1, 0, marker), gfx::kBlack);
  mark.SizeFactor = -4;  // a size-60 shape gets a radius of 5 pixels
  mark.DrawMark(kItemWidth / 2, kItemHeight / 2);
}

void DrawLine(gfx::TDeviceContext& dc, int width, int dash) {
  PixelCanvas p(dc);
  TMarkInfo mark;
  mark.Prepare(p.canvas, MarkCode(width, dash, 0), gfx::kBlack);
  mark.DrawLine(2, kItemHeight / 2, kItemWidth - 2, kItemHeight / 2);
}

void DrawDash(gfx::TDeviceContext& dc, int dash) { DrawLine(dc, 1, dash); }
// The widths the line dialog's preview shows for its three widths.
void DrawWidth(gfx::TDeviceContext& dc, int width) { DrawLine(dc, width, 0); }

void DrawHatch(gfx::TDeviceContext& dc, int brushStyle) {
  PixelCanvas p(dc);
  p.canvas.SetPen(gfx::kBlack, 1, kDashSolid, 4);
  p.canvas.SetBrush(gfx::kBlack, static_cast<uint8_t>(brushStyle));
  p.canvas.Rectangle(2, 2, kItemWidth - 3, kHatchHeight - 3);
}

// The colour button's two glyphs side by side, normal then disabled: four
// coloured squares, greyed in the second. The corner pixels stay white.
void DrawColorButton(gfx::TDeviceContext& dc, int) {
  const gfx::Color colors[2][4] = {{gfx::Rgb(255, 0, 0), gfx::Rgb(0, 255, 0), gfx::Rgb(0, 0, 255), gfx::Rgb(255, 255, 0)},
                                   {0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0}};
  const gfx::Color outline[2] = {gfx::kBlack, 0x808080};
  for (int glyph = 0; glyph < 2; ++glyph) {
    dc.SelectPen({outline[glyph], 0});
    for (int k = 0; k < 4; ++k) {
      const int x = glyph * 12 + 1 + k % 2 * 5, y = 1 + k / 2 * 5;
      dc.SelectBrush({colors[glyph][k]});
      dc.Rectangle({x, y, x + 6, y + 6});
    }
  }
}

// The selection column's button, two glyphs side by side, normal then
// disabled: three rows of a check box and an item line, the boxes marked
// (select all) or empty (release all). The box insides are off-white, so
// that only the ground is transparent.
void DrawSelectionButton(gfx::TDeviceContext& dc, int marked) {
  struct Look {
    gfx::Color outline, mark, item;
  };
  const Look looks[2] = {{gfx::kBlack, 0x008000, 0x800000}, {0x808080, 0x808080, 0xC0C0C0}};
  for (int glyph = 0; glyph < 2; ++glyph) {
    const Look& look = looks[glyph];
    const int x = glyph * 16;
    for (const int y : {1, 6, 11}) {
      dc.SelectPen({look.outline, 0});
      dc.SelectBrush({0xFEFEFE});
      dc.Rectangle({x + 1, y, x + 6, y + 5});
      dc.SelectPen({look.item, 0});
      dc.SelectBrush({look.item});
      dc.Rectangle({x + 8, y + 2, x + 15, y + 3});
      if (!marked) continue;
      dc.SelectPen({look.mark, 0});
      dc.SelectBrush({look.mark});
      dc.Rectangle({x + 2, y + 1, x + 5, y + 4});
    }
  }
}

// The external scroll bar's buttons, two glyphs of 11 pixels side by side,
// normal then disabled: a triangle against a bar, pointing to the first
// (left, up) or to the last (right, down) position. The normal glyph is
// black with a grey shadow and an off-white light, the disabled one grey
// with an off-white shadow, so that only the ground is transparent.
// arg: bit 0 the last position, bit 1 vertical.
void DrawBarEndButton(gfx::TDeviceContext& dc, int arg) {
  constexpr int kSize = 11;
  const bool last = arg & 1, vertical = arg & 2;
  // The shape pointing left, mirrored and turned as asked.
  const auto at = [&](int x, int y, int glyph, int dx, int dy) {
    if (last) x = kSize - 1 - x;
    if (vertical) std::swap(x, y);
    return gfx::Point{glyph * kSize + x + dx, y + dy};
  };
  struct Pass {
    gfx::Color color;
    int dx, dy;
  };
  const Pass passes[2][3] = {{{0xFEFEFE, -1, -1}, {0x808080, 1, 1}, {gfx::kBlack, 0, 0}},
                             {{0xFEFEFE, 1, 1}, {0x808080, 0, 0}, {0x808080, 0, 0}}};
  for (int glyph = 0; glyph < 2; ++glyph)
    for (const Pass& pass : passes[glyph]) {
      dc.SelectPen({pass.color, 0});
      dc.SelectBrush({pass.color});
      const gfx::Point bar[] = {at(2, 2, glyph, pass.dx, pass.dy), at(3, 2, glyph, pass.dx, pass.dy),
                                at(3, 8, glyph, pass.dx, pass.dy), at(2, 8, glyph, pass.dx, pass.dy)};
      dc.Polygon(bar);
      const gfx::Point triangle[] = {at(8, 2, glyph, pass.dx, pass.dy), at(8, 8, glyph, pass.dx, pass.dy),
                                     at(5, 5, glyph, pass.dx, pass.dy)};
      dc.Polygon(triangle);
    }
}

struct Entry {
  const char* name;
  int width, height;
  void (*draw)(gfx::TDeviceContext&, int);
  int arg;
};

// Brush styles numbered as the device's.
constexpr int kSolid = 0, kHorizontal = 2, kVertical = 3, kFDiagonal = 4, kBDiagonal = 5, kCross = 6,
              kDiagCross = 7;

constexpr Entry kPictures[] = {
    {"SPBTNCOLOR", 24, 12, DrawColorButton, 0},
    {"SELECTALL", 32, 16, DrawSelectionButton, 1},
    {"RELEASEALL", 32, 16, DrawSelectionButton, 0},
    {"GMKCIRCLE", kItemWidth, kItemHeight, DrawMarker, 0},
    {"GMKTRIANGLE", kItemWidth, kItemHeight, DrawMarker, 1},
    {"GMKRECTANGLE", kItemWidth, kItemHeight, DrawMarker, 2},
    {"GMKDOTCIRCLE", kItemWidth, kItemHeight, DrawMarker, 3},
    {"GMKDOTTRIANGLE", kItemWidth, kItemHeight, DrawMarker, 4},
    {"GMKDOTRECTANGLE", kItemWidth, kItemHeight, DrawMarker, 5},
    {"GMKFILLCIRCLE", kItemWidth, kItemHeight, DrawMarker, 6},
    {"GMKFILLTRIANGLE", kItemWidth, kItemHeight, DrawMarker, 7},
    {"GMKFILLRECTANGLE", kItemWidth, kItemHeight, DrawMarker, 8},
    {"GMKPLUS", kItemWidth, kItemHeight, DrawMarker, 9},
    {"GMKPLUSCIRCLE", kItemWidth, kItemHeight, DrawMarker, 10},
    {"GMKPLUSRECTANGLE", kItemWidth, kItemHeight, DrawMarker, 11},
    {"GLSSOLID", kItemWidth, kItemHeight, DrawDash, 0},
    {"GLSDASH", kItemWidth, kItemHeight, DrawDash, 1},
    {"GLSDOT", kItemWidth, kItemHeight, DrawDash, 2},
    {"GLSDASHDOT", kItemWidth, kItemHeight, DrawDash, 3},
    {"GLSDASHDOTDOT", kItemWidth, kItemHeight, DrawDash, 4},
    {"GLWTHIN", kItemWidth, kItemHeight, DrawWidth, 1},
    {"GLWMIDDLE", kItemWidth, kItemHeight, DrawWidth, 3},
    {"GLWTHICK", kItemWidth, kItemHeight, DrawWidth, 5},
    {"GBSSOLID", kItemWidth, kHatchHeight, DrawHatch, kSolid},
    {"GBSBDIAGONAL", kItemWidth, kHatchHeight, DrawHatch, kBDiagonal},
    {"GBSFDIAGONAL", kItemWidth, kHatchHeight, DrawHatch, kFDiagonal},
    {"GBSCROSS", kItemWidth, kHatchHeight, DrawHatch, kCross},
    {"GBSDIAGCROSS", kItemWidth, kHatchHeight, DrawHatch, kDiagCross},
    {"GBSHORIZONTAL", kItemWidth, kHatchHeight, DrawHatch, kHorizontal},
    {"GBSVERTICAL", kItemWidth, kHatchHeight, DrawHatch, kVertical},
    {"EXBARFIRSTH", 22, 11, DrawBarEndButton, 0},
    {"EXBARLASTH", 22, 11, DrawBarEndButton, 1},
    {"EXBARFIRSTV", 22, 11, DrawBarEndButton, 2},
    {"EXBARLASTV", 22, 11, DrawBarEndButton, 3},
};

const Entry* Find(std::string_view name) {
  for (const Entry& e : kPictures)
    if (rtl::SameText(e.name, name)) return &e;
  return nullptr;
}

}  // namespace

bool NamedPictureSize(std::string_view name, gfx::Size& size) {
  const Entry* e = Find(name);
  if (e) size = {e->width, e->height};
  return e != nullptr;
}

bool DrawNamedPicture(std::string_view name, gfx::TDeviceContext& dc) {
  const Entry* e = Find(name);
  if (!e) return false;
  const int level = dc.SaveDC();
  dc.SelectPen({gfx::kWhite, 0, gfx::PenStyle::Null});
  dc.SelectBrush({gfx::kWhite});
  dc.Rectangle({0, 0, e->width + 1, e->height + 1});
  e->draw(dc, e->arg);
  dc.RestoreDC(level);
  return true;
}

const gfx::Bitmap* NamedPicture(std::string_view name) {
  static std::map<std::string, gfx::Bitmap> drawn;
  const Entry* e = Find(name);
  if (!e) return nullptr;
  auto found = drawn.find(e->name);
  if (found != drawn.end()) return &found->second;
  std::unique_ptr<gfx::TCairoDevice> device = gfx::TCairoDevice::Image(gfx::ScreenCaps(e->width, e->height));
  gfx::TDeviceContext dc(*device);
  dc.StartPage();
  DrawNamedPicture(e->name, dc);
  return &drawn.emplace(e->name, device->Pixels()).first->second;
}
