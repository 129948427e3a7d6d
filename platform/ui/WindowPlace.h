// Where windows go on the desktop: the work area of a screen (its available
// geometry: the screen without panels and task bars, at the screen's own
// origin among the screens) and the frame the window system draws around a
// window's client area. Places are those of client areas throughout: the
// frame may not be known yet when a window shows.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace rtl::ui {

// The work area of the screen that holds the point, else of the form's
// screen, else of the primary screen; 1024 x 768 at the origin without any.
QRect WorkArea(const QWidget& form, const QPoint& at);
// The frame around the form's client area; none while the window system
// has not told it.
QMargins FrameMargins(const QWidget& form);
// Where a client area of that size at that place goes so that its window (with the frame) is kept on
// the work area as the classic forms kept it: a window whose left edge
// lies beyond the area's right edge less margin moves to end at that edge,
// one whose top lies beyond the bottom less margin to end at the bottom,
// one that shows less than margin right of the area's left edge starts at
// that edge, one above the area starts at its top.
QPoint FitToWorkArea(const QPoint& client, const QSize& size, const QMargins& frame, const QRect& area, int margin);

}  // namespace rtl::ui
