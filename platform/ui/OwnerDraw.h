// Drawing a control through our device context, so that screen and paper
// share one drawing and text engine: the routine draws on a device context
// over a cairo picture of the area to paint, and the picture is painted
// with QPainter at the device pixel ratio of the painter's device.
#pragma once

#include <functional>

#include <QWidget>

namespace rtl::gfx {
class TDeviceContext;
}

class QPainter;

namespace rtl::ui {

// A drawing routine. The context maps the painter's coordinates (the
// classic pixels of the widget) onto the picture's pixels; text and pens
// are in those coordinates. A routine that sets another mapping draws in
// the picture's pixels. The picture starts white.
using TDrawRoutine = std::function<void(gfx::TDeviceContext& dc)>;

// Paints the area (in the painter's coordinates) as the routine draws it.
void DrawThroughDevice(QPainter& painter, const QRect& area, const TDrawRoutine& draw);

// The classic paint box: a widget that OnPaint draws.
class TPaintBox : public QWidget {
public:
  // Throws ESettingsError without a QApplication.
  explicit TPaintBox(QWidget* parent = nullptr);

  std::function<void(QWidget* Sender, gfx::TDeviceContext& Canvas)> OnPaint;

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rtl::ui
