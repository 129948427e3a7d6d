// What the setting panels of the seal pages share: a panel fills the widget
// it is created in, and its white seal boxes are framed in black.
#pragma once

#include "platform/gfx/Types.h"

class QWidget;

namespace rtl::gfx {
class TDeviceContext;
}

// Lays panel over the whole of its parent, following its size.
void FillOwner(QWidget& panel);
// Gives up the focus of the dialog that holds panel, as a panel does
// before it is loaded.
void ClearDialogFocus(QWidget& panel);
// Fills box white and, when framed, draws a black frame 2 pixels wide
// along its inside.
void PaintWhiteBox(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& box, bool framed);
