/*
 * A toggle box drawn as a frame in color_, filled with backColor_, with a diagonal from
 * bottom-left to top-right. A filter on the box itself flips the checked state when a left press
 * on the box is released inside it. Painting goes through a device context, so Paint can also draw
 * on a context a caller supplies.
 */
#include "lib/controls/Inkanran.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "lib/controls/EventFiring.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Events.h"

namespace gfx = rtl::gfx;

TInkanran::TInkanran(QWidget* parent) : rtl::ui::TPaintBox(parent) {
  resize(65, 60);
  // Installed after the box's event properties, so this filter sees a
  // click before OnClick fires.
  rtl::ui::Events(this);
  installEventFilter(this);
}

void TInkanran::SetChecked(bool checked) {
  checked_ = checked;
  // repaint paints at once, unlike the update in the colour setters, so the new state shows before
  // the click's OnClick handler runs.
  repaint();
}

void TInkanran::SetColor(rtl::ui::TColor color) {
  color_ = color;
  update();
}

void TInkanran::SetLineColor(rtl::ui::TColor color) {
  lineColor_ = color;
  update();
}

void TInkanran::SetBackColor(rtl::ui::TColor color) {
  backColor_ = color;
  update();
}

void TInkanran::Paint(gfx::TDeviceContext& dc) {
  const int w = width(), h = height();
  dc.SelectPen({rtl::ui::ColorToRGB(color_)});
  dc.SelectBrush({rtl::ui::ColorToRGB(backColor_)});
  dc.Rectangle({0, 0, w, h});
  // When unchecked, the diagonal is drawn in the fill colour, so it disappears into the
  // background.
  dc.SelectPen({rtl::ui::ColorToRGB(checked_ ? lineColor_ : backColor_)});
  dc.MoveTo({0, h});
  dc.LineTo({w, 0});
  // OnPaint runs after the box's own drawing, so a handler draws on top of it.
  FireHandler(OnPaint, this, dc);
}

void TInkanran::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  rtl::ui::DrawThroughDevice(painter, event->rect(), [this](gfx::TDeviceContext& dc) { Paint(dc); });
}

bool TInkanran::eventFilter(QObject* watched, QEvent* event) {
  // A disabled box takes no click.
  if (watched != this || rtl::ui::RefusedInput(this, event)) return false;
  // pressed_ marks that the left press began on the box.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    pressed_ = true;
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A press that is dragged off the box and released outside toggles nothing.
    const bool click = pressed_ && rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    pressed_ = false;
    if (click) SetChecked(!checked_);
  }
  // The event is never consumed, so OnClick and Qt still see it.
  return false;
}
