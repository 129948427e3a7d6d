// Event properties of the classic controls on any QWidget: std::function
// members fired from Qt's events and signals in the classic order, through
// one event filter per control.
//
//   rtl::ui::Events(edit).OnExit = [this](QWidget*) { CheckValue(); };
//
// Keys. OnKeyDown gets the virtual key and the shift state; setting the key
// to 0 swallows it (the key does nothing, though its character still goes
// through OnKeyPress and a printable one into the control, as classically),
// setting another key turns it into that key. OnKeyPress then gets each
// character of the key's text, and each character an input method commits,
// as one CP932 character of one or two bytes; it may change the character
// or swallow it (set it to "" or to the byte 0). A character without a CP932
// form never reaches it: it is refused with a beep. OnKeyUp gets the
// released key and may swallow it. Tab and Shift+Tab move the focus along
// Qt's focus chain and reach none of these unless WantTabs is set. Only the
// control that has the focus sees keys.
//
// Focus. When the focus moves between controls of one window, each control
// it leaves runs OnExit (innermost first), then each control it comes into
// runs OnEnter (outermost first); a container with events counts as entered
// while the focus is inside it. A handler of OnExit that puts the focus back
// into its control keeps it there: the move ends, nothing is entered, and a
// button whose press caused the move does not act. The focus going to
// another window (a message box, a popup) and coming back fires nothing; a
// window shown again enters its focused control again.
//
// Changes and clicks, by the kind of widget:
//   QLineEdit        OnChange: every change of the text, by a person or by code
//   QAbstractButton  OnClick: a click; a check box or radio button: every
//                    change of its checked state (a radio button when it
//                    becomes checked), by a person or by code
//   QComboBox        OnClick then OnChange: a person's choice from the list;
//                    OnChange: text a person types into the edit part
//   QAbstractSlider  OnChange: every change of the value
//   any other        OnClick: a left press and release inside the widget
// OnDblClick fires on a double click of the left button, before the
// OnMouseDown of that press. Mouse events come with positions in the
// widget's pixels (a scroll area's: its viewport's), before the widget
// handles them.
//
// An exception a handler throws ends there, as in the classic application:
// its message is shown in an error box, the silent cancel shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>

#include "platform/ui/Keys.h"

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace rtl::ui {

using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TKeyEvent = std::function<void(QWidget* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QWidget* Sender, std::string& Key)>;
using TMouseEvent = std::function<void(QWidget* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QWidget* Sender, TShiftState Shift, int X, int Y)>;

// The events of one control; owned by the control (a child QObject).
class TControlEvents : public QObject {
public:
  TNotifyEvent OnEnter, OnExit, OnChange, OnClick, OnDblClick;
  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  // The control takes Tab and Shift+Tab as keys of its own: they reach
  // OnKeyDown and OnKeyPress and never move the focus.
  bool WantTabs = false;

  QWidget* Control() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend TControlEvents& Events(QWidget* control);
  explicit TControlEvents(QWidget* control);
  void ConnectSignals(QWidget* control);
  bool KeyPress(QWidget* control, QKeyEvent* event);
  bool KeyRelease(QWidget* control, QKeyEvent* event);
  bool InputMethod(QWidget* control, QInputMethodEvent* event);
  bool Mouse(QWidget* control, QObject* receiver, QMouseEvent* event);
  // The characters of a text after OnKeyPress.
  QString FilterCharacters(QWidget* control, const QString& text);
  // Sends an event changed by a handler to the control, past this filter.
  void Resend(QWidget* control, QEvent& event);

  bool resending_ = false;
  bool pressed_ = false;  // a left press inside the control, for OnClick
};

// The events of a control, made on first use. Throws ESettingsError
// without a QApplication.
TControlEvents& Events(QWidget* control);

// The events of a control when it has any, else null.
TControlEvents* FindEvents(const QWidget* control);

// Whether Qt keeps the event from the widget's handlers: a mouse, wheel,
// tablet, touch, context-menu or key event on a disabled widget. Qt runs
// the widget's event filters first all the same, so a filter that acts on
// a person's input asks this before it acts.
bool RefusedInput(const QObject* receiver, const QEvent* event);

// Moves the focus to the control after (or before) current in the tab order
// of its window: with checkTabStop one that takes the focus by Tab, else any
// that takes the focus; visible and enabled. Returns it, or null when there
// is none.
QWidget* SelectNext(QWidget* current, bool forward = true, bool checkTabStop = true);

}  // namespace rtl::ui
