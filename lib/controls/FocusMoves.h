// Moving the focus from the keyboard, as a paper form is filled in: Enter
// and Down go forward, Up backward, Ctrl+Left backward at the start of the
// text and Ctrl+Right forward at its end; a named control takes the focus,
// else, with DefaultMove, the next or previous control in tab order.
#pragma once

#include <QPointer>
#include <QWidget>

// Direction of a move.
enum : int { kMoveForward = 0, kMoveBackward = 1, kMoveNone = 2 };

// Moves the focus of the active window to the next (0) or previous (1)
// control in tab order once the event being handled is done; 2 does nothing.
void NextDlgControl(int direction);
// Focuses control when it is given and can take the focus (enabled and
// shown), else NextDlgControl(direction).
void FocusOrNext(QWidget* control, int direction);
// Nothing when target has the focus; else FocusOrNext(target) when target
// is given; else NextDlgControl(direction) when defaultMove.
void MoveFocusTo(QWidget* target, int direction, bool defaultMove);
// Gives every child control, and theirs in turn, control's own Enabled.
void CopyEnabledToChildren(QWidget* control);

// The controls that take the focus from a moving control, for each key;
// each is cleared when its control goes.
struct TExitTargets {
  QPointer<QWidget> ExitByEnter, ExitByUp, ExitByDown, ExitByLeft, ExitByRight;
};
