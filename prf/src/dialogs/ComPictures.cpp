/*
 * Draws the small preview pictures of the common-settings dialog. MakeComPicture makes a paint box
 * whose paint handler calls Draw with the box's current size. Draw first clears the whole box to
 * light grey, then picks by kind a chart (Chart), a road sketch (Sketch) or a single box. All
 * drawing uses the box's own pixels from its top left. Sketch takes its fill, line and mark
 * colours from TSketchColors, where kNoColor selects a clear brush so only outlines are drawn.
 */
#include "prf/src/dialogs/ComPictures.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/ui/OwnerDraw.h"

namespace gfx = rtl::gfx;

namespace {

struct TSketchColors {
  gfx::Color fill, line, mark;
};

void Box(gfx::TDeviceContext& dc, const gfx::Rect& box, gfx::Color line, gfx::Color fill) {
  dc.SelectPen({line, 1, gfx::PenStyle::Solid});
  // A kNoColor fill gets a clear brush, so only the one-pixel outline appears and the background
  // shows through.
  dc.SelectBrush({fill, fill == gfx::kNoColor ? gfx::BrushStyle::Clear : gfx::BrushStyle::Solid});
  dc.Rectangle(box);
}

// A chart of width w in a box: its frame, a centre line and a data line.
void Chart(gfx::TDeviceContext& dc, int w, int h) {
  Box(dc, {1, 1, w - 1, h - 1}, gfx::Rgb(128, 128, 128), gfx::kWhite);
  dc.SelectPen({gfx::Rgb(0, 128, 0), 1, gfx::PenStyle::Solid});
  dc.MoveTo({2, h / 2});
  dc.LineTo({w - 2, h / 2});
  std::vector<gfx::Point> line;
  // Aims for about one point every 6 pixels but never fewer than 2 steps (3 points): w = 60 gives
  // 54 / 6 = 9 steps, while w = 10 gives 4 / 6 = 0, raised to 2.
  const int steps = std::max(2, (w - 6) / 6);
  for (int i = 0; i <= steps; ++i)
    line.push_back({3 + i * (w - 6) / steps, h / 2 + (i % 2 ? -(h / 4) : h / 5)});
  dc.SelectPen({gfx::Rgb(0, 0, 255), 1, gfx::PenStyle::Solid});
  dc.Polyline(line);
}

// A plan of a road: its outline filled, a boxed item symbol and a mark.
void Sketch(gfx::TDeviceContext& dc, int w, int h, const TSketchColors& colors) {
  // A four-point outline from the bottom left, up to a top edge between w/3 and w-3, and back down
  // at 2w/3.
  const std::vector<gfx::Point> road{{2, h - 3}, {w / 3, 3}, {w - 3, 3}, {2 * w / 3, h - 3}};
  dc.SelectPen({colors.line, 1, gfx::PenStyle::Solid});
  dc.SelectBrush({colors.fill, colors.fill == gfx::kNoColor ? gfx::BrushStyle::Clear : gfx::BrushStyle::Solid});
  dc.Polygon(road);
  // A 9 by 9 mark centred in the box: w = 60 gives x from 26 to 35.
  Box(dc, {w / 2 - 4, h / 2 - 4, w / 2 + 5, h / 2 + 5}, colors.line, colors.mark);
}

void Draw(gfx::TDeviceContext& dc, TComPicture picture, int w, int h) {
  const gfx::Color background = gfx::Rgb(240, 240, 240);
  // Clearing the full box first lets each repaint start from the same background, including the
  // area a narrow chart leaves empty.
  Box(dc, {0, 0, w, h}, background, background);
  switch (picture) {
    case TComPicture::GraphNormal: Chart(dc, w, h); break;
    // The chart is drawn into the left three fifths only: w = 50 gives a 30-pixel chart, with the
    // rest left as background.
    case TComPicture::GraphNarrow: Chart(dc, w * 3 / 5, h); break;
    case TComPicture::SketchColor:
      Sketch(dc, w, h, {gfx::Rgb(255, 236, 160), gfx::Rgb(200, 0, 0), gfx::Rgb(0, 160, 255)});
      break;
    case TComPicture::SketchGray:
      Sketch(dc, w, h, {gfx::Rgb(228, 228, 228), gfx::Rgb(80, 80, 80), gfx::Rgb(150, 150, 150)});
      break;
    case TComPicture::SketchMono: Sketch(dc, w, h, {gfx::kNoColor, gfx::kBlack, gfx::kNoColor}); break;
    case TComPicture::SymbolFill:
      Sketch(dc, w, h, {gfx::kNoColor, gfx::kBlack, gfx::Rgb(255, 0, 0)});
      break;
    case TComPicture::SymbolNone: Sketch(dc, w, h, {gfx::kNoColor, gfx::kBlack, gfx::kWhite}); break;
    // A 7-pixel square round the centre, against the full-size frame of Magnify.
    case TComPicture::Reduce: Box(dc, {w / 2 - 3, h / 2 - 3, w / 2 + 4, h / 2 + 4}, gfx::kBlack, gfx::kWhite); break;
    case TComPicture::Magnify: Box(dc, {1, 1, w - 1, h - 1}, gfx::kBlack, gfx::kWhite); break;
  }
}

}  // namespace

rtl::ui::TPaintBox* MakeComPicture(QWidget* parent, TComPicture picture, const QRect& geometry) {
  auto* box = new rtl::ui::TPaintBox(parent);
  box->setGeometry(geometry);
  // The size is read from the box at each paint, so the picture follows any later change of
  // geometry.
  box->OnPaint = [box, picture](QWidget*, gfx::TDeviceContext& dc) { Draw(dc, picture, box->width(), box->height()); };
  return box;
}
