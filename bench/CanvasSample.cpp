// Draws a sample page with every figure kind of the drawing surface: an A4
// form printed on A4 and, fitted, on A3, each as a PDF file and a PNG picture.
//
//   canvas_sample <output folder>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"

namespace gfx = rtl::gfx;

namespace {

// Angles passed to the canvas below are built from kPi, so they are in radians.
constexpr double kPi = std::numbers::pi;
// Each colour keeps red in the low byte and blue in the high byte (kRed = 0x0000FF, kBlue =
// 0xFF0000), so a new colour must follow the same byte order.
constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x00A000, kBlue = 0xFF0000,
                  kOrange = 0x0080FF, kGrey = 0x808080;

// TextOut takes its point as a two-element array and needs a TDblPoint argument; captions do not
// use that point.
void Caption(TExtCanvas& c, double x, double y, const std::string& text) {
  TDblPoint size;
  const double at[2] = {x, y};
  c.TextOut(at, text, size);
}

// Six solid pens of widths 1 to 6 sit 3 mm apart, from y + 5 to y + 20. Beside them the five
// standard dash masks are drawn twice: in blue at width 1 from y + 5, and in red at width 4 from y
// + 21 in 2.5 mm steps, so each mask is seen on a thin and a thick pen.
void Lines(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "線の太さと破線 (widths and dash masks)");
  for (int i = 0; i < 6; ++i) {
    c.SetPen(kBlack, 1 + i, kDashSolid, 4);
    c.Line(x, y + 5 + 3 * i, x + 40, y + 5 + 3 * i);
  }
  for (int i = 0; i < 5; ++i) {
    c.SetPen(kBlue, 1, kStandardDashMasks[i], 4);
    c.Line(x + 45, y + 5 + 3 * i, x + 85, y + 5 + 3 * i);
    c.SetPen(kRed, 4, kStandardDashMasks[i], 4);
    c.Line(x + 45, y + 21 + 2.5 * i, x + 85, y + 21 + 2.5 * i);
  }
}

// One MoveTo and 16 LineTo calls make a single zigzag path, with 5 mm x steps, odd vertices at y +
// 8 and even ones at y + 25, so the dash-dash-dot pattern can be followed through every vertex of
// one path.
void JoinedDashes(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "連続する破線 (dash phase across vertices)");
  c.SetPen(kBlack, 3, kDashDashDot, 4);
  c.MoveTo(x, y + 25);
  for (int i = 1; i <= 16; ++i) c.LineTo(x + 5 * i, y + (i % 2 ? 8 : 25));
}

// Brush styles 0 to 7 fill a 4 by 2 grid of 18 by 10 mm boxes at 21 mm and 12 mm pitch; style 5,
// for example, lands in column 1, row 1, at (x + 21, y + 16). Style 0 is orange and the rest are
// green.
void Rectangles(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "矩形と塗り (rectangles, fills, hatches)");
  c.SetPen(kBlack, 1, kDashSolid, 4);
  for (uint8_t style = 0; style < 8; ++style) {
    c.SetBrush(style == 0 ? kOrange : kGreen, style);
    double left = x + (style % 4) * 21, top = y + 4 + (style / 4) * 12;
    c.Rectangle(left, top, left + 18, top + 10);
  }
  // The red dash-dot bar ends at x + 81, which is 3 × 21 + 18, the right edge of the fourth column
  // of boxes.
  c.SetBrush(0, 1);
  c.SetPen(kRed, 2, kDashDot, 4);
  c.Rectangle(x, y + 28, x + 81, y + 32);
}

void Polygons(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "多角形 (polygons, even-odd fill)");
  std::vector<TDblPoint> star;
  // Six vertices at angles π/2 + i·4π/5 on a 14 mm circle about (x + 17, y + 19) jump two pentagon
  // corners at a time to give a pentagram; i = 5 returns to π/2 + 4π, the first vertex, so the
  // outline closes. The sine is subtracted so the first vertex sits above the centre, with y
  // growing down the page.
  for (int i = 0; i <= 5; ++i) {
    double a = kPi / 2 + i * 4 * kPi / 5;
    star.push_back({x + 17 + 14 * std::cos(a), y + 19 - 14 * std::sin(a)});
  }
  c.SetBrush(kOrange, 0);
  c.SetPen(kBlack, 2, kDashSolid, 4);
  // The star's outline crosses itself, so under the even-odd fill named in the caption its inner
  // pentagon is left unfilled.
  c.Polygon(star);
  c.SetBrush(0, 1);
  c.SetPen(kBlue, 3, kDashDash, 4);
  const std::vector<TDblPoint> open{{x + 40, y + 30}, {x + 50, y + 6}, {x + 62, y + 28}, {x + 80, y + 8}};
  c.Polygon(open);
}

// CircleByDiameter is given the two ends of a diameter, x + 64 and x + 82, which gives centre x +
// 73 and radius 9: the same size and 21 mm spacing as the three circles drawn with Circle.
void Circles(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "円 (circles)");
  c.SetBrush(0, 1);
  c.SetPen(kBlack, 1, kDashSolid, 4);
  c.Circle(x + 10, y + 17, 9);
  c.SetPen(kRed, 6, kDashSolid, 4);
  c.Circle(x + 31, y + 17, 9);
  c.SetPen(kBlue, 2, kDashDash, 4);
  c.Circle(x + 52, y + 17, 9);
  c.SetBrush(kGreen, 0);
  c.SetPen(kBlack, 3, kDashDot, 4);
  c.CircleByDiameter(x + 64, y + 17, x + 82, y + 17);
}

// The centres match the circles (x + 10, 31, 52, 73). Arc takes a start and an end angle, while
// ArcSweep takes a start and a signed sweep, here from π turning by −1.5π. The last arc is drawn
// under an orange brush, for the pie named in the caption.
void Arcs(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "円弧 (arcs and pies)");
  c.SetBrush(0, 1);
  c.SetPen(kBlack, 1, kDashSolid, 4);
  c.Arc(x + 10, y + 18, 9, kPi / 4, 7 * kPi / 4);
  c.SetPen(kRed, 5, kDashDash, 4);
  c.ArcSweep(x + 31, y + 18, 9, kPi, -1.5 * kPi);
  c.SetPen(kBlue, 3, kDashSolid, 4);
  c.Arc(x + 52, y + 18, 9, 0, kPi);
  c.SetBrush(kOrange, 0);
  c.SetPen(kBlack, 1, kDashSolid, 4);
  c.Arc(x + 73, y + 18, 9, kPi / 6, 3 * kPi / 2);
}

// The middle ellipse keeps the first one's 11 and 6 but has a last argument of π/6, the 30° turn
// the caption calls rotated.
void Ellipses(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "楕円 (ellipses, rotated, elliptic arcs)");
  c.SetBrush(kGreen, 0);
  c.SetPen(kBlack, 1, kDashSolid, 4);
  c.Ellipse(x + 12, y + 18, 11, 6, 0);
  c.SetBrush(0, 1);
  c.SetPen(kRed, 3, kDashDashDotDot, 4);
  c.Ellipse(x + 38, y + 18, 11, 6, kPi / 6);
  c.SetPen(kBlue, 4, kDashSolid, 4);
  c.EllipseArc(x + 65, y + 18, 14, 8, 0, 1.5 * kPi, -kPi / 8);
}

// The red dashed curve is the black one moved 3 mm right, so solid and dashed strokes of the same
// points lie side by side. The drop spline ends on its first point, which closes the shape under
// the orange brush.
void Curves(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "ベジェ曲線とスプライン (Bezier curves, splines)");
  c.SetBrush(0, 1);
  const std::vector<TDblPoint> bezier{{x, y + 28},      {x + 5, y + 2},   {x + 15, y + 2},
                                      {x + 20, y + 20}, {x + 25, y + 36}, {x + 35, y + 6},
                                      {x + 40, y + 14}};
  c.SetPen(kBlack, 1, kDashSolid, 4);
  c.PolyBezier(bezier);
  c.SetPen(kRed, 3, kDashDash, 4);
  std::vector<TDblPoint> lower = bezier;
  for (TDblPoint& p : lower) p.X += 3;
  c.PolyBezier(lower);
  c.SetPen(kBlue, 2, kDashSolid, 4);
  const std::vector<TDblPoint> spline{{x + 46, y + 28}, {x + 52, y + 8}, {x + 60, y + 24}, {x + 68, y + 6},
                                      {x + 76, y + 26}};
  c.Spline(spline);
  c.SetBrush(kOrange, 0);
  c.SetPen(kBlack, 1, kDashSolid, 4);
  const std::vector<TDblPoint> drop{{x + 80, y + 10}, {x + 90, y + 10}, {x + 90, y + 28},
                                    {x + 80, y + 28}, {x + 75, y + 20}, {x + 80, y + 10}};
  c.Spline(drop);
  c.SetPen(kNoColor, 1, kDashSolid, 4);
  c.SetBrush(kBlue, 0);
  c.FillBezier(std::vector<TDblPoint>{{x + 95, y + 28}, {x + 95, y + 4}, {x + 110, y + 4}, {x + 110, y + 28},
                                      {x + 105, y + 20}, {x + 100, y + 20}, {x + 95, y + 28}});
}

// The five definitions, selected by index 0 to 4, are drawn every 16 mm on top of a grey line at y
// + 17, so each marker is seen against the line for the halo named in the caption.
void Markers(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "マーカー (markers with halo)");
  c.MarkerList = {"  1  1 10  0  1", "  1  2 10  0  1", "  1  3 10  0  1", "  1  4 10  0  0",
                  "  2  1 10  0  1  1  5  0  0"};
  c.SetPen(kGrey, 1, kDashSolid, 4);
  c.Line(x, y + 17, x + 80, y + 17);
  for (int i = 0; i < 5; ++i) {
    c.SelectMarker(i, kRed, 8, 2, 0xFFFFFF, kBlue);
    c.DrawMarker(x + 8 + 16 * i, y + 17);
  }
}

// Eight boxes 9 mm wide at 10 mm pitch are filled with TintColor of blue at amounts −2 to 4; the
// fourth box has amount 0.
void Tints(TExtCanvas& c, double x, double y) {
  Caption(c, x, y, "色の明暗 (tints)");
  c.SetPen(kNoColor, 1, kDashSolid, 4);
  const double amounts[] = {-2, -1, -0.5, 0, 0.5, 1, 2, 4};
  for (int i = 0; i < 8; ++i) {
    c.SetBrush(TintColor(kBlue, amounts[i]), 0);
    c.Rectangle(x + 10 * i, y + 6, x + 10 * i + 9, y + 20);
  }
}

// The form: A4 portrait in millimetres from the corner of the paper.
void DrawForm(TExtCanvas& c) {
  // The frame from 10 to 200 by 10 to 287 leaves a 10 mm margin inside the 210 by 297 mm A4 sheet.
  c.SetUnit(3);
  c.SetFontName("ＭＳ 明朝");
  c.SetFontSizeUnits(3.5);
  c.SetTextColor(kBlack, kNoColor);
  TDblPoint old;
  c.SetOrigin(old, 0, 0);
  c.SetBrush(0, 1);
  c.SetPen(kBlack, 3, kDashSolid, 4);
  c.Rectangle(10, 10, 200, 287);
  // The title uses size 6, and every caption after it uses 3.2.
  c.SetFontSizeUnits(6);
  Caption(c, 15, 22, "描画面の見本 (drawing surface sample)");
  c.SetFontSizeUnits(3.2);
  using Cell = void (*)(TExtCanvas&, double, double);
  const Cell cells[] = {Lines, JoinedDashes, Rectangles, Polygons, Circles, Arcs, Ellipses, Markers, Tints};
  // Nine cells fill two columns 95 mm apart and rows 42 mm apart, left to right; cell i = 8
  // (Tints) lands in column 0, row 4, at (15, 203). Curves reaches x + 110, wider than a column,
  // so it gets row 5 alone at y = 245, and its lowest point, 245 + 36 = 281, stays inside the
  // frame's 287.
  for (size_t i = 0; i < std::size(cells); ++i) cells[i](c, 15 + (i % 2) * 95, 35 + (i / 2) * 42);
  Curves(c, 15, 35 + 5 * 42);
}

// Each call builds its own context and canvas, so no setting carries from one output to the next.
// SetPaperZoom runs between BeginPrint and the drawing, with 4, the code main pairs with A4, as
// the form's paper and outputPaper as the sheet to fit onto.
void Print(gfx::TDevice& device, int32_t outputPaper) {
  gfx::TDeviceContext dc(device);
  TExtCanvas canvas;
  canvas.PageOriginMode = true;
  device.StartPage();
  canvas.BeginPrint(dc);
  canvas.SetPaperZoom(4, outputPaper);
  DrawForm(canvas);
  canvas.EndDraw();
  device.EndPage();
}

}  // namespace

// A wrong argument count exits with 2. For each sheet the same form goes to a 600 dpi PDF,
// completed with Finish, and to a 150 dpi image saved as PNG, giving a4.pdf, a4.png, a3.pdf and
// a3.png.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: canvas_sample <output folder>\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  struct Sheet {
    const char* name;
    gfx::Paper paper;
    int32_t code;
  };
  for (const Sheet& s : {Sheet{"a4", gfx::Paper::A4, 4}, Sheet{"a3", gfx::Paper::A3, 3}}) {
    auto pdf = gfx::TCairoDevice::Pdf((out / (std::string(s.name) + ".pdf")).string(),
                                      gfx::PrinterCaps(s.paper, false, 600));
    Print(*pdf, s.code);
    pdf->Finish();
    auto png = gfx::TCairoDevice::Image(gfx::PrinterCaps(s.paper, false, 150));
    Print(*png, s.code);
    png->WritePng((out / (std::string(s.name) + ".png")).string());
  }
  return 0;
}
