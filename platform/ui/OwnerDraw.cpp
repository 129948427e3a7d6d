/*
 * Paints a region of a widget by letting a drawing routine draw through a device context onto an
 * off-screen cairo image at the painter's device resolution. The image's pixels are then copied
 * into a QImage, which QPainter draws over the region. TPaintBox sends each of its paint events
 * through this path to its OnPaint handler.
 */
#include "platform/ui/OwnerDraw.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Application.h"

namespace rtl::ui {

namespace {

// Logical units per device pixel are set through extents of this many units.
constexpr int kScaleUnits = 1000;

}  // namespace

void DrawThroughDevice(QPainter& painter, const QRect& area, const TDrawRoutine& draw) {
  if (area.isEmpty()) return;
  const qreal ratio = painter.device()->devicePixelRatioF();
  // Rounding up makes the picture cover the whole area at fractional ratios: 101 pixels wide at
  // 1.5 gives 151.5, which becomes 152.
  const int width = static_cast<int>(std::ceil(area.width() * ratio));
  const int height = static_cast<int>(std::ceil(area.height() * ratio));
  std::unique_ptr<gfx::TCairoDevice> device = gfx::TCairoDevice::Image(gfx::ScreenCaps(width, height));
  device->StartPage();
  gfx::TDeviceContext dc(*device);
  if (ratio != 1) {
    dc.SetMapMode(gfx::MapMode::Anisotropic);
    dc.SetWindowExt({kScaleUnits, kScaleUnits});
    // At ratio 1.5 the window's 1000 units map onto 1500 viewport units, so each logical unit
    // covers 1.5 device pixels; working in thousands lets the ratio survive rounding to whole
    // extents.
    const int scaled = static_cast<int>(std::lround(kScaleUnits * ratio));
    dc.SetViewportExt({scaled, scaled});
  }
  // Putting the window origin at the area's top-left lets the routine draw in widget coordinates,
  // while only the area itself lands in the picture.
  dc.SetWindowOrg({area.left(), area.top()});
  RunHandler([&] { draw(dc); });
  const gfx::Bitmap pixels = device->Pixels();
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Format_RGB32 expects the top byte to be 0xFF, so every pixel is made opaque.
    for (int x = 0; x < pixels.width; ++x) line[x] = 0xFF000000 | pixels.At(x, y);
  }
  // With the ratio set, drawImage places the picture at the area's logical size instead of its
  // pixel size.
  image.setDevicePixelRatio(ratio);
  painter.drawImage(area.topLeft(), image);
}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(CheckedParent(parent)) {}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  DrawThroughDevice(painter, event->rect(), [this](gfx::TDeviceContext& dc) {
    if (OnPaint) OnPaint(this, dc);
  });
}

}  // namespace rtl::ui
