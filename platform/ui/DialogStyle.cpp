#include "platform/ui/DialogStyle.h"

#include <QStyleFactory>
#include <QStyleOptionFocusRect>

namespace rtl::ui {

TDialogStyle::TDialogStyle() : classic_(QStyleFactory::create("Windows")) {}

TDialogStyle::~TDialogStyle() = default;

void TDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus) || !classic_) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(*option);
  // Shown whenever the button has the focus, as the forms show their focus.
  focus.state |= State_KeyboardFocusChange;
  // A pixel clear of the face's own frame.
  focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -1, -1);
  focus.backgroundColor = option->palette.button().color();
  classic_->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace rtl::ui
