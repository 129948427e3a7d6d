/*
 * Helpers the seal setting panels call on themselves: placing a panel in its parent's layout,
 * dropping the dialog's active control, and painting white seal boxes.
 */
#include "prf/src/dialogs/PanelTools.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Form.h"

namespace gfx = rtl::gfx;

void FillOwner(QWidget& panel) {
  QWidget* owner = panel.parentWidget();
  if (!owner) return;
  QLayout* layout = owner->layout();
  // A layout the owner already has is reused; a new one gets no margins or spacing, so the panel
  // covers the owner.
  if (!layout) {
    layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  layout->addWidget(&panel);
}

void ClearDialogFocus(QWidget& panel) {
  // The active control is cleared only when the window is a TForm.
  if (auto* form = dynamic_cast<rtl::ui::TForm*>(panel.window())) form->ClearActiveControl();
}

void PaintWhiteBox(gfx::TDeviceContext& dc, const gfx::Rect& box, bool framed) {
  dc.SelectPen({gfx::kWhite, 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
  dc.SelectBrush({gfx::kWhite, gfx::BrushStyle::Solid});
  dc.Rectangle(box);
  if (!framed) return;
  dc.SelectPen({gfx::kBlack, 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
  // A clear brush draws just the outline; the second rectangle, one pixel inside, makes the frame
  // 2 pixels wide.
  dc.SelectBrush({gfx::kWhite, gfx::BrushStyle::Clear});
  dc.Rectangle(box);
  dc.Rectangle({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1});
}
