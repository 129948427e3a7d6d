#include "lib/controls/Marker.h"

#include <array>
#include <vector>

#include "platform/ui/Color.h"

namespace gfx = rtl::gfx;
using rtl::ui::clBtnShadow;
using rtl::ui::clGrayText;
using rtl::ui::TColor;

namespace {

enum class Shape : uint8_t { Triangle, RoundSquare, Cross };

// One drawing of a shape: outline colour and fill (clNone: unfilled);
// system colours are those of the platform.
struct Pass {
  TColor pen;
  TColor fill;
};

// How a kind is drawn: its shape, how far below the given point its first
// pass lies, and the two passes (the second one pixel up and to the left).
struct Look {
  Shape shape;
  int dy;
  Pass first, second;
};

constexpr TColor kNone = rtl::ui::clNone;

// Indexed by TMarkKind from mkUnTriangle on.
constexpr std::array<Look, 6> kLooks{{
    {Shape::Triangle, 1, {gfx::kWhite, kNone}, {clGrayText, kNone}},
    {Shape::Triangle, 0, {clBtnShadow, kNone}, {gfx::kWhite, 0x808000}},
    {Shape::RoundSquare, 0, {gfx::kWhite, kNone}, {clGrayText, kNone}},
    {Shape::RoundSquare, 0, {clBtnShadow, kNone}, {gfx::kWhite, 0xFF0000}},
    {Shape::Cross, 0, {gfx::kWhite, kNone}, {clGrayText, kNone}},
    {Shape::Cross, 0, {gfx::kWhite, kNone}, {gfx::kBlack, kNone}},
}};

// The outline of the square (x-4, y-4)-(x+5, y+5) with corners of size 4:
// each corner is cut by one diagonal pixel, as a round corner of radius 2
// falls on the pixel grid.
std::vector<gfx::Point> RoundSquare(int x, int y) {
  const int l = x - 4, t = y - 4, r = x + 4, b = y + 4;  // the outline's own pixels
  return {{l + 2, t}, {r - 2, t}, {r - 1, t + 1}, {r, t + 2}, {r, b - 2}, {r - 1, b - 1},
          {r - 2, b}, {l + 2, b}, {l + 1, b - 1}, {l, b - 2}, {l, t + 2}, {l + 1, t + 1}};
}

void DrawShape(gfx::TDeviceContext& dc, Shape shape, int x, int y, const Pass& pass) {
  dc.SelectPen({rtl::ui::ColorToRGB(pass.pen), 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
  dc.SelectBrush(pass.fill == kNone ? gfx::Brush{gfx::kWhite, gfx::BrushStyle::Clear}
                                    : gfx::Brush{rtl::ui::ColorToRGB(pass.fill), gfx::BrushStyle::Solid});
  switch (shape) {
    case Shape::Triangle: {
      const gfx::Point points[] = {{x + 6, y - 1}, {x - 5, y - 6}, {x - 5, y + 5}, {x + 6, y}};
      dc.Polygon(points);
      break;
    }
    case Shape::RoundSquare:
      dc.Polygon(RoundSquare(x, y));
      break;
    case Shape::Cross: {
      const gfx::Point down[] = {{x - 4, y - 4}, {x + 5, y + 5}};
      const gfx::Point up[] = {{x + 5, y - 4}, {x - 4, y + 5}};
      dc.Polyline(down);
      dc.Polyline(up);
      break;
    }
  }
}

}  // namespace

void DrawMarkAt(int X, int Y, TMarkKind Kind, gfx::TDeviceContext& Canvas) {
  if (Kind == mkNone || Kind > mkCrossLine) return;
  const Look& look = kLooks[Kind - mkUnTriangle];
  const int saved = Canvas.SaveDC();
  const int y = Y + look.dy;
  DrawShape(Canvas, look.shape, X, y, look.first);
  DrawShape(Canvas, look.shape, X - 1, y - 1, look.second);
  Canvas.RestoreDC(saved);
}

void DrawMarkInRect(const gfx::Rect& Rect, uint8_t Position, TMarkKind Kind, gfx::TDeviceContext& Canvas) {
  const int p = Position & 0x7F;
  if (p > 8) return;
  const int xs[] = {Rect.left + 10, (Rect.left + Rect.right - 1) / 2 + 1, Rect.right - 11};
  const int ys[] = {Rect.top + 10, (Rect.top + Rect.bottom - 1) / 2 + 1, Rect.bottom - 11};
  DrawMarkAt(xs[p % 3], ys[p / 3], Kind, Canvas);
}
