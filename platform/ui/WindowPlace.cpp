/*
 * Places windows on the desktop: the work area of the screen at a point, the frame read afresh
 * from the native window, and a client place moved so its framed window stays on that area.
 */
#include "platform/ui/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace rtl::ui {

QRect WorkArea(const QWidget& form, const QPoint& at) {
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = form.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The window's own margins, asked afresh: the widget's copy of them is taken
// at its moves and resizes and misses a frame the window manager adds later.
QMargins FrameMargins(const QWidget& form) {
  const QWindow* window = form.windowHandle();
  return window ? window->frameMargins() : QMargins();
}

QPoint FitToWorkArea(const QPoint& client, const QSize& size, const QMargins& frame, const QRect& area, int margin) {
  // Sizes and edges are summed in 64 bits so that large sizes or far places cannot overflow int
  // before the final clamp.
  const int64_t width = int64_t{size.width()} + frame.left() + frame.right();
  const int64_t height = int64_t{size.height()} + frame.top() + frame.bottom();
  int64_t left = int64_t{client.x()} - frame.left(), top = int64_t{client.y()} - frame.top();
  const int64_t right = int64_t{area.left()} + area.width(), bottom = int64_t{area.top()} + area.height();
  // Example: area x from 0 to 1920, margin 8, frame left 4, framed width 808, client x 1950: left
  // 1946 exceeds 1912, so it becomes 1112 and the client x 1116.
  if (left > right - margin) left = right - width;
  if (top > bottom - margin) top = bottom - height;
  if (left + width < area.left() + margin) left = area.left();
  if (top < area.top()) top = area.top();
  const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
  return {clamp(left + frame.left()), clamp(top + frame.top())};
}

}  // namespace rtl::ui
