/*
 * Keeps drawing routines in order and replays all of them at each paint, so the picture survives
 * repaints until Clear. Each change calls update() to schedule a repaint. A transparent image is
 * first drawn into an off-screen ARGB image at the screen's pixel ratio, and its opaque white
 * pixels are then made fully transparent before it is copied onto the widget.
 */
#include "prf/src/dialogs/Image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "lib/drawing/GraphicUtils.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Application.h"

TImage::TImage(QWidget* parent) : QWidget(rtl::ui::CheckedParent(parent)) {}

void TImage::Draw(rtl::ui::TDrawRoutine draw) {
  draws_.push_back(std::move(draw));
  update();
}

void TImage::Clear() {
  draws_.clear();
  update();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void TImage::paintEvent(QPaintEvent* event) {
  // When blank, nothing is painted, so what lies below shows through.
  if (draws_.empty()) return;
  const auto drawAll = [this](rtl::gfx::TDeviceContext& dc) {
    for (const rtl::ui::TDrawRoutine& draw : draws_) draw(dc);
  };
  QPainter painter(this);
  if (!transparent_) {
    rtl::ui::DrawThroughDevice(painter, event->rect(), drawAll);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // The size is scaled by the device pixel ratio to keep the picture sharp; 140 x 140 at ratio 2
  // gives 280 x 280 pixels.
  QImage picture((size() * ratio), QImage::Format_ARGB32);
  picture.setDevicePixelRatio(ratio);
  {
    QPainter onPicture(&picture);
    rtl::ui::DrawThroughDevice(onPicture, rect(), drawAll);
  }
  // Only exact opaque white (0xFFFFFFFF) becomes transparent; near-white pixels stay as drawn.
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == 0xFFFFFFFF) line[x] = 0;
  }
  painter.drawImage(QPoint(0, 0), picture);
}

void FillWhite(TImage& image) {
  const rtl::gfx::Rect client{0, 0, image.width(), image.height()};
  // The image is cleared first, so routines do not pile up across refills; the rectangle is taken
  // now, so a later resize is not followed.
  image.Clear();
  image.Draw([client](rtl::gfx::TDeviceContext& dc) {
    dc.SelectPen({rtl::gfx::kWhite, 0, rtl::gfx::PenStyle::Solid, rtl::gfx::RasterOp::Copy});
    dc.SelectBrush({rtl::gfx::kWhite, rtl::gfx::BrushStyle::Solid});
    dc.Rectangle(client);
  });
}

void DrawPictureIn(TImage& image, std::shared_ptr<TGraphic> picture, const rtl::gfx::Rect& rect) {
  // The routine shares ownership of picture, which keeps it alive as long as the image holds the
  // drawing.
  image.Draw([picture = std::move(picture), rect](rtl::gfx::TDeviceContext& dc) { DrawGraphicInRect(dc, rect, *picture); });
}
