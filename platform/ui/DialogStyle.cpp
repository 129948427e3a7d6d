#include "platform/ui/DialogStyle.h"

#include <QStyleFactory>
#include <QStyleOptionFocusRect>

namespace rtl::ui {

TDialogStyle::TDialogStyle() : classic_(QStyleFactory::create("Windows")) {}

TDialogStyle::~TDialogStyle() = default;

void TDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (!(option->state & State_HasFocus) || !classic_) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(*option);
  switch (element) {
    case CE_PushButton:
      // A pixel clear of the face's own frame.
      focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -1, -1);
      break;
    case CE_TabBarTabLabel:
      // Around the label of the tab row's current tab.
      focus.rect = option->rect.adjusted(3, 3, -3, -3);
      break;
    default:
      return;
  }
  // Shown whenever the control has the focus, as the forms show their focus.
  focus.state |= State_KeyboardFocusChange;
  focus.backgroundColor = option->palette.button().color();
  classic_->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace rtl::ui
