#include "platform/ui/DialogStyle.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace rtl::ui {

namespace {

// An item view that holds no items: nothing inside it can show the focus.
const QAbstractItemView* EmptyItemView(const QWidget* widget) {
  const auto* view = qobject_cast<const QAbstractItemView*>(widget);
  return view && view->model() && view->model()->rowCount(view->rootIndex()) == 0 ? view : nullptr;
}

// A radio button or check box whose caption is a label of its own.
bool IsCaptionless(const QStyleOption* option) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  return button && button->text.isEmpty() && button->icon.isNull();
}

}  // namespace

TDialogStyle::TDialogStyle() : classic_(QStyleFactory::create("Windows")) {}

TDialogStyle::~TDialogStyle() = default;

void TDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  switch (element) {
    case CE_PushButton:
      // A pixel clear of the face's own frame.
      DrawFocusMark(option, subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -1, -1), painter,
                    widget);
      break;
    case CE_TabBarTabLabel:
      // Around the label of the tab row's current tab.
      DrawFocusMark(option, option->rect.adjusted(3, 3, -3, -3), painter, widget);
      break;
    case CE_RadioButton:
    case CE_CheckBox:
      if (IsCaptionless(option)) DrawFocusMark(option, option->rect, painter, widget);
      break;
    case CE_ShapedFrame:
      // On the frame's innermost line: the view's own area lies inside it.
      if (const QAbstractItemView* view = EmptyItemView(widget)) {
        const int inset = std::max(view->frameWidth() - 1, 0);
        DrawFocusMark(option, option->rect.adjusted(inset, inset, -inset, -inset), painter, widget);
      }
      break;
    default:
      break;
  }
}

void TDialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  switch (control) {
    case CC_Slider:
      DrawFocusMark(option, option->rect, painter, widget);
      break;
    case CC_ComboBox:
      // Just outside the field, which a combo box that draws its own items
      // (colours, line samples) paints over.
      DrawFocusMark(option, subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget).adjusted(-1, -1, 1, 1),
                    painter, widget);
      break;
    default:
      break;
  }
}

void TDialogStyle::DrawFocusMark(const QStyleOption* option, const QRect& rect, QPainter* painter,
                                 const QWidget* widget) const {
  if (!(option->state & State_HasFocus) || !classic_) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(*option);
  focus.rect = rect;
  // Shown whenever the control has the focus, as the forms show their focus.
  focus.state |= State_KeyboardFocusChange;
  focus.backgroundColor = option->palette.button().color();
  classic_->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace rtl::ui
