/*
 * Turns Enter, Up and Down into focus moves to the named exit controls only, never the tab-order
 * fallback; other keys keep the check box's handling.
 */
#include "lib/controls/MovCheckBox.h"

#include <QKeyEvent>

#include "lib/controls/FocusMoves.h"
#include "platform/ui/Application.h"

TMovCheckBox::TMovCheckBox(QWidget* parent) : QCheckBox(rtl::ui::CheckedParent(parent)) {}

void TMovCheckBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveFocusTo(ExitByEnter, kMoveForward, false);
      break;
    case Qt::Key_Up:
      MoveFocusTo(ExitByUp, kMoveBackward, false);
      break;
    case Qt::Key_Down:
      MoveFocusTo(ExitByDown, kMoveForward, false);
      break;
    default:
      QCheckBox::keyPressEvent(event);
      return;
  }
  // Accepting stops a handled key from propagating to the dialog.
  event->accept();
}
